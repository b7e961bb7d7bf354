// Main-loop services: registration by trigger and priority, invocation order,
// results, guard, exceptions, snapshots and the singleton access point.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_service_corva {
namespace {

// Runs passes of the static TServicesApplication over small services that write their name to a
// journal, then compares the journal with the expected calls. The services made by the fixture
// share its FJournal, so one vector shows which ones ran and in what order. Registrations outlive
// a test, so the fixture finalises the registry before and after each one. The singleton test
// works with globals of its own, because a static GetService cannot reach the fixture's members.
class TServiceEssai : public TServiceCorvaNonReentrant {
 public:
  TS_CLASSE(TServiceEssai, TServiceCorvaNonReentrant)
  TServiceEssai(bool ALiberer, std::string ANom, std::vector<std::string>& AJournal)
      : TServiceCorvaNonReentrant(ALiberer), FNom(std::move(ANom)), FJournal(AJournal) {}
  // Gives the result of the pass; left empty, the pass returns true.
  std::function<bool()> Action;
  bool Invoquer() override {
    // Logged before Action runs, so a pass that throws still leaves its name in the journal.
    FJournal.push_back(FNom);
    return Action ? Action() : true;
  }

 private:
  std::string FNom;
  // Held by reference: the vector must outlive the service.
  std::vector<std::string>& FJournal;
};

class ServicesApplication : public ::testing::Test {
 protected:
  void SetUp() override { TServicesApplication::Finaliser(); }
  void TearDown() override { TServicesApplication::Finaliser(); }

  IPtr<TServiceEssai> Service(std::string ANom) {
    return Nouveau<TServiceEssai>(true, std::move(ANom), FJournal);
  }
  std::vector<std::string> FJournal;
};

TEST_F(ServicesApplication, AjouterDeplaceEtEnleverNeDesactivePas) {
  auto s = Service("s");
  EXPECT_FALSE(TServicesApplication::Enlever(s));        // before any Ajouter
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));  // nothing registered
  EXPECT_TRUE(TServicesApplication::Ajouter(s, dsiIdle, psiIndifferent, false));
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_TRUE(FJournal.empty());  // registered but inactive
  // False means the service was already known, yet the new trigger, priority and active flag all
  // take effect.
  EXPECT_FALSE(TServicesApplication::Ajouter(s, dsiBouclePrincApp, psiEnPremier, true));
  EXPECT_TRUE(s->GetServiceActif());
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(FJournal.empty());  // moved: no longer under dsiIdle
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"s"}));
  EXPECT_TRUE(TServicesApplication::Enlever(s));
  EXPECT_FALSE(TServicesApplication::Enlever(s));
  // Enlever ends the registration but leaves the active flag as the second Ajouter set it.
  EXPECT_TRUE(s->GetServiceActif());
}

TEST_F(ServicesApplication, PrioritesDansLOrdreEtChaqueServiceAppele) {
  auto LDernier = Service("dernier"), LPremier = Service("premier"),
       LIndifferent = Service("indifférent");
  LPremier->Action = [] { return false; };  // asks for another pass
  // Registered in the reverse of the expected order, so registration order alone could not pass
  // the test.
  TServicesApplication::Ajouter(LDernier, dsiIdle, psiEnDernier, true);
  TServicesApplication::Ajouter(LIndifferent, dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(LPremier, dsiIdle, psiEnPremier, true);
  // One false result makes the whole pass false, yet the two services after it are still called.
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"premier", "indifférent", "dernier"}));
}

