// The levels (designated slots, the level of a class name, the display and
// alphabetical orders, approximate lookups, protections), the tests of a
// class's level, and the streams.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"

namespace tessaron {

namespace table_sco_niveau_test {

using namespace base_disciplines_niveaux_essai;

class NiveauTest : public ::testing::Test {
 protected:
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TArticlesInitiauxDNEssai I = CreerArticlesInitiauxDNEssai(Base.get());
  TXiNiveau* Niveaux = Base->Niveaux;
};

TEST_F(NiveauTest, LevelOfAClassName) {
  struct TCas {
    const char16_t* Nom;
    int Origine;  // 0: none
  };
  // The start of the name decides for most rows: a digit, or forms such as "Term", "tle" and
  // "sec.". ULIS is also found further on and in either case. "SE" is too short for Seconde, and
  // "CAP" gives nothing although a CAP2 level exists.
  const TCas LCas[] = {
      {u"6A", OCN_Pre_6EME},
      {u"5B", OCN_Pre_5EME},
      {u"Term S", OCN_Pre_TERMINALE},
      {u"tle", OCN_Pre_TERMINALE},
      {u"Seconde 3", OCN_Pre_2ND},
      {u"sec.2", OCN_Pre_2ND},
      {u"1ère", OCN_Pre_1ERE},
      {u"ULIS 2", OCN_Pre_ULIS},
      {u"Classe ULIS", OCN_Pre_ULIS},
      {u"classe ulis", OCN_Pre_ULIS},
      {u"CAP", 0},
      {u"", 0},
      {u"SE", 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message() << "origin " << c.Origine);
    EXPECT_EQ(Niveaux->GetNumeroNiveauDuNomDeClasse(c.Nom), c.Origine ? I.Niveaux[c.Origine] : 0u);
  }
  // A slot that holds no level.
  Niveaux->DesignerNiveau(OCN_Pre_ULIS, 0);
  EXPECT_EQ(Niveaux->GetNumeroNiveauDuNomDeClasse(u"ULIS 2"), 0u);
}

TEST_F(NiveauTest, DesignatedSlotsAndTheirRank) {
  // The bracketed rank is the slot number, 6 for 1ERE and 10 for CAP2. A level held by no slot
  // gets its bare label even when the rank is asked for.
  EXPECT_EQ(Niveaux->GetLibelleAvecRang(I.Niveaux[OCN_Pre_1ERE], true), u"1ERE (6)");
  EXPECT_EQ(Niveaux->GetLibelleAvecRang(I.Niveaux[OCN_Pre_1ERE], false), u"1ERE");
  EXPECT_EQ(Niveaux->GetLibelleAvecRang(I.Niveaux[OCN_Pre_CAP2], true), u"CAP2 (10)");
  const uint32_t u = NiveauEssai(Niveaux, u"BTS");
  EXPECT_EQ(Niveaux->GetLibelleAvecRang(u, true), u"BTS");
  EXPECT_EQ(Niveaux->GetLibelleAvecRang(999, true), u"");
  // The first slot that holds it; an empty slot is no answer for 0.
  Niveaux->DesignerNiveau(9, u);
  Niveaux->DesignerNiveau(3, u);
  Niveaux->DesignerNiveau(1, 0);
  EXPECT_EQ(Niveaux->GetRangNiveauDesigne(u), 3);
  EXPECT_EQ(Niveaux->GetRangNiveauDesigne(0), 0);
  // Out of range slots are ignored.
  Niveaux->DesignerNiveau(0, u);
  Niveaux->DesignerNiveau(11, u);
  EXPECT_EQ(Niveaux->NiveauDesigne(0), 0u);
  EXPECT_EQ(Niveaux->NiveauDesigne(11), 0u);

  // A rollback gives the slots back; Vider empties them.
  Niveaux->DebutTransaction();
  Niveaux->DesignerNiveau(4, u);
  // Slot 4 now holds BTS, yet the old level still counts as 3EME: that test does not depend on
  // what the slot holds.
  EXPECT_TRUE(EstClasseDeTroisieme(Niveaux, I.Niveaux[OCN_Pre_3EME]));
  Niveaux->Rollback();
  EXPECT_EQ(Niveaux->NiveauDesigne(4), I.Niveaux[OCN_Pre_3EME]);
  // Slot 3 was changed before the transaction began, so the rollback leaves it alone and restores
  // slot 4 only.
  EXPECT_EQ(Niveaux->NiveauDesigne(3), u);
  Niveaux->Vider();
  for (int k = 1; k <= KNombreNiveauxDesignes; ++k) EXPECT_EQ(Niveaux->NiveauDesigne(k), 0u);
}

TEST_F(NiveauTest, DisplayAndAlphabeticalOrders) {
  const uint32_t a = NiveauEssai(Niveaux, u"a-BTS");
  const uint32_t z = NiveauEssai(Niveaux, u"Zèbre");
  const uint32_t b = NiveauEssai(Niveaux, u"bac pro");
  const std::vector<uint32_t> LAffichage = Niveaux->IndexAffichage()->ListeNumeros();
  std::vector<uint32_t> LAttendu{I.NiveauNonDesigne};
  // Predefined levels are displayed in the order of their origins, which the loop relies on being
  // consecutive. The user's levels follow by label with case ignored, so "bac pro" comes before
  // "Zèbre" although it was created later.
  for (int o = OCN_Pre_6EME; o <= OCN_Pre_CAP2; ++o) LAttendu.push_back(I.Niveaux[o]);
  LAttendu.insert(LAttendu.end(), {a, b, z});
  EXPECT_EQ(LAffichage, LAttendu);

  const std::vector<uint32_t> LAlpha = Niveaux->IndexAlphabetique()->ListeNumeros();
  ASSERT_EQ(LAlpha.front(), I.NiveauNonDesigne);
  // Gives a position in the list. The checks compare pairs only, so they do not depend on where
  // the remaining predefined labels fall.
  auto Rang = [&](uint32_t n) {
    return std::find(LAlpha.begin(), LAlpha.end(), n) - LAlpha.begin();
  };
  const uint32_t LTerminale = I.Niveaux[OCN_Pre_TERMINALE];
  EXPECT_LT(Rang(a), Rang(LTerminale));
  EXPECT_LT(Rang(a), Rang(b));
  EXPECT_LT(Rang(LTerminale), Rang(z));
  // Here predefined and user levels are mixed by label, so 1ERE precedes 6EME, the reverse of the
  // display order.
  EXPECT_LT(Rang(I.Niveaux[OCN_Pre_1ERE]), Rang(I.Niveaux[OCN_Pre_6EME]));
}

TEST_F(NiveauTest, ApproximateLookupComparesOneRow) {
  const uint32_t e = NiveauEssai(Niveaux, u"Élève");
  const uint32_t d = NiveauEssai(Niveaux, u"DUT");
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"DUT", false), d);
  // The exact lookup compares labels as the index does: case ignored,
  // accents and blanks not.
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"dut", false), d);
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"Eleve", false), 0u);
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"DUT ", false), 0u);
  const uint32_t m = NiveauEssai(Niveaux, u"Master ");
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"dut", true), d);
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"eleve", true), e);
  // The blank at the end of the stored label "Master " is ignored as well, not only blanks in the
  // text searched.
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"MASTER", true), m);
  // Only the row at the converted text is compared: a character outside
  // the code page makes the key "?mega", whose row is another level.
  const uint32_t o = NiveauEssai(Niveaux, u"\u03A9mega");
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"\u03A9mega", false), o);
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"\u03A9mega", true), 0u);
  // The comparison covers the whole label: "DUT" is not accepted as the beginning of "DUT2".
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"DUT2", true), 0u);
  // A character outside the code page becomes '?': no row compares.
  EXPECT_EQ(Niveaux->ChercherParLibelleApproche(u"DUT\u4E00", true), 0u);
  EXPECT_EQ(Niveaux->ChercherParLibelle(u"DUT"), d);
  EXPECT_EQ(Niveaux->ChercherParLibelleExistant(u""), 0u);
  EXPECT_EQ(Niveaux->GetNumeroNiveauVide(), I.NiveauNonDesigne);
}

