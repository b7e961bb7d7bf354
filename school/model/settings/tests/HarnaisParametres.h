// Checks every parameter set must pass, driven by its description: body
// length and field order, change -> command -> replay on a second set, no
// snapshot, command or notification for an unchanged value, one snapshot
// for two changes, nested rollback, and refused indexes and values.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/PublisherBaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/settings/ParametresDecrits.h"

namespace tessaron::harnais_parametres {

// A stored block that keeps the recorded changes.
class TPersistanceHarnais : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TS_CLASSE(TPersistanceHarnais, TObjetInterfacable)
  TS_INTERFACES(IPersistanceParametresBase)
  TPersistanceHarnais() : TObjetInterfacable(true) {}
  struct TCommande {
    int32_t Numero;
    TypeTableauParametres Parametres;
  };
  std::vector<TCommande> Commandes;
  void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                               bool) override {
    Commandes.push_back({ANumero, AParametres});
  }
  bool ModificationNonDiffusee() override { return false; }
  int32_t RangBase() override { return 1; }
  UString CheminBase() override { return {}; }
  bool BaseChargee() override { return true; }
};

// A set wired to a test base, a recording block and a publisher whose
// events it keeps ("ApresModification/Name").
struct TMontage {
  explicit TMontage(IPtr<TParametresDecrits> AJeu) : Jeu(std::move(AJeu)) {
    Jeu->SetBaseTrans(Base.get());
    Jeu->SetPersistance(Persistance.get());
    Jeu->SetPublisher(&Publisher);
    Publisher.GestionAbonnementParametreBase(true, Jeu.get(), cNotifGenerique, u"",
                                             &TMontage::Recevoir, this);
  }
  ~TMontage() {
    Publisher.GestionAbonnementParametreBase(false, Jeu.get(), cNotifGenerique, u"",
                                             &TMontage::Recevoir, this);
    Jeu->SetPublisher(nullptr);
    Jeu->SetPersistance(nullptr);
    Jeu->SetBaseTrans(nullptr);
  }
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument) {
    auto* m = static_cast<TMontage*>(AContexte);
    UString e;
    for (const auto& w : AMots) e += (e.empty() ? u"" : u"/") + w;
    m->Evenements.push_back(e);
    if (AArgument) m->DerniereValeur = *static_cast<TypeValeurParametre*>(AArgument);
  }
  IPtr<TParametresDecrits> Jeu;
  IPtr<TBaseTransEssai> Base = Nouveau<TBaseTransEssai>();
  IPtr<TPersistanceHarnais> Persistance = Nouveau<TPersistanceHarnais>();
  TPublisherParametresBase Publisher;
  std::vector<UString> Evenements;
  TypeValeurParametre DerniereValeur;
};

inline std::vector<uint8_t> Corps(TParametresDecrits& AJeu, bool APourRollback = false) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  if (APourRollback)
    AJeu.SerialiserPourRollback(f.get(), nullptr);
  else
    AJeu.Serialiser(f.get(), nullptr);
  return flux.Octets();
}

inline void LireCorps(TParametresDecrits& AJeu, const std::vector<uint8_t>& AOctets,
                      bool ADepuisBase = true) {
  TMemoryStream flux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  if (ADepuisBase)
    AJeu.DeserialiserDepuisBase(f.get(), nullptr);
  else
    AJeu.Deserialiser(f.get(), nullptr);
}

inline TDictionnaireParametres Dictionnaire(const TypeTableauParametres& AParametres) {
  TDictionnaireParametres d;
  RemplirDictionnaireParametres(AParametres, d);
  return d;
}

