// The verifiers of tests, their attachments, marks, masks and general
// coefficients over a graded school: a test moved to the service of its
// marked pupils only when correcting, the grading periods of a part
// service's attachment created on its whole-group service, invalid masks
// and coefficients deleted, and the marks of pupils out of class.
#include <gtest/gtest.h>

#include "school/verification/tests/NotationEssai.h"

namespace tessaron {
namespace essai_notation_verifiee {
namespace {

using VerificateursDevoirsNotes = TEcoleNotee;

// The attachment names a service all of whose marked pupils belong to it:
// a check-only pass reports and moves nothing; a correcting pass moves the
// test.
TEST_F(VerificateursDevoirsNotes, ServiceIncoherentDeplaceSeulementEnCorrection) {
  for (const bool LCorriger : {false, true}) {
    SCOPED_TRACE(LCorriger ? "correcting" : "checking");
    const uint32_t LProf = LCorriger ? P2 : P1;
    const uint32_t LAncien = Service(GS_Matiere, Francais, C2, 0, LProf);
    const uint32_t LNouveau = Service(GS_Matiere, Francais, C1, 0, LProf);
    const uint32_t e = Eleve(LCorriger ? u"B" : u"A");
    DansClasse(e, C1);
    const uint32_t d = Devoir(LAncien);
    Note(d, e, 15 * 256);
    const uint32_t r = RelationDevoir(d, LNouveau, Periodes[0]);
    const UString t = Passe(u"TVerificateurRelationDevoirService", LCorriger);
    EXPECT_TRUE(Contient(t, u"NumeroService incohérent")) << VersUtf8(t);
    EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, LCorriger ? LNouveau : LAncien);
    EXPECT_TRUE(B()->XiRelationDevoirService()->ArticleExiste(r));
    if (LCorriger) {
      EXPECT_TRUE(Contient(t, u"Modification article effectuée")) << VersUtf8(t);
    }
  }
}

// A marked pupil outside the attachment's service: the attachment goes,
// the test and its marks stay.
TEST_F(VerificateursDevoirsNotes, ServiceIncoherentHorsDesElevesNotesSupprimeLaRelation) {
  const uint32_t LAncien = Service(GS_Matiere, Francais, C2, 0, P1);
  const uint32_t LAutre = Service(GS_Matiere, Francais, C1, 0, P1);
  const uint32_t e = Eleve(u"A");
  DansClasse(e, C2);
  const uint32_t d = Devoir(LAncien);
  const uint32_t n = Note(d, e, 15 * 256);
  const uint32_t r = RelationDevoir(d, LAutre, Periodes[0]);
  Passe(u"TVerificateurRelationDevoirService");
  EXPECT_FALSE(B()->XiRelationDevoirService()->ArticleExiste(r));
  EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, LAncien);
  EXPECT_TRUE(B()->XiNoteDEleve()->ArticleExiste(n));
}

// A part service's periods are carried by its whole-group service: the
// missing relation is created there, where it is looked up.
TEST_F(VerificateursDevoirsNotes, PeriodeDeRelationSurServicePartieCreeeSurLeServiceEnGroupe) {
  const uint32_t s = Service(GS_Matiere, Maths, 0, G, P1);
  const uint32_t p = Service(GS_Matiere, Maths, C1, G, P1, s);
  const uint32_t d = Devoir(s);
  RelationDevoir(d, p, Periodes[1]);
  const UString t = Passe(u"TVerificateurRelationDevoirService");
  EXPECT_TRUE(Contient(t,
                       u"Il n'y a pas de RelationPeriodeNotationService pour la période "
                       u"principale"))
      << VersUtf8(t);
  const uint32_t r = B()->XiRelationPeriodeNotationService()->ChercherRelation(Periodes[1], s);
  ASSERT_NE(r, 0u) << VersUtf8(t);
  EXPECT_TRUE(B()->XiRelationPeriodeNotationService()->Article(r).PeriodeActive);
  EXPECT_EQ(B()->XiRelationPeriodeNotationService()->ChercherRelation(Periodes[1], p), 0u);
  EXPECT_FALSE(Contient(t, u"NOMBRE MAXIMUM")) << VersUtf8(t);
}

TEST_F(VerificateursDevoirsNotes, CreationDePeriodeToujoursRefuseeFinitAuPlafond) {
  Journal.Echecs.insert("PeriodeService.Sourd");
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  RelationDevoir(Devoir(s), s, Periodes[1]);
  const UString t = Passe(u"TVerificateurRelationDevoirService");
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT")) << VersUtf8(t);
}

TEST_F(VerificateursDevoirsNotes, RelationsManquantesDUnDevoirEnGroupeCreees) {
  const uint32_t s = Service(GS_Matiere, Maths, 0, G, P1);
  const uint32_t p1 = Service(GS_Matiere, Maths, C1, G, P1, s);
  const uint32_t p2 = Service(GS_Matiere, Maths, C2, G, P1, s);
  const uint32_t d = Devoir(s);
  RelationDevoir(d, p1, Periodes[0]);
  const UString t = Regle(u"TVerificateurDevoir", u"VerifierRelationDevoirServiceDeDevoir");
  EXPECT_TRUE(Contient(t, u"1 RelationsDevoirService manquantes")) << VersUtf8(t);
  EXPECT_TRUE(Contient(t, u"1 RelationDevoirService créée(s).")) << VersUtf8(t);
  EXPECT_NE(B()->XiRelationDevoirService()->ChercherRelation(d, p2), 0u);
}

// A test whose service is gone: moved to the service of its attachment
// that holds its marked pupils; without marks, deleted.
TEST_F(VerificateursDevoirsNotes, DevoirSansServiceDeplaceOuSupprime) {
  struct TCas {
    const char* Nom;
    bool AvecNote;
    const char16_t* Rapport;
  };
  const TCas LCas[] = {{"marked", true, u"Le champs NumeroService a été corrigé pour le devoir"},
                       {"unmarked", false, u"Suppression du devoir."}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t w = Service(GS_Matiere, c.AvecNote ? Maths : Francais, C1, 0, P1);
    const uint32_t d = Devoir(w);
    RelationDevoir(d, w, Periodes[0]);
    if (c.AvecNote) {
      const uint32_t e = Eleve(u"A");
      DansClasse(e, C1);
      Note(d, e, 8 * 256);
    }
    TypeDevoir x = B()->XiDevoir()->Article(d);
    x.NumeroService = 0x7FFFFF;
    ASSERT_TRUE(B()->XiDevoir()->DoModifier(d, &x));
    const UString t = Regle(u"TVerificateurDevoir", u"VerifierServiceDeDevoir");
    EXPECT_TRUE(Contient(t, u"Le service du devoir est inexistant.")) << VersUtf8(t);
    EXPECT_TRUE(Contient(t, c.Rapport)) << VersUtf8(t);
    EXPECT_EQ(B()->XiDevoir()->ArticleExiste(d), c.AvecNote);
    if (c.AvecNote) {
      EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, w);
    }
  }
}

