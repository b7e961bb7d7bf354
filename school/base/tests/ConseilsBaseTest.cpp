// Class councils over a school base: the tables' keys, references and
// defaults, the conversion of courses into a session's places, when a
// council is held and whether it is past, its president, and the weeks that
// councils and sessions take from a course through the substitutes' queries.
//
// The session of the fixture mirrors the timetable's day (it starts at the
// timetable's place 0 with the grid's places per sequence and per day), so
// that a course at place p of the session's first day sits at session
// place p.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/CasTableEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {
namespace conseils_base_test {
namespace {

using G = TypeGenreRessource;

// Both ends are included: Semaines(5, 5) is week 5 alone, which is how the tests below write a
// single lost week.
TypeDomaine Semaines(int32_t ADe, int32_t AA) {
  TypeDomaine d;
  d.AjouterIntervalle(ADe, AA);
  return d;
}

// The helpers are public because the case tables below hold lambdas that reach them through a
// ConseilsBase reference, which protected access would not allow even from a derived test.
class ConseilsBase : public ::testing::Test {
 public:
  ConseilsBase() {
    // Read once. A test that changes the grid afterwards must not count on gJ following it.
    gJ = B->ParametresGrille()->GetPlacesParJour();
    // The period is created only when none is registered under standard number 5, and is then
    // registered there. The defaults of a new session are expected to name this same period, so
    // all sessions made by Session share it.
    Periode = B->XiPeriodeNotation()->GetNumeroStd(5);
    if (Periode == 0) {
      TypePeriodeNotation p;
      B->XiPeriodeNotation()->ValeursParDefaut(p);
      p.Libelle = u"Année";
      Periode = B->XiPeriodeNotation()->CreerArticle(p);
      B->XiPeriodeNotation()->SetNumeroStd(5, Periode);
    }
    Matiere = B.CoursValide().NumeroMatiere;
  }

  // The date of the grid's day AJour of week ASemaine.
  TDateTime Jour(uint32_t AJour, int32_t ASemaine = KSemaine) {
    return B->RequetesPlaces()->DateDeJourEtSemaine(AJour, ASemaine);
  }
  // A session of one day: day AJour of week 5.
  uint32_t Session(const char16_t* ALibelle, uint32_t AJour = 0, uint32_t ANbJours = 1) {
    // Labels must differ within a test, since the table refuses a second session with the same
    // one. The period comes from the defaults.
    TypeSessionConseil s;
    B->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    s.DateDebut = Jour(AJour);
    // The end date is the last day included, hence the minus one: one day starts and ends on the
    // same date, and 7 days from day 3 end on day 2 of the next week.
    s.DateFin = Jour(AJour).Valeur + ANbJours - 1;
    // The defaults would start the session at place gJ, past the last place of the day, and give
    // it two sequences only. Place 0 and a full day let the tests use one number for a grid place
    // and a session place.
    s.PlaceRelativeAEdT = 0;
    s.PlacesParSequence = B->ParametresGrille()->GetPlacesParSequence();
    s.DureeParJour = gJ;
    return B->XiSessionConseil()->CreerArticle(s);
  }
  // Starts from a valid record so that only the fields that matter here are set. The course runs
  // in weeks 1 to 40, far more than the session's week, so a loss of exactly one week can be seen.
  uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                 TypeEtatCours AEtat = TypeEtatCours::Pose) {
    TypeCours c = B.CoursValide();
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.DomaineCours = Semaines(1, 40);
    c.DomainePotentiel = c.DomaineCours;
    return B->XiCours()->CreerArticle(c);
  }
  // The alternation is copied from the course, which must therefore exist already. Links are
  // mandatory unless the caller says otherwise, and several tests turn on that flag.
  uint32_t Relier(uint32_t ACours, G AGenre, uint32_t ARessource, bool AObligatoire = true) {
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.RessourceObligatoire = AObligatoire;
    r.DomaineRelation = Semaines(1, 40);
    r.NumeroAlternance = B->XiCours()->Article(ACours).NumeroAlternance;
    r.NumeroMatiere = Matiere;
    return B->XiRelationCoursRessource()->CreerArticle(r);
  }
  // T is deduced from the table. This suits only tables whose default values are accepted as they
  // stand; records with required references are filled in by the helpers below.
  template <class T>
  uint32_t Ligne(TXiSco<T>* ATable) {
    T r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // The four records that a teacher refers to are made on the first call and shared by all later
  // teachers. FAuthentifiant alone tells whether they exist, so the four must be created together.
  uint32_t Professeur(const char16_t* ANom) {
    if (!FAuthentifiant) {
      FAuthentifiant = Ligne(B->XiAuthentifiant());
      FAutorisation = Ligne(B->XiAutorisationProfesseur());
      FContraintes = Ligne(B->XiContraintesProfesseur());
      FStatut = Ligne(B->XiStatut());
    }
    TypeProfesseur p;
    B->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        FAuthentifiant;
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = FContraintes;
    p.NumeroMatierePref = Matiere;
    p.NumeroStatut = FStatut;
    return B->XiProfesseur()->CreerArticle(p);
  }
  // Unlike teachers, each staff member gets an authentication record of their own. APresident sets
  // the right to preside, which EstPresident requires on top of a mandatory convocation.
  uint32_t Personnel(const char16_t* ANom, bool APresident) {
    TypePersonnel p;
    B->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Ligne(B->XiAuthentifiant());
    p.PresidentConseil = APresident;
    return B->XiPersonnel()->CreerArticle(p);
  }
  // A class whose required references name records made for it (one
  // school base for all).
  uint32_t Classe(const char16_t* ANom) {
    // Zero means not made yet. The header created here as the base's default is read back below
    // for every class's report template.
    if (!FEtablissementBase) {
      TypeEtablissementBase b;
      B->XiEtablissementBase()->ValeursParDefaut(b);
      b.NumeroEtablissement = Ligne(B->XiEtablissement());
      b.NumeroEnteteParDefaut = Ligne(B->XiEntete());
      FEtablissementBase = B->XiEtablissementBase()->CreerArticle(b);
    }
    TypeMaquetteReleve m;
    B->XiMaquetteReleve()->ValeursParDefaut(m);
    // The template takes the class's name as its label, so classes with different names get
    // templates with different labels.
    m.Libelle = ANom;
    m.NumeroEntete = B->XiEtablissementBase()->Article(FEtablissementBase).NumeroEnteteParDefaut;
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.NumeroContraintes = Ligne(B->XiContraintesClasse());
    c.NumeroEtablissementBase = FEtablissementBase;
    c.NumeroMaquetteReleve = B->XiMaquetteReleve()->CreerArticle(m);
    c.Nom = ANom;
    return B->XiClasse()->CreerArticle(c);
  }
  // A council of the session whose course sits at session place APlace.
  uint32_t Conseil(uint32_t ASession, uint32_t APlace, uint32_t ADuree = 1,
                   TypeEtatCours AEtat = TypeEtatCours::Pose) {
    // The course is created before the council that refers to it. Conseil(s, 2, 2) takes places 2
    // and 3 of the day. Teachers and classes are then linked to this course, not to the council
    // record.
    TypeConseilDeClasse k;
    B->XiConseilDeClasse()->ValeursParDefaut(k);
    k.NumeroSession = ASession;
    k.NumeroCours = Cours(TypeStatutCours::ConseilDeClasse, APlace, ADuree, AEtat);
    return B->XiConseilDeClasse()->CreerArticle(k);
  }
  uint32_t CoursDuConseil(uint32_t AConseil) {
    return B->XiConseilDeClasse()->Article(AConseil).NumeroCours;
  }
  // AGenre decides which table APersonne is a number of: a pupil for GCC_Eleve, a staff member for
  // GCC_President and GCC_AutrePersonnel.
  uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                     bool AObligatoire) {
    TypeConvocationConseil c;
    B->XiConvocationConseil()->ValeursParDefaut(c);
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = APersonne;
    c.EstObligatoire = AObligatoire;
    return B->XiConvocationConseil()->CreerArticle(c);
  }
  // A time is a fraction of a day, so 8.5 / 24 is 08:30. APosition tells whether it is the start
  // or the end of the place.
  uint32_t Horaire(uint32_t ASession, uint32_t APlace, TypePositionPlage APosition,
                   TDateTime AHeure) {
    TypeHoraireSession h;
    B->XiHoraireSession()->ValeursParDefaut(h);
    h.NumeroSession = ASession;
    h.PlaceDansJour = APlace;
    h.PositionPlage = APosition;
    h.Horaire = AHeure;
    return B->XiHoraireSession()->CreerArticle(h);
  }
  // Asks about weeks 1 to 52, wider than the weeks of any course made by Cours, and for one cause
  // at a time, so that a loss due to a session is not mistaken for one due to a council.
  TypeDomaine Annulees(uint32_t ACours, TypeCauseAnnulationCours ACause) {
    TypeDomaine r;
    B->RequetesSubstituts()->DomaineAnnulationsCours(ACours, Semaines(1, 52), r,
                                                     TypeCausesAnnulationCours{ACause});
    return r;
  }

