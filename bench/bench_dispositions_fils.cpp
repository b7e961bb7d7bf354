// The best arrangement of a father's volatile sons at every place of the
// grid (CalculerMeilleuresDispositionsFils through the pose's registered
// computation), on the placement tests' base
// (school/courses/tests/BasePlacementEssai.h): a placed father of four
// places with four sons of one place sharing a room, so that every
// ordering of the sons is an arrangement (24). Each arrangement is posed in
// the computation's abandoned transaction and the father evaluated over
// the grid. Beside it, its baseline: one evaluation of the father over the
// grid by the same constraint set; the ratio is about the number of
// arrangements times what a pose adds to an evaluation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BaseCourante.h"
#include "school/courses/CoursVolatils.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {
namespace banc_dispositions_fils {
namespace {

constexpr uint32_t KFils = 4;

class TPereVolatil : public essai_placement::TBasePlacementEssai {
 public:
  TPereVolatil() {
    TypeCours p = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
    p.Duree = KFils;
    p.Etat = TypeEtatCours::Pose;
    p.Place = 8;
    p.CoursFilsVolatiles = true;
    NumeroPere = Creer(p);
    const uint32_t LSalle = NouvelleSalle();
    for (uint32_t r = 0; r < KFils; ++r) {
      TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
      f.NumeroCoursPere = NumeroPere;
      f.Duree = 1;
      f.Place = r;
      f.Etat = p.Etat;
      f.DomaineCours = p.DomaineCours;
      const uint32_t n = Creer(f);
      Salle(n, p.DomainePotentiel, LSalle);
    }
    RecenserDispositionsFilsVolatiles(&*Base);
    Agencements = AgencementsFils(&*Base, Annuel(), NumeroPere).size();
    Jeu = CreerJeuDeContraintesCours(&*Base, nullptr, false);
    Oublier();
  }
  uint32_t NumeroPere = 0;
  size_t Agencements = 0;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
};

TPereVolatil& Fixture() {
  return banc::BaseCourante<TPereVolatil>();
}

void BM_DispositionsFils_Meilleures(benchmark::State& AEtat) {
  TPereVolatil& b = Fixture();
  TDispositionsFilsVolatiles* d = GetDispositionsFilsVolatiles(&*b.Base);
  for (auto _ : AEtat) {
    TypeMeilleureDispositionsFilsVolatiles r;
    if (!d->CalculerMeilleuresDispositionsFils(b.NumeroPere, r)) std::abort();
    benchmark::DoNotOptimize(r);
    b.Oublier();
  }
  AEtat.counters["agencements"] = double(b.Agencements);
}
BENCHMARK(BM_DispositionsFils_Meilleures)->Unit(benchmark::kMillisecond);

// The baseline: the father evaluated once over the grid.
void BM_DispositionsFils_EvaluationPere(benchmark::State& AEtat) {
  TPereVolatil& b = Fixture();
  TypeInfoGrilleCalcul LGrille;
  b.Base->ParametresGrille()->GetInfoGrilleCalcul(LGrille);
  const TypeDomaine LSemaines = b.Lire(b.NumeroPere).DomainePotentiel;
  for (auto _ : AEtat) {
    TValeursPlaces LValeurs(LGrille);
    b.Jeu->AppliquerContraintesCoursNumero(b.Annuel(), b.NumeroPere, LSemaines,
                                           meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                           LValeurs, cModeManuel);
    benchmark::DoNotOptimize(LValeurs);
  }
}
BENCHMARK(BM_DispositionsFils_EvaluationPere)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_dispositions_fils
}  // namespace tessaron
