// The grading-service queries of the school base: a pupil's services, the
// attachment of an assessment for a pupil, activity and closing in periods,
// the grading period of a date and of a class, and a service's label.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/EcoleNotationEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {
namespace requetes_service_notation_test {
namespace {

using V = std::vector<uint32_t>;

class RequetesServiceNotation : public TEcoleNotationEssai {
 protected:
  TRequetesServiceNotation* Q() { return Base->RequetesServiceNotation(); }
};

// Class A and group G drawn from A and B: a pupil of A follows A's
// whole-class service and G's part service for A, not G's whole-group
// service nor its part service for B; with parts asked, the whole-group
// service counts through its part for A.
TEST_F(RequetesServiceNotation, LesServicesDUnEleve) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b});
  const uint32_t x = Eleve(u"X");
  Dans(x, a, KDebut, KFin);
  const uint32_t LDeA = ServiceMatiere(u"Français", a, 0);
  const uint32_t LDeB = ServiceMatiere(u"Anglais", b, 0);
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPartA = ServicePartie(LDeG, a), LPartB = ServicePartie(LDeG, b);
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(x, false, KDebut, KFin)), (V{LDeA, LPartA}));
  EXPECT_TRUE(Q()->EstServiceDeLEleve(LDeG, x, true, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeG, x, false, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LPartB, x, true, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeB, x, false, false, KDebut, KFin));
  EXPECT_FALSE(Q()->EstServiceDeLEleve(LDeA + 99, x, true, false, KDebut, KFin));
  // Out of the class from December: nothing after it.
  const uint32_t y = Eleve(u"Y");
  Dans(y, b, KDebut, 45990);
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(y, false, KDebut, KFin)), (V{LDeB, LPartB}));
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleve(y, false, 46000, KFin)), V{});
  // The pupils of each kind of service.
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LPartA, KDebut, KFin)), V{x});
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeG, KDebut, KFin)), (V{x, y}));
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeB, 46000, KFin)), V{});
  EXPECT_EQ(Liste(Q()->EnsembleElevesDuService(LDeA + 99, KDebut, KFin)), V{});
}

// The attachment of an assessment for a pupil goes by his only class at the
// assessment's date; two classes that day, or none, give no attachment.
TEST_F(RequetesServiceNotation, LaRelationDUnDevoirPourUnEleve) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPartA = ServicePartie(LDeG, a), LPartB = ServicePartie(LDeG, b);
  const uint32_t d = Devoir(LPartA, 45950);
  const uint32_t rb = Attacher(d, LPartB, 0);
  const uint32_t ra = Attacher(d, LPartA, 0);
  const uint32_t x = Eleve(u"X"), y = Eleve(u"Y"), z = Eleve(u"Z");
  Dans(x, a, KDebut, KFin);
  Dans(y, a, KDebut, KFin);
  Dans(y, b, 45940, 45960);  // in both classes on the day
  TypeRelationDevoirService r;
  uint32_t n = 0;
  EXPECT_TRUE(Q()->ChercherRelationDevoirDeLEleve(x, d, r, n));
  EXPECT_EQ(n, ra);
  EXPECT_EQ(r.NumeroService, LPartA);
  EXPECT_EQ(Q()->GetServiceDuDevoirPourLEleve(x, d), LPartA);
  EXPECT_FALSE(Q()->ChercherRelationDevoirDeLEleve(y, d, r, n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Q()->GetNumeroRelationDevoirDeLEleve(z, d), 0u);
  EXPECT_EQ(Q()->GetNumeroRelationDevoirDeLEleve(x, d + 99), 0u);
  (void)rb;
}

