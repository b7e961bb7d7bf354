// The punishment queries over a grid of eight places a day from Monday 1
// September 2025: the timetable of an execution (no place, a postponement,
// beyond the grid, past midnight, places of 55 minutes and of under a
// minute), the executions of a period with their postponements, and the
// exclusion questions as one table over a pupil's small timetable.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/life/RequetesPunition.h"

namespace tessaron {

namespace requetes_punition_test {

using namespace base_requetes_essai;
using V = std::vector<uint32_t>;

// The pupils' courses by absolute place, their subject and teachers.
class TCoursDEleveEssai : public ISourceCoursDEleve {
 public:
  // Keyed by pupil and absolute place, so a course lasting several places needs one entry for each
  // of them, as the two entries for course c in ExclusionsAUnePlace show. A missing key means no
  // course and reads as 0.
  std::map<std::pair<uint32_t, int32_t>, uint32_t> Cours;
  uint32_t Matiere = 0;
  // A std::set hands the numbers out in ascending order, whatever order a test lists them in, so
  // the order of the braces at the assignment has no effect.
  std::set<uint32_t> Professeurs;

  uint32_t CoursDEleveAPlace(uint32_t AEleve, int32_t APlace) override {
    auto i = Cours.find({AEleve, APlace});
    return i == Cours.end() ? 0 : i->second;
  }
  // The answer ignores the pupil and the course. A subject of 0 out of a query therefore means
  // that the query itself found no course, not that this source answered 0.
  uint32_t MatiereDeLEleveDansLeCours(uint32_t, uint32_t, const TypeDomaine&,
                                      TypeModeGAEV) override {
    return Matiere;
  }
  // AGarder decides whether earlier results survive: when false, the sets of AGenre are emptied
  // before the teachers are added. The numbers go in under whatever genre is asked for, without a
  // check that it is the teachers' one.
  void RessourcesDuCoursViaLEleve(TypeGenreRessource AGenre, bool, uint32_t, uint32_t,
                                  const TypeDomaine&, bool AGarder, TypeModeGAEV,
                                  TypeEnsemblesRessources& AEnsembles) override {
    if (!AGarder) ViderEnsemblesParGenreRessource(AEnsembles);
    for (uint32_t p : Professeurs) AEnsembles[AGenre].Add(p);
  }
  // Not asked by the punishments.
  void CoursDEleveEntrePlaces(uint32_t, int32_t, int32_t, TypeStatutsCours,
                              TypeCausesAnnulationCours, TypeModeGAEV,
                              TypeCoursEtDomaines& ACours) override {
    ACours.clear();
  }
  void CoursDEleveEntreDates(uint32_t, TDateTime, TDateTime, TypeCausesAnnulationCours,
                             std::vector<uint32_t>& ACours) override {
    ACours.clear();
  }
  bool CoursAnnuleSurDomaine(uint32_t, const TypeDomaine&, TypeCausesAnnulationCours) override {
    return false;
  }
};

// Database for the punishment tests. The base class builds the tables and the queries in two
// steps: CreerTables must come first, because CreerRequetes passes the table pointers it has
// filled to TRequetesPunition. The pupils' courses come from the CoursDEleve member instead of
// real enrolments, so a test sets them by assigning its fields.
class TBasePunitionEssai : public TBaseRequetesEssai {
 public:
  TS_CLASSE(TBasePunitionEssai, TBaseRequetesEssai)
  void CreerTables() override {
    // The base tables come first since Alternances and Calendriers are passed to the courses table
    // just below.
    TBaseRequetesEssai::CreerTables();
    AjouterTable(Eleves =
                     CreerNonCompte<base_sco_essai::TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr));
    AjouterTable(Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{}));
    AjouterTable(Natures = CreerNonCompte<TXiNaturePunition>());
    // The order follows the links: punishments need pupils and natures, and executions need
    // punishments and postponements. Moving a table above one it points to would pass a null
    // pointer as its target.
    AjouterTable(Punitions = CreerNonCompte<TXiPunition>(
                     TCiblesPunition{.Eleves = Eleves, .Natures = Natures}));
    AjouterTable(Reports = CreerNonCompte<TXiReportPunition>());
    AjouterTable(Programmations = CreerNonCompte<TXiProgrammationPunition>(
                     TCiblesProgrammationPunition{.Punitions = Punitions, .Reports = Reports}));
  }
  void CreerRequetes() override {
    TBaseRequetesEssai::CreerRequetes();
    // The queries receive the address of CoursDEleve, so what a test assigns to it after this call
    // is still seen. The grid is also passed by pointer, which lets DefinirDureePlace change the
    // place length under queries that already exist.
    Requetes = CreerNonCompte<TRequetesPunition>(Punitions, Programmations, Reports, Cours, Natures,
                                                 nullptr, Professeurs, LibellesHoraires,
                                                 Grille.get(), &CoursDEleve, Places, nullptr);
    AjouterRequetes(Requetes);
  }

