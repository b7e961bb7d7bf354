// The grading-service verifier over a graded school: the part services of
// a whole-group service, the fathers (with the fallback that keeps a
// service carrying marks), the sub-subjects of sub-services, the teacher,
// the grading-period relations and a refused repair ending at the cap.
#include <gtest/gtest.h>

#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

using VerificateurService = TEcoleNotee;

// Both turns share one school, and the checking turn leaves its part service missing. The
// correcting turn can therefore meet that older fault too, which is why the checks below go by
// this turn's teacher and service number.
TEST_F(VerificateurService, ServicesPartiesManquantsCreesEnCorrectionSeulement) {
  for (const bool LCorriger : {false, true}) {
    SCOPED_TRACE(LCorriger ? "correcting" : "checking");
    Journal.Appels.clear();
    // Another teacher for each turn keeps the services of the two turns apart in ChercherService.
    const uint32_t LProf = LCorriger ? P2 : P1;
    const uint32_t s = Service(GS_Matiere, Francais, 0, G, LProf);
    // Only the part for C1 is given, so the one for C2 is missing.
    Service(GS_Matiere, Francais, C1, G, LProf, s);
    const UString r = Passe(u"TVerificateurService", LCorriger);
    EXPECT_TRUE(Contient(r, u"Service partie manquant pour le service FRANCAIS (Matière)"))
        << VersUtf8(r);
    // ChercherService gives 0 when it finds no such service, which is what the checking turn must
    // get.
    const uint32_t LPartie = T()->ChercherService(GS_Matiere, Francais, C2, G, LProf);
    EXPECT_EQ(LPartie != 0, LCorriger);
    EXPECT_EQ(Journal.De("Service.CreerPartie " + std::to_string(s)).size(), LCorriger ? 1u : 0u);
    if (LCorriger) {
      EXPECT_TRUE(Contient(r, u"Création du service partie depuis un service en groupe entier"))
          << VersUtf8(r);
      EXPECT_EQ(T()->GetNumeroServicePere(LPartie), s);
    }
  }
}

TEST_F(VerificateurService, PereDeServicePartieRemplaceParLeServiceEnGroupe) {
  const uint32_t LGroupe = Service(GS_Matiere, Francais, 0, G, P1);
  // Same subject, class and teacher as the part service but without the group, which makes it a
  // plausible yet wrong father.
  const uint32_t LClasse = Service(GS_Matiere, Francais, C1, 0, P1);
  const uint32_t LPartie = Service(GS_Matiere, Francais, C1, G, P1, LClasse);
  // The part for C2 is present and has the right father, so no missing part adds to the fault
  // under test.
  Service(GS_Matiere, Francais, C2, G, P1, LGroupe);
  const UString r = Passe(u"TVerificateurService");
  EXPECT_TRUE(Contient(r, u"Erreur de référencement service père du service partie"))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"Correction de l'ident pére du service effectué")) << VersUtf8(r);
  EXPECT_EQ(T()->GetNumeroServicePere(LPartie), LGroupe);
  // The wrong father is untouched by the repair and, as a root, still names itself.
  EXPECT_EQ(T()->GetNumeroServicePere(LClasse), LClasse);
}

TEST_F(VerificateurService, AutoreferenceEtPereDeSousServiceCree) {
  const uint32_t w = Service(GS_Matiere, Maths, C2, 0, P2);
  const uint32_t LAutre = Service(GS_Matiere, Francais, C2, 0, P2);
  // A whole-class service must name itself as father; here it names the one in Maths. EcrirePere
  // takes the father's ident, not its article number, hence GetIdent.
  EcrirePere(LAutre, T()->GetIdent(w));
  const uint32_t LOral = SousMatiere(Francais, u"Oral");
  const uint32_t LSous = Service(GS_SousMatiere, LOral, C1, 0, P1);
  // No French service exists for C1 and P1, so there is no father to find and one has to be
  // created.
  EcrirePere(LSous, 0);
  const UString r = Passe(u"TVerificateurService");
  EXPECT_TRUE(Contient(r, u"Erreur d'autoréférencement service père")) << VersUtf8(r);
  EXPECT_EQ(T()->GetNumeroServicePere(LAutre), LAutre);
  // The missing father is made from the sub-service's record.
  const uint32_t LPere = T()->ChercherService(GS_Matiere, Francais, C1, 0, P1);
  ASSERT_NE(LPere, 0u) << VersUtf8(r);
  EXPECT_EQ(T()->GetNumeroServicePere(LSous), LPere);
  // The space leaves out Service.CreerPartie. One creation is enough, since the other fault is
  // repaired by a change of reference alone.
  EXPECT_EQ(Journal.De("Service.Creer ").size(), 1u);
}

