// The questionnaire tables over a small base of stand-in owners, respondents
// and workbook rows: the unique indexes, the index that holds graded runs
// only, the runs of homework and lesson contents, and the owners' folders.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "essais/ArticlesEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

namespace tables_sco_qcm_test {

using V = std::vector<uint32_t>;

// Builds the tables in dependency order, maps the owner, respondent and element kinds to them,
// then checks what they store. QCMTablesTest makes one such base per test and fills it through
// small row helpers. A questionnaire belongs to an owner, a run names a questionnaire and perhaps
// an assessment or an attachment, and a respondent row names a run. Tests therefore create rows in
// that order and compare look-ups with the numbers the helpers returned.
class TBaseQCMEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseQCMEssai, TBaseXi)
  TBaseQCMEssai() : TBaseXi(0) {}
  // Each constructor receives the pointers of the tables it refers to, so the order matters:
  // Contenus and Travaux come before Elements, QCMs and Elements before Executions, Executions
  // before Repondants. Moving a creation above its sources would pass a null pointer.
  void CreerTables() override {
    Professeurs = CreerNonCompte<essai::TXiArticlesEssai>();
    Personnels = CreerNonCompte<essai::TXiArticlesEssai>();
    Eleves = CreerNonCompte<essai::TXiArticlesEssai>();
    Responsables = CreerNonCompte<essai::TXiArticlesEssai>();
    Contenus = CreerNonCompte<TXiContenuDeCours>();
    Travaux = CreerNonCompte<TXiTravailAFaire>();
    Elements = CreerNonCompte<TXiRelationCahierDeTexteElement>(Contenus, Travaux);
    Editeurs = CreerNonCompte<TXiQCMEditeur>();
    QCMs = CreerNonCompte<TXiQCM>();
    // The second argument is null and no assessment table exists in this base, so the tests can
    // grade runs into assessments 7, 9 or 4 without creating such rows.
    Executions = CreerNonCompte<TXiExecutionQCM>(QCMs, nullptr, Elements);
    Repondants = CreerNonCompte<TXiRelationExecutionQCMRepondant>(Executions);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Professeurs, Personnels, Eleves, Responsables, Contenus, Travaux, Elements, Editeurs,
             QCMs, Executions, Repondants})
      AjouterTable(t);
  }
  // Reads the pointers that CreerTables sets, so it must run after it. A kind together with a
  // number then identifies a row: number 1 under GPQ_Professeur and number 1 under GPQ_Editeur are
  // different owners.
  void DeclarerGenres() override {
    GenresAssoc()->Associer(GPQ_Professeur, Professeurs);
    GenresAssoc()->Associer(GPQ_Personnel, Personnels);
    GenresAssoc()->Associer(GPQ_Editeur, Editeurs);
    GenresAssoc()->Associer(GRQ_Eleve, Eleves);
    GenresAssoc()->Associer(GRQ_Responsable, Responsables);
    GenresAssoc()->Associer(tGECDT_ContenuDeCours, Contenus);
    GenresAssoc()->Associer(tGECDT_TravailAFaire, Travaux);
  }

  essai::TXiArticlesEssai *Professeurs = nullptr, *Personnels = nullptr, *Eleves = nullptr,
                          *Responsables = nullptr;
  TXiContenuDeCours* Contenus = nullptr;
  TXiTravailAFaire* Travaux = nullptr;
  TXiRelationCahierDeTexteElement* Elements = nullptr;
  TXiQCMEditeur* Editeurs = nullptr;
  TXiQCM* QCMs = nullptr;
  TXiExecutionQCM* Executions = nullptr;
  TXiRelationExecutionQCMRepondant* Repondants = nullptr;

 protected:
  ~TBaseQCMEssai() override = default;
};

class QCMTablesTest : public ::testing::Test {
 protected:
  // The destructor of the base is protected, so the fixture ends it with Detruire rather than
  // delete.
  ~QCMTablesTest() override { B->Detruire(); }