  TCoursDEleveEssai CoursDEleve;
  base_sco_essai::TXiEssaiSco* Eleves = nullptr;
  TXiCours* Cours = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiNaturePunition* Natures = nullptr;
  TXiPunition* Punitions = nullptr;
  TXiReportPunition* Reports = nullptr;
  TXiProgrammationPunition* Programmations = nullptr;
  TRequetesPunition* Requetes = nullptr;

 protected:
  ~TBasePunitionEssai() override = default;
};

// Creates one record and returns its number. InitialiserArticle runs before AFiller, so a test
// names only the fields it cares about and the others keep the table's initial values. T is
// deduced from the table, and the lambda must take that same record type by reference.
template <class T, class F>
uint32_t Ligne(TXiSco<T>* ATable, F AFiller) {
  T r;
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

// This date hides the CLundi of base_requetes_essai, which the using directive would otherwise
// make visible. Code here that wants the grid's weekday must write the qualified name, as
// DefinirDureePlace does.
const TDateTime CLundi = DateEssai(2025, 9, 1);
const TDateTime CMardi = DateEssai(2025, 9, 2);
const TDateTime CJeudi = DateEssai(2025, 9, 4);

class RequetesPunitionTest : public TEssaiRequetes<TBasePunitionEssai> {
 protected:
  RequetesPunitionTest() {
    // Places of 60 minutes from 8:00, so the place of index p starts at 8 + p hours: index 1 at
    // 9:00, index 7 at 15:00. The expected hours in the tests rest on this.
    DefinirHorairesReguliers(8, 60);
    Eleve = Ligne(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"E"; });
    Autre = Ligne(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"F"; });
    Retenue = Nature(u"Retenue", GP_Retenues, OCNP_Pre_Retenue, true);
    Exclusion = Nature(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours, false);
    PunitionRetenue = Punition(Eleve, Retenue, CLundi, 0, 60);
  }
  // AGenre and AOrigine are both significant: ExclusionsAUnePlace has a nature of the exclusion
  // genre that is not found as a course exclusion because its origin is OCNP_Utilisateur.
  uint32_t Nature(const char16_t* ALibelle, TypeGenrePunition AGenre,
                  TypeOrigineCreationNaturePunition AOrigine, bool AProgrammable) {
    return Ligne(Base->Natures, [&](TypeNaturePunition& r) {
      r.Libelle = ALibelle;
      r.GenrePunition = AGenre;
      r.OrigineCreation = AOrigine;
      r.Programmable = AProgrammable;
    });
  }
  // APlace is an absolute place counted from 0 at the first Monday, so 9 is Tuesday's second place
  // (8 + 1). The unit of ADuree depends on the nature: 60 is minutes for a detention, while 3 is a
  // count of places for a course exclusion.
  uint32_t Punition(uint32_t AEleve, uint32_t ANature, TDateTime ADate, uint32_t APlace,
                    uint32_t ADuree) {
    return Ligne(Base->Punitions, [&](TypePunition& r) {
      r.NumeroEleve = AEleve;
      r.NumeroNaturePunition = ANature;
      r.DateDemande = ADate;
      r.PlaceDemandee = APlace;
      r.DureePunition = ADuree;
    });
  }
  // APlaceExecution is the place within the day counted from 1, and 0 means that no place is set:
  // 4 stands for index 3. The minutes are stored as a fraction of a day, 60 becoming 60 / 1440.
  // AReport 0 means not postponed.
  uint32_t Programmation(uint32_t APunition, TDateTime ADate, uint32_t APlaceExecution,
                         double AMinutes, uint32_t AReport = 0) {
    return Ligne(Base->Programmations, [&](TypeProgrammationPunition& r) {
      r.NumeroPunition = APunition;
      r.DateExecution = ADate;
      r.PlaceExecution = APlaceExecution;
      r.DureeExecution = TypeDuree(AMinutes / 1440);
      r.NumeroReportPunition = AReport;
    });
  }
  // APlaceReport counts from 1 like the execution's place, so 2 comes out as index 1.
  uint32_t Report(TDateTime ADate, uint32_t APlaceReport) {
    return Ligne(Base->Reports, [&](TypeReportPunition& r) {
      r.DateReport = ADate;
      r.PlaceReport = APlaceReport;
    });
  }
  // Places of ASecondes seconds, eight a day.
  void DefinirDureePlace(double ASecondes) {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    n.JoursOuvres = CLundiAVendredi;
    n.PremierJourSemaine = base_requetes_essai::CLundi;
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    n.DureeSequence = TypeDuree(ASecondes / 86400);
    // The existing grid is refilled in place and not replaced, so the pointer given to the queries
    // stays valid. The year's derived values are recomputed afterwards, once the new grid is there
    // to derive them from.
    Grille().InitialiserDepuisGrille(n);
    Annee().CalculerValeursDerivees();
  }
  TypeInfosProgrammationRetenue Infos(uint32_t AProgrammation, bool AForcer = false) {
    // Starts from a default record, which is what the tests compare with when the query has
    // nothing to give: place 0, null duration, default date.
    TypeInfosProgrammationRetenue i;
    Base->Requetes->GetInfosProgrammationRetenue(AProgrammation, AForcer, i);
    return i;
  }
  // Times are fractions of a day, so 0.375 reads as 9.
  static double Heures(TDateTime AHeure) { return AHeure.Valeur * 24; }

  uint32_t Eleve = 0, Autre = 0, Retenue = 0, Exclusion = 0, PunitionRetenue = 0;
};

