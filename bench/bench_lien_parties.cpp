// The link check of two class parts over the generated school: two parts
// of different partitions of one class, 50 course relations each, tested
// in collecting mode (CausesRefusLien, two overlap passes in a simulation
// rolled back), and the pupil test of each part of the class against the
// others (PartiesNonLiablesSurPeriode, 4 x 4 pairs); beside one overlap
// search per course of the examined part (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {
namespace banc_lien_parties {
namespace {

constexpr uint32_t KRelationsParPartie = 50;

// The school, with the first class's parts A1 (first partition) and B1
// (second) each in 50 courses of their own, and the services.
struct TEcoleLiens {
  TEcoleLiens() : Ecole(banc::KEcoleStandard), Services(&*Ecole.Base, true) {
    TBaseXiSco* b = &*Ecole.Base;
    const std::vector<uint32_t>& LParties = Ecole.PartiesDeClasse[0];
    Parties = LParties;
    A1 = LParties[0];
    B1 = LParties[2];
    uint32_t k = 0;
    for (uint32_t p : {A1, B1})
      for (uint32_t i = 0; i < KRelationsParPartie; ++i, ++k) {
        const uint32_t c = Ecole.Cours[k * 7 % Ecole.Cours.size()];
        const TypeCours& x = b->XiCours()->Article(c);
        TypeRelationCoursRessource r;
        b->XiRelationCoursRessource()->ValeursParDefaut(r);
        r.NumeroCours = c;
        r.GenreRessource = TypeGenreRessource::PartieDivision;
        r.NumeroRessource = p;
        r.DomaineRelation = x.DomaineCours;
        r.NumeroMatiere = x.NumeroMatiere;
        r.NumeroAlternance = x.NumeroAlternance;
        b->XiRelationCoursRessource()->CreerArticle(r);
        if (p == A1) CoursA1.push_back(c);
      }
    Integrite = Services.Proxies.GetService<IServiceIntegriteGestionParties>();
  }
  banc::TEcoleGenereeSco Ecole;
  banc::TBaseServicesBanc Services;
  IPtr<IServiceIntegriteGestionParties> Integrite;
  std::vector<uint32_t> Parties, CoursA1;
  uint32_t A1 = 0, B1 = 0;
};

TEcoleLiens& Ecole() {
  static TEcoleLiens LEcole;
  return LEcole;
}

void BM_LienParties_CausesRefusLien(benchmark::State& AEtat) {
  TEcoleLiens& e = Ecole();
  uint16_t LCauses = 0;
  for (auto _ : AEtat) {
    LCauses = e.Integrite->CausesRefusLien(e.A1, e.B1);
    benchmark::DoNotOptimize(LCauses);
  }
  AEtat.counters["causes"] = double(LCauses);
}
BENCHMARK(BM_LienParties_CausesRefusLien)->Unit(benchmark::kMillisecond);

void BM_LienParties_NonLiablesSurPeriode(benchmark::State& AEtat) {
  TEcoleLiens& e = Ecole();
  TBaseXiSco* b = &*e.Ecole.Base;
  const TDateTime d = b->ParametresAnnee()->GetPremiereDate(),
                  f = b->ParametresAnnee()->GetDerniereDate();
  std::vector<uint32_t> LParties;
  size_t LNonLiables = 0;
  for (auto _ : AEtat) {
    LNonLiables = 0;
    for (uint32_t p : e.Parties) {
      e.Integrite->PartiesNonLiablesSurPeriode(p, 0, LParties, d, f);
      LNonLiables += LParties.size();
    }
    benchmark::DoNotOptimize(LNonLiables);
  }
  AEtat.counters["non_liables"] = double(LNonLiables);
}
BENCHMARK(BM_LienParties_NonLiablesSurPeriode)->Unit(benchmark::kMillisecond);

// The baseline: one overlap search per course of A1 at its place.
void BM_LienParties_UneRechercheParCours(benchmark::State& AEtat) {
  TEcoleLiens& e = Ecole();
  TBaseXiSco* b = &*e.Ecole.Base;
  for (auto _ : AEtat) {
    TAnalyseurSuperposition a(b, TypeDateEffet::MakeAnnuel(), cAnalyseNouvellesSuperpositions,
                              cAnnulationsModeNormal);
    for (uint32_t c : e.CoursA1) {
      const TypeCours& x = b->XiCours()->Article(c);
      benchmark::DoNotOptimize(a.ChercherGenants(
          c, PlaceEtDuree(b->XiCours()->PlaceReelle(x), x.Duree, x.Periode, x.DomaineCours), {}));
    }
  }
}
BENCHMARK(BM_LienParties_UneRechercheParCours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_lien_parties
}  // namespace tessaron
