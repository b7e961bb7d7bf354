// The parent-teacher meeting queries over the pupils' test base with the
// meeting tables, legal responsibles and teachers' absences: a session's
// weeks and class choice, the pupils of a class it concerns, a pupil's
// sessions to come, responsibles together or apart, other children, and
// absent teachers left out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesRencontres.h"

namespace tessaron {
namespace {

using base_eleves_essai::JourEssai;
using base_sco_essai::SemainesEssai;
using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;

// Creation is split in two steps, tables then query objects, because the queries are built from
// the table pointers held in the fields below. Those fields start null, so a table used before its
// creation would be passed on as a null pointer.
class TBaseRencontresRqEssai : public base_eleves_essai::TBaseElevesEssai {
 public:
  TS_CLASSE(TBaseRencontresRqEssai, base_eleves_essai::TBaseElevesEssai)

  void CreerTables() override {
    // The parent's tables come first: Eleves, Annee, Classes and Parties, passed to the
    // constructors below, are inherited from it.
    base_eleves_essai::TBaseElevesEssai::CreerTables();
    // The order follows the dependencies: Sessions takes Periodes, Rencontres takes Sessions, and
    // Presences takes Rencontres. Each pointer is copied into the call when it is made, so moving
    // a line above one it depends on would compile and pass null.
    Periodes = CreerNonCompte<TXiPeriodeCalendrier>();
    Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    Responsables = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Legaux = CreerNonCompte<TXiRelationEleveResponsable>(Eleves);
    Sessions = CreerNonCompte<TXiSessionRencontre>(Annee.get(), Periodes);
    Rencontres = CreerNonCompte<TXiRencontre>(Eleves, Professeurs, Sessions);
    ClassesSessions = CreerNonCompte<TXiRelationClasseSessionRencontre>(Classes, Sessions);
    Presences = CreerNonCompte<TXiRelationRencontreResponsable>(Rencontres, Responsables);
    Motifs = CreerNonCompte<TXiMotifAbsenceRessource>();
    // An absence can target a class, a part or a teacher, so this table comes after Professeurs
    // and Motifs. The tests here fill in teachers only.
    Absences = CreerNonCompte<TXiAbsenceRessource>(TypeCibleAvecVide{Classes, {}}, Motifs,
                                                   TypeCibleAvecVide{Parties, {}},
                                                   TypeCibleAvecVide{Professeurs, {}});
    // Every table created above has to appear in this list as well; a new one needs both its
    // creation line and its entry here.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Periodes, Professeurs, Responsables, Legaux, Sessions, Rencontres, ClassesSessions,
             Presences, Motifs, Absences})
      AjouterTable(t);
  }
  void CreerRequetes() override {
    // RequetesEleve, which the meeting queries receive below, is inherited, so the parent's step
    // has to run before they are built.
    base_eleves_essai::TBaseElevesEssai::CreerRequetes();
    // Built before Requetes, which takes it as its last argument to find out whether a teacher is
    // absent. The null arguments are collaborators that these tests do without.
    RequetesAbsences = CreerNonCompte<TRequetesAbsenceRessource>(
        Absences, Motifs, Grille.get(), Annee.get(), JoursFeries, nullptr, Places, nullptr, nullptr,
        nullptr, Parties);
    Requetes =
        CreerNonCompte<TRequetesRencontres>(Legaux, Rencontres, Sessions, Presences, Periodes,
                                            ClassesSessions, RequetesEleve, RequetesAbsences);
    AjouterRequetes(RequetesAbsences);
    AjouterRequetes(Requetes);
  }

  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiRelationEleveResponsable* Legaux = nullptr;
  TXiSessionRencontre* Sessions = nullptr;
  TXiRencontre* Rencontres = nullptr;
  TXiRelationClasseSessionRencontre* ClassesSessions = nullptr;
  TXiRelationRencontreResponsable* Presences = nullptr;
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiAbsenceRessource* Absences = nullptr;
  // Freed with the base.
  TRequetesAbsenceRessource* RequetesAbsences = nullptr;
  TRequetesRencontres* Requetes = nullptr;

