// Courses and course-resource relations on the generated school
// (EcoleGeneree.h): the standard one (0: 2,000 courses, 10,000 relations)
// and the large one (1: 10,000 courses, 50,000 relations).
//
// - The courses of every resource of every kind (EnsembleCoursDeRessource:
//   normal courses on the first half of the year, sons left out), beside a
//   linear filter over a std::vector of the same relations, the courses'
//   statuses and kinships in a vector by course number.
// - The resources of every course by kind (EnsemblesRessourcesDuCoursSurDomaine
//   on the first half of the year), beside the same linear filter.
// - 10,000 checked relation creations in one transaction of the relations
//   table, then its rollback; to read beside BM_Transaction10000 of
//   bench_tables.cpp.
// "s/appel" is the time of one call, "allocations/appel" the allocations one
// call makes; the sets and vectors that receive the results are kept from
// call to call, as a caller's loop keeps them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGeneree.h"
#include "bench/Nettoyages.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_cours {
namespace {

constexpr TypeStatutsCours KNormaux{TypeStatutCours::EnseignementNormal};
constexpr TypeParentesCours KSansFils{TypeParenteCours::CoursFils};

// The schools, built once for every benchmark and freed after the run.
banc::TEcoleGeneree& Ecole(int64_t ATaille) {
  static std::map<int64_t, std::unique_ptr<banc::TEcoleGeneree>>* LEcoles = [] {
    auto* e = new std::map<int64_t, std::unique_ptr<banc::TEcoleGeneree>>;
    banc::ApresLesMesures([e] { delete e; });
    return e;
  }();
  auto& e = (*LEcoles)[ATaille];
  if (!e)
    e = std::make_unique<banc::TEcoleGeneree>(ATaille == 0 ? banc::KEcoleStandard
                                                           : banc::KGrandeEcole);
  return *e;
}

// The time and the allocations of one call, from the count taken before the
// timed loop.
void CompterAppels(benchmark::State& AEtat, int64_t AAppelsParTour, uint64_t AAllocationsAvant) {
  const double LAppels =
      static_cast<double>(AEtat.iterations()) * static_cast<double>(AAppelsParTour);
  AEtat.counters["s/appel"] = benchmark::Counter(
      static_cast<double>(AAppelsParTour),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  AEtat.counters["allocations/appel"] =
      LAppels > 0 ? static_cast<double>(banc::AllocationsDuFil() - AAllocationsAvant) / LAppels
                  : 0.0;
  AEtat.SetItemsProcessed(AEtat.iterations() * AAppelsParTour);
}

// Every resource of the school, kind by kind.
std::vector<TypeGenreRessourceEtNumero> ToutesRessources(const banc::TEcoleGeneree& AEcole) {
  std::vector<TypeGenreRessourceEtNumero> r;
  for (size_t g = 0; g < AEcole.Ressources.size(); ++g)
    for (uint32_t n : AEcole.Ressources.Elements[g])
      r.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource(g), n));
  return r;
}

// The plain form of the school: the relations in a vector, and each
// course's status and kinship by its number.
struct TEcoleAPlat {
  struct TCoursAPlat {
    TypeStatutCours Statut = TypeStatutCours::EnseignementNormal;
    TypeParenteCours Parente = TypeParenteCours::CoursSimple;
    bool Existe = false;
  };
  std::vector<TypeRelationCoursRessource> Relations;
  std::vector<TCoursAPlat> Cours;

  explicit TEcoleAPlat(const banc::TEcoleGeneree& AEcole) {
    TXiRelationCoursRessource* t = AEcole.Base->RelationsCours;
    for (uint32_t n : t->GetNumerosArticles()) Relations.push_back(t->Article(n));
    for (uint32_t c : AEcole.Cours) {
      if (c >= Cours.size()) Cours.resize(c + 1);
      const TypeCours& x = AEcole.Base->Cours->Article(c);
      Cours[c] = {x.StatutCours, x.Parente, true};
    }
  }
};