  static constexpr int32_t KSemaine = 5;
  // Declared ahead of the numbers and built before the constructor's body, which already queries
  // it.
  TBaseScoEssai B;
  uint32_t gJ = 0, Periode = 0, Matiere = 0;

 private:
  // Zero stands for a record not made yet. Googletest builds a new fixture for each test, so these
  // numbers never outlive the base they belong to.
  uint32_t FAuthentifiant = 0, FAutorisation = 0, FContraintes = 0, FStatut = 0;
  uint32_t FEtablissementBase = 0;
};

// --- Tables.

TEST_F(ConseilsBase, UneNouvelleSessionCommenceAujourdhuiDansLAnnee) {
  const double LPremiere = B->ParametresAnnee()->GetPremiereDate().Valeur;
  const double LDerniere = B->ParametresAnnee()->GetDerniereDate().Valeur;
  // The year's last day still counts as inside it. One day before the first date or one day after
  // the last, the session starts on the year's first date instead.
  const struct {
    const char* Cas;
    double Aujourdhui, Debut;
  } KCas[] = {
      {"dans l'année", LPremiere + 10, LPremiere + 10},
      {"le dernier jour", LDerniere, LDerniere},
      {"avant l'année", LPremiere - 1, LPremiere},
      {"après l'année", LDerniere + 1, LPremiere},
  };
  const uint32_t gS = B->ParametresGrille()->GetPlacesParSequence();
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Replaces the model's current day while this object is in scope. The lambda refers to the
    // loop's case, so the source has to end with the iteration.
    TSourceAujourdhuiModele LHorloge([&] { return TDateTime(c.Aujourdhui); });
    TypeSessionConseil s;
    B->XiSessionConseil()->ValeursParDefaut(s);
    EXPECT_EQ(s.DateDebut.Valeur, c.Debut);
    // The end is a fixed seven days after the start and is not cut at the end of the year: on the
    // last day it is expected to lie beyond it.
    EXPECT_EQ(s.DateFin.Valeur, c.Debut + 7);
    // With gJ places numbered from 0, place gJ is the one just after the day's last.
    EXPECT_EQ(s.PlaceRelativeAEdT, gJ);
    EXPECT_EQ(s.PlacesParSequence, gS);
    EXPECT_EQ(s.DureeParJour, 2 * gS);
    EXPECT_EQ(s.PlacesDansSession, 2 * gS);
    EXPECT_EQ(s.DureeParDefaut, gS);
    EXPECT_EQ(s.JoursDansSession, 0u);
    EXPECT_EQ(s.NumeroPeriodeNotation, Periode);
    EXPECT_TRUE(s.ProfsObligatoiresSurAjoutConseil);
  }
  TypeConseilDeClasse k;
  B->XiConseilDeClasse()->ValeursParDefaut(k);
  EXPECT_TRUE(k.EstExtrait);
  EXPECT_EQ(uint32_t(k.CouleurConseil), 0xFF00000Fu);
  TypeHoraireSession h;
  B->XiHoraireSession()->ValeursParDefaut(h);
  EXPECT_EQ(h.AffichageHeure, (std::array<bool, 2>{true, true}));
}