// Activity over bounds: a missing service is active, a service without any
// relation is not over the year; kinds 0 and 3 are always active; a period
// with no relation leaves the service active; a part service answers by its
// whole-group service.
TEST_F(RequetesServiceNotation, ActiviteSurBornes) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A");
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  const auto Bornes = [](uint8_t AGenre, uint32_t APeriode) {
    TypeBornesPeriode b;
    b.Genre = AGenre;
    b.NumeroPeriodeNotation = APeriode;
    return b;
  };
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s + 99, Bornes(1, 0)));
  EXPECT_FALSE(Q()->EstServiceActifSurBornes(s, Bornes(1, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(0, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(3, 0)));
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(s, Bornes(2, T1)));
  ActiverService(LDeG, T2, false);
  ActiverService(LDeG, T3, true);
  EXPECT_TRUE(Q()->EstServiceActifSurBornes(LPart, Bornes(1, 0)));
  EXPECT_FALSE(Q()->EstServiceActifSurBornes(LPart, Bornes(2, T2)));
  EXPECT_TRUE(Q()->EstServiceActifDansPeriode(0, s));
  EXPECT_FALSE(Q()->EstServiceActifDansPeriode(T1, s));
  EXPECT_TRUE(Q()->EstServiceActifDansPeriode(T3, LPart));
  EXPECT_EQ(Q()->NombrePeriodesStdActivesDuService(LPart), 1);
}

// A locked assessment whose attachment's period is closed for its class
// gives 3; each alone gives its bit; a missing one 0.
TEST_F(RequetesServiceNotation, EtatDeVerrouillageDUnDevoir) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A");
  const uint32_t s = ServiceMatiere(u"Français", a, 0);
  ActiverService(s, T1, true);
  const uint32_t LVerrouille = Devoir(s, 45950, true), LLibre = Devoir(s, 45951);
  Attacher(LVerrouille, s, T1);
  Attacher(LLibre, s, T1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LVerrouille), 1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre), 0);
  EXPECT_TRUE(Q()->EstDevoirModifiable(LLibre));
  Cloturer(a, T1);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LVerrouille), 3);
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre), 2);
  EXPECT_FALSE(Q()->EstDevoirModifiable(LLibre));
  EXPECT_EQ(Q()->EtatVerrouillageDevoir(LLibre + 99), 0);
  // A whole-group service is closed through the class of one of its parts.
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  ServicePartie(LDeG, a);
  ActiverService(LDeG, T1, true);
  EXPECT_TRUE(Q()->EstNoteClotureePourService(T1, LDeG));
  EXPECT_FALSE(Q()->EstNoteClotureePourService(T2, LDeG));  // not active in T2
}

// The place of a date in each rhythm, boundaries included as the stored
// boundaries say; the year's last day in none.
TEST_F(RequetesServiceNotation, PeriodeALaDate) {
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  struct Cas {
    TypeGenreNotation Genre;
    double Date;
    TypePeriodeDeNotation Attendu;
  };
  const TypeGenreNotation Tri = TypeGenreNotation::Trimestrielle,
                          Sem = TypeGenreNotation::Semestrielle;
  const Cas LCas[] = {
      {Tri, KDebut, {Tri, T::Trimestre1, S::Semestre1}},
      {Tri, KFinT1, {Tri, T::Trimestre1, S::Semestre1}},
      {Tri, KFinT1 + 1, {Tri, T::Trimestre2, S::Semestre1}},
      {Tri, KFinT2, {Tri, T::Trimestre2, S::Semestre1}},
      {Tri, KFinT2 + 0.5, {Tri, T::Trimestre3, S::Semestre1}},
      {Sem, KFinS1, {Sem, T::Trimestre1, S::Semestre1}},
      {Sem, KFinS1 + 1, {Sem, T::Trimestre1, S::Semestre2}},
      {TypeGenreNotation::Annuelle,
       46000,
       {TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1}},
      {Tri, KDebut - 1, {}},
      {Tri, KFin, {}},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Q()->GetPeriodeDeNotationALaDate(c.Genre, c.Date), c.Attendu) << c.Date;
}

