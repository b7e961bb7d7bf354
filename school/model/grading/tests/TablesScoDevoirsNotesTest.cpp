// Assessments, their attachments, pupils' grades, masks, mentions, exam
// grades and natures: what the declarations refuse and accept, the defaults,
// the creation moments and the look-ups.
#include <gtest/gtest.h>

#include <chrono>

#include "database/BaseXi.h"
#include "essais/ArticlesEssai.h"
#include "essais/CasTableEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

namespace tables_sco_devoirs_notes_test {

using essai::OpCreer;
using essai::OpModifier;
using essai::OpSupprimer;
using essai::TCasTable;

// The grading tables with plain stand-ins for pupils, meta-subjects and
// external files.
class TBaseDevoirsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseDevoirsEssai, TBaseXi)
  TBaseDevoirsEssai() : TBaseXi(0) {}
  // Builds the parents first, because the constructors take pointers to tables that must already
  // exist: the year needs the grid, the periods need the year, assessments need files and
  // services, grades need assessments, masks need grades. Moving a line above one it depends on
  // would pass a null pointer.
  void CreerTables() override {
    TypeParametresGrilleNouvelleBase n;
    n.InitSelonPays();
    // Five worked days followed by two free ones, with eight one-place sequences a day.
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    // Durations are fractions of a day, so 60 minutes out of 1440 gives 1/24.
    n.DureeSequence = TypeDuree(60.0 / 1440);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
    Eleves = CreerNonCompte<essai::TXiArticlesEssai>();
    MetaMatieres = CreerNonCompte<essai::TXiArticlesEssai>();
    Fichiers = CreerNonCompte<essai::TXiArticlesEssai>();
    Periodes = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    // Services are given no referenced tables, so the subject numbers 1, 2 and 3 used by the tests
    // are mere labels with no row behind them.
    Services =
        CreerNonCompte<TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Devoirs = CreerNonCompte<TXiDevoir>(Fichiers, Services);
    Relations = CreerNonCompte<TXiRelationDevoirService>(Devoirs, Periodes, Services);
    Notes = CreerNonCompte<TXiNoteDEleve>(Devoirs, Eleves);
    Masques = CreerNonCompte<TXiMasqueNote>(Notes);
    Mentions = CreerNonCompte<TXiMention>();
    NotesExamen = CreerNonCompte<TXiNoteExamen>(Eleves, MetaMatieres, Periodes);
    Natures = CreerNonCompte<TXiNature>();
    // Registers the tables with the base in the same order, referenced tables ahead of those that
    // point at them. A table added to this fixture needs both its creation above and an entry
    // here.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, MetaMatieres, Fichiers, Periodes, Services, Devoirs, Relations, Notes, Masques,
             Mentions, NotesExamen, Natures})
      AjouterTable(t);
  }

  IPtr<TParametresGrille> Grille;
  IPtr<TParametresAnnee> Annee;
  // Plain pointers to the tables registered in CreerTables, null until it has run. This class
  // deletes none of them itself.
  essai::TXiArticlesEssai* Eleves = nullptr;
  essai::TXiArticlesEssai* MetaMatieres = nullptr;
  essai::TXiArticlesEssai* Fichiers = nullptr;
  TXiPeriodeNotation* Periodes = nullptr;
  TXiService* Services = nullptr;
  TXiDevoir* Devoirs = nullptr;
  TXiRelationDevoirService* Relations = nullptr;
  TXiNoteDEleve* Notes = nullptr;
  TXiMasqueNote* Masques = nullptr;
  TXiMention* Mentions = nullptr;
  TXiNoteExamen* NotesExamen = nullptr;
  TXiNature* Natures = nullptr;

 protected:
  ~TBaseDevoirsEssai() override = default;
};

// A clock that returns the same instant until a test moves it, which makes creation moments
// predictable and lets two creations fall on the same moment.
class THorlogeFixeDevoirs : public IHorlogeMurale {
 public:
  TInstantMural Maintenant() override { return Instant; }
  TInstantMural Instant = TInstantMural(std::chrono::seconds(1767225600));
};

