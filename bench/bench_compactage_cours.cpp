// The compaction of every normal course (VerrouillerCompactage with the
// list [0]) on 20,000 courses of the course service's test base
// (school/courses/tests/BaseCoursDirectEssai.h), each with a room relation:
// 1,000 identifiers are shared by two compatible pieces (weeks 1-10 and
// 11-20) that the pass merges, the other courses each have an identifier
// of their own. Beside it, its baseline: a plain walk of the
// course index by (IdentifiantCours, NumeroCalendrier) that reads each
// course's key, as the choice of the courses to compact does. Every pass
// is rolled back after its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {
namespace banc_compactage_cours {
namespace {

constexpr int32_t KCours = 20000;
constexpr int32_t KSalles = 50;
constexpr int32_t KPaires = 1000;

class TBaseCompactage : public TBaseCoursDirectEssai {
 public:
  explicit TBaseCompactage(int32_t APaires) {
    for (int32_t s = 0; s < KSalles; ++s) Salles.push_back(NouvelleSalle());
    int32_t n = 0;
    for (int32_t i = 0; i < APaires; ++i, n += 2) {
      const uint32_t a = Piece(1, 10, 0, Salles[size_t(i % KSalles)]);
      Piece(11, 20, Lire(a).IdentifiantCours, Salles[size_t(i % KSalles)]);
    }
    for (; n < KCours; ++n) Piece(1, 30, 0, Salles[size_t(n % KSalles)]);
    Journal.Appels.clear();
  }
  // A simple normal course over AP to AD, not placed, in the room over its
  // weeks; AIdentifiant 0 takes a fresh one.
  uint32_t Piece(int32_t AP, int32_t AD, uint32_t AIdentifiant, uint32_t ASalle) {
    TypeCours c =
        Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, AP, AD);
    c.Etat = TypeEtatCours::APoser;
    c.IdentifiantCours = AIdentifiant;
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    const uint32_t r = Creer(c);
    Salle(r, SemainesDe(AP, AD), ASalle);
    return r;
  }
  std::vector<uint32_t> Salles;
};

// One base only: two test bases of this kind cannot live side by side.
TBaseCompactage& Base() {
  return banc::BaseCourante<TBaseCompactage>(KPaires);
}

void BM_CompactageCours_TousNormaux(benchmark::State& AEtat) {
  TBaseCompactage& b = Base();
  const uint32_t LTous[] = {0};
  int32_t LRestants = 0;
  banc::PassesAnnulees(
      AEtat, &*b.Base, [&] { b.Journal.Appels.clear(); },
      [&] {
        b.Service->VerrouillerCompactage(0, LTous, 0);
        LRestants = b.Base->XiCours()->NbArticles();
      });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
  // 20,000 less one course per pair merged.
  AEtat.counters["restants"] = double(LRestants);
}
BENCHMARK(BM_CompactageCours_TousNormaux)->Unit(benchmark::kMillisecond);

// The baseline: the index walked, each course's key read.
void BM_CompactageCours_ParcoursIndex(benchmark::State& AEtat) {
  TBaseCompactage& b = Base();
  TXiCours* t = b.Base->XiCours();
  for (auto _ : AEtat) {
    const std::vector<uint32_t> LIndex = t->IndexIdentifiantCalendrier()->ListeNumeros();
    uint64_t LRuptures = 0;
    uint32_t LIdentifiant = 0, LCalendrier = 0;
    for (uint32_t n : LIndex) {
      const TypeCours& c = t->Article(n);
      LRuptures += c.IdentifiantCours != LIdentifiant || c.NumeroCalendrier != LCalendrier;
      LIdentifiant = c.IdentifiantCours;
      LCalendrier = c.NumeroCalendrier;
    }
    benchmark::DoNotOptimize(LRuptures);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KCours);
}
BENCHMARK(BM_CompactageCours_ParcoursIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_compactage_cours
}  // namespace tessaron
