// Scheduled tasks on a test clock: how the own timer is armed (the wait and
// its slack), when the work runs and what comes next, one-shot and immediate
// tasks, errors of the work; the suspendable task's counted suspension, its
// 10-second retry, its work objects and gathered errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "service/application/Sauvegarde.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_tache_planifiee {
namespace {

constexpr double KHeure = 1.0 / 24;
constexpr double KMinute = 1.0 / 1440;
const double KJour = EncoderDate(2026, 3, 10);

class TTacheEssai : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheEssai, TCustomTachePlanifiee)
  explicit TTacheEssai(essai::THorlogeTaches& AHorloge)
      : TCustomTachePlanifiee(false), FHorloge(AHorloge) {}
  void Executer() override {
    Executions.push_back(FHorloge.Maintenant());
    if (Lever) Lever();
  }
  void TraiterErreur(const Exception& e) override { Erreurs.push_back(e.Message()); }
  std::vector<double> Executions;
  std::vector<UString> Erreurs;
  std::function<void()> Lever;

 private:
  essai::THorlogeTaches& FHorloge;
};

class TachePlanifiee : public ::testing::Test {
 protected:
  essai::THorlogeTaches Horloge{KJour + 12.5 * KHeure};
  IPtr<TTacheEssai> Tache = Nouveau<TTacheEssai>(Horloge);
};

TEST(TachePlanifieeMarge, CinqPourCentAuPlusUneMinute) {
  struct TCas {
    int64_t Attente;
    uint32_t Intervalle;
  };
  for (const TCas c : {TCas{1, 1}, TCas{99, 99}, TCas{1000, 1050}, TCas{1'200'000, 1'260'000},
                       TCas{1'800'000, 1'860'000}, TCas{199'999, 209'994}}) {
    SCOPED_TRACE(c.Attente);
    EXPECT_EQ(TCustomTachePlanifiee::IntervalleAvecMarge(c.Attente), c.Intervalle);
  }
}

