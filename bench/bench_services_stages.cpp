// The internships' service: 300 half-boarders' internships moved into a
// session of two fortnights and back to no session
// (IServiceStage.ModifierNumeroSessionDeStage: the session's periods copied,
// a planned lunch for each day of them the pupil lunches, then all taken
// away), beside the same period rows, stage records and planned lunches
// written directly (the baseline). The meal absences are the recording
// double of the services' tests, the same set in both: the ratio is the
// cost of the service's frame, its checks and its test of each day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/services/tests/StagesEssai.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_services_stages {
namespace {

using essai_stages::Date;
using essai_stages::Intervalles;
using essai_stages::TEcoleStages;
using essai_stages::TRepas;

constexpr int KEleves = 300;

struct TEcoleBanc {
  TEcoleBanc() {
    Session = K.Session(u"Printemps",
                        Intervalles({{Date(5, 11), Date(5, 22)}, {Date(3, 2), Date(3, 13)}}));
    IPtr<IServiceStage> s = K.E.Service<IServiceStage>();
    for (int i = 0; i < KEleves; ++i) {
      const uint32_t e = K.Eleve((u"E" + U(std::to_string(i))).c_str());
      uint32_t n = 0;
      s->Creer(0, e, K.Entreprise, 0, n);
      Stages.push_back(n);
      Eleves.push_back(e);
    }
  }
  TBaseXiSco* B() { return K.B(); }

  TEcoleStages K;
  uint32_t Session = 0;
  std::vector<uint32_t> Stages, Eleves;
};

void BM_Stages_DeplacerDansLaSession(benchmark::State& s) {
  auto e = std::make_unique<TEcoleBanc>();
  IPtr<IServiceStage> LService = e->K.E.Service<IServiceStage>();
  size_t LPrevus = 0;
  for (auto _ : s) {
    for (uint32_t n : e->Stages) LService->ModifierNumeroSessionDeStage(n, e->Session, false);
    LPrevus = e->K.Prevus.size();
    for (uint32_t n : e->Stages) LService->ModifierNumeroSessionDeStage(n, 0, false);
  }
  if (LPrevus == 0 || !e->K.Prevus.empty()) s.SkipWithError("repas prévus faux");
  s.counters["repas"] = double(LPrevus);
  LService = nullptr;
}
BENCHMARK(BM_Stages_DeplacerDansLaSession)->Unit(benchmark::kMillisecond);

// The baseline: the same rows and lunches, the pupil's lunch days known.
void BM_Stages_DeplacerDansLaSession_Tables(benchmark::State& s) {
  auto e = std::make_unique<TEcoleBanc>();
  TBaseXiSco* B = e->B();
  TXiDatesStage* t = B->XiDatesStage();
  const TIntervalDatetimeDynArray LPeriodes =
      Intervalles({{Date(3, 2), Date(3, 13)}, {Date(5, 11), Date(5, 22)}});
  std::set<TRepas>& LRepas = e->K.Prevus;
  size_t LPrevus = 0;
  for (auto _ : s) {
    for (size_t i = 0; i < e->Stages.size(); ++i) {
      const uint32_t n = e->Stages[i];
      for (const TypeIntervalDateTime& p : LPeriodes) {
        TypeDatesStage d;
        t->ValeursParDefaut(d);
        d.NumeroStage = n;
        d.DateDebut = p.DateDebut;
        d.DateFin = p.DateFin;
        t->CreerArticle(d);
        for (const TRepas& r :
             TEcoleStages::Dejeuners(e->Eleves[i], p.DateDebut.Valeur, p.DateFin.Valeur))
          LRepas.insert(r);
      }
      TypeStage r = B->XiStage()->Article(n);
      r.NumeroSessionDeStage = e->Session;
      B->XiStage()->Modifier(n, r);
    }
    LPrevus = LRepas.size();
    for (size_t i = 0; i < e->Stages.size(); ++i) {
      const uint32_t n = e->Stages[i];
      for (uint32_t d : t->ListerParStage(n)) {
        const TypeDatesStage p = t->Article(d);
        for (const TRepas& r :
             TEcoleStages::Dejeuners(e->Eleves[i], p.DateDebut.Valeur, p.DateFin.Valeur))
          LRepas.erase(r);
        t->Supprimer(d);
      }
      TypeStage r = B->XiStage()->Article(n);
      r.NumeroSessionDeStage = 0;
      B->XiStage()->Modifier(n, r);
    }
  }
  if (LPrevus == 0 || !LRepas.empty()) s.SkipWithError("repas prévus faux");
  s.counters["repas"] = double(LPrevus);
}
BENCHMARK(BM_Stages_DeplacerDansLaSession_Tables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_services_stages
}  // namespace tessaron
