// The courses table: defaults and references, the place and weeks of son
// courses, what sons inherit from their fathers (and chains of fathers that
// loop), the lookups and counts of index 8, overlapping sons, the fields
// that differ, the identifier counter, the direct writes, the export test;
// the course enumerations' routines and the place-and-length record.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron {

namespace table_sco_cours_test {

using namespace base_cours_essai;
using base_sco_essai::SemainesEssai;
using P = TypeGenrePeriode;
using E = TypeEtatCours;
using S = TypeStatutCours;
using Pa = TypeParenteCours;

// Base must stay the first member: the initial rows and the table pointer below it are initialised
// from it, in declaration order. Creer, Fils and Modifier all go through the table's own
// CreerArticle and Modifier, so its checks apply to the test rows as well.
class CoursTest : public ::testing::Test {
 protected:
  TBaseCoursEssaiPossedee Base;
  TArticlesInitiauxCoursEssai I = CreerArticlesInitiauxCoursEssai(Base.get());
  TXiCours* Cours = Base->Cours;

  // Returns the new row's number. CoursEssai builds the record without a status, so that is set
  // before the row is created.
  uint32_t Creer(uint32_t APlace, uint32_t ADuree, P APeriode, E AEtat,
                 Pa AParente = Pa::CoursSimple, uint32_t APere = 0,
                 S AStatut = S::EnseignementNormal) {
    TypeCours r = CoursEssai(Cours, APlace, ADuree, APeriode, AEtat, AParente, APere);
    r.StatutCours = AStatut;
    return Cours->CreerArticle(r);
  }
  // A son is created as APoser and its APlace is counted from the father's place, so tests can
  // vary the father's state and see what the son takes from it.
  uint32_t Fils(uint32_t APere, uint32_t APlace, uint32_t ADuree = 1, P APeriode = P::SemaineAB,
                S AStatut = S::EnseignementNormal) {
    return Creer(APlace, ADuree, APeriode, E::APoser, Pa::CoursFils, APere, AStatut);
  }
  // Reads the row, applies the change to that copy and writes it back whole.
  void Modifier(uint32_t ANumero, const std::function<void(TypeCours&)>& AChangement) {
    TypeCours r = Cours->Article(ANumero);
    AChangement(r);
    Cours->Modifier(ANumero, r);
  }
};

TEST_F(CoursTest, UnNouveauCoursPrendLesLignesDesigneesEtLesReferencesSontVerifiees) {
  TypeCours r;
  Cours->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroAlternance, I.AlternanceVide);
  EXPECT_EQ(r.NumeroMatiere, I.MatiereVide);
  EXPECT_EQ(r.NumeroModalite, I.ModaliteCG);
  EXPECT_EQ(r.NumeroPonderation, I.PonderationDefaut);
  EXPECT_EQ(r.NumeroCalendrier, 0u);
  EXPECT_EQ(r.NumeroSite, 0u);
  EXPECT_EQ(r.NumeroLibelle, 0u);
  EXPECT_EQ(r.StatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori);
  EXPECT_TRUE(r.ImpressionMonoBloc.EstVide());
  // The defaults make a valid row, with the references that allow 0 at 0.
  const uint32_t c = Cours->CreerArticle(r);
  ASSERT_NE(c, 0u);

  struct TCas {
    const char* Nom;
    // The second argument is the number of the course created above. Only the missing father needs
    // it, to name a number beyond the rows present, c + 50.
    void (*Changer)(TypeCours&, uint32_t);
  };
  const TCas LRefuses[] = {
      {"alternance 0", [](TypeCours& x, uint32_t) { x.NumeroAlternance = 0; }},
      {"matiere 0", [](TypeCours& x, uint32_t) { x.NumeroMatiere = 0; }},
      {"modalite 0", [](TypeCours& x, uint32_t) { x.NumeroModalite = 0; }},
      {"ponderation 0", [](TypeCours& x, uint32_t) { x.NumeroPonderation = 0; }},
      {"site absent", [](TypeCours& x, uint32_t) { x.NumeroSite = 77; }},
      {"calendrier absent", [](TypeCours& x, uint32_t) { x.NumeroCalendrier = 77; }},
      {"libelle absent", [](TypeCours& x, uint32_t) { x.NumeroLibelle = 77; }},
      {"pere absent", [](TypeCours& x, uint32_t c) { x.NumeroCoursPere = c + 50; }},
  };
  // Each bad reference is tried on a new row and on an existing one, since creation and
  // modification must both check it. The record is read again each time, so a refused change
  // doesn't reach the next case.
  for (const TCas& k : LRefuses) {
    SCOPED_TRACE(k.Nom);
    TypeCours x;
    Cours->InitialiserArticle(&x);
    k.Changer(x, c);
    EXPECT_THROW(Cours->CreerArticle(x), EExceptionReferencementInvalide);
    TypeCours m = Cours->Article(c);
    k.Changer(m, c);
    EXPECT_THROW(Cours->Modifier(c, m), EExceptionReferencementInvalide);
  }
  // Still the one valid course: none of the refused creations left a row behind.
  EXPECT_EQ(Cours->NbArticles(), 1);

