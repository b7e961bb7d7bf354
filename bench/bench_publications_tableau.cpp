// The publication records' deletion array on 10,000 records (the records of
// 2,500 rooms in each of their four forms and calendars: three forms, the
// HTML one in two calendars), under each policy, each pass in a transaction
// rolled back after it; beside the same records deleted from the table in a
// plain loop, the baseline of the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/PassesAnnulees.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Publication.h"

namespace tessaron {
namespace banc_publications_tableau {
namespace {

constexpr int KSalles = 2500;  // records: 4 per room

struct TPublications {
  TPublications() : Services(&*Base) {
    TBaseXiSco* b = &*Base;
    CreerServicesDeclares(&Services.Proxies, nullptr, b);
    TypeCalendrier c;
    b->XiCalendrier()->ValeursParDefaut(c);
    const uint32_t LCalendrier = Refs.Creer(b->XiCalendrier(), c);
    for (int k = 0; k < KSalles; ++k) {
      TypeSalle s;
      b->XiSalle()->ValeursParDefaut(s);
      s.Nom = u"S" + U(std::to_string(k));
      const uint32_t LSalle = Refs.Creer(b->XiSalle(), s);
      for (TypeGenrePublication g : {gpKivImpression, gpKivHTML, gpKivActualiseHTML}) {
        TypePublication p;
        b->XiPublication()->ValeursParDefaut(p);
        p.GenreRessourceEx = SalleEx;
        p.NumeroRessource = LSalle;
        p.GenrePublication = g;
        Numeros.push_back(b->XiPublication()->CreerArticle(p));
        if (g != gpKivHTML) continue;
        p.NumeroCalendrier = LCalendrier;
        Numeros.push_back(b->XiPublication()->CreerArticle(p));
      }
    }
    Service = Services.Proxies.GetService<IServicePublication>();
  }
  ~TPublications() { Service = nullptr; }
  TPublications(const TPublications&) = delete;
  TPublications& operator=(const TPublications&) = delete;

  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
  TReferencesRequisesEssai Refs;
  IPtr<IServicePublication> Service;
  std::vector<uint32_t> Numeros;
};

TPublications& Publications() {
  static TPublications* p = new TPublications();
  return *p;
}

// Argument: the policy (OOT_AnnulerSiErreur 0, OOT_ContinuerSiErreur 1,
// OOT_ContinuerSiErreurRetourSucces 2).
void BM_Publications_SupprimerTableau(benchmark::State& AEtat) {
  TPublications& p = Publications();
  const auto LOption = static_cast<TypeOptionOperationTableau>(AEtat.range(0));
  banc::PassesAnnulees(AEtat, &*p.Base, [&] {
    benchmark::DoNotOptimize(p.Service->SupprimerTableau(p.Numeros, LOption));
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(p.Numeros.size()));
}
BENCHMARK(BM_Publications_SupprimerTableau)
    ->Arg(OOT_AnnulerSiErreur)
    ->Arg(OOT_ContinuerSiErreur)
    ->Arg(OOT_ContinuerSiErreurRetourSucces)
    ->Unit(benchmark::kMillisecond);

// The baseline: the same records deleted from the table.
void BM_Publications_BoucleSupprimer(benchmark::State& AEtat) {
  TPublications& p = Publications();
  TXiPublication* t = p.Base->XiPublication();
  banc::PassesAnnulees(AEtat, &*p.Base, [&] {
    for (uint32_t n : p.Numeros) benchmark::DoNotOptimize(t->Supprimer(n));
  });
  AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(p.Numeros.size()));
}
BENCHMARK(BM_Publications_BoucleSupprimer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_publications_tableau
}  // namespace tessaron
