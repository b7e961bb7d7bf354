// The parent-teacher meeting tables over a small base: the pupils, classes
// and responsibles are stand-ins, the teachers, rooms, subjects and calendar
// periods real tables with their reserved rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {
namespace {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;
using essai::Refus;

// The floor drops any time of day, so two results for the same day are equal as doubles, and a
// test can add a fraction to get a known time on that day.
TDateTime Jour(int a, int m, int j) {
  return TDateTime(std::floor(double(EncoderDate(a, m, j))));
}

// A school year from 2025-09-01 to 2026-07-04; the rest is not read.
class TAnneeEssai : public TObjetInterfacable, public virtual IParametresAnnee {
 public:
  TS_CLASSE(TAnneeEssai, TObjetInterfacable)
  TS_INTERFACES(IParametresAnnee)
  TAnneeEssai() : TObjetInterfacable(true) {}
  TypeDomaine GetDomaineFrequence(int32_t) const override { return {}; }
  int32_t GetCouleurFrequence(int32_t) const override { return 0; }
  bool GetFrequencesActives() const override { return false; }
  // These two dates bound the day a new session is given: when today falls outside them, the
  // nearer one is taken.
  TDateTime GetPremiereDate() const override { return Jour(2025, 9, 1); }
  TDateTime GetDerniereDate() const override { return Jour(2026, 7, 4); }
  uint32_t GetNombreSemaines() const override { return 0; }
  TDateTime GetDateFinPeriodeNotation(int32_t) const override { return {}; }
  TDateTime GetDateNotationDebut() const override { return {}; }
  TDateTime GetDateNotationFin() const override { return {}; }
  UString GetAnneeScolaire() const override { return {}; }
  TypeDomaine GetDomaineAnneeScolaire() const override { return {}; }
  TDateTime GetDateDebutPremiereSemaine() const override { return {}; }
  TDateTime GetDateFinDerniereSemaine() const override { return {}; }
  uint32_t GetNumeroDerniereSemaine() const override { return 0; }
};

// Holds the meeting tables and the tables they refer to. The table pointers are null until
// CreerTables has run, and the fixture then reaches each table through them.
class TBaseRencontresEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRencontresEssai, TBaseXi)
  TBaseRencontresEssai() : TBaseXi(0) {}

  // The order matters: a table receives its targets as constructor arguments, so these must exist
  // first. Sessions needs Periodes, Rencontres needs Sessions, and Presences and
  // MatieresRencontres need Rencontres; moved up, a table would be handed a null pointer.
  void CreerTables() override {
    Periodes = CreerNonCompte<TXiPeriodeCalendrier>();
    Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Classes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Responsables = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    Salles = CreerNonCompte<TXiSalle>(nullptr);
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, nullptr);
    // The school year is passed as a plain pointer; the Annee member holds the reference that
    // keeps it alive as long as the base.
    Sessions = CreerNonCompte<TXiSessionRencontre>(Annee.get(), Periodes);
    Rencontres = CreerNonCompte<TXiRencontre>(Eleves, Professeurs, Sessions);
    ClassesSessions = CreerNonCompte<TXiRelationClasseSessionRencontre>(Classes, Sessions);
    Presences = CreerNonCompte<TXiRelationRencontreResponsable>(Rencontres, Responsables);
    Disponibilites = CreerNonCompte<TXiDisponibiliteRencontre>(Sessions);
    MatieresRencontres = CreerNonCompte<TXiRelationRencontreMatiere>(Matieres, Rencontres);
    SallesProfesseurs =
        CreerNonCompte<TXiRelationSessionRencontreProfSalle>(Professeurs, Salles, Sessions);
    // Lists the tables in the order of their creation above. A table added to the base needs a
    // line in both places, since creating it doesn't register it here.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Periodes, Eleves, Classes, Responsables, Professeurs, Salles, Matieres, Sessions,
             Rencontres, ClassesSessions, Presences, Disponibilites, MatieresRencontres,
             SallesProfesseurs})
      AjouterTable(t);
  }

  // Set by its initialiser, which has run before CreerTables can be reached on this class: a
  // virtual call from the TBaseXi constructor wouldn't get to the override.
  IPtr<TAnneeEssai> Annee = Nouveau<TAnneeEssai>();
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Classes = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiSalle* Salles = nullptr;
  TXiMatiere* Matieres = nullptr;
  TXiSessionRencontre* Sessions = nullptr;
  TXiRencontre* Rencontres = nullptr;
  TXiRelationClasseSessionRencontre* ClassesSessions = nullptr;
  TXiRelationRencontreResponsable* Presences = nullptr;
  TXiDisponibiliteRencontre* Disponibilites = nullptr;
  TXiRelationRencontreMatiere* MatieresRencontres = nullptr;
  TXiRelationSessionRencontreProfSalle* SallesProfesseurs = nullptr;
};

