// The service of verifiable objects: only verifiable objects are accepted,
// each thread sees its own list, the lists of ended threads are dropped, the
// answers reach the subscribed handlers, a base's background verification
// runs from the main loop and stops after a fault, and the active service
// keeps a timer that wakes an idle main loop.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "essais/BaseVerifEssai.h"
#include "service/application/Verifiables.h"

namespace tessaron {
namespace {

// Counts its background passes; answers a fault when it has a text.
class TVerifiableEssai : public TCustomVerifiable {
 public:
  TS_CLASSE(TVerifiableEssai, TCustomVerifiable)
  explicit TVerifiableEssai(UString AFaute = {})
      : TCustomVerifiable(4), FFaute(std::move(AFaute)) {}
  int Passes = 0;
  void Verifier(const IPtr<IOptionsVerification>&, IPtr<IErreur>& AReponse) override {
    ++Passes;
    AReponse = FFaute.empty() ? nullptr : IPtr<IErreur>(Nouveau<TErreur>(FFaute));
  }

 private:
  UString FFaute;
};

struct TRecepteur {
  std::vector<UString> Textes;
  void SurErreur(IErreur* e) { Textes.push_back(TexteCompletErreur(IPtr<IErreur>(e))); }
};

IPtr<TVerifiableEssai> Verifiable(UString AFaute = {}) {
  return Nouveau<TVerifiableEssai>(std::move(AFaute));
}
IPtr<IInterface> EnInterface(const IPtr<TVerifiableEssai>& v) {
  return IPtr<IInterface>(static_cast<IVerifiable*>(v.get()));
}

class Verifiables : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonVerifiables::Finaliser();
    TServicesApplication::Finaliser();
    TSingletonVerifiables::Initialiser();
  }
  void TearDown() override {
    TSingletonVerifiables::Finaliser();
    TServicesApplication::Finaliser();
  }
  // One turn of the application's main loop.
  void Tour() {
    if (FBoucle.FileVide()) TServicesApplication::Invoquer(dsiBouclePrincApp);
    FBoucle.TraiterUnMessage();
  }
  TBoucleMessages FBoucle;  // the main loop of the test
};

TEST_F(Verifiables, SeulsLesObjetsVerifiablesSontInscrits) {
  IPtr<IInterface> LAutre = Nouveau<TImplOptionsVerification>(4, TRapportsVerification{});
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(LAutre));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(LAutre));
  auto v = Verifiable();
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(EnInterface(v)));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(EnInterface(v)));
  EXPECT_TRUE(TSingletonVerifiables::Enlever(EnInterface(v)));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(EnInterface(v)));
}

// The database layer registers through the hook that this service installs.
TEST_F(Verifiables, InscriptionDepuisLaCoucheBase) {
  auto v = Verifiable();
  EXPECT_TRUE(InscrireVerifiable(EnInterface(v), true));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(EnInterface(v))) << "already registered";
  EXPECT_TRUE(InscrireVerifiable(EnInterface(v), false));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(EnInterface(v)));
}

TEST_F(Verifiables, ChaqueThreadSaListeEtLesListesDesThreadsFinisPartent) {
  auto a = Verifiable(u"A"), b = Verifiable(), c = Verifiable(u"C"), d = Verifiable(u"D");
  for (auto* v : {&a, &b, &c}) TSingletonVerifiables::Ajouter(EnInterface(*v));
  std::thread([&] { TSingletonVerifiables::Ajouter(EnInterface(d)); }).join();
  const int32_t LReferencesD = d->CompteurReferences();

  IPtr<IErreur> r;
  TSingletonVerifiables::Service()->Traiter(r);
  EXPECT_EQ(TexteCompletErreur(r), u"TServiceVerifiables.Verifier\r\nA\r\nC");
  EXPECT_EQ(b->Passes, 1);
  EXPECT_EQ(d->Passes, 0);  // another thread's list

  TSingletonVerifiables::SetServiceActif(true);
  TRecepteur LRecepteur;
  auto LSurErreur = TSingletonVerifiables::GetSurErreurService();
  LSurErreur->Abonner(PtrMethode<&TRecepteur::SurErreur>(&LRecepteur));
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(LRecepteur.Textes, (std::vector<UString>{u"TServiceVerifiables.Verifier\r\nA\r\nC"}));
  EXPECT_EQ(d->CompteurReferences(), LReferencesD - 1);  // the ended thread's list is gone
  LSurErreur->Desabonner(PtrMethode<&TRecepteur::SurErreur>(&LRecepteur));
}