TEST_F(ConseilsBase, SessionsEtConvocationsRefusentLesDoublonsEtLesReferencesManquantes) {
  const uint32_t LSession = Session(u"T1");
  // Only the fields that a case is about are set by its lambda, and the issue tells whether the
  // key or a reference should refuse the creation.
  EXPECT_EQ(essai::VerifierCasTable<TypeSessionConseil>(
                *B->XiSessionConseil(),
                std::vector<essai::TCasTable<TypeSessionConseil>>{
                    {"même libellé",
                     essai::OpCreer,
                     [](TypeSessionConseil& s) { s.Libelle = u"T1"; },
                     {},
                     essai::IssueDoublon},
                    {"sans période",
                     essai::OpCreer,
                     [](TypeSessionConseil& s) {
                       // A label not yet used, so that the missing period is the only reason left
                       // to refuse the record.
                       s.Libelle = u"T2";
                       s.NumeroPeriodeNotation = 0;
                     },
                     {},
                     essai::IssueReferenceManquante},
                    {"autre libellé",
                     essai::OpCreer,
                     [](TypeSessionConseil& s) { s.Libelle = u"T3"; },
                     {},
                     essai::IssueAcceptee},
                }),
            "");
  const uint32_t LConseil = Conseil(LSession, 0);
  // A second council in the same session, to show that the uniqueness of a president holds per
  // council and not per session.
  const uint32_t LAutre = Conseil(LSession, 1);
  const uint32_t LPresident = Personnel(u"PRÉSIDENT", true);
  const uint32_t LSecond = Personnel(u"SECOND", true);
  TypeEleve e;
  B->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"LINA";
  e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = Ligne(B->XiAuthentifiant());
  const uint32_t LEleve = B->XiEleve()->CreerArticle(e);
  // The same record is reused with another name, so both pupils share one authentication record.
  e.Nom = u"NOÉ";
  const uint32_t LEleve2 = B->XiEleve()->CreerArticle(e);
  Convoquer(LConseil, GCC_President, LPresident, true);
  Convoquer(LConseil, GCC_Eleve, LEleve, false);
  // The inner lambda captures by value because it runs after Cas has returned, when its parameters
  // are gone.
  const auto Cas = [](const char* ANom, uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                      uint32_t APersonne, essai::TypeIssueTable AIssue) {
    return essai::TCasTable<TypeConvocationConseil>{ANom,
                                                    essai::OpCreer,
                                                    [=](TypeConvocationConseil& c) {
                                                      c.NumeroConseil = AConseil;
                                                      c.GenreConvoque = AGenre;
                                                      c.NumeroConvoque = APersonne;
                                                    },
                                                    {},
                                                    AIssue};
  };
  // For a president the key ignores the person: LSecond is refused although not convoked yet. For
  // pupils the person counts, so a second pupil is accepted and only the same one is a duplicate.
  // The number 999 belongs to no record here and stands for a broken reference.
  EXPECT_EQ(
      essai::VerifierCasTable<TypeConvocationConseil>(
          *B->XiConvocationConseil(),
          std::vector<essai::TCasTable<TypeConvocationConseil>>{
              Cas("second président", LConseil, GCC_President, LSecond, essai::IssueDoublon),
              Cas("même élève", LConseil, GCC_Eleve, LEleve, essai::IssueDoublon),
              Cas("autre élève", LConseil, GCC_Eleve, LEleve2, essai::IssueAcceptee),
              Cas("président d'un autre conseil", LAutre, GCC_President, LSecond,
                  essai::IssueAcceptee),
              Cas("conseil inexistant", 999, GCC_Eleve, LEleve, essai::IssueReferenceManquante),
              Cas("personnel inexistant", LAutre, GCC_AutrePersonnel, 999,
                  essai::IssueReferenceManquante),
          }),
      "");
  // The president first.
  const std::vector<uint32_t> LConvocations =
      B->XiConvocationConseil()->ListerConvocationsDuConseil(LConseil);
  // Stops the test here on an empty list, since the next line reads its first element.
  ASSERT_FALSE(LConvocations.empty());
  EXPECT_EQ(B->XiConvocationConseil()->Article(LConvocations[0]).GenreConvoque, GCC_President);
}

