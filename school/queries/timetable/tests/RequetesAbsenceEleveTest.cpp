// The half-day counting of pupils' absences over a fixture grid (Monday to
// Friday, eight one-hour places from 8h, the afternoon from place 4 for
// absences, Wednesday afternoon free) and timetable: one table of the grid's
// cases in both modes, the open absence by the model's clock, the exempting
// motive, the internship rule, the exempted places and consecutive
// absences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/life/RequetesDispense.h"
#include "school/queries/life/RequetesStage.h"
#include "school/queries/life/RequetesVisuAbsenceEleve.h"
#include "school/queries/timetable/tests/BaseCoursEleveEssai.h"

namespace tessaron::requetes_absence_eleve_test {

using base_requetes_essai::DateEssai;
using base_requetes_essai::DateHeureEssai;

// Builds a small school on top of the pupils' course fixture and checks how an absence turns into
// half-day counts, and how exemptions, internships and the clock change them. The base class adds
// the absence, exemption and internship tables, then the query objects that read them. The test
// fixture after it fills in one pupil and offers helpers that create records. A test stores an
// absence as a first and a last absolute place, asks a query about it by number and compares the
// answer. Parameters and tables have to exist before the queries, which are handed pointers to
// them.
class TBaseAbsencesEleveEssai : public base_cours_eleve_essai::TBaseCoursEleveEssai {
 public:
  TS_CLASSE(TBaseAbsencesEleveEssai, base_cours_eleve_essai::TBaseCoursEleveEssai)

  void CreerParametres() override {
    base_cours_eleve_essai::TBaseCoursEleveEssai::CreerParametres();
    // Held in an IPtr, while the tables and queries below are kept as raw pointers and handed to
    // the base through AjouterTable and AjouterRequetes. CreerRequetes takes this object's
    // address, so this step has to run before it.
    ParametresAbsence = Nouveau<TParametresAbsenceEleve>(true);
    ParametresAbsence->InitialiserValeursParDefaut();
  }
  void CreerTables() override {
    base_cours_eleve_essai::TBaseCoursEleveEssai::CreerTables();
    Motifs = CreerNonCompte<TXiMotifAbsenceEleve>();
    // Motifs has to be created on the line before, because its pointer is passed by value; with
    // the two swapped the absence table would be given null. The same holds for Stages and
    // DatesStages.
    AbsencesEleve = CreerNonCompte<TXiAbsenceEleve>(Eleves, nullptr, Motifs, nullptr, nullptr);
    Dispenses = CreerNonCompte<TXiDispense>(Eleves, Matieres);
    Stages = CreerNonCompte<TXiStage>();
    DatesStages = CreerNonCompte<TXiDatesStage>(Stages);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Motifs, AbsencesEleve, Dispenses, Stages, DatesStages})
      AjouterTable(t);
  }
  // Needs CreerParametres and CreerTables to have run, otherwise the targets below would hold null
  // pointers. The order inside matters too: Requetes takes the exemption and internship queries,
  // and Visu takes Requetes.
  void CreerRequetes() override {
    base_cours_eleve_essai::TBaseCoursEleveEssai::CreerRequetes();
    RequetesDispense = CreerNonCompte<TRequetesDispense>(Dispenses, Cours, Annee.get(),
                                                         Grille.get(), CoursDEleve, Places);
    RequetesStage = CreerNonCompte<TRequetesStage>(TCiblesRequetesStage{Stages, DatesStages});
    Requetes = CreerNonCompte<TRequetesAbsenceEleve>(TCiblesRequetesAbsenceEleve{
        AbsencesEleve, Motifs, Cours, ParametresAbsence.get(), Grille.get(), Annee.get(),
        CoursDEleve, Places, RequetesDispense, RequetesStage});
    Visu = CreerNonCompte<TRequetesVisuAbsenceEleve>(TCiblesRequetesVisuAbsenceEleve{
        AbsencesEleve, LibellesHoraires, Requetes, nullptr, nullptr, Grille.get()});
    for (TRequetesXi* r :
         std::initializer_list<TRequetesXi*>{RequetesDispense, RequetesStage, Requetes, Visu})
      AjouterRequetes(r);
  }

  IPtr<TParametresAbsenceEleve> ParametresAbsence;
  TXiMotifAbsenceEleve* Motifs = nullptr;
  TXiAbsenceEleve* AbsencesEleve = nullptr;
  TXiDispense* Dispenses = nullptr;
  TXiStage* Stages = nullptr;
  TXiDatesStage* DatesStages = nullptr;
  TRequetesDispense* RequetesDispense = nullptr;
  TRequetesStage* RequetesStage = nullptr;
  TRequetesAbsenceEleve* Requetes = nullptr;
  TRequetesVisuAbsenceEleve* Visu = nullptr;

 protected:
  ~TBaseAbsencesEleveEssai() override = default;
};