  // Rows that exist are accepted, and a referenced row cannot go.
  TypeCours x;
  Cours->InitialiserArticle(&x);
  x.NumeroSite = LigneEssai(Base->Sites, u"Annexe");
  // The new course refers to both the site and course c, which is why neither can be deleted
  // below.
  x.NumeroCoursPere = c;
  const uint32_t f = Cours->CreerArticle(x);
  EXPECT_EQ(Cours->ListerCoursDeSite(x.NumeroSite), (std::vector<uint32_t>{f}));
  EXPECT_THROW(Base->Sites->Supprimer(x.NumeroSite), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Cours->Supprimer(c), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoursTest, LaPlaceReelleDUnFilsDependDeLEtatDuPere) {
  struct TCas {
    E EtatPere;
    uint32_t Attendue;
  };
  // The father is at place 10 and the son 3 places further. With the father placed (Pose, Impose)
  // the son is at 10 + 3 = 13; otherwise its offset is ignored and it answers the father's own 10.
  for (const TCas& k :
       {TCas{E::Pose, 13}, TCas{E::Impose, 13}, TCas{E::APoser, 10}, TCas{E::EnEchec, 10}}) {
    SCOPED_TRACE(int(k.EtatPere));
    const uint32_t p = Creer(10, 4, P::SemaineAB, k.EtatPere, Pa::CoursPere);
    const uint32_t f = Fils(p, 3, 2, P::SemaineA);
    EXPECT_EQ(Cours->PlaceReelle(Cours->Article(f)), k.Attendue);
    EXPECT_EQ(Cours->PlaceReelleDuCours(f), k.Attendue);
    TypePlaceEtDuree x;
    Cours->GetPlaceEtDuree(f, x);
    // Only the place is worked out from the father. The length of 2 is the son's own, and its
    // SemaineA stands because the father is on SemaineAB.
    EXPECT_EQ(x, PlaceEtDuree(k.Attendue, 2, P::SemaineA, SemainesEssai(1, 52)));
  }
  // A course that is not a son: its own place, whatever its state.
  const uint32_t s = Creer(7, 1, P::SemaineAB, E::APoser);
  EXPECT_EQ(Cours->PlaceReelleDuCours(s), 7u);

  // Absent: 0 and the emptied record; a son whose father is absent raises.
  TypePlaceEtDuree x = PlaceEtDuree(5, 5, P::SemaineA, SemainesEssai(1, 3));
  Cours->GetPlaceEtDuree(999, x);
  EXPECT_EQ(x, TypePlaceEtDuree());
  EXPECT_EQ(x.Periode, P::SemaineAB);
  EXPECT_EQ(Cours->PlaceReelleDuCours(999), 0u);
  // This record is never stored, since the table would refuse father 999. An absent course gets a
  // neutral answer, but a son whose father can't be read raises, because no place can be worked
  // out.
  TypeCours LOrphelin = CoursEssai(Cours, 3, 1, P::SemaineA, E::APoser, Pa::CoursFils, 999);
  EXPECT_THROW(Cours->PlaceReelle(LOrphelin), EExceptionArticleInexistant);
  EXPECT_THROW(Cours->PeriodeReelle(LOrphelin), EExceptionArticleInexistant);
}

// The answer is the course's own period, except for a son not yet placed (APoser or EnEchec) when
// neither it nor its father is on SemaineAB: then it is SemaineQ. For example, an unplaced
// SemaineA son under a SemaineB father gives SemaineQ, and the same son once placed gives
// SemaineA.
TEST_F(CoursTest, LaPeriodeReelle) {
  struct TCas {
    const char* Nom;
    Pa Parente;
    E EtatFils;
    P PeriodeFils;
    P PeriodePere;
    P Attendue;
  };
  const TCas LCas[] = {
      {"fils non place, pere en quinzaine", Pa::CoursFils, E::APoser, P::SemaineA, P::SemaineB,
       P::SemaineQ},
      {"fils en echec, pere en quinzaine", Pa::CoursFils, E::EnEchec, P::SemaineB, P::SemaineQ,
       P::SemaineQ},
      {"pere toutes les semaines", Pa::CoursFils, E::APoser, P::SemaineA, P::SemaineAB,
       P::SemaineA},
      {"fils toutes les semaines", Pa::CoursFils, E::APoser, P::SemaineAB, P::SemaineB,
       P::SemaineAB},
      {"fils place", Pa::CoursFils, E::Pose, P::SemaineA, P::SemaineB, P::SemaineA},
      {"cours simple", Pa::CoursSimple, E::APoser, P::SemaineA, P::SemaineB, P::SemaineA},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // The father is placed in every case, so the differences come from the son's state and from
    // the two periods alone.
    const uint32_t p = Creer(0, 4, k.PeriodePere, E::Pose, Pa::CoursPere);
    // Only a son is given the father's number; the record goes straight to PeriodeReelle and isn't
    // stored.
    TypeCours f = CoursEssai(Cours, 0, 1, k.PeriodeFils, k.EtatFils, k.Parente,
                             k.Parente == Pa::CoursFils ? p : 0);
    EXPECT_EQ(Cours->PeriodeReelle(f), k.Attendue);
  }
}

// The state and the two print settings are read from the topmost father, however many levels up,
// and not from the course asked about.
TEST_F(CoursTest, LesFilsRepondentPourLeurPereEtUneBoucleRepondZero) {
  const uint32_t p = Creer(0, 4, P::SemaineAB, E::Pose, Pa::CoursPere);
  Modifier(p, [](TypeCours& r) {
    r.ImpressionMonoBloc = {TISC_Groupes};
    r.ImpressionSeancesProfs = TISP_Parties;
  });
  const uint32_t f = Fils(p, 1);
  // A son of a son, with a state of its own. It must answer Pose from p, two levels up, and not
  // its own EnEchec.
  const uint32_t ff = Creer(0, 1, P::SemaineAB, E::EnEchec, Pa::CoursFils, f);
  for (uint32_t n : {p, f, ff}) {
    EXPECT_EQ(Cours->GetEtat(n), E::Pose);
    EXPECT_EQ(Cours->GetImpressionMonoBloc(n), TypeImpsMonoBloc{TISC_Groupes});
    EXPECT_EQ(Cours->GetImpressionSeancesProfs(n), TISP_Parties);
  }

  // A course its own father, two courses fathers of each other, and a son
  // under such a pair: every one answers as an absent course.
  const uint32_t a = Creer(0, 1, P::SemaineAB, E::Pose, Pa::CoursFils);
  // The number of a exists only after its creation, so the loop is closed by a modification, which
  // the table accepts.
  Modifier(a, [&](TypeCours& r) { r.NumeroCoursPere = a; });
  const uint32_t b = Creer(0, 1, P::SemaineAB, E::Pose, Pa::CoursPere);
  const uint32_t c = Creer(0, 1, P::SemaineAB, E::Impose, Pa::CoursFils, b);
  // The pair is closed in the same way: c could only be created once b existed. The print setting
  // put on b would show up below if the walk stopped on a row of the loop instead of giving up.
  Modifier(b, [&](TypeCours& r) {
    r.Parente = Pa::CoursFils;
    r.NumeroCoursPere = c;
    r.ImpressionSeancesProfs = TISP_Groupes;
  });
  // This course isn't part of the loop itself, but its walk upwards enters it through c.
  const uint32_t d = Creer(0, 1, P::SemaineAB, E::Pose, Pa::CoursFils, c);
  for (uint32_t n : {a, b, c, d, 999u}) {
    SCOPED_TRACE(n);
    // The answers of an absent course are EnEchec, an empty set and TISP_Aucun. A caller can't
    // tell a loop from a missing row by them.
    EXPECT_EQ(Cours->GetEtat(n), E::EnEchec);
    EXPECT_TRUE(Cours->GetImpressionMonoBloc(n).EstVide());
    EXPECT_EQ(Cours->GetImpressionSeancesProfs(n), TISP_Aucun);
  }
}

TEST_F(CoursTest, LesListesEtComptesParStatutEtParente) {
  const uint32_t p = Creer(0, 4, P::SemaineAB, E::Pose, Pa::CoursPere);
  const uint32_t f1 = Fils(p, 0);
  const uint32_t fa = Fils(p, 1, 1, P::SemaineAB, S::EnseignementAnnule);
  const uint32_t f2 = Fils(p, 2);
  const uint32_t autrePere = Creer(0, 4, P::SemaineAB, E::Pose, Pa::CoursPere);
  Fils(autrePere, 0);
  const uint32_t simple = Creer(5, 1, P::SemaineAB, E::APoser);
  const uint32_t conseil =
      Creer(6, 1, P::SemaineAB, E::APoser, Pa::CoursSimple, 0, S::ConseilDeClasse);
  const uint32_t perm =
      Creer(7, 1, P::SemaineAB, E::APoser, Pa::CoursSimple, 0, S::EnseignementPermanence);

  // The cancelled son fa is left out, and so is the son of the other father.
  EXPECT_EQ(Cours->ListerCoursFils(p), (std::vector<uint32_t>{f1, f2}));
  EXPECT_EQ(Cours->ListerCoursPeres(), (std::vector<uint32_t>{p, autrePere}));
  TypeCours LPere;
  Cours->LireCoursPere(f2, LPere);
  EXPECT_EQ(LPere.Ident, Cours->Article(p).Ident);
  // A course without a father raises just as an absent one does, so a caller must know it has a
  // son before reading the father.
  EXPECT_THROW(Cours->LireCoursPere(simple, LPere), EExceptionArticleInexistant);
  EXPECT_THROW(Cours->LireCoursPere(999, LPere), EExceptionArticleInexistant);
  std::vector<uint32_t> LFreres;
  // The brothers exclude the course itself, f2, and the cancelled fa, which leaves f1.
  Cours->ListerCoursFreres(f2, LFreres);
  EXPECT_EQ(LFreres, (std::vector<uint32_t>{f1}));
  // The list still holds f1 here, so the empty result shows that it is cleared first. A course
  // that isn't a son has no brothers, and nothing is raised.
  Cours->ListerCoursFreres(simple, LFreres);
  EXPECT_TRUE(LFreres.empty());

  // The 42 must disappear: the result replaces what the list held.
  std::vector<uint32_t> LStatuts{42};
  Cours->ListerCoursDeStatuts(
      {S::EnseignementPermanence, S::EnseignementAnnule, S::ConseilDeClasse}, LStatuts);
  // The order is neither that of creation, where fa comes first, nor that of the statuses as
  // passed.
  EXPECT_EQ(LStatuts, (std::vector<uint32_t>{conseil, fa, perm}));

  struct TCas {
    S Statut;
    int32_t HorsFils;
  };
  // Normal: two fathers and a simple course; cancelled: its only son; no
  // historical course at all.
  for (const TCas& k : {TCas{S::EnseignementNormal, 3}, TCas{S::EnseignementAnnule, 0},
                        TCas{S::EnseignementHistorique, 0}, TCas{S::ConseilDeClasse, 1}}) {
    SCOPED_TRACE(int(k.Statut));
    EXPECT_EQ(Cours->NbCoursDeStatutHorsFils(k.Statut), k.HorsFils);
  }
}

TEST_F(CoursTest, LesListesParReference) {
  const uint32_t LDefaut = Creer(0, 1, P::SemaineAB, E::APoser);
  // This course is given a value of its own for each of the six references, while LDefaut keeps
  // the defaults. Each lookup then has exactly one course to find on either side.
  TypeCours r = CoursEssai(Cours, 1);
  r.NumeroAlternance = I.AlternanceH;
  r.NumeroCalendrier = base_sco_essai::CalendrierEssai(Base->Calendriers, u"T",
                                                       TypeModeleCalendrier::Trimestriel, 1);
  r.NumeroLibelle =
      base_matieres_essai::LigneLibelleEssai(Base->LibellesCours, u"TD", OCLC_Utilisateur);
  r.NumeroModalite = I.ModaliteVide;
  r.NumeroPonderation = base_matieres_essai::PonderationEssai(Base->Ponderations, 30, 60);
  r.NumeroSite = LigneEssai(Base->Sites, u"Annexe");
  const uint32_t n = Cours->CreerArticle(r);
  struct TCas {
    const char* Nom;
    // A pointer to the lookup method lets one loop run the six of them with the same two checks.
    std::vector<uint32_t> (TXiCours::*Lister)(uint32_t);
    uint32_t Valeur, Defaut;
  };
  const TCas LCas[] = {
      {"alternance", &TXiCours::ListerCoursDAlternance, r.NumeroAlternance, I.AlternanceVide},
      {"calendrier", &TXiCours::ListerCoursDeCalendrier, r.NumeroCalendrier, 0},
      {"libelle", &TXiCours::ListerCoursDeLibelle, r.NumeroLibelle, 0},
      {"modalite", &TXiCours::ListerCoursDeModalite, r.NumeroModalite, I.ModaliteCG},
      {"ponderation", &TXiCours::ListerCoursDePonderation, r.NumeroPonderation,
       I.PonderationDefaut},
      {"site", &TXiCours::ListerCoursDeSite, r.NumeroSite, 0},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ((Cours->*k.Lister)(k.Valeur), (std::vector<uint32_t>{n}));
    // For the calendar, label and site the default is 0, and 0 is looked up like any other number:
    // it finds the courses that have none.
    EXPECT_EQ((Cours->*k.Lister)(k.Defaut), (std::vector<uint32_t>{LDefaut}));
  }
  EXPECT_EQ(Cours->ListerCoursNormaux(), (std::vector<uint32_t>{LDefaut, n}));
}

TEST_F(CoursTest, LesCoursDUneMatiereParPlaceDecroissante) {
  const uint32_t m = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHS", u"MA");
  std::vector<uint32_t> LAttendus;
  for (uint32_t place : {4u, 9u, 1u}) {
    TypeCours r = CoursEssai(Cours, place);
    r.NumeroMatiere = m;
    LAttendus.push_back(Cours->CreerArticle(r));
  }
  Creer(20, 1, P::SemaineAB, E::APoser);
  // Created at places 4, 9 and 1, they come back as 9, 4, 1. The course at place 20 has another
  // subject and would otherwise come first.
  EXPECT_EQ(Cours->ListerCoursDeMatiere(m),
            (std::vector<uint32_t>{LAttendus[1], LAttendus[0], LAttendus[2]}));
}

// A brother is kept when its places overlap the son's, its period meets the son's, and it isn't
// cancelled. A course at place p with length d covers p to p + d - 1.
TEST_F(CoursTest, LesFreresChevauchants) {
  const uint32_t p = Creer(0, 8, P::SemaineAB, E::Pose, Pa::CoursPere);
  struct TFrere {
    const char* Nom;
    uint32_t Place, Duree;
    P Periode;
    S Statut;
    bool Retenu;  // beside a SemaineA son at places 2..3
  };
  // Against places 2..3 in SemaineA: 3..4 shares place 3 and 1..2 shares place 2, so both are
  // kept. 0..1 and 4..6 only touch the son, a length of 0 covers no place, and neither SemaineB
  // nor SemaineQ meets SemaineA.
  const TFrere LFreres[] = {
      {"AB chevauchant", 3, 2, P::SemaineAB, S::EnseignementNormal, true},
      {"B chevauchant", 2, 1, P::SemaineB, S::EnseignementNormal, false},
      {"A chevauchant", 1, 2, P::SemaineA, S::EnseignementNormal, true},
      {"A contigu avant", 0, 2, P::SemaineA, S::EnseignementNormal, false},
      {"AB contigu apres", 4, 3, P::SemaineAB, S::EnseignementNormal, false},
      {"Q chevauchant", 2, 2, P::SemaineQ, S::EnseignementNormal, false},
      {"AB annule", 2, 2, P::SemaineAB, S::EnseignementAnnule, false},
      {"duree nulle", 2, 0, P::SemaineAB, S::EnseignementNormal, false},
  };
  const uint32_t n = Fils(p, 2, 2, P::SemaineA);
  std::vector<uint32_t> LAttendus, x;
  for (const TFrere& k : LFreres) {
    x.push_back(Fils(p, k.Place, k.Duree, k.Periode, k.Statut));
    // The expected list grows in creation order, so the comparison below also fixes the order of
    // the result.
    if (k.Retenu) LAttendus.push_back(x.back());
  }
  // The 99 shows that the list is replaced and not added to.
  std::vector<uint32_t> r{99};
  Cours->ListerFreresChevauchants(n, r);
  EXPECT_EQ(r, LAttendus);

  // A son every week at place 2 keeps every period that covers place 2.
  const uint32_t ab = Fils(p, 2, 1, P::SemaineAB);
  Cours->ListerFreresChevauchants(ab, r);
  // SemaineAB meets every period, so the B, A and Q brothers on place 2 are kept along with n. Of
  // the others, x[0] and x[4] start after place 2, x[3] ends before it, x[6] is cancelled and x[7]
  // has no length.
  EXPECT_EQ(r, (std::vector<uint32_t>{n, x[1], x[2], x[5]}));

  // Neither the father nor an absent course has brothers. The list still holds the previous result
  // and must come back empty.
  Cours->ListerFreresChevauchants(p, r);
  EXPECT_TRUE(r.empty());
  Cours->ListerFreresChevauchants(999, r);
  EXPECT_TRUE(r.empty());
}

TEST(ChampsDifferentsCours, ChaqueChampCompareASonElement) {
  TypeCours a;
  a.DomaineCours = SemainesEssai(1, 10);
  TypeChampsCours x;
  // All bits are set beforehand, so a comparison that only added bits would fail on two equal
  // records.
  x.Masque = ~uint64_t(0);
  TXiCours::ChampsDifferents(a, a, x);
  EXPECT_TRUE(x.EstVide());

  using C = TypeChampCours;
  // Changer alters one field, and Element is the number of the single bit expected in the mask.
  // Those numbers follow TypeChampCours and not the stored order: DomaineCours is element 3, yet
  // it is the sixth field stored.
  struct TCas {
    const char* Nom;
    void (*Changer)(TypeCours&);
    int32_t Element;  // -1: not compared
  };
  const TCas LCas[] = {
      {"Ident", [](TypeCours& r) { r.Ident = 3; }, 0},
      {"ChoixSemaine", [](TypeCours& r) { r.ChoixSemaine = {TypeSemaineFrequence::S2}; }, 2},
      {"DomaineCours", [](TypeCours& r) { r.DomaineCours.AjouterSemaine(30); }, 3},
      {"DomainePotentiel", [](TypeCours& r) { r.DomainePotentiel.AjouterSemaine(2); }, 4},
      {"Place", [](TypeCours& r) { r.Place = 5; }, 5},
      {"NumeroLibelle", [](TypeCours& r) { r.NumeroLibelle = 5; }, 7},
      {"Periode", [](TypeCours& r) { r.Periode = P::SemaineQ; }, 9},
      {"InfosCours", [](TypeCours& r) { r.InfosCours.Inclure(15); }, 17},
      {"DerniereModif", [](TypeCours& r) { r.DerniereModif = 45000.5; }, 18},
      {"NumeroMatiere", [](TypeCours& r) { r.NumeroMatiere = 2; }, 20},
      {"NumeroSite", [](TypeCours& r) { r.NumeroSite = 2; }, 22},
      {"NumeroCalendrier", [](TypeCours& r) { r.NumeroCalendrier = 2; }, 26},
      {"ImpressionMonoBloc", [](TypeCours& r) { r.ImpressionMonoBloc = {TISC_Parties}; }, 31},
      {"ImpressionSeancesProfs", [](TypeCours& r) { r.ImpressionSeancesProfs = TISP_Classes; }, 32},
      {"VerrouJaune", [](TypeCours& r) { r.VerrouJaune = true; }, 33},
      {"ValeurTri1", [](TypeCours& r) { r.ValeurTri1 = 8; }, -1},
      {"AnciennePlace", [](TypeCours& r) { r.AnciennePlace = 8; }, -1},
      {"Familles", [](TypeCours& r) { r.Familles.Inclure(7); }, -1},
      {"AlternanceAutomatique", [](TypeCours& r) { r.AlternanceAutomatique = true; }, -1},
      {"DomaineAppel", [](TypeCours& r) { r.DomaineAppel.AjouterSemaine(4); }, -1},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TypeCours b = a;
    k.Changer(b);
    TXiCours::ChampsDifferents(a, b, x);
    // A field marked -1 must leave the mask empty; the others must set their own bit and no other,
    // for example Place gives 1 << 5 = 32.
    EXPECT_EQ(x.Masque, k.Element < 0 ? 0 : uint64_t(1) << k.Element);
  }
  // Every field at once: elements 0..33 less 21.
  TypeCours b;
  // Each value below has to differ from that of a default record, or its bit would be missing from
  // the mask. A new compared field needs a line here as well as a case above.
  b.Ident = 1, b.StatutCours = S::ConseilDeClasse, b.ChoixSemaine = {TypeSemaineFrequence::S1};
  b.DomaineCours = SemainesEssai(2, 3), b.DomainePotentiel = SemainesEssai(4, 4), b.Place = 1,
  b.Duree = 1;
  b.NumeroLibelle = 1, b.Etat = E::Pose, b.Periode = P::SemaineB,
  b.RaisonEchec = TypeRaisonEchec::PasEnEchec;
  b.ModeRepartition = TypeModeRepartition::Simple,
  b.ModeRepartitionReel = TypeModeRepartition::Alterne;
  b.Parente = Pa::CoursPere, b.IdentifiantCours = 1,
  b.ModaliteDElection = TypeModaliteDElection::Extra;
  b.AvecInterClasse = true, b.InfosCours.Inclure(0), b.DerniereModif = 1, b.Fractionnable = true;
  b.NumeroMatiere = 1, b.NumeroSite = 1, b.NumeroPonderation = 1, b.NumeroAlternance = 1,
  b.NumeroModalite = 1;
  b.NumeroCalendrier = 1, b.CoursFilsVolatiles = true, b.StatusExportationMalVero = SMv_NonExporte;
  b.CoEnseignement = true, b.PersonnaliseForce = true, b.ImpressionMonoBloc = {TISC_Regroupement};
  b.ImpressionSeancesProfs = TISP_Groupes, b.VerrouJaune = true;
  TXiCours::ChampsDifferents(TypeCours(), b, x);
  // (1 << 34) - 1 sets bits 0 to 33, and bit 21, Reserve21, is then taken out, which leaves 33
  // bits. The shifts are made on uint64_t because they go past 32 bits.
  EXPECT_EQ(x.Masque, ((uint64_t(1) << 34) - 1) & ~(uint64_t(1) << 21));
  EXPECT_TRUE(x.Contient(C::VerrouJaune));
  EXPECT_FALSE(x.Contient(C::Reserve21));
}

TEST_F(CoursTest, LeCompteurDIdentifiantsNeReculeJamais) {
  Cours->NoterIdentifiantCours(4);
  Cours->NoterIdentifiantCours(9);
  // Noting 2 after 9 changes nothing, since the counter keeps the highest value seen, and the next
  // one is 10.
  Cours->NoterIdentifiantCours(2);
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 10u);
  // Neither a rollback nor Vider gives a value back.
  Cours->DebutTransaction();
  Creer(0, 1, P::SemaineAB, E::APoser);
  // Each call to ProchainIdentifiantCours uses up a value, while creating the course took none: 11
  // follows 10 directly.
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 11u);
  Cours->Rollback();
  EXPECT_EQ(Cours->NbArticles(), 0);
  // The row created in the transaction is gone, but the 11 given out during it isn't given again.
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 12u);
  Cours->Vider();
  EXPECT_EQ(Cours->ProchainIdentifiantCours(), 13u);
}

