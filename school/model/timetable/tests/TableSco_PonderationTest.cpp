// The weighting, modality and post tables, and what the ten subject,
// weighting, modality and post tables protect and refuse: the advisory
// answers of PeutModifier and PeutSupprimer, the unique keys, the values,
// order and texts of weightings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

namespace table_sco_ponderation_test {

using namespace base_matieres_essai;

class PonderationTest : public ::testing::Test {
 protected:
  TBaseMatieresEssaiPossedee Base;
  TArticlesInitiauxMatieresEssai I = CreerArticlesInitiauxMatieresEssai(Base.get());
  TXiPonderation* Ponderations = Base->Ponderations;
};

// The decimal separator of the number settings, for one test.
class SeparateurDecimalPonderation {
 public:
  // Keeps the separator in force before replacing it: the initialiser list runs ahead of the body,
  // so FAvant gets the old value. The setting is shared beyond this object and would otherwise
  // leak into later tests.
  explicit SeparateurDecimalPonderation(char16_t c)
      : FAvant(ParametresTextesDurees().Nombres.SeparateurDecimal) {
    ParametresTextesDurees().Nombres.SeparateurDecimal = c;
  }
  // Restores the setting when the object goes out of scope, which also covers a test that returns
  // early on a fatal check.
  ~SeparateurDecimalPonderation() { ParametresTextesDurees().Nombres.SeparateurDecimal = FAvant; }

