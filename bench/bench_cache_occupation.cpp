// The occupation caches and the accompaniment query over the standard
// generated school in a school base (EcoleGenereeSco.h: 2,000 placed
// courses, 150 teachers, 60 classes, 40 worked weeks, 2,000 absences), with
// the base's own queries:
// - an engine-like loop: one course tried at 50 places, asking at each the
//   occupation over the worked weeks and the placed length of every worked
//   week of each of its resources and their linked resources, from the warm
//   resource occupation cache, beside the same figures recomputed at each
//   place from the relation table;
// - the lunch head counts of the 60 classes over the worked weeks, counted
//   from an emptied cache, beside the count after one course is taken out
//   of the cache, moved to another lunch place (of another day, or of the
//   same day) and put back;
// - AbsencesDAccompagnementSeules of every absence, beside the literal scan
//   of every teacher absence against every other absence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_cache_occupation {
namespace {

using G = TypeGenreRessource;

constexpr uint32_t KPlacesEssayees = 50;

// The first normal placed course, neither father nor son, with a class.
uint32_t CoursEssayeBancCO(banc::TEcoleGenereeSco& AEcole) {
  TXiCours& c = *AEcole.Base->XiCours();
  TXiRelationCoursRessource& r = *AEcole.Base->XiRelationCoursRessource();
  for (uint32_t n : AEcole.Cours) {
    const TypeCours& x = c.Article(n);
    if (x.StatutCours == TypeStatutCours::EnseignementNormal &&
        x.Parente == TypeParenteCours::CoursSimple &&
        !r.ListerRelationsDuCoursDeGenre(n, G::Classe).empty())
      return n;
  }
  return 0;
}

// The course's resources and the resources linked to each, once each.
TGenreRessourceEtNumeroDynArray RessourcesEssayeesBancCO(banc::TEcoleGenereeSco& AEcole,
                                                         uint32_t ACours) {
  TXiRelationCoursRessource& r = *AEcole.Base->XiRelationCoursRessource();
  std::vector<uint64_t> LCles;
  for (uint32_t n : r.ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& x = r.Article(n);
    TypeListeGenreRessourceEtNumero l;
    AEcole.Base->RequetesRessource()->RessourcesLiees(
        TypeDateEffet{}, x.GenreRessource, x.NumeroRessource, true, true, false, false, l);
    for (const TypeGenreRessourceEtNumero& y : l)
      LCles.push_back(uint64_t(y.Genre) << 32 | y.Numero);
  }
  std::sort(LCles.begin(), LCles.end());
  LCles.erase(std::unique(LCles.begin(), LCles.end()), LCles.end());
  TGenreRessourceEtNumeroDynArray LRessources;
  for (uint64_t k : LCles)
    LRessources.push_back(CreerGenreRessourceEtNumero(G(k >> 32), uint32_t(k)));
  return LRessources;
}

void BM_CacheRessourceOccupation_BouclePlaces(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesCacheRessourceOccupation& q = *e.Base->RequetesCacheRessourceOccupation();
  const TGenreRessourceEtNumeroDynArray LRessources =
      RessourcesEssayeesBancCO(e, CoursEssayeBancCO(e));
  const std::vector<int32_t> LSemaines = e.SemainesTravaillees.ToDynArray();
  double LSomme = 0;
  const auto Essayer = [&] {
    LSomme = 0;
    for (const TypeGenreRessourceEtNumero& r : LRessources) {
      TypeDuree d;
      q.OccupationRessource(r.Genre, r.Numero, d, e.SemainesTravaillees);
      LSomme += static_cast<double>(d);
      for (int32_t w : LSemaines) LSomme += q.DureePlaceeRessource(r.Genre, r.Numero, w);
    }
  };
  Essayer();
  for (auto _ : AEtat) {
    for (uint32_t p = 0; p < KPlacesEssayees; ++p) Essayer();
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.counters["ressources"] = double(LRessources.size());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KPlacesEssayees);
}
BENCHMARK(BM_CacheRessourceOccupation_BouclePlaces)->Unit(benchmark::kMicrosecond);

// Each resource's weekly hours over the worked weeks (a course's length
// times the share of the worked weeks its relation holds) and its placed
// places by week, from one pass over the relation table.
void BM_CacheRessourceOccupation_BouclePlacesRecalcul(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TXiRelationCoursRessource& t = *e.Base->XiRelationCoursRessource();
  TXiCours& LCours = *e.Base->XiCours();
  const TGenreRessourceEtNumeroDynArray LRessources =
      RessourcesEssayeesBancCO(e, CoursEssayeBancCO(e));
  const std::vector<int32_t> LSemaines = e.SemainesTravaillees.ToDynArray();
  const double LNombreSemaines = double(LSemaines.size());
  double LSomme = 0;
  for (auto _ : AEtat) {
    for (uint32_t p = 0; p < KPlacesEssayees; ++p) {
      LSomme = 0;
      for (const TypeGenreRessourceEtNumero& r : LRessources) {
        double LOccupation = 0;
        TTableauParSemaine<uint32_t> LPlacees{};
        for (uint32_t n : t) {
          const TypeRelationCoursRessource& x = t.Article(n);
          if (x.GenreRessource != r.Genre || x.NumeroRessource != r.Numero) continue;
          const TypeCours* c = LCours.TrouverArticle(x.NumeroCours);
          if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal ||
              c->Parente == TypeParenteCours::CoursPere)
            continue;
          LOccupation += c->Duree *
                         double((x.DomaineRelation * e.SemainesTravaillees).NombreSemaines()) /
                         LNombreSemaines;
          if (c->Etat == TypeEtatCours::Pose || c->Etat == TypeEtatCours::Impose)
            for (int32_t w : c->DomaineCours.ToDynArray()) LPlacees[w] += c->Duree;
        }
        LSomme += LOccupation;
        for (int32_t w : LSemaines) LSomme += LPlacees[w];
      }
      benchmark::DoNotOptimize(LSomme);
    }
  }
  AEtat.counters["ressources"] = double(LRessources.size());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KPlacesEssayees);
}
BENCHMARK(BM_CacheRessourceOccupation_BouclePlacesRecalcul)->Unit(benchmark::kMicrosecond);

