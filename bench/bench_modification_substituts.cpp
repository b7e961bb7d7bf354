// A teacher replaced on one week in 200 courses (ModifierRessourceSubstitut:
// a local copy of the course, the teacher swapped, the neighbouring
// substitutes looked at, the dated information gathered and carried, the
// copy placed) on the substitute fixture of the tests
// (school/courses/tests/BasePoseSubstitutEssai.h): each course of its own
// class, teacher and place. Beside it, its baseline: a substitute of each
// course created at its own place (CreerSubstitutPlace), the creation and
// making of room alone. Every pass runs in a transaction rolled back after
// its timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/PassesAnnulees.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"

namespace tessaron {
namespace banc_modification_substituts {
namespace {

constexpr int32_t KCours = 200;

// The course facade of the fixture, resuming the compaction of given
// courses as it resumes all.
class TFacadeBancModif : public TFacadeFractEssai {
 public:
  TS_CLASSE(TFacadeBancModif, TFacadeFractEssai)
  using TFacadeFractEssai::TFacadeFractEssai;
  void ReprendreCompactageCours(std::span<const uint32_t>) override { ReprendreCompactage(); }
};

class TEcoleModification : public TBasePoseSubstitutEssai {
 public:
  TEcoleModification() {
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    FacadeModif = Nouveau<TFacadeBancModif>(&Proxies, &*Base, &Journal, Ecrivain.get());
    const uint32_t LPlaces = PlacesParSemaine() > 1 ? PlacesParSemaine() - 1 : 1;
    for (int32_t i = 0; i < KCours; ++i) {
      const uint32_t n =
          CoursA(TypeStatutCours::EnseignementNormal, uint32_t(i) % LPlaces, 1, 40, Classe());
      const uint32_t p = Professeur();
      Ressource(n, TypeGenreRessource::Professeur, p);
      Cours.push_back(n);
      Remplaces.push_back(p);
      Remplacants.push_back(Professeur());
    }
    Journal.Appels.clear();
  }
  IPtr<TFacadeBancModif> FacadeModif;
  std::vector<uint32_t> Cours, Remplaces, Remplacants;
  const TypeDomaine Semaine = SemainesDe(5, 5);
};

TEcoleModification& Ecole() {
  return banc::BaseCourante<TEcoleModification>();
}

template <class F>
void Passes(benchmark::State& AEtat, F&& APasse) {
  TEcoleModification& e = Ecole();
  int32_t LCrees = 0;
  banc::PassesAnnulees(
      AEtat, &*e.Base, [&] { e.Journal.Appels.clear(); },
      [&] {
        LCrees = 0;
        for (size_t k = 0; k < e.Cours.size(); ++k)
          if (APasse(e, k)) ++LCrees;
      });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Cours.size()));
  AEtat.counters["crees"] = double(LCrees);
}

void BM_ModificationSubstituts_RemplacerProfesseur(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleModification& e, size_t k) {
    const uint32_t n = e.Cours[k];
    return e.Pose->ModifierRessourceSubstitut(
        n, TypeGenreRessource::Professeur, e.Remplaces[k], e.Remplacants[k], false, 0, e.Semaine,
        e.Semaine, e.Base->XiCours()->PlaceReelle(e.Lire(n)), 0, cForcerNon, {});
  });
}
BENCHMARK(BM_ModificationSubstituts_RemplacerProfesseur)->Unit(benchmark::kMillisecond);

// The baseline: a substitute of the course at its own place.
void BM_ModificationSubstituts_CreerSubstitutPlace(benchmark::State& AEtat) {
  Passes(AEtat, [](TEcoleModification& e, size_t k) {
    const uint32_t n = e.Cours[k];
    const TypeCours c = e.Lire(n);
    return e.Pose->CreerSubstitutPlace(n, e.Semaine, e.Semaine, e.Base->XiCours()->PlaceReelle(c),
                                       c.Duree, cForcerNon, TypeDomaine(), cRolePourSubstitut,
                                       false);
  });
}
BENCHMARK(BM_ModificationSubstituts_CreerSubstitutPlace)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_modification_substituts
}  // namespace tessaron