class RequetesAbsenceEleve : public base_requetes_essai::TEssaiRequetes<TBaseAbsencesEleveEssai> {
 protected:
  // Registers the empty subject, the default weighting and the special modalities, then sets the
  // grid and creates one motive and one pupil. The helpers use Matiere and Eleve by default, so a
  // test can call Absence or CreerCours at once.
  RequetesAbsenceEleve() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    Base->Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide));
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
    // Places 0 to 3 form the morning and 4 to 7 the afternoon, so one place weighs 25 hundredths
    // of a half-day in the computed count.
    Grille().SetPlaceDemiJourneeAbsence(4);
    DefinirHorairesReguliers(8, 60);
    TypeMotifAbsenceEleve m;
    Base->Motifs->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
    m.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    m.Libelle = u"Motif non encore connu";
    Base->Motifs->CreerArticle(m);
    base_eleves_essai::TypeEleveEssai e;
    e.Nom = u"ABSENT";
    Eleve = Base->Eleves->CreerArticle(e);
  }

  // The absolute place of slot APlace of the day ADate.
  uint32_t Place(TDateTime ADate, uint32_t APlace) const {
    // Absolute places run on without a gap over weekends, eight to a day: slot 2 of Jour(1) lies
    // eight places after slot 2 of Jour(0).
    return static_cast<uint32_t>(Places().PremierePlaceAbsolueDeDate(ADate)) + APlace;
  }
  // The bounds are stored as given, so a test can create an end that lies before its start, or
  // pass CPlaceFinAbsenceOuverte for an absence still running. With AMotif at 0 the motive stays
  // as InitialiserArticle left it.
  uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0) {
    TypeAbsenceEleve r;
    Base->AbsencesEleve->InitialiserArticle(&r);
    r.NumeroEleve = Eleve;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    if (AMotif) r.NumeroMotif = AMotif;
    return Base->AbsencesEleve->CreerArticle(r);
  }
  // Raw count times 100 and computed count of an absence.
  std::pair<int32_t, int32_t> Compter(uint32_t AAbsence) {
    // The scaling puts both counts in hundredths of a half-day. Two half-days touched on two
    // places each give {200, 100}.
    return {Base->Requetes->CompterDemiJourneesBrutes(AAbsence) * 100,
            Base->Requetes->CompterDemiJourneesCalculees(AAbsence)};
  }
  // The pupil in a class that has a course of ASubject at the week place.
  uint32_t CoursDeLEleve(uint32_t APlaceSemaine, uint32_t AMatiere) {
    // The class and the pupil's membership are made on the first call and kept in Classe, so later
    // calls add courses to that same class. The course reaches the pupil in two steps, from pupil
    // to class and from class to course.
    if (Classe == 0) {
      Classe = NouvelleClasse();
      Membre(TypeGenreRessource::Classe, Classe, Eleve);
    }
    const uint32_t c = CreerCours([&](TypeCours& r) {
      r.Place = APlaceSemaine;
      r.NumeroMatiere = AMatiere;
    });
    Relier(c, TypeGenreRessource::Classe, Classe);
    return c;
  }
  uint32_t NouvelleClasse() {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = u"6A";
    return Base->Classes->CreerArticle(r);
  }
  void Dispenser(uint32_t AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense r;
    r.NumeroEleve = Eleve;
    r.NumeroMatiere = AMatiere;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Base->Dispenses->CreerArticle(r);
  }
  // Week-1 days of the fixture year.
  static TDateTime Lundi1() { return DateEssai(2025, 9, 1); }
  // Counts days from Monday 1 September 2025: 5 is the first Saturday, 7 the second Monday, and a
  // negative offset falls before the year.
  static TDateTime Jour(int32_t ADecalage) { return TDateTime(Lundi1().Valeur + ADecalage); }

  // Members the fixture of pupils' courses also has.
  uint32_t CreerCours(const std::function<void(TypeCours&)>& AModifier) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Place = 0;
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = base_sco_essai::SemainesEssai(1, 40);
    c.DomainePotentiel = base_sco_essai::SemainesEssai(1, 40);
    AModifier(c);
    const uint32_t n = Base->Cours->CreerArticle(c);
    // The course is made its own father, which has to wait until the table has given it a number.
    // Reading the record back first lets the second write keep what the table stored.
    c = Base->Cours->Article(n);
    c.NumeroCoursPere = n;
    Base->Cours->Modifier(n, c);
    return n;
  }
  void Membre(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r;
    Base->Appartenances->InitialiserArticle(&r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = Lundi1();
    // 280 days span the 40 weeks of the courses, so membership does not cut a count short within
    // them.
    r.DateFin = Jour(7 * 40);
    Base->Appartenances->CreerArticle(r);
  }
  void Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    // Wider than the course's own weeks 1 to 40, so the link takes no week away.
    r.DomaineRelation = base_sco_essai::SemainesEssai(1, 52);
    Base->RelationsCours->CreerArticle(r);
  }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  uint32_t Matiere = 0;
  uint32_t Eleve = 0;
  uint32_t Classe = 0;
};

