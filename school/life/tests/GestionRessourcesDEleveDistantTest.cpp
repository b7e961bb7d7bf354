// The membership service called by a remote client over the real dispatch:
// the rights checked before the operation runs, the pupil and class Idents
// decoded into this base's numbers.
#include <gtest/gtest.h>

#include <string>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"

namespace tessaron {
namespace {

using namespace essai_ressources_eleve;
using essai::Refus;
using essai_structure::TConnexion;
using GR = TypeGenreRessource;

// A client of the membership service whose connection has the rights of
// AConnexion; the service on the server side works on the test year's base.
class TClientRessourcesEleve {
 public:
  // Builds both ends of the call in one process. The real service is created on the server's proxy
  // list with the test base, and the client gets a generic proxy for the same interface, whose
  // invoker sends through FClient.
  TClientRessourcesEleve(TAnneeEssai& A, TConnexion AConnexion) {
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionRessourcesDeleve>(FServeur->GetListeProxies(), nullptr, A.B);
    // The rights are set on the server's end, where the call arrives, so the client cannot widen
    // them.
    FServeur->SetAutorisationInvocation(Nouveau<essai_structure::TCanalEssai>(AConnexion));
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionRessourcesDeleve>(), false, KTousTypesDeClient);
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  // Lets go of the invoker, the authorisation and the registered service while both ends still
  // exist; the members themselves are destroyed after this body.
  ~TClientRessourcesEleve() {
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  // A copy would share the same two ends, and the first one destroyed would disconnect the other.
  TClientRessourcesEleve(const TClientRessourcesEleve&) = delete;
  TClientRessourcesEleve& operator=(const TClientRessourcesEleve&) = delete;
  // The language applies -> again to the returned pointer, so c->Method(...) goes through the
  // proxy and its dispatch, not straight to the service.
  IPtr<IServiceGestionRessourcesDeleve> operator->() const {
    return As<IServiceGestionRessourcesDeleve>(FProxy);
  }

 private:
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

TEST(GestionRessourcesDEleveDistant, DroitsEtIdents) {
  TAnneeEssai A;
  const uint32_t e = A.Eleve();
  A.Ligne(e, GR::Classe, A.C3A, 0, KFin);
  // A client names rows by Ident, while A.Lignes and the expected rows use this base's numbers.
  // Passing e or A.C3B in the calls would skip the translation under test.
  const uint32_t LEleve = A.B->XiEleve()->GetIdent(e);
  const uint32_t LClasse = A.B->XiClasse()->GetIdent(A.C3B);
  std::vector<TypeIntervalDateTime> LDates;
  {
    TClientRessourcesEleve c(A, TConnexion::Consultation);
    const std::string LRefus = Refus([&] {
      c->AffecterLEleveALaClasseEntreLesDates(LEleve, LClasse, K1erMars, KFin, false, false, false,
                                              LDates);
    });
    EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
    // The refusal must come before the operation runs: the row in 3A is still whole.
    EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3A, 0, KFin}}));
  }
  {
    TClientRessourcesEleve c(A, TConnexion::Modification);
    c->AffecterLEleveALaClasseEntreLesDates(LEleve, LClasse, K1erMars, KFin, false, false, false,
                                            LDates);
    EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3A, 0, K28Fevrier}, {A.C3B, K1erMars, KFin}}));
    // The output list must travel back through the dispatch too. It reports the change up to the
    // last day of the year, whereas the stored row has the open end KFin.
    EXPECT_EQ(LDates, (std::vector<TypeIntervalDateTime>{{K1erMars, KDernier}}));
    // An Ident no pupil has: refused while decoding.
    EXPECT_EQ(Refus([&] {
                c->AffecterLEleveALaClasseEntreLesDates(LEleve + 999, LClasse, K1erMars, KFin,
                                                        false, false, false, LDates);
              }),
              "Article inexistant");
    // The shift of every row: administration only.
    const std::string LDecalage = Refus([&] {
      // The right to modify, enough for the move above, is not enough here, and the rows must stay
      // unshifted.
      c->TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(364, KDernier, KDernier + 364);
    });
    EXPECT_NE(LDecalage.find("refusé"), std::string::npos) << LDecalage;
    EXPECT_EQ(A.Lignes(e), (std::vector<TLigne>{{A.C3A, 0, K28Fevrier}, {A.C3B, K1erMars, KFin}}));
  }
  TClientRessourcesEleve c(A, TConnexion::Administrateur);
  c->TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(364, KDernier, KDernier + 364);
  // Real dates move by 364 days. The 0 and KFin stand for no start and no end, so they stay as
  // they are.
  EXPECT_EQ(A.Lignes(e),
            (std::vector<TLigne>{{A.C3A, 0, K28Fevrier + 364}, {A.C3B, K1erMars + 364, KFin}}));
}

}  // namespace
}  // namespace tessaron