 protected:
  // Being protected, the destructor stops a test from deleting the base directly or declaring one
  // as a local variable.
  ~TBaseRencontresRqEssai() override = default;
};

// Each test starts from one named teacher, one period covering the whole year and a fixed current
// day. The small helpers write one row each and return its number, so a test reads as a list of
// facts followed by the queries.
class RequetesRencontres : public base_requetes_essai::TEssaiRequetes<TBaseRencontresRqEssai> {
 protected:
  // The lambda captures the fixture and reads FAujourdhui when it is called, so a test that
  // changes the field changes the day returned by later calls.
  RequetesRencontres() : FSource([this] { return FAujourdhui; }) {}

  void SetUp() override {
    TypeProfesseur p;
    Base->Professeurs->InitialiserArticle(&p);
    p.Nom = u"";
    // The nameless teacher is inserted first and its number registered as the table's empty value,
    // before the forbidden values are declared and before any named teacher is added.
    Base->Professeurs->SetNumeroProfesseurVide(Base->Professeurs->CreerArticle(p));
    Base->DeclarerValeursInterditesTables();
    Prof = Creer(Base->Professeurs, [](TypeProfesseur& x) { x.Nom = u"MARTIN"; });
    // Sessions need a period number, so the whole-year period has to exist before the body of a
    // test runs.
    AnneeEntiere = AnneeComplete();
  }

  TRequetesRencontres& Req() const { return *Base->Requetes; }