// The raw count takes a half-day as soon as one of its places is covered, and the computed count
// takes the covered share of its four places. One morning place thus gives 100 and 25. Weekends,
// holidays, days before the year and the free Wednesday afternoon add nothing to either: Saturday
// to Monday place 1 leaves Monday's places 0 and 1, hence 100 and 50.
TEST_F(RequetesAbsenceEleve, LesDemiJourneesSuiventLaGrilleDansLesDeuxModes) {
  struct TCas {
    const char* Nom;
    int32_t JourDebut;
    uint32_t PlaceDebut;
    int32_t JourFin;
    uint32_t PlaceFin;
    int32_t Brut, Calcule;
  } const LCas[] = {
      {"places 2 to 5 of a Monday", 0, 2, 0, 5, 200, 100},
      {"the whole Monday", 0, 0, 0, 7, 200, 200},
      {"one morning place", 0, 3, 0, 3, 100, 25},
      {"Wednesday: its afternoon the only free half-day", 2, 2, 2, 5, 100, 50},
      {"Friday first place to Monday last over the weekend", 4, 0, 7, 7, 400, 400},
      {"Saturday to Sunday", 5, 0, 6, 7, 0, 0},
      {"Saturday to Monday morning", 5, 3, 7, 1, 100, 50},
      {"a public holiday", 1, 0, 1, 7, 0, 0},
      {"before the year", -3, 0, -3, 7, 0, 0},
      {"ends before it starts", 0, 5, 0, 2, 0, 0},
  };
  // Makes Tuesday of week 1 a holiday for the whole table, though just the public holiday case
  // covers that day.
  AjouterJourFerie(Jour(1), Jour(1));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t a =
        Absence(Place(Jour(c.JourDebut), c.PlaceDebut), Place(Jour(c.JourFin), c.PlaceFin));
    EXPECT_EQ(Compter(a), std::make_pair(c.Brut, c.Calcule));
    // Removing the absence leaves the next case with no other absence of this pupil in the table.
    Base->AbsencesEleve->Supprimer(a);
  }
}

// With the option on, just one of the four half-days counts, Monday afternoon with its maths
// course: Tuesday has no course and Monday morning holds nothing but an exempted one. The same
// absence is counted again with the option off, so the parameter alone explains the difference.
TEST_F(RequetesAbsenceEleve, LeReportNeCompteQueLesDemiJourneesEnrichiesDeCours) {
  Base->ParametresAbsence->SetPriseEnCompteCoursCalculDansDJ(true);
  const uint32_t LLatin = base_matieres_essai::MatiereEssai(Base->Matieres, u"LATIN", u"LAT");
  // Monday: latin at place 1 (exempted), maths at place 5; Tuesday nothing.
  CoursDeLEleve(1, LLatin);
  CoursDeLEleve(5, Matiere);
  Dispenser(LLatin, Lundi1(), Jour(30));
  const uint32_t a = Absence(Place(Jour(0), 0), Place(Jour(1), 7));
  // The exempted place falls in the uncounted morning: its deduction is
  // larger than that morning's count and is not applied.
  EXPECT_EQ(Compter(a), std::make_pair(100, 100));
  Base->ParametresAbsence->SetPriseEnCompteCoursCalculDansDJ(false);
  // Counted, the morning loses its exempted place (4 - 1 of 4 places).
  EXPECT_EQ(Compter(a), std::make_pair(400, 375));
}

