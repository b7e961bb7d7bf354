// The rights precisions (one row per target, holder and right; holders and
// targets checked in the table of their kind; the lookups by target and by
// holder) and the entry precisions (defaults, one row per relation and
// group, the lookups by what the group takes).
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseProfsPrecisionsEssai.h"

namespace tessaron {

namespace table_sco_precision_droit_test {

using namespace base_profs_precisions_essai;
using base_cours_essai::CreerArticlesInitiauxCoursEssai;
using base_cours_essai::LigneEssai;
using base_cours_essai::TArticlesInitiauxCoursEssai;
using V = std::vector<uint32_t>;

// Exercises two tables of one base: the rights precisions through the Droit helper and the entry
// precisions through shared builders. gtest builds a new fixture for each test, so rows made by
// one test are not seen by the next. Creation either returns the new row's number, which the test
// keeps under a short letter, or throws an exception whose type tells a duplicate from a broken
// reference. The lookups are then compared with lists of those numbers, in which order counts as
// much as content.
class PrecisionsTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in declaration order and the ones below call
  // Base.get() or read tables through Base.
  TBasePossedeeEssai<TBasePrecisionsEssai> Base;
  TArticlesInitiauxCoursEssai I = CreerArticlesInitiauxCoursEssai(Base.get());
  TXiPrecisionDroit* Droits = Base->PrecisionsDroit;
  TXiSaisiePrecision* Saisies = Base->SaisiesPrecision;
  uint32_t Cours1 = CoursPrecisionEssai(Base.get());
  uint32_t Cours2 = CoursPrecisionEssai(Base.get());
  uint32_t Salle = LigneEssai(Base->Salles, u"B12");
  uint32_t Prof = LigneEssai(Base->Professeurs, u"DUPONT");
  uint32_t Groupe = LigneEssai(Base->CopiesGroupeUtilisateur, u"Vie scolaire");
  uint32_t Utilisateur = LigneEssai(Base->CopiesUtilisateur, u"cpe");
  uint32_t Profil = LigneEssai(Base->Autorisations, u"PROFIL 1");

  // Returns the number that CreerArticle gives the row. Its exceptions pass straight through,
  // which the EXPECT_THROW checks rely on.
  uint32_t Droit(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APourGenre,
                 uint32_t APour, TypeGenrePrecisionDroitSur ASurGenre, uint32_t ASur) {
    TypePrecisionDroit r = PrecisionDroitEssai(AGenre, APourGenre, APour, ASurGenre, ASur);
    return Droits->CreerArticle(r);
  }
};

TEST_F(PrecisionsTest, UneLigneParCibleTitulaireEtDroit) {
  const uint32_t a = Droit(GPD_SuppressionCours, GPDP_Professeur, Prof, GPDS_Cours, Cours1);
  EXPECT_THROW(Droit(GPD_SuppressionCours, GPDP_Professeur, Prof, GPDS_Cours, Cours1),
               EExceptionCreationImpossible);
  // Another right is enough to make a new key, although holder and target are unchanged.
  const uint32_t b = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Cours, Cours1);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(Droits->Chercher(GPDS_Cours, Cours1, GPDP_Professeur, Prof, GPD_SuppressionCours), a);
  EXPECT_EQ(Droits->Chercher(GPDS_Cours, Cours2, GPDP_Professeur, Prof, GPD_SuppressionCours), 0u);
}

TEST_F(PrecisionsTest, TitulaireEtCibleExistentDansLaTableDeLeurGenre) {
  struct TCas {
    const char* Nom;
    TypeGenrePrecisionDroitPour PourGenre;
    uint32_t Pour;
    TypeGenrePrecisionDroitSur SurGenre;
    uint32_t Sur;
    bool Accepte;
  };
  const uint32_t LAbsent = 999;
  const std::vector<TCas> LCas = {
      {"groupe sur salle", GPDP_GroupeUtilisateur, Groupe, GPDS_Salle, Salle, true},
      {"utilisateur sur cours", GPDP_Utilisateur, Utilisateur, GPDS_Cours, Cours1, true},
      {"profil sur cours", GPDP_ProfilProfesseur, Profil, GPDS_Cours, Cours2, true},
      {"salle 0", GPDP_Professeur, Prof, GPDS_Salle, 0, false},
      {"cours 0", GPDP_Professeur, Prof, GPDS_Cours, 0, false},
      {"titulaire 0", GPDP_Professeur, 0, GPDS_Cours, Cours1, false},
      {"salle absente", GPDP_Professeur, Prof, GPDS_Salle, LAbsent, false},
      {"groupe absent", GPDP_GroupeUtilisateur, LAbsent, GPDS_Cours, Cours1, false},
  };
  for (const TCas& c : LCas) {
    if (c.Accepte) {
      // The right is the same in all the cases, so two accepted cases must differ by holder or
      // target; a repeated pair would be refused as a duplicate.
      EXPECT_NE(Droit(GPD_ReservationSalleHebdo, c.PourGenre, c.Pour, c.SurGenre, c.Sur), 0u)
          << c.Nom;
    } else {
      EXPECT_THROW(Droit(GPD_ReservationSalleHebdo, c.PourGenre, c.Pour, c.SurGenre, c.Sur),
                   EExceptionReferencementInvalide)
          << c.Nom;
    }
  }
}

