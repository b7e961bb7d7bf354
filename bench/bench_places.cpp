// The place arithmetic of the weekly grid over every place of a 40-week
// year (Monday to Friday, ten places a day, a few holiday spans):
// PlaceSeptJoursDePlaceSemaine, DecomposerPlaceAbsolue, EstPlaceUtilisable
// and PlaceUtilisableOuSuivante, in seconds per call, beside a baseline loop
// doing only the integer divisions of a conversion.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/Nettoyages.h"
#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_places {
namespace {

constexpr int32_t KSemaines = 40;

// The holiday and hour-label tables, in a base that frees them.
class TBasePlaces : public TBaseXi {
 public:
  TS_CLASSE(TBasePlaces, TBaseXi)
  explicit TBasePlaces(TParametresGrille* AGrille) : TBaseXi(0), FGrille(AGrille) {}
  void CreerTables() override {
    JoursFeries = CreerNonCompte<TXiJourFerie>();
    LibellesHoraires = CreerNonCompte<TXiLibelleHoraire>(FGrille);
    AjouterTable(JoursFeries);
    AjouterTable(LibellesHoraires);
  }
  TXiJourFerie* JoursFeries = nullptr;
  TXiLibelleHoraire* LibellesHoraires = nullptr;

 protected:
  ~TBasePlaces() override = default;

 private:
  TParametresGrille* FGrille;
};

struct TAnneePlaces {
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee;
  TBasePlaces* Base = nullptr;
  TRequetesPlaces* Places = nullptr;

  TAnneePlaces() {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PremierJourSemaine = 2;  // Monday
    n.PlacesParSequence = 1;
    n.SequencesParJour = 10;
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    const TDateTime LDebut = EncoderDate(2025, 9, 1);
    Annee->SetPremiereDate(LDebut);
    Annee->SetDerniereDate(LDebut + (7.0 * KSemaines - 1));
    Base = CreerNonCompte<TBasePlaces>(Grille.get());
    // Two weeks in autumn, two at Christmas, one in winter, two in spring,
    // and two single days.
    const struct {
      int32_t Semaine, Jours;
    } LConges[] = {{8, 14}, {17, 14}, {25, 7}, {32, 14}, {12, 1}, {36, 1}};
    for (const auto& c : LConges) {
      TypeJourFerie f;
      Base->JoursFeries->InitialiserArticle(&f);
      f.DateDebut = LDebut + 7.0 * (c.Semaine - 1);
      f.DateFin = f.DateDebut + (c.Jours - 1.0);
      Base->JoursFeries->CreerArticle(f);
    }
    Places = CreerNonCompte<TRequetesPlaces>(Base->JoursFeries, Base->LibellesHoraires,
                                             Grille.get(), Annee.get());
    Base->AjouterRequetes(Places);
  }
  ~TAnneePlaces() { Base->Detruire(); }
  TAnneePlaces(const TAnneePlaces&) = delete;
  TAnneePlaces& operator=(const TAnneePlaces&) = delete;

  int32_t NombrePlacesAbsolues() const {
    return KSemaines * static_cast<int32_t>(Grille->GetPlacesParSemaineComplete());
  }
};

// Built once for every benchmark and freed after the run.
TAnneePlaces& AnneeBanc() {
  static TAnneePlaces* LAnnee = [] {
    auto* a = new TAnneePlaces;
    banc::ApresLesMesures([a] { delete a; });
    return a;
  }();
  return *LAnnee;
}

void CompterAppels(benchmark::State& AEtat, int64_t AAppelsParTour) {
  AEtat.counters["s/appel"] = benchmark::Counter(
      static_cast<double>(AAppelsParTour),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  AEtat.SetItemsProcessed(AEtat.iterations() * AAppelsParTour);
}

// The divisions of a decomposition alone (week, day, slot), with the grid's
// sizes hidden from the compiler.
void BM_Places_DivisionsSeules(benchmark::State& AEtat) {
  TAnneePlaces& a = AnneeBanc();
  int32_t ppj = static_cast<int32_t>(a.Grille->GetPlacesParJour());
  int32_t ppsc = static_cast<int32_t>(a.Grille->GetPlacesParSemaineComplete());
  benchmark::DoNotOptimize(ppj);
  benchmark::DoNotOptimize(ppsc);
  const int32_t n = a.NombrePlacesAbsolues();
  for (auto _ : AEtat)
    for (int32_t p = 0; p < n; ++p) {
      const int32_t r = p % ppsc;
      benchmark::DoNotOptimize(p / ppsc);
      benchmark::DoNotOptimize(r / ppj);
      benchmark::DoNotOptimize(r % ppj);
    }
  CompterAppels(AEtat, n);
}
BENCHMARK(BM_Places_DivisionsSeules);

void BM_Places_PlaceSeptJoursDePlaceSemaine(benchmark::State& AEtat) {
  TAnneePlaces& a = AnneeBanc();
  const uint32_t n = a.Grille->GetPlacesParSemaine();
  for (auto _ : AEtat)
    for (int32_t s = 0; s < KSemaines; ++s)
      for (uint32_t p = 0; p < n; ++p)
        benchmark::DoNotOptimize(a.Places->PlaceSeptJoursDePlaceSemaine(p));
  CompterAppels(AEtat, int64_t{KSemaines} * n);
}
BENCHMARK(BM_Places_PlaceSeptJoursDePlaceSemaine);

void BM_Places_DecomposerPlaceAbsolue(benchmark::State& AEtat) {
  TAnneePlaces& a = AnneeBanc();
  const int32_t n = a.NombrePlacesAbsolues();
  int32_t LSemaine = 0;
  bool LValide = false;
  for (auto _ : AEtat)
    for (int32_t p = 0; p < n; ++p) {
      benchmark::DoNotOptimize(a.Places->DecomposerPlaceAbsolue(p, LSemaine, LValide));
      benchmark::DoNotOptimize(LSemaine);
      benchmark::DoNotOptimize(LValide);
    }
  CompterAppels(AEtat, n);
}
BENCHMARK(BM_Places_DecomposerPlaceAbsolue);

void BM_Places_EstPlaceUtilisable(benchmark::State& AEtat) {
  TAnneePlaces& a = AnneeBanc();
  const int32_t n = a.NombrePlacesAbsolues();
  for (auto _ : AEtat)
    for (int32_t p = 0; p < n; ++p) benchmark::DoNotOptimize(a.Places->EstPlaceUtilisable(p, true));
  CompterAppels(AEtat, n);
}
BENCHMARK(BM_Places_EstPlaceUtilisable);

void BM_Places_PlaceUtilisableOuSuivante(benchmark::State& AEtat) {
  TAnneePlaces& a = AnneeBanc();
  const int32_t n = a.NombrePlacesAbsolues();
  for (auto _ : AEtat)
    for (int32_t p = 0; p < n; ++p)
      benchmark::DoNotOptimize(a.Places->PlaceUtilisableOuSuivante(p, true));
  CompterAppels(AEtat, n);
}
BENCHMARK(BM_Places_PlaceUtilisableOuSuivante);

}  // namespace
}  // namespace banc_places
}  // namespace tessaron