 private:
  char16_t FAvant;
};

TEST_F(PonderationTest, LesProtectionsDesDixTables) {
  TBaseMatieresEssai* b = Base.get();
  const uint32_t LNonDesignee = MetaMatiereEssai(b->MetaMatieres, u"?", OCMM_Util_NonDesignee);
  const uint32_t LMetaUtil = MetaMatiereEssai(b->MetaMatieres, u"CINÉMA");
  const uint32_t LMatiereND = MatiereEssai(b->Matieres, u"?", u"?", OCMa_Util_NonDesignee);
  const uint32_t LMatiereUtil = MatiereEssai(b->Matieres, u"CINÉMA", u"CIN");
  const uint32_t LSous = SousMatiereEssai(b->SousMatieres, LMatiereUtil, u"ORAL");
  TypeSurMatiere LSur;
  LSur.Libelle = u"ARTS";
  const uint32_t LSurUtil = b->SurMatieres->CreerArticle(LSur);
  const uint32_t LLibelleUtil = LigneLibelleEssai(b->LibellesCours, u"Atelier", OCLC_Utilisateur);
  const uint32_t LPondUtil = PonderationEssai(Ponderations, 45, 60);
  const uint32_t LModUtil = ModaliteEssai(b->Modalites, u"AP");
  const uint32_t LAffUtil = LigneLibelleEssai(b->ModalitesAffectation, u"STAGE", OCMA_Utilisateur);
  const uint32_t LServUtil = LigneLibelleEssai(b->ModalitesService, u"AUTRE", OCMS_Utilisateur);
  const uint32_t LNatUtil = LigneLibelleEssai(b->NaturesSupport, u"XYZ", OCNS_Utilisateur);
  // Far above the numbers in use; the loop confirms with ArticleExiste that no row has it.
  constexpr uint32_t KAbsent = 999;
  struct TCas {
    const char* Nom;
    // A pointer to the common base class, so that tables with different record types fit in one
    // list and get the same calls.
    TXiClientServeur_* Table;
    uint32_t Numero;
    bool Modifiable;
    bool Supprimable;
  };
  // The answers for an absent row differ by table: meta-subjects and course labels say no, while
  // subjects, sub-subjects, weightings, modalities, assignments and support natures say yes. The
  // two rights may also part: the protected weighting can be modified but not deleted, the
  // undesignated meta-subject deleted but not modified.
  const TCas LCas[] = {
      {"méta prédéfinie", b->MetaMatieres, b->MetaMatieres->GetNumeroStd(OCMM_Pre_Francais), false,
       false},
      {"méta non désignée", b->MetaMatieres, LNonDesignee, false, true},
      {"méta utilisateur", b->MetaMatieres, LMetaUtil, true, true},
      {"méta absente", b->MetaMatieres, KAbsent, false, false},
      {"matière vide", b->Matieres, I.MatiereVide, false, false},
      {"matière non désignée", b->Matieres, LMatiereND, true, true},
      {"matière utilisateur", b->Matieres, LMatiereUtil, true, true},
      {"matière absente", b->Matieres, KAbsent, true, true},
      {"sous-matière", b->SousMatieres, LSous, true, true},
      {"sous-matière absente", b->SousMatieres, KAbsent, true, true},
      {"sur-matière", b->SurMatieres, LSurUtil, true, true},
      {"libellé prédéfini", b->LibellesCours, b->LibellesCours->GetNumeroStd(OCLC_Pre_TD), false,
       false},
      {"libellé utilisateur", b->LibellesCours, LLibelleUtil, true, true},
      {"libellé absent", b->LibellesCours, KAbsent, false, false},
      {"pondération par défaut", Ponderations, I.PonderationDefaut, false, false},
      {"pondération protégée", Ponderations, I.PonderationProtegee, true, false},
      {"pondération utilisateur", Ponderations, LPondUtil, true, true},
      {"pondération absente", Ponderations, KAbsent, true, true},
      {"modalité vide", b->Modalites, I.ModaliteVide, false, false},
      {"modalité CG", b->Modalites, I.ModaliteCG, false, false},
      {"modalité utilisateur", b->Modalites, LModUtil, true, true},
      {"modalité absente", b->Modalites, KAbsent, true, true},
      {"affectation prédéfinie", b->ModalitesAffectation,
       b->ModalitesAffectation->GetNumeroStd(OCMA_Pre_Remplacement), false, false},
      {"affectation utilisateur", b->ModalitesAffectation, LAffUtil, true, true},
      {"affectation absente", b->ModalitesAffectation, KAbsent, true, true},
      {"service prédéfini", b->ModalitesService,
       b->ModalitesService->GetNumeroStd(OCMS_Pre_MiTemps), false, false},
      {"service utilisateur", b->ModalitesService, LServUtil, true, true},
      {"nature prédéfinie", b->NaturesSupport, b->NaturesSupport->GetNumeroStd(OCNS_Pre_SNB), false,
       false},
      {"nature utilisateur", b->NaturesSupport, LNatUtil, true, true},
      {"nature absente", b->NaturesSupport, KAbsent, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // GetNumeroStd gives 0 when it finds no row; without this check a missing predefined row would
    // be questioned as number 0.
    ASSERT_NE(c.Numero, 0u);
    EXPECT_EQ(c.Table->ArticleExiste(c.Numero), c.Numero != KAbsent);
    // The answer is advice about protection and does not prove that the row exists, as the absent
    // cases show. Callers that need the row must test for it separately.
    EXPECT_EQ(c.Table->PeutModifier(c.Numero), c.Modifiable);
    EXPECT_EQ(c.Table->PeutSupprimer(c.Numero), c.Supprimable);
  }
  EXPECT_TRUE(b->NaturesSupport->EstPredefini(b->NaturesSupport->GetNumeroStd(OCNS_Pre_BMP)));
  EXPECT_FALSE(b->NaturesSupport->EstPredefini(LNatUtil));
  EXPECT_FALSE(b->NaturesSupport->EstPredefini(KAbsent));
}

TEST_F(PonderationTest, UneProtectionAnnuleeAvecSaTransactionDisparait) {
  const uint32_t p = PonderationEssai(Ponderations, 30, 60);
  Ponderations->DebutTransaction();
  // The protection is added inside the transaction, so the rollback has to take it back along with
  // any row changes; otherwise p would stay impossible to delete.
  Ponderations->AjouterNumeroProtege(p);
  EXPECT_TRUE(Ponderations->EstNumeroProtege(p));
  EXPECT_FALSE(Ponderations->PeutSupprimer(p));
  Ponderations->Rollback();
  EXPECT_FALSE(Ponderations->EstNumeroProtege(p));
  EXPECT_TRUE(Ponderations->PeutSupprimer(p));
  // The deletion is really carried out, to show that PeutSupprimer and Supprimer agree once the
  // protection is gone.
  EXPECT_TRUE(Ponderations->Supprimer(p));
  // Committed, it stays; emptied with the table, it goes.
  Ponderations->DebutTransaction();
  Ponderations->AjouterNumeroProtege(I.PonderationDefaut);
  Ponderations->Commit();
  EXPECT_TRUE(Ponderations->EstNumeroProtege(I.PonderationDefaut));
  // Emptying must also clear the protected numbers and the default number, which would otherwise
  // refer to rows that no longer exist.
  Ponderations->Vider();
  EXPECT_FALSE(Ponderations->EstNumeroProtege(I.PonderationDefaut));
  EXPECT_FALSE(Ponderations->EstNumeroProtege(I.PonderationProtegee));
  EXPECT_EQ(Ponderations->NumeroPonderationParDefaut(), 0u);
}

TEST_F(PonderationTest, ValeursEtOrdreDesPonderations) {
  const uint32_t LTrente = PonderationEssai(Ponderations, 30, 30);
  // A zero denominator is not divided by: the value is defined as 0, and the duration weighted by
  // it below becomes 0 too.
  const uint32_t LSansDenominateur = PonderationEssai(Ponderations, 45, 0);
  const uint32_t LDemi = PonderationEssai(Ponderations, 30, 60);
  const double KInf = std::numeric_limits<double>::infinity();
  // Infinity over infinity is not a number. Such a value compares false with everything, so the
  // index needs a fixed place for it to keep a consistent order.
  const uint32_t LIndefinie = PonderationEssai(Ponderations, KInf, KInf);
  EXPECT_EQ(Ponderations->GetValeur(LTrente), 1.0);
  EXPECT_EQ(Ponderations->GetValeur(I.PonderationDefaut), 1.0);
  EXPECT_EQ(Ponderations->GetValeur(LSansDenominateur), 0.0);
  EXPECT_TRUE(std::isnan(Ponderations->GetValeur(LIndefinie)));
  // An absent weighting counts as 1, so it leaves what it is applied to unchanged.
  EXPECT_EQ(Ponderations->GetValeur(999), 1.0);
  // Not-a-number first, then by value, equal values by article number.
  EXPECT_EQ(Ponderations->IndexValeur()->ListeNumeros(),
            (std::vector<uint32_t>{LIndefinie, LSansDenominateur, LDemi, I.PonderationProtegee,
                                   I.PonderationDefaut, LTrente}));
  // 30/30 and 60/60 have the same value but remain two rows: the search compares numerator and
  // denominator, not their quotient.
  EXPECT_EQ(Ponderations->ChercherParFraction(30, 30), LTrente);
  EXPECT_EQ(Ponderations->ChercherParFraction(60, 60), I.PonderationDefaut);

  const TypeDuree LDuree(0.25);
  struct TCas {
    uint32_t Numero;
    double Attendu;
  };
  // For the duration 0.25, the weighting 30/60 gives 0.25 × 0.5 = 0.125, while 0 and 999 leave
  // 0.25 as it is. These numbers are exact in binary, so they can be compared without a tolerance.
  const TCas LCas[] = {
      {999, 0.25}, {0, 0.25}, {LDemi, 0.125}, {LSansDenominateur, 0.0}, {LTrente, 0.25}};
  for (const TCas& c : LCas)
    EXPECT_EQ(static_cast<double>(Ponderations->AppliquerPonderation(LDuree, c.Numero)), c.Attendu)
        << c.Numero;
}

TEST_F(PonderationTest, LeTexteDUnePonderationSuitLeSeparateurDecimal) {
  const uint32_t p = PonderationEssai(Ponderations, 37.5, 60);
  // One third shows the limit of 15 digits after the separator, and 1e20 the switch to exponent
  // form, written without a plus sign.
  const uint32_t q = PonderationEssai(Ponderations, 1.0 / 3, 1e20);
  EXPECT_EQ(Ponderations->GetTexte(I.PonderationDefaut), u"60/60");
  EXPECT_EQ(Ponderations->GetTexte(p), u"37,5/60");
  EXPECT_EQ(Ponderations->GetTexte(q), u"0,333333333333333/1E20");
  EXPECT_EQ(Ponderations->GetTexte(999), u"");
  // From here to the end of the test the separator is a point. The same row now gives "37.5/60",
  // so its text is made at each call and not stored; the comma checks have to stay above.
  SeparateurDecimalPonderation s(u'.');
  EXPECT_EQ(Ponderations->GetTexte(p), u"37.5/60");
}

TEST_F(PonderationTest, LesClesUniquesRefusentLesDoublons) {
  TBaseMatieresEssai* b = Base.get();
  // This row and the two below are the originals which some of the cases duplicate; the other
  // cases clash with initial rows.
  const uint32_t LMatiere = MatiereEssai(b->Matieres, u"ANGLAIS", u"ANG");
  SousMatiereEssai(b->SousMatieres, LMatiere, u"ORAL");
  TypeSurMatiere LSur;
  LSur.Libelle = u"ARTS";
  b->SurMatieres->CreerArticle(LSur);
  struct TCas {
    const char* Nom;
    // The creation is wrapped in a function so that it runs inside EXPECT_THROW and not while the
    // list is built. The captures are references, valid because the list does not outlive the
    // test.
    std::function<void()> Creer;
  };
  // Where a table has both a label or code key and an origin key, each gets its own case: a taken
  // label with a free origin, then a free label with a taken origin. For instance "AUTRE" is new,
  // so only OCMM_Pre_LV1 can cause the refusal.
  const TCas LCas[] = {
      {"libellé de méta-matière", [&] { MetaMatiereEssai(b->MetaMatieres, u"FRANÇAIS"); }},
      {"origine de méta-matière",
       [&] { MetaMatiereEssai(b->MetaMatieres, u"AUTRE", OCMM_Pre_LV1); }},
      {"libellé et code de matière", [&] { MatiereEssai(b->Matieres, u"ANGLAIS", u"ANG"); }},
      {"origine de matière", [&] { MatiereEssai(b->Matieres, u"V", u"V", OCMa_Vide); }},
      {"sous-matière d'une matière", [&] { SousMatiereEssai(b->SousMatieres, LMatiere, u"ORAL"); }},
      {"sur-matière", [&] { b->SurMatieres->CreerArticle(LSur); }},
      {"libellé de cours",
       [&] { LigneLibelleEssai(b->LibellesCours, u"Cours général", OCLC_Utilisateur); }},
      {"origine de libellé de cours",
       [&] { LigneLibelleEssai(b->LibellesCours, u"Cours", OCLC_Pre_General); }},
      {"fraction", [&] { PonderationEssai(Ponderations, 50, 60); }},
      {"code de modalité", [&] { ModaliteEssai(b->Modalites, u"CG"); }},
      {"origine de modalité", [&] { ModaliteEssai(b->Modalites, u"X", OCMod_Vide); }},
      {"libellé d'affectation",
       [&] { LigneLibelleEssai(b->ModalitesAffectation, u"POSTE DEF", OCMA_Utilisateur); }},
      {"origine d'affectation",
       [&] { LigneLibelleEssai(b->ModalitesAffectation, u"AUTRE", OCMA_Pre_PosteDefinitif); }},
      {"libellé de service",
       [&] { LigneLibelleEssai(b->ModalitesService, u"MI-TMPS", OCMS_Utilisateur); }},
      {"origine de service",
       [&] { LigneLibelleEssai(b->ModalitesService, u"AUTRE", OCMS_Pre_TempsPlein); }},
      {"libellé de nature",
       [&] { LigneLibelleEssai(b->NaturesSupport, u"PEPS", OCNS_Utilisateur); }},
      {"origine de nature", [&] { LigneLibelleEssai(b->NaturesSupport, u"AUTRE", OCNS_Pre_CH); }},
  };
  for (const TCas& c : LCas) EXPECT_THROW(c.Creer(), EExceptionCreationImpossible) << c.Nom;
  // What the keys allow: 30/30 beside 60/60, a sub-subject label in another
  // subject, a subject label with another code, any number of user rows.
  PonderationEssai(Ponderations, 30, 30);
  // The inner call creates a second "ANGLAIS" under the code "ANG2", and its new number makes
  // "ORAL" free again.
  SousMatiereEssai(b->SousMatieres, MatiereEssai(b->Matieres, u"ANGLAIS", u"ANG2"), u"ORAL");
  LigneLibelleEssai(b->NaturesSupport, u"A", OCNS_Utilisateur);
  LigneLibelleEssai(b->NaturesSupport, u"B", OCNS_Utilisateur);
}

TEST_F(PonderationTest, LesModalitesSeTrouventParCodeParOrigineEtParModaliteNationale) {
  TXiModalite* m = Base->Modalites;
  base_sco_essai::TypeEssaiSco LGep;
  // Modalities refer to this row, so it has to exist before the first of them is created with g.
  const uint32_t g = Base->ModalitesGEP->CreerArticle(LGep);
  TypeModalite r;
  m->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroModaliteGEP, 0u);
  EXPECT_EQ(r.OrigineCreation, OCMod_Utilisateur);
  r.Code = u"AP";
  r.NumeroModaliteGEP = g;
  const uint32_t ap = m->CreerArticle(r);
  r.Code = u"AP2";
  // The record is reused with only its code changed, so both modalities refer to the same g.
  const uint32_t ap2 = m->CreerArticle(r);
  r.Code = u"X";
  // No row has the number g + 1. The code "X" is unused, which leaves the reference as the only
  // ground for refusal, hence another exception than for a duplicate.
  r.NumeroModaliteGEP = g + 1;
  EXPECT_THROW(m->CreerArticle(r), EExceptionReferencementInvalide);
  EXPECT_EQ(m->ChercherParCode(u"CG"), I.ModaliteCG);
  EXPECT_EQ(m->ChercherParCode(u"ZZ"), 0u);
  // Two modalities share g: the single search returns the first, the list returns both.
  EXPECT_EQ(m->ChercherParModaliteGEP(g), ap);
  EXPECT_EQ(m->ListerModalitesDeModaliteGEP(g), (std::vector<uint32_t>{ap, ap2}));
  EXPECT_EQ(m->GetNumeroStd(OCMod_Pre_CG), I.ModaliteCG);
  EXPECT_EQ(m->GetNumeroStd(OCMod_Vide), I.ModaliteVide);
  EXPECT_EQ(m->GetNumeroStd(OCMod_Utilisateur), 0u);
  // The designated numbers follow the rows and the table.
  m->Vider();
  EXPECT_EQ(m->NumeroModaliteVide(), 0u);
  EXPECT_EQ(m->NumeroModaliteCG(), 0u);
}

TEST_F(PonderationTest, LesLignesPredefiniesDesPostes) {
  struct TCas {
    TXiClientServeur_* Table;
    // Each table has its own origin type, so these functions take a plain int and convert it,
    // letting one loop serve the three tables.
    std::function<uint32_t(UStringView)> ParLibelle;
    std::function<uint32_t(int)> ParOrigine;
    std::vector<std::pair<int, UString>> Lignes;
  };
  TBaseMatieresEssai* b = Base.get();
  const TCas LCas[] = {
      {b->ModalitesAffectation,
       [&](UStringView l) { return b->ModalitesAffectation->ChercherParLibelle(l); },
       [&](int o) {
         return b->ModalitesAffectation->GetNumeroStd(TypeOrigineCreationModaliteAffectation(o));
       },
       {{1, u"POSTE DEF"}, {2, u"REMPLACEME"}}},
      {b->ModalitesService,
       [&](UStringView l) { return b->ModalitesService->ChercherParLibelle(l); },
       [&](int o) {
         return b->ModalitesService->GetNumeroStd(TypeOrigineCreationModaliteService(o));
       },
       {{1, u"TMPS PLEIN"}, {2, u"TMPS PART"}, {3, u"MI-TMPS"}}},
      {b->NaturesSupport,
       [&](UStringView l) { return b->NaturesSupport->ChercherParLibelle(l); },
       [&](int o) { return b->NaturesSupport->GetNumeroStd(TypeOrigineCreationNatureSupport(o)); },
       {{1, u"BMP"}, {2, u"CH"}, {3, u"PEPS"}, {4, u"SNB"}}},
  };
  for (const TCas& c : LCas) {
    // The count is checked as well, since a row beyond the expected ones would not be noticed by
    // the searches below.
    EXPECT_EQ(c.Table->NbArticles(), static_cast<int32_t>(c.Lignes.size()));
    for (const auto& [o, l] : c.Lignes) {
      // Without this check a label and an origin that are both missing would each give 0 and pass
      // the equality that follows.
      EXPECT_NE(c.ParOrigine(o), 0u) << VersUtf8(l);
      EXPECT_EQ(c.ParLibelle(l), c.ParOrigine(o)) << VersUtf8(l);
    }
    // Origin 0 belongs to the user's rows and designates no single one.
    EXPECT_EQ(c.ParOrigine(0), 0u);
  }
  TypeModaliteAffectation r;
  // A predefined origin is put in first, so that the check shows it being replaced by the user's.
  r.OrigineCreation = OCMA_Pre_Remplacement;
  b->ModalitesAffectation->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCMA_Utilisateur);
}

