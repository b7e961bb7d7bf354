// The class-subject relations, the subject constraints of classes with the
// exclusion table of their kinds, and the subject-resource relaxations.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"

namespace tessaron {

namespace table_sco_contrainte_matiere_classe_test {

using namespace base_disciplines_niveaux_essai;

// The exclusion table row by row: the kinds that each kind excludes.
TEST(IncompatibiliteExclut, EveryPairAsTheTableGives) {
  using T = TypeIncompatibiliteMatiereClasse;
  // The row is the kind that excludes, the column the kind excluded, both in enum order. Row 6,
  // "000000010", means that OrdreHebdo excludes only SuccessionImposee. The relation is not
  // symmetric: the first six kinds exclude Rien, but Rien excludes none. Adding or moving a kind
  // requires changing rows and columns together.
  const char* const LLignes[9] = {
      // MDJ MJ 2J SI MHDJ MHJ OH SImp Rien
      "011110001",  // MemeDemiJournee
      "101111001",  // MemeJournee
      "110111011",  // DeuxJours
      "111000001",  // SuccessionInterdite
      "111000001",  // MaxHDemiJournee
      "011000001",  // MaxHJournee
      "000000010",  // OrdreHebdo
      "001000100",  // SuccessionImposee
      "000000000",  // Rien
  };
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 9; ++b)
      EXPECT_EQ(IncompatibiliteExclut(T(a), T(b)), LLignes[a][b] == '1') << a << " excludes " << b;
  // A value past the last kind answers false on either side, so an out-of-range kind neither
  // excludes nor is excluded.
  EXPECT_FALSE(IncompatibiliteExclut(T(9), MemeJournee));
  EXPECT_FALSE(IncompatibiliteExclut(MemeJournee, T(200)));
}

// Members are initialised from top to bottom: the base, its initial articles, then the class and
// the two subjects created in it. Moving one above what it reads would break the construction.
class ContrainteMatiereClasseTest : public ::testing::Test {
 protected:
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TArticlesInitiauxDNEssai I = CreerArticlesInitiauxDNEssai(Base.get());
  TXiContrainteMatiereClasse* Contraintes = Base->Contraintes;
  uint32_t C = ClasseEssaiDN(Base->Classes, u"6A");
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t T = MatiereEssaiDN(Base->Matieres, u"FRANC");