// Gives each test a base with the reserved rows, one teacher, one pupil and one session, under a
// model's clock that the test can move through FAujourdhui.
class Rencontres : public ::testing::Test {
 protected:
  // The clock is installed before the base is made, and its function reads FAujourdhui at each
  // call rather than keeping a copy, so assigning the field is enough to change today's date for
  // the tables.
  Rencontres()
      : Aujourdhui([this] { return FAujourdhui; }), B(CreerNonCompte<TBaseRencontresEssai>()) {
    // The reserved rows, as the initial rows make them, then the forbidden
    // values that name them.
    TypeProfesseur p;
    B->Professeurs->InitialiserArticle(&p);
    p.Nom = u"";
    // The table is told which number is its reserved row only after the row has been created, as
    // the number comes from CreerArticle. The same pattern serves for the rooms, the subjects and
    // the full-year period.
    B->Professeurs->SetNumeroProfesseurVide(B->Professeurs->CreerArticle(p));
    TypeSalle s;
    B->Salles->InitialiserArticle(&s);
    B->Salles->SetNumeroSalleVide(B->Salles->CreerArticle(s));
    TypeMatiere m;
    B->Matieres->InitialiserArticle(&m);
    B->Matieres->SetNumeroMatiereVide(B->Matieres->CreerArticle(m));
    TypePeriodeCalendrier a;
    B->Periodes->InitialiserArticle(&a);
    a.Libelle = u"Année complète";
    a.OrigineCreation = OCPC_Pre_AnneeComplete;
    // This period has to exist before the session made at the end of this constructor: it is the
    // default period of a session, and a session without a period is refused.
    B->Periodes->SetNumeroAnneeComplete(B->Periodes->CreerArticle(a));
    B->DeclarerValeursInterditesTables();
    // The ordinary rows come last, so that they are created with the reserved numbers known and
    // the forbidden values already declared.
    Professeur = Creer(B->Professeurs, [](TypeProfesseur& x) { x.Nom = u"MARTIN"; });
    Eleve = Essai(B->Eleves, u"Lina");
    Session = Creer(B->Sessions, [](TypeSessionRencontre& x) { x.Libelle = u"Premier trimestre"; });
  }
  // B is a plain pointer, so the base has to be released by hand. This body runs before the
  // members are destroyed, so the clock and its date are still there while the base goes.
  ~Rencontres() override { B->Detruire(); }

  // Creates a row from the table's own defaults, changed by AAffecter, and returns its number. The
  // row type is taken from what Article returns, without its const and reference; inside decltype
  // the call isn't evaluated, so no row 0 is read.
  template <class T, class F>
  uint32_t Creer(T* ATable, F AAffecter) {
    typename std::remove_cvref_t<decltype(ATable->Article(0))> r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return ATable->CreerArticle(r);
  }
  static uint32_t Essai(TXiEssaiSco* ATable, const char16_t* ANom) {
    TypeEssaiSco e;
    e.Nom = ANom;
    return ATable->CreerArticle(e);
  }
  // A 0 for the pupil or the session means the fixture's own, so this helper can't make a meeting
  // without one; a test that wants that fills the row itself. The teacher is always the fixture's.
  uint32_t Rencontre(uint32_t ADuree = 5, uint32_t AEleve = 0, uint32_t ASession = 0) {
    return Creer(B->Rencontres, [&](TypeRencontre& r) {
      r.NumeroSessionRencontre = ASession ? ASession : Session;
      r.NumeroEleve = AEleve ? AEleve : Eleve;
      r.NumeroProfesseur = Professeur;
      r.Duree = ADuree;
    });
  }