// A test attached to a subject service whose sub-service is active in the
// attachment's period goes to a sub-service: one already holding it, else
// a new one (a new sub-subject, coefficient 256, its tests moved); the
// attachment goes. An inactive sub-service leaves it; a refusal keeps it.
TEST_F(VerificateursDevoirsNotes, DevoirDUnServiceAvecSousServicesVersUnSousService) {
  struct TCas {
    const char* Nom;
    bool SousServiceActif;
    bool DejaSurSousService;
    const char* Refus;
    const char16_t* Rapport;
    bool RelationGardee;
  };
  const char16_t* KDeplace =
      u"Déplacement du devoir vers un sous-service et suppression de la relation effectué";
  const TCas LCas[] = {
      {"new sub-service", true, false, nullptr, KDeplace, false},
      {"sub-service already holding it", true, true, nullptr, KDeplace, false},
      {"inactive sub-service", false, false, nullptr, nullptr, true},
      {"creation refused", true, false, "Service.CreerSousService",
       u"Impossible de déplacer le devoir vers un sous-service.", true},
      {"destruction refused", true, false, "RelationDevoir.Detruire",
       u"Déplacement réussi mais destruction de la relation impossible", true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal = {};
    const UString LLibelle = U(c.Nom);
    const uint32_t LMatiere = Matiere(LLibelle.c_str());
    const uint32_t s = Service(GS_Matiere, LMatiere, C1, 0, P1);
    const uint32_t ss = Service(GS_SousMatiere, SousMatiere(LMatiere, u"Oral"), C1, 0, P2, s);
    if (!c.SousServiceActif) {
      TypeRelationPeriodeNotationService p;
      p.NumeroPeriodeNotation = Periodes[0];
      p.NumeroService = ss;
      p.PeriodeActive = false;
      B()->XiRelationPeriodeNotationService()->CreerArticle(p);
    }
    const uint32_t d = Devoir(s);
    const uint32_t r = RelationDevoir(d, s, Periodes[0]);
    if (c.DejaSurSousService) RelationDevoir(d, ss, Periodes[0]);
    const std::string LRefus = c.Refus ? std::string(c.Refus) : std::string();
    if (LRefus == "Service.CreerSousService")
      Journal.Echecs.insert(LRefus + " " + std::to_string(s) + " 256 devoirs " +
                            std::to_string(P1));
    if (LRefus == "RelationDevoir.Detruire")
      Journal.Echecs.insert(LRefus + " " + std::to_string(r));
    const UString t =
        Regle(u"TVerificateurRelationDevoirService", u"VerifierCoeherenceServiceDeRelation");
    EXPECT_EQ(B()->XiRelationDevoirService()->ArticleExiste(r), c.RelationGardee) << VersUtf8(t);
    if (!c.Rapport) {
      EXPECT_EQ(t, u"");
      continue;
    }
    EXPECT_TRUE(Contient(t, u"La relation porte sur un service avec des sous-services."))
        << VersUtf8(t);
    EXPECT_TRUE(Contient(t, c.Rapport)) << VersUtf8(t);
    EXPECT_EQ(Journal.De("Service.CreerSousService").size(), c.DejaSurSousService ? 0u : 1u)
        << "created with coefficient 256, its tests moved, for the service's teacher";
    if (!c.DejaSurSousService && !c.Refus) {
      // The test is on a new sub-service of a new sub-subject of the subject.
      const uint32_t n = B()->XiRelationDevoirService()->RelationsDuDevoir(d).back();
      const TypeService& x = T()->Article(B()->XiRelationDevoirService()->Article(n).NumeroService);
      EXPECT_EQ(x.GenreService, GS_SousMatiere);
      EXPECT_EQ(x.NumeroProfesseur, P1);
      EXPECT_EQ(B()->XiSousMatiere()->Article(x.NumeroMatiere).NumeroMatiereMere, LMatiere);
      EXPECT_NE(n, r);
    }
  }
}

// A check-only pass reports the attachment and moves nothing.
TEST_F(VerificateursDevoirsNotes, DevoirSurServiceAvecSousServicesSeulementSignale) {
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  Service(GS_SousMatiere, SousMatiere(Maths, u"Oral"), C1, 0, P1, s);
  const uint32_t d = Devoir(s);
  const uint32_t r = RelationDevoir(d, s, Periodes[0]);
  const UString t = Passe(u"TVerificateurRelationDevoirService", false);
  EXPECT_TRUE(Contient(t, u"La relation porte sur un service avec des sous-services."))
      << VersUtf8(t);
  EXPECT_TRUE(B()->XiRelationDevoirService()->ArticleExiste(r));
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

TEST_F(VerificateursDevoirsNotes, MasquesEtCoefficientsInvalidesSupprimes) {
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  const uint32_t d = Devoir(s);
  struct TCas {
    uint16_t Valeur;
    bool Garde;
  };
  const TCas LMasques[] = {
      {0xFFFD, true}, {0xFFF9, true}, {0xFFFE, false}, {0x0000, false}, {12 * 256, false}};
  // One mask a mark.
  std::vector<uint32_t> m, n;
  for (const TCas& c : LMasques) {
    n.push_back(Note(d, Eleve(U("E" + std::to_string(n.size()))), 10 * 256));
    TypeMasqueNote r;
    r.NumeroNoteDEleve = n.back();
    r.Masque = c.Valeur;
    m.push_back(B()->XiMasqueNote()->CreerArticle(r));
  }
  const TCas LCoefficients[] = {{0x0100, true}, {0xFFFF, false}, {0xFFFE, false}, {0xFFFD, true}};
  std::vector<uint32_t> k;
  for (const TCas& c : LCoefficients) {
    TypeCoefficientGeneral r;
    B()->XiCoefficientGeneral()->ValeursParDefaut(r);
    r.NumeroClasse = C1;
    r.NumeroMatiere = Maths;
    r.NumeroPeriodeNotation = Periodes[k.size()];
    r.Coefficient = c.Valeur;
    k.push_back(Refs.Creer(B()->XiCoefficientGeneral(), r));
  }
  const UString t = Passe(u"TVerificateurMasqueNote");
  EXPECT_TRUE(Contient(t, u"Valuer du masque incorrect")) << VersUtf8(t);
  const UString u =
      Regle(u"TVerificateurCoefficientGeneral", u"VerifierValeurDeCoefficientGeneral");
  EXPECT_TRUE(Contient(u, u"Coefficient général avec valeur incorrecte")) << VersUtf8(u);
  for (size_t i = 0; i < m.size(); ++i) {
    SCOPED_TRACE("mask " + std::to_string(LMasques[i].Valeur));
    EXPECT_EQ(B()->XiMasqueNote()->ArticleExiste(m[i]), LMasques[i].Garde);
  }
  for (size_t i = 0; i < k.size(); ++i) {
    SCOPED_TRACE("coefficient " + std::to_string(LCoefficients[i].Valeur));
    EXPECT_EQ(B()->XiCoefficientGeneral()->ArticleExiste(k[i]), LCoefficients[i].Garde);
  }
  for (uint32_t x : n) EXPECT_TRUE(B()->XiNoteDEleve()->ArticleExiste(x));
}

// A pupil in no class on the test's date: reported; a special mark code is
// deleted, a numeric mark stays.
TEST_F(VerificateursDevoirsNotes, NoteDEleveSansClasseALaDateDuDevoir) {
  struct TCas {
    const char16_t* Nom;
    uint16_t Note;
    bool Garde;
  };
  const TCas LCas[] = {{u"absent code", 0xFFFF, false},
                       {u"exempted code", 0xFFF9, false},
                       {u"numeric mark", 12 * 256 + 50, true}};
  const uint32_t s = Service(GS_Matiere, Maths, C1, 0, P1);
  const uint32_t d = Devoir(s);
  std::vector<uint32_t> n;
  for (const TCas& c : LCas) n.push_back(Note(d, Eleve(c.Nom), c.Note));
  const uint32_t LInscrit = Eleve(u"INSCRIT");
  DansClasse(LInscrit, C1);
  const uint32_t LNoteInscrit = Note(d, LInscrit, 0xFFFF);
  const UString t = Passe(u"TVerificateurNoteDEleve");
  EXPECT_TRUE(Contient(t, u"mais pas de classe à la date du devoir")) << VersUtf8(t);
  for (size_t i = 0; i < n.size(); ++i) {
    SCOPED_TRACE(VersUtf8(LCas[i].Nom));
    EXPECT_EQ(B()->XiNoteDEleve()->ArticleExiste(n[i]), LCas[i].Garde);
  }
  EXPECT_TRUE(B()->XiNoteDEleve()->ArticleExiste(LNoteInscrit));
}

}  // namespace
}  // namespace essai_notation_verifiee
}  // namespace tessaron