TEST_F(RequetesPunitionTest, HorairesDUneProgrammation) {
  const uint32_t LJeudi = Report(CJeudi, 2);
  struct Cas {
    const char* Nom;
    TDateTime Date;
    // PlaceExecution is given as stored, counted from 1, while PlaceDebut and PlaceFin are
    // expected as indexes from 0, the end place being included.
    uint32_t PlaceExecution;
    double Minutes;
    uint32_t Report;
    TDateTime DateAttendue;
    uint32_t PlaceDebut, PlaceFin;
    double HeureDebut, HeureFin;
    bool HorsGrille;
  };
  // A postponement replaces both the day and the place: Monday place 4 becomes Thursday index 1,
  // 9:00 to 10:00. The end place is start + places - 1: stored place 7 for 180 minutes gives
  // indexes 6 to 8, and 8 is past the day's last index 7, hence HorsGrille. A zero duration ends
  // where it starts. In the last case 10 places from index 7 end at index 16, but 15:00 plus 10
  // hours would pass midnight, so the hour is capped at KHoraireFinMaximal. Without a place the
  // duration is still returned.
  const Cas LCas[] = {
      {"sans place", CLundi, 0, 60, 0, CLundi, KPlaceAucune, 0, 0, 0, false},
      {"place 3 reportee au jeudi place 2", CLundi, 4, 60, LJeudi, CJeudi, 1, 1, 9, 10, false},
      {"a la derniere place", CLundi, 8, 60, 0, CLundi, 7, 7, 15, 16, false},
      {"apres la grille", CLundi, 9, 0, 0, CLundi, 8, 8, 16, 16, true},
      {"sur deux places", CLundi, 7, 120, 0, CLundi, 6, 7, 14, 16, false},
      {"deborde", CLundi, 7, 180, 0, CLundi, 6, 8, 14, 17, true},
      {"jusqu'a minuit", CLundi, 8, 600, 0, CLundi, 7, 16, 15, 24 * KHoraireFinMaximal, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n =
        Programmation(PunitionRetenue, c.Date, c.PlaceExecution, c.Minutes, c.Report);
    const TypeInfosProgrammationRetenue i = Infos(n);
    EXPECT_EQ(i.Date, c.DateAttendue);
    EXPECT_EQ(i.PlaceDebut, c.PlaceDebut);
    EXPECT_EQ(i.PlaceFin, c.PlaceFin);
    EXPECT_EQ(i.Duree, TypeDuree(c.Minutes / 1440));
    EXPECT_NEAR(Heures(i.HoraireDebut), c.HeureDebut, 1e-6);
    EXPECT_NEAR(Heures(i.HoraireFin), c.HeureFin, 1e-6);
    EXPECT_EQ(i.HorsGrille, c.HorsGrille);
  }
  // Not dated: nothing unless forced; not programmable: nothing.
  const uint32_t LNonDatee = Programmation(PunitionRetenue, 0, 3, 60);
  EXPECT_EQ(Infos(LNonDatee).PlaceDebut, 0u);
  EXPECT_EQ(Infos(LNonDatee).Duree, DureeNulle);
  // Forcing lifts the need for a date: stored place 3 then gives index 2.
  EXPECT_EQ(Infos(LNonDatee, true).PlaceDebut, 2u);
  // The nature is created with Programmable true, and still no timetable comes back: that flag
  // alone is not enough.
  const uint32_t LDevoir =
      Punition(Eleve, Nature(u"Devoir", GP_Devoir, OCNP_Utilisateur, true), CLundi, 0, 60);
  EXPECT_EQ(Infos(Programmation(LDevoir, CLundi, 3, 60)).Date, TDateTime());
  EXPECT_EQ(Infos(999).Date, TDateTime());
}

TEST_F(RequetesPunitionTest, PlacesDe55MinutesEtDeMoinsDUneMinute) {
  DefinirDureePlace(55 * 60);
  const uint32_t n = Programmation(PunitionRetenue, CLundi, 3, 60);
  // 60 minutes do not fit in one place of 55, so the count is rounded up to two places, indexes 2
  // and 3. With exactly 55 minutes, below, it stays at index 2.
  EXPECT_EQ(Infos(n).PlaceFin, 3u);
  // Two places of 55 minutes shown in hours and hundredths: 1.83.
  EXPECT_NEAR(Heures(Infos(n).HoraireDebut), 9.83, 1e-6);
  EXPECT_EQ(Infos(Programmation(PunitionRetenue, CLundi, 3, 55)).PlaceFin, 2u);
  // A place of 20 seconds is 0 whole minutes: no count of places.
  DefinirDureePlace(20);
  // Checks the premise of the case: with 0 minutes a place, dividing the duration by the place
  // length is impossible. The end place then stays on the start place, index 2, though the
  // execution still lasts 60 minutes.
  ASSERT_EQ(Grille().GetDureePlaceEnMinutes(), 0u);
  EXPECT_EQ(Infos(n).PlaceFin, 2u);
  EXPECT_FALSE(Infos(n).HorsGrille);
}

TEST_F(RequetesPunitionTest, ProgrammationsDUnePeriode) {
  const uint32_t LLundi = Programmation(PunitionRetenue, CLundi, 2, 60);
  const uint32_t LJeudiMatin = Report(CJeudi, 2);
  // Dated Monday but postponed, so it must leave Monday's list and appear in Thursday's.
  const uint32_t LReportee = Programmation(PunitionRetenue, CLundi, 4, 60, LJeudiMatin);
  // A postponement timed on the last day of the period belongs to it.
  const uint32_t LJeudiSoir = Report(CJeudi + 17.0 / 24, 8);
  const uint32_t LReporteeSoir = Programmation(PunitionRetenue, CMardi, 4, 60, LJeudiSoir);
  Report(CJeudi, 3);  // its execution is gone
  const uint32_t LTIG = Programmation(
      Punition(Autre, Nature(u"TIG", GP_TIG, OCNP_Pre_TIG, true), CMardi, 0, 0), CMardi, 1, 60);
  TRequetesPunition& q = *Base->Requetes;
  EXPECT_EQ(q.ListerProgrammationsEntreDates({}, CLundi, CLundi), V{LLundi});
  // The leading 0 comes from the postponement that no execution refers to. The pupil's list below
  // leaves it out, having no punishment through which to reach a pupil.
  EXPECT_EQ(q.ListerProgrammationsEntreDates({}, CJeudi, CJeudi), (V{0, LReportee, LReporteeSoir}));
  EXPECT_EQ(q.ListerProgrammationsDEleveEntreDates(Eleve, {}, CJeudi, CJeudi),
            (V{LReportee, LReporteeSoir}));
  // Empty although a detention is dated Tuesday: that one was postponed to Thursday.
  EXPECT_EQ(q.ListerProgrammationsEntreDates({GP_Retenues}, CMardi, CMardi), V{});
  EXPECT_EQ(q.ListerProgrammationsEntreDates({GP_TIG}, CMardi, CMardi), V{LTIG});
  EXPECT_EQ(q.ListerProgrammationsDEleveEntreDates(Autre, {}, CLundi, CJeudi), V{LTIG});
  // Thursday 9:00-10:00 meets the postponed execution, not the evening one.
  EXPECT_EQ(q.ListerProgrammationsChevauchant(Eleve, CJeudi, DateHeureEssai(CJeudi, 9, 30),
                                              DateHeureEssai(CJeudi, 11, 0)),
            V{LReportee});
  EXPECT_EQ(q.ListerProgrammationsDeNature(Retenue), (V{LLundi, LReportee, LReporteeSoir}));
  EXPECT_EQ(q.DureePunitionEnMinutes(PunitionRetenue), 60u);
  // 3 places of 60 minutes make 180, whereas the detention above already holds minutes.
  EXPECT_EQ(q.DureePunitionEnMinutes(Punition(Eleve, Exclusion, CLundi, 2, 3)), 180u);
  EXPECT_EQ(q.DureePunitionEnMinutes(999), 0u);
}

// Pupil E follows course C on Monday of week 1, places 2 and 3 (absolute
// places 2 and 3). His exclusions: one at place 3 of 1 place, one asked for
// on Tuesday at place 9 for 2 places; a punishment of another nature of the
// exclusion genre at place 12.
TEST_F(RequetesPunitionTest, ExclusionsAUnePlace) {
  CreerArticlesInitiauxEssai(Base.get());
  const uint32_t LCalendrier =
      CalendrierEssai(Base->Calendriers, u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const uint32_t c = Ligne(Base->Cours, [&](TypeCours& r) {
    r.Place = 2;
    r.Duree = 2;
    r.NumeroCalendrier = LCalendrier;
  });
  // Both places lead to the same course, which is how an exclusion asked for at place 3 is also
  // found from place 2.
  Base->CoursDEleve.Cours = {{{Eleve, 2}, c}, {{Eleve, 3}, c}};
  Base->CoursDEleve.Matiere = 5;
  const uint32_t x1 = Punition(Eleve, Exclusion, CLundi, 3, 1);
  const uint32_t x2 = Punition(Eleve, Exclusion, CMardi, 9, 2);
  Punition(Eleve, Nature(u"Exclusion maison", GP_ExclusionCours, OCNP_Utilisateur, false), CMardi,
           12, 1);
  struct Cas {
    uint32_t Eleve;
    int32_t Place;
    uint32_t Exclusion;
    bool Couvre;
  };
  const Cas LCas[] = {
      {Eleve, 2, x1, false},                         // his course's exclusion, not at this place
      {Eleve, 3, x1, true},  {Eleve, 9, x2, true},   // asked for at the place
      {Eleve, 10, x2, true},                         // covered on its day
      {Eleve, 11, 0, false}, {Eleve, 12, 0, false},  // another nature
      {Autre, 9, 0, false},  {0, 9, 0, false},      {Eleve, 40, 0, false},  // Saturday
  };
  TRequetesPunition& q = *Base->Requetes;
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Place);
    // Starts at the opposite of the expected value, so the check fails if the query leaves its
    // output untouched.
    bool LCouvre = !k.Couvre;
    EXPECT_EQ(q.ExclusionDEleveAPlace(k.Eleve, k.Place, LCouvre), k.Exclusion);
    EXPECT_EQ(LCouvre, k.Couvre);
  }
  // The last argument demands that the exclusion cover the place itself. At place 2, x1 is reached
  // through the course but covers place 3, hence true without the demand and false with it. The
  // first pupil has no exclusion, so the search must go on to the second.
  EXPECT_TRUE(q.ExisteExclusionAPlace({Autre, Eleve}, 2, false));
  EXPECT_FALSE(q.ExisteExclusionAPlace({Autre, Eleve}, 2, true));
  EXPECT_TRUE(q.ExisteExclusionAPlace({Autre, Eleve}, 10, true));
  // The last argument is the week: x1 falls in week 1, so the same course has no exclusion in week
  // 2.
  EXPECT_EQ(q.ExclusionDuCours(Eleve, c, 1), x1);
  EXPECT_EQ(q.ExclusionDuCours(Eleve, c, 2), 0u);
  EXPECT_EQ(q.ExclusionDuCours(Eleve, 0, 1), 0u);

  // The course at the place: its subject and its first real teacher.
  const uint32_t LVide = Ligne(Base->Professeurs, [](TypeProfesseur& r) { r.Nom = u"Vide"; });
  const uint32_t LReel = Ligne(Base->Professeurs, [](TypeProfesseur& r) { r.Nom = u"Réel"; });
  // Marks this teacher as the blank one, which the query must pass over to return LReel.
  Base->Professeurs->SetNumeroProfesseurVide(LVide);
  Base->CoursDEleve.Professeurs = {LReel, LVide};
  uint32_t LCours = 0, LProfesseur = 0, LMatiere = 0;
  // The default duration is what is left of the course: it ends before place 4, so 4 - 2 = 2 from
  // place 2 and 1 from place 3. Without a course, at place 4, it is 1, and the course and subject
  // left by the earlier calls must be reset to 0.
  EXPECT_EQ(q.DureeExclusionParDefaut(Eleve, 2, LCours, LProfesseur, LMatiere), 2u);
  EXPECT_EQ(LCours, c);
  EXPECT_EQ(LProfesseur, LReel);
  EXPECT_EQ(LMatiere, 5u);
  EXPECT_EQ(q.DureeExclusionParDefaut(Eleve, 3, LCours, LProfesseur, LMatiere), 1u);
  EXPECT_EQ(q.DureeExclusionParDefaut(Eleve, 4, LCours, LProfesseur, LMatiere), 1u);
  EXPECT_EQ(LCours, 0u);
  EXPECT_EQ(LMatiere, 0u);
}

}  // namespace requetes_punition_test

}  // namespace tessaron