// A value of the parameter's kind other than AValeur, inside its limits.
inline TypeValeurParametre ValeurDifferente(const TypeDescriptionParametre& p,
                                            const TypeValeurParametre& v) {
  if (const auto* b = std::get_if<bool>(&v)) return !*b;
  if (const auto* c = std::get_if<uint32_t>(&v)) {
    if (p.Min <= p.Max) return static_cast<uint32_t>(*c >= p.Max ? p.Min : *c + 1);
    return *c + 1;
  }
  if (const auto* i = std::get_if<int32_t>(&v)) {
    if (p.Min <= p.Max) return static_cast<int32_t>(*i >= p.Max ? p.Min : *i + 1);
    return *i + 1;
  }
  // Bit 2: a week of a week set (bit 0 is no week) or an option.
  if (const auto* l = std::get_if<int64_t>(&v)) return *l ^ 4;
  if (const auto* r = std::get_if<double>(&v)) return *r + 0.25;
  return std::get<UString>(v) + u"x";
}

// The last index of each index of p (the far corner of the array).
inline std::vector<int32_t> DernierIndice(const TypeDescriptionParametre& p) {
  std::vector<int32_t> r;
  for (int32_t k = 0; k < p.NbIndices(); ++k)
    r.push_back(p.Indices[k].Premier + p.Indices[k].Nombre - 1);
  return r;
}

inline void Modifier(TParametresDecrits& AJeu, const TypeDescriptionParametre& p,
                     const std::vector<int32_t>& i, const TypeValeurParametre& v) {
  switch (i.size()) {
    case 0:
      AJeu.ModifierParametre(p.Numero, {}, v);
      break;
    case 1:
      AJeu.ModifierParametre(p.Numero, {i[0]}, v);
      break;
    default:
      AJeu.ModifierParametre(p.Numero, {i[0], i[1]}, v);
      break;
  }
}

inline TypeValeurParametre Lire(TParametresDecrits& AJeu, const TypeDescriptionParametre& p,
                                const std::vector<int32_t>& i) {
  switch (i.size()) {
    case 0:
      return AJeu.LireParametre(p.Numero, {});
    case 1:
      return AJeu.LireParametre(p.Numero, {i[0]});
    default:
      return AJeu.LireParametre(p.Numero, {i[0], i[1]});
  }
}