TEST_F(NiveauTest, ProtectionsDefaultsAndPredefinedLevels) {
  const uint32_t u = NiveauEssai(Niveaux, u"BTS");
  struct TCas {
    uint32_t Numero;
    bool Modifiable;
    bool Supprimable;
  };
  // The two rights are independent: the undesignated level cannot be modified but can be deleted.
  // An absent level has neither right.
  const TCas LCas[] = {
      {u, true, true},
      {I.NiveauNonDesigne, false, true},
      {I.Niveaux[OCN_Pre_6EME], false, false},
      {999, false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Numero);
    EXPECT_EQ(Niveaux->PeutModifier(c.Numero), c.Modifiable);
    EXPECT_EQ(Niveaux->PeutSupprimer(c.Numero), c.Supprimable);
  }
  TypeNiveau r;
  Niveaux->InitialiserArticle(&r);
  for (TypeEtape e : {Etape1, Etape2}) {
    EXPECT_EQ(r.NombreMaxDemandeFamille[e], 4);
    EXPECT_TRUE(r.OptionsDemandeFamille[e].Contient(ODF_AvecCommentaireCE));
    // In binary 0x3F sets the six low bits of the first byte, and 0x1E sets bits 1 to 4, so bit 0
    // is left out of the orientation decisions.
    EXPECT_EQ(r.OptionsDemandeFamille[e].Octets()[0], 0x3F);
    EXPECT_EQ(r.OptionsDecisionOrientation[e].Octets()[0], 0x1E);
  }
  EXPECT_EQ(Niveaux->GetNombreMaxDemandeFamille(u, Etape2), 4);
  // An absent level allows no request at all, not the default of 4.
  EXPECT_EQ(Niveaux->GetNombreMaxDemandeFamille(999, Etape1), 0);

  EXPECT_EQ(Niveaux->GetNumeroStd(OCN_Pre_4EME), I.Niveaux[OCN_Pre_4EME]);
  EXPECT_EQ(Niveaux->GetNumeroStd(OCN_Utilisateur), 0u);
  // Each call breaks one rule: here a free label with a predefined origin already taken, next a
  // label already used.
  EXPECT_THROW(NiveauEssai(Niveaux, u"AUTRE", OCN_Pre_4EME), EExceptionCreationImpossible);
  EXPECT_THROW(NiveauEssai(Niveaux, u"BTS"), EExceptionCreationImpossible);
  EXPECT_TRUE(Niveaux->EstNiveauCollege(I.Niveaux[OCN_Pre_3EME]));
  EXPECT_FALSE(Niveaux->EstNiveauCollege(I.Niveaux[OCN_Pre_2ND]));
  EXPECT_TRUE(Niveaux->EstNiveauLycee(I.Niveaux[OCN_Pre_TERMINALE]));
  EXPECT_FALSE(Niveaux->EstNiveauLycee(I.Niveaux[OCN_Pre_ULIS]));
  EXPECT_FALSE(Niveaux->EstNiveauLycee(u));
}