// Without a date the counterpart is built from the period itself; with
// one, from the date.
TEST_F(RequetesServiceNotation, ConversionDePeriodeSelonLeRythme) {
  PeriodesStd();
  const TypeGenreNotation Tri = TypeGenreNotation::Trimestrielle,
                          Sem = TypeGenreNotation::Semestrielle;
  struct Cas {
    uint32_t De;
    TypeGenreNotation Genre;
    uint32_t Vers;
  };
  const Cas LCas[] = {{T3, Sem, S2}, {T1, Sem, S1}, {T2, Sem, S1},
                      {S2, Tri, T3}, {S1, Tri, T1}, {T2, Tri, T1}};
  for (const Cas& c : LCas) {
    uint32_t p = c.De;
    EXPECT_TRUE(Q()->ConvertirPeriodeSelonGenre(p, c.Genre, 0));
    EXPECT_EQ(p, c.Vers) << c.De;
  }
  uint32_t p = T1;
  EXPECT_TRUE(Q()->ConvertirPeriodeSelonGenre(p, Sem, KFinS1 + 1));
  EXPECT_EQ(p, S2);
  p = Annee;
  EXPECT_FALSE(Q()->ConvertirPeriodeSelonGenre(p, Sem, 0));
  EXPECT_EQ(p, Annee);
  p = 0;
  EXPECT_FALSE(Q()->ConvertirPeriodeSelonGenre(p, Sem, 0));
}

// The period of a class at a date: that of the date while open; once it is
// closed, the open predefined period of the class's rhythm that starts no
// earlier and ends first.
TEST_F(RequetesServiceNotation, PeriodeDeLaClasse) {
  PeriodesStd();
  const uint32_t a = Classe(u"3A", TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, KFinT1 + 3), T2);
  Cloturer(a, T2);
  // The predefined periods keep no dates of their own (0): none starts on
  // or after the date, and the closed period of the date answers.
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, KFinT1 + 3), T2);
  // Without a date the first predefined period by stored end.
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a, 0), T1);
  EXPECT_EQ(Q()->GetPeriodeDeNotationDeLaClasse(a + 99, 0), 0u);
}

