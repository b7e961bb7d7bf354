// A small stored base of the tests' own: an in-memory base with two tables
// (classes with a unique index on their name, pupils referencing their class
// by Ident), their stored tables, a layout of base files (signature, product,
// version, base identifier and count of stored data, then one "DATA" section
// per stored datum with its name and size) with its registry, and a stored
// base whose program version the test chooses.
#pragma once

#include <cstring>
#include <vector>

#include "database/BaseXi.h"
#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "database/NetXi.h"
#include "database/Xi.h"
#include "essais/MiseEnPageEssai.h"

namespace tessaron::essai {

struct TypeClasseNB {
  uint32_t Ident = 0;
  UString Nom;
};
struct TypeEleveNB {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroClasse = 0;
};

}  // namespace tessaron::essai

namespace tessaron::essai {
TS_DECRIRE_RECORD(TypeClasseNB, (Ident, Nom))
TS_DECRIRE_RECORD(TypeEleveNB, (Ident, Nom, NumeroClasse))

class TXiClassesNB : public TXiClientServeur<TypeClasseNB> {
 public:
  TS_CLASSE(TXiClassesNB, TXiClientServeur<TypeClasseNB>)
  TXiClassesNB() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
  TIndexComparaison_* IndexNom;
};

class TXiElevesNB : public TXiClientServeur<TypeEleveNB> {
 public:
  TS_CLASSE(TXiElevesNB, TXiClientServeur<TypeEleveNB>)
  TXiClassesNB* Classes = nullptr;
  void DeclarerReferencements() override {
    DeclarerReferenceParIdent({u"NumeroClasse"}, Classes, true);
  }
};

class TBaseNBXi : public TBaseXi {
 public:
  TS_CLASSE(TBaseNBXi, TBaseXi)
  TBaseNBXi() : TBaseXi(1) {}
  TXiClassesNB* Classes = nullptr;
  TXiElevesNB* Eleves = nullptr;
  void CreerTables() override {
    Classes = CreerNonCompte<TXiClassesNB>();
    Eleves = CreerNonCompte<TXiElevesNB>();
    AjouterTable(Classes);
    AjouterTable(Eleves);
  }
  void DeclarerGenres() override { Eleves->Classes = Classes; }
};

// A stored table whose stored record is the memory record; records the
// states it is told of. With LeverAuLireEntete set, reading it raises.
template <class T>
class TNetXiNB : public TNetXi {
 public:
  using TNetXi::TNetXi;
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<T*>(AMemoire) = *static_cast<const T*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<T*>(AStocke) = *static_cast<const T*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
  void EtatAjoute(int32_t AEtat) override { EtatsAjoutes.push_back(AEtat); }
  void EtatRetire(int32_t AEtat) override { EtatsRetires.push_back(AEtat); }
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    if (LeverAuLireEntete())
      throw EExceptionLectureCommandesSurConversion(Nouveau<TErreur>(u"commandes"));
    TNetXi::LireEntete(AFormatter, AErreur);
  }
  static bool& LeverAuLireEntete() {
    static bool b = false;
    return b;
  }
  std::vector<int32_t> EtatsAjoutes, EtatsRetires;
};

template <class T>
TNetXi* ConstruireNetXiNB(TNetBase* ABase, int32_t ALongueurVersion, const uint8_t* AVersion,
                          IPtr<ISessionDeTravail> ASession, const UString& ANom,
                          TXiClientServeur_* ATable, TBaseXi*) {
  return CreerNonCompte<TNetXiNB<T>>(ABase, ALongueurVersion, AVersion, std::move(ASession), ANom,
                                     ATable);
}

// The layout: "NB" signature, product, version, base identifier, count of
// data sections (32 bits), then the data sections.
class TNetFormatterNB : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterNB, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static constexpr uint16_t KSignature = 0x424E;
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == KSignature;
  }
  // The product of the files written and read (tests of products set it).
  static TypeProduitCorvalis& ProduitFichier() {
    static TypeProduitCorvalis p = PCV_CSTEST;
    return p;
  }
  static TypeProduitCorvalis GetProduit() { return ProduitFichier(); }

  TNetBase* Base() const { return dynamic_cast<TNetBase*>(GetFichierNetBase()->GetNetBase()); }

  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    AProduit = GetProduit();
    return LireVersionApresSignature(*this, AVersion);
  }
  void EcrireEnteteFichier(IPtr<IErreur>&) override {
    if (EchecEcriture()) throw EWriteError(u"écriture refusée");
    EcrireWord(KSignature);
    EcrireByte(GetProduit());
    Base()->GetVersion().Serialiser(this);
    EcrireString(Base()->GetIdentifiantBase());
    auto* LConteneur = dynamic_cast<TFichierNetBase*>(GetFichierNetBase());
    EcrireLongInt(LConteneur ? static_cast<int32_t>(LConteneur->GetNetDonnees().size()) : 0);
  }
  void LireEnteteFichier(IPtr<IErreur>&) override {
    uint16_t s = 0;
    uint8_t p = 0;
    LireWord(s);
    LireByte(p);
    TypeVersion v;
    v.Deserialiser(this);
    UString LIdentifiant;
    LireString(LIdentifiant);
    Base()->SetIdentifiantBase(LIdentifiant);
    LireLongInt(FNombreAnnonce);
  }
  int32_t NombreDonneesAnnoncees() override { return FNombreAnnonce; }
  void EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>&) override {
    EcrireString(u"DATA");
    EcrireString(ADonnee->GetNom());
    const int64_t LTaille = GetFlux()->GetPosition();
    EcrireLongInt(0);
    ADonnee->Serialiser(this, nullptr);
    const int64_t LFin = GetFlux()->GetPosition();
    GetFlux()->SetPosition(LTaille);
    EcrireLongInt(static_cast<int32_t>(LFin - LTaille - 4));
    GetFlux()->SetPosition(LFin);
  }
  bool DebutDonnees() override {
    if (GetFlux()->Restant() == 0) return false;
    UString LEtiquette;
    LireString(LEtiquette);
    if (LEtiquette != u"DATA") throw EReadError(u"section inconnue");
    return true;
  }
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>&) override {
    UString LNom;
    int32_t LTaille = 0;
    LireString(LNom);
    LireLongInt(LTaille);
    if (LTaille < 0 || LTaille > GetFlux()->Restant())
      throw EReadError(u"taille de section invalide");
    const int64_t LDebut = GetFlux()->GetPosition();
    TCustomNetDonnee* d = Base()->GetNetDonneeParNom(LNom);
    if (!d) {
      GetFlux()->SetPosition(LDebut + LTaille);
      return;
    }
    d->Deserialiser(this, nullptr);
    if (GetFlux()->GetPosition() - LDebut != LTaille) throw EReadError(u"taille lue différente");
    ADonnee = d;
  }
  static bool& EchecEcriture() {
    static bool b = false;
    return b;
  }

 private:
  int32_t FNombreAnnonce = -1;
};