  // Declared before Aujourdhui, so it already has its value when the clock that reads it is
  // constructed.
  TDateTime FAujourdhui = Jour(2025, 11, 20);
  TSourceAujourdhuiModele Aujourdhui;
  TBaseRencontresEssai* B;
  uint32_t Professeur = 0, Eleve = 0, Session = 0;
};

TEST_F(Rencontres, UneRencontreAuxValeursParDefautEstRefuseePuisCreeeNonPlacee) {
  TypeRencontre r;
  B->Rencontres->InitialiserArticle(&r);
  // The default teacher is the reserved row. It exists in its table, but a meeting may not keep
  // it: the creation below is refused until a real teacher is set.
  EXPECT_EQ(r.NumeroProfesseur, B->Professeurs->NumeroProfesseurVide());
  r.NumeroSessionRencontre = Session;
  r.NumeroEleve = Eleve;
  const int32_t LAvant = B->Rencontres->NbArticles();
  EXPECT_NE(Refus([&] { B->Rencontres->CreerArticle(r); }), "(rien)");
  // A refused creation leaves no row behind.
  EXPECT_EQ(B->Rencontres->NbArticles(), LAvant);
  r.NumeroProfesseur = Professeur;
  const TypeRencontre& c = B->Rencontres->Article(B->Rencontres->CreerArticle(r));
  // The minutes of a day run from 0 to 1439, so 1440 is one past the last and goes with the state
  // APoser: the meeting has no time yet.
  EXPECT_EQ(c.Place, 1440u);
  EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(c.Duree, 5u);
  EXPECT_EQ(c.VoeuEleve, TypeVoeuRencontre::Souhaite);
  EXPECT_EQ(c.VoeuProfesseur, TypeVoeuRencontre::Souhaite);
  EXPECT_TRUE(c.EstIndispensable);
  EXPECT_TRUE(c.EstExtraite);
  // Each required reference refused when missing.
  for (uint32_t TypeRencontre::*f :
       {&TypeRencontre::NumeroEleve, &TypeRencontre::NumeroSessionRencontre,
        &TypeRencontre::NumeroProfesseur}) {
    // A fresh copy for each field, so that just one reference is missing at a time and the refusal
    // can be put down to it.
    TypeRencontre x = r;
    x.*f = 0;
    EXPECT_NE(Refus([&] { B->Rencontres->CreerArticle(x); }), "(rien)");
  }
}

TEST_F(Rencontres, HeuresEtIntervalles) {
  // Places are minutes of the day, and a meeting ending exactly on the hour doesn't overlap it.
  // From 1075, 5 minutes end at 1080, which is 18:00, and 6 minutes run past it; from 1080, 60
  // minutes end at 1140 and 61 run over.
  const struct {
    uint32_t Duree, Place;
    bool Chevauche;
  } LCas[] = {
      {5, 1075, false}, {6, 1075, true}, {60, 1080, false}, {61, 1080, true}, {1, 1139, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Duree) + " min at " + std::to_string(c.Place));
    EXPECT_EQ(B->Rencontres->ChevaucheHeures(Rencontre(c.Duree), c.Place), c.Chevauche);
  }
  // A missing meeting gives false here, while CalculerNonUrgence and GetJourSession throw for one.
  EXPECT_FALSE(B->Rencontres->ChevaucheHeures(999, 1075));

  const uint32_t n = Rencontre(10);
  // Works on a copy of the row and writes it back whole, so the duration of 10 stays the same
  // through the steps below.
  const auto Mettre = [&](TypeEtatCours AEtat, uint32_t APlace) {
    TypeRencontre r = B->Rencontres->Article(n);
    r.Etat = AEtat;
    r.Place = APlace;
    B->Rencontres->Modifier(n, r);
  };
  // In these two states the place isn't looked at: 2000 is far outside the interval and the answer
  // is still false.
  for (TypeEtatCours e : {TypeEtatCours::APoser, TypeEtatCours::EnEchec}) {
    Mettre(e, 2000);
    EXPECT_FALSE(B->Rencontres->EstPlaceeHorsIntervalle(n, 1000, 1100));
  }
  // The end counts as well as the start: 1090 plus 10 minutes gives 1100, which fits an interval
  // ending at 1100 but not one ending at 1099.
  Mettre(TypeEtatCours::Pose, 1090);
  EXPECT_FALSE(B->Rencontres->EstPlaceeHorsIntervalle(n, 1000, 1100));
  EXPECT_TRUE(B->Rencontres->EstPlaceeHorsIntervalle(n, 1000, 1099));
  // An imposed meeting is tested like a placed one. Here it is the start, 990, that falls before
  // 1000.
  Mettre(TypeEtatCours::Impose, 990);
  EXPECT_TRUE(B->Rencontres->EstPlaceeHorsIntervalle(n, 1000, 1100));
}

