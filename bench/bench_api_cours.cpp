// The course facade and course duplication, on the course tests' base
// (school/courses/tests/APICoursNormalEssai.h) with 200 simple courses of
// five room relations each. 1,000 ModifierSite through the facade (each
// call announced before and after, the current records saved around each
// announcement, outside any transaction as the facade's callers are)
// beside the same 1,000 calls on the course service itself; and Dupliquer
// of the 200 courses (one transaction per model, the relations copied)
// beside the baseline of the same records written by the low-level writer
// in one transaction. Compaction is suspended throughout; duplications are
// rolled back after each pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "school/courses/tests/APICoursNormalEssai.h"

namespace tessaron {
namespace banc_api_cours {
namespace {

constexpr int KModifications = 1000;
constexpr int KModeles = 200;
constexpr int KRelations = 5;

class TEcoleApiCours : public TBaseApiCoursEssai {
 public:
  TEcoleApiCours() {
    for (int s = 0; s < KRelations; ++s) Salles.push_back(NouvelleSalle());
    for (int k = 0; k < KModeles; ++k) {
      const uint32_t c = Simple();
      for (uint32_t s : Salles) Salle(c, SemainesDe(1, 40), s);
      Modeles.push_back(c);
    }
    Sites = {Site(u"A"), Site(u"B")};
    Api->SuspendreCompactage();
  }
  // The k-th call's course and site: every course changes at each call.
  uint32_t Cours(int k) const { return Modeles[size_t(k) % Modeles.size()]; }
  uint32_t SiteSuivant() { return Sites[size_t(++FTour) % 2]; }

  std::vector<uint32_t> Salles, Modeles, Sites;

 private:
  int FTour = 0;
};

TEcoleApiCours& Ecole() {
  return banc::BaseCourante<TEcoleApiCours>();
}

template <class S>
void ModifierSite(benchmark::State& AEtat, S* AService) {
  TEcoleApiCours& e = Ecole();
  const TypeDomaine LAnnee = SemainesDe(1, 52);
  for (auto _ : AEtat)
    for (int k = 0; k < KModifications; ++k) {
      const uint32_t c[] = {e.Cours(k)};
      benchmark::DoNotOptimize(AService->ModifierSite(TypeDateEffet{0, 0, false, false, true}, c,
                                                      LAnnee, e.SiteSuivant()));
    }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KModifications);
}

void BM_ApiCours_ModifierSite(benchmark::State& AEtat) {
  ModifierSite(AEtat, Ecole().Api.get());
}
BENCHMARK(BM_ApiCours_ModifierSite)->Unit(benchmark::kMillisecond);

// The baseline: the course service without the facade's events.
void BM_ApiCours_ModifierSiteDirect(benchmark::State& AEtat) {
  TServiceCoursDirect* s = Ecole().Direct.get();
  ModifierSite(AEtat, s);
}
BENCHMARK(BM_ApiCours_ModifierSiteDirect)->Unit(benchmark::kMillisecond);

// Every pass rolled back, counted in models.
template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  TEcoleApiCours& e = Ecole();
  banc::PassesAnnulees(AEtat, &*e.Base, [&] { APasse(e); });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KModeles);
}

void BM_ApiCours_Dupliquer200(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleApiCours& e) {
    benchmark::DoNotOptimize(
        e.Direct->Dupliquer(e.Modeles, 0, SemainesDe(1, 10), 0, dupCreerSurModele));
  });
}
BENCHMARK(BM_ApiCours_Dupliquer200)->Unit(benchmark::kMillisecond);

// The baseline: the same courses and relations through the writer.
void BM_ApiCours_Dupliquer200Ecrivain(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleApiCours& e) {
    TXiRelationCoursRessource* t = e.Base->XiRelationCoursRessource();
    for (uint32_t m : e.Modeles) {
      TypeCours d = e.Base->XiCours()->Article(m);
      d.IdentifiantCours = 0;
      d.DomainePotentiel = SemainesDe(1, 10);
      const uint32_t n = e.Ecrivain->DoCreerCours(d);
      for (uint32_t r : t->ListerRelationsDuCours(m)) {
        TypeRelationCoursRessource x = t->Article(r);
        x.NumeroCours = n;
        x.DomaineRelation = x.DomaineRelation * SemainesDe(1, 10);
        e.Ecrivain->DoCreerRelationCoursRessource(x);
      }
    }
  });
}
BENCHMARK(BM_ApiCours_Dupliquer200Ecrivain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_api_cours
}  // namespace tessaron