class DevoirsNotesTest : public ::testing::Test {
 protected:
  DevoirsNotesTest() : B(CreerNonCompte<TBaseDevoirsEssai>()) {}
  // The base has a protected destructor, so it is ended through Detruire rather than delete. This
  // body runs before the members are destroyed, so the fixed clock is still in place meanwhile.
  ~DevoirsNotesTest() override { B->Detruire(); }

  // Adds a row with default contents and returns its number, for tests that need something to
  // refer to and nothing more.
  uint32_t Plain(essai::TXiArticlesEssai* ATable) {
    essai::TypeArticleEssai a;
    return ATable->CreerArticle(a);
  }
  // Creates a service in two writes: its Ident is known only once the row exists, so the row is
  // read back, given its parent's Ident and modified. With APere at 0 the service becomes its own
  // parent, which is how a top-level service is expressed here.
  uint32_t Service(uint32_t AMatiere, TypeGenreService AGenre = GS_Matiere, uint32_t APere = 0) {
    TypeService s;
    B->Services->InitialiserArticle(&s);
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    const uint32_t n = B->Services->CreerArticle(s);
    B->Services->Lire(n, s);
    s.IdentServicePere = APere ? B->Services->GetIdent(APere) : s.Ident;
    B->Services->Modifier(n, s);
    return n;
  }
  // Dated ADate, created at the clock's time made unique in its service.
  uint32_t Devoir(uint32_t AService, double ADate = 0) {
    TypeDevoir d;
    B->Devoirs->InitialiserArticle(&d);
    d.NumeroService = AService;
    d.DateDevoir = ADate;
    // Reads the substituted clock, so without a call to move it two assessments start from the
    // same moment.
    d.DateCreation = TXiDevoir::InstantDeCreation();
    // The service must be set before this call, since uniqueness is judged within it. The 0 says
    // that the record has no number yet, so there is no row of its own to leave out of the
    // comparison.
    B->Devoirs->RendreDateCreationUnique(d, 0);
    return B->Devoirs->CreerArticle(d);
  }
  // AValeur is stored as given, so a test can pass either a mark or one of the special codes such
  // as absent.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t AValeur) {
    TypeNoteDEleve x;
    x.NumeroDevoir = ADevoir;
    x.NumeroEleve = AEleve;
    x.Note = AValeur;
    return B->Notes->CreerArticle(x);
  }

  // Declaration order matters: the clock must exist before the substitution that refers to it, and
  // both are in place before B is created.
  THorlogeFixeDevoirs FHorloge;
  TSubstitutionHorlogeMurale FSubstitution{FHorloge};
  TBaseDevoirsEssai* B;
};