  // Defaults are written first and AFill then overrides what the test cares about; the other order
  // would wipe the test's values. T is deduced from the TXiSco base of the table, so a lambda
  // taking the wrong row type does not compile.
  template <class T, class F>
  static uint32_t Ligne(TXiSco<T>* ATable, F AFill) {
    T r;
    ATable->InitialiserArticle(&r);
    AFill(r);
    return ATable->CreerArticle(r);
  }
  static uint32_t Plain(essai::TXiArticlesEssai* ATable) {
    essai::TypeArticleEssai a;
    return ATable->CreerArticle(a);
  }
  // Owner and author are set to the same person, which lets the look-ups by owner and by author be
  // checked on the same rows.
  uint32_t QCM(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
               const char16_t* ALibelle) {
    return Ligne(B->QCMs, [&](TypeQCM& q) {
      q.GenreProprietaire = q.GenreAuteur = AGenre;
      q.NumeroProprietaire = q.NumeroAuteur = AProprietaire;
      q.Libelle = ALibelle;
    });
  }
  // Zero for ADevoir leaves the run ungraded and zero for ARelationCDT leaves it unattached; both
  // are the usual case, hence the defaults.
  uint32_t Execution(uint32_t AQCM, uint32_t ADevoir = 0, uint32_t ARelationCDT = 0) {
    return Ligne(B->Executions, [&](TypeExecutionQCM& e) {
      e.NumeroQCM = AQCM;
      e.NumeroDevoir = ADevoir;
      e.NumeroRelationCDTElement = ARelationCDT;
    });
  }
  uint32_t Repondant(uint32_t AExecution, uint32_t AEleve) {
    return Ligne(B->Repondants, [&](TypeRelationExecutionQCMRepondant& r) {
      r.NumeroExecutionQCM = AExecution;
      r.GenreRepondant = GRQ_Eleve;
      r.NumeroRepondant = AEleve;
    });
  }
  // The counter gives each attachment its own workbook number, so attaching one homework twice
  // makes two distinct rows, the first in workbook 1 and the second in workbook 2.
  uint32_t Attache(TypeGenreElementCDT AGenre, uint32_t AElement) {
    return Ligne(B->Elements, [&](TypeRelationCahierDeTexteElement& r) {
      r.GenreElementCDT = AGenre;
      r.NumeroElementCDT = AElement;
      r.NumeroCahierDeTexte = ++FCahier;
    });
  }

  TBaseQCMEssai* B = CreerNonCompte<TBaseQCMEssai>();
  uint32_t FCahier = 0;
};

TEST_F(QCMTablesTest, OneTitlePerOwnerAndLookupsByOwner) {
  const uint32_t P1 = Plain(B->Professeurs), P2 = Plain(B->Professeurs);
  // "Verbes" is created before "Accords" so that the list by owner, expected as LA then LB, shows
  // title order and not creation order.
  const uint32_t LB = QCM(GPQ_Professeur, P1, u"Verbes");
  const uint32_t LA = QCM(GPQ_Professeur, P1, u"Accords");
  EXPECT_THROW(QCM(GPQ_Professeur, P1, u"Verbes"), EExceptionCreationImpossible);
  const uint32_t LAutre = QCM(GPQ_Professeur, P2, u"Verbes");
  EXPECT_NE(LAutre, 0u) << "another owner may take the title";
  EXPECT_EQ(B->QCMs->ChercherParLibelle(GPQ_Professeur, P1, u"Verbes"), LB);
  EXPECT_EQ(B->QCMs->QCMsDeProprietaire(GPQ_Professeur, P1), (V{LA, LB})) << "title order";
  // Three rows and not four: the refused duplicate left nothing behind.
  EXPECT_EQ(B->QCMs->QCMsDuGenreProprietaire(GPQ_Professeur).size(), 3u);
  EXPECT_EQ(B->QCMs->QCMsDeAuteur(GPQ_Professeur, P2), V{LAutre});
  EXPECT_EQ(B->QCMs->GetLibelle(LA), u"Accords");
  // An unknown number is answered with an empty title or a zero count, not with an exception.
  EXPECT_EQ(B->QCMs->GetLibelle(999), u"");
  EXPECT_EQ(B->QCMs->NombreQuestions(999), 0);
  EXPECT_EQ(B->QCMs->ChercherParNomFichier(GPQ_Professeur, P1, u"x.qcm"), 0u)
      << "no external files' table: no names";
}