TEST_F(TachePlanifiee, PeriodiqueActiveEnRetardTourneUneFoisPuisCreneauSuivant) {
  Tache->SetDebut(KJour + 10 * KHeure);
  Tache->SetPeriode(TypeDuree(KHeure));
  Tache->SetActive(true);
  // 12:30 -> 13:00 is 1,800,000 ms, its slack capped at one minute.
  EXPECT_EQ(Tache->Timer().Intervalle(), 1'860'000u);
  Horloge.Avancer(1'859'000);
  EXPECT_TRUE(Tache->Executions.empty());
  Horloge.Avancer(1000);
  ASSERT_EQ(Tache->Executions.size(), 1u);
  EXPECT_NEAR(Tache->Executions[0], KJour + 13 * KHeure + KMinute, 1e-9);
  EXPECT_NEAR(Tache->GetProchaineExecution(), KJour + 14 * KHeure, 1e-9);
  // Re-armed for 14:00 from 13:01.
  EXPECT_EQ(Tache->Timer().Intervalle(), 3'540'000u + 60'000u);
  Horloge.Avancer(3'600'000);
  EXPECT_EQ(Tache->Executions.size(), 2u);
}

TEST_F(TachePlanifiee, SansDebutRienNEstArme) {
  Tache->SetPeriode(TypeDuree(KHeure));
  Tache->SetActive(true);
  EXPECT_FALSE(Tache->Timer().Actif());
  Horloge.Avancer(7'200'000, 60'000);
  EXPECT_TRUE(Tache->Executions.empty());
}

TEST_F(TachePlanifiee, UneSeuleFoisDansLePasse) {
  Tache->SetDebut(KJour + 12 * KHeure);
  Tache->SetUneSeuleFois(true);
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_EQ(Tache->Timer().Intervalle(), 1050u);
  Horloge.Avancer(1050, 1050);
  EXPECT_EQ(Tache->Executions.size(), 1u);
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_FALSE(Tache->Timer().Actif());
  Horloge.Avancer(60'000);
  EXPECT_EQ(Tache->Executions.size(), 1u);
}

TEST_F(TachePlanifiee, UneSeuleFoisDansLeFuturAttendSonDebut) {
  Tache->SetDebut(KJour + 12.5 * KHeure + 5 * KMinute);
  Tache->SetUneSeuleFois(true);
  // Ticks every 1050 ms without running until the start has passed.
  Horloge.Avancer(300'000, 1050);
  EXPECT_TRUE(Tache->Executions.empty());
  EXPECT_TRUE(Tache->GetActive());
  Horloge.Avancer(2100, 1050);
  ASSERT_EQ(Tache->Executions.size(), 1u);
  EXPECT_GT(Tache->Executions[0], KJour + 12.5 * KHeure + 5 * KMinute + 0.000001);
  EXPECT_FALSE(Tache->GetActive());
}

TEST_F(TachePlanifiee, ImmediatSurUneTachePeriodiqueInactive) {
  Tache->SetDebut(KJour + 8 * KHeure);
  Tache->SetPeriode(TypeDuree(KHeure));
  Tache->SetImmediate(true);
  EXPECT_TRUE(Tache->GetUneSeuleFois());
  EXPECT_EQ(Tache->Timer().Intervalle(), 1050u);
  Horloge.Avancer(1050, 1050);
  EXPECT_EQ(Tache->Executions.size(), 1u);
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_EQ(Tache->GetPeriode().ComparerAvec(0.0), 0);
}

TEST_F(TachePlanifiee, ImmediatSansDebutNArmeRienJusquAActiver) {
  Tache->SetImmediate(true);
  EXPECT_FALSE(Tache->Timer().Actif());
  EXPECT_NEAR(Tache->GetDebut(), Horloge.Maintenant(), 1e-9);
  Horloge.Avancer(5000);
  EXPECT_TRUE(Tache->Executions.empty());
  Tache->SetActive(true);
  Horloge.Avancer(1050, 1050);
  EXPECT_EQ(Tache->Executions.size(), 1u);
}

TEST_F(TachePlanifiee, ErreurDuTravailTransmiseEtCreneauSuivantGarde) {
  Tache->Lever = [] { throw Exception(u"disque plein"); };
  Tache->SetDebut(KJour + 12 * KHeure);
  Tache->SetPeriode(TypeDuree(KHeure));
  Tache->SetActive(true);
  Horloge.Avancer(1'860'000, 60'000);
  EXPECT_EQ(Tache->Erreurs, std::vector<UString>{u"disque plein"});
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_NEAR(Tache->GetProchaineExecution(), KJour + 14 * KHeure, 1e-9);
  // An exception of another kind leaves the tick.
  Tache->Lever = [] { throw std::logic_error("bogue"); };
  EXPECT_THROW(Horloge.Avancer(3'600'000, 60'000), std::logic_error);
}

TEST_F(TachePlanifiee, DesactiveeArreteLeTimer) {
  Tache->SetDebut(KJour + 12 * KHeure);
  Tache->SetPeriode(TypeDuree(KHeure));
  Tache->SetActive(true);
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->Timer().Actif());
  Horloge.Avancer(7'200'000, 60'000);
  EXPECT_TRUE(Tache->Executions.empty());
}

// ---------------------------------------------------------------------------
// The suspendable task.

class TSauvegardableEssai : public TObjetInterfacable, public virtual ISauvegardable {
 public:
  TS_CLASSE(TSauvegardableEssai, TObjetInterfacable)
  TS_INTERFACES(ISauvegardable)
  TSauvegardableEssai(std::vector<UString>& AJournal, UString ANom)
      : TObjetInterfacable(true), FJournal(AJournal), FNom(std::move(ANom)) {}
  void SignalerErreur(const UString& AMessage) override {
    FJournal.push_back(FNom + u" signalé " + AMessage);
  }
  void Sauvegarder(IPtr<IErreur>& AErreur) override {
    FJournal.push_back(FNom);
    if (Lever) throw Exception(FNom + u" a levé");
    if (Echouer) AErreur = Nouveau<TErreur>(FNom + u" a échoué");
  }
  bool Lever = false;
  bool Echouer = false;

 private:
  std::vector<UString>& FJournal;
  UString FNom;
};

class TTacheSauvegardeEssai : public TTacheSauvegarde {
 public:
  TS_CLASSE(TTacheSauvegardeEssai, TTacheSauvegarde)
  TTacheSauvegardeEssai() : TTacheSauvegarde(false) {}
  void TraiterErreurSauvegarde(const IPtr<IErreur>& e) override {
    Rapports.push_back(TexteErreur(e));
  }
  void TraiterErreur(const Exception& e) override { Erreurs.push_back(e.Message()); }
  void Changement(ITachePlanifieeSauvegarde*) { ++Changements; }
  std::vector<UString> Rapports;
  std::vector<UString> Erreurs;
  int Changements = 0;
};

class TacheSauvegarde : public ::testing::Test {
 protected:
  void SetUp() override {
    IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>> e;
    Tache->GetEvenementsChangement(e);
    e->Abonner(PtrMethode<&TTacheSauvegardeEssai::Changement>(Tache.get()));
    A = Nouveau<TSauvegardableEssai>(Journal, u"A");
    B = Nouveau<TSauvegardableEssai>(Journal, u"B");
    ASSERT_TRUE(Tache->AjouterSauvegardable(A));
    ASSERT_TRUE(Tache->AjouterSauvegardable(B));
  }
  // Due every hour from 12:00; the clock is at 12:30.
  void Planifier() {
    Tache->SetDebut(KJour + 12 * KHeure);
    Tache->SetPeriode(TypeDuree(KHeure));
    Tache->SetActive(true);
  }

  essai::THorlogeTaches Horloge{KJour + 12.5 * KHeure};
  std::vector<UString> Journal;
  IPtr<TTacheSauvegardeEssai> Tache = Nouveau<TTacheSauvegardeEssai>();
  IPtr<TSauvegardableEssai> A, B;
};

TEST_F(TacheSauvegarde, ChaqueObjetUneFoisParExecutionDansLOrdre) {
  EXPECT_FALSE(Tache->AjouterSauvegardable(A));
  EXPECT_TRUE(Tache->AvecSauvegardables());
  Tache->Executer();
  EXPECT_EQ(Journal, (std::vector<UString>{u"A", u"B"}));
  EXPECT_EQ(Tache->GetCompteurExecutions(), 1);
  EXPECT_TRUE(Tache->EnleverSauvegardable(A));
  EXPECT_FALSE(Tache->EnleverSauvegardable(A));
  Tache->Executer();
  EXPECT_EQ(Journal.back(), u"B");
  EXPECT_EQ(Journal.size(), 3u);
}

TEST_F(TacheSauvegarde, EchecsRassemblesSousUneErreur) {
  A->Echouer = true;
  B->Echouer = true;
  Tache->Executer();
  ASSERT_EQ(Tache->Rapports.size(), 1u);
  EXPECT_EQ(Tache->Rapports[0],
            u"Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\nA a échoué\r\nB a échoué");
  EXPECT_EQ(TTacheSauvegarde::TexteErreur(Nouveau<TErreur>(u"seule")), u"seule");
}

TEST_F(TacheSauvegarde, ExceptionSignaleeEtLesSuivantsNeTournentPas) {
  A->Lever = true;
  Planifier();
  Horloge.Avancer(1'860'000, 60'000);
  EXPECT_EQ(Journal, (std::vector<UString>{u"A", u"A signalé A a levé"}));
  EXPECT_EQ(Tache->Erreurs, std::vector<UString>{u"A a levé"});
  EXPECT_EQ(Tache->GetCompteurExecutions(), 1);
  EXPECT_TRUE(Tache->GetActive());
}

TEST_F(TacheSauvegarde, SuspensionCompteeEtRepriseToutesLesDixSecondes) {
  Planifier();
  Tache->Suspendre(true);
  Tache->Suspendre(true);
  EXPECT_EQ(Tache->Changements, 1);
  Horloge.Avancer(1'860'000, 60'000);
  // The due run waits on the retry timer.
  EXPECT_TRUE(Journal.empty());
  EXPECT_TRUE(Tache->RepriseEnAttente());
  Tache->Suspendre(false);
  EXPECT_TRUE(Tache->EstSuspendue());
  Horloge.Avancer(30'000);
  EXPECT_TRUE(Journal.empty());
  Tache->Suspendre(false);
  EXPECT_FALSE(Tache->EstSuspendue());
  EXPECT_EQ(Tache->Changements, 2);
  // Resuming below none changes nothing.
  Tache->Suspendre(false);
  EXPECT_EQ(Tache->Changements, 2);
  Horloge.Avancer(10'000);
  EXPECT_EQ(Journal, (std::vector<UString>{u"A", u"B"}));
  EXPECT_FALSE(Tache->RepriseEnAttente());
  Horloge.Avancer(60'000);
  EXPECT_EQ(Journal.size(), 2u);
}

// A retry tick is a run like a slot: an exception of the work goes to
// TraiterErreur, not out of the message loop.
TEST_F(TacheSauvegarde, ExceptionAuTopDeRepriseTransmise) {
  Planifier();
  Tache->Suspendre(true);
  Horloge.Avancer(1'860'000, 60'000);
  ASSERT_TRUE(Tache->RepriseEnAttente());
  A->Lever = true;
  Tache->Suspendre(false);
  EXPECT_NO_THROW(Horloge.Avancer(10'000));
  EXPECT_EQ(Tache->Erreurs, std::vector<UString>{u"A a levé"});
  EXPECT_FALSE(Tache->RepriseEnAttente());
}

TEST_F(TacheSauvegarde, DesactiveeNAttendPlusDeReprise) {
  Planifier();
  Tache->Suspendre(true);
  Horloge.Avancer(1'860'000, 60'000);
  ASSERT_TRUE(Tache->RepriseEnAttente());
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->RepriseEnAttente());
}

TEST_F(TacheSauvegarde, ExecutionEnAttenteSelonLesDetenteurs) {
  Planifier();
  // Nothing waits and the task is not suspended: nothing happens.
  Tache->ExecuterSauvegardeEnAttente();
  EXPECT_TRUE(Journal.empty());
  Tache->Suspendre(true);
  Tache->Suspendre(true);
  Horloge.Avancer(1'860'000, 60'000);
  // Two holders: the run is postponed again.
  Tache->ExecuterSauvegardeEnAttente();
  EXPECT_TRUE(Journal.empty());
  EXPECT_TRUE(Tache->RepriseEnAttente());
  EXPECT_TRUE(Tache->EstSuspendue());
  // One holder: the waiting run is made and the holder keeps its suspension.
  Tache->Suspendre(false);
  Tache->ExecuterSauvegardeEnAttente();
  EXPECT_EQ(Journal, (std::vector<UString>{u"A", u"B"}));
  EXPECT_TRUE(Tache->EstSuspendue());
  EXPECT_FALSE(Tache->RepriseEnAttente());
}

}  // namespace
}  // namespace test_tache_planifiee
}  // namespace tessaron
