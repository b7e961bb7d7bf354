// The grading services the courses of the generated school call for (3,000
// courses): their fictitious services computed alone, and their creation
// through IServiceService.CreerServicesPourLesCours, each pass rolled back,
// every service of the base served; beside one walk of the course and
// course-resource tables. Reported per pass: the time, the allocations and
// the growth of the process's peak resident memory.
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
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"

namespace tessaron {
namespace banc_services_des_cours {
namespace {

struct TEcoleCours {
  TEcoleCours() : Ecole(Taille()) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
    banc::PlacerLesFilsSurLeurPere(B());
    Cours = B()->XiCours()->GetNumerosArticles();
  }
  ~TEcoleCours() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t;
    t.Cours = 3000;
    t.Relations = 15000;
    return t;
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  std::unique_ptr<TProxiesServicesLocauxSco> Liste;
  std::vector<uint32_t> Cours;
};

TEcoleCours& Ecole() {
  static TEcoleCours* e = new TEcoleCours;
  return *e;
}

void BM_ServicesDesCours_Creation(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  if (!Service<IServiceService>(e.B())) {
    AEtat.SkipWithError("grading services not linked");
    return;
  }
  size_t LCrees = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    std::vector<uint32_t> r;
    ServiceRequis<IServiceService>(e.B())->CreerServicesPourLesCours(e.Cours, ProfesseurEx, {},
                                                                     false, false, r);
    LCrees = r.size();
  });
  AEtat.counters["cours"] = double(e.Cours.size());
  AEtat.counters["services_crees"] = double(LCrees);
}
BENCHMARK(BM_ServicesDesCours_Creation)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ServicesDesCours_Fictifs(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  size_t LEntrees = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    TCacheCoursPourServicesInactifs LCache(e.B(), false, false, false, false);
    TInfosCoursServicesFictifs LInfos;
    LCache.GetInfosCoursDeCours(e.Cours, LInfos);
    LEntrees = 0;
    for (const auto& [c, l] : LInfos) LEntrees += l.size();
  });
  AEtat.counters["entrees"] = double(LEntrees);
}
BENCHMARK(BM_ServicesDesCours_Fictifs)->Unit(benchmark::kMillisecond)->Iterations(2);

// The baseline: every course read, and each of its resource relations.
void BM_ServicesDesCours_ParcoursDesTables(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  uint64_t LSomme = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    TXiCours* tc = e.B()->XiCours();
    TXiRelationCoursRessource* tr = e.B()->XiRelationCoursRessource();
    for (uint32_t c : e.Cours) {
      LSomme += tc->Article(c).NumeroMatiere;
      for (uint32_t r : tr->ListerRelationsDuCours(c)) LSomme += tr->Article(r).NumeroRessource;
    }
    benchmark::DoNotOptimize(LSomme);
  });
}
BENCHMARK(BM_ServicesDesCours_ParcoursDesTables)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace banc_services_des_cours
}  // namespace tessaron