TEST_F(QCMTablesTest, NewQuestionnaireTakesItsDefaults) {
  TypeQCM q;
  B->QCMs->InitialiserArticle(&q);
  EXPECT_TRUE(q.StatutPrive);
  EXPECT_TRUE(q.AutoriserLaNavigation);
  EXPECT_EQ(q.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_EQ(q.GenreProprietaire, GPQ_Professeur);
  // The date is compared with zero only, since its exact value depends on when the row is
  // initialised.
  EXPECT_GT(q.DateDeCreation, 0.0);
  EXPECT_EQ(q.NombreQuestionsSoumises, 0);
  TypeExecutionQCM e;
  B->Executions->InitialiserArticle(&e);
  EXPECT_EQ(e.ModeDiffusionCorrige, FBQ_CorrigeALaFin);
  EXPECT_EQ(e.ModeQuestionnaire, MQZ_NoteSans);
  EXPECT_FALSE(e.PublierCorrige);
}

TEST_F(QCMTablesTest, OwnersFolderUsesTheOwnersIdent) {
  // A first teacher and two earlier publishers are created so that the owners tested are not the
  // first rows of their tables; publisher E must give folder 3, not 1.
  Plain(B->Professeurs);
  const uint32_t P = Plain(B->Professeurs);
  Ligne(B->Editeurs, [](TypeQCMEditeur& e) { e.NomEditeur = u"Un"; });
  Ligne(B->Editeurs, [](TypeQCMEditeur& e) { e.NomEditeur = u"Deux"; });
  const uint32_t E = Ligne(B->Editeurs, [](TypeQCMEditeur& e) { e.NomEditeur = u"Trois"; });
  const uint32_t S = Plain(B->Personnels);
  EXPECT_EQ(B->Editeurs->GetIdent(E), 3u);
  EXPECT_EQ(B->QCMs->DossierProprietaire(GPQ_Editeur, E), u"EDITEURS\\3\\");
  EXPECT_EQ(B->QCMs->DossierProprietaire(GPQ_Professeur, P),
            u"ENSEIGNANTS\\" + DepuisUtf8(std::to_string(B->Professeurs->GetIdent(P))) + u"\\");
  // Eleven characters are the ten letters of the folder name and its backslash; the ident that
  // follows is left out of the comparison.
  EXPECT_EQ(B->QCMs->DossierProprietaire(GPQ_Personnel, S).substr(0, 11), u"PERSONNELS\\");
  // An unknown owner gives an empty folder, not a path that lacks its last part.
  EXPECT_EQ(B->QCMs->DossierProprietaire(GPQ_Professeur, 999), u"");
  EXPECT_EQ(B->Editeurs->ChercherEditeur(u"Trois"), E);
  EXPECT_EQ(B->Editeurs->ChercherEditeur(u"Quatre"), 0u);
  EXPECT_THROW(Ligne(B->Editeurs, [](TypeQCMEditeur& e) { e.NomEditeur = u"Un"; }),
               EExceptionCreationImpossible);
  EXPECT_EQ(DossierPhotosDuGenre(GI_Eleve), u"ELEVES");
  EXPECT_EQ(DossierPhotosDuGenre(GI_Responsable), u"");
}

TEST_F(QCMTablesTest, UngradedRunsStayOutOfTheAssessmentIndex) {
  const uint32_t Q = QCM(GPQ_Professeur, Plain(B->Professeurs), u"Q");
  const uint32_t LSans = Execution(Q);
  const uint32_t LNotee1 = Execution(Q, 7), LNotee2 = Execution(Q, 7);
  EXPECT_EQ(B->Executions->ExecutionsDeDevoir(7), (V{LNotee1, LNotee2}));
  // LSans holds assessment 0 at this point, yet asking for 0 finds nothing: zero means no
  // assessment and is not kept as a key. The run is still listed under its questionnaire.
  EXPECT_EQ(B->Executions->ExecutionsDeDevoir(0), V{});
  EXPECT_EQ(B->Executions->ExecutionsDeQCM(Q), (V{LSans, LNotee1, LNotee2}));
  EXPECT_TRUE(B->Executions->EstNotee(LNotee1));
  EXPECT_FALSE(B->Executions->EstNotee(LSans));
  // Grading a run moves it into the index, ungrading takes it out.
  TypeExecutionQCM e = B->Executions->Article(LSans);
  e.NumeroDevoir = 9;
  B->Executions->Modifier(LSans, e);
  EXPECT_EQ(B->Executions->ExecutionsDeDevoir(9), V{LSans});
  // The same copy is written back with only the assessment changed, so the move out of the index
  // comes from that field alone.
  e.NumeroDevoir = 0;
  B->Executions->Modifier(LSans, e);
  EXPECT_EQ(B->Executions->ExecutionsDeDevoir(9), V{});
}

TEST_F(QCMTablesTest, RunsOfHomeworkAndOfLessonContents) {
  const uint32_t Q = QCM(GPQ_Professeur, Plain(B->Professeurs), u"Q");
  const uint32_t LTravail = Ligne(B->Travaux, [](TypeTravailAFaire&) {});
  const uint32_t LContenu = Ligne(B->Contenus, [](TypeContenuDeCours&) {});
  // The homework is attached twice and only the second attachment gets a run, so the search has to
  // go past an attachment without one.
  const uint32_t LVide = Attache(tGECDT_TravailAFaire, LTravail);
  const uint32_t LAvecRuns = Attache(tGECDT_TravailAFaire, LTravail);
  const uint32_t RT = Execution(Q, 0, LAvecRuns);
  const uint32_t C1 = Attache(tGECDT_ContenuDeCours, LContenu),
                 C2 = Attache(tGECDT_ContenuDeCours, LContenu);
  // RC2 is created before RC1 although C1 was attached before C2. The expected list RC2, RC1,
  // RNotee is thus the order of the runs; following the attachments would give RC1, RNotee, RC2.
  const uint32_t RC2 = Execution(Q, 0, C2), RC1 = Execution(Q, 0, C1), RNotee = Execution(Q, 4, C1);
  // Starts at a value that is neither expected answer, so both the relation found and the zero
  // written on failure prove that the call sets it.
  uint32_t LRelation = 99;
  EXPECT_EQ(B->Executions->ExecutionDeTravail(LTravail, &LRelation), RT);
  EXPECT_EQ(LRelation, LAvecRuns) << "the first attachment, " << LVide << ", has no run";
  EXPECT_EQ(B->Executions->ExecutionDeTravail(999, &LRelation), 0u);
  EXPECT_EQ(LRelation, 0u);
  EXPECT_EQ(B->Executions->ExecutionsDeContenu(LContenu), (V{RC2, RC1, RNotee}));

  struct TCas {
    const char* Nom;
    uint32_t Execution;
    bool Exercice;
  };
  // An exercise is a run attached to a lesson content and not graded. Each other row breaks one
  // condition: homework, graded, unattached, or no such run.
  for (const TCas& c : {TCas{"homework", RT, false}, TCas{"content", RC1, true},
                        TCas{"graded content", RNotee, false},
                        TCas{"not attached", Execution(Q), false}, TCas{"no run", 999, false}})
    EXPECT_EQ(B->Executions->EstExerciceDeContenu(c.Execution), c.Exercice) << c.Nom;

  // Both runs hang on C1 and both get one pupil, so the different answers of ARepondants come from
  // the grading of RNotee only.
  Repondant(RNotee, Plain(B->Eleves));
  Repondant(RC1, Plain(B->Eleves));
  EXPECT_TRUE(B->Repondants->ARepondants(RNotee))
      << "graded into an assessment: its respondents count";
  EXPECT_FALSE(B->Repondants->ARepondants(RC1)) << "an exercise of the content";
  EXPECT_FALSE(B->Repondants->ARepondants(RT)) << "no respondent";
}

TEST_F(QCMTablesTest, OneRecordPerRespondentAndRun) {
  const uint32_t Q = QCM(GPQ_Professeur, Plain(B->Professeurs), u"Q");
  const uint32_t E1 = Execution(Q), E2 = Execution(Q);
  const uint32_t LEleve = Plain(B->Eleves);
  const uint32_t r1 = Repondant(E1, LEleve);
  // The pair of run and respondent is unique; the same pupil in E2 is accepted just after.
  EXPECT_THROW(Repondant(E1, LEleve), EExceptionCreationImpossible);
  const uint32_t r2 = Repondant(E2, LEleve);
  EXPECT_EQ(B->Repondants->RelationsDeRepondant(GRQ_Eleve, LEleve), (V{r1, r2}));
  EXPECT_EQ(B->Repondants->RelationsDeExecution(E1), V{r1});
  EXPECT_EQ(B->Repondants->ChercherRelation(E2, GRQ_Eleve, LEleve), r2);
  // The respondent's kind is part of the key: the pupil's number under the guardian kind finds
  // nothing.
  EXPECT_EQ(B->Repondants->ChercherRelation(E2, GRQ_Responsable, LEleve), 0u);
  TypeRelationExecutionQCMRepondant r;
  B->Repondants->InitialiserArticle(&r);
  EXPECT_EQ(r.EtatExecutionQCM, EQR_EnCours);
}

}  // namespace tables_sco_qcm_test

}  // namespace tessaron
