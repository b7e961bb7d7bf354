// The pupil's entry date: brought back to its first grade or evaluation of
// the year, the absence marks before it deleted, then the memberships'
// treatment, whose calls a recording double of the memberships' service
// notes; a failing treatment leaves the old date and every grade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/life/tests/EleveAppartenancesEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {
namespace test_eleve_entree {

using essai_ressources_eleve::K10Mars;
using essai_ressources_eleve::K1erMars;
using essai_ressources_eleve::K28Fevrier;
using essai_ressources_eleve::KFin;
using essai_ressources_eleve::KPremier;
using essai_ressources_eleve::TAnneeEssai;

using essai_appartenances_eleve::D;

class EleveEntree : public ::testing::Test {
 protected:
  EleveEntree() { essai_appartenances_eleve::RemplacerAppartenances(A.E, &Appels, &Echouer); }
  IPtr<IServiceEleve> S() { return A.E.Service<IServiceEleve>(); }
  TDateTime Entree(uint32_t n) { return A.B->XiEleve()->Article(n).DateEntreeEtablissement; }
  size_t NotesDe(uint32_t n) { return A.B->XiNoteDEleve()->NotesDeLEleve(n).size(); }

  TAnneeEssai A;
  std::vector<std::string> Appels;
  bool Echouer = false;
};

// An entry after a grade stops at the grade (an earlier evaluation wins);
// the absence marks before the date kept go, not those after it.
TEST_F(EleveEntree, LaDateNeDepassePasUneNoteOuUneEvaluation) {
  const struct {
    const char* Cas;
    double Note;
    double Evaluation;  // 0: none
    double Attendue;
  } KCas[] = {
      {"après une note", KPremier + 20, 0, KPremier + 20},
      {"une évaluation plus tôt", KPremier + 20, KPremier + 12, KPremier + 12},
      {"note après la date", K10Mars + 5, 0, K10Mars},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = A.Eleve(KPremier);
    A.Note(n, A.C3A, c.Note);
    if (c.Evaluation != 0) A.Evaluation(n, TypeGenreRessource::Classe, A.C3A, c.Evaluation);
    S()->ModifierDateEntreeEtablissement(n, K10Mars, false);
    EXPECT_EQ(Entree(n), c.Attendue);
  }
  const uint32_t n = A.Eleve(KPremier);
  A.Note(n, A.C3A, KPremier + 5, note::KNoteAbsent);
  A.Note(n, A.C3A, KPremier + 30);
  A.Note(n, A.C3A, KPremier + 40, note::KNoteNonNote);
  S()->ModifierDateEntreeEtablissement(n, K10Mars, false);
  EXPECT_EQ(Entree(n), KPremier + 30);
  EXPECT_EQ(NotesDe(n), 2u);
}

// The memberships' treatment: by default no class before the entry; an
// earlier entry from the first day in a class carries that class (and its
// parts but GAEV ones) back on request only.
TEST_F(EleveEntree, TraitementDesAppartenances) {
  const uint32_t LPlusTard = A.Eleve(KPremier);
  A.Ligne(LPlusTard, TypeGenreRessource::Classe, A.C3A, KPremier, KFin);
  S()->ModifierDateEntreeEtablissement(LPlusTard, K1erMars, false);
  EXPECT_EQ(Appels, std::vector<std::string>{"Classe 0 0 " + D(K28Fevrier)});

  auto EleveEntreLe1erMars = [&] {
    const uint32_t n = A.Eleve(K1erMars);
    A.Ligne(n, TypeGenreRessource::Classe, A.C3A, K1erMars, KFin);
    for (uint32_t p : {A.Latin, A.Espagnol})
      A.Ligne(n, TypeGenreRessource::PartieDivision, p, K1erMars, KFin);
    return n;
  };
  Appels.clear();
  const uint32_t LSansReport = EleveEntreLe1erMars();
  S()->ModifierDateEntreeEtablissement(LSansReport, KPremier + 10, false);
  EXPECT_EQ(Entree(LSansReport), KPremier + 10);
  EXPECT_TRUE(Appels.empty());

  const uint32_t LAvecReport = EleveEntreLe1erMars();
  S()->ModifierDateEntreeEtablissement(LAvecReport, KPremier + 10, true);
  EXPECT_EQ(Appels,
            (std::vector<std::string>{"Classe " + std::to_string(A.C3A) + " " + D(KPremier + 10) +
                                          " " + D(K28Fevrier) + " partiel",
                                      "Parties " + std::to_string(A.Latin) + " " +
                                          D(KPremier + 10) + " " + D(K28Fevrier)}));
}

// The treatment fails: the old date stays, the absence mark too.
TEST_F(EleveEntree, UnTraitementQuiEchoueLaisseLAncienneDate) {
  const uint32_t n = A.Eleve(KPremier);
  A.Note(n, A.C3A, KPremier + 5, note::KNoteAbsent);
  Echouer = true;
  EXPECT_ANY_THROW(S()->ModifierDateEntreeEtablissement(n, K1erMars, false));
  EXPECT_EQ(Entree(n), KPremier);
  EXPECT_EQ(NotesDe(n), 1u);
  ASSERT_EQ(Appels.size(), 1u);

  // In the array form under a continuing policy the failed pupil alone is
  // undone.
  Echouer = false;
  const uint32_t LAutre = A.Eleve(KPremier);
  auto r = Supports<IResultatOperationTableau>(S()->ModifierDateEntreeEtablissementTableau(
      std::vector<uint32_t>{LAutre}, K1erMars, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 1);
  EXPECT_EQ(Entree(LAutre), K1erMars);
}

}  // namespace test_eleve_entree
}  // namespace tessaron