  // Inserts one row into any of the tables. The callback receives the record after
  // InitialiserArticle has set it up, so it needs to fill in only the fields that matter to the
  // test, and the number of the new row is returned.
  template <class T, class F>
  static uint32_t Creer(T* ATable, F AAffecter) {
    // The record type is deduced from what Article returns, stripped of const and reference.
    // Inside decltype the call is never executed, so this works on an empty table too.
    typename std::remove_cvref_t<decltype(ATable->Article(0))> r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return ATable->CreerArticle(r);
  }
  // Creating the row is not enough: its number is also registered with the table as the whole
  // year. The class choice depends on this, since a session on the whole year and one on another
  // period resolve differently.
  uint32_t AnneeComplete() {
    const uint32_t p = Periode(u"Année complète", 1, 40, OCPC_Pre_AnneeComplete);
    Base->Periodes->SetNumeroAnneeComplete(p);
    return p;
  }
  // Both week bounds are included, so 1 and 14 give fourteen weeks. An end below the start, as in
  // 1 and 0, is how a test obtains a period without weeks.
  uint32_t Periode(const char16_t* ALibelle, int32_t ADebut, int32_t AFin,
                   TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
    return Creer(Base->Periodes, [&](TypePeriodeCalendrier& x) {
      x.Libelle = ALibelle;
      x.OrigineCreation = AOrigine;
      x.DomainePeriode = SemainesEssai(ADebut, AFin);
    });
  }
  uint32_t Session(TDateTime AJour, uint32_t APeriode,
                   TypeGenreChoixClasseRencontre AChoix = GCCR_SelonContexte,
                   bool ASansAbsents = false) {
    // The letter comes from the number of sessions already stored: the first is Session A, and
    // with two present the next is Session C. It is computed before the insertion, so the new row
    // is not counted.
    const UString LLibelle =
        u"Session " + UString(1, char16_t(u'A' + Base->Sessions->NbArticles()));
    return Creer(Base->Sessions, [&](TypeSessionRencontre& x) {
      x.Libelle = LLibelle;
      x.Jour = AJour;
      x.NumeroPeriodeCalendrier = APeriode;
      x.ChoixClasseRencontre = AChoix;
      x.SansProfesseurAbsent = ASansAbsents;
    });
  }
  // The invitation concerns the class as a whole; a pupil is reached through membership of that
  // class, not through a row of his own.
  void Inviter(uint32_t AClasse, uint32_t ASession) {
    Creer(Base->ClassesSessions, [&](TypeRelationClasseSessionRencontre& x) {
      x.NumeroClasse = AClasse;
      x.NumeroSession = ASession;
    });
  }
  // The meeting is written first because each attendance row refers to its number. With the
  // default empty list the meeting exists without any responsible attached, which is enough for
  // the tests that look only at pupils and sessions. The teacher is the fixture's Prof in every
  // case.
  uint32_t Rencontre(uint32_t AEleve, uint32_t ASession,
                     std::initializer_list<uint32_t> AResponsables = {}) {
    const uint32_t m = Creer(Base->Rencontres, [&](TypeRencontre& x) {
      x.NumeroSessionRencontre = ASession;
      x.NumeroEleve = AEleve;
      x.NumeroProfesseur = Prof;
    });
    for (uint32_t r : AResponsables)
      Creer(Base->Presences, [&](TypeRelationRencontreResponsable& x) {
        x.NumeroRencontre = m;
        x.NumeroResponsable = r;
      });
    return m;
  }
  uint32_t Classe(const char16_t* ANom) {
    return Creer(Base->Classes, [&](TypeClasse& x) { x.Nom = ANom; });
  }
  // The pupils' table has its own record type with a name, filled directly here without passing
  // through Creer.
  uint32_t Eleve(const char16_t* ANom) {
    base_eleves_essai::TypeEleveEssai r;
    r.Nom = ANom;
    return Base->Eleves->CreerArticle(r);
  }
  // Without an end date the membership stays open. A change of class is written as two rows, one
  // ending the day before the other starts.
  void MembreClasse(uint32_t AClasse, uint32_t AEleve, TDateTime ADebut,
                    TDateTime AFin = DateInfinie) {
    Creer(Base->Appartenances, [&](TypeRelationRessourceEleve& x) {
      x.GenreRessource = TypeGenreRessource::Classe;
      x.NumeroRessource = AClasse;
      x.NumeroEleve = AEleve;
      x.DateDebut = ADebut;
      x.DateFin = AFin;
    });
  }
  uint32_t Responsable(const char16_t* ANom) {
    TypeEssaiSco e;
    e.Nom = ANom;
    return Base->Responsables->CreerArticle(e);
  }
  // ARang is stored as the legal rank: the tests give 1 to the first responsible of a pupil and 2
  // to the second.
  void Legal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    Creer(Base->Legaux, [&](TypeRelationEleveResponsable& x) {
      x.NumeroEleve = AEleve;
      x.NumeroResponsable = AResponsable;
      x.ResponsableLegal = ARang;
    });
  }
  // The teacher absent from place ADebut to place AFin of the day.
  void Absent(uint32_t AProf, TDateTime AJour, uint32_t ADebut, uint32_t AFin) {
    // One reason is enough for all the absences of a test, so it is created at the first call and
    // reused; zero means not created yet.
    if (Motif == 0)
      Motif = Creer(Base->Motifs, [](TypeMotifAbsenceRessource& x) { x.Libelle = u"Stage"; });
    // Absences are stored in places counted over the whole year, not within a day. The first place
    // of the date is therefore added to both bounds: if the day starts at place d, the arguments 0
    // and 3 are stored as d and d + 3.
    const int32_t d = Places().PremierePlaceAbsolueDeDate(AJour);
    Creer(Base->Absences, [&](TypeAbsenceRessource& x) {
      x.GenreRessource = TypeGenreRessource::Professeur;
      x.NumeroRessource = AProf;
      x.NumeroMotif = Motif;
      x.PlaceDebut = uint32_t(d) + ADebut;
      x.PlaceFin = uint32_t(d) + AFin;
    });
  }

  // Declared before FSource so that it is initialised first, members being initialised in the
  // order of their declaration.
  TDateTime FAujourdhui = JourEssai(11, 20);
  TSourceAujourdhuiModele FSource;
  uint32_t Prof = 0, Motif = 0;
  // A session names a period: the whole year unless a test says otherwise.
  uint32_t AnneeEntiere = 0;
};