TEST_F(ConseilsBase, CoursGenantsEtHoraires) {
  const uint32_t LSession = Session(u"T1");
  // Four courses, of which two can hinder a session: the normal one and the cancelled one. The
  // council's own course is left out because of its status, the parent course because of its
  // kinship.
  const uint32_t LNormal = Cours(TypeStatutCours::EnseignementNormal, 2, 1);
  const uint32_t LAnnule = Cours(TypeStatutCours::EnseignementAnnule, 2, 1);
  const uint32_t LConseil = Cours(TypeStatutCours::ConseilDeClasse, 2, 1);
  TypeCours p = B.CoursValide();
  p.Parente = TypeParenteCours::CoursPere;
  const uint32_t LPere = B->XiCours()->CreerArticle(p);
  const std::vector<uint32_t> LPouvant = B->XiCoursGenantSession()->ListerCoursPouvantGener();
  EXPECT_EQ(LPouvant, (std::vector<uint32_t>{LNormal, LAnnule}));
  (void)LConseil;
  (void)LPere;

  TypeCoursGenantSession g;
  B->XiCoursGenantSession()->ValeursParDefaut(g);
  g.NumeroSession = LSession;
  g.NumeroCours = LNormal;
  g.Priorite = pcgNonObligatoire;
  B->XiCoursGenantSession()->CreerArticle(g);
  EXPECT_EQ(B->XiCoursGenantSession()->GetPrioriteCoursDansSession(LNormal, LSession),
            pcgNonObligatoire);
  // No record links this course to the session, and the answer is then pcgAnnule; the stored
  // priority wins only when there is a record, as for LNormal above.
  EXPECT_EQ(B->XiCoursGenantSession()->GetPrioriteCoursDansSession(LAnnule, LSession), pcgAnnule);

  const uint32_t LHuitHeures = Horaire(LSession, 0, H_Debut, 8.5 / 24);
  // Midnight as an end time is stored as 0, the very value that GetHoraire gives for a place
  // without a time.
  const uint32_t LMinuit = Horaire(LSession, 0, H_Fin, 0);
  EXPECT_EQ(B->XiHoraireSession()->GetHoraire(LSession, 0, H_Debut).Valeur, 8.5 / 24);
  EXPECT_EQ(B->XiHoraireSession()->GetHoraire(LSession, 1, H_Debut).Valeur, 0)
      << "a place without time";
  EXPECT_EQ(B->RequetesVisuHoraireSession()->TexteHoraire(LHuitHeures), u"08:30");
  // A time of 0 is shown as empty text, like an unknown record on the next line, so a recorded
  // midnight is not displayed as 00:00.
  EXPECT_EQ(B->RequetesVisuHoraireSession()->TexteHoraire(LMinuit), u"");
  EXPECT_EQ(B->RequetesVisuHoraireSession()->TexteHoraire(999), u"");
}

// --- Session places.

TEST_F(ConseilsBase, PlacesDeLaGrilleEnPlacesDeSession) {
  // Set explicitly because the expected values below, and what counts as a multiple, depend on a
  // grid sequence of 2.
  B->ParametresGrille()->SetPlacesParSequence(2);
  // A is a number of grid places, P the session's places per sequence, K the sequences to take
  // off. For {6, 4, 1}: 4 is a multiple of 2, so 6 x 2 = 12, less one sequence of 4, gives 8. For
  // {1, 3, 1}: 3 x (1 div 2) = 0, less 3, gives -3, which is why the fields are signed.
  const struct {
    int64_t A, P, K, Attendu;
  } KCas[] = {
      {3, 4, 0, 6},   // a multiple of the grid's sequence: 2 per grid place
      {3, 3, 0, 3},   // not a multiple: whole sequences only, 3 x (3 div 2)
      {6, 4, 1, 8},   // less one sequence
      {1, 3, 1, -3},  // below a sequence: negative, not wrapped
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(c.A) + " " + std::to_string(c.P) + " " + std::to_string(c.K));
    EXPECT_EQ(B->RequetesSessionsConseil()->ConvertirPlacesEnPlacesSession(c.A, c.P, c.K),
              c.Attendu);
  }
  EXPECT_TRUE(B->RequetesSessionsConseil()->EstMultipleSequence(4));
  EXPECT_FALSE(B->RequetesSessionsConseil()->EstMultipleSequence(3));
  // Zero is refused explicitly, although its remainder by 2 is zero as well.
  EXPECT_FALSE(B->RequetesSessionsConseil()->EstMultipleSequence(0));
}

TEST_F(ConseilsBase, UneSessionQuiCommenceUnJeudi) {
  // Day 3 of week 5 to day 2 of week 6; a course on day 0 every week.
  const uint32_t LSession = Session(u"T1", 3, 7);
  // The course takes place 1 for one place. Out of its forty weeks only the one whose day 0 falls
  // between the session's dates may come back.
  const std::vector<TPlacementSession> p =
      B->RequetesSessionsConseil()->PlacementsDansSession(LSession, 1, 1, Semaines(1, 40));
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Semaine, KSemaine + 1) << "the following week's day 0";
  // Counts the worked days from the session's first day up to, but not including, the course's
  // day; the boolean adds 0 or 1. Days off take no places in a session, so with two worked days
  // before it the course would sit at 2 x gJ + 1.
  uint32_t LRang = 0;
  for (double j = Jour(3).Valeur; j < Jour(0, KSemaine + 1).Valeur; ++j)
    LRang += B->RequetesPlaces()->EstJourTravaille(false, j);
  EXPECT_EQ(p[0].Place, LRang * gJ + 1);
  // A course that ends before the session's day begins has none.
  TypeSessionConseil s = B->XiSessionConseil()->Article(LSession);
  // The session's day now begins at place 4, while the course below covers places 1 to 3 and so
  // ends just before it.
  s.PlaceRelativeAEdT = 4;
  B->XiSessionConseil()->Modifier(LSession, s);
  EXPECT_TRUE(
      B->RequetesSessionsConseil()->PlacementsDansSession(LSession, 1, 3, Semaines(1, 40)).empty());
}