TEST_F(PrecisionsTest, UnCoursNEstPasUneSalle) {
  // A course number that no room carries is refused on a room.
  const uint32_t LCours = CoursPrecisionEssai(Base.get());
  // Guards the premise: if a room carried this number, the row would be accepted and the refusal
  // expected next could not happen.
  ASSERT_EQ(Base->Salles->TrouverArticle(LCours), nullptr);
  EXPECT_THROW(Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Salle, LCours),
               EExceptionReferencementInvalide);
  EXPECT_NE(Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Cours, LCours), 0u);
}

// Row a is created first yet ends both full lists, since the reservation right sorts before the
// suppression right. For the teacher the order is c and e (courses 1 and 2), d (the room), then a.
TEST_F(PrecisionsTest, ListesParCibleEtParTitulaire) {
  const uint32_t a = Droit(GPD_SuppressionCours, GPDP_Professeur, Prof, GPDS_Cours, Cours1);
  const uint32_t b =
      Droit(GPD_ReservationSalleHebdo, GPDP_Utilisateur, Utilisateur, GPDS_Cours, Cours1);
  const uint32_t c = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Cours, Cours1);
  const uint32_t d = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Salle, Salle);
  const uint32_t e = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, Prof, GPDS_Cours, Cours2);
  // On a target: by holder kind, holder, then right.
  EXPECT_EQ(Droits->ListerParCours(Cours1), (V{b, c, a}));
  EXPECT_EQ(Droits->ListerParSur(Salle, GPDS_Salle), (V{d}));
  // Filtering on the right drops a and keeps the holder order: the user's row b before the
  // teacher's row c.
  EXPECT_EQ(Droits->ListerParSurEtGenre(GPD_ReservationSalleHebdo, GPDS_Cours, Cours1), (V{b, c}));
  EXPECT_EQ(Droits->ListerParSurEtGenre(GPD_SuppressionCours, GPDS_Cours, Cours2), V{});
  // Of a holder: by right, then target kind and number.
  EXPECT_EQ(Droits->ListerParPour(Prof, GPDP_Professeur), (V{c, e, d, a}));
  TypePrecisionDroitPour LPour;
  LPour.Genre = GPDP_Professeur;
  LPour.NumeroPour = Prof;
  EXPECT_EQ(Droits->ListerParPourEtGenre(LPour, GPD_SuppressionCours), (V{a}));
  EXPECT_EQ(Droits->ListerParPour(Prof, GPDP_ProfilProfesseur), V{});
}

TEST_F(PrecisionsTest, UneNouvelleSaisieEtSesRecherches) {
  const uint32_t r = RelationPrecisionEssai(Base.get(), Cours1, TypeGenreRessource::Professeur,
                                            Prof, base_sco_essai::SemainesEssai(1, 52));
  TypeSaisiePrecision LDefaut;
  Saisies->InitialiserArticle(&LDefaut);
  // Subject, alternation and weighting start on the base's initial rows, whereas the partition
  // starts at 0, which stands for none.
  EXPECT_EQ(LDefaut.NumeroMatierePrecisee, I.MatiereVide);
  EXPECT_EQ(LDefaut.NumeroAlternancePrecisee, I.AlternanceVide);
  EXPECT_EQ(LDefaut.NumeroPonderationPrecisee, I.PonderationDefaut);
  EXPECT_EQ(LDefaut.NumeroPartitionImposee, 0u);

  // Group 2 is created before group 1 so that the two orders can be told apart: the relation lists
  // by group (g1, g2), while the subject, alternation and weighting lists give creation order (g2,
  // g1).
  const uint32_t g2 = SaisiePrecisionEssai(Saisies, r, 2);
  const uint32_t g1 = SaisiePrecisionEssai(Saisies, r, 1);
  EXPECT_THROW(SaisiePrecisionEssai(Saisies, r, 2), EExceptionCreationImpossible);
  EXPECT_THROW(SaisiePrecisionEssai(Saisies, 999, 1), EExceptionReferencementInvalide);
  EXPECT_EQ(Saisies->ChercherParRelationEtGroupe(r, 2), g2);
  EXPECT_EQ(Saisies->ChercherParRelationEtGroupe(r, 3), 0u);
  EXPECT_EQ(Saisies->ListerParRelationCoursRessource(r), (V{g1, g2}));
  EXPECT_EQ(Saisies->ListerParMatiere(I.MatiereVide), (V{g2, g1}));
  EXPECT_EQ(Saisies->ListerParAlternance(I.AlternanceVide), (V{g2, g1}));
  EXPECT_EQ(Saisies->ListerParPonderation(I.PonderationDefaut), (V{g2, g1}));

  // An imposed partition must exist; none is 0.
  TypeSaisiePrecision LImposee;
  Saisies->InitialiserArticle(&LImposee);
  LImposee.NumeroRelationCoursRessource = r;
  // Group 3 is still free on this relation, so the missing partition is the sole reason for the
  // refusal.
  LImposee.IndiceGroupePrecision = 3;
  LImposee.NumeroPartitionImposee = 999;
  EXPECT_THROW(Saisies->CreerArticle(LImposee), EExceptionReferencementInvalide);
  LImposee.NumeroPartitionImposee = LigneEssai(Base->Partitions, u"Groupes");
  // The refused attempt left nothing behind, so the same key is accepted once the partition
  // exists.
  const uint32_t g3 = Saisies->CreerArticle(LImposee);
  EXPECT_EQ(Saisies->ListerParPartition(LImposee.NumeroPartitionImposee), (V{g3}));
  // 0 can be asked for like a number: it lists the rows with no partition, which g3 is not.
  EXPECT_EQ(Saisies->ListerParPartition(0), (V{g2, g1}));
}

}  // namespace table_sco_precision_droit_test

}  // namespace tessaron