TEST_F(Verifiables, VerificationDeFondDUneBaseSArreteApresUneFaute) {
  using namespace essai_verif;
  static uint64_t LMaintenant = 0;
  TJournalVerif LJournal;
  GJournal = &LJournal;
  GDeclarations = [](TVerificateurTable& t) {
    t.AjouterVerificationUnitaire(CreerNonCompte<TVerifValeurNegative>());
  };
  auto LBase = Nouveau<TBaseVerifEssai>(1);
  LBase->Fille(1);
  {
    auto v = Nouveau<TVerificateurBaseEssai>(LBase.get(), false, uint8_t{4});
    v->SetHorloge([] { return LMaintenant; });
    IPtr<IVerifiable> LVerificateur = v;
    TSingletonVerifiables::Ajouter(LVerificateur);
    TRecepteur LRecepteur;
    TSingletonVerifiables::GetSurErreurService()->Abonner(
        PtrMethode<&TRecepteur::SurErreur>(&LRecepteur));

    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(LJournal.Tests, 0);  // inactive service
    TSingletonVerifiables::SetServiceActif(true);
    for (uint64_t t : {10000, 11000, 12000}) {  // passes at 10000 and 12000 only
      LMaintenant = t;
      TServicesApplication::Invoquer(dsiBouclePrincApp);
    }
    EXPECT_EQ(LJournal.Tests, 2);
    EXPECT_TRUE(LRecepteur.Textes.empty());

    LBase->Fille(-1);
    LMaintenant = 14000;
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    ASSERT_EQ(LRecepteur.Textes.size(), 1u);
    EXPECT_EQ(LRecepteur.Textes[0],
              u"TServiceVerifiables.Verifier\r\nDETECTION PROBLEMES VERIFICATIONS METIERS\r\n"
              u"TVerifValeurNegative>TXiFillesVerif>2> Valeur négative¤");
    const int LTests = LJournal.Tests;
    for (uint64_t t : {16000, 30000}) {
      LMaintenant = t;
      TServicesApplication::Invoquer(dsiBouclePrincApp);
    }
    EXPECT_EQ(LJournal.Tests, LTests);  // stopped after the fault
    EXPECT_EQ(LRecepteur.Textes.size(), 1u);
    TSingletonVerifiables::GetSurErreurService()->Desabonner(
        PtrMethode<&TRecepteur::SurErreur>(&LRecepteur));
    TSingletonVerifiables::Enlever(LVerificateur);
  }
  LBase.reset();
  GDeclarations = nullptr;
  GJournal = nullptr;
}

TEST_F(Verifiables, LeServiceActifReveilleLaBouclePrincipale) {
  auto v = Verifiable();
  TSingletonVerifiables::Ajouter(EnInterface(v));
  TSingletonVerifiables::Service()->SetIntervalleReveil(10);
  TSingletonVerifiables::SetServiceActif(true);
  EXPECT_TRUE(TSingletonVerifiables::Service()->TimerArme());

  // Without the timer the idle loop would sleep: a watchdog posts work after
  // a long while, and must not be what woke it.
  std::mutex m;
  std::condition_variable LFin;
  bool LFini = false;
  std::atomic<bool> LGardien{false};
  std::thread LGarde([&] {
    std::unique_lock l(m);
    if (!LFin.wait_for(l, std::chrono::seconds(20), [&] { return LFini; })) {
      LGardien = true;
      FBoucle.Poster([] {});
    }
  });
  // Each tick wakes the loop; the turn that finds the queue empty again runs
  // the service.
  for (int k = 0; k < 1000 && v->Passes < 3; ++k) Tour();
  {
    std::lock_guard l(m);
    LFini = true;
  }
  LFin.notify_one();
  LGarde.join();
  EXPECT_FALSE(LGardien);
  EXPECT_EQ(v->Passes, 3);

  TSingletonVerifiables::SetServiceActif(false);
  EXPECT_FALSE(TSingletonVerifiables::Service()->TimerArme());
}

TEST_F(Verifiables, FinaliserRetireLeServiceEtLibereLesListes) {
  auto v = Verifiable();
  TSingletonVerifiables::Ajouter(EnInterface(v));
  TSingletonVerifiables::SetServiceActif(true);
  TSingletonVerifiables::Finaliser();
  EXPECT_EQ(v->CompteurReferences(), 1);
  EXPECT_FALSE(TSingletonVerifiables::Service());
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(v->Passes, 0);
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
}

}  // namespace
}  // namespace tessaron
