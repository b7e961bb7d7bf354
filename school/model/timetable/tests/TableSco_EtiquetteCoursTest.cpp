// The course labels and their relations with courses: unique reasons and
// predefined origins, the labels that may not be deleted and their
// rollback, the exact and approximate lookups, the label of a motive's
// status, and a course's labels week by week.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/tests/BaseAnnulationsEssai.h"

namespace tessaron {

namespace table_sco_etiquette_cours_test {

using namespace base_annulations_essai;
using base_sco_essai::SemainesEssai;
using TNumeros = std::vector<uint32_t>;

// Exercises the label table and the table that ties a label to a course for a given week. Each
// test gets a newly built fixture, in which Base is created first, then its initial rows in I, and
// Table and Relations are borrowed from Base, so the members must stay in this order. Labels come
// from EtiquetteEssai and relations from Etiqueter, which needs the numbers of an existing course
// and label. The tests then compare the lookups with the numbers those creations returned, or
// expect an exception when a row breaks a key or a reference.
class EtiquetteCoursTest : public ::testing::Test {
 protected:
  TBaseAnnulationsEssaiPossedee Base;
  base_cours_essai::TArticlesInitiauxCoursEssai I =
      base_cours_essai::CreerArticlesInitiauxCoursEssai(Base.get());
  TXiEtiquetteCours* Table = Base->Etiquettes;
  TXiRelationCoursEtiquette* Relations = Base->Etiquetages;