TEST_F(ConseilsBase, IndisponibilitesEnBitsSansEcrireHorsDuJeu) {
  const uint32_t LSession = Session(u"T1");
  const uint32_t LProf = Professeur(u"MARTIN");
  // Both ends of an unavailability belong to it, as the expected bits below show.
  const auto Indisponible = [&](uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil x;
    B->XiIndisponibiliteParticipantConseil()->ValeursParDefaut(x);
    x.NumeroSession = LSession;
    x.GenreParticipant = PC_Professeur;
    x.NumeroParticipant = LProf;
    x.PlaceDebut = ADebut;
    x.PlaceFin = AFin;
    B->XiIndisponibiliteParticipantConseil()->CreerArticle(x);
  };
  Indisponible(5, 7);
  Indisponible(62, 70);  // past the two words given
  // The size of the set given by the caller fixes the range: two words of 32 bits hold places 0 to
  // 63, and the call must not enlarge it.
  std::vector<uint32_t> LEnsemble(2, 0);
  B->RequetesIndisponibiliteParticipantConseil()->AjouterPlacesIndisponibles(
      LSession, PC_Professeur, LEnsemble, LProf);
  // Places 5 to 7 are bits 5, 6 and 7 of the first word: 0x20 + 0x40 + 0x80 = 0xE0. Of places 62
  // to 70 only 62 and 63 fit, as bits 30 and 31 of the second word; 64 to 70 are dropped.
  EXPECT_EQ(LEnsemble, (std::vector<uint32_t>{0xE0u, 0xC0000000u}));
  // The same teacher in another session has no place marked: unavailabilities are kept per
  // session.
  std::vector<uint32_t> LAutreSession(2, 0);
  B->RequetesIndisponibiliteParticipantConseil()->AjouterPlacesIndisponibles(
      Session(u"T2"), PC_Professeur, LAutreSession, LProf);
  EXPECT_EQ(LAutreSession, (std::vector<uint32_t>{0, 0}));
}

// --- When a council is held.

TEST_F(ConseilsBase, UnConseilEstPasseLeDernierJourSeulementUneFoisCommence) {
  const uint32_t LSession = Session(u"T1");
  const uint32_t LPlace = 2;
  // Lasting two places, the council covers 2 and 3. Its start is therefore read at place 2 and its
  // end at place 3, which is why the two times are recorded on different places.
  const uint32_t LPose = Conseil(LSession, LPlace, 2);
  const uint32_t LNonPose = Conseil(LSession, LPlace, 2, TypeEtatCours::APoser);
  Horaire(LSession, LPlace, H_Debut, 10.0 / 24);
  Horaire(LSession, LPlace + 1, H_Fin, 12.0 / 24);
  TRequetesConseils& q = *B->RequetesConseils();
  const double LJour = Jour(0).Valeur;
  EXPECT_EQ(q.DateDuConseil(LPose).Valeur, LJour);
  EXPECT_EQ(q.DebutDuConseil(LPose).Valeur, LJour + 10.0 / 24);
  EXPECT_EQ(q.HeureFinConseil(LPose).Valeur, 12.0 / 24) << "the end of its last place";
  // A council whose course is not placed has neither date nor time, and 0 says so in all three
  // queries.
  EXPECT_EQ(q.DateDuConseil(LNonPose).Valeur, 0);
  EXPECT_EQ(q.DebutDuConseil(LNonPose).Valeur, 0);
  EXPECT_EQ(q.HeureFinConseil(LNonPose).Valeur, 0);
  // The council starts at 10:00. The day before at 11:00 is a later hour but not past, and the day
  // after at 9:00 an earlier hour but past, so the day has to count as well as the hour. The
  // unplaced council has no start, and becomes past only once the session's last day is over.
  const struct {
    const char* Cas;
    double Maintenant;
    bool PassePose, PasseNonPose;
  } KCas[] = {
      {"la veille", LJour - 1 + 11.0 / 24, false, false},
      {"le dernier jour avant le conseil", LJour + 9.0 / 24, false, false},
      {"le dernier jour après son début", LJour + 11.0 / 24, true, false},
      {"le lendemain", LJour + 1 + 9.0 / 24, true, true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // The current day and the current time are two separate sources. Both are derived from the
    // same instant so that they cannot disagree.
    TSourceAujourdhuiModele LAujourdhui([&] { return TDateTime(std::floor(c.Maintenant)); });
    TSourceHeureCouranteModele LMaintenant([&] { return TDateTime(c.Maintenant); });
    EXPECT_EQ(q.EstConseilPasse(LPose), c.PassePose);
    EXPECT_EQ(q.EstConseilPasse(LNonPose), c.PasseNonPose);
  }
  // A number that belongs to no council counts as past.
  EXPECT_TRUE(q.EstConseilPasse(999));
}

TEST_F(ConseilsBase, DateDuConseilDUnePeriode) {
  const uint32_t LClasse = Classe(u"3A");
  TypeRelationPeriodeNotationClasse r;
  B->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
  r.NumeroClasse = LClasse;
  r.NumeroPeriodeNotation = Periode;
  // Thirty days after a day of the session's week, so the typed date cannot be confused with the
  // one found through the session.
  r.DateConseilSaisie = Jour(4).Valeur + 30;
  B->XiRelationPeriodeNotationClasse()->CreerArticle(r);
  const uint32_t LSession = Session(u"T1");
  const uint32_t LConseil = Conseil(LSession, 3);
  // The class is attached to the council's course; that link is what lets ConseilsDeLaClasse find
  // the council.
  Relier(CoursDuConseil(LConseil), G::Classe, LClasse);
  TRequetesConseils& q = *B->RequetesConseils();
  EXPECT_EQ(q.ConseilsDeLaClasse(LClasse), (std::vector<uint32_t>{LConseil}));
  EXPECT_EQ(q.DateConseilSessionPeriode(Periode, LClasse).Valeur, Jour(0).Valeur);
  EXPECT_EQ(q.DateConseilPourPeriode(Periode, LClasse).Valeur, Jour(0).Valeur);
  // A second session in the same period makes the session's date ambiguous. The first query then
  // gives 0, and DateConseilPourPeriode falls back on the date typed for the class.
  Session(u"T2", 2);
  EXPECT_EQ(q.DateConseilSessionPeriode(Periode, LClasse).Valeur, 0)
      << "two sessions in the period";
  EXPECT_EQ(q.DateConseilPourPeriode(Periode, LClasse).Valeur, r.DateConseilSaisie.Valeur);
}

TEST_F(ConseilsBase, LePresidentDoitEtreConvoqueObligatoirementEtPouvoirPresider) {
  const uint32_t LSession = Session(u"T1");
  // Both conditions are needed. The last two rows each remove one of them and keep the other, with
  // the convocation still of the president kind.
  const struct {
    const char* Cas;
    bool PeutPresider, Obligatoire, Preside;
  } KCas[] = {
      {"président", true, true, true},
      {"sans le droit de présider", false, true, false},
      {"convocation facultative", true, false, false},
  };
  int i = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t LConseil = Conseil(LSession, uint32_t(i));
    // The counter advances here, after it has served as the council's place above, so the councils
    // sit at places 0, 1 and 2 and the people are named P0, P1 and P2.
    const uint32_t LPersonne =
        Personnel((u"P" + std::u16string(1, char16_t(u'0' + i++))).c_str(), c.PeutPresider);
    const uint32_t LConvocation = Convoquer(LConseil, GCC_President, LPersonne, c.Obligatoire);
    // Starts at a value that is not expected back, so the check below proves that the call wrote
    // to it.
    uint32_t LTrouvee = 99;
    EXPECT_EQ(B->RequetesConseils()->EstPresident(LPersonne, LConseil, LTrouvee), c.Preside);
    EXPECT_EQ(LTrouvee, LConvocation);
    // The two queries differ on failure: EstPresident still reports the convocation it found,
    // while PresidentDuConseil gives 0 for both the person and the convocation.
    EXPECT_EQ(B->RequetesConseils()->PresidentDuConseil(LConseil, LTrouvee),
              c.Preside ? LPersonne : 0u);
    EXPECT_EQ(LTrouvee, c.Preside ? LConvocation : 0u);
  }
}