// Without a father to find or make, a service goes only when none of its
// tests carries a mark.
TEST_F(VerificateurService, SansPerePossibleGardeLeServiceNoteSupprimeLAutre) {
  struct TCas {
    const char* Nom;
    bool AvecNote;
    const char16_t* Rapport;
  };
  const TCas LCas[] = {
      {"with a mark", true, u"Non Correction et non suppression de l'ident pére du service"},
      {"without marks", false, u"Suppression du service car non correction de l'ident pére"},
  };
  const uint32_t e = Eleve(u"DURAND");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The service with a mark outlives its turn, so the second case takes another teacher to stay
    // clear of it.
    const uint32_t LProf = c.AvecNote ? P1 : P2;
    const uint32_t LPartie = Service(GS_Matiere, Maths, C1, G, LProf);
    // The test counts on this ident matching no service. With no whole-group service for the
    // teacher either, the repair has no father to fall back on.
    EcrirePere(LPartie, 0x7FFFFF);
    const uint32_t d = Devoir(LPartie);
    // Both cases have a test on the service; only the mark differs. A test without marks does not
    // save the service.
    const uint32_t n = c.AvecNote ? Note(d, e, 12 * 256) : 0;
    const UString r = Passe(u"TVerificateurService");
    EXPECT_TRUE(Contient(r, c.Rapport)) << VersUtf8(r);
    EXPECT_EQ(T()->ArticleExiste(LPartie), c.AvecNote);
    if (c.AvecNote) {
      // The kept service loses its dead reference: the father's ident becomes 0 while the mark
      // stays.
      EXPECT_EQ(T()->Article(LPartie).IdentServicePere, 0u);
      EXPECT_TRUE(B()->XiNoteDEleve()->ArticleExiste(n));
    }
  }
}

TEST_F(VerificateurService, SousMatiereHorsDeLaMatiereDuPereRepriseDansCelleCi) {
  const uint32_t LPere = Service(GS_Matiere, Francais, C1, 0, P1);
  // The sub-subject belongs to Maths while the father service teaches French, which is the
  // mismatch the rule looks for.
  const uint32_t LSous = Service(GS_SousMatiere, SousMatiere(Maths, u"Calcul"), C1, 0, P1, LPere);
  const UString r = Regle(u"TVerificateurService", u"VerifierSousMatiereDeSousService");
  EXPECT_TRUE(Contient(r, u"La sous-matière n'existe pas dans la matière du service"))
      << VersUtf8(r);
  // For a sub-service, NumeroMatiere holds the number of a sub-subject. It must now lead to one
  // that belongs to French and has kept its label.
  const TypeSousMatiere& s = B()->XiSousMatiere()->Article(T()->Article(LSous).NumeroMatiere);
  EXPECT_EQ(s.NumeroMatiereMere, Francais);
  EXPECT_EQ(s.Libelle, u"Calcul");
}

TEST_F(VerificateurService, ProfesseurPerduRemplaceParLeProfesseurNonDesigne) {
  const uint32_t LNonDesigne = Professeur(u"NON DESIGNE");
  // Has to be set before the rule runs, since this is the teacher that the rule puts in place of a
  // lost one.
  B()->XiProfesseur()->SetNumeroProfesseurNonDesigne(LNonDesigne);
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  TypeService x = T()->Article(s);
  x.NumeroProfesseur = 0x7FFFFF;
  // Written straight to the table, so that the service holds a teacher number which leads nowhere
  // when the rule starts.
  ASSERT_TRUE(T()->DoModifier(s, &x));
  Regle(u"TVerificateurService", u"VerifierProfesseurDeService");
  EXPECT_EQ(T()->Article(s).NumeroProfesseur, LNonDesigne);
}

TEST_F(VerificateurService, RelationsPeriodesManquantesCreeesParLaMethodeDeClasse) {
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  const UString r = Regle(u"TVerificateurService", u"VerifierRelationPeriodeNotationService");
  EXPECT_TRUE(Contient(r, u"Il manque au moins une relation période notation service"))
      << VersUtf8(r);
  EXPECT_TRUE(Contient(r, u"Creation de 6 relation(s) périodes(s) notation(s) service(s)"))
      << VersUtf8(r);
  TXiRelationPeriodeNotationService* t = B()->XiRelationPeriodeNotationService();
  // Period 0 has a relation of its own, looked up apart from the loop over the school's periods.
  EXPECT_NE(t->ChercherRelation(0, s), 0u);
  for (uint32_t p : Periodes) {
    const uint32_t n = t->ChercherRelation(p, s);
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(t->Article(n).PeriodeActive);
  }
}

// A creation the service keeps refusing ends at the framework's cap.
TEST_F(VerificateurService, CreationToujoursRefuseeFinitAuPlafond) {
  // The creation is ignored, so the same relations are missing at each new check. Only the cap on
  // corrections ends the repetition, and the report has to say so.
  Journal.Echecs.insert("PeriodeService.Sourd");
  Service(GS_Matiere, Maths, C1, 0, P1);
  const UString r = Regle(u"TVerificateurService", u"VerifierRelationPeriodeNotationService");
  EXPECT_TRUE(Contient(r, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(r);
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
