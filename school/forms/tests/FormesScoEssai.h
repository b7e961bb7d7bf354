// The school base and its stored base over the tests' file layout, for the
// tests, fuzz targets and benchmarks of the school tables' stored forms:
// the stored base declares the tables of a list of declarations (every
// school declaration by default), chooses a form by version and product,
// writes and reads whole files, and reads or writes one table's section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "essais/NetBaseEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/forms/FormesStockeesSco.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron::essai {

// The messages of an error tree, one per line, indented by depth.
inline std::string ArbreErreurs(const IPtr<IResultat>& r, int p = 0) {
  if (!r) return {};
  std::string s = std::string(static_cast<size_t>(2 * p), ' ') + VersUtf8(r->GetMessage()) + "\n";
  for (const auto& f : r->GetResultats()) s += ArbreErreurs(f, p + 1);
  return s;
}

class TNetBaseFormesSco : public TNetBaseNB {
 public:
  TS_CLASSE(TNetBaseFormesSco, TNetBaseNB)
  using TNetBaseNB::GetVersionProgramme;
  using TNetBaseNB::TNetBaseNB;
  // The program's version of the school tests.
  static TypeVersion& VersionProgrammeSco() {
    static TypeVersion v{24, 0, 5, 20};
    return v;
  }
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = VersionProgrammeSco(); }
  void InstancierNetDonnees() override {
    for (const TDeclarationTableStockee* d : Declarations) InstancierTable(*this, *d);
    ++Instanciations;
  }
  IPtr<TNetBase> NouvelleInstance(uint32_t ANumero, TBaseXi* ABaseXi, uint32_t AEtats,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaire) override {
    auto b = Nouveau<TNetBaseFormesSco>(ANumero, ABaseXi, AEtats, std::move(APersonnalisation),
                                        AGestionnaire);
    b->Declarations = Declarations;
    return b;
  }
  TListeDeclarationsTables Declarations = DeclarationsTablesSco();
};

// The version and product of the files that the tests write and read (the
// program's), restored at the end of the scope.
class TFichiersScoEssai {
 public:
  TFichiersScoEssai(const TypeVersion& AVersion, TypeProduitCorvalis AProduit)
      : FVersion(TNetBaseFormesSco::VersionProgrammeSco()),
        FProduit(TNetFormatterNB::ProduitFichier()) {
    TNetBaseFormesSco::VersionProgrammeSco() = AVersion;
    TNetFormatterNB::ProduitFichier() = AProduit;
  }
  ~TFichiersScoEssai() {
    TNetBaseFormesSco::VersionProgrammeSco() = FVersion;
    TNetFormatterNB::ProduitFichier() = FProduit;
  }
  TFichiersScoEssai(const TFichiersScoEssai&) = delete;
  TFichiersScoEssai& operator=(const TFichiersScoEssai&) = delete;

 private:
  TypeVersion FVersion;
  TypeProduitCorvalis FProduit;
};

// The version just below AVersion (24.0.0.0 -> 23.255.255.255); the empty
// version stays empty.
inline TypeVersion VersionJusteAvant(const TypeVersion& AVersion) {
  TypeVersion v(AVersion, 4);
  for (int i = 3; i >= 0; --i) {
    if (v.Numeros[i] == 0) {
      v.Numeros[i] = 255;
      continue;
    }
    --v.Numeros[i];
    return v;
  }
  return TypeVersion();
}

// A school base (empty tables, default parameters) and its stored base,
// freed in that order.
class TBaseFormesScoEssai {
 public:
  explicit TBaseFormesScoEssai(TListeDeclarationsTables ADeclarations = DeclarationsTablesSco())
      : Net(Nouveau<TNetBaseFormesSco>(
            0u, &*Sco, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
            &Notifications)) {
    Net->Declarations = std::move(ADeclarations);
  }
  ~TBaseFormesScoEssai() { Net = nullptr; }
  TBaseFormesScoEssai(const TBaseFormesScoEssai&) = delete;
  TBaseFormesScoEssai& operator=(const TBaseFormesScoEssai&) = delete;

  TBaseXiSco* Xi() const { return &*Sco; }
  // A new base at the program's version (its initial records created).
  void Nouvelle() {
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
  }
  // Declares the tables as for a file of that version and product (no
  // converter dictionary: not a file read).
  void Instancier(const TypeVersion& AVersion, TypeProduitCorvalis AProduit) {
    Net->SetProduit(AProduit);
    Net->SetVersion(TypeVersion(), false);
    Net->SetVersion(AVersion, false);
  }
  // The form of ADeclaration for AChoix: 0 the current form (at the
  // program's version), k > 0 the older row (k - 1) modulo their count, at
  // the version just below its threshold, for its first product (PCV_NEBRIX
  // when the row names none). None when the table is not stored there.
  TNetXi* InstancierForme(const TDeclarationTableStockee& ADeclaration, unsigned AChoix,
                          TypeProduitCorvalis AProduit = PCV_NEBRIX) {
    TypeVersion v = TNetBaseFormesSco::VersionProgrammeSco();
    TypeProduitCorvalis p = AProduit;
    if (AChoix > 0 && !ADeclaration.FormesAnciennes.empty()) {
      const TFormeSelonVersion& f =
          ADeclaration.FormesAnciennes[(AChoix - 1) % ADeclaration.FormesAnciennes.size()];
      v = VersionJusteAvant(f.Seuil);
      for (int i = 1; i <= 7 && f.Produits; ++i)
        if (f.Produits & (1u << i)) {
          p = static_cast<TypeProduitCorvalis>(i);
          break;
        }
    }
    Instancier(v, p);
    return Net->GetNetTableParNom(ADeclaration.Nom);
  }
  template <class TForme>
  TForme* Forme(const UString& ANom) const {
    return dynamic_cast<TForme*>(Net->GetNetTableParNom(ANom));
  }
  // Writes the whole base to AFichier (version and product: TFichiersScoEssai).
  IPtr<IErreur> Ecrire(const UString& AFichier) {
    IPtr<IErreur> e;
    Net->CreerBase(AFichier, {}, e, {}, nullptr);
    return e;
  }
  IPtr<IErreur> Lire(const UString& AFichier) {
    IPtr<IErreur> e;
    Net->LireBaseDepuisFichiers(AFichier, {}, e, nullptr, nullptr, {}, nullptr);
    return e;
  }
  // The stored section of one table (its form as declared now).
  std::vector<uint8_t> EcrireSection(const UString& ANom) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Net->GetNetTableParNom(ANom)->Serialiser(f.get(), nullptr);
    return LFlux.Octets();
  }
  // Reads one table's section through its form as declared now; the
  // exception of a failed read is caught and returned as its message.
  UString LireSection(const UString& ANom, const uint8_t* AOctets, size_t ATaille) {
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    try {
      Net->GetNetTableParNom(ANom)->Deserialiser(f.get(), nullptr);
    } catch (const Exception& x) {
      return x.Message();
    }
    return {};
  }

  // An input of fuzz_formes_sco: the form's choice, the table's name ending
  // with a zero byte, then its section.
  static std::vector<uint8_t> GraineFormeSco(uint8_t AChoix, const UString& ANom,
                                             const std::vector<uint8_t>& ASection) {
    std::vector<uint8_t> r{AChoix};
    const std::string n = VersUtf8(ANom);
    r.insert(r.end(), n.begin(), n.end());
    r.push_back(0);
    r.insert(r.end(), ASection.begin(), ASection.end());
    return r;
  }

  TBaseScoEssai Sco;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
};

}  // namespace tessaron::essai