// An unknown session number gives a neutral answer instead of an error: no week, no pupil, no
// absence. The class choice stays the contextual one even when resolution is asked for, as there
// is no period to resolve it with.
TEST_F(RequetesRencontres, SansSessionRienNeRepond) {
  EXPECT_TRUE(Req().DomaineDeLaSession(999).EstVide());
  EXPECT_EQ(Req().ChoixClasseEffectif(999, true), GCCR_SelonContexte);
  EXPECT_TRUE(Req().ListerElevesDeClassePourSession(1, 999).empty());
  EXPECT_FALSE(Req().ProfesseurAbsentPourSession(Prof, 999));
}

TEST_F(RequetesRencontres, ChoixDeClasseEffectif) {
  const uint32_t LAnnee = AnneeEntiere;
  const uint32_t LTrimestre = Periode(u"Trimestre 1", 1, 14);
  // The weeks of a session are those of its period, here 1 to 14, and not the single week of its
  // date.
  EXPECT_EQ(Req().DomaineDeLaSession(Session(JourEssai(12, 1), LTrimestre)), SemainesEssai(1, 14));
  // Only the contextual choice is resolved, and only on request: the whole year becomes the choice
  // at the meeting's date, another period becomes all its weeks. An explicit choice comes back
  // unchanged, even where the context would have given the other one.
  const struct {
    uint32_t Periode;
    TypeGenreChoixClasseRencontre Choix;
    bool Resoudre;
    TypeGenreChoixClasseRencontre Attendu;
  } LCas[] = {
      {LAnnee, GCCR_SelonContexte, true, GCCR_ALaDateRencontre},
      {LTrimestre, GCCR_SelonContexte, true, GCCR_Toutes},
      {LTrimestre, GCCR_SelonContexte, false, GCCR_SelonContexte},
      {LTrimestre, GCCR_ALaDateRencontre, true, GCCR_ALaDateRencontre},
      {LAnnee, GCCR_Toutes, true, GCCR_Toutes},
  };
  // Each case gets a session of its own, since the choice and the period are stored in the session
  // row.
  for (const auto& k : LCas) {
    SCOPED_TRACE(int(k.Choix) * 10 + int(k.Resoudre));
    EXPECT_EQ(Req().ChoixClasseEffectif(Session(JourEssai(12, 2), k.Periode, k.Choix), k.Resoudre),
              k.Attendu);
  }
}

// Reste stays in 3A all along, while Parti moves to 3B on 16 November, before the session of 1
// December. At the meeting's date 3A therefore holds Reste alone and 3B holds Parti. Over all the
// weeks of the period 3A holds both, because Parti belonged to it earlier in the term.
TEST_F(RequetesRencontres, ElevesDUneClassePourUneSession) {
  const uint32_t LTrimestre = Periode(u"Trimestre 1", 1, 17);
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t LReste = Eleve(u"Reste"), LParti = Eleve(u"Parti");
  MembreClasse(a, LReste, JourEssai(9, 1));
  MembreClasse(a, LParti, JourEssai(9, 1), JourEssai(11, 15));
  MembreClasse(b, LParti, JourEssai(11, 16));
  const uint32_t LALaDate = Session(JourEssai(12, 1), LTrimestre, GCCR_ALaDateRencontre);
  const uint32_t LToutes = Session(JourEssai(12, 1), LTrimestre, GCCR_Toutes);
  EXPECT_EQ(Req().ListerElevesDeClassePourSession(a, LALaDate), (std::vector<uint32_t>{LReste}));
  EXPECT_EQ(Req().ListerElevesDeClassePourSession(b, LALaDate), (std::vector<uint32_t>{LParti}));
  EXPECT_EQ(Req().ListerElevesDeClassePourSession(a, LToutes),
            (std::vector<uint32_t>{LReste, LParti}));
  // No week: no pupil.
  const uint32_t LVide = Periode(u"Vide", 1, 0);
  // The choice of all weeks rules out the date as a cause: both pupils have been in 3A, so the
  // empty list comes from the period having no week.
  EXPECT_TRUE(Req()
                  .ListerElevesDeClassePourSession(a, Session(JourEssai(12, 1), LVide, GCCR_Toutes))
                  .empty());
}