TEST_F(CoursTest, ParIdentifiantEtCalendrier) {
  const uint32_t cal = base_sco_essai::CalendrierEssai(Base->Calendriers, u"S1",
                                                       TypeModeleCalendrier::Semestriel, 1);
  std::vector<uint32_t> c;
  for (auto [id, calendrier] :
       {std::pair{5u, 0u}, std::pair{5u, cal}, std::pair{5u, 0u}, std::pair{6u, 0u}}) {
    TypeCours r = CoursEssai(Cours);
    r.IdentifiantCours = id;
    r.NumeroCalendrier = calendrier;
    c.push_back(Cours->CreerArticle(r));
  }
  // Both parts must match: c[1] has identifier 5 but another calendar, c[3] has identifier 6.
  // Calendar 0 means the courses without one and isn't a wildcard.
  EXPECT_EQ(Cours->ListerParIdentifiantEtCalendrier(5, 0), (std::vector<uint32_t>{c[0], c[2]}));
  EXPECT_EQ(Cours->ListerCoursDeCalendrier(cal), (std::vector<uint32_t>{c[1]}));
  for (uint32_t n : c) EXPECT_TRUE(Cours->EstIndexeParIdentifiant(n));
  EXPECT_THROW(Cours->EstIndexeParIdentifiant(999), EExceptionArticleInexistant);
}

