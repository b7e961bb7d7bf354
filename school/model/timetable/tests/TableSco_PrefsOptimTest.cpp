// The week preselections and the optimisation preferences: unique keys,
// defaults, and the resource checked in the table of its kind.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"

namespace tessaron {

namespace table_sco_prefs_optim_test {

using namespace base_disciplines_niveaux_essai;

// Creates rows in two tables and expects an exception wherever a key is taken or a reference is
// broken. The first test owns its base; the others get one from the PrefsOptimTest fixture, whose
// Pref helper loads the defaults and sets the kind and number of the resource. Preferences are
// then found again by kind and number together.
TEST(PreselectionSemaine, UniqueLabel) {
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TypePreselectionSemaine r;
  r.Libelle = u"Trimestre 1";
  r.Domaine = base_sco_essai::SemainesEssai(1, 12);
  const uint32_t n = Base->Preselections->CreerArticle(r);
  EXPECT_EQ(Base->Preselections->Article(n).Domaine, r.Domaine);
  // Other weeks under the same label are still refused: the label alone is the key.
  r.Domaine = base_sco_essai::SemainesEssai(13, 24);
  EXPECT_THROW(Base->Preselections->CreerArticle(r), EExceptionCreationImpossible);
}

class PrefsOptimTest : public ::testing::Test {
 protected:
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TArticlesInitiauxDNEssai I = CreerArticlesInitiauxDNEssai(Base.get());
  TXiPrefsOptim* Prefs = Base->PrefsOptim;

  uint32_t Pref(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypePrefsOptim r;
    // The defaults go in before the resource so that they cannot overwrite it.
    Prefs->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    return Prefs->CreerArticle(r);
  }
};

TEST_F(PrefsOptimTest, OnePreferencePerResourceWithDefaults) {
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P");
  const uint32_t c = ClasseEssaiDN(Base->Classes, u"6A");
  const uint32_t n = Pref(TypeGenreRessource::Professeur, p);
  EXPECT_EQ(Prefs->Article(n).Preference, paoAucune);
  EXPECT_EQ(Prefs->Article(n).NbTrous, 2);
  EXPECT_EQ(Prefs->ListerParRessource(p, TypeGenreRessource::Professeur),
            (std::vector<uint32_t>{n}));
  // The same number of another kind is another resource.
  EXPECT_TRUE(Prefs->ListerParRessource(p, TypeGenreRessource::Classe).empty());
  EXPECT_THROW(Pref(TypeGenreRessource::Professeur, p), EExceptionCreationImpossible);
  const uint32_t nc = Pref(TypeGenreRessource::Classe, c);
  EXPECT_EQ(Prefs->ListerParRessource(c, TypeGenreRessource::Classe), (std::vector<uint32_t>{nc}));
}

TEST_F(PrefsOptimTest, ResourceMustBeARowOfItsKind) {
  const uint32_t s = LigneNomEssaiDN(Base->Salles, u"S1");
  EXPECT_THROW(Pref(TypeGenreRessource::Salle, 0), EExceptionReferencementInvalide);
  // One past the room just created, a number that no room has yet.
  EXPECT_THROW(Pref(TypeGenreRessource::Salle, s + 1), EExceptionReferencementInvalide);
  Pref(TypeGenreRessource::Salle, s);
  // The preference made just above names the room, which is what blocks its deletion.
  EXPECT_THROW(Base->Salles->Supprimer(s), EExceptionReferencementArticleSurSuppression);
}

}  // namespace table_sco_prefs_optim_test

}  // namespace tessaron
