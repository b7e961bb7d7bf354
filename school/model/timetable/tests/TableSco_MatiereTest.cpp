// The subject tables: the approximate and exact label lookups, the defaults
// of new meta-subjects and subjects, the display order of meta-subjects,
// the modern-language tests, the empty subject, and the references.
#include <gtest/gtest.h>

#include <string>

#include "school/model/timetable/tests/BaseMatieresEssai.h"

namespace tessaron {

namespace table_sco_matiere_test {

using namespace base_matieres_essai;

// Runs the meta-subject, subject and sub-subject tables of one test base, where a subject points
// to a meta-subject and a sub-subject to a subject. gtest builds a new fixture for each test, so
// rows and numbers do not carry over. The table pointers are read from Base and have to be
// declared after it, as members are initialised in that order. Tests insert rows through the Essai
// helpers, then query or change them; a failed search answers 0. Tests that need the predefined
// rows create them first, the others see only the rows they insert.
class MatiereTest : public ::testing::Test {
 protected:
  TBaseMatieresEssaiPossedee Base;
  TXiMetaMatiere* Metas = Base->MetaMatieres;
  TXiMatiere* Matieres = Base->Matieres;
  TXiSousMatiere* SousMatieres = Base->SousMatieres;
};

TEST_F(MatiereTest, LaRechercheApprocheNExamineQueLaPremiereEntreeAtteinte) {
  // The blanks of " Français " sort its key before every label: the walk
  // lands on the first entry of the index.
  const uint32_t f = MetaMatiereEssai(Metas, u"FRANÇAIS");
  EXPECT_EQ(Metas->ChercherMetaMatiere(u" Français ", true), f);
  EXPECT_EQ(Metas->ChercherMetaMatiere(u"francais", true), f);
  EXPECT_EQ(Metas->ChercherMetaMatiere(u" Français ", false), 0u);
  EXPECT_EQ(Metas->ChercherMetaMatiere(u"FRANÇAIS", false), f);
  // Another label first in the index: the match further on is not seen.
  MetaMatiereEssai(Metas, u"ANGLAIS");
  EXPECT_EQ(Metas->ChercherMetaMatiere(u" Français ", true), 0u);
  // Without the blanks the key lands on the label itself.
  EXPECT_EQ(Metas->ChercherMetaMatiere(u"Français", true), f);
  // ZOOLOGIE sorts after both labels, so the walk has no entry to land on; that end of the index
  // has to answer 0 as well.
  EXPECT_EQ(Metas->ChercherMetaMatiere(u"ZOOLOGIE", true), 0u);
}

TEST_F(MatiereTest, LaRechercheApprocheDUneMatiereCompareLibelleEtCode) {
  const uint32_t m = MatiereEssai(Matieres, u"MATHÉMATIQUES", u"MATHS");
  struct TCas {
    const char16_t* Libelle;
    const char16_t* Code;
    bool Approche;
    uint32_t Attendu;
  };
  // Label and code must both agree. The approximate mode forgives case and accents but not a
  // shortened code: "math" does not find "MATHS". The exact mode refuses the label without its
  // accent. Two empty texts find nothing, as this base has no empty subject.
  const TCas LCas[] = {
      {u"Mathématiques", u"maths", true, m},  {u"MATHEMATIQUES", u"MATHS", true, m},
      {u"Mathématiques", u"math", true, 0},   {u"MATHÉMATIQUES", u"MATHS", false, m},
      {u"MATHEMATIQUES", u"MATHS", false, 0}, {u"", u"", true, 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Matieres->ChercherMatiere(c.Libelle, c.Code, c.Approche), c.Attendu)
        << VersUtf8(c.Libelle) << " " << VersUtf8(c.Code) << " " << c.Approche;
}

TEST_F(MatiereTest, UneSousMatiereTrouveeAppartientALaMatiereDonnee) {
  const uint32_t a = MatiereEssai(Matieres, u"ANGLAIS", u"ANG");
  const uint32_t b = MatiereEssai(Matieres, u"ALLEMAND", u"ALL");
  // The refusal below needs this order: the key of a must sort before the rows of b, so that the
  // walk from a runs into b's "ORAL". With the numbers reversed the parent check would not be
  // reached.
  ASSERT_LT(a, b);
  // a has no sub-subject: its key lands on b's "ORAL", which is refused.
  const uint32_t oral = SousMatiereEssai(SousMatieres, b, u"ORAL");
  for (bool LApproche : {true, false}) {
    EXPECT_EQ(SousMatieres->ChercherSousMatiere(b, u"ORAL", LApproche), oral);
    EXPECT_EQ(SousMatieres->ChercherSousMatiere(a, u"ORAL", LApproche), 0u);
  }
  // Case and outer blanks are forgiven in approximate mode only; the parent number has to be equal
  // in both modes.
  EXPECT_EQ(SousMatieres->ChercherSousMatiere(b, u" oral ", true), oral);
  EXPECT_EQ(SousMatieres->ChercherSousMatiere(b, u" oral ", false), 0u);
  // The same label in another subject is another row.
  const uint32_t oralA = SousMatiereEssai(SousMatieres, a, u"ORAL");
  EXPECT_EQ(SousMatieres->ChercherParMatiereEtLibelle(a, u"ORAL"), oralA);
  // The second "ORAL" belongs to a, so the list of b still holds one row.
  EXPECT_EQ(SousMatieres->ListerSousMatieres(b), std::vector<uint32_t>{oral});
  EXPECT_EQ(SousMatieres->GetNumeroMatiereMere(oral), b);
  // Numbers without a row do not raise: the parent reads as 0 and the label as an empty text.
  EXPECT_EQ(SousMatieres->GetNumeroMatiereMere(0), 0u);
  EXPECT_EQ(SousMatieres->GetLibelle(99), u"");
}

TEST_F(MatiereTest, UnLibelleQuelconqueDonneUneReponseSansFaute) {
  CreerArticlesInitiauxMatieresEssai(Base.get());
  const uint32_t m = MatiereEssai(Matieres, u"HISTOIRE", u"HG");
  SousMatiereEssai(SousMatieres, m, u"CARTES");
  // Texts that could upset key conversion or comparison: empty, one blank, a lone high surrogate,
  // a lone low surrogate between two letters (the hex escape ends at z, which is no hex digit), a
  // very long accented text, and a noncharacter followed by control characters.
  const UString LTextes[] = {
      u"",
      u" ",
      UString(u"\xD800"),
      UString(u"a\xDC00z"),
      UString(100000, u'é'),
      UString(u"\xFFFF\x0001\t"),
  };
  for (const UString& t : LTextes) {
    for (bool LApproche : {true, false}) {
      EXPECT_EQ(Metas->ChercherMetaMatiere(t, LApproche), 0u);
      // Only the empty text has a row here, the empty subject, whose label and code are both
      // empty. A single blank is not taken for it, even in approximate mode.
      EXPECT_EQ(Matieres->ChercherMatiere(t, t, LApproche),
                t.empty() ? Matieres->NumeroMatiereVide() : 0u);
      EXPECT_EQ(SousMatieres->ChercherSousMatiere(m, t, LApproche), 0u);
    }
    EXPECT_EQ(Matieres->ChercherParLibelle(t), 0u);
  }
}

TEST_F(MatiereTest, LaMatiereVideNeCompteNiNeSeTrouveParLibelle) {
  const uint32_t vide = MatiereEssai(Matieres, u"", u"", OCMa_Vide);
  MatiereEssai(Matieres, u"SVT", u"SVT");
  // Not yet registered: every row counts.
  EXPECT_EQ(Matieres->NombreMatieresReelles(), 2);
  EXPECT_TRUE(Matieres->PeutSupprimer(vide));
  // Creating the row with its origin is not enough: registering its number is what takes it out of
  // the count, which drops from 2 to 1.
  Matieres->SetNumeroMatiereVide(vide);
  EXPECT_EQ(Matieres->NombreMatieresReelles(), 1);
  // The search by label alone leaves the empty subject out, while the search by label and code
  // still reaches it.
  EXPECT_EQ(Matieres->ChercherParLibelle(u""), 0u);
  EXPECT_EQ(Matieres->ChercherParLibelleEtCode(u"", u""), vide);
  EXPECT_EQ(Matieres->GetNumeroStd(OCMa_Vide), vide);
  // The user origin may be shared by many rows, so it designates none of them and answers 0.
  EXPECT_EQ(Matieres->GetNumeroStd(OCMa_Utilisateur), 0u);
  EXPECT_TRUE(TXiMatiere::EstMatiereVide(Matieres->Article(vide)));
  EXPECT_TRUE(Matieres->EstDOrigine(vide, {OCMa_Vide, OCMa_Util_NonDesignee}));
  EXPECT_FALSE(Matieres->EstDOrigine(vide, {OCMa_Utilisateur}));
  // Row 0 is of no origin, not even the user's, whereas reading the origin of the absent row 99
  // gives the user's as a default.
  EXPECT_FALSE(Matieres->EstDOrigine(0, {OCMa_Utilisateur}));
  EXPECT_EQ(Matieres->GetOrigineCreation(99), OCMa_Utilisateur);
  // Emptied, the table designates nothing.
  Matieres->Vider();
  EXPECT_EQ(Matieres->NumeroMatiereVide(), 0u);
}

TEST_F(MatiereTest, ChercherParLibelleTrouveLaPremiereMatiereDuLibelle) {
  const uint32_t x = MatiereEssai(Matieres, u"SPORT", u"B");
  const uint32_t y = MatiereEssai(Matieres, u"SPORT", u"A");
  // Both rows carry the label, and the answer is the one with code A although it was created
  // second: first means first by code, not by creation.
  EXPECT_EQ(Matieres->ChercherParLibelle(u"SPORT"), y);
  EXPECT_EQ(Matieres->ChercherParLibelleEtCode(u"SPORT", u"B"), x);
  EXPECT_EQ(Matieres->ChercherParLibelle(u"SPOR"), 0u);
}

TEST_F(MatiereTest, LesNouvellesLignesPrennentLeursValeursParDefaut) {
  TypeMatiere m;
  // The fields are given other values beforehand, so the checks show that InitialiserArticle
  // overwrites a used record and does not merely rely on its constructor.
  m.OrigineCreation = OCMa_Vide;
  m.NumeroMetaMatiere = 4;
  m.EstExtraite = true;
  Matieres->InitialiserArticle(&m);
  EXPECT_EQ(m.OrigineCreation, OCMa_Utilisateur);
  EXPECT_EQ(m.CouleurMatiere, 0xC0C0C0);
  EXPECT_EQ(m.EffectifParGroupe, 15u);
  EXPECT_EQ(m.NumeroMetaMatiere, 0u);
  EXPECT_FALSE(m.EstExtraite);
  // The forecast parameters of the base decide.
  Base->Previsionnel->SetNombreElevesParGroupeParDefaut(12);
  // The group size is read when a record is initialised: the same record goes from 15 to 12 only
  // because it is initialised again after the setting changed.
  Matieres->InitialiserArticle(&m);
  EXPECT_EQ(m.EffectifParGroupe, 12u);

  TypeMetaMatiere mm;
  mm.Ordre = 3;
  Metas->InitialiserArticle(&mm);
  EXPECT_EQ(mm.OrigineCreation, OCMM_Utilisateur);
  EXPECT_EQ(mm.CouleurMeta, 0x00FFFF);
  // The largest 32-bit unsigned value, so a row numbered 1000 comes before a new one in the order
  // index.
  EXPECT_EQ(mm.Ordre, 0xFFFFFFFFu);
  EXPECT_TRUE(mm.EstAffichee);
  // Ordered after every numbered meta-subject.
  TypeMetaMatiere n;
  Metas->InitialiserArticle(&n);
  n.Libelle = u"A";
  n.Ordre = 1000;
  const uint32_t numerotee = Metas->CreerArticle(n);
  const uint32_t neuve = MetaMatiereEssai(Metas, u"B");
  EXPECT_EQ(Metas->IndexOrdreLibelle()->ListeNumeros(), (std::vector<uint32_t>{numerotee, neuve}));
}

TEST_F(MatiereTest, LOrdreDAffichageMetLaNonDesigneeEnTete) {
  const uint32_t b = MetaMatiereEssai(Metas, u"bio");
  const uint32_t a = MetaMatiereEssai(Metas, u"Allemand");
  const uint32_t nd = MetaMatiereEssai(Metas, u"zzz non désignée", OCMM_Util_NonDesignee);
  const uint32_t c = MetaMatiereEssai(Metas, u"CHIMIE");
  // Case is ignored: Allemand, bio, CHIMIE, where plain character codes would put CHIMIE before
  // bio. The undesignated row leads in spite of its "zzz" label.
  EXPECT_EQ(Metas->IndexAffichage()->ListeNumeros(), (std::vector<uint32_t>{nd, a, b, c}));
  EXPECT_EQ(Metas->GetNumeroNonDesignee(), nd);
  // A renamed row moves.
  TypeMetaMatiere r = Metas->Article(a);
  r.Libelle = u"ZOULOU";
  ASSERT_TRUE(Metas->Modifier(a, r));
  EXPECT_EQ(Metas->IndexAffichage()->ListeNumeros(), (std::vector<uint32_t>{nd, b, c, a}));
}

TEST_F(MatiereTest, LesLanguesVivantesSuiventLeLibelle) {
  CreerArticlesInitiauxMatieresEssai(Base.get());
  const uint32_t lv1 = Metas->GetNumeroStd(OCMM_Pre_LV1);
  const uint32_t lv2 = Metas->GetNumeroStd(OCMM_Pre_LV2);
  // The row is recognised as LV3 from its label, with no predefined origin given.
  const uint32_t lv3 = MetaMatiereEssai(Metas, u"LV3");
  // Fatal on purpose: the row lv1 is read, linked to and modified below, and 0 would make those
  // steps meaningless.
  ASSERT_NE(lv1, 0u);
  EXPECT_TRUE(Metas->EstLV1(lv1));
  EXPECT_TRUE(Metas->EstLV2(lv2));
  EXPECT_TRUE(Metas->EstLV3(lv3));
  for (uint32_t n : {lv1, lv2, lv3}) EXPECT_TRUE(Metas->EstLangueVivante(n));
  EXPECT_FALSE(Metas->EstLangueVivante(Metas->GetNumeroEPS()));
  EXPECT_FALSE(Metas->EstLV1(0));
  const uint32_t m = MatiereEssai(Matieres, u"ANGLAIS", u"ANG", OCMa_Utilisateur, lv1);
  EXPECT_TRUE(Matieres->EstMatiereLV1(m));
  // Renamed: no longer LV1, though still the row of its origin.
  TypeMetaMatiere r = Metas->Article(lv1);
  r.Libelle = u"ANGLAIS LV1";
  ASSERT_TRUE(Metas->Modifier(lv1, r));
  EXPECT_FALSE(Metas->EstLV1(lv1));
  // The subject itself was not touched. Its answer changes because it is worked out from the
  // current label of its meta-subject.
  EXPECT_FALSE(Matieres->EstMatiereLV1(m));
  EXPECT_EQ(Metas->GetNumeroStd(OCMM_Pre_LV1), lv1);
}

TEST_F(MatiereTest, LesOriginesParticulieresDesMetaMatieres) {
  CreerArticlesInitiauxMatieresEssai(Base.get());
  const uint32_t arts = Metas->GetNumeroStd(OCMM_Pre_HistoireDesArts);
  const uint32_t copie = MetaMatiereEssai(Metas, u"HISTOIRE DES ARTS 2");
  EXPECT_TRUE(Metas->EstHistoireDesArts(arts));
  // The label must be equal as a whole; the trailing 2 is enough to refuse it.
  EXPECT_FALSE(Metas->EstHistoireDesArts(copie));
  // Renamed, the row of the origin stays; a user's row of the label counts.
  TypeMetaMatiere r = Metas->Article(arts);
  r.Libelle = u"ARTS";
  // This rename has to come before the next one: labels of meta-subjects are unique, so the copy
  // can take "HISTOIRE DES ARTS" only once the predefined row has given it up.
  ASSERT_TRUE(Metas->Modifier(arts, r));
  EXPECT_TRUE(Metas->EstHistoireDesArts(arts));
  r = Metas->Article(copie);
  r.Libelle = u"HISTOIRE DES ARTS";
  ASSERT_TRUE(Metas->Modifier(copie, r));
  EXPECT_TRUE(Metas->EstHistoireDesArts(copie));
  EXPECT_FALSE(Metas->EstHistoireDesArts(0));
  for (auto o : {OCMM_Pre_Latin, OCMM_Pre_Grec, OCMM_Pre_LangueRegionale})
    EXPECT_TRUE(Metas->EstLatinGrecOuLangueRegionale(Metas->GetNumeroStd(o))) << o;
  EXPECT_FALSE(Metas->EstLatinGrecOuLangueRegionale(Metas->GetNumeroEPS()));
  EXPECT_TRUE(Metas->EstEPS(Metas->GetNumeroEPS()));
  EXPECT_FALSE(Metas->EstEPS(0));
  EXPECT_TRUE(Metas->EstVieScolaire(Metas->GetNumeroStd(OCMM_Pre_VieScolaire)));
  EXPECT_EQ(Metas->GetNumeroStd(OCMM_Utilisateur), 0u);
  EXPECT_EQ(Metas->GetNumeroNonDesignee(), 0u);
}

TEST_F(MatiereTest, LesReferencesSontVerifiees) {
  base_sco_essai::TypeEssaiSco LPilier;
  const uint32_t p = Base->Piliers->CreerArticle(LPilier);
  TypeMetaMatiere mm;
  Metas->InitialiserArticle(&mm);
  mm.Libelle = u"M";
  mm.NumeroPilierDeCompetence = p;
  const uint32_t meta = Metas->CreerArticle(mm);
  EXPECT_EQ(Metas->ListerMetaMatieresDePilier(p), std::vector<uint32_t>{meta});
  mm.Libelle = u"N";
  // Only one pillar exists, so p + 1 designates no row. The label is changed too, which leaves the
  // reference as the sole reason for refusal.
  mm.NumeroPilierDeCompetence = p + 1;
  EXPECT_THROW(Metas->CreerArticle(mm), EExceptionReferencementInvalide);
  const uint32_t m = MatiereEssai(Matieres, u"X", u"X", OCMa_Utilisateur, meta);
  EXPECT_EQ(Matieres->ListerMatieresDeMetaMatiere(meta), std::vector<uint32_t>{m});
  EXPECT_THROW(MatiereEssai(Matieres, u"Y", u"Y", OCMa_Utilisateur, meta + 5),
               EExceptionReferencementInvalide);
  // A sub-subject needs a parent, so 0 is refused here, while a subject may keep 0 as its
  // meta-subject.
  EXPECT_THROW(SousMatiereEssai(SousMatieres, 0, u"S"), EExceptionReferencementInvalide);
  EXPECT_THROW(SousMatiereEssai(SousMatieres, m + 5, u"S"), EExceptionReferencementInvalide);
  // This row completes a chain: S refers to X, and X to M. Each of the two deletions below is
  // refused because the row is still referred to.
  SousMatiereEssai(SousMatieres, m, u"S");
  EXPECT_THROW(Matieres->Supprimer(m), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Metas->Supprimer(meta), EExceptionReferencementArticleSurSuppression);
}

}  // namespace table_sco_matiere_test

}  // namespace tessaron
