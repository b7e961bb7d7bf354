// The half-day counting of pupils' absences over the generated school's
// 1,500 pupils: 50,000 absences over the year (a morning, an afternoon, a
// day or two days each, a pupil's apart from each other), each counted by
// CalculerSurGrille in the raw and in the computed mode, with and without
// the pupil's courses taken into account. The baseline asks the pupils'
// course query for the courses of every day those absences cover, what the
// count with courses asks once per day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_demi_journees {
namespace {

constexpr uint32_t KAbsences = 50000;
constexpr uint32_t KPpj = banc::TEcoleGenereeSco::KPlacesParJour;
// Worked days between two absences of a pupil.
constexpr uint32_t KEcart = 5;

// The first place of the worked day AJour (0: Monday of week 1).
uint32_t PremierePlace(uint32_t AJour) {
  return ((AJour / 5) * 7 + AJour % 5) * KPpj;
}

struct TEcoleDemiJournees {
  TEcoleDemiJournees() {
    TBaseXiSco* b = B();
    // The afternoon from the fifth place.
    b->ParametresGrille()->SetPlaceDemiJourneeAbsence(4);
    TXiMotifAbsenceEleve* m = b->XiMotifAbsenceEleve();
    TypeMotifAbsenceEleve r;
    m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, r);
    r.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    r.Libelle = u"Motif non encore connu";
    m->CreerArticle(r);
    const std::vector<uint32_t>& LEleves = Ecole.Eleves;
    const uint32_t LParEleve =
        (KAbsences + uint32_t(LEleves.size()) - 1) / uint32_t(LEleves.size());
    // Each pupil's absences must fit the 200 worked days.
    if (LEleves.empty() || LParEleve * KEcart + 2 * KEcart > 40 * 5) std::abort();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    for (uint32_t i = 0; i < KAbsences; ++i) {
      const uint32_t e = i % uint32_t(LEleves.size()), j = i / uint32_t(LEleves.size());
      const uint32_t LJour = j * KEcart + e % KEcart;
      TypeAbsenceEleve a;
      t->ValeursParDefaut(a);
      a.NumeroEleve = LEleves[e];
      switch (i % 4) {
        case 0:  // a morning
          a.PlaceDebut = PremierePlace(LJour);
          a.PlaceFin = a.PlaceDebut + 3;
          break;
        case 1:  // an afternoon
          a.PlaceDebut = PremierePlace(LJour) + 4;
          a.PlaceFin = a.PlaceDebut + 3;
          break;
        case 2:  // a day
          a.PlaceDebut = PremierePlace(LJour);
          a.PlaceFin = a.PlaceDebut + KPpj - 1;
          break;
        default:  // from the third place to the sixth of the next day
          a.PlaceDebut = PremierePlace(LJour) + 2;
          a.PlaceFin = PremierePlace(LJour + 1) + 5;
          break;
      }
      Absences.push_back(t->CreerArticle(a));
    }
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  std::vector<uint32_t> Absences;
};

TEcoleDemiJournees* GEcole = nullptr;

TEcoleDemiJournees& Ecole() {
  if (!GEcole) GEcole = new TEcoleDemiJournees;
  return *GEcole;
}

// Arguments: computed mode (0 raw), courses taken into account (0 not).
void BM_DemiJournees_CalculerSurGrille(benchmark::State& AEtat) {
  TEcoleDemiJournees& e = Ecole();
  TParametresAbsenceEleve& p = *e.B()->ParametresAbsenceEleve();
  p.SetDemiJourneeBruteBulletin(AEtat.range(0) == 0);
  p.SetPriseEnCompteCoursCalculDansDJ(AEtat.range(1) != 0);
  TRequetesAbsenceEleve& q = *e.B()->RequetesAbsenceEleve();
  if (q.EstModeDemiJourneesCalculees() != (AEtat.range(0) != 0)) std::abort();
  int64_t LSomme = 0;
  for (auto _ : AEtat) {
    LSomme = 0;
    TypeModeCalculDJBulletin LMode;
    for (uint32_t a : e.Absences) LSomme += q.CalculerSurGrille(a, LMode);
    benchmark::DoNotOptimize(LSomme);
  }
  // Every absence touches at least one half-day.
  if (LSomme < int64_t(KAbsences) * 50) std::abort();
  AEtat.counters["demi_journees"] = double(LSomme) / 100;
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_DemiJournees_CalculerSurGrille)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"calculees", "cours"})
    ->Unit(benchmark::kMillisecond);

// The baseline: the pupil's courses of each day the absences cover, asked
// as the count with courses asks them.
void BM_DemiJournees_CoursDEleveEntrePlaces(benchmark::State& AEtat) {
  TEcoleDemiJournees& e = Ecole();
  TXiAbsenceEleve* t = e.B()->XiAbsenceEleve();
  TRequetesCoursDEleve& q = *e.B()->RequetesCoursDEleve();
  const TypeStatutsCours LStatuts{
      TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
      TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique};
  TypeCausesAnnulationCours LCauses;
  for (int32_t c = cacAbsence; c <= cacMalveroSuperposition; ++c)
    LCauses.Inclure(TypeCauseAnnulationCours(c));
  int64_t LSomme = 0;
  for (auto _ : AEtat) {
    LSomme = 0;
    for (uint32_t n : e.Absences) {
      const TypeAbsenceEleve& a = t->Article(n);
      for (uint32_t d = a.PlaceDebut / KPpj; d <= a.PlaceFin / KPpj; ++d) {
        TypeCoursEtDomaines LCours;
        q.CoursDEleveEntrePlaces(a.NumeroEleve, int32_t(d * KPpj), int32_t(d * KPpj + KPpj - 1),
                                 LStatuts, LCauses, TypeModeGAEV::mgTous, LCours);
        LSomme += int64_t(LCours.size());
      }
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.counters["cours"] = double(LSomme);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_DemiJournees_CoursDEleveEntrePlaces)->Unit(benchmark::kMillisecond);

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GEcole;
  GEcole = nullptr;
});

}  // namespace
}  // namespace banc_demi_journees
}  // namespace tessaron