void BM_EnsembleCoursDeRessource(benchmark::State& AEtat) {
  banc::TEcoleGeneree& e = Ecole(AEtat.range(0));
  const std::vector<TypeGenreRessourceEtNumero> LRessources = ToutesRessources(e);
  const TypeDomaine LSemestre = e.PremierSemestre();
  TXiRelationCoursRessource* t = e.Base->RelationsCours;
  TypeEnsembleCardinal LCours;
  int64_t LTotal = 0;
  // The first pass places what the indexes hold pending.
  for (const auto& r : LRessources)
    t->EnsembleCoursDeRessource(r.Genre, r.Numero, false, KSansFils, LSemestre, KNormaux, LCours);
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    for (const auto& r : LRessources) {
      t->EnsembleCoursDeRessource(r.Genre, r.Numero, false, KSansFils, LSemestre, KNormaux, LCours);
      LTotal += LCours.Count();
    }
  }
  CompterAppels(AEtat, int64_t(LRessources.size()), LAvant);
  benchmark::DoNotOptimize(LTotal);
}
BENCHMARK(BM_EnsembleCoursDeRessource)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EnsembleCoursDeRessource_FiltreLineaire(benchmark::State& AEtat) {
  banc::TEcoleGeneree& e = Ecole(AEtat.range(0));
  const std::vector<TypeGenreRessourceEtNumero> LRessources = ToutesRessources(e);
  const TypeDomaine LSemestre = e.PremierSemestre();
  const TEcoleAPlat p(e);
  std::vector<uint32_t> LCours;
  int64_t LTotal = 0;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    for (const auto& r : LRessources) {
      LCours.clear();
      for (const TypeRelationCoursRessource& x : p.Relations) {
        if (x.GenreRessource != r.Genre || x.NumeroRessource != r.Numero) continue;
        if (x.DomaineRelation.EstDisjoint(LSemestre)) continue;
        const TEcoleAPlat::TCoursAPlat& c = p.Cours[x.NumeroCours];
        if (!c.Existe || !KNormaux.Contient(c.Statut) || KSansFils.Contient(c.Parente)) continue;
        LCours.push_back(x.NumeroCours);
      }
      std::sort(LCours.begin(), LCours.end());
      LCours.erase(std::unique(LCours.begin(), LCours.end()), LCours.end());
      LTotal += int64_t(LCours.size());
    }
  }
  CompterAppels(AEtat, int64_t(LRessources.size()), LAvant);
  benchmark::DoNotOptimize(LTotal);
}
BENCHMARK(BM_EnsembleCoursDeRessource_FiltreLineaire)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_EnsemblesRessourcesDuCoursSurDomaine(benchmark::State& AEtat) {
  banc::TEcoleGeneree& e = Ecole(AEtat.range(0));
  const TypeDomaine LSemestre = e.PremierSemestre();
  TXiRelationCoursRessource* t = e.Base->RelationsCours;
  TypeEnsemblesRessources LEnsembles;
  int64_t LTotal = 0;
  for (uint32_t c : e.Cours) t->EnsemblesRessourcesDuCoursSurDomaine(c, LSemestre, LEnsembles);
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    for (uint32_t c : e.Cours) {
      t->EnsemblesRessourcesDuCoursSurDomaine(c, LSemestre, LEnsembles);
      LTotal += LEnsembles[TypeGenreRessource::Professeur].Count();
    }
  }
  CompterAppels(AEtat, int64_t(e.Cours.size()), LAvant);
  benchmark::DoNotOptimize(LTotal);
}
BENCHMARK(BM_EnsemblesRessourcesDuCoursSurDomaine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EnsemblesRessourcesDuCoursSurDomaine_FiltreLineaire(benchmark::State& AEtat) {
  banc::TEcoleGeneree& e = Ecole(AEtat.range(0));
  const TypeDomaine LSemestre = e.PremierSemestre();
  const TEcoleAPlat p(e);
  TTableauEnum<TypeGenreRessource, std::vector<uint32_t>> LEnsembles;
  int64_t LTotal = 0;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    for (uint32_t c : e.Cours) {
      for (auto& v : LEnsembles.Elements) v.clear();
      for (const TypeRelationCoursRessource& x : p.Relations)
        if (x.NumeroCours == c && !x.DomaineRelation.EstDisjoint(LSemestre))
          LEnsembles[x.GenreRessource].push_back(x.NumeroRessource);
      for (auto& v : LEnsembles.Elements) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
      }
      LTotal += int64_t(LEnsembles[TypeGenreRessource::Professeur].size());
    }
  }
  CompterAppels(AEtat, int64_t(e.Cours.size()), LAvant);
  benchmark::DoNotOptimize(LTotal);
}
BENCHMARK(BM_EnsemblesRessourcesDuCoursSurDomaine_FiltreLineaire)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// 10,000 relations of random courses and resources created with their
// checks in one transaction of the relations table, then rolled back.
void BM_CreationsRelationsPuisRollback(benchmark::State& AEtat) {
  banc::TEcoleGeneree& e = Ecole(AEtat.range(0));
  TXiRelationCoursRessource* t = e.Base->RelationsCours;
  const std::vector<TypeGenreRessourceEtNumero> LRessources = ToutesRessources(e);
  std::mt19937 LAlea(10000);
  std::vector<TypeRelationCoursRessource> LNouvelles(10000);
  for (TypeRelationCoursRessource& r : LNouvelles) {
    t->InitialiserArticle(&r);
    const TypeGenreRessourceEtNumero x = LRessources[LAlea() % LRessources.size()];
    r.NumeroCours = e.Cours[LAlea() % e.Cours.size()];
    r.GenreRessource = x.Genre;
    r.NumeroRessource = x.Numero;
    r.DomaineRelation = e.SemainesTravaillees;
  }
  const int32_t LAvant = t->NbArticles();
  for (auto _ : AEtat) {
    t->DebutTransaction();
    for (TypeRelationCoursRessource r : LNouvelles) t->CreerArticle(r);
    t->Rollback();
  }
  if (t->NbArticles() != LAvant) AEtat.SkipWithError("le rollback a laisse des relations");
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(LNouvelles.size()));
}
BENCHMARK(BM_CreationsRelationsPuisRollback)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_cours
}  // namespace tessaron