// These methods change fields without going through Modifier, so they must keep index 6 and the
// transaction's undo data up to date themselves.
TEST_F(CoursTest, LesEcrituresDirectesSuiventLesIndex) {
  const uint32_t a = Creer(0, 1, P::SemaineAB, E::APoser);
  const uint32_t b = Creer(1, 1, P::SemaineAB, E::APoser);
  const uint32_t c = Creer(2, 1, P::SemaineAB, E::APoser);
  // Index 6 puts the extracted courses ("!EstExtrait") first.
  Cours->ModifierEstExtrait({c, 999, b}, true);
  EXPECT_TRUE(Cours->Article(b).EstExtrait && Cours->Article(c).EstExtrait);
  EXPECT_FALSE(Cours->Article(a).EstExtrait);
  EXPECT_EQ(Cours->IndexStatutTri()->ListeNumeros(), (std::vector<uint32_t>{b, c, a}));
  Cours->ModifierEstExtraitDeTous(false);
  EXPECT_EQ(Cours->IndexStatutTri()->ListeNumeros(), (std::vector<uint32_t>{a, b, c}));

  // Gives a a family beforehand, to show that the mark is added to the set and doesn't replace it.
  Modifier(a, [](TypeCours& r) { r.Familles.Inclure(2); });
  // The numbers are handled in turn and the exception comes at 999: a is already marked and stays
  // so, b is never reached. A caller who needs all or nothing has to open a transaction.
  EXPECT_THROW(Cours->MarquerCoursVires({a, 999, b}), EExceptionArticleInexistant);
  EXPECT_EQ(Cours->Article(a).Familles, (TypeSmallSet{2, KFamilleCoursVire}));
  EXPECT_TRUE(Cours->Article(b).Familles.EstVide());
  Cours->MarquerCoursVires({b});
  EXPECT_TRUE(Cours->Article(b).Familles.Contient(KFamilleCoursVire));

  // Inside a transaction, a rollback undoes them.
  Cours->DebutTransaction();
  Cours->ModifierEstExtrait({a}, true);
  Cours->Rollback();
  EXPECT_FALSE(Cours->Article(a).EstExtrait);
  // The rollback must restore the index along with the row; otherwise a would still be sorted
  // among the extracted courses, ahead of b and c.
  EXPECT_EQ(Cours->IndexStatutTri()->ListeNumeros(), (std::vector<uint32_t>{a, b, c}));
}