// A part service's sub-service is named by its sub-subject, its class and
// its group.
TEST_F(RequetesServiceNotation, LibelleDUnService) {
  const uint32_t a = Classe(u"3A");
  const uint32_t g = Groupe(u"Latinistes", {a});
  const uint32_t LDeG = ServiceMatiere(u" Latin ", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  const uint32_t LSous = SousService(LPart, u"Version");
  TRequetesVisuServiceNotation* v = Base->RequetesVisuServiceNotation();
  EXPECT_EQ(v->GetLibelleService(LSous), u"Version (Sous-Matière) > 3A > Latinistes");
  EXPECT_EQ(v->GetLibelleService(LDeG), u"Latin (Matière) > Latinistes");
  EXPECT_EQ(v->GetLibelleMatiere(LDeG), u"Latin");
  EXPECT_EQ(v->GetLibelleService(LSous + 99), u"");
}

// Levels and meta-subjects: classes of levels 6e and 3e, subjects grouped
// under meta-subjects, the relations of a meta-subject with a level and
// with a teacher in a level.
class ServicesParMetaMatiere : public RequetesServiceNotation {
 protected:
  uint32_t Niveau(const char16_t* ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur) {
    return Creer(Base->XiNiveau(), [&](TypeNiveau& r) {
      r.Libelle = ALibelle;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t Meta(const char16_t* ALibelle,
                TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
    return Creer(Base->XiMetaMatiere(), [&](TypeMetaMatiere& r) {
      r.Libelle = ALibelle;
      r.OrigineCreation = AOrigine;
    });
  }
  uint32_t ClasseDe(const char16_t* ANom, uint32_t ANiveau) {
    const uint32_t c = Classe(ANom);
    TypeClasse r = Base->XiClasse()->Article(c);
    r.NumeroNiveau = ANiveau;
    Base->XiClasse()->Modifier(c, r);
    return c;
  }
  // The service's subject put under the meta-subject; its subject.
  uint32_t SousMeta(uint32_t AService, uint32_t AMeta) {
    const uint32_t m = Base->XiService()->Article(AService).NumeroMatiere;
    TypeMatiere r = Base->XiMatiere()->Article(m);
    r.NumeroMetaMatiere = AMeta;
    Base->XiMatiere()->Modifier(m, r);
    return m;
  }
  // A service of that subject for the class.
  uint32_t ServiceDe(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur) {
    TXiService* t = Base->XiService();
    const uint32_t n = Creer(t, [&](TypeService& s) {
      s.GenreService = GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProfesseur;
    });
    TypeService s = t->Article(n);
    s.IdentServicePere = s.Ident;
    t->Modifier(n, s);
    return n;
  }

  void SetUp() override {
    N6 = Niveau(u"6EME");
    N3 = Niveau(u"3EME", OCN_Pre_3EME);
    a6 = ClasseDe(u"6A", N6);
    a3 = ClasseDe(u"3A", N3);
    b3 = ClasseDe(u"3B", N3);
    P = Professeur(u"P");
    Q2 = Professeur(u"Q");
    Sciences = Meta(u"SCIENCES");
  }

  uint32_t N6 = 0, N3 = 0, a6 = 0, a3 = 0, b3 = 0, P = 0, Q2 = 0, Sciences = 0;
};

// The levels of a subject are those of its services' classes, a group of
// pupils of several levels giving none; a meta-subject's, its subjects'.
// The services of a meta-subject in a level go subject by subject.
TEST_F(ServicesParMetaMatiere, NiveauxEtServicesDUneMetaMatiere) {
  const uint32_t g = Groupe(u"G", {a6, a3});
  const uint32_t x = Eleve(u"X"), y = Eleve(u"Y");
  Dans(x, a6, KDebut, KFin);
  Dans(y, a3, KDebut, KFin);
  const uint32_t LPhysique6 = ServiceMatiere(u"Physique", a6, 0, P);
  const uint32_t LPhysique = SousMeta(LPhysique6, Sciences);
  const uint32_t LPhysique3 = ServiceDe(LPhysique, a3, 0, P);
  const uint32_t LSvtG = ServiceMatiere(u"SVT", 0, g, P);
  const uint32_t LSvt = SousMeta(LSvtG, Sciences);
  const uint32_t LSvt3 = ServiceDe(LSvt, b3, 0, Q2);
  EXPECT_EQ(Liste(Q()->EnsembleNiveauxDeLaMatiere(LPhysique)), (V{N6, N3}));
  EXPECT_EQ(Liste(Q()->EnsembleNiveauxDeLaMatiere(LSvt)), V{N3});
  EXPECT_EQ(Liste(Q()->EnsembleNiveauxDeLaMetaMatiere(Sciences)), (V{N6, N3}));
  EXPECT_EQ(Q()->ListerServicesDeMetaMatiereDuNiveau(N3, Sciences), (V{LPhysique3, LSvt3}));
  EXPECT_EQ(Q()->ListerServicesDeMetaMatiereDuNiveau(N6, Sciences), V{LPhysique6});
  EXPECT_EQ(Liste(Q()->EnsembleNiveauxDeLaMetaMatiere(Sciences + 99)), V{});
}

// The relations of a service's meta-subject with its level, and with its
// level and teacher; an assessment answers by its first service.
TEST_F(ServicesParMetaMatiere, RelationsDeLaMetaMatiereDUnService) {
  const uint32_t s3 = ServiceMatiere(u"Physique", a3, 0, P);
  const uint32_t m = SousMeta(s3, Sciences);
  const uint32_t s6 = ServiceDe(m, a6, 0, P);
  const uint32_t t3 = ServiceDe(m, b3, 0, Q2);
  const uint32_t LNiveau =
      Creer(Base->XiRelationNiveauMetaMatiere(), [&](TypeRelationNiveauMetaMatiere& r) {
        r.NumeroNiveau = N3;
        r.NumeroMetaMatiere = Sciences;
      });
  const uint32_t LProf =
      Creer(Base->XiRelationProfMetaMatiere(), [&](TypeRelationProfMetaMatiere& r) {
        r.NumeroNiveau = N3;
        r.NumeroMetaMatiere = Sciences;
        r.NumeroProfesseur = P;
      });
  EXPECT_EQ(Q()->ChercherRelationNiveauMetaMatiereDuService(s3), LNiveau);
  EXPECT_EQ(Q()->ChercherRelationNiveauMetaMatiereDuService(t3), LNiveau);
  EXPECT_EQ(Q()->ChercherRelationNiveauMetaMatiereDuService(s6), 0u);
  EXPECT_EQ(Q()->ChercherRelationNiveauMetaMatiereDuService(s3 + 99), 0u);
  EXPECT_EQ(Q()->ChercherRelationProfMetaMatiereDuService(s3), LProf);
  EXPECT_EQ(Q()->ChercherRelationProfMetaMatiereDuService(t3), 0u);  // another teacher
  EXPECT_EQ(Q()->ChercherRelationProfMetaMatiereDuService(s6), 0u);  // another level
  const uint32_t d = Devoir(s3, 45950);
  Attacher(d, t3, 0);
  Attacher(d, s3, 0);
  uint32_t LService = 99;
  EXPECT_EQ(Q()->ChercherRelationProfMetaMatiereDuDevoir(d, LService), LProf);
  EXPECT_EQ(LService, s3);  // the first by service number
  const uint32_t LSansService = Devoir(s3, 45951);
  EXPECT_EQ(Q()->ChercherRelationProfMetaMatiereDuDevoir(LSansService, LService), 0u);
  EXPECT_EQ(LService, 0u);
}

// A teacher teaches a meta-subject in a level through one of its subjects
// or sub-subjects; a subject of another meta-subject whose number equals a
// sub-subject's of this one does not count.
TEST_F(ServicesParMetaMatiere, ProfesseurEnseignantDansUnNiveau) {
  const uint32_t LAutre = Meta(u"LETTRES");
  const uint32_t R = Professeur(u"R");
  // Q teaches French, of another meta-subject, in 3e.
  const uint32_t LFrancais = ServiceMatiere(u"Français", a3, 0, Q2);
  SousMeta(LFrancais, LAutre);
  const uint32_t LNumeroFrancais = Base->XiService()->Article(LFrancais).NumeroMatiere;
  // Sciences: physics taught by P in 6e and by R in 3e, where P teaches
  // its sub-subject chemistry, numbered as French.
  const uint32_t LPhysique6 = ServiceMatiere(u"Physique", a6, 0, P);
  const uint32_t LPhysique = SousMeta(LPhysique6, Sciences);
  const uint32_t LPhysique3 = ServiceDe(LPhysique, a3, 0, R);
  for (int i = 0; i < 40; ++i) {
    const uint32_t n = Creer(Base->XiSousMatiere(), [&](TypeSousMatiere& r) {
      r.Libelle = u"Bouche-trou " + UString(1, char16_t(u'A' + i));
      r.NumeroMatiereMere = LPhysique;
    });
    if (n + 1 >= LNumeroFrancais) break;
  }
  const uint32_t LChimie = SousService(LPhysique3, u"Chimie", P);
  const uint32_t LSousMatiere = Base->XiService()->Article(LChimie).NumeroMatiere;
  ASSERT_EQ(LSousMatiere, LNumeroFrancais);
  struct Cas {
    uint32_t Professeur, MetaMatiere, Niveau;
    bool Attendu;
  };
  const Cas LCas[] = {
      {P, Sciences, N6, true}, {P, Sciences, N3, true},  // through chemistry
      {R, Sciences, N3, true}, {R, Sciences, N6, false}, {Q2, Sciences, N3, false},
      {Q2, LAutre, N3, true},  {0, Sciences, N6, false},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Q()->ProfesseurEnseigneMetaMatiereDansNiveau(c.Professeur, c.MetaMatiere, c.Niveau),
              c.Attendu)
        << c.Professeur << " " << c.Niveau;
  EXPECT_TRUE(Q()->ProfesseurEnseigneMatiereDansNiveau(P, LPhysique, N6));
  EXPECT_FALSE(Q()->ProfesseurEnseigneMatiereDansNiveau(P, LPhysique, N3));
  EXPECT_TRUE(Q()->ProfesseurEnseigneMatiereDansNiveau(P, LSousMatiere, N3));
}

// For a group drawn from 3A and 3B, a whole-class service of the subject in
// one of them whose teachers are all given answers; a part service does
// not count.
TEST_F(ServicesParMetaMatiere, ServiceDeClasseDuGroupePourDesProfesseurs) {
  const uint32_t g = Groupe(u"G", {a3, b3});
  const uint32_t LDeA = ServiceMatiere(u"Physique", a3, 0, P);
  const uint32_t m = SousMeta(LDeA, Sciences);
  const uint32_t LDeG = ServiceDe(m, 0, g, Q2);
  ServicePartie(LDeG, b3);
  const uint32_t LAutre = Professeur(u"R");
  struct Cas {
    std::vector<uint32_t> Professeurs;
    bool Attendu;
  };
  const Cas LCas[] = {{{P}, true}, {{LAutre, P}, true}, {{Q2}, false}, {{}, false}};
  for (const Cas& c : LCas)
    EXPECT_EQ(Q()->ExisteServiceDeClasseDuGroupePourProfesseurs(g, m, c.Professeurs), c.Attendu)
        << c.Professeurs.size();
  EXPECT_FALSE(Q()->ExisteServiceDeClasseDuGroupePourProfesseurs(g, m + 99, V{P}));
  EXPECT_FALSE(Q()->ExisteServiceDeClasseDuGroupePourProfesseurs(g + 99, m, V{P}));
}

// A pupil's services in a meta-subject: the whole-group service for its
// part, no service attached to another, only those of the class given.
TEST_F(ServicesParMetaMatiere, ServicesDUnEleveDansUneMetaMatiere) {
  const uint32_t g = Groupe(u"G", {a3, b3});
  const uint32_t x = Eleve(u"X");
  Dans(x, a3, KDebut, KFin);
  const uint32_t LDeA = ServiceMatiere(u"Physique", a3, 0, P);
  SousMeta(LDeA, Sciences);
  const uint32_t LDeG = ServiceMatiere(u"SVT", 0, g, P);
  SousMeta(LDeG, Sciences);
  ServicePartie(LDeG, a3);
  const uint32_t LRattache = ServiceMatiere(u"Techno", a3, 0, P);
  SousMeta(LRattache, Sciences);
  TypeService r = Base->XiService()->Article(LRattache);
  r.IdentServiceRattachement = Base->XiService()->Article(LDeA).Ident;
  Base->XiService()->Modifier(LRattache, r);
  ServiceMatiere(u"Français", a3, 0, P);  // of no meta-subject
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleveDansMetaMatiere(x, Sciences, 0)), (V{LDeA, LDeG}));
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleveDansMetaMatiere(x, Sciences, a3)), (V{LDeA, LDeG}));
  EXPECT_EQ(Liste(Q()->EnsembleServicesDeLEleveDansMetaMatiere(x, Sciences, b3)), V{});
}

