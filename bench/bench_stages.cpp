// Internships: whether a pupil is in internship at a date
// (TRequetesStage.EleveEstEnStage, which the half-day counting of absences
// asks for every pupil and day) and over a period (EleveAStageSurPeriode,
// which the entry of absences on the grid asks), beside the same answers
// from a plain std::vector of each pupil's ranges (the baseline).
//
// The school: 1,500 pupils; two in three have an internship of two ranges
// of two weeks, one in ten a second one of one range; about 2,150 ranges.
// Dates are asked at 10:00 of each of the 300 days of the year. The time
// per call is the counter "s_par_appel" (1,500 x 300 calls per iteration
// for the date, 1,500 x 43 weeks for the period).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "school/model/life/tests/BaseStagesEssai.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_stages {
namespace {

using namespace base_stages_essai;

constexpr uint32_t KEleves = 1500;
constexpr int KJours = 300;
constexpr int KSemaines = KJours / 7;
// 1 September 2026.
constexpr double KDebutAnnee = 46266;

using TIntervalles = std::vector<std::pair<double, double>>;

struct TEcoleStages {
  TBaseStagesEssaiPossedee Base;
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
  TRequetesStage* Requetes = nullptr;
  // By pupil number: the same ranges, the baseline's.
  std::vector<TIntervalles> Intervalles;
  std::vector<uint32_t> Eleves;

  TEcoleStages() {
    Grille->InitialiserValeursParDefaut();
    Grille->CalculerValeursDerivees();
    Annee->InitialiserValeursParDefaut();
    Annee->SetPremiereDate(TDateTime(KDebutAnnee));
    Annee->SetDerniereDate(TDateTime(KDebutAnnee + KJours));
    std::mt19937 LAlea(2026);
    auto Tirer = [&](uint32_t n) { return double(LAlea() % n); };
    for (uint32_t k = 0; k < KEleves; ++k)
      Eleves.push_back(
          LigneStage(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Eleve"; }));
    Intervalles.resize(Eleves.back() + 1);
    auto Stage = [&](uint32_t AEleve, int ANombre) {
      const uint32_t s = LigneStage(Base->Stages, [&](TypeStage& r) { r.NumeroEleve = AEleve; });
      double LDebut = KDebutAnnee + Tirer(KJours - 60);
      for (int i = 0; i < ANombre; ++i, LDebut += 28) {
        const double LFin = LDebut + 13 + 17.0 / 24;
        LigneStage(Base->DatesStages, [&](TypeDatesStage& r) {
          r.NumeroStage = s;
          r.DateDebut = TDateTime(LDebut);
          r.DateFin = TDateTime(LFin);
        });
        Intervalles[AEleve].push_back({LDebut, LFin});
      }
    };
    for (uint32_t e : Eleves) {
      if (Tirer(3) < 2) Stage(e, 2);
      if (Tirer(10) < 1) Stage(e, 1);
    }
    Requetes = CreerNonCompte<TRequetesStage>(TCiblesRequetesStage{
        Base->Stages, Base->DatesStages, Base->Ressources, nullptr, Annee.get(), nullptr});
  }
  ~TEcoleStages() { Requetes->Detruire(); }
  TEcoleStages(const TEcoleStages&) = delete;
  TEcoleStages& operator=(const TEcoleStages&) = delete;

  bool EnStageVecteur(uint32_t AEleve, double ADate) const {
    for (const auto& [d, f] : Intervalles[AEleve])
      if (d <= ADate && ADate <= f) return true;
    return false;
  }
  bool SurPeriodeVecteur(uint32_t AEleve, double ADebut, double AFin) const {
    for (const auto& [d, f] : Intervalles[AEleve])
      if (d <= AFin && f >= ADebut) return true;
    return false;
  }
};

TEcoleStages& Ecole() {
  static TEcoleStages LEcole;
  return LEcole;
}

// Both sides must give the same count of answers "in internship".
template <class F>
void MesurerDates(benchmark::State& AEtat, F AEnStage) {
  const TEcoleStages& LEcole = Ecole();
  int64_t LOui = 0;
  for (auto _ : AEtat) {
    LOui = 0;
    for (uint32_t e : LEcole.Eleves)
      for (int j = 0; j < KJours; ++j) LOui += AEnStage(e, KDebutAnnee + j + 10.0 / 24);
    benchmark::DoNotOptimize(LOui);
  }
  AEtat.counters["oui"] = double(LOui);
  AEtat.counters["s_par_appel"] = benchmark::Counter(
      double(LEcole.Eleves.size()) * KJours,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class F>
void MesurerSemaines(benchmark::State& AEtat, F ASurPeriode) {
  const TEcoleStages& LEcole = Ecole();
  int64_t LOui = 0;
  for (auto _ : AEtat) {
    LOui = 0;
    for (uint32_t e : LEcole.Eleves)
      for (int w = 0; w < KSemaines; ++w) {
        const double d = KDebutAnnee + 7 * w;
        LOui += ASurPeriode(e, d, d + 4 + 18.0 / 24);
      }
    benchmark::DoNotOptimize(LOui);
  }
  AEtat.counters["oui"] = double(LOui);
  AEtat.counters["s_par_appel"] = benchmark::Counter(
      double(LEcole.Eleves.size()) * KSemaines,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Stages_EleveEstEnStage(benchmark::State& AEtat) {
  TRequetesStage* q = Ecole().Requetes;
  MesurerDates(AEtat, [q](uint32_t e, double d) { return q->EleveEstEnStage(e, TDateTime(d)); });
}
BENCHMARK(BM_Stages_EleveEstEnStage)->Unit(benchmark::kMillisecond);

void BM_Stages_EleveEstEnStage_Vecteur(benchmark::State& AEtat) {
  const TEcoleStages& LEcole = Ecole();
  MesurerDates(AEtat, [&](uint32_t e, double d) { return LEcole.EnStageVecteur(e, d); });
}
BENCHMARK(BM_Stages_EleveEstEnStage_Vecteur)->Unit(benchmark::kMillisecond);

void BM_Stages_EleveAStageSurPeriode(benchmark::State& AEtat) {
  TRequetesStage* q = Ecole().Requetes;
  MesurerSemaines(AEtat, [q](uint32_t e, double d, double f) {
    return q->EleveAStageSurPeriode(e, TDateTime(d), TDateTime(f));
  });
}
BENCHMARK(BM_Stages_EleveAStageSurPeriode)->Unit(benchmark::kMillisecond);

void BM_Stages_EleveAStageSurPeriode_Vecteur(benchmark::State& AEtat) {
  const TEcoleStages& LEcole = Ecole();
  MesurerSemaines(
      AEtat, [&](uint32_t e, double d, double f) { return LEcole.SurPeriodeVecteur(e, d, f); });
}
BENCHMARK(BM_Stages_EleveAStageSurPeriode_Vecteur)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_stages
}  // namespace tessaron