TEST_F(CoursTest, LExportationVersLesServices) {
  // A weighting of 0/60: the row exists and is a valid reference, but its value is nil.
  const uint32_t LNulle = base_matieres_essai::PonderationEssai(Base->Ponderations, 0, 60);
  struct TCas {
    const char* Nom;
    S Statut;
    TypeStatutExportationSTSWEB Export;
    uint32_t Ponderation;
    bool Attendu;
  };
  // Each refused case differs from the first in one thing only, the export status, the course
  // status or the weighting, so each condition is shown to be enough to refuse.
  const TCas LCas[] = {
      {"normal", S::EnseignementNormal, SESTS_ManuelAutoriserExportAPriori, I.PonderationDefaut,
       true},
      {"refuse", S::EnseignementNormal, SESTS_ManuelNonExporter, I.PonderationDefaut, false},
      {"annule", S::EnseignementAnnule, SESTS_ManuelAutoriserExportAPriori, I.PonderationDefaut,
       false},
      {"ponderation nulle", S::EnseignementNormal, SESTS_ManuelAutoriserExportAPriori, LNulle,
       false},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TypeCours r = CoursEssai(Cours);
    r.StatutCours = k.Statut;
    r.StatutExportationSTSWEB = k.Export;
    r.NumeroPonderation = k.Ponderation;
    EXPECT_EQ(Cours->EstCoursExportePourSTS(Cours->CreerArticle(r)), k.Attendu);
  }
  EXPECT_FALSE(Cours->EstCoursExportePourSTS(999));
}

