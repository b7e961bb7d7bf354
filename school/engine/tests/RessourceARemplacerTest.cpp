// The weeks a resource is evaluated over when the course set tries a
// resource in place of another (meEvaluerCoursRessourcePossible): the
// resource's own weeks no longer narrow the evaluation.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace ressource_a_remplacer_test {

using essai::Semaines;
using G = TypeGenreRessource;

// What one resource pass saw: the resource and the weeks the level was
// applied over.
struct TPasse {
  uint32_t Ressource;
  uint64_t Semaines;
  friend bool operator==(const TPasse&, const TPasse&) = default;
};

void PrintTo(const TPasse& P, std::ostream* AFlux) {
  *AFlux << "{" << P.Ressource << ", semaines " << P.Semaines << "}";
}

// Level 0: sets the resource to replace once the options are prepared (as
// the set's services do).
class TRemplacerEssai : public TContrainte {
 public:
  explicit TRemplacerEssai(uint32_t* AProfesseur)
      : TContrainte(nullptr, {}, nullptr), FProfesseur(AProfesseur) {}
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    auto& c = *static_cast<TContexteContraintesCours*>(Contexte());
    if (c.AvecOption(oeAvecRessourceARemplacer))
      c.RessourceARemplacer = {G::Professeur, *FProfesseur};
  }

 private:
  uint32_t* FProfesseur;
};

// Level 2: records each pass.
class TPasseEssai : public TContrainte {
 public:
  explicit TPasseEssai(std::vector<TPasse>* APasses)
      : TContrainte(nullptr, {}, nullptr), FPasses(APasses) {}
  void Appliquer(TValeursPlaces&, const TypeDomaine& ADomaine) override {
    auto& c = *static_cast<TContexteContraintesCours*>(Contexte());
    FPasses->push_back({c.RessourceAEvaluer.Numero, ADomaine.Valeur()});
  }

 private:
  std::vector<TPasse>* FPasses;
};

class RessourceARemplacer : public ::testing::Test {
 protected:
  RessourceARemplacer() {
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
    Jeu = std::make_unique<TJeuDeContraintesCours>(Base.B(), nullptr, std::move(contexte),
                                                   TypeDiagnostics{});
    VP = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
    Jeu->AjouterContrainte(ncContrainteDInitialisation,
                           std::make_unique<TRemplacerEssai>(&Remplace));
    Jeu->AjouterContrainte(ncContrainteDeRessource, std::make_unique<TPasseEssai>(&Passes));
  }
  std::vector<TPasse> Evaluer(uint32_t ACours, TypeModeEvaluationCours AMode) {
    Passes.clear();
    Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, Domaine, AMode, nullptr, nullptr,
                                         {}, *VP, TypeModeAuto::cModeManuel);
    return Passes;
  }

  essai::TBaseMoteurEssai Base;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  std::vector<TPasse> Passes;
  uint32_t Remplace = 0;
  const TypeDomaine Domaine = Semaines({1, 2, 3, 4});
};

// A teacher on week 1 of the course, another on week 9 only (outside the
// evaluated weeks): the first is the one replaced.
TEST_F(RessourceARemplacer, LesSemainesDeLaRessourceNeRestreignentPas) {
  const uint32_t k = Base.Cours(1, Domaine);
  const uint32_t semaine1 = Base.Professeur(), semaine9 = Base.Professeur();
  Base.Ressource(k, G::Professeur, semaine1, Semaines({1}));
  Base.Ressource(k, G::Professeur, semaine9, Semaines({9}));
  Remplace = semaine1;
  const uint64_t un = Semaines({1}).Valeur();
  struct Cas {
    const char* Nom;
    TypeModeEvaluationCours Mode;
    std::vector<TPasse> Attendu;
  };
  const Cas cas[] = {
      // A resource without weeks among the evaluated ones is left out.
      {"places possibles", meEvaluerCoursPlacesPossibles, {{semaine1, un}}},
      // Each is tried over every evaluated week; its levels still run over
      // the weeks its mask gives it (none for the second).
      {"ressource possible", meEvaluerCoursRessourcePossible, {{semaine1, un}, {semaine9, 0}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Evaluer(k, c.Mode), c.Attendu) << c.Nom;
}

}  // namespace ressource_a_remplacer_test
}  // namespace tessaron
