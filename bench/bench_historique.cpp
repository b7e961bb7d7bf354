// The history of averages: 100,000 records in 10,000 families (a father and
// its nine children) over 2,000 former pupils, the first 1,000 pupils each
// with one family of their own and the other 9,000 families shared by the
// rest. The service's batch deletion of those 1,000 fathers (each with its
// children) and the purge of the 1,000 former pupils left orphaned, beside
// the same records deleted table by table. Every pass is rolled back after
// its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {
namespace banc_historique {
namespace {

constexpr uint32_t KFamilles = 10'000;
constexpr uint32_t KEnfants = 9;
constexpr uint32_t KEleves = 2'000;
constexpr uint32_t KPeresSupprimes = 1'000;

struct TBaseHistoriques {
  TBaseHistoriques() : Services(&*Base, true) {
    TXiHistorique* t = Base->XiHistorique();
    TXiEleveHistorique* e = Base->XiEleveHistorique();
    for (uint32_t k = 0; k < KEleves; ++k) {
      TypeEleveHistorique x;
      e->InitialiserArticle(&x);
      x.Nom = u"E" + U(std::to_string(k));
      Eleves.push_back(e->CreerArticle(x));
    }
    uint32_t LAnnee = 0;
    for (uint32_t f = 0; f < KFamilles; ++f) {
      // One family for each of the first pupils, the others shared.
      const uint32_t LEleve = f < KPeresSupprimes
                                  ? Eleves[f]
                                  : Eleves[KPeresSupprimes + f % (KEleves - KPeresSupprimes)];
      TypeHistorique h;
      t->InitialiserArticle(&h);
      h.GenreEleveHistorique = EH_EleveHistorique;
      h.NumeroEleve = LEleve;
      h.Annee = ++LAnnee;
      const uint32_t p = t->CreerArticle(h);
      h = t->Article(p);
      h.IdentHistoriquePere = h.Ident;
      h.EstPere = true;
      t->Modifier(p, h);
      if (f < KPeresSupprimes) Peres.push_back(p);
      for (uint32_t c = 0; c < KEnfants; ++c) {
        TypeHistorique x;
        t->InitialiserArticle(&x);
        x.GenreEleveHistorique = EH_EleveHistorique;
        x.NumeroEleve = LEleve;
        x.Annee = ++LAnnee;
        x.IdentHistoriquePere = h.Ident;
        const uint32_t n = t->CreerArticle(x);
        if (f < KPeresSupprimes) Enfants.push_back(n);
      }
    }
  }

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  std::vector<uint32_t> Eleves, Peres, Enfants;
};

TBaseHistoriques& Historiques() {
  static TBaseHistoriques LBase;
  return LBase;
}

void BM_Historique_SupprimerTableauEtPurge(benchmark::State& s) {
  TBaseHistoriques& b = Historiques();
  IPtr<IServiceHistorique> S = b.Services.Proxies.GetService<IServiceHistorique>();
  banc::PassesAnnulees(s, &*b.Base, [&] {
    benchmark::DoNotOptimize(S->SupprimerTableau(b.Peres, OOT_AnnulerSiErreur));
  });
  s.counters["orphelins"] = static_cast<double>(KPeresSupprimes);
}
BENCHMARK(BM_Historique_SupprimerTableauEtPurge)->Unit(benchmark::kMillisecond);

// The baseline: the same children, fathers and former pupils deleted from
// their tables.
void BM_Historique_SuppressionAuNiveauDesTables(benchmark::State& s) {
  TBaseHistoriques& b = Historiques();
  TXiHistorique* t = b.Base->XiHistorique();
  TXiEleveHistorique* e = b.Base->XiEleveHistorique();
  banc::PassesAnnulees(s, &*b.Base, [&] {
    for (uint32_t n : b.Enfants) t->Supprimer(n);
    for (uint32_t n : b.Peres) t->Supprimer(n);
    for (uint32_t k = 0; k < KPeresSupprimes; ++k) e->Supprimer(b.Eleves[k]);
  });
}
BENCHMARK(BM_Historique_SuppressionAuNiveauDesTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_historique
}  // namespace tessaron
