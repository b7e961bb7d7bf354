// A parameter set that is not described field by field, wired to a test
// base, a recording block (whose recording can be switched off) and a
// publisher whose events it keeps ("ApresModification/Name").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "database/ParametresBase.h"
#include "database/PublisherBaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron::montage_jeu_parametres {

// Surrounds a parameter set with test collaborators: the persistence collects the modifications it
// is asked to record, while the fixture connects the set to a base and a publisher and turns each
// notification into a string. The fixture attaches everything in its constructor and detaches it
// in its destructor. The free functions take and reload rollback snapshots as bytes, and build a
// dictionary or a name list from a parameter array.
class TPersistanceMontage : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  TS_CLASSE(TPersistanceMontage, TObjetInterfacable)
  TS_INTERFACES(IPersistanceParametresBase)
  TPersistanceMontage() : TObjetInterfacable(true) {}
  struct TCommande {
    int32_t Numero;
    TypeTableauParametres Parametres;
  };
  std::vector<TCommande> Commandes;
  bool NonDiffusee = false;
  UString Chemin;
  void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                               bool) override {
    Commandes.push_back({ANumero, AParametres});
  }
  bool ModificationNonDiffusee() override { return NonDiffusee; }
  int32_t RangBase() override { return 1; }
  UString CheminBase() override { return Chemin; }
  bool BaseChargee() override { return true; }
};

template <class T>
struct TMontageJeu {
  explicit TMontageJeu(IPtr<T> AJeu) : Jeu(std::move(AJeu)) {
    Jeu->SetBaseTrans(Base.get());
    Jeu->SetPersistance(Persistance.get());
    Jeu->SetPublisher(&Publisher);
    // The publisher receives this as context, so the fixture must stay at one address while
    // subscribed; a copy would not receive the events.
    Publisher.GestionAbonnementParametreBase(true, Jeu.get(), cNotifGenerique, u"",
                                             &TMontageJeu::Recevoir, this);
  }
  ~TMontageJeu() {
    // Same arguments as the subscription, with false. Members are destroyed after this body, and a
    // test may still hold Jeu, so its raw pointers to them are cleared first.
    Publisher.GestionAbonnementParametreBase(false, Jeu.get(), cNotifGenerique, u"",
                                             &TMontageJeu::Recevoir, this);
    Jeu->SetPublisher(nullptr);
    Jeu->SetPersistance(nullptr);
    Jeu->SetBaseTrans(nullptr);
  }
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument) {
    auto* m = static_cast<TMontageJeu*>(AContexte);
    UString e;
    // The slash goes in only once e has text: the words "ApresModification" and "Name" give
    // "ApresModification/Name".
    for (const auto& w : AMots) e += (e.empty() ? u"" : u"/") + w;
    m->Evenements.push_back(e);
    // An event without argument leaves the previous value in place, so DerniereValeur may belong
    // to an earlier event than the last of Evenements.
    if (AArgument) m->DerniereValeur = *static_cast<TypeValeurParametre*>(AArgument);
  }
  IPtr<T> Jeu;
  IPtr<TBaseTransEssai> Base = Nouveau<TBaseTransEssai>();
  IPtr<TPersistanceMontage> Persistance = Nouveau<TPersistanceMontage>();
  TPublisherParametresBase Publisher;
  std::vector<UString> Evenements;
  TypeValeurParametre DerniereValeur;
};

// The set's rollback snapshot.
inline std::vector<uint8_t> Instantane(TParametresBase& AJeu) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AJeu.SerialiserPourRollback(f.get(), nullptr);
  return flux.Octets();
}

inline void LireInstantane(TParametresBase& AJeu, const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux(AOctets);
  // Same encoding and flag as in Instantane, so that the bytes are read the way they were written.
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AJeu.DeserialiserPourRollback(f.get(), nullptr);
}

inline TDictionnaireParametres DictionnaireMontage(const TypeTableauParametres& AParametres) {
  TDictionnaireParametres d;
  RemplirDictionnaireParametres(AParametres, d);
  return d;
}

// The names of the recorded values, in order.
inline std::vector<UString> Noms(const TypeTableauParametres& AParametres) {
  std::vector<UString> r;
  for (const auto& p : AParametres) r.push_back(p->GetNom());
  return r;
}

}  // namespace tessaron::montage_jeu_parametres