TEST_F(ServicesApplication, UneExceptionArreteLAppelApresAvoirQuitteLaGarde) {
  auto a = Service("a"), b = Service("b");
  bool LEchouer = true;
  // LEchouer is captured by reference, so the same action throws in the first pass and succeeds in
  // the second.
  a->Action = [&]() -> bool {
    if (LEchouer) throw EListError(u"échec");
    return true;
  };
  TServicesApplication::Ajouter(a, dsiIdle, psiEnPremier, true);
  TServicesApplication::Ajouter(b, dsiIdle, psiEnDernier, true);
  EXPECT_THROW(TServicesApplication::Invoquer(dsiIdle), EListError);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a"}));
  LEchouer = false;
  // This entry must be paired with the SortirInvocation below, or the next pass would find the
  // guard taken.
  EXPECT_TRUE(a->EntrerInvocation());  // the guard was left
  a->SortirInvocation();
  TServicesApplication::Invoquer(dsiIdle);
  // The journal adds up both passes: "a" from the one that threw, then "a" and "b".
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(ServicesApplication, AjoutsEtRetraitsPendantLAppelVusAuSuivant) {
  auto a = Service("a"), b = Service("b"), c = Service("c");
  // Changes the registry while the pass is running. The pass keeps to the services it started
  // with, so b is still called although removed, and c waits for the next pass.
  a->Action = [&] {
    TServicesApplication::Ajouter(c, dsiIdle, psiIndifferent, true);
    TServicesApplication::Enlever(b);
    return true;
  };
  TServicesApplication::Ajouter(a, dsiIdle, psiIndifferent, true);
  TServicesApplication::Ajouter(b, dsiIdle, psiIndifferent, true);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "b"}));
  FJournal.clear();
  // Without this, the second pass would run the same registry changes again.
  a->Action = nullptr;
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ServicesApplication, ArreterDesactiveToutSansRienEnlever) {
  auto a = Service("a"), b = Service("b");
  TServicesApplication::Ajouter(a, dsiIdle, psiEnDernier, true);
  TServicesApplication::Ajouter(b, dsiBouclePrincApp, psiEnPremier, true);
  TServicesApplication::Arreter();
  EXPECT_FALSE(a->GetServiceActif());
  EXPECT_FALSE(b->GetServiceActif());
  TServicesApplication::Invoquer(dsiIdle);
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_TRUE(FJournal.empty());
  // True here shows that Arreter left the service registered and cleared just its active flag.
  EXPECT_TRUE(TServicesApplication::Enlever(a));
  EXPECT_TRUE(TServicesApplication::Enlever(b));
}

TEST_F(ServicesApplication, LaGardeNonReentranteNeLaissePasserQuUneEntree) {
  auto s = Service("s");
  EXPECT_TRUE(s->EntrerInvocation());
  EXPECT_FALSE(s->EntrerInvocation());
  // One exit is enough: the refused second entry took nothing that has to be given back.
  s->SortirInvocation();
  EXPECT_TRUE(s->EntrerInvocation());
  s->SortirInvocation();
}

// A process-wide service created on demand.
std::vector<std::string> GJournalSingleton;
IPtr<IServiceCorva> GServiceSingleton;
// Shows which calls of the access point create the service and which do without it.
int GCreations = 0;

// The base receives this class as its template argument and reaches the service through the static
// GetService below.
class TSingletonEssai : public TSingletonService<TSingletonEssai> {
 public:
  // With ACreerSiAbsent false and no service yet, AService comes back null and nothing is created.
  static void GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService) {
    if (!GServiceSingleton && ACreerSiAbsent) {
      ++GCreations;
      GServiceSingleton = Nouveau<TServiceEssai>(true, "singleton", GJournalSingleton);
      // Registered inactive: it is the SetServiceActif(true) that asked for the service which then
      // activates it.
      TServicesApplication::Ajouter(GServiceSingleton, dsiIdle, psiIndifferent, false);
    }
    AService = GServiceSingleton;
  }
};

TEST_F(ServicesApplication, LeSingletonNeCreeSonServiceQueSIlFaut) {
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  // Deactivating a service that does not exist has nothing to do, so the count stays at 0.
  TSingletonEssai::SetServiceActif(false);
  EXPECT_EQ(GCreations, 0);
  TSingletonEssai::SetServiceActif(true);
  EXPECT_EQ(GCreations, 1);
  EXPECT_TRUE(TSingletonEssai::GetServiceActif());
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(TSingletonEssai::Invoquer());
  // One entry comes from the registry's pass, the other from the singleton's own Invoquer.
  EXPECT_EQ(GJournalSingleton, (std::vector<std::string>{"singleton", "singleton"}));
  TSingletonEssai::SetServiceActif(false);
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_EQ(GCreations, 1);
  // The global would otherwise keep its reference to the service after the test.
  GServiceSingleton = nullptr;
}

}  // namespace
}  // namespace test_service_corva
}  // namespace tessaron
