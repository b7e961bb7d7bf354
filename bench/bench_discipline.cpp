// The discipline services' yearly work over the small school of their tests
// (school/services/tests/DisciplineEssai.h) with 400 pupils: the purges of
// 20,000 lateness records and of 20,000 punishments, all dated in the first
// weeks of the year with today a year later, and the conversion of 30,000
// lateness records after Wednesday stopped being worked (a fifth of them
// removed). Each is set beside a plain scan of the same table that reads the
// field the service tests, and beside the same records deleted at table
// level. Every pass is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/PassesAnnulees.h"
#include "database/BaseXi.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/Discipline.h"
#include "school/services/tests/DisciplineEssai.h"

namespace tessaron {
namespace banc_discipline {
namespace {

using essai_discipline::TEcoleDiscipline;

constexpr uint32_t KEleves = 400;
constexpr uint32_t KParElevePurge = 50;       // 20,000 records
constexpr uint32_t KParEleveConversion = 75;  // 30,000 records
constexpr int KJoursPurges = 15;

// The school of the tests with KEleves pupils; records are added by the
// benchmark that needs them.
struct TEcole {
  TEcole() {
    TSetupBaseXi::SetBaseTrans(D.B(), Transactions.get());
    for (uint32_t k = D.Eleves.size(); k < KEleves; ++k) {
      TypeEleve e;
      D.B()->XiEleve()->ValeursParDefaut(e);
      e.Nom = u"E" + U(std::to_string(k));
      D.Eleves.push_back(D.E.Refs.Creer(D.B()->XiEleve(), e));
    }
  }
  // AParEleve lateness records for each pupil, at the first slots of the
  // days AJours cycles through, every (pupil, place) once.
  std::vector<uint32_t> Retards(uint32_t AParEleve, const std::vector<int>& AJours) {
    std::vector<uint32_t> r;
    TXiRetard* t = D.B()->XiRetard();
    for (uint32_t e : D.Eleves)
      for (uint32_t k = 0; k < AParEleve; ++k) {
        TypeRetard x;
        t->ValeursParDefaut(x);
        x.NumeroEleve = e;
        x.NumeroMotif = D.Transport;
        x.Duree = 1;
        x.Place = D.Place(AJours[k % AJours.size()], k / AJours.size());
        r.push_back(D.E.Refs.Creer(t, x));
      }
    return r;
  }
  std::vector<uint32_t> Punitions(uint32_t AParEleve) {
    std::vector<uint32_t> r;
    TXiPunition* t = D.B()->XiPunition();
    for (uint32_t e : D.Eleves)
      for (uint32_t k = 0; k < AParEleve; ++k) {
        const int j = static_cast<int>(k % KJoursPurges);
        TypePunition x;
        t->ValeursParDefaut(x);
        x.NumeroEleve = e;
        x.NumeroNaturePunition = D.Retenue;
        x.DateDemande = TDateTime(D.Jour(j).Valeur + 0.4);
        x.PlaceDemandee = D.Place(j, k / KJoursPurges);
        x.DureePunition = 1;
        r.push_back(D.E.Refs.Creer(t, x));
      }
    return r;
  }

  TEcoleDiscipline D;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(D.B());
  ~TEcole() { TSetupBaseXi::SetBaseTrans(D.B(), nullptr); }
};

std::vector<int> JoursPurges() {
  std::vector<int> r;
  for (int j = 0; j < KJoursPurges; ++j) r.push_back(j);
  return r;
}

// The purges' school: today 21 September 2027, so that the first fifteen
// days of the year (31 August to 14 September 2026) lie before the cut-off.
struct TEcolePurges : TEcole {
  TEcolePurges() {
    LesRetards = Retards(KParElevePurge, JoursPurges());
    LesPunitions = Punitions(KParElevePurge);
    D.Aujourdhui = TEcoleDiscipline::Date(2027, 9, 21);
  }
  std::vector<uint32_t> LesRetards, LesPunitions;
};

// The conversion's school: lateness on the five days of the first fifteen
// weeks, then Wednesday no longer worked.
struct TEcoleConversion : TEcole {
  TEcoleConversion() {
    std::vector<int> LJours;
    for (int s = 0; s < 15; ++s)
      for (int j = 0; j < 5; ++j) LJours.push_back(7 * s + j);
    LesRetards = Retards(KParEleveConversion, LJours);
    D.B()->ParametresGrille()->SetJoursOuvres(2, false);
    TRequetesPlaces* q = D.B()->RequetesPlaces();
    for (uint32_t x : LesRetards)
      if (!q->EstPlaceJourTravaille(static_cast<int32_t>(D.B()->XiRetard()->GetPlace(x)), true))
        Chomes.push_back(x);
  }
  std::vector<uint32_t> LesRetards, Chomes;
};

// One school a benchmark, alive for its function only (its today is the
// model's while it lives).
template <class T>
void AvecEcole(benchmark::State& s, void (*APasses)(benchmark::State&, T&)) {
  auto e = std::make_unique<T>();
  APasses(s, *e);
}

// --- The lateness purge.

void BM_Discipline_PurgeRetards(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    IPtr<IServiceRetard> S = e.D.E.Service<IServiceRetard>();
    TXiRetard* t = e.D.B()->XiRetard();
    int32_t LRestants = -1;
    banc::PassesAnnulees(s, e.D.B(), [&] {
      S->SupprimerTousLesRetardsEleveDePlusDUnAn();
      LRestants = t->NbArticles();
    });
    s.counters["restants"] = LRestants;
  });
}
BENCHMARK(BM_Discipline_PurgeRetards)->Unit(benchmark::kMillisecond);

// The baseline: the same table scanned for places before the cut-off.
void BM_Discipline_ParcoursRetards(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    TXiRetard* t = e.D.B()->XiRetard();
    for (auto _ : s) {
      const int32_t LLimite = PlaceLimitePurge(e.D.B());
      uint32_t n = 0;
      for (uint32_t x : t->GetNumerosArticles())
        if (static_cast<int32_t>(t->GetPlace(x)) < LLimite) ++n;
      benchmark::DoNotOptimize(n);
    }
  });
}
BENCHMARK(BM_Discipline_ParcoursRetards)->Unit(benchmark::kMillisecond);