// With the current day on 20 November, the session of the 19th is dropped, although the class is
// invited, and the one of the 20th is kept. A session counts through an invitation of the class or
// through a meeting of the pupil, so that of 5 December appears without any invitation.
TEST_F(RequetesRencontres, SessionsAVenirDUnEleve) {
  const uint32_t c = Classe(u"4A"), e = Eleve(u"Lina");
  MembreClasse(c, e, JourEssai(9, 1));
  const uint32_t LHier = Session(JourEssai(11, 19), AnneeEntiere);
  const uint32_t LAujourdhui = Session(JourEssai(11, 20), AnneeEntiere);
  const uint32_t LInvitee = Session(JourEssai(12, 4), AnneeEntiere);
  const uint32_t LAvecRencontre = Session(JourEssai(12, 5), AnneeEntiere);
  Session(JourEssai(12, 6), AnneeEntiere);  // neither invited nor met
  for (uint32_t s : {LHier, LAujourdhui, LInvitee}) Inviter(c, s);
  Rencontre(e, LAvecRencontre);
  EXPECT_EQ(Req().ListerSessionsAVenirDEleve(e),
            (std::vector<uint32_t>{LAujourdhui, LInvitee, LAvecRencontre}));
}

// The first meeting of Deux has one of his two legal responsibles, so they are seen apart and not
// together. Adding a meeting attended by both makes the second answer true.
TEST_F(RequetesRencontres, ResponsablesEnsembleOuSepares) {
  const uint32_t s = Session(JourEssai(12, 1), AnneeEntiere);
  const uint32_t LPere = Responsable(u"Père"), LMere = Responsable(u"Mère");
  const uint32_t e = Eleve(u"Deux"), u = Eleve(u"Un");
  Legal(e, LPere, 1);
  Legal(e, LMere, 2);
  Legal(u, LPere, 1);
  Rencontre(e, s, {LPere});
  EXPECT_TRUE(Req().RencontresAvecUnSeulResponsable(e, s));
  EXPECT_FALSE(Req().RencontresAvecPlusieursResponsables(e, s));
  Rencontre(e, s, {LPere, LMere});
  EXPECT_TRUE(Req().RencontresAvecPlusieursResponsables(e, s));
  // One legal responsible only: never together nor apart.
  Rencontre(u, s, {LPere});
  EXPECT_FALSE(Req().RencontresAvecUnSeulResponsable(u, s));
  EXPECT_FALSE(Req().RencontresAvecPlusieursResponsables(u, s));
}

// The question is asked from the point of view of one child, whose own meetings do not count.
// Cadet alone has a meeting in session s, so the answer is true when asked for Aîné and false when
// asked for Cadet. No attendance row is written: the legal link and the child's meeting are
// enough.
TEST_F(RequetesRencontres, RencontresPourDAutresEnfants) {
  const uint32_t s = Session(JourEssai(12, 1), AnneeEntiere),
                 t = Session(JourEssai(12, 2), AnneeEntiere);
  const uint32_t r = Responsable(u"Mère"), LAutre = Responsable(u"Tante");
  const uint32_t LAine = Eleve(u"Aîné"), LCadet = Eleve(u"Cadet"), LVoisin = Eleve(u"Voisin");
  Legal(LAine, r, 1);
  Legal(LCadet, r, 2);
  Legal(LVoisin, LAutre, 1);
  Rencontre(LCadet, s);
  Rencontre(LVoisin, t);
  EXPECT_TRUE(Req().ResponsableARencontresPourAutresEnfants(r, LAine, s));
  EXPECT_FALSE(Req().ResponsableARencontresPourAutresEnfants(r, LCadet, s));
  EXPECT_FALSE(Req().ResponsableARencontresPourAutresEnfants(r, LAine, t));  // not her child
}