TEST_F(RequetesAbsenceEleve, UnePlaceDispenseeApresLAbsenceNEstPasDeduite) {
  // The later place is created first, so the order of creation differs from the order in the day.
  CoursDeLEleve(6, Matiere);
  CoursDeLEleve(2, Matiere);
  Dispenser(Matiere, Lundi1(), Jour(30));
  int32_t X = 0, XM = 0;
  // The window from 10h to 14h spans places 2 to 5. Place 6 begins at 14h, exactly where the
  // window ends, and has to stay out of both results.
  Base->RequetesDispense->PlacesDispensees(Eleve, DateHeureEssai(Lundi1(), 10, 0),
                                           DateHeureEssai(Lundi1(), 14, 0), X, XM);
  EXPECT_EQ(std::make_pair(X, XM), std::make_pair(1, 1));
  // Places 2 to 5: the exempted place 2 is deducted, place 6 lies after.
  const uint32_t a = Absence(Place(Jour(0), 2), Place(Jour(0), 5));
  // Two places in each half-day make 50 + 50, and the exempted place takes off 25, leaving 75. The
  // raw count stays at two half-days, since each still has a place that is not exempted.
  EXPECT_EQ(Compter(a), std::make_pair(200, 75));
}

// Only placed courses of the exempted subject, from the first day to the
// last, both included.
TEST_F(RequetesAbsenceEleve, UneDispenseCouvreLesCoursPlacesDeSaMatiereJusquASonDernierJour) {
  const uint32_t LLatin = base_matieres_essai::MatiereEssai(Base->Matieres, u"LATIN", u"LAT");
  const uint32_t LPose = CoursDeLEleve(1, Matiere);
  const uint32_t LAutreMatiere = CoursDeLEleve(2, LLatin);
  const uint32_t LEnEchec = CoursDeLEleve(3, Matiere);
  const uint32_t LAPoser = CoursDeLEleve(4, Matiere);
  for (const auto& [c, e] :
       {std::pair{LEnEchec, TypeEtatCours::EnEchec}, std::pair{LAPoser, TypeEtatCours::APoser}}) {
    // Both courses keep the exempted subject and change just their state, so the state alone
    // explains why they are not exempted.
    TypeCours r = Base->Cours->Article(c);
    r.Etat = e;
    Base->Cours->Modifier(c, r);
  }
  Dispenser(Matiere, DateEssai(2026, 3, 1), DateEssai(2026, 3, 15));
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TDateTime Date;
    bool Dispense;
  } const LCas[] = {
      {"its first day", LPose, DateEssai(2026, 3, 1), true},
      {"its last day", LPose, DateEssai(2026, 3, 15), true},
      {"the day after", LPose, DateEssai(2026, 3, 16), false},
      {"the day before", LPose, DateEssai(2026, 2, 28), false},
      {"another subject", LAutreMatiere, DateEssai(2026, 3, 10), false},
      {"a course whose placement failed", LEnEchec, DateEssai(2026, 3, 10), false},
      {"a course waiting to be placed", LAPoser, DateEssai(2026, 3, 10), false},
      {"a missing course", 999, DateEssai(2026, 3, 10), false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The date need not fall on the course's weekday: LPose is on a Monday, while 1 and 15 March
    // 2026 are Sundays, and both are expected to be exempted.
    EXPECT_EQ(Base->RequetesDispense->EstDispense(Eleve, c.Cours, c.Date), c.Dispense);
  }
  // Same course and a date inside the exemption, but another pupil's number: an exemption holds
  // for its own pupil.
  EXPECT_FALSE(Base->RequetesDispense->EstDispense(Eleve + 1, LPose, DateEssai(2026, 3, 10)));
}