  // Starts from the table's own defaults, sets the three keys and returns the new relation's
  // number. A refused row surfaces as the exception thrown by CreerArticle, which the tests rely
  // on.
  uint32_t Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    TypeRelationCoursEtiquette r;
    Relations->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    return Relations->CreerArticle(r);
  }
};

TEST_F(EtiquetteCoursTest, RaisonUniqueEtOriginePredefinieUnique) {
  const uint32_t annule = EtiquetteEssai(Table, u"Annulé", OCEC_Pre_Annule);
  EXPECT_THROW(EtiquetteEssai(Table, u"Annulé"), EExceptionCreationImpossible);
  // The reason is new here, so the refusal comes from the origin alone. The two labels created
  // next name no origin and are both accepted.
  EXPECT_THROW(EtiquetteEssai(Table, u"Autre", OCEC_Pre_Annule), EExceptionCreationImpossible);
  const uint32_t u1 = EtiquetteEssai(Table, u"Sortie");
  const uint32_t u2 = EtiquetteEssai(Table, u"Visite");
  EXPECT_NE(u1, 0u);
  EXPECT_NE(u2, 0u);
  EXPECT_EQ(Table->GetNumeroStd(OCEC_Pre_Annule), annule);
  EXPECT_EQ(Table->GetNumeroStd(OCEC_Pre_Deplace), 0u);
  // The user origin designates no single label, so it answers 0 and an empty reason even though a
  // predefined label exists.
  EXPECT_EQ(Table->GetNumeroStd(OCEC_Utilisateur), 0u);
  EXPECT_EQ(Table->RaisonStd(OCEC_Pre_Annule), u"Annulé");
  EXPECT_EQ(Table->RaisonStd(OCEC_Utilisateur), u"");
  EXPECT_EQ(Table->GetOrigineCreation(annule), OCEC_Pre_Annule);
  // A missing number also answers OCEC_Utilisateur, so this result alone cannot tell an unknown
  // label from a user's one.
  EXPECT_EQ(Table->GetOrigineCreation(999), OCEC_Utilisateur);

  // Only the room text is filled in, on a copy that Modifier writes back. The teacher text of the
  // same label therefore still reads empty, as does any text of the missing number 999.
  TypeEtiquetteCours r = Table->Article(annule);
  r.Libelles[TypeGenreRessource::Salle] = u"Salle annulée";
  Table->Modifier(annule, r);
  EXPECT_EQ(Table->LibelleStdParGenre(OCEC_Pre_Annule, TypeGenreRessource::Salle),
            u"Salle annulée");
  EXPECT_EQ(Table->GetLibelleParGenre(annule, TypeGenreRessource::Professeur), u"");
  EXPECT_EQ(Table->GetLibelleParGenre(999, TypeGenreRessource::Salle), u"");
}

TEST_F(EtiquetteCoursTest, NonSupprimableSuitLesTransactions) {
  const uint32_t pre = EtiquetteEssai(Table, u"Déplacé", OCEC_Pre_Deplace);
  const uint32_t user = EtiquetteEssai(Table, u"Sortie");
  // The mark is part of the transaction: rolling back makes the label deletable again.
  Table->DebutTransaction();
  Table->MarquerNonSupprimable(pre);
  EXPECT_FALSE(Table->PeutSupprimer(pre));
  Table->Rollback();
  EXPECT_TRUE(Table->PeutSupprimer(pre));

  // Marked again outside the transaction, the label refuses deletion but still accepts changes,
  // and the other label is unaffected.
  Table->MarquerNonSupprimable(pre);
  EXPECT_FALSE(Table->PeutSupprimer(pre));
  EXPECT_TRUE(Table->PeutModifier(pre));
  EXPECT_TRUE(Table->PeutSupprimer(user));
  EXPECT_TRUE(Table->Supprimer(user));
  // Emptying the table also drops the marks, so an old number does not stay protected.
  Table->Vider();
  EXPECT_FALSE(Table->EstNonSupprimable(pre));
}

TEST_F(EtiquetteCoursTest, ChercherParRaisonExacteOuApprochee) {
  const uint32_t e = EtiquetteEssai(Table, u"Élève absent");
  EtiquetteEssai(Table, u"Zèbre");
  EXPECT_EQ(Table->ChercherParRaison(u"Élève absent", false), e);
  // The exact search tells case and accents apart, so this spelling finds nothing.
  EXPECT_EQ(Table->ChercherParRaison(u"eleve absent", false), 0u);
  struct TCas {
    const char16_t* Texte;
    uint32_t Attendu;
  };
  // The approximate search ignores case, accents and surrounding blanks or tabs, but still
  // compares the whole text: "Eleve absente" has one letter more and gives 0. An empty text
  // matches no label.
  const TCas LCas[] = {
      {u"Élève absent", e},
      {u"  ELEVE ABSENT\t", e},
      {u"élève absent", e},
      {u"Eleve absente", 0},
      {u"", 0},
      {u"zzz", 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Table->ChercherParRaison(c.Texte, true), c.Attendu) << VersUtf8(c.Texte);
}

TEST_F(EtiquetteCoursTest, OrigineEtiquetteDeStatutMotif) {
  // SMAucun and a value outside the listed statuses, here 9, both fall back to OCEC_Pre_ATraiter.
  const std::pair<TypeStatutMotif, TypeOrigineCreationEtiquetteCours> LCas[] = {
      {Administratif, OCEC_Pre_AbsProfMotifAdmn},
      {Personnel, OCEC_Pre_AbsProfMotifPerso},
      {Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
      {AbsEleve, OCEC_Pre_AbsenceClasse},
      {SMAucun, OCEC_Pre_ATraiter},
      {static_cast<TypeStatutMotif>(9), OCEC_Pre_ATraiter},
  };
  for (const auto& [s, o] : LCas)
    EXPECT_EQ(TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(s), o) << int(s);
  const TypeOriginesCreationEtiquetteCours p = TXiEtiquetteCours::OriginesPredefinies();
  EXPECT_FALSE(p.Contient(OCEC_Utilisateur));
  EXPECT_TRUE(p.Contient(OCEC_Pre_AbsProfMotifAdmn));
  EXPECT_TRUE(p.Contient(OCEC_Pre_ChangementSalle));
}

TEST_F(EtiquetteCoursTest, UneEtiquetteParCoursEtSemaine) {
  const uint32_t c = CoursDeStatutEssai(Base->Cours);
  const uint32_t c2 = CoursDeStatutEssai(Base->Cours);
  const uint32_t a = EtiquetteEssai(Table, u"A");
  const uint32_t b = EtiquetteEssai(Table, u"B");
  // Week 5 is created before weeks 3 and 9, so the expected list {r3, r5, r9} follows the weeks
  // and not the order of creation.
  const uint32_t r5 = Etiqueter(c, b, 5);
  EXPECT_THROW(Etiqueter(c, a, 5), EExceptionCreationImpossible);
  EXPECT_THROW(Etiqueter(c, 999, 6), EExceptionReferencementInvalide);
  const uint32_t r3 = Etiqueter(c, a, 3);
  const uint32_t r9 = Etiqueter(c, a, 9);
  const uint32_t autre = Etiqueter(c2, a, 5);
  // Label a is still used by three relations, r3, r9 and autre, and a label in use cannot be
  // deleted.
  EXPECT_THROW(Table->Supprimer(a), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(Relations->RelationDuCoursEnSemaine(c, 5), r5);
  EXPECT_EQ(Relations->EtiquetteDuCoursEnSemaine(c, 5), b);
  EXPECT_EQ(Relations->EtiquetteDuCoursEnSemaine(c, 4), 0u);
  EXPECT_EQ(Relations->GetNumeroEtiquette(0), 0u);
  EXPECT_EQ(Relations->ListerEtiquetagesDuCours(c), TNumeros({r3, r5, r9}));
  // Sorted by course before week: autre is in week 5 but belongs to c2, so it comes after week 9
  // of c.
  EXPECT_EQ(Relations->ListerEtiquetagesDEtiquette(a), TNumeros({r3, r9, autre}));
  // Index 1: by label first, then week.
  EXPECT_EQ(Relations->ListerEtiquetagesDuCoursSurDomaine(c, SemainesEssai(4, 9)),
            (a < b ? TNumeros({r9, r5}) : TNumeros({r5, r9})));

  TVecteurSemaineCardinal v;
  // Values are planted inside and outside the weeks 2 to 5. Week 1 must keep its 77, week 3 must
  // be overwritten by a, and week 9 must stay 0 although the course has a label there.
  v.SetValeur(1, 77);
  v.SetValeur(3, 77);
  Relations->EtiquettesDuCoursParSemaine(v, c, SemainesEssai(2, 5));
  EXPECT_EQ(v.GetValeur(1), 77u);
  EXPECT_EQ(v.GetValeur(3), a);
  EXPECT_EQ(v.GetValeur(4), 0u);
  EXPECT_EQ(v.GetValeur(5), b);
  EXPECT_EQ(v.GetValeur(9), 0u);
}

TEST_F(EtiquetteCoursTest, EtiquetteUniqueSurDomaine) {
  const uint32_t c = CoursDeStatutEssai(Base->Cours);
  const uint32_t a = EtiquetteEssai(Table, u"A");
  const uint32_t b = EtiquetteEssai(Table, u"B");
  for (uint32_t s : {2u, 3u, 4u}) Etiqueter(c, a, s);
  Etiqueter(c, b, 6);
  struct TCas {
    TypeDomaine D;
    bool Unique;
    uint32_t Etiquette;
  };
  const TCas LCas[] = {
      {SemainesEssai(2, 4), true, a},
      {SemainesEssai(3, 3), true, a},
      {SemainesEssai(6, 6), true, b},
      {SemainesEssai(2, 5), false, 0},                        // week 5 has none
      {SemainesEssai(4, 4) + SemainesEssai(6, 6), false, 0},  // two labels
      {TypeDomaine(), false, 0},
  };
  for (const TCas& x : LCas) {
    // The non-zero start value shows that the output is reset to 0 when no unique label exists.
    uint32_t e = 123;
    EXPECT_EQ(Relations->EtiquetteUniqueSurDomaine(c, x.D, e), x.Unique);
    EXPECT_EQ(e, x.Etiquette);
  }
}

}  // namespace table_sco_etiquette_cours_test

}  // namespace tessaron