TEST_F(CoursTest, LesChampsDUnCours) {
  TypeCours r = CoursEssai(Cours, 0, 1, P::SemaineAB, E::APoser, Pa::CoursSimple);
  r.CoEnseignement = true;
  // The two week sets differ on purpose. Week 52 lies in DomaineAppel (1..52) but not in
  // DomaineCours (3..5), so reading the wrong field would fail below.
  r.DomaineCours = SemainesEssai(3, 5);
  r.DomaineAppel = SemainesEssai(1, 52);
  r.StatutCours = S::EnseignementHistorique;
  const uint32_t n = Cours->CreerArticle(r);
  EXPECT_TRUE(Cours->EstCoursSimpleEnCoEnseignement(n));
  EXPECT_FALSE(Cours->Article(n).AdmetRessourcesPartielles());
  TypeDomaine d = SemainesEssai(40, 41);
  Cours->GetDomaineCours(n, d);
  EXPECT_EQ(d, SemainesEssai(3, 5));
  // An absent course empties the set, which still held weeks 3..5 from the call before.
  Cours->GetDomaineCours(999, d);
  EXPECT_TRUE(d.EstVide());
  EXPECT_EQ(Cours->Article(n).StrDomaineCours(), u"[3..5]");
  EXPECT_TRUE(Cours->EstDansDomaineAppel(n, 52));
  // Weeks just outside 1..52, and a negative one, answer false instead of raising.
  for (int32_t s : {0, 53, -1}) EXPECT_FALSE(Cours->EstDansDomaineAppel(n, s));
  // The absent course gets the normal status, so this answer doesn't prove that the course exists.
  EXPECT_EQ(Cours->GetStatutCours(999), S::EnseignementNormal);
  EXPECT_FALSE(Cours->EstCoursSimpleEnCoEnseignement(999));
}