TEST_F(Rencontres, UrgenceEtOrdreDeLaSession) {
  using enum TypeVoeuRencontre;
  // At equal wishes the teacher's weighs more: Indispensable with Souhaite gives 1, the reverse
  // gives 2. PasRencontre on either side gives the last rank, 7, even when the other side is
  // Indispensable.
  const struct {
    TypeVoeuRencontre Professeur, Eleve;
    int32_t Rang;
  } LCas[] = {{Indispensable, Indispensable, 0}, {Indispensable, Souhaite, 1},
              {Souhaite, Indispensable, 2},      {Indispensable, Facultatif, 3},
              {Facultatif, Indispensable, 4},    {Souhaite, Souhaite, 5},
              {Souhaite, Facultatif, 6},         {Facultatif, Souhaite, 7},
              {PasRencontre, Indispensable, 7},  {Indispensable, PasRencontre, 7}};
  std::vector<uint32_t> LNumeros;
  for (const auto& c : LCas) {
    const uint32_t n = Rencontre();
    TypeRencontre r = B->Rencontres->Article(n);
    r.VoeuProfesseur = c.Professeur;
    r.VoeuEleve = c.Eleve;
    B->Rencontres->Modifier(n, r);
    EXPECT_EQ(B->Rencontres->CalculerNonUrgence(n), c.Rang) << n;
    // The computed rank is written into the row, so that the stored values match the wishes before
    // the session's list is asked for.
    r.NonUrgence = c.Rang;
    B->Rencontres->Modifier(n, r);
    LNumeros.push_back(n);
  }
  EXPECT_THROW(B->Rencontres->CalculerNonUrgence(999), EExceptionArticleInexistant);
  // Extracted first, then by state, then the most urgent first.
  TypeRencontre r = B->Rencontres->Article(LNumeros[0]);
  // This meeting has rank 0, the most urgent, yet it ends up last once it is no longer extracted,
  // and the one of rank 1 moves to the front.
  r.EstExtraite = false;
  B->Rencontres->Modifier(LNumeros[0], r);
  const std::vector<uint32_t> l = B->Rencontres->ListerParSession(Session);
  ASSERT_EQ(l.size(), LNumeros.size());
  EXPECT_EQ(l.front(), LNumeros[1]);
  EXPECT_EQ(l.back(), LNumeros[0]);
  // All ten meetings are counted, whatever their wishes and even the one not extracted:
  // EstIndispensable is true by default and no step here changes it.
  EXPECT_EQ(B->Rencontres->NombreRencontresIndispensables(), int32_t(LNumeros.size()));
}