TEST(Ponderation, LesEnregistrementsGardentLOrdreDeLeursChamps) {
  struct TCas {
    const TInfoType* Type;
    std::vector<UString> Champs;
  };
  // Names are compared in sequence, Ident first, so a field added, removed, renamed or moved in
  // one of these records fails here. Whoever changes a record has to change its list deliberately.
  const TCas LCas[] = {
      {InfoType<TypeMetaMatiere>(),
       {u"Ident", u"OrigineCreation", u"Libelle", u"LibelleLong", u"CouleurMeta", u"Ordre",
        u"EstAffichee", u"NumeroPilierDeCompetence"}},
      {InfoType<TypeMatiere>(),
       {u"Ident", u"OrigineCreation", u"Code", u"Libelle", u"LibelleLong", u"CouleurMatiere",
        u"NumeroMetaMatiere", u"NumeroDiscipline", u"EffectifParGroupe", u"EstExtraite",
        u"EstSpecialite", u"EstLVE"}},
      {InfoType<TypeSousMatiere>(), {u"Ident", u"NumeroMatiereMere", u"Libelle"}},
      {InfoType<TypeSurMatiere>(), {u"Ident", u"Libelle"}},
      {InfoType<TypeLibelleCours>(), {u"Ident", u"OrigineCreation", u"Libelle"}},
      {InfoType<TypePonderation>(), {u"Ident", u"Numerateur", u"Denominateur", u"DepuisSTSWEB"}},
      {InfoType<TypeModalite>(),
       {u"Ident", u"OrigineCreation", u"NumeroModaliteGEP", u"Code", u"Libelle"}},
      {InfoType<TypeModaliteAffectation>(), {u"Ident", u"OrigineCreation", u"Libelle"}},
      {InfoType<TypeModaliteService>(), {u"Ident", u"OrigineCreation", u"Libelle"}},
      {InfoType<TypeNatureSupport>(), {u"Ident", u"OrigineCreation", u"Libelle"}},
  };
  for (const TCas& c : LCas) {
    std::vector<UString> LNoms;
    for (const auto& ch : c.Type->Champs) LNoms.push_back(ch.Nom);
    // The type's own name is added to the message, as the list of fields alone may not tell which
    // record differs.
    EXPECT_EQ(LNoms, c.Champs) << VersUtf8(c.Type->Nom);
  }
  // Field 1 is Numerateur, because Ident is field 0; its size of 8 bytes is fixed here.
  EXPECT_EQ(InfoType<TypePonderation>()->Champs[1].Type->Taille32, 8u);
  // These enumerators are pinned by number: inserting another one before them would shift their
  // values and fail here.
  EXPECT_EQ(static_cast<int>(OCMM_Util_NonDesignee), 31);
  EXPECT_EQ(static_cast<int>(OCMa_Util_ReservationSalle), 3);
  EXPECT_EQ(static_cast<int>(OCNS_Pre_SNB), 4);
}

}  // namespace table_sco_ponderation_test

}  // namespace tessaron