TEST(TypeCoursEnregistrement, EstValideRefuseLesValeursNonDeclarees) {
  TypeCours r;
  EXPECT_TRUE(r.EstValide());
  struct TCas {
    const char* Nom;
    void (*Abimer)(TypeCours&);
  };
  // Each number is one above the highest value the type accepts: TypeStatutCours has 6 values, 0
  // to 5, so 6 is refused, and QuinzainesClasses is 9, so 10 is. The last case sets a bit in the
  // set's raw byte that matches no declared element.
  const TCas LCas[] = {
      {"statut", [](TypeCours& x) { x.StatutCours = TypeStatutCours(6); }},
      {"etat", [](TypeCours& x) { x.Etat = TypeEtatCours(4); }},
      {"mode", [](TypeCours& x) { x.ModeRepartition = TypeModeRepartition(10); }},
      {"export",
       [](TypeCours& x) { x.StatusExportationMalVero = TypeStatusExportationMalVero(4); }},
      {"choix semaine", [](TypeCours& x) { x.ChoixSemaine.Octets()[0] = 0x04; }},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TypeCours x;
    k.Abimer(x);
    EXPECT_FALSE(x.EstValide());
  }
  // The other side of the limit: both elements of the set together, and the highest mode, must
  // still be accepted.
  r.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  r.ModeRepartition = TypeModeRepartition::QuinzainesClasses;
  EXPECT_TRUE(r.EstValide());
}

// The stored layout of a course: its fields in their order, each of its
// original width (enumerations, booleans and the small sets one byte,
// InfosCours two, week sets eight).
TEST(TypeCoursEnregistrement, LesChampsDansLOrdreEtLaLargeurStockes) {
  // A field added, moved or widened in TypeCours has to be changed here at the same position,
  // since the comparison goes by index.
  const std::pair<const char16_t*, uint32_t> LAttendus[] = {
      {u"Ident", 4},
      {u"StatutCours", 1},
      {u"Place", 4},
      {u"Duree", 4},
      {u"Periode", 1},
      {u"DomaineCours", 8},
      {u"DomainePotentiel", 8},
      {u"Parente", 1},
      {u"NumeroCoursPere", 4},
      {u"DansDomaine", 1},
      {u"ChoixSemaine", 1},
      {u"ValeurTri1", 4},
      {u"ValeurTri2", 4},
      {u"AnciennePlace", 4},
      {u"NumeroLibelle", 4},
      {u"EstExtrait", 1},
      {u"Etat", 1},
      {u"Familles", 1},
      {u"RaisonEchec", 1},
      {u"NumeroServiceEVS", 4},
      {u"ModeRepartition", 1},
      {u"ModeRepartitionReel", 1},
      {u"Homogeneite", 1},
      {u"IdentifiantCours", 4},
      {u"ModaliteDElection", 1},
      {u"AvecInterClasse", 1},
      {u"InfosCours", 2},
      {u"DerniereModif", 8},
      {u"Fractionnable", 1},
      {u"NumeroMatiere", 4},
      {u"NumeroSite", 4},
      {u"NumeroPonderation", 4},
      {u"NumeroAlternance", 4},
      {u"NumeroModalite", 4},
      {u"NumeroCalendrier", 4},
      {u"AlternanceAutomatique", 1},
      {u"CoursFilsVolatiles", 1},
      {u"StatusExportationMalVero", 1},
      {u"StatutExportationSTSWEB", 1},
      {u"CoEnseignement", 1},
      {u"PersonnaliseForce", 1},
      {u"ImpressionMonoBloc", 1},
      {u"ImpressionSeancesProfs", 1},
      {u"VerrouJaune", 1},
      {u"IdentificateurBaseKiv", 4},
      {u"IdentKiV", 4},
      {u"DomaineAppel", 8},
      {u"DomaineAppelSaisieProf", 8},
  };
  const std::vector<TInfoChampType>& c = InfoType<TypeCours>()->Champs;
  // Stops the test when the numbers of fields differ, because the loop indexes both arrays with
  // the same i.
  ASSERT_EQ(c.size(), std::size(LAttendus));
  for (size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c[i].Nom, LAttendus[i].first);
    EXPECT_EQ(c[i].Type->Taille32, LAttendus[i].second);
    if (i > 0) {
      // A field must start at or after the end of the previous one. This allows padding for
      // alignment but neither an overlap nor a change of order.
      EXPECT_GE(c[i].Offset32, c[i - 1].Offset32 + LAttendus[i - 1].second);
    }
  }
}