// Runs every check on sets made by ACreer (defaults given), whose body is
// ALongueurCorps bytes.
inline void VerifierJeu(const std::function<IPtr<TParametresDecrits>()>& ACreer,
                        size_t ALongueurCorps) {
  const auto& LDescription = ACreer()->Description();

  SCOPED_TRACE("body");
  {
    auto a = ACreer();
    const auto LCorps = Corps(*a);
    EXPECT_EQ(LCorps.size(), ALongueurCorps);
    auto b = ACreer();
    LireCorps(*b, LCorps);
    EXPECT_EQ(Corps(*b, true), Corps(*a, true));
    // A cut body is refused and changes nothing.
    for (size_t n : {size_t{0}, ALongueurCorps / 2, ALongueurCorps - 1}) {
      auto c = ACreer();
      const auto LAvant = Corps(*c, true);
      std::vector<uint8_t> LCoupe(LCorps.begin(), LCorps.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_THROW(LireCorps(*c, LCoupe), Exception) << n;
      EXPECT_EQ(Corps(*c, true), LAvant) << n;
    }
  }

  for (const auto& p : LDescription.Parametres) {
    SCOPED_TRACE(VersUtf8(p.Nom));
    const auto i = DernierIndice(p);
    // Field order: changing this parameter changes the bytes where its
    // last element lies, the replay gives the same body and derived values.
    {
      TMontage m(ACreer());
      auto LAvant = Lire(*m.Jeu, p, i);
      const auto LNouvelle = ValeurDifferente(p, LAvant);
      Modifier(*m.Jeu, p, i, LNouvelle);
      EXPECT_EQ(Lire(*m.Jeu, p, i), LNouvelle);
      ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
      const auto& c = m.Persistance->Commandes[0];
      EXPECT_EQ(c.Numero, p.Numero);
      auto d = Dictionnaire(c.Parametres);
      EXPECT_EQ(d.Nombre(), p.NbIndices() + 1);
      EXPECT_NE(d.GetParametre(p.CleValeur()), nullptr);
      for (int32_t k = 0; k < p.NbIndices(); ++k)
        EXPECT_EQ(d.GetInteger(p.CleIndice(k)), i[static_cast<size_t>(k)]);
      if (p.Notification) {
        EXPECT_EQ(m.Evenements,
                  (std::vector<UString>{UString(u"ApresModification/") + p.Notification}));
        EXPECT_EQ(m.DerniereValeur, LNouvelle);
      } else {
        EXPECT_TRUE(m.Evenements.empty());
      }
      TMontage r(ACreer());
      r.Jeu->RestaurerParametre(c.Numero, d);
      EXPECT_EQ(Corps(*r.Jeu, true), Corps(*m.Jeu, true));
      EXPECT_EQ(r.Persistance->Commandes.size(), 1u);
      EXPECT_EQ(r.Evenements, m.Evenements);
    }
    // The same value: no snapshot, no command, no notification.
    {
      TMontage m(ACreer());
      auto t = m.Base->DebuterTransaction(0);
      Modifier(*m.Jeu, p, i, Lire(*m.Jeu, p, i));
      EXPECT_EQ(NbInfos(t), 0);
      EXPECT_TRUE(m.Persistance->Commandes.empty());
      EXPECT_TRUE(m.Evenements.empty());
      t->Rollback();
    }
    // Indexes out of range, alone and replayed: an error, the set unchanged.
    for (int32_t k = 0; k < p.NbIndices(); ++k)
      for (int32_t LMauvais :
           {p.Indices[k].Premier - 1, p.Indices[k].Premier + p.Indices[k].Nombre}) {
        TMontage m(ACreer());
        const auto LAvant = Corps(*m.Jeu, true);
        auto j = i;
        j[static_cast<size_t>(k)] = LMauvais;
        EXPECT_THROW(Modifier(*m.Jeu, p, j, ValeurDifferente(p, Lire(*m.Jeu, p, i))), ERangeError);
        TypeTableauParametres t;
        for (int32_t q = 0; q < p.NbIndices(); ++q)
          t.push_back(CreerParametreInteger(j[static_cast<size_t>(q)], p.CleIndice(q)));
        EXPECT_THROW(m.Jeu->RestaurerParametre(p.Numero, Dictionnaire(t)), Exception);
        EXPECT_EQ(Corps(*m.Jeu, true), LAvant);
        EXPECT_TRUE(m.Persistance->Commandes.empty());
      }
  }

  SCOPED_TRACE("transactions");
  {
    TMontage m(ACreer());
    const auto LInitial = Corps(*m.Jeu, true);
    const auto& p0 = LDescription.Parametres[0];
    const auto& p1 = LDescription.Parametres[LDescription.Parametres.size() - 1];
    auto externe = m.Base->DebuterTransaction(0);
    Modifier(*m.Jeu, p0, DernierIndice(p0),
             ValeurDifferente(p0, Lire(*m.Jeu, p0, DernierIndice(p0))));
    Modifier(*m.Jeu, p1, DernierIndice(p1),
             ValeurDifferente(p1, Lire(*m.Jeu, p1, DernierIndice(p1))));
    EXPECT_EQ(NbInfos(externe), 1);
    const auto LApresExterne = Corps(*m.Jeu, true);
    auto interne = m.Base->DebuterTransaction(0);
    Modifier(*m.Jeu, p0, DernierIndice(p0),
             ValeurDifferente(p0, Lire(*m.Jeu, p0, DernierIndice(p0))));
    EXPECT_EQ(NbInfos(interne), 1);
    interne->Rollback();
    EXPECT_EQ(Corps(*m.Jeu, true), LApresExterne);
    externe->Rollback();
    EXPECT_EQ(Corps(*m.Jeu, true), LInitial);
  }
  // A number the set does not have does nothing.
  {
    TMontage m(ACreer());
    const auto LAvant = Corps(*m.Jeu, true);
    m.Jeu->RestaurerParametre(1000, TDictionnaireParametres());
    EXPECT_EQ(Corps(*m.Jeu, true), LAvant);
  }
}

}  // namespace tessaron::harnais_parametres