// A physical-education service of the national exam: of 3e, of the
// predefined meta-subject or followed as such by one of its pupils, with a
// pupil of a predefined series other than the agricultural one.
TEST_F(ServicesParMetaMatiere, ServiceDEPSDuBrevet) {
  const uint32_t LEPS = Meta(u"EPS", OCMM_Pre_EPS);
  const auto Serie = [&](TypeOrigineCreationExamenScolaire AOrigine, const char16_t* AAbr) {
    return Creer(Base->XiExamenScolaire(), [&](TypeExamenScolaire& r) {
      r.OrigineCreation = AOrigine;
      r.Abreviation = AAbr;
      r.LibelleLong = AAbr;
    });
  };
  const uint32_t LGenerale = Serie(OCES_Pre_SerieGenerale, u"G");
  const uint32_t LAgricole = Serie(OCES_Pre_SerieProfessionnelleOptionAgricole, u"PA");
  const auto EleveDe = [&](const char16_t* ANom, uint32_t AClasse, uint32_t AExamen) {
    const uint32_t e = Eleve(ANom);
    TypeEleve r = Base->XiEleve()->Article(e);
    r.NumeroExamenScolaire = AExamen;
    Base->XiEleve()->Modifier(e, r);
    Dans(e, AClasse, KDebut, KFin);
    return e;
  };
  const uint32_t x = EleveDe(u"X", a3, LGenerale);
  EleveDe(u"Y", b3, LAgricole);
  EleveDe(u"Z", a6, LGenerale);
  const uint32_t LSport3A = ServiceMatiere(u"Sport", a3, 0, P);
  SousMeta(LSport3A, LEPS);
  const uint32_t LSport3B = ServiceMatiere(u"Sport", b3, 0, P);
  SousMeta(LSport3B, LEPS);
  const uint32_t LSport6 = ServiceMatiere(u"Sport", a6, 0, P);
  SousMeta(LSport6, LEPS);
  // Dance, of another meta-subject, followed by X as physical education.
  const uint32_t LDanse = ServiceMatiere(u"Danse", a3, 0, P);
  SousMeta(LDanse, Sciences);
  const uint32_t LDanseB = ServiceDe(Base->XiService()->Article(LDanse).NumeroMatiere, b3, 0, P);
  EXPECT_FALSE(Q()->ServiceSuiviEnEPSParUnEleve(LDanse));
  EXPECT_FALSE(Q()->EstServiceEPSDeBrevet(LDanse));
  Creer(Base->XiRelationMetaMatiereEleve(), [&](TypeRelationMetaMatiereEleve& r) {
    r.NumeroMetaMatiere = LEPS;
    r.NumeroEleve = x;
    r.NumeroMatiere = Base->XiService()->Article(LDanse).NumeroMatiere;
  });
  struct Cas {
    uint32_t Service;
    bool Suivi, Brevet;
  };
  const Cas LCas[] = {
      {LSport3A, false, true}, {LSport3B, false, false},  // agricultural series only
      {LSport6, false, false}, {LDanse, true, true},
      {LDanseB, false, false}, {LDanse + 99, false, false},
  };
  for (const Cas& c : LCas) {
    EXPECT_EQ(Q()->ServiceSuiviEnEPSParUnEleve(c.Service), c.Suivi) << c.Service;
    EXPECT_EQ(Q()->EstServiceEPSDeBrevet(c.Service), c.Brevet) << c.Service;
  }
}