  // The row starts from the table's defaults, so fields not passed here keep valid values. The
  // result is the new row's number; refusals come out as exceptions.
  uint32_t Contrainte(uint32_t AClasse, uint32_t A, uint32_t B,
                      TypeIncompatibiliteMatiereClasse AGenre) {
    TypeContrainteMatiereClasse r;
    Contraintes->InitialiserArticle(&r);
    r.NumeroClasse = AClasse;
    r.NumeroMatiere1 = A;
    r.NumeroMatiere2 = B;
    r.Incompatibilite = AGenre;
    return Contraintes->CreerArticle(r);
  }
};

TEST_F(ContrainteMatiereClasseTest, SymmetricConstraintOnlyForUnorientedKindsAndDistinctSubjects) {
  const uint32_t st = Contrainte(C, S, T, MemeJournee);
  const uint32_t ts = Contrainte(C, T, S, MemeJournee);
  const uint32_t ost = Contrainte(C, S, T, OrdreHebdo);
  Contrainte(C, T, S, OrdreHebdo);
  const uint32_t ss = Contrainte(C, S, S, MemeJournee);
  // A value that is no expected answer, so that the checks can tell a written result from an
  // untouched variable.
  uint32_t n = 99;
  EXPECT_TRUE(Contraintes->Incompatibilite(Contraintes->Article(st), n));
  EXPECT_EQ(n, ts);
  // The swapped row exists for this kind too, but OrdreHebdo is oriented: S before T and T before
  // S are different statements. The output number is also put back to 0.
  EXPECT_FALSE(Contraintes->Incompatibilite(Contraintes->Article(ost), n));
  EXPECT_EQ(n, 0u);
  n = 99;
  // With the same subject twice, swapping gives the row itself, which must not be reported as its
  // own counterpart.
  EXPECT_FALSE(Contraintes->Incompatibilite(Contraintes->Article(ss), n));
  EXPECT_EQ(n, 0u);
  // Another class's swapped row does not answer.
  const uint32_t D = ClasseEssaiDN(Base->Classes, u"6B");
  const uint32_t dst = Contrainte(D, S, T, MemeDemiJournee);
  Contrainte(C, T, S, MemeDemiJournee);
  // The swapped row of the same kind exists, but in class C and not in D, so the class is part of
  // the match.
  EXPECT_FALSE(Contraintes->Incompatibilite(Contraintes->Article(dst), n));

  EXPECT_TRUE(Contraintes->ExisteContrainte(C, S, T, OrdreHebdo));
  // The pair has constraints of other kinds, so the kind takes part in the search.
  EXPECT_FALSE(Contraintes->ExisteContrainte(C, S, T, SuccessionImposee));
}

TEST_F(ContrainteMatiereClasseTest, ListsBySubjectAndClass) {
  const uint32_t ss = Contrainte(C, S, S, MaxHJournee);
  const uint32_t st = Contrainte(C, S, T, MemeJournee);
  const uint32_t ts = Contrainte(C, T, S, MemeDemiJournee);
  // Class number 0 is accepted here and means no particular class. Such a row is listed under 0
  // and not under C, which is why C counts three rows below.
  const uint32_t tout = Contrainte(0, T, T, MemeJournee);
  // Each once, by number: (S, S) is in both lists behind it.
  EXPECT_EQ(Contraintes->ListerContraintesDeMatiere(S), (std::vector<uint32_t>{ss, st, ts}));
  EXPECT_EQ(Contraintes->ListerContraintesDeMatiere(T), (std::vector<uint32_t>{st, ts, tout}));
  EXPECT_EQ(Contraintes->ListerContraintesDeClasse(0), (std::vector<uint32_t>{tout}));
  EXPECT_EQ(Contraintes->ListerContraintesDeClasse(C).size(), 3u);
}

TEST_F(ContrainteMatiereClasseTest, RefusedRowsAndDefaults) {
  TypeContrainteMatiereClasse r;
  Contraintes->InitialiserArticle(&r);
  EXPECT_EQ(r.Incompatibilite, Rien);
  EXPECT_EQ(r.GenreSuccessionImposee, gsiAucune);
  Contrainte(C, S, T, MemeJournee);
  // Same class, subjects and kind as the row just created. Changing the kind alone would be
  // accepted, as the first test of this fixture shows.
  EXPECT_THROW(Contrainte(C, S, T, MemeJournee), EExceptionCreationImpossible);
  // The empty class is refused although number 0 is allowed as a class, so the two are not
  // interchangeable. For subjects, both the empty article and 0 are refused.
  EXPECT_THROW(Contrainte(I.ClasseVide, S, T, MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(C, I.MatiereVide, T, MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(C, S, I.MatiereVide, MemeJournee), EExceptionReferencementInvalide);
  EXPECT_THROW(Contrainte(C, 0, T, MemeJournee), EExceptionReferencementInvalide);

  TXiRelationClasseMatiere* rcm = Base->RelationsClasseMatiere;
  TypeRelationClasseMatiere x;
  rcm->InitialiserArticle(&x);
  EXPECT_EQ(x.Poids, 1);
  x.NumeroClasse = C;
  x.NumeroMatiere = S;
  const uint32_t n = rcm->CreerArticle(x);
  EXPECT_EQ(rcm->ChercherRelation(C, S), n);
  EXPECT_EQ(rcm->GetRelation(C, S), n);
  EXPECT_EQ(rcm->ListerRelationsDeClasse(C), (std::vector<uint32_t>{n}));
  EXPECT_EQ(rcm->ListerRelationsDeMatiere(S), (std::vector<uint32_t>{n}));
  // The record is unchanged since its creation, so the class and subject pair alone is enough to
  // be refused.
  EXPECT_THROW(rcm->CreerArticle(x), EExceptionCreationImpossible);
  x.NumeroClasse = I.ClasseVide;
  EXPECT_THROW(rcm->CreerArticle(x), EExceptionReferencementInvalide);
  // The valid class is restored before the subject is spoiled, so that each refusal has a single
  // cause.
  x.NumeroClasse = C;
  x.NumeroMatiere = I.MatiereVide;
  EXPECT_THROW(rcm->CreerArticle(x), EExceptionReferencementInvalide);
  x.NumeroMatiere = 0;
  EXPECT_THROW(rcm->CreerArticle(x), EExceptionReferencementInvalide);
}

TEST_F(ContrainteMatiereClasseTest, RelaxationsAreNeverModifiedAndKeepTheEmptyOne) {
  TXiRelationAssouplissementMatiereRessource* t = Base->Assouplissements;
  EXPECT_EQ(t->GetNumeroStd(OCRAMR_Vide), I.RelationVide);
  // A user row does not count as a standard one, hence 0.
  EXPECT_EQ(t->GetNumeroStd(OCRAMR_Utilisateur), 0u);
  TypeRelationAssouplissementMatiereRessource r;
  t->InitialiserArticle(&r);
  r.Diagnostic = DiagConseilOccupeFF;
  r.GenreRessource = TypeGenreRessource::Classe;
  r.NumeroRessource = C;
  r.NumeroMatiere = S;
  const uint32_t n = t->CreerArticle(r);
  EXPECT_EQ(t->ChercherRelaxation(DiagConseilOccupeFF, TypeGenreRessource::Classe, C, S), n);
  EXPECT_TRUE(t->ExisteRelaxation(DiagConseilOccupeFF, TypeGenreRessource::Classe, C, S));
  // Only the diagnostic differs from the row found above: a relaxation holds for one diagnostic,
  // resource and subject together.
  EXPECT_FALSE(t->ExisteRelaxation(DiagOrdreHebdo, TypeGenreRessource::Classe, C, S));
  EXPECT_EQ(t->ListerRelaxationsDeClasse(C), (std::vector<uint32_t>{n}));
  EXPECT_EQ(t->ListerRelaxationsDeMatiere(S), (std::vector<uint32_t>{n}));
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);

  // Even a user relaxation cannot be modified; changing one means deleting it and creating
  // another. The empty relaxation cannot be deleted either.
  EXPECT_FALSE(t->PeutModifier(n));
  EXPECT_FALSE(t->PeutModifier(I.RelationVide));
  EXPECT_TRUE(t->PeutSupprimer(n));
  EXPECT_FALSE(t->PeutSupprimer(I.RelationVide));

  // The resource is checked in the table of its kind; the subject is needed.
  r.Diagnostic = DiagVoeuCours;
  // C is a class number, and no room answers to it, so the reference is refused. The diagnostic
  // was changed first so that the row is not a duplicate of the one created above.
  r.GenreRessource = TypeGenreRessource::Salle;
  EXPECT_THROW(t->CreerArticle(r), EExceptionReferencementInvalide);
  r.GenreRessource = TypeGenreRessource::Classe;
  // The kind is a class again, which leaves the missing subject as the only reason for the
  // refusal.
  r.NumeroMatiere = 0;
  EXPECT_THROW(t->CreerArticle(r), EExceptionReferencementInvalide);
  // A second empty relaxation.
  r.NumeroMatiere = S;
  r.OrigineCreation = OCRAMR_Vide;
  // All references are valid and the diagnostic is not yet used, so the refusal comes from the
  // origin, of which one row already exists.
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
}

}  // namespace table_sco_contrainte_matiere_classe_test

}  // namespace tessaron