TEST(EnumeresCours, ModeRepartitionDeModeCours) {
  using M = TypeModeRepartition;
  // One pair for each declared mode, then 7, which isn't one of them and must give Aucun instead
  // of an arbitrary value.
  const std::pair<TypeModeRepartitionCours, M> LCas[] = {
      {rModeRepartitionQuelconque, M::Personnalise},
      {rModeRepartitionStd, M::Simple},
      {rModeRepartitionQuinzaines, M::SimpleQ},
      {rModeRepartitionAlternance, M::Alterne},
      {rModeRepartitionAlternanceQuinzaines, M::AlterneQ},
      {rModeRepartitionStdPermutable, M::SimplePermutable},
      {rModeRepartitionQuinzainesClasses, M::QuinzainesClasses},
      {TypeModeRepartitionCours(7), M::Aucun},
  };
  for (const auto& [m, attendu] : LCas) EXPECT_EQ(ModeRepartitionDeModeCours(m), attendu) << int(m);
  // Impose is the only state counted as imposed; Pose, although placed as well, isn't.
  for (E e : {E::EnEchec, E::Pose, E::APoser}) EXPECT_FALSE(EtatEstImpose(e));
  EXPECT_TRUE(EtatEstImpose(E::Impose));
}

TEST(EnumeresCours, UnOctetChacuneDansLOrdreDeclare) {
  static_assert(sizeof(TypeStatutCours) == 1 && sizeof(TypeParenteCours) == 1 &&
                sizeof(TypeEtatCours) == 1 && sizeof(TypeRaisonEchec) == 1 &&
                sizeof(TypeModeRepartition) == 1);
  // The counts and numbers are written out because these types are stored as one byte. A value
  // inserted before the last one would shift those after it and change the meaning of stored rows.
  EXPECT_EQ(NombreValeursEnum<TypeStatutCours>(), 6u);
  EXPECT_EQ(NombreValeursEnum<TypeParenteCours>(), 3u);
  EXPECT_EQ(int(TypeEtatCours::APoser), 3);
  EXPECT_EQ(int(TypeRaisonEchec::PasEnEchec), 11);
  EXPECT_EQ(int(TypeModeRepartition::QuinzainesClasses), 9);
  EXPECT_EQ(int(TypeModaliteDElection::Extra), 5);
  EXPECT_EQ(int(SMv_ExporterSeulementNotation), 3);
  EXPECT_EQ(int(TISP_Groupes), 3);
}

TEST(PlaceEtDuree, OrdreParPlacePeriodeDureeDomaine) {
  const TypeDomaine d1 = SemainesEssai(1, 1), d2 = SemainesEssai(2, 2);
  struct TCas {
    const char* Nom;
    TypePlaceEtDuree A, B;  // A < B
  };
  // In each pair the field under test points one way and the fields after it the other. In the
  // first, place 1 comes before place 2 although its length, 9 against 1, its period and its weeks
  // are all greater.
  const TCas LCas[] = {
      {"place avant periode", PlaceEtDuree(1, 9, P::SemaineQ, d2),
       PlaceEtDuree(2, 1, P::SemaineA, d1)},
      {"periode avant duree", PlaceEtDuree(1, 9, P::SemaineA, d2),
       PlaceEtDuree(1, 1, P::SemaineB, d1)},
      {"duree avant domaine", PlaceEtDuree(1, 1, P::SemaineA, d2),
       PlaceEtDuree(1, 2, P::SemaineA, d1)},
      {"domaine", PlaceEtDuree(1, 1, P::SemaineA, d1), PlaceEtDuree(1, 1, P::SemaineA, d2)},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_TRUE(k.A < k.B);
    EXPECT_FALSE(k.B < k.A);
    EXPECT_FALSE(k.A == k.B);
    // A record must not come before itself, as sorting and ordered containers need a strict order.
    EXPECT_FALSE(k.A < k.A);
  }
  TypePlaceEtDuree x = PlaceEtDuree(3, 2, P::SemaineA, d1);
  x.Vider();
  // Emptying leaves no place, length or weeks, but the period becomes SemaineAB, the same as in a
  // default record.
  EXPECT_EQ(x, PlaceEtDuree(0, 0, P::SemaineAB, TypeDomaine()));
}

}  // namespace table_sco_cours_test

}  // namespace tessaron
