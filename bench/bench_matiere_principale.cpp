// The principal subjects of the generated school's teachers (120 of them,
// each linked to three subjects, a forecast line for each link, two of them
// of the same largest duration) beside one scan of the same forecast lines
// that sums their durations in places: the ratio is the cost of the
// principal subjects over the reading of the forecast they come from.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {
namespace banc_matiere_principale {

class TPrevisionnelGenere {
 public:
  TPrevisionnelGenere() : Ecole(Taille()) {
    TBaseXiSco* b = &*Ecole.Base;
    TSetupBaseXi::SetListeProxies(b, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, b);
    Service = Proxies.GetService<IServiceRelationProfMatiere>();
    const TypeDuree LSequence = b->ParametresGrille()->GetDureeSequence();
    const std::vector<uint32_t>& LProfs = Ecole.Ressources[TypeGenreRessource::Professeur];
    for (size_t p = 0; p < LProfs.size(); ++p)
      for (size_t k = 0; k < 3; ++k) {
        const uint32_t LMatiere = Ecole.Matieres[(p + k) % Ecole.Matieres.size()];
        uint32_t LRelation = 0;
        Service->Creer(LProfs[p], LMatiere, false, LRelation);
        TypeProfesseurPrevisionnel l;
        b->XiProfesseurPrevisionnel()->ValeursParDefaut(l);
        l.NumeroAlignementMatiere = AlignementDe(LMatiere);
        l.NumeroProfSouhaite = LProfs[p];
        l.Duree = TypeDuree(double(LSequence) * (k < 2 ? 4 : 2));
        Ecole.Refs.Creer(b->XiProfesseurPrevisionnel(), l);
      }
  }
  ~TPrevisionnelGenere() {
    Service = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }
  // One subject member per subject, shared by its teachers.
  uint32_t AlignementDe(uint32_t AMatiere) {
    uint32_t& n = Alignements[AMatiere];
    if (n == 0) {
      TBaseXiSco* b = &*Ecole.Base;
      TypeAlignementMatierePrevisionnel a;
      b->XiAlignementMatierePrevisionnel()->ValeursParDefaut(a);
      a.NumeroMatiere = AMatiere;
      n = Ecole.Refs.Creer(b->XiAlignementMatierePrevisionnel(), a);
    }
    return n;
  }
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t = banc::KEcoleStandard;
    t.Professeurs = 120;
    return t;
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceRelationProfMatiere> Service;
  std::map<uint32_t, uint32_t> Alignements;
};

TPrevisionnelGenere& Previsionnel() {
  static TPrevisionnelGenere* p = new TPrevisionnelGenere();
  return *p;
}

// After the first pass the flags are those computed: each pass reads the
// forecast and writes every teacher's two arrays again.
void BM_InitialiserMatierePrincipale(benchmark::State& AEtat) {
  TPrevisionnelGenere& g = Previsionnel();
  for (auto _ : AEtat) g.Service->InitialiserMatierePrincipale();
  AEtat.counters["professeurs"] = double(g.Ecole.Ressources[TypeGenreRessource::Professeur].size());
}
BENCHMARK(BM_InitialiserMatierePrincipale)->Unit(benchmark::kMillisecond);

// The baseline: the forecast lines read once, their durations summed.
void BM_ParcoursLignesPrevisionnelles(benchmark::State& AEtat) {
  TPrevisionnelGenere& g = Previsionnel();
  TBaseXiSco* b = &*g.Ecole.Base;
  for (auto _ : AEtat) {
    int64_t LTotal = 0;
    for (uint32_t n : b->XiProfesseurPrevisionnel()->GetNumerosArticles())
      LTotal += b->ParametresGrille()->NombrePlacesDansDuree(
          b->XiProfesseurPrevisionnel()->Article(n).Duree);
    benchmark::DoNotOptimize(LTotal);
  }
}
BENCHMARK(BM_ParcoursLignesPrevisionnelles)->Unit(benchmark::kMillisecond);

}  // namespace banc_matiere_principale
}  // namespace tessaron