TEST_F(RequetesAbsenceEleve, UneAbsenceOuverteFinitALaPlaceCouranteDUnJourOuvre) {
  // Tuesday 9 September 2025 at 10h30: place 2 of the day.
  TSourceAujourdhuiModele LAujourdhui([] { return DateEssai(2025, 9, 9); });
  // Without a fixed time the end of the open absence would move with the moment the test is run.
  TSourceHeureCouranteModele LHeure([] { return DateHeureEssai(DateEssai(2025, 9, 9), 10, 30); });
  const uint32_t a = Absence(Place(Jour(7), 0), CPlaceFinAbsenceOuverte);
  EXPECT_EQ(Base->Requetes->GetPlaceFinEffective(a), Place(Jour(8), 2));
  // Monday gives two full half-days. Tuesday adds places 0 to 2, one half-day raw and 75 computed,
  // so 300 and 275.
  EXPECT_EQ(Compter(a), std::make_pair(300, 275));
  // The search uses the effective end, not the stored marker. A range starting at place 3 misses
  // the absence, and one starting at place 2, its last place, finds it.
  EXPECT_EQ(Base->Requetes->AbsencesDEleveEntrePlaces(Eleve, Place(Jour(8), 3), Place(Jour(9), 0)),
            std::vector<uint32_t>{});
  EXPECT_EQ(Base->Requetes->AbsencesDEleveEntrePlaces(Eleve, Place(Jour(8), 2), Place(Jour(9), 0)),
            std::vector<uint32_t>{a});
  // On Saturday it ends at Friday's last place.
  TSourceHeureCouranteModele LSamedi([] { return DateHeureEssai(DateEssai(2025, 9, 13), 10, 30); });
  EXPECT_EQ(Base->Requetes->GetPlaceFinEffective(a), Place(Jour(11), 7));
  EXPECT_EQ(Base->Requetes->GetPlaceFinEffective(999), 0u);
}

TEST_F(RequetesAbsenceEleve, LaValeurDuBulletinSelonLeModeEtLeMotif) {
  TypeMotifAbsenceEleve m;
  Base->Motifs->InitialiserArticle(&m);
  m.Libelle = u"Sortie";
  // This flag brings a whole Wednesday morning, which would otherwise count 100 in both modes,
  // down to 0.
  m.Dispense = true;
  const uint32_t LDispense = Base->Motifs->CreerArticle(m);
  const uint32_t a = Absence(Place(Jour(0), 2), Place(Jour(0), 5));
  const uint32_t d = Absence(Place(Jour(2), 0), Place(Jour(2), 3), LDispense);
  struct TCas {
    bool Brut;
    uint32_t Absence;
    int32_t Valeur;
    TypeModeCalculDJBulletin Mode;
  } const LCas[] = {{true, a, 200, DJBrute}, {false, a, 100, DJCalculee},
                    {true, d, 0, DJBrute},   {false, d, 0, DJCalculee},
                    {true, 999, 0, DJBrute}, {false, 999, 0, DJCalculee}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Absence) + (c.Brut ? " raw" : " computed"));
    Base->ParametresAbsence->SetDemiJourneeBruteBulletin(c.Brut);
    // Starts at a value that no case expects, so the check on LMode shows that the call wrote it,
    // even for the missing absence 999.
    TypeModeCalculDJBulletin LMode = Personnalise;
    EXPECT_EQ(Base->Requetes->CalculerSurGrille(c.Absence, LMode), c.Valeur);
    EXPECT_EQ(LMode, c.Mode);
  }
}

// The internship covers Monday of a two-day absence. Its two half-days are taken off, 400 becoming
// 200, just when the option is on and the parameter is off. Whole days are used so that the raw
// and computed counts agree.
TEST_F(RequetesAbsenceEleve, UnStageEnleveLesDemiJourneesSeulementAvecLOptionEtSansLeParametre) {
  TypeStage s;
  s.NumeroEleve = Eleve;
  const uint32_t LStage = Base->Stages->CreerArticle(s);
  TypeDatesStage d;
  d.NumeroStage = LStage;
  d.DateDebut = Jour(0);
  // A date value counts in days, so adding 0.99 puts the end late on the same Monday; the bare
  // date would end the internship at the midnight where it starts.
  d.DateFin = TDateTime(Jour(0).Valeur + 0.99);
  Base->DatesStages->CreerArticle(d);
  const uint32_t a = Absence(Place(Jour(0), 0), Place(Jour(1), 7));
  struct TCas {
    bool Option, Parametre;
    int32_t Brut;
  } const LCas[] = {{false, false, 400}, {true, false, 200}, {true, true, 400}, {false, true, 400}};
  for (const TCas& c : LCas) {
    TypeOptionsNebrix o = OptionsNebrixParDefaut();
    o.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = c.Option;
    // Built in the loop body from fresh default options, so a case does not inherit the previous
    // one's choice. It has to stay alive until Compter has run.
    TOptionsNebrixTemporaires LOptions(o);
    Base->ParametresAbsence->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(c.Parametre);
    EXPECT_EQ(Compter(a), std::make_pair(c.Brut, c.Brut)) << c.Option << c.Parametre;
  }
}