// The second baseline: the same records deleted from their table.
void BM_Discipline_SuppressionTableRetards(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    TXiRetard* t = e.D.B()->XiRetard();
    banc::PassesAnnulees(s, e.D.B(), [&] {
      for (uint32_t x : e.LesRetards) t->Supprimer(x);
    });
  });
}
BENCHMARK(BM_Discipline_SuppressionTableRetards)->Unit(benchmark::kMillisecond);

// --- The punishment purge.

void BM_Discipline_PurgePunitions(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    IPtr<IServicePunition> S = e.D.E.Service<IServicePunition>();
    TXiPunition* t = e.D.B()->XiPunition();
    int32_t LRestants = -1;
    banc::PassesAnnulees(s, e.D.B(), [&] {
      S->SupprimerToutesLesPunitionsDePlusDUnAn();
      LRestants = t->NbArticles();
    });
    s.counters["restants"] = LRestants;
  });
}
BENCHMARK(BM_Discipline_PurgePunitions)->Unit(benchmark::kMillisecond);

void BM_Discipline_ParcoursPunitions(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    TXiPunition* t = e.D.B()->XiPunition();
    for (auto _ : s) {
      const double LLimite = DateLimitePurge().Valeur;
      uint32_t n = 0;
      for (uint32_t x : t->GetNumerosArticles())
        if (t->GetDateDemande(x).Valeur < LLimite) ++n;
      benchmark::DoNotOptimize(n);
    }
  });
}
BENCHMARK(BM_Discipline_ParcoursPunitions)->Unit(benchmark::kMillisecond);

void BM_Discipline_SuppressionTablePunitions(benchmark::State& AEtat) {
  AvecEcole<TEcolePurges>(AEtat, [](benchmark::State& s, TEcolePurges& e) {
    TXiPunition* t = e.D.B()->XiPunition();
    banc::PassesAnnulees(s, e.D.B(), [&] {
      for (uint32_t x : e.LesPunitions) t->Supprimer(x);
    });
  });
}
BENCHMARK(BM_Discipline_SuppressionTablePunitions)->Unit(benchmark::kMillisecond);

// --- The working-day conversion.

void BM_Discipline_ConversionJoursOuvres(benchmark::State& AEtat) {
  AvecEcole<TEcoleConversion>(AEtat, [](benchmark::State& s, TEcoleConversion& e) {
    IPtr<IServiceRetard> S = e.D.E.Service<IServiceRetard>();
    TXiRetard* t = e.D.B()->XiRetard();
    int32_t LRetires = -1;
    banc::PassesAnnulees(s, e.D.B(), [&] {
      S->ConvertirSuivantJoursOuvresEtFeries();
      LRetires = static_cast<int32_t>(e.LesRetards.size()) - t->NbArticles();
    });
    s.counters["retires"] = LRetires;
    s.counters["chomes"] = static_cast<double>(e.Chomes.size());
  });
}
BENCHMARK(BM_Discipline_ConversionJoursOuvres)->Unit(benchmark::kMillisecond);

void BM_Discipline_ParcoursJoursOuvres(benchmark::State& AEtat) {
  AvecEcole<TEcoleConversion>(AEtat, [](benchmark::State& s, TEcoleConversion& e) {
    TXiRetard* t = e.D.B()->XiRetard();
    TRequetesPlaces* q = e.D.B()->RequetesPlaces();
    for (auto _ : s) {
      uint32_t n = 0;
      for (uint32_t x : t->GetNumerosArticles())
        if (!q->EstPlaceJourTravaille(static_cast<int32_t>(t->GetPlace(x)), true)) ++n;
      benchmark::DoNotOptimize(n);
    }
  });
}
BENCHMARK(BM_Discipline_ParcoursJoursOuvres)->Unit(benchmark::kMillisecond);

void BM_Discipline_SuppressionTableJoursChomes(benchmark::State& AEtat) {
  AvecEcole<TEcoleConversion>(AEtat, [](benchmark::State& s, TEcoleConversion& e) {
    TXiRetard* t = e.D.B()->XiRetard();
    banc::PassesAnnulees(s, e.D.B(), [&] {
      for (uint32_t x : e.Chomes) t->Supprimer(x);
    });
  });
}
BENCHMARK(BM_Discipline_SuppressionTableJoursChomes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_discipline
}  // namespace tessaron
