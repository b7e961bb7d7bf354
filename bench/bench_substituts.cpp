// The compaction of every substitute of a base (CompacterTousSubstituts) on
// 10,000 substitutes: 9,000 in pairs of one normal course each (half the
// pairs equal, on disjoint weeks, so they merge), 1,000 without normal
// course (half of them in equal pairs, the others each at a place of its
// own). Beside it, its baseline: a plain walk of the same substitutes that
// reads each record, its relations to normal courses and its resources, as
// the compaction reads them at least once. Every pass runs in a transaction
// rolled back after its timing. Without the index of the substitutes that
// have no normal course, the compaction would look at every such
// substitute for each of them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {
namespace banc_substituts {
namespace {

constexpr int32_t KPairesLiees = 4500;
constexpr int32_t KSansNormal = 1000;

class TEcoleSubstituts : public TBaseSubstitutsEssai {
 public:
  TEcoleSubstituts() {
    const uint32_t LPlaces = PlacesParSemaine() > 1 ? PlacesParSemaine() - 1 : 1;
    for (int32_t i = 0; i < KPairesLiees; ++i) {
      const uint32_t n = Normal(1, 40, 1, 40);
      const uint32_t a = Substitut(3, 3, n);
      const uint32_t b = Substitut(5, 5, n);
      // One pair in two differs by its duration and never merges.
      if (i % 2) Duree(b, 1);
      Placer(a, uint32_t(i) % LPlaces);
      Placer(b, uint32_t(i) % LPlaces);
      Substituts.push_back(a);
      Substituts.push_back(b);
    }
    for (int32_t i = 0; i < KSansNormal; ++i) {
      const uint32_t s = Substitut(3 + 2 * (i % 2), 3 + 2 * (i % 2));
      // Pairs (2k, 2k+1) at one place in the first half; a place each after.
      Placer(s, i < KSansNormal / 2 ? uint32_t(i / 2) % LPlaces : uint32_t(i) % LPlaces);
      if (i >= KSansNormal / 2) Duree(s, 1 + uint32_t(i) % 3);
      Substituts.push_back(s);
    }
    Journal.Appels.clear();
  }
  void Placer(uint32_t ACours, uint32_t APlace) {
    TypeCours c = Lire(ACours);
    c.Place = APlace;
    Base->XiCours()->Modifier(ACours, c);
  }
  void Duree(uint32_t ACours, uint32_t ADuree) {
    TypeCours c = Lire(ACours);
    c.Duree = ADuree;
    Base->XiCours()->Modifier(ACours, c);
  }
  std::vector<uint32_t> Substituts;
};

TEcoleSubstituts& Ecole() {
  return banc::BaseCourante<TEcoleSubstituts>();
}

// Every pass rolled back, counted in substitutes; it starts with an empty
// journal of the stand-ins' calls.
template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  TEcoleSubstituts& e = Ecole();
  banc::PassesAnnulees(
      AEtat, &*e.Base, [&] { e.Journal.Appels.clear(); }, [&] { APasse(e); });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Substituts.size()));
}

void BM_Substituts_CompacterTous(benchmark::State& AEtat) {
  int32_t LRestants = 0;
  Passes(AEtat, [&](TEcoleSubstituts& e) {
    e.Direct->CompacterTousSubstituts(false);
    LRestants = e.NbSubstituts();
  });
  // 10,000 less the 2,250 + 250 merged pairs.
  AEtat.counters["restants"] = double(LRestants);
}
BENCHMARK(BM_Substituts_CompacterTous)->Unit(benchmark::kMillisecond);

// The baseline: each substitute read with its relations and resources.
void BM_Substituts_Parcours(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleSubstituts& e) {
    TXiRelationCoursSubstitut* ts = e.Base->XiRelationCoursSubstitut();
    uint64_t LSomme = 0;
    for (uint32_t s : e.Substituts) {
      const TypeCours& c = e.Base->XiCours()->Article(s);
      LSomme += ts->CoursNormauxDuSubstitut(s).size() + ts->DomaineDuSubstitut(s).NombreSemaines();
      LSomme += TRessourcesCompactage::DuCours(&*e.Base, s, c).Hachage();
    }
    benchmark::DoNotOptimize(LSomme);
  });
}
BENCHMARK(BM_Substituts_Parcours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_substituts
}  // namespace tessaron