TEST_F(NiveauTest, ClassLevelTests) {
  struct TCas {
    uint32_t Niveau;
    bool Troisieme;
    bool College;
  };
  const uint32_t u = NiveauEssai(Niveaux, u"BTS");
  const TCas LCas[] = {
      {I.Niveaux[OCN_Pre_3EME], true, true},
      {I.Niveaux[OCN_Pre_6EME], false, true},
      {I.Niveaux[OCN_Pre_2ND], false, false},
      {u, false, false},
      {0, false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Niveau);
    EXPECT_EQ(EstClasseDeTroisieme(Niveaux, c.Niveau), c.Troisieme);
    EXPECT_EQ(EstClasseDeCollege(Niveaux, c.Niveau), c.College);
  }
  EXPECT_TRUE(EstClasseDeNiveauPredefini(Niveaux, I.Niveaux[OCN_Pre_ULIS], OCN_Pre_ULIS));
  // Without its predefined level, no class is of it.
  Niveaux->Supprimer(I.NiveauNonDesigne);
  // With the row gone no level carries that origin. A class without a level, 0, must not be
  // matched with this absence.
  EXPECT_FALSE(EstClasseDeNiveauPredefini(Niveaux, 0, OCN_Util_NonDesigne));
}

TEST(Filiere, PredefinedStreamsAndLookups) {
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TXiFiliere* t = Base->Filieres;
  auto Filiere = [&](TypeGenreFiliere AGenre, UStringView ACourt,
                     TypeOrigineCreationFiliere AOrigine) {
    TypeFiliere r;
    t->InitialiserArticle(&r);
    // Checked at each creation, before the origin is replaced by the one asked for.
    EXPECT_EQ(r.OrigineCreation, OCF_Utilisateur);
    r.Genre = AGenre;
    r.LibelleCourt = UString(ACourt);
    r.OrigineCreation = AOrigine;
    return t->CreerArticle(r);
  };
  const uint32_t p = Filiere(Lycee, u"TSTMG", OCF_Pre_Lycee_TermSTMG);
  const uint32_t u1 = Filiere(Professionnel, u"BP", OCF_Utilisateur);
  const uint32_t u2 = Filiere(Lycee, u"BP", OCF_Utilisateur);
  EXPECT_EQ(t->GetNumeroStd(OCF_Pre_Lycee_TermSTMG), p);
  EXPECT_EQ(t->GetNumeroStd(OCF_Utilisateur), 0u);
  // Two streams share the short label "BP" in different genres, so the genre is needed to reach
  // u2. The label alone answers u1, and case counts, unlike in the level lookup.
  EXPECT_EQ(t->GetNumeroParGenreEtLibelle(Lycee, u"BP"), u2);
  EXPECT_EQ(t->ChercherParLibelleCourt(u"BP"), u1);
  EXPECT_EQ(t->ChercherParLibelleCourt(u"bp"), 0u);
  EXPECT_THROW(Filiere(Lycee, u"BP", OCF_Utilisateur), EExceptionCreationImpossible);
  // Genre and label are both free here; the origin already used by the first stream is what causes
  // the refusal.
  EXPECT_THROW(Filiere(College, u"X", OCF_Pre_Lycee_TermSTMG), EExceptionCreationImpossible);
  EXPECT_FALSE(t->PeutModifier(p));
  EXPECT_FALSE(t->PeutSupprimer(p));
  EXPECT_TRUE(t->PeutSupprimer(u1));
  EXPECT_FALSE(t->PeutSupprimer(999));
}

}  // namespace table_sco_niveau_test

}  // namespace tessaron
