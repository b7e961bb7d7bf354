// The deletion of 500 grading services of the generated school (125
// classes, four graded subjects each, three tests a service with their
// marks) through IServiceService.SupprimerTableau, every service of the
// base served, each pass rolled back. Beside it, the same services deleted
// table by table: the marks of their tests, the tests' attachments, the
// tests, the period relations, then the services, in plain loops over the
// tables' look-ups. Reported per pass: the time, the allocations and the
// growth of the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesMesurees.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace banc_suppression_services_notation {
namespace {

struct TEcoleServices {
  TEcoleServices() : Ecole(Taille()) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
    Services = Ecole.ServicesNotation;
    if (Services.size() > 500) Services.resize(500);
  }
  ~TEcoleServices() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t;
    t.Classes = 125;
    t.Cours = 3000;
    return t;
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  std::unique_ptr<TProxiesServicesLocauxSco> Liste;
  std::vector<uint32_t> Services;
};

TEcoleServices& Ecole() {
  static TEcoleServices* e = new TEcoleServices;
  return *e;
}

template <class Passe>
void Mesurer(benchmark::State& AEtat, Passe&& APasse) {
  TEcoleServices& e = Ecole();
  int64_t LRestants = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    APasse(e);
    LRestants = e.B()->XiService()->NbArticles();
  });
  AEtat.counters["services"] = double(e.Services.size());
  AEtat.counters["services_restants"] = double(LRestants);
  AEtat.counters["notes"] = double(e.B()->XiNoteDEleve()->NbArticles());
}

void BM_SuppressionServicesNotation_ParLeService(benchmark::State& AEtat) {
  if (!Service<IServiceService>(Ecole().B())) {
    AEtat.SkipWithError("grading services not linked");
    return;
  }
  Mesurer(AEtat, [](TEcoleServices& e) {
    IPtr<IResultat> r = ServiceRequis<IServiceService>(e.B())->SupprimerTableau(
        e.Services, false, OOT_ContinuerSiErreur);
    benchmark::DoNotOptimize(r);
  });
}
BENCHMARK(BM_SuppressionServicesNotation_ParLeService)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The baseline: the rows that hang on each service, then the service, in
// the tables without any service.
void BM_SuppressionServicesNotation_TableParTable(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleServices& e) {
    TBaseXiSco* B = e.B();
    for (uint32_t s : e.Services) {
      for (uint32_t d : B->XiDevoir()->DevoirsDuService(s)) {
        for (uint32_t n : ArticlesDontChampVaut(B->XiNoteDEleve(), u"NumeroDevoir", d))
          B->XiNoteDEleve()->Supprimer(n);
        for (uint32_t r : B->XiRelationDevoirService()->RelationsDuDevoir(d))
          B->XiRelationDevoirService()->Supprimer(r);
        B->XiDevoir()->Supprimer(d);
      }
      for (uint32_t r : B->XiRelationDevoirService()->RelationsDuService(s))
        B->XiRelationDevoirService()->Supprimer(r);
      for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(s))
        B->XiRelationPeriodeNotationService()->Supprimer(r);
      B->XiService()->Supprimer(s);
    }
  });
}
BENCHMARK(BM_SuppressionServicesNotation_TableParTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace banc_suppression_services_notation
}  // namespace tessaron