// The classes of councils, their head teachers, and the councils and
// convocations of a person: by kind, mandatory only when asked, in the
// session asked; the convocations of the sessions not ended at the date.
TEST_F(ConseilsBase, ClassesProfesseursPrincipauxEtConvocationsDUnePersonne) {
  const uint32_t S1 = Session(u"T1"), S2 = Session(u"T2", 1);
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t p = Professeur(u"PP"), q = Professeur(u"AUTRE");
  // The teacher p is head teacher of class b only. Council k1 includes b and k2 does not, hence
  // the different answers below.
  TypeRelationClassePP r;
  r.NumeroClasse = b;
  r.NumeroProfesseur = p;
  B->XiRelationClassePP()->CreerArticle(r);
  const uint32_t k1 = Conseil(S1, 0), k2 = Conseil(S1, 2), k3 = Conseil(S2, 0);
  Relier(CoursDuConseil(k1), G::Classe, b);
  Relier(CoursDuConseil(k1), G::Classe, a);
  Relier(CoursDuConseil(k2), G::Classe, a);
  TRequetesConseils* Q = B->RequetesConseils();
  // Class b was linked before a, yet a comes first: the result does not follow the order of the
  // links. In the next check a appears once although two councils of the session include it.
  EXPECT_EQ(Q->ClassesDuConseil(k1), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Q->ClassesDesConseilsDeSession(S1), (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Q->ClassesDesConseilsDeSession(S2).empty());
  EXPECT_TRUE(Q->EstProfesseurPrincipalDuConseil(p, k1));
  EXPECT_FALSE(Q->EstProfesseurPrincipalDuConseil(p, k2));
  EXPECT_FALSE(Q->EstProfesseurPrincipalDuConseil(q, k1));
  EXPECT_FALSE(Q->EstProfesseurPrincipalDuConseil(p, k3 + 100));

  const uint32_t LPersonne = Personnel(u"CPE", true);
  const uint32_t c1 = Convoquer(k1, GCC_AutrePersonnel, LPersonne, false);
  const uint32_t c2 = Convoquer(k2, GCC_President, LPersonne, true);
  const uint32_t c3 = Convoquer(k3, GCC_AutrePersonnel, LPersonne, true);
  // The kinds are asked for as a set of bits, one per value of the enumeration.
  const uint32_t KPersonnel = (1u << GCC_President) | (1u << GCC_AutrePersonnel);
  // The person is an optional guest at k1, a mandatory president at k2 and a mandatory guest at k3
  // in the other session. The first row expects k2 before k1 even though k1 was created first.
  // Bits that match no kind give an empty list, not an error.
  const struct {
    const char* Cas;
    uint32_t Session, Genres;
    bool Obligatoires;
    std::vector<uint32_t> Conseils;
  } KCas[] = {
      {"président ou autre", S1, KPersonnel, false, {k2, k1}},
      {"obligatoires seuls", S1, KPersonnel, true, {k2}},
      {"autre personnel seul", S1, 1u << GCC_AutrePersonnel, false, {k1}},
      {"une autre session", S2, KPersonnel, false, {k3}},
      {"élève", S1, 1u << GCC_Eleve, false, {}},
      {"genres hors de l'énumération", S1, 0xF0u, false, {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Q->ConseilsDuConvoqueDansSession(c.Session, c.Genres, c.Obligatoires, LPersonne),
              c.Conseils);
  }
  EXPECT_TRUE(Q->EstConvoquePersonnel(LPersonne, k1));
  EXPECT_TRUE(Q->EstConvoquePersonnel(LPersonne, k2));
  EXPECT_FALSE(Q->EstConvoquePersonnel(Personnel(u"AUTRE", true), k1));
  // The end date still belongs to the session: asked on that day, c1 is listed, and one day later
  // only c3 remains, as S2 ends a day after S1. The convocation c2 is absent from both because its
  // kind is president.
  const TDateTime LFinS1 = B->XiSessionConseil()->Article(S1).DateFin;
  EXPECT_EQ(Q->ConvocationsDuConvoqueDepuis(GCC_AutrePersonnel, LPersonne, LFinS1),
            (std::vector<uint32_t>{c1, c3}));
  EXPECT_EQ(Q->ConvocationsDuConvoqueDepuis(GCC_AutrePersonnel, LPersonne, LFinS1.Valeur + 1),
            (std::vector<uint32_t>{c3}));
  (void)c2;
}

// --- The weeks councils take from a course.

class SemainesPrisesParLesConseils : public ConseilsBase {
 protected:
  // Runs after the constructor of ConseilsBase, so the subject and the period it relies on exist.
  // The course takes places 2 and 3, and its teacher is linked to it as mandatory.
  SemainesPrisesParLesConseils() {
    LSession = Session(u"T1");
    LProf = Professeur(u"MARTIN");
    LCours = Cours(TypeStatutCours::EnseignementNormal, KPlace, 2);
    Relier(LCours, G::Professeur, LProf);
  }
  static constexpr uint32_t KPlace = 2;
  uint32_t LSession = 0, LProf = 0, LCours = 0;
};

TEST_F(SemainesPrisesParLesConseils, UnProfesseurObligatoireDuConseilPerdSonCoursCetteSemaine) {
  // Preparer receives the council, the teacher and the course, and sets up what makes the case.
  // Perdue is the view of the substitutes' query and Gene that of the councils' query; they part
  // only for a maintained course, which is still hindered but loses no week.
  const struct {
    const char* Cas;
    std::function<void(ConseilsBase&, uint32_t AConseil, uint32_t AProf, uint32_t ACours)> Preparer;
    bool Perdue, Gene;
  } KCas[] = {
      {"obligatoire à l'heure du cours",
       [](ConseilsBase& t, uint32_t k, uint32_t p, uint32_t) {
         t.Relier(t.CoursDuConseil(k), G::Professeur, p);
       },
       true, true},
      {"facultatif",
       [](ConseilsBase& t, uint32_t k, uint32_t p, uint32_t) {
         t.Relier(t.CoursDuConseil(k), G::Professeur, p, false);
       },
       false, false},
      {"cours maintenu par le conseil",
       [](ConseilsBase& t, uint32_t k, uint32_t p, uint32_t c) {
         t.Relier(t.CoursDuConseil(k), G::Professeur, p);
         TypeRelationConseilCoursMaintenu m;
         m.NumeroConseil = k;
         m.NumeroCoursMaintenu = c;
         t.B->XiRelationConseilCoursMaintenu()->CreerArticle(m);
       },
       false, true},
      {"conseil déplacé après le cours",
       [](ConseilsBase& t, uint32_t k, uint32_t p, uint32_t) {
         t.Relier(t.CoursDuConseil(k), G::Professeur, p);
         TypeCours c = t.B->XiCours()->Article(t.CoursDuConseil(k));
         // Place 4 is the first one after the course, which covers 2 and 3, so a council that
         // merely follows it takes nothing.
         c.Place = KPlace + 2;
         t.B->XiCours()->Modifier(c.Ident, c);
       },
       false, false},
      {"conseil non placé",
       [](ConseilsBase& t, uint32_t k, uint32_t p, uint32_t) {
         t.Relier(t.CoursDuConseil(k), G::Professeur, p);
         TypeCours c = t.B->XiCours()->Article(t.CoursDuConseil(k));
         c.Etat = TypeEtatCours::APoser;
         t.B->XiCours()->Modifier(c.Ident, c);
       },
       false, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Each case starts without councils. The maintained courses go first, since their records
    // refer to councils.
    B->XiRelationConseilCoursMaintenu()->Vider();
    B->XiConseilDeClasse()->Vider();
    // The council sits at place 3, the second place of the course, so a partial overlap is enough
    // to lose the week.
    const uint32_t LConseil = Conseil(LSession, KPlace + 1);
    c.Preparer(*this, LConseil, LProf, LCours);
    // The course and the council's course both run in weeks 1 to 40, yet only week 5 is lost, the
    // one in which the session is held.
    EXPECT_EQ(Annulees(LCours, cacConseilDeClasse),
              c.Perdue ? Semaines(KSemaine, KSemaine) : TypeDomaine());
    EXPECT_EQ(B->RequetesConseils()->CoursGeneParConseil(LCours, LSession), c.Gene);
    EXPECT_TRUE(Annulees(LCours, cacSessionConseil).EstVide()) << "no session lists it";
  }
}

// A course placement in the session's week meets a council of the
// session in which the resource sits at that place; mandatory only when
// asked; a session that starts after the course's end in the day is not
// overlapped.
TEST_F(SemainesPrisesParLesConseils, UneRessourceEnConseilPendantLeCours) {
  const uint32_t LTard = Session(u"TARD");
  TypeSessionConseil t = B->XiSessionConseil()->Article(LTard);
  // This session begins at place 4 on the same day, just after the course ends at place 3, so it
  // must be missing from the sessions overlapped.
  t.PlaceRelativeAEdT = KPlace + 2;
  B->XiSessionConseil()->Modifier(LTard, t);
  TypePlaceEtDuree LPlacement;
  LPlacement.Place = KPlace;
  LPlacement.Duree = 2;
  LPlacement.Domaine = Semaines(1, 40);
  TRequetesConseils* Q = B->RequetesConseils();
  EXPECT_EQ(Q->SessionsChevauchantCours(LPlacement), std::vector<uint32_t>{LSession});
  TypePlaceEtDuree LHorsSession = LPlacement;
  // Weeks 6 to 40: same place and same duration, but the session's week 5 is left out, which alone
  // must rule out every match.
  LHorsSession.Domaine = Semaines(KSemaine + 1, 40);
  EXPECT_TRUE(Q->SessionsChevauchantCours(LHorsSession).empty());
  const struct {
    const char* Cas;
    uint32_t Place;  // the council's
    bool Obligatoire, ObligatoiresSeuls, EnConseil;
  } KCas[] = {
      {"obligatoire pendant le cours", KPlace + 1, true, true, true},
      {"facultatif, obligatoires seuls", KPlace + 1, false, true, false},
      {"facultatif, tous", KPlace + 1, false, false, true},
      {"après le cours", KPlace + 2, true, false, false},
  };
  // The council is rebuilt for each row. The query over all sessions must agree with the one
  // limited to LSession, because the late session does not overlap the course.
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    B->XiConseilDeClasse()->Vider();
    const uint32_t k = Conseil(LSession, c.Place);
    Relier(CoursDuConseil(k), G::Professeur, LProf, c.Obligatoire);
    EXPECT_EQ(Q->RessourceEnConseilPendantCours(LSession, G::Professeur, c.ObligatoiresSeuls,
                                                LPlacement, LProf),
              c.EnConseil);
    EXPECT_EQ(Q->RessourceEnConseilPendantCoursToutesSessions(G::Professeur, LProf,
                                                              c.ObligatoiresSeuls, LPlacement),
              c.EnConseil);
    EXPECT_FALSE(Q->RessourceEnConseilPendantCoursToutesSessions(
        G::Professeur, LProf, c.ObligatoiresSeuls, LHorsSession));
  }
}

TEST_F(SemainesPrisesParLesConseils, UnConseilAnnuleNeLaissePasDeSemainePerdue) {
  TypeTransactionBaseXi t;
  // Opened before the council is created, so that the rollback undoes the council together with
  // its course and the link to the teacher.
  TSetupBaseXi::DebuterTransaction(&*B, t);
  const uint32_t LConseil = Conseil(LSession, KPlace);
  Relier(CoursDuConseil(LConseil), G::Professeur, LProf);
  // The query runs once inside the transaction on purpose: a result kept from it would show up
  // again in the last check, after the rollback.
  EXPECT_EQ(Annulees(LCours, cacConseilDeClasse), Semaines(KSemaine, KSemaine));
  t.Rollback();
  // The fixture creates no council of its own, so the table must be empty again.
  EXPECT_EQ(B->XiConseilDeClasse()->NbArticles(), 0);
  EXPECT_TRUE(Annulees(LCours, cacConseilDeClasse).EstVide());
}

TEST_F(SemainesPrisesParLesConseils,
       UneSessionAnnuleLesCoursQuiPartagentUneRessourceDeSesConseils) {
  const uint32_t LAutre = Professeur(u"AUTRE");
  // A week is lost only if three things hold together: a record ties the course to the session,
  // its priority is pcgAnnule, and a resource is shared with a council. The last two rows drop one
  // condition each; the middle ones change the priority.
  const struct {
    const char* Cas;
    TypePrioriteCoursGenant Priorite;
    bool AvecRecord, ProfDuConseil, Perdue;
  } KCas[] = {
      {"annulé pendant la session", pcgAnnule, true, true, true},
      {"obligatoire", pcgObligatoire, true, true, false},
      {"facultatif", pcgNonObligatoire, true, true, false},
      {"sans ressource commune", pcgAnnule, true, false, false},
      {"sans enregistrement", pcgAnnule, false, true, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    B->XiCoursGenantSession()->Vider();
    B->XiConseilDeClasse()->Vider();
    // The council sits elsewhere in the day: sharing a resource is enough.
    const uint32_t LConseil = Conseil(LSession, KPlace + 4);
    // The link is optional, which would not be enough for a council to take the week by itself;
    // for a session any shared resource counts. The other teacher gives the case with nothing in
    // common.
    Relier(CoursDuConseil(LConseil), G::Professeur, c.ProfDuConseil ? LProf : LAutre, false);
    // Without a stored record the course keeps its week, even though its teacher is in the
    // council.
    if (c.AvecRecord) {
      TypeCoursGenantSession g;
      g.NumeroSession = LSession;
      g.NumeroCours = LCours;
      g.Priorite = c.Priorite;
      B->XiCoursGenantSession()->CreerArticle(g);
    }
    EXPECT_EQ(Annulees(LCours, cacSessionConseil),
              c.Perdue ? Semaines(KSemaine, KSemaine) : TypeDomaine());
  }
}

}  // namespace
}  // namespace conseils_base_test
}  // namespace tessaron