TEST_F(Rencontres, ListesParEleveSessionEtProfesseur) {
  const uint32_t LAutreEleve = Essai(B->Eleves, u"Noé");
  const uint32_t LAutreSession =
      Creer(B->Sessions, [](TypeSessionRencontre& x) { x.Libelle = u"Second"; });
  // The three meetings share the teacher: a and b differ by the pupil, a and c by the session, so
  // each list below can be told apart by the one it leaves out.
  const uint32_t a = Rencontre(), b = Rencontre(5, LAutreEleve), c = Rencontre(5, 0, LAutreSession);
  EXPECT_EQ(B->Rencontres->ListerParEleve(Eleve), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(B->Rencontres->ListerParEleveEtSession(Eleve, Session), (std::vector<uint32_t>{a}));
  EXPECT_EQ(B->Rencontres->ListerParEleveDansSession(Eleve, LAutreSession),
            (std::vector<uint32_t>{c}));
  // A teacher of 0 leaves the teacher open: b is found although it has one.
  EXPECT_EQ(B->Rencontres->ListerParSessionEleveEtProfesseur(Session, LAutreEleve, 0),
            (std::vector<uint32_t>{b}));
  EXPECT_EQ(B->Rencontres->ListerParSessionEleveEtProfesseur(Session, Eleve, Professeur),
            (std::vector<uint32_t>{a}));
  EXPECT_EQ(B->Rencontres->ListerParProfesseurEtSession(Professeur, Session),
            (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(B->Rencontres->ListerParProfesseur(Professeur).size(), 3u);
  // The 99 put in beforehand is gone from the result: the method replaces the content of the
  // vector instead of adding to it.
  std::vector<uint32_t> LTas{99};
  B->Rencontres->RencontresProfesseurSession(LAutreSession, Professeur, LTas);
  EXPECT_EQ(LTas, (std::vector<uint32_t>{c}));
  EXPECT_EQ(B->Rencontres->GetNumeroProfesseur(a), Professeur);
  // The two readers treat a missing meeting differently: this one answers 0, GetJourSession
  // throws, so its caller needs an existing number.
  EXPECT_EQ(B->Rencontres->GetNumeroProfesseur(999), 0u);
  EXPECT_EQ(double(B->Rencontres->GetJourSession(c)), double(B->Sessions->GetJour(LAutreSession)));
  EXPECT_THROW(B->Rencontres->GetJourSession(999), EExceptionArticleInexistant);
}

TEST_F(Rencontres, SessionsAuxValeursParDefautEtHorsDates) {
  TypeSessionRencontre s;
  B->Sessions->InitialiserArticle(&s);
  // In minutes of the day, 1020 is 17:00; with a length of 120 the default session ends at 19:00.
  EXPECT_EQ(s.DebutSession, 1020u);
  EXPECT_EQ(s.Duree, 120u);
  EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
  EXPECT_EQ(s.NumeroPeriodeCalendrier, B->Periodes->NumeroAnneeComplete());
  EXPECT_EQ(s.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
  EXPECT_EQ(s.ChoixClasseRencontre, GCCR_SelonContexte);
  EXPECT_EQ(double(s.Jour), double(Jour(2025, 11, 20)));
  // Today outside the year: its nearest end.
  const struct {
    TDateTime Aujourdhui, Attendu;
  } LCas[] = {{Jour(2026, 8, 15), Jour(2026, 7, 4)}, {Jour(2025, 6, 1), Jour(2025, 9, 1)}};
  for (const auto& c : LCas) {
    // Takes effect at once, as the clock reads this field at each call. 15 August 2026 is brought
    // back to 4 July, and 1 June 2025 forward to 1 September.
    FAujourdhui = c.Aujourdhui;
    B->Sessions->InitialiserArticle(&s);
    EXPECT_EQ(double(s.Jour), double(c.Attendu));
  }
  // The period is required; a name is unique.
  TypeSessionRencontre x = B->Sessions->Article(Session);
  // A new name, so that the missing period alone causes the first refusal; the second keeps a
  // valid period and repeats the name instead.
  x.Libelle = u"Autre";
  x.NumeroPeriodeCalendrier = 0;
  EXPECT_NE(Refus([&] { B->Sessions->CreerArticle(x); }), "(rien)");
  x.NumeroPeriodeCalendrier = B->Periodes->NumeroAnneeComplete();
  x.Libelle = u"Premier trimestre";
  EXPECT_NE(Refus([&] { B->Sessions->CreerArticle(x); }), "(rien)");

  // Days compared whole, whatever the times of the three values.
  const auto SessionLe = [&](const char16_t* ANom, TDateTime AJour) {
    return Creer(B->Sessions, [&](TypeSessionRencontre& y) {
      y.Libelle = ANom;
      y.Jour = AJour;
    });
  };
  // The fixture's session falls on 20 November 2025, outside the range asked for below, and would
  // otherwise appear in the list.
  B->Sessions->Supprimer(Session);
  const uint32_t LAvant = SessionLe(u"avant", TDateTime(Jour(2025, 10, 9) + 0.9));
  // This session is at 0.1 of the first day, before the bound's 0.5, and the next one at 0.95 of
  // the last day, after the bound's 0.2. Compared with their times, both would count as outside.
  SessionLe(u"début", TDateTime(Jour(2025, 10, 10) + 0.1));
  SessionLe(u"fin", TDateTime(Jour(2025, 10, 20) + 0.95));
  const uint32_t LApres = SessionLe(u"après", Jour(2025, 10, 21));
  EXPECT_EQ(B->Sessions->ListerSessionsHorsDates(TDateTime(Jour(2025, 10, 10) + 0.5),
                                                 TDateTime(Jour(2025, 10, 20) + 0.2)),
            (std::vector<uint32_t>{LAvant, LApres}));
  EXPECT_THROW(B->Sessions->GetJour(999), EExceptionArticleInexistant);
  // A missing session answers true here, an existing one with the default settings false.
  EXPECT_TRUE(B->Sessions->EstSansProfesseurAbsent(999));
  EXPECT_FALSE(B->Sessions->EstSansProfesseurAbsent(LAvant));
  // Only the four sessions made by SessionLe are left: the fixture's was deleted and the refused
  // ones created nothing.
  EXPECT_EQ(B->Sessions->ListerParPeriodeCalendrier(B->Periodes->NumeroAnneeComplete()).size(), 4u);
}

TEST_F(Rencontres, ClassesEtResponsablesDesRencontres) {
  const uint32_t k1 = Essai(B->Classes, u"3A"), k2 = Essai(B->Classes, u"3B");
  const auto Inviter = [&](uint32_t AClasse) {
    TypeRelationClasseSessionRencontre r;
    r.NumeroClasse = AClasse;
    r.NumeroSession = Session;
    return B->ClassesSessions->CreerArticle(r);
  };
  // Entered in the reverse order of the classes, so that the list k1, k2 below can't come from the
  // order of creation.
  Inviter(k2);
  Inviter(k1);
  EXPECT_NE(Refus([&] { Inviter(k1); }), "(rien)");
  EXPECT_EQ(B->ClassesSessions->ListerClassesDeSession(Session), (std::vector<uint32_t>{k1, k2}));
  EXPECT_TRUE(B->ClassesSessions->ClasseDansSession(k1, Session));
  // No session has this number; the answer is false, not an exception.
  EXPECT_FALSE(B->ClassesSessions->ClasseDansSession(k1, Session + 1));
  EXPECT_EQ(B->ClassesSessions->ListerParClasse(k2).size(), 1u);

  const uint32_t r1 = Essai(B->Responsables, u"Mère"), r2 = Essai(B->Responsables, u"Père");
  const uint32_t LAutreEleve = Essai(B->Eleves, u"Noé");
  const uint32_t m = Rencontre(), n = Rencontre(5, LAutreEleve);
  const auto Presence = [&](uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable p;
    p.NumeroRencontre = ARencontre;
    p.NumeroResponsable = AResponsable;
    return B->Presences->CreerArticle(p);
  };
  // Again r2 goes in before r1 and the list comes out as r1, r2. Only r1 attends both meetings.
  Presence(m, r2);
  const uint32_t LRelation = Presence(m, r1);
  Presence(n, r1);
  EXPECT_NE(Refus([&] { Presence(m, r1); }), "(rien)");
  EXPECT_EQ(B->Presences->ListerResponsablesDeRencontre(m), (std::vector<uint32_t>{r1, r2}));
  EXPECT_EQ(B->Presences->ListerRencontresDeResponsable(r1), (std::vector<uint32_t>{m, n}));
  // The pupil and the session aren't in the relation; they are those of the meeting it refers to.
  // Of m and n, only n is for this pupil.
  EXPECT_EQ(B->Presences->ListerRencontresDeResponsablePourEleve(r1, LAutreEleve, Session),
            (std::vector<uint32_t>{n}));
  EXPECT_TRUE(B->Presences->ResponsableARencontreAvec(Session, r1, Professeur, Eleve));
  // All the conditions must hold for one and the same meeting: r2 attends m, which is for the
  // other pupil, and the meeting for LAutreEleve is attended by r1 alone.
  EXPECT_FALSE(B->Presences->ResponsableARencontreAvec(Session, r2, Professeur, LAutreEleve));
  EXPECT_EQ(B->Presences->TrouverRelation(m, r1), LRelation);
  EXPECT_FALSE(B->Presences->ResponsableDeRencontre(n, r2));
  std::vector<uint32_t> l;
  B->Presences->RencontresResponsable(r1, l);
  EXPECT_EQ(l, (std::vector<uint32_t>{m, n}));
}

TEST_F(Rencontres, IndisponibilitesEtMinutes) {
  const auto Indisponibilite = [&](TypeGenreRencontre AGenre, uint32_t AElement,
                                   uint32_t ASession) {
    TypeDisponibiliteRencontre d;
    d.NumeroSessionRencontre = ASession;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    return B->Disponibilites->CreerArticle(d);
  };
  const uint32_t LSecond =
      Creer(B->Sessions, [](TypeSessionRencontre& x) { x.Libelle = u"Second"; });
  // No responsible has been created in this test, so element 5 has no row, and the unavailability
  // is accepted all the same.
  const uint32_t LResponsable = Indisponibilite(GR_Responsable, 5, Session);
  // The same element in another session is no duplicate, nor is the same number under another
  // genre below; a row is refused when session, genre and element all repeat.
  const uint32_t LResponsable2 = Indisponibilite(GR_Responsable, 5, LSecond);
  for (TypeGenreRencontre g : {GR_Professeur, GR_Session, GR_Rencontre})
    Indisponibilite(g, 5, Session);
  // Without the base's map of genres, GR_Aucun takes any element.
  Indisponibilite(GR_Aucun, 123456, Session);
  EXPECT_NE(Refus([&] { Indisponibilite(GR_Responsable, 5, Session); }), "(rien)");
  EXPECT_EQ(B->Disponibilites->ListerParResponsable(5),
            (std::vector<uint32_t>{LResponsable, LResponsable2}));
  EXPECT_EQ(B->Disponibilites->ListerParElement(5, GR_Responsable),
            (std::vector<uint32_t>{LResponsable, LResponsable2}));
  // One for the responsible, three from the loop and one for GR_Aucun; LResponsable2 belongs to
  // the other session.
  EXPECT_EQ(B->Disponibilites->ListerParSession(Session).size(), 5u);
  EXPECT_EQ(B->Disponibilites->TrouverDisponibilite(LSecond, GR_Responsable, 5), LResponsable2);
  EXPECT_EQ(B->Disponibilites->TrouverDisponibilite(LSecond, GR_Professeur, 5), 0u);

  TypeIndisponibiliteRencontre LMinutes;
  // One bit per minute, 32 to a word, lowest bit first: minute 31 is bit 31 of word 0, minute 32
  // is bit 0 of word 1, and minute 1439 is bit 31 of word 44, as 44 times 32 is 1408. Bits are
  // only added, so the words have to start at zero.
  for (uint32_t m : {0u, 31u, 32u, 1439u}) LMinutes.Mots[m / 32] |= 1u << (m % 32);
  EXPECT_EQ(LMinutes.Mots[0], 0x80000001u);
  EXPECT_EQ(LMinutes.Mots[1], 0x00000001u);
  EXPECT_EQ(LMinutes.Mots[44], 0x80000000u);
  for (uint32_t m : {0u, 31u, 32u, 1439u}) EXPECT_TRUE(MinuteIndisponible(LMinutes, m)) << m;
  // Neighbours of the set minutes, to catch a shift by one, and 1440, which is past the end of the
  // day and would belong to a word after the last one used: it answers false.
  for (uint32_t m : {1u, 30u, 33u, 1438u, 1440u})
    EXPECT_FALSE(MinuteIndisponible(LMinutes, m)) << m;
}

TEST_F(Rencontres, MatieresDesRencontres) {
  const auto Matiere = [&](const char16_t* ALibelle, const char16_t* ACode) {
    return Creer(B->Matieres, [&](TypeMatiere& x) {
      x.Libelle = ALibelle;
      x.Code = ACode;
    });
  };
  const uint32_t LMaths = Matiere(u"Mathématiques", u"MATHS"),
                 LAnglais = Matiere(u"Anglais", u"ANG");
  const uint32_t LHistoire = Matiere(u"Histoire", u"HG");
  const uint32_t m = Rencontre();
  // AMatiere is the meeting's subject and AUtilisateur the one chosen by the user. Either may be
  // 0, and the user's may also be the reserved empty subject, which isn't treated the same when
  // subjects are shown.
  const auto Relation = [&](uint32_t AMatiere, uint32_t AUtilisateur) {
    TypeRelationRencontreMatiere r;
    r.NumeroRencontre = m;
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereUtilisateur = AUtilisateur;
    return B->MatieresRencontres->CreerArticle(r);
  };
  // Two relations without subject, then one subject twice refused.
  const uint32_t s1 = Relation(0, 0), s2 = Relation(0, B->Matieres->NumeroMatiereVide());
  // A third relation without subject for the same meeting, accepted like the two before: only a
  // real subject is limited to one relation per meeting.
  Relation(0, LHistoire);
  Relation(LMaths, 0);
  EXPECT_NE(Refus([&] { Relation(LMaths, 0); }), "(rien)");
  // The user's subject shown instead of the subject, the empty one hiding it.
  Relation(LAnglais, B->Matieres->NumeroMatiereVide());
  // Of the five relations two show a subject: Maths has no user's choice and shows its own, and
  // Histoire is shown from the user's choice. Anglais is hidden by the empty subject, and s1 and
  // s2 have nothing to show.
  EXPECT_EQ(B->MatieresRencontres->ListerMatieresDeRencontre(m, false),
            (std::vector<uint32_t>{LMaths, LHistoire}));
  // The flag changes the order and not the content: without it Maths, created first, comes first;
  // with it Histoire does, which agrees with the labels.
  EXPECT_EQ(B->MatieresRencontres->ListerMatieresDeRencontre(m, true),
            (std::vector<uint32_t>{LHistoire, LMaths}));
  // Reads the relation's own subject and ignores the user's: Anglais is back though hidden above,
  // and Histoire, only a user's choice, is left out.
  EXPECT_EQ(B->MatieresRencontres->ListerNumerosMatiereDeRencontre(m),
            (std::vector<uint32_t>{LMaths, LAnglais}));
  // Both subjects have to be empty, 0 or the reserved row; the relation with Histoire as user's
  // choice isn't in the list, although its own subject is 0.
  EXPECT_EQ(B->MatieresRencontres->ListerRelationsSansMatiere(m), (std::vector<uint32_t>{s1, s2}));
  EXPECT_EQ(B->MatieresRencontres->ListerParMatiereUtilisateur(LHistoire).size(), 1u);
  // Here 0 is compared with the relation's own subject alone, so the relation carrying Histoire
  // counts with s1 and s2.
  EXPECT_EQ(B->MatieresRencontres->ListerParRencontreEtMatiere(m, 0).size(), 3u);
}

TEST_F(Rencontres, SallesDesProfesseurs) {
  TypeSalle s;
  B->Salles->InitialiserArticle(&s);
  s.Nom = u"B12";
  const uint32_t LSalle = B->Salles->CreerArticle(s);
  TypeRelationSessionRencontreProfSalle r;
  B->SallesProfesseurs->InitialiserArticle(&r);
  // The defaults point to the reserved teacher and room, so a row left as initialised is refused
  // even with its session filled in.
  EXPECT_EQ(r.NumeroProfesseur, B->Professeurs->NumeroProfesseurVide());
  EXPECT_EQ(r.NumeroSalle, B->Salles->NumeroSalleVide());
  r.NumeroSessionRencontre = Session;
  EXPECT_NE(Refus([&] { B->SallesProfesseurs->CreerArticle(r); }), "(rien)");
  r.NumeroProfesseur = Professeur;
  r.NumeroSalle = LSalle;
  const uint32_t n = B->SallesProfesseurs->CreerArticle(r);
  // Same session, teacher and room a second time: refused, so the four lists below each hold the
  // single row n.
  EXPECT_NE(Refus([&] { B->SallesProfesseurs->CreerArticle(r); }), "(rien)");
  EXPECT_EQ(B->SallesProfesseurs->ListerParSessionEtProfesseur(Session, Professeur),
            (std::vector<uint32_t>{n}));
  EXPECT_EQ(B->SallesProfesseurs->ListerParSalle(LSalle), (std::vector<uint32_t>{n}));
  EXPECT_EQ(B->SallesProfesseurs->ListerParSession(Session), (std::vector<uint32_t>{n}));
  EXPECT_EQ(B->SallesProfesseurs->ListerParProfesseur(Professeur), (std::vector<uint32_t>{n}));
}

}  // namespace
}  // namespace tessaron