class TListeNetFormatterClassNB : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClassNB, TListeNetFormatterClass)
  explicit TListeNetFormatterClassNB(bool AAvecCourant = true) : FAvecCourant(AAvecCourant) {}

 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = FAvecCourant ? ClasseNetFormatter<TNetFormatterNB>() : nullptr;
    FFormatters = {ClasseNetFormatter<TNetFormatterNB>()};
  }

 private:
  bool FAvecCourant;
};

// A work session that starts on the first change.
class TSessionNB : public TNetSessionDeTravail {
 public:
  TS_CLASSE(TSessionNB, TNetSessionDeTravail)
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutDebuter() override { return true; }
};

// The personalisation of the tests: the real container with the layout
// above, or a container that the test gives.
class TPersonnalisationNB : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationNB, TPersonnalisationNetBase)
  explicit TPersonnalisationNB(bool AAvecCourant = true)
      : TPersonnalisationNetBase(Nouveau<TListeNetFormatterClassNB>(AAvecCourant)) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    if (Conteneur) {
      AFichier = Conteneur;
      return;
    }
    TPersonnalisationNetBase::CreerFichierNetBase(ABase, AFichier);
  }
  void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase*,
                             IPtr<ISessionDeTravail>& ASession, IControleBase*) override {
    ASession = Nouveau<TSessionNB>(AGestionnaire, nullptr);
  }
  void GetListePatcheurs(TNetBase*, IPtr<IListePatcheursNetBase>& AListe) override {
    AListe = Patcheurs;
  }
  IPtr<IFichierNetBase> Conteneur;
  IPtr<IListePatcheursNetBase> Patcheurs;
};

// A personalisation whose container is the plain base-file container
// (".base") over the layouts of the list it is given; nothing is published.
class TPersonnalisationFichierBase : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationFichierBase, TPersonnalisationNetBase)
  using TPersonnalisationNetBase::TPersonnalisationNetBase;
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                        TBinaryFormatterClass{}, UString(u".base"));
  }
  void PublierBase(TNetBase*) override {}
};

// The stored base of the tests. Both tables are stored since version 1,
// the pupils since VersionEleves.
class TNetBaseNB : public TNetBase {
 public:
  TS_CLASSE(TNetBaseNB, TNetBase)
  using TNetBase::TNetBase;

  static TypeVersion& VersionProgramme() {
    static TypeVersion v{2, 1, 0, 0};
    return v;
  }
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = VersionProgramme(); }
  using TNetBase::GetVersionProgramme;

  // Accepts what the base class leaves undecided, as a base reading files must.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACode, IPtr<IErreur>& AErreur,
                          TypeProduitCorvalis AProduit, const TypeVersion& AVersion) override {
    const int32_t r = TNetBase::VerifierVersion(AListe, ACode, AErreur, AProduit, AVersion);
    return r == 0 && ACode == 1 ? 1 : r;
  }
  void InstancierNetDonnees() override {
    const uint8_t v1[] = {1};
    CreerNetXi(&ConstruireNetXiNB<TypeClasseNB>, TXiClassesNB::ClasseStatique(), 1, v1, u"CLASSES");
    CreerNetXi(&ConstruireNetXiNB<TypeEleveNB>, TXiElevesNB::ClasseStatique(),
               static_cast<int32_t>(VersionEleves.Numeros.size()), VersionEleves.Numeros.data(),
               u"ELEVES");
    ++Instanciations;
  }
  bool GererParametresUtilisateurs(bool ALecture) override {
    if (LeverSurParametres) throw EInvalidOperation(u"paramètres utilisateurs inaccessibles");
    return TNetBase::GererParametresUtilisateurs(ALecture);
  }
  IPtr<TNetBase> NouvelleInstance(uint32_t ANumero, TBaseXi* ABaseXi, uint32_t AEtats,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaire) override {
    return Nouveau<TNetBaseNB>(ANumero, ABaseXi, AEtats, std::move(APersonnalisation),
                               AGestionnaire);
  }

  TypeVersion VersionEleves{1};
  int32_t Instanciations = 0;
  bool LeverSurParametres = false;
};

}  // namespace tessaron::essai