// Data of pupils outside the group: a grade, a competence evaluation or an
// appraisal of a pupil who is not in the group, in the service or in one
// of its part services.
TEST_F(RequetesServiceNotation, DonneesDElevesHorsDuGroupe) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t x = Eleve(u"X"), y = Eleve(u"Y");
  Dans(x, a, KDebut, KFin);
  Dans(y, b, KDebut, KFin);
  const uint32_t LDeG = ServiceMatiere(u"Latin", 0, g);
  const uint32_t LPart = ServicePartie(LDeG, a);
  const uint32_t d = Devoir(LPart, 45950);
  Note(d, x, 0x0A00);
  EXPECT_FALSE(Q()->ADesDonneesDElevesHorsGroupe(LDeG, g));
  const uint32_t e = Creer(Base->XiEvaluation(), [&](TypeEvaluation& r) {
    r.NumeroService = LPart;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = a;
  });
  const uint32_t LItem = Creer(Base->XiCompetence(), [&](TypeCompetence& r) {
    r.Ordre = 1;
    r.IdCompetence = u"I1";
  });
  const uint32_t LEntree =
      Creer(Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
        r.GenreEvaluation = tGE_Evaluation;
        r.NumeroEvaluation = e;
        r.NumeroCompetence = LItem;
      });
  const auto Evaluer = [&](uint32_t AEleve) {
    Creer(Base->XiRelationEvaluationEleve(), [&](TypeRelationEvaluationEleve& r) {
      r.NumeroRelationEvaluationSousItem = LEntree;
      r.NumeroEleve = AEleve;
    });
  };
  Evaluer(x);
  EXPECT_FALSE(Q()->ADesDonneesDElevesHorsGroupe(LDeG, g));
  Evaluer(y);
  EXPECT_TRUE(Q()->ADesDonneesDElevesHorsGroupe(LDeG, g));
  EXPECT_TRUE(Q()->ADesDonneesDElevesHorsGroupe(LPart, g));
  EXPECT_FALSE(Q()->ADesDonneesDElevesHorsGroupe(LDeG + 99, g));
}

}  // namespace
}  // namespace requetes_service_notation_test
}  // namespace tessaron
