// The main-loop registry of scheduled tasks: a task of that mode arms no
// timer and runs from the loop's queue-empty pass alone; a task freed during
// a pass is not called; a task that drops its last reference in its own run
// finishes it; objects that are not tasks are refused.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "service/application/ServiceTachesPlanifiees.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
namespace test_service_taches {
namespace {

constexpr double KHeure = 1.0 / 24;
const double KJour = EncoderDate(2026, 3, 10);

class TTacheBoucle : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheBoucle, TCustomTachePlanifiee)
  TTacheBoucle(std::vector<int>& ATrace, int ANumero)
      : TCustomTachePlanifiee(true), FTrace(ATrace), FNumero(ANumero) {}
  void Executer() override {
    FTrace.push_back(FNumero);
    if (Pendant) Pendant();
    FTrace.push_back(-FNumero);
  }
  std::function<void()> Pendant;

 private:
  std::vector<int>& FTrace;
  int FNumero;
};

class TObjetQuelconque : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetQuelconque, TObjetInterfacable)
  TObjetQuelconque() : TObjetInterfacable(true) {}
};

class ServiceTachesPlanifiees : public ::testing::Test {
 protected:
  ServiceTachesPlanifiees() { Nettoyer(); }
  ~ServiceTachesPlanifiees() override { Nettoyer(); }
  static void Nettoyer() {
    TSingletonTachesPlanifiees::Finaliser();
    TServicesApplication::Finaliser();
  }
  IPtr<TTacheBoucle> Creer(int ANumero) {
    auto t = Nouveau<TTacheBoucle>(Trace, ANumero);
    t->SetDebut(KJour + 9 * KHeure);
    t->SetPeriode(TypeDuree(KHeure));
    t->SetActive(true);
    return t;
  }
  static void Passe() { TServicesApplication::Invoquer(dsiBouclePrincApp); }

  essai::THorlogeTaches Horloge{KJour + 12.5 * KHeure};
  std::vector<int> Trace;
};

TEST_F(ServiceTachesPlanifiees, TourneAuPassageDeLaBoucleSansTimer) {
  auto t = Creer(1);
  EXPECT_FALSE(t->Timer().Actif());
  Horloge.Avancer(5000);
  EXPECT_TRUE(Trace.empty()) << "only the loop's pass runs it";
  Passe();
  Passe();
  EXPECT_EQ(Trace, (std::vector<int>{1, -1}));
  EXPECT_DOUBLE_EQ(t->GetProchaineExecution(), KJour + 13 * KHeure);
  Horloge.Avancer(30 * 60 * 1000, 60000);
  Passe();
  EXPECT_EQ(Trace, (std::vector<int>{1, -1, 1, -1}));
  EXPECT_FALSE(t->Timer().Actif());
  // Freed, it leaves the registry.
  t = nullptr;
  Horloge.Avancer(2 * 3600 * 1000, 60000);
  Passe();
  EXPECT_EQ(Trace.size(), 4u);
}

TEST_F(ServiceTachesPlanifiees, TacheLibereePendantLaPasseNonAppelee) {
  auto a = Creer(1);
  auto b = Creer(2);
  auto c = Creer(3);
  a->Pendant = [&] { b = nullptr; };
  Passe();
  EXPECT_EQ(Trace, (std::vector<int>{1, -1, 3, -3}));
}

TEST_F(ServiceTachesPlanifiees, TacheTenuePendantSonExecution) {
  auto a = Creer(1);
  TTacheBoucle* LBrut = a.get();
  LBrut->Pendant = [&] { a = nullptr; };
  Passe();
  // Its run ended after its owner let it go; it is freed afterwards.
  EXPECT_EQ(Trace, (std::vector<int>{1, -1}));
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(LBrut), -1);
}

// A pass reads the clock once for the tasks not due, and again after a
// work that ran: a task that fell due during an earlier one's work runs in
// the same pass, one not due stays waiting.
TEST_F(ServiceTachesPlanifiees, UneLectureDeLHeureParPasseSaufApresUnTravail) {
  int32_t LLectures = 0;
  double LDecalage = 0;
  TSourceMaintenantTaches LSource([&] {
    ++LLectures;
    return TDateTime(Horloge.Maintenant() + LDecalage);
  });
  auto a = Creer(1);
  auto b = Creer(2);
  auto c = Creer(3);
  // b's next slot is 13:00, c's 14:00 (both past their 9:00 start at 12:30).
  a->SetDebut(KJour + 12 * KHeure);
  b->SetDebut(KJour + 12 * KHeure);
  c->SetDebut(KJour + 12 * KHeure);
  LLectures = 0;
  Passe();
  EXPECT_EQ(Trace, (std::vector<int>{1, -1, 2, -2, 3, -3}));
  EXPECT_EQ(LLectures, 3) << "each run is followed by a new reading";
  Trace.clear();
  LLectures = 0;
  for (int i = 0; i < 3; ++i) Passe();
  EXPECT_TRUE(Trace.empty());
  EXPECT_EQ(LLectures, 3) << "idle passes read the clock once each";
  // a is due at 13:00 and its work lasts past 13:00 + b's margin: b runs in
  // the same pass; c (14:00) does not.
  LLectures = 0;
  a->SetDebut(KJour + 12.4 * KHeure);
  b->SetDebut(KJour + 13 * KHeure);
  c->SetDebut(KJour + 14 * KHeure);
  a->Pendant = [&] { LDecalage = 0.55 * KHeure; };
  Passe();
  EXPECT_EQ(Trace, (std::vector<int>{1, -1, 2, -2}));
  EXPECT_EQ(LLectures, 3);
}

TEST_F(ServiceTachesPlanifiees, SeulesLesTachesSontAcceptees) {
  auto o = Nouveau<TObjetQuelconque>();
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(o.get()));
  EXPECT_FALSE(TSingletonTachesPlanifiees::Enlever(o.get()));
  auto t = Creer(1);
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(t.get()), 0);
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(t.get())) << "already there";
  EXPECT_TRUE(TSingletonTachesPlanifiees::GetServiceActif());
}

}  // namespace
}  // namespace test_service_taches
}  // namespace tessaron