TEST_F(RequetesAbsenceEleve, DeuxAbsencesSeSuiventParDessusUnWeekEndSansDateDeSignalement) {
  TypeAbsenceEleve A, B;
  Base->AbsencesEleve->InitialiserArticle(&A);
  A.NumeroEleve = B.NumeroEleve = Eleve;
  // B does not go through InitialiserArticle, so it takes A's motive here to keep a difference in
  // motive from deciding the result.
  B.NumeroMotif = A.NumeroMotif;
  A.PlaceDebut = Place(Jour(4), 0);
  A.PlaceFin = Place(Jour(4), 7);
  B.PlaceDebut = Place(Jour(7), 0);
  B.PlaceFin = Place(Jour(7), 3);
  TRequetesAbsenceEleve& q = *Base->Requetes;
  EXPECT_TRUE(q.SontConsecutives(A, B));
  TypeAbsenceEleve C = B;
  // Starting on Tuesday leaves Monday, a worked day, between the two.
  C.PlaceDebut = Place(Jour(8), 0);
  EXPECT_FALSE(q.SontConsecutives(A, C));
  TypeAbsenceEleve D = B;
  D.DTSignalementFamille = Jour(9);
  EXPECT_FALSE(q.SontConsecutives(A, D));
  TypeAbsenceEleve E = B;
  // This is Saturday's first place, right after Friday's last, so the two touch although that day
  // is not worked.
  E.PlaceDebut = A.PlaceFin + 1;
  EXPECT_TRUE(q.SontConsecutives(A, E));
  // No working day: seven days tried, then false.
  DefinirGrille(TypeJoursOuvres{}, 8);
  EXPECT_FALSE(q.SontConsecutives(A, B));
  // The places are still valid numbers, but with no working day left no half-day can count.
  const uint32_t a = Absence(A.PlaceDebut, A.PlaceFin);
  EXPECT_EQ(Compter(a), std::make_pair(0, 0));
}

// Hours run from the start of the first place to the end of the last, so places 2 to 5 read 10h0
// to 14h0. A one-day absence gives its date once. An open one says "depuis" and shows no hours
// even when they are asked for.
TEST_F(RequetesAbsenceEleve, LesTextesDUnePeriodeSelonSesJoursEtSesHeures) {
  TSourceHeureCouranteModele LHeure([] { return DateHeureEssai(DateEssai(2025, 9, 9), 10, 30); });
  const uint32_t LJour = Absence(Place(Jour(1), 2), Place(Jour(1), 5));
  const uint32_t LFinJournee = Absence(Place(Jour(2), 6), Place(Jour(2), 7));
  const uint32_t LDeuxJours = Absence(Place(Jour(3), 1), Place(Jour(4), 7));
  const uint32_t LOuverte = Absence(Place(Jour(7), 0), CPlaceFinAbsenceOuverte);
  TRequetesVisuAbsenceEleve& v = *Base->Visu;
  struct TCas {
    uint32_t Absence;
    bool Heures, Annee;
    std::u16string Texte;
  } const LCas[] = {
      {LJour, true, false, u"le 02/09 de 10h0 à 14h0"},
      {LJour, false, true, u"le 02/09/25"},
      {LFinJournee, true, false, u"le 03/09 de 14h0 à 16h0"},
      {LDeuxJours, true, false, u"du 04/09 à 9h0 au 05/09 à 16h0"},
      {LDeuxJours, false, false, u"du 04/09 au 05/09"},
      {LOuverte, true, false, u"depuis le 08/09"},
      {LOuverte, false, true, u"depuis le 08/09/25"},
      {999, true, true, u""},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(v.TextePeriode(c.Absence, c.Heures, c.Annee), c.Texte) << c.Absence;
  EXPECT_EQ(TRequetesVisuAbsenceEleve::TitresColonnes(),
            (std::array<UString, 3>{u"DATE_ABSENCE", u"ÉLÈVE", u"PROFESSEUR"}));
  const std::vector<UString> LTextes = v.TextesAbsence(LJour);
  // Stops the test before the indexed reads below if the list is shorter than the three column
  // titles.
  ASSERT_EQ(LTextes.size(), 3u);
  EXPECT_EQ(LTextes[0], u"le 02/09/25 de 10h0 à 14h0");
  EXPECT_EQ(LTextes[2], u"aucun");
  EXPECT_TRUE(v.TextesAbsence(999).empty());
}

}  // namespace tessaron::requetes_absence_eleve_test
