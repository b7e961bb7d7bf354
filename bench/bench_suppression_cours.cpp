// Deletion of courses and the cousins of volatile sons. Supprimer of 500
// unplaced courses with five room relations each in one call (a nested
// transaction per course), beside the same deletions through the low-level
// writer alone in one transaction; every pass is rolled back after its
// timing. And the cousin table of a father of 12 sons with the clique
// duration of each son, beside a plain read of the sons' relations.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "school/courses/CoursVolatils.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace banc_suppression_cours {
namespace {

constexpr int KCours = 500;
constexpr int KRelations = 5;
constexpr int KFils = 12;

class TBaseSuppression : public TBaseCoursDirectEssai {
 public:
  TBaseSuppression() {
    for (int r = 0; r < KRelations; ++r) Salles.push_back(NouvelleSalle());
    for (int k = 0; k < KCours; ++k) {
      TypeCours c =
          Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 1, 30);
      const uint32_t n = Creer(c);
      for (uint32_t s : Salles) Salle(n, SemainesDe(1, 30), s);
      Cours.push_back(n);
    }
  }
  std::vector<uint32_t> Salles;
  std::vector<uint32_t> Cours;
};

TBaseSuppression& Base() {
  return banc::BaseCourante<TBaseSuppression>();
}

// Every pass rolled back, counted in courses.
template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  TBaseSuppression& b = Base();
  banc::PassesAnnulees(AEtat, &*b.Base, [&] { APasse(b); });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}

void BM_SuppressionCours_Supprimer(benchmark::State& AEtat) {
  Passes(AEtat, [](TBaseSuppression& b) {
    if (!b.Service->Supprimer(TypeDateEffet{0, 0, false, false, true}, b.Cours, {}).empty())
      std::abort();
  });
}
BENCHMARK(BM_SuppressionCours_Supprimer)->Unit(benchmark::kMillisecond);

// The baseline: the writer alone.
void BM_SuppressionCours_Ecrivain(benchmark::State& AEtat) {
  Passes(AEtat, [](TBaseSuppression& b) {
    for (uint32_t n : b.Cours) b.Ecrivain->DoSupprimerCours(n);
  });
}
BENCHMARK(BM_SuppressionCours_Ecrivain)->Unit(benchmark::kMillisecond);

// A father of 12 sons of one hour, each sharing a teacher with the next
// two and a room with the one after.
struct TPereDouzeFils : essai::TBaseMoteurEssai {
  TPereDouzeFils() {
    Pere_ = Pere(12, essai::Annee(), TypeGenrePeriode::SemaineAB);
    for (int k = 0; k < KFils; ++k) Fils_.push_back(Fils(Pere_, 0, 1, essai::Annee()));
    for (int k = 0; k < KFils; ++k) {
      const uint32_t p = Professeur(), s = Salle();
      for (int j = 0; j < 3 && k + j < KFils; ++j)
        Ressource(Fils_[size_t(k + j)], TypeGenreRessource::Professeur, p, essai::Annee());
      for (int j = 0; j < 2 && k + j < KFils; ++j)
        Ressource(Fils_[size_t(k + j)], TypeGenreRessource::Salle, s, essai::Annee());
    }
  }
  uint32_t Pere_ = 0;
  std::vector<uint32_t> Fils_;
};

TPereDouzeFils& Pere() {
  static TPereDouzeFils LPere;
  return LPere;
}

void BM_SuppressionCours_Cousinage(benchmark::State& AEtat) {
  TPereDouzeFils& p = Pere();
  for (auto _ : AEtat) {
    TCousinage k(p.B());
    k.InitialiserCousinageFilsDuPereNumero(TypeDateEffet{0, 0, false, false, true}, p.Pere_);
    int32_t d = 0;
    for (uint32_t f : p.Fils_) d += k.DureeMaximumCliquesDeCours(f, false);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_SuppressionCours_Cousinage)->Unit(benchmark::kMicrosecond);

// The baseline: the sons' relations read once.
void BM_SuppressionCours_LectureRelationsFils(benchmark::State& AEtat) {
  TPereDouzeFils& p = Pere();
  for (auto _ : AEtat) {
    size_t n = 0;
    for (uint32_t f : p.B()->XiCours()->ListerCoursFils(p.Pere_))
      for (uint32_t r : p.B()->XiRelationCoursRessource()->ListerRelationsDuCours(f))
        n += p.B()->XiRelationCoursRessource()->Article(r).NumeroRessource;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SuppressionCours_LectureRelationsFils)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_suppression_cours
}  // namespace tessaron