TEST_F(RequetesRencontres, ProfesseurAbsentLaissePourCompte) {
  const TDateTime LJour = JourEssai(12, 1);  // a Monday
  // The two sessions differ only by the flag that leaves out absent teachers, so the opposite
  // answers for the same teacher below come from that flag.
  const uint32_t LSans = Session(LJour, AnneeEntiere, GCCR_SelonContexte, true);
  const uint32_t LAvec = Session(LJour, AnneeEntiere, GCCR_SelonContexte, false);
  const uint32_t LMatin = Creer(Base->Professeurs, [](TypeProfesseur& x) { x.Nom = u"DURAND"; });
  // Two lengths of absence on the day of the session: places 0 to 7 make the teacher absent for
  // it, places 0 to 3 do not, so a partial absence does not exclude a teacher.
  Absent(Prof, LJour, 0, 7);
  Absent(LMatin, LJour, 0, 3);
  EXPECT_TRUE(Req().ProfesseurAbsentPourSession(Prof, LSans));
  EXPECT_FALSE(Req().ProfesseurAbsentPourSession(Prof, LAvec));
  EXPECT_FALSE(Req().ProfesseurAbsentPourSession(LMatin, LSans));
}

// Rows a damaged base may hold, written past the checks: a session whose
// period is gone, then no period at all.
TEST_F(RequetesRencontres, PeriodeDisparueEtTableDesPeriodesVide) {
  const uint32_t LStage = Periode(u"Stage", 3, 9);
  const uint32_t s = Session(JourEssai(12, 1), LStage, GCCR_Toutes);
  const uint32_t c = Classe(u"3A"), e = Eleve(u"Lina");
  MembreClasse(c, e, JourEssai(9, 1));
  // Checked while the period still exists, so that the empty list further down can be put down to
  // its removal and not to the membership.
  EXPECT_EQ(Req().ListerElevesDeClassePourSession(c, s), (std::vector<uint32_t>{e}));
  // This second session keeps the contextual choice, the one choice that the state of the periods
  // table can alter.
  const uint32_t t = Session(JourEssai(12, 2), LStage);
  Base->Periodes->DoSupprimer(LStage);
  // The session row survives with the number of a period that is no longer there, and is treated
  // like a session without weeks.
  EXPECT_TRUE(Req().DomaineDeLaSession(s).EstVide());
  EXPECT_TRUE(Req().ListerElevesDeClassePourSession(c, s).empty());
  // Another period than the whole year, though gone: all the weeks' pupils.
  EXPECT_EQ(Req().ChoixClasseEffectif(t, true), GCCR_Toutes);
  Base->Periodes->DoSupprimer(AnneeEntiere);
  // The table held just the two periods now deleted, so the checks that follow run against an
  // empty one.
  EXPECT_EQ(Base->Periodes->NbArticles(), 0);
  // The same session resolved to all the weeks a moment ago. With no period left, the contextual
  // choice falls back to the date of the meeting, and without resolution the stored value is still
  // returned as it is.
  EXPECT_EQ(Req().ChoixClasseEffectif(t, true), GCCR_ALaDateRencontre);
  EXPECT_EQ(Req().ChoixClasseEffectif(t, false), GCCR_SelonContexte);
}

}  // namespace
}  // namespace tessaron