int64_t SommeEffectifsBancCO(const TypeEffectifsDemiPension& AEffectifs) {
  int64_t s = 0;
  for (const auto& LService : AEffectifs)
    for (const auto& LSemaine : LService)
      for (int32_t x : LSemaine) s += x;
  return s;
}

void BM_CacheOccupation_EffectifsComplets(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesCacheOccupation& q = *e.Base->RequetesCacheOccupation();
  TypeEffectifsDemiPension LEffectifs{};
  for (auto _ : AEtat) {
    q.Invalider();
    q.EffectifsDemiPension(e.SemainesTravaillees, 0, LEffectifs);
    benchmark::DoNotOptimize(LEffectifs);
  }
  AEtat.counters["effectifs"] = double(SommeEffectifsBancCO(LEffectifs));
}
BENCHMARK(BM_CacheOccupation_EffectifsComplets)->Unit(benchmark::kMillisecond);

// The course goes back and forth between the first lunch place of Monday
// and of Tuesday (argument 0: two days to recount) or the two lunch places
// of Monday (argument 1: one day).
void BM_CacheOccupation_EffectifsIncrementaux(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesCacheOccupation& q = *e.Base->RequetesCacheOccupation();
  TXiCours& t = *e.Base->XiCours();
  const uint32_t LCours = CoursEssayeBancCO(e);
  const TypeDomaine LTout = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  const uint32_t LPlaces[2] = {banc::TEcoleGenereeSco::KDebutDemiPension,
                               AEtat.range(0) == 0 ? banc::TEcoleGenereeSco::KPlacesParJour +
                                                         banc::TEcoleGenereeSco::KDebutDemiPension
                                                   : banc::TEcoleGenereeSco::KDebutDemiPension + 1};
  TypeEffectifsDemiPension LEffectifs{};
  q.EffectifsDemiPension(e.SemainesTravaillees, 0, LEffectifs);
  uint32_t k = 0;
  for (auto _ : AEtat) {
    q.EnleverCours(LCours, LTout);
    TypeCours c = t.Article(LCours);
    c.Place = LPlaces[k++ % 2];
    t.Modifier(LCours, c);
    q.AjouterCours(LCours, LTout);
    q.EffectifsDemiPension(e.SemainesTravaillees, 0, LEffectifs);
    benchmark::DoNotOptimize(LEffectifs);
  }
  AEtat.counters["effectifs"] = double(SommeEffectifsBancCO(LEffectifs));
}
BENCHMARK(BM_CacheOccupation_EffectifsIncrementaux)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AbsencesDAccompagnementSeules_Index(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesAbsenceRessource& q = *e.Base->RequetesAbsenceRessource();
  const std::vector<uint32_t> LAucun;
  std::vector<uint32_t> LAbsences;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    LTotal = 0;
    for (uint32_t x : e.Absences) {
      q.AbsencesDAccompagnementSeules(x, LAucun, LAbsences);
      LTotal += LAbsences.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["trouvees"] = double(LTotal);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Absences.size()));
}
BENCHMARK(BM_AbsencesDAccompagnementSeules_Index)->Unit(benchmark::kMillisecond);

// Every teacher absence that accompanies X, kept when it accompanies no
// other absence of the table.
void BM_AbsencesDAccompagnementSeules_ParcoursLitteral(benchmark::State& AEtat) {
  banc::TEcoleGenereeSco e;
  TRequetesAbsenceRessource& q = *e.Base->RequetesAbsenceRessource();
  TXiAbsenceRessource& t = *e.Base->XiAbsenceRessource();
  std::vector<uint32_t> LAbsences;
  size_t LTotal = 0;
  for (auto _ : AEtat) {
    LTotal = 0;
    for (uint32_t x : e.Absences) {
      LAbsences.clear();
      if (!EstGenreAbsenceAccompagnable(t.Article(x).GenreRessource)) continue;
      for (uint32_t a : t) {
        if (t.Article(a).GenreRessource != G::Professeur || !q.EstAbsenceDAccompagnement(a, x))
          continue;
        bool LSeule = true;
        for (uint32_t y : t)
          if (y != x && q.EstAbsenceDAccompagnement(a, y)) {
            LSeule = false;
            break;
          }
        if (LSeule) LAbsences.push_back(a);
      }
      std::sort(LAbsences.begin(), LAbsences.end(), [&t](uint32_t a, uint32_t b) {
        const uint32_t da = t.Article(a).PlaceDebut, db = t.Article(b).PlaceDebut;
        return da != db ? da < db : a < b;
      });
      LTotal += LAbsences.size();
    }
    benchmark::DoNotOptimize(LTotal);
  }
  AEtat.counters["trouvees"] = double(LTotal);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Absences.size()));
}
BENCHMARK(BM_AbsencesDAccompagnementSeules_ParcoursLitteral)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_cache_occupation
}  // namespace tessaron