TEST_F(DevoirsNotesTest, GradesAndMasksFollowTheirDeclarations) {
  const uint32_t E1 = Plain(B->Eleves), E2 = Plain(B->Eleves);
  const uint32_t S = Service(1);
  const uint32_t D1 = Devoir(S), D2 = Devoir(S);
  // The one grade made outside the table of cases. The modification, the masks and the refused
  // deletions below all hang on it.
  const uint32_t N1 = Note(D1, E1, 0x0C32);
  // The inner closure captures by value, because it outlives the call that received the two
  // numbers.
  const auto Grade = [](uint32_t ADevoir, uint32_t AEleve) {
    return [=](TypeNoteDEleve& x) {
      x.NumeroDevoir = ADevoir;
      x.NumeroEleve = AEleve;
    };
  };
  // Cases run in order and accepted rows stay. The last one depends on this: it moves N1 from (D1,
  // E1) to (D2, E1), a pair created by the third case, and so collides.
  const TCasTable<TypeNoteDEleve> LNotes[] = {
      {"a second grade of one pupil in one assessment",
       OpCreer,
       Grade(D1, E1),
       {},
       essai::IssueDoublon},
      {"another pupil", OpCreer, Grade(D1, E2), {}, essai::IssueAcceptee},
      {"the pupil in another assessment", OpCreer, Grade(D2, E1), {}, essai::IssueAcceptee},
      {"a missing assessment", OpCreer, Grade(999, E2), {}, essai::IssueReferenceManquante},
      {"no pupil", OpCreer, Grade(D2, 0), {}, essai::IssueReferenceManquante},
      {"moved onto a grade already there", OpModifier, Grade(D2, E1), [=] { return N1; },
       essai::IssueDoublon},
  };
  // The check returns a text that is empty when each case ended as expected; otherwise the text
  // shows up in the failure.
  EXPECT_EQ(essai::VerifierCasTable(*B->Notes, LNotes), "");

  const TCasTable<TypeDevoir> LDevoirs[] = {
      {"a graded assessment", OpSupprimer, {}, [=] { return D1; }, essai::IssueReferencee},
      {"the GUID of another", OpModifier,
       [&](TypeDevoir& d) { d.IdentifiantGUID = B->Devoirs->Article(D1).IdentifiantGUID; },
       [=] { return D2; }, essai::IssueDoublon},
      {"a missing service",
       OpCreer,
       [](TypeDevoir& d) { d.NumeroService = 999; },
       {},
       essai::IssueReferenceManquante},
      {"a missing model answer",
       OpCreer,
       [=](TypeDevoir& d) {
         // A valid service is set so that the unknown file is the one bad reference left to
         // explain the refusal.
         d.NumeroService = S;
         d.NumeroFichierExterneCorrige = 999;
       },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Devoirs, LDevoirs), "");

  // A grade takes at most one mask: the second case is refused because the first was accepted just
  // before it.
  const TCasTable<TypeMasqueNote> LMasques[] = {
      {"a mask",
       OpCreer,
       [=](TypeMasqueNote& m) { m.NumeroNoteDEleve = N1, m.Masque = 0x0A00; },
       {},
       essai::IssueAcceptee},
      {"a second mask of the grade",
       OpCreer,
       [=](TypeMasqueNote& m) { m.NumeroNoteDEleve = N1; },
       {},
       essai::IssueDoublon},
      {"the mask of no grade",
       OpCreer,
       [](TypeMasqueNote& m) { m.NumeroNoteDEleve = 999; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Masques, LMasques), "");
  EXPECT_EQ(B->Masques->MasqueNote(N1), 0x0A00);
  // This grade comes from the accepted "another pupil" case and has no mask, which reads as the
  // no-value code rather than as 0. An unknown number gives the same code.
  EXPECT_EQ(B->Masques->MasqueNote(B->Notes->ChercherNote(D1, E2)), note::KNoteSansValeur);
  EXPECT_EQ(B->Masques->ValeurMasque(999), note::KNoteSansValeur);
  // Still one, so the refused second mask left no row behind.
  EXPECT_EQ(B->Masques->MasquesDeLaNote(N1).size(), 1u);
  // Kept apart from the first table of grades because the mask that blocks the deletion has to
  // exist first.
  const TCasTable<TypeNoteDEleve> LMasquee[] = {
      {"a masked grade", OpSupprimer, {}, [=] { return N1; }, essai::IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Notes, LMasquee), "");
}

TEST_F(DevoirsNotesTest, MentionsExamGradesAndNatures) {
  // Two rules are told apart here. Wordings must differ, and a predefined origin may be used once,
  // while user mentions can share theirs. "Bravo" is a new wording, so its refusal can come only
  // from the repeated origin.
  const TCasTable<TypeMention> LMentions[] = {
      {"user mention",
       OpCreer,
       [](TypeMention& m) { m.Libelle = u"Bien"; },
       {},
       essai::IssueAcceptee},
      {"a second user mention",
       OpCreer,
       [](TypeMention& m) { m.Libelle = u"Assez bien"; },
       {},
       essai::IssueAcceptee},
      {"the same wording",
       OpCreer,
       [](TypeMention& m) { m.Libelle = u"Bien"; },
       {},
       essai::IssueDoublon},
      {"congratulations",
       OpCreer,
       [](TypeMention& m) {
         m.Libelle = u"Félicitations";
         m.OrigineCreation = OCMent_Expl_Felicitations;
       },
       {},
       essai::IssueAcceptee},
      {"congratulations again",
       OpCreer,
       [](TypeMention& m) {
         m.Libelle = u"Bravo";
         m.OrigineCreation = OCMent_Expl_Felicitations;
       },
       {},
       essai::IssueDoublon},
      {"a predefined mention is deletable",
       OpSupprimer,
       {},
       [this] { return B->Mentions->GetNumeroParIdent(3); },
       essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Mentions, LMentions), "");

  // One period record serves twice with its wording changed in between, giving two distinct rows.
  const uint32_t E = Plain(B->Eleves), M1 = Plain(B->MetaMatieres), M2 = Plain(B->MetaMatieres);
  TypePeriodeNotation p;
  B->Periodes->InitialiserArticle(&p);
  p.Libelle = u"Brevet blanc";
  const uint32_t P1 = B->Periodes->CreerArticle(p);
  p.Libelle = u"Stage";
  const uint32_t P2 = B->Periodes->CreerArticle(p);
  const auto Examen = [](uint32_t AEleve, uint32_t AMeta, uint32_t APeriode) {
    return [=](TypeNoteExamen& x) {
      x.NumeroEleve = AEleve;
      x.NumeroMetaMatiere = AMeta;
      x.NumeroPeriodeNotation = APeriode;
    };
  };
  // A grade is identified by pupil and meta-subject, without the period: (E, M1, P2) is refused
  // because (E, M1, P1) exists. The period may be 0, the meta-subject may not.
  const TCasTable<TypeNoteExamen> LExamens[] = {
      {"an exam grade", OpCreer, Examen(E, M1, P1), {}, essai::IssueAcceptee},
      {"again in another period", OpCreer, Examen(E, M1, P2), {}, essai::IssueDoublon},
      {"another meta-subject, no period", OpCreer, Examen(E, M2, 0), {}, essai::IssueAcceptee},
      {"a missing period", OpCreer, Examen(E, 999, 999), {}, essai::IssueReferenceManquante},
      {"no meta-subject", OpCreer, Examen(E, 0, P1), {}, essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->NotesExamen, LExamens), "");
  // P2 can go because the exam grade that named it was refused as a duplicate, whereas P1 is held
  // by the accepted one.
  const TCasTable<TypePeriodeNotation> LPeriodes[] = {
      {"a period with exam grades", OpSupprimer, {}, [=] { return P1; }, essai::IssueReferencee},
      {"a period without", OpSupprimer, {}, [=] { return P2; }, essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Periodes, LPeriodes), "");

  // Origins are unique as for mentions, but a predefined nature is also protected against change
  // and deletion, where a predefined mention could be deleted. The row numbers are looked up by
  // closures, since the rows do not exist when this array is built.
  const TCasTable<TypeNature> LNatures[] = {
      {"a user nature",
       OpCreer,
       [](TypeNature& n) { n.Libelle = u"Stage"; },
       {},
       essai::IssueAcceptee},
      {"promotion",
       OpCreer,
       [](TypeNature& n) {
         n.Libelle = u"Passage";
         n.OrigineCreation = TypeOrigineCreationNature::OCN_Pre_Passage;
       },
       {},
       essai::IssueAcceptee},
      {"promotion again",
       OpCreer,
       [](TypeNature& n) {
         n.Libelle = u"Passage 2";
         n.OrigineCreation = TypeOrigineCreationNature::OCN_Pre_Passage;
       },
       {},
       essai::IssueDoublon},
      {"a predefined nature modified", OpModifier, [](TypeNature& n) { n.Ordre = 2; },
       [this] { return B->Natures->ChercherNature(u"Passage"); }, essai::IssueProtegee},
      {"a predefined nature deleted",
       OpSupprimer,
       {},
       [this] { return B->Natures->ChercherNature(u"Passage"); },
       essai::IssueProtegee},
      {"a user nature modified", OpModifier, [](TypeNature& n) { n.Ordre = 3; },
       [this] { return B->Natures->ChercherNature(u"Stage"); }, essai::IssueAcceptee},
      {"a user nature deleted",
       OpSupprimer,
       {},
       [this] { return B->Natures->ChercherNature(u"Stage"); },
       essai::IssueAcceptee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Natures, LNatures), "");
  // A look-up that finds nothing returns 0, which confirms that the deletion took effect.
  EXPECT_EQ(B->Natures->ChercherNature(u"Stage"), 0u);
  EXPECT_FALSE(B->Natures->PeutSupprimer(999));
}

TEST_F(DevoirsNotesTest, AssessmentsDefaultsAndCreationMoments) {
  const uint32_t S1 = Service(1), S2 = Service(2);
  const uint32_t A = Devoir(S1), Bis = Devoir(S1), C = Devoir(S2);
  const TypeDevoir& a = B->Devoirs->Article(A);
  // The helper sets just the service and the dates, so these values come from InitialiserArticle
  // and the creation itself.
  EXPECT_EQ(a.Moyenne, note::KNoteSansValeur);
  EXPECT_EQ(a.EcartSup, 0);
  EXPECT_EQ(a.EcartInf, 0);
  EXPECT_TRUE(a.EstExtraitListe && a.EstExtraitPeriode);
  EXPECT_NE(a.IdentifiantGUID, B->Devoirs->Article(Bis).IdentifiantGUID);
  // The clock stands still: the second of S1 takes the next millisecond, S2
  // shares the first's moment.
  const double LMs = 1.0 / 86400000;
  EXPECT_NEAR(B->Devoirs->Article(Bis).DateCreation - a.DateCreation, LMs, LMs / 100);
  EXPECT_EQ(B->Devoirs->Article(C).DateCreation.Valeur, a.DateCreation.Valeur);
  EXPECT_EQ(B->Devoirs->ChercherDevoirParDateCreation(S1, B->Devoirs->Article(Bis).DateCreation),
            Bis);
  // A and C share one moment, so the service passed in is what decides which of them is found.
  EXPECT_EQ(B->Devoirs->ChercherDevoirParDateCreation(S2, a.DateCreation), C);
  // A clock that moved on is taken as it is.
  FHorloge.Instant += std::chrono::seconds(5);
  const uint32_t D = Devoir(S1);
  // Five seconds are 5/86400 of a day. Nothing in S1 holds that moment, so no millisecond is
  // added.
  EXPECT_NEAR(B->Devoirs->Article(D).DateCreation - a.DateCreation, 5.0 / 86400, LMs / 100);
  // A record keeps its own moment.
  TypeDevoir x = B->Devoirs->Article(A);
  // Passing A leaves its own row out of the comparison. With 0, as for a new record, its moment
  // would count as taken and be shifted.
  B->Devoirs->RendreDateCreationUnique(x, A);
  EXPECT_EQ(x.DateCreation.Valeur, a.DateCreation.Valeur);

  EXPECT_EQ(B->Devoirs->NombreDevoirsAvecCorrige(), 0u);
  EXPECT_FALSE(B->Devoirs->ExisteDevoirAvecCorrige());
  // Works on a copy and writes it back through Modifier. The file is a real row, because an
  // unknown one would be refused.
  TypeDevoir c = B->Devoirs->Article(C);
  c.NumeroFichierExterneCorrige = Plain(B->Fichiers);
  B->Devoirs->Modifier(C, c);
  EXPECT_EQ(B->Devoirs->NombreDevoirsAvecCorrige(), 1u);
  EXPECT_EQ(B->Devoirs->FichierCorrigeDuDevoir(C), c.NumeroFichierExterneCorrige);
  EXPECT_EQ(B->Devoirs->ServiceDuDevoir(C), S2);
  EXPECT_EQ(B->Devoirs->ServiceDuDevoir(999), 0u);
}

TEST_F(DevoirsNotesTest, ServicesWithAssessmentsAndAttachments) {
  const uint32_t S = Service(1), SS = Service(2, GS_SousMatiere, S), Vide = Service(3);
  // The later date is created first, so that date order and creation order differ and the list
  // check below can tell them apart.
  const uint32_t D2 = Devoir(SS, 46000), D1 = Devoir(SS, 45000);
  EXPECT_TRUE(B->Devoirs->ServiceADesDevoirs(S)) << "through its sub-service";
  EXPECT_TRUE(B->Devoirs->ServiceADesDevoirs(SS));
  EXPECT_FALSE(B->Devoirs->ServiceADesDevoirs(Vide));
  EXPECT_FALSE(B->Devoirs->ServiceADesDevoirs(999));
  EXPECT_EQ(B->Devoirs->DevoirsDuService(SS), (std::vector<uint32_t>{D1, D2})) << "in date order";
  // The count covers the service's own assessments alone, unlike ServiceADesDevoirs, which also
  // looks at sub-services: S answers true there and 0 here.
  EXPECT_EQ(B->Devoirs->NombreDevoirsDuService(S), 0u);

  TypePeriodeNotation p;
  B->Periodes->InitialiserArticle(&p);
  p.OrigineCreation = OCPN_Pre_Trimestre1;
  p.Libelle = u"Trimestre 1";
  const uint32_t T1 = B->Periodes->CreerArticle(p);
  // Makes T1 the standard period of slot 0. This has to come before InitialiserArticle, which
  // takes the default main period from there.
  B->Periodes->SetNumeroStd(0, T1);
  TypeRelationDevoirService r;
  B->Relations->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, T1) << "the first term";
  r.NumeroDevoir = D1;
  r.NumeroService = S;
  const uint32_t R1 = B->Relations->CreerArticle(r);
  r.NumeroService = SS;
  const uint32_t R2 = B->Relations->CreerArticle(r);
  // Assessment and service together identify an attachment. The second case uses the new pair (D2,
  // S), so its refusal is due to the main period being 0.
  const TCasTable<TypeRelationDevoirService> LCas[] = {
      {"a second attachment to one service",
       OpCreer,
       [=](TypeRelationDevoirService& x) {
         x.NumeroDevoir = D1;
         x.NumeroService = S;
       },
       {},
       essai::IssueDoublon},
      {"no main period",
       OpCreer,
       [=](TypeRelationDevoirService& x) {
         x.NumeroDevoir = D2;
         x.NumeroService = S;
         x.NumeroPeriodeNotationPrincipale = 0;
       },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*B->Relations, LCas), "");
  EXPECT_EQ(B->Relations->ChercherRelation(D1, SS), R2);
  EXPECT_EQ(B->Relations->RelationsDuDevoir(D1), (std::vector<uint32_t>{R1, R2}));
  EXPECT_EQ(B->Relations->ServicesDuDevoir(D1), (std::vector<uint32_t>{S, SS}));
  EXPECT_EQ(B->Relations->PremierServiceDuDevoir(D1), S);
  // D2 belongs to SS by its own field but has no attachment, so the answer is 0: these look-ups
  // read the attachments, not the assessment's service. That is also why SS lists D1 alone.
  EXPECT_EQ(B->Relations->PremierServiceDuDevoir(D2), 0u);
  EXPECT_EQ(B->Relations->DevoirsAttachesAuService(SS), (std::vector<uint32_t>{D1}));
  EXPECT_EQ(B->Relations->RelationsDeLaPeriodePrincipale(T1).size(), 2u);
  // Neither attachment sets a secondary period, so both are found under 0.
  EXPECT_EQ(B->Relations->RelationsDeLaPeriodeSecondaire(0).size(), 2u);
  TypeEnsembleCardinal LPeriodes;
  B->Relations->PeriodesDuDevoir(D1, LPeriodes);
  // Two attachments with the same periods give a set of two, T1 and 0. The 0 of an unset secondary
  // period is included, so code walking this set has to expect it.
  EXPECT_TRUE(LPeriodes.Contains(T1) && LPeriodes.Contains(0u));
  EXPECT_EQ(LPeriodes.Count(), 2);
}

TEST_F(DevoirsNotesTest, GradeLookUpsAndDateScans) {
  const uint32_t E = Plain(B->Eleves), Autre = Plain(B->Eleves);
  const uint32_t S = Service(1);
  const double J1 = EncoderDate(2026, 1, 5), J2 = EncoderDate(2026, 2, 5),
               J3 = EncoderDate(2026, 3, 5);
  const uint32_t D1 = Devoir(S, J1), D2 = Devoir(S, J2), D3 = Devoir(S, J3);
  const uint32_t N1 = Note(D1, E, note::KNoteAbsent);
  const uint32_t N2 = Note(D2, E, note::KNoteInapte);  // a code that counts
  const uint32_t N3 = Note(D3, E, note::KNoteNonNote);
  Note(D2, Autre, 0x0A00);
  Note(D1, Autre, 0x0A00);

  EXPECT_EQ(B->Notes->ChercherNote(D2, E), N2);
  EXPECT_EQ(B->Notes->ChercherNote(D2, 999), 0u);
  EXPECT_EQ(B->Notes->NotesDeLEleve(E), (std::vector<uint32_t>{N1, N2, N3}));
  EXPECT_EQ(B->Notes->ElevesDuDevoir(D1), (std::vector<uint32_t>{E, Autre}));
  EXPECT_EQ(B->Notes->DevoirsDeLEleve(E), (std::vector<uint32_t>{D1, D2, D3}));
  EXPECT_TRUE(B->Notes->EstNoteDAbsence(N1));
  EXPECT_FALSE(B->Notes->EstNoteDAbsence(N2));
  EXPECT_FALSE(B->Notes->EstNoteDAbsence(999));
  TypeEnsembleCardinal LEleves;
  // E is absent in D1 and therefore left out, although ElevesDuDevoir still lists that pupil.
  B->Notes->ElevesNotesDuDevoir(D1, LEleves);
  EXPECT_TRUE(LEleves.Contains(Autre) && !LEleves.Contains(E));
  EXPECT_EQ(B->Notes->DateDuDevoirDeLaNote(N3).Valeur, J3);
  EXPECT_EQ(B->Notes->DateDuDevoirDeLaNote(999).Valeur, 0.0);
  // The end date comes before the start date in the arguments, and both days are included: N1 on
  // J1 and N2 on J2 are kept, N3 on J3 is not.
  EXPECT_EQ(B->Notes->NotesDeLEleveEntreLesDates(E, J2, J1), (std::vector<uint32_t>{N1, N2}));
  EXPECT_TRUE(B->Notes->NotesDeLEleveEntreLesDates(E, 0, 0).empty());
  // The day before J3 leaves J2 as the latest assessment. The day before J1 leaves none, which
  // gives 0.
  EXPECT_EQ(B->Notes->DateDernierDevoirDeLEleve(E, J3 - 1).Valeur, J2);
  EXPECT_EQ(B->Notes->DateDernierDevoirDeLEleve(E, J1 - 1).Valeur, 0.0);
  TypeEnsembleCardinal LNotes;
  B->Notes->NotesDeLEleveDansLeService(S, E, LNotes);
  // Absences are included here, and the other pupil's two grades in the same service are not.
  EXPECT_EQ(LNotes.Count(), 3);

  // One list of grades with its date range, and the last and first dates expected once absences
  // are skipped.
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Notes;
    double Fin, Debut, Derniere, Premiere;
  };
  const double KAucune = TXiNoteDEleve::KDateAucuneNote;
  // An empty result differs by direction: 0 for the last date, KAucune for the first. In the
  // second case N1 on J1 and N3 on J3 are skipped as absences, so N2 on J2 is both first and last.
  const TCas LCas[] = {
      {"all absences", {N1, N3}, J3, J1, 0, KAucune},
      {"a code that is no absence counts", {N1, N2, N3}, J3, J1, J2, J2},
      {"bounds included", {N2}, J2, J2, J2, J2},
      {"out of the dates", {N2}, J2 - 1, J1, 0, KAucune},
      {"a missing grade", {999}, J3, J1, 0, KAucune},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(
        B->Notes->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(c.Notes, c.Fin, c.Debut).Valeur,
        c.Derniere)
        << c.Nom;
    EXPECT_EQ(
        B->Notes->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(c.Notes, c.Fin, c.Debut).Valeur,
        c.Premiere)
        << c.Nom;
  }
  // The value is 2 to the power 63, which a double holds exactly. It lies beyond any real date, so
  // it loses every comparison for the earliest one.
  EXPECT_EQ(KAucune, 9223372036854775808.0);
  // The overload that takes a pupil instead of a list applies the same rule: the absence on J1 is
  // passed over and J2 returned.
  EXPECT_EQ(B->Notes->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(E, J3, J1).Valeur, J2);
}

}  // namespace tables_sco_devoirs_notes_test

}  // namespace tessaron
