// The scoring of questionnaire runs: one question's score by kind and mode
// as a table of answers against solutions, hostile positions, the exact sum
// of scores into a grade, and, over a small base, the respondent's grade,
// the presented question and the maximum duration on the model's clock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/queries/grading/SommeFractions.h"

namespace tessaron {

namespace requetes_execution_qcm_test {

// The question elements of a document's root.
std::vector<TNoeudXML> Questions(TDocumentXML& ADocument, const std::u16string& AXml) {
  ADocument.ChargerTexte(AXml);
  std::vector<TNoeudXML> r;
  // Non-element nodes are left out so that an index in the result is a question's index; text
  // between the elements would shift it.
  for (TNoeudXML n = ADocument.DocumentElement().PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE) r.push_back(n);
  return r;
}

// Grade 4, two right answers of three (file order: right, right, wrong).
const char16_t* const KChoixDeuxBonnes =
    u"<solutions><question id='0' grade='4' format='multichoice'>"
    u"<reponse value='50'/><reponse value='50'/><reponse value='0'/></question></solutions>";
// Grade 3, the first answer of the file right.
const char16_t* const KChoixUnique =
    u"<solutions><question id='0' grade='3' format='multichoice'>"
    u"<reponse value='100'/><reponse value='0'/><reponse value='0'/></question></solutions>";
const char16_t* const KSaisie =
    u"<solutions><question id='0' grade='2' format='shortanswer'><reponse value='Paris'/>"
    u"</question></solutions>";
// Grade 6, three blanks.
const char16_t* const KTrous =
    u"<solutions><question id='0' grade='6' format='cloze'>"
    u"<reponse value='un'/><reponse value='deux'/><reponse value='trois'/></question></solutions>";

// One row of the scoring table: a solutions document, one answered question, the mode, and the
// expected result. Notee is the return value: false means the question is not scored at all, which
// differs from a question scored 0.
struct TCasQuestion {
  const char* Nom;
  const char16_t* Solutions;
  const char16_t* Reponse;
  uint8_t Mode;
  bool Notee;
  // The score is compared as an unreduced fraction, such as 8/2 for 4 points.
  int64_t Numerateur;
  uint64_t Denominateur;
};

// For a multiple choice of grade 4 with two right answers, mode 0 is all or nothing: both right
// give 4 x 2 / 2 = 8/2, one alone gives 0. Modes 1 and 2 give 4/2 for one right answer alone, and
// in mode 1 one right with one wrong gives 0. Blanks earn part of the grade even in mode 0: two of
// three at grade 6 give 6 x 2 / 3 = 12/3.
TEST(NoterQuestionQCM, ScoresByKindAndMode) {
  // An answer is a position, counted from 1, among the items presented, and the item there is a
  // position, also from 1, in the solutions file. With items 3 1 2, answer 2 leads to item 1, the
  // file's first answer. Typed answers are compared without the spaces around them but with their
  // case. An etat of 0, an unusable file index, or a choice or typed solution with no grade or no
  // answers leaves the question unscored.
  const TCasQuestion LCas[] = {
      {"both right, mode 0", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>1</reponse><reponse>2</reponse></question>",
       0, true, 8, 2},
      {"one right one wrong, mode 0", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>1</reponse><reponse>3</reponse></question>",
       0, true, 0, 1},
      {"one right one wrong, mode 1", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>1</reponse><reponse>3</reponse></question>",
       1, true, 0, 1},
      {"one right only, mode 0", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>2</reponse></question>",
       0, true, 0, 1},
      {"one right only, mode 1", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>2</reponse></question>",
       1, true, 4, 2},
      {"one right only, mode 2", KChoixDeuxBonnes,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>2</reponse></question>",
       2, true, 4, 2},
      {"presented position 2 of items 3 1 2 is the file's first", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>3</item><item>1</item><item>2</item>"
       u"<reponse>2</reponse></question>",
       0, true, 3, 1},
      {"presented position 1 of items 3 1 2 is the file's third", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>3</item><item>1</item><item>2</item>"
       u"<reponse>1</reponse></question>",
       0, true, 0, 1},
      // Read as file position 0, the junk text would take the right answer.
      {"an answer text that is no integer designates nothing", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>abc</reponse></question>",
       0, true, 0, 1},
      {"an answer beyond the items designates nothing", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>1</item><item>2</item><item>3</item>"
       u"<reponse>4</reponse><reponse>-1</reponse></question>",
       1, true, 0, 1},
      {"an item beyond the solution is passed over", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>900000</item><item>-5</item><item>1</item>"
       u"<reponse>1</reponse><reponse>2</reponse><reponse>3</reponse></question>",
       0, true, 3, 1},
      {"an item that is no integer scores 0", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>1</item><item>x</item>"
       u"<reponse>1</reponse></question>",
       0, true, 0, 1},
      {"typed with spaces before", KSaisie,
       u"<question idfichier='0' etat='1'><reponse>  Paris</reponse></question>", 0, true, 2, 1},
      {"typed in another case", KSaisie,
       u"<question idfichier='0' etat='1'><reponse>paris</reponse></question>", 0, true, 0, 1},
      {"two typed answers", KSaisie,
       u"<question idfichier='0' "
       u"etat='1'><reponse>Paris</reponse><reponse>Paris</reponse></question>",
       0, true, 0, 1},
      {"two blanks of three right", KTrous,
       u"<question idfichier='0' etat='1'><reponse>un</reponse><reponse>faux</reponse>"
       u"<reponse> trois </reponse></question>",
       0, true, 12, 3},
      {"unanswered", KChoixUnique,
       u"<question idfichier='0' etat='0'><item>1</item><reponse>1</reponse></question>", 0, false,
       0, 1},
      {"answered without answers", KChoixUnique,
       u"<question idfichier='0' etat='1'><item>1</item></question>", 0, true, 0, 1},
      {"file index beyond the solutions", KChoixUnique,
       u"<question idfichier='1' etat='1'><item>1</item><reponse>1</reponse></question>", 0, false,
       0, 1},
      {"negative file index", KChoixUnique,
       u"<question idfichier='-1' etat='1'><item>1</item><reponse>1</reponse></question>", 0, false,
       0, 1},
      {"file index that is no integer", KChoixUnique,
       u"<question idfichier='zero' etat='1'><item>1</item><reponse>1</reponse></question>", 0,
       false, 0, 1},
      {"solution of grade 0",
       u"<s><question grade='0' format='multichoice'><reponse value='1'/></question></s>",
       u"<question idfichier='0' etat='1'><item>1</item><reponse>1</reponse></question>", 0, false,
       0, 1},
      {"solution without answers", u"<s><question grade='2' format='shortanswer'/></s>",
       u"<question idfichier='0' etat='1'><reponse>a</reponse></question>", 0, false, 0, 1},
      {"essay: scored for its grade, worth nothing",
       u"<s><question grade='5' format='description'/></s>",
       u"<question idfichier='0' etat='1'><reponse>texte</reponse></question>", 0, true, 0, 1},
  };
  for (const TCasQuestion& c : LCas) {
    // Fresh documents for each row, declared before the nodes taken from them so that they outlive
    // those nodes.
    TDocumentXML LSolutions, LReponse;
    const std::vector<TNoeudXML> s = Questions(LSolutions, c.Solutions);
    LReponse.ChargerTexte(c.Reponse);
    TypeScoreQuestionQCM LScore;
    int32_t LNote = -1;
    EXPECT_EQ(
        TRequetesExecutionQCM::NoterQuestion(LReponse.DocumentElement(), s, c.Mode, LScore, LNote),
        c.Notee)
        << c.Nom;
    // Checked for unscored rows too, which expect a numerator of 0.
    EXPECT_EQ(LScore.Numerateur, c.Numerateur) << c.Nom;
    // A score of 0 has no set denominator, so it is compared only for a score above 0.
    if (c.Numerateur != 0) {
      EXPECT_EQ(LScore.Denominateur, c.Denominateur) << c.Nom;
    }
  }
}

// A cloze solution of grade 1 with ABlancs blanks, and an answer with the
// first ABons right.
std::u16string SolutionTrous(int ABlancs) {
  // With grade 1, each right blank is worth 1/ABlancs, which lets the tests build the fractions
  // they want to add up.
  std::u16string s = u"<question grade='1' format='cloze'>";
  for (int i = 0; i < ABlancs; ++i) s += u"<reponse value='v'/>";
  return s + u"</question>";
}
// The presented index and the file index are both AIndex, so question i is marked against solution
// i.
std::u16string ReponseTrous(int AIndex, int ABons, int AEtat = 1) {
  std::u16string s = u"<question idpresente='" + DepuisUtf8(std::to_string(AIndex)) +
                     u"' idfichier='" + DepuisUtf8(std::to_string(AIndex)) + u"' etat='" +
                     DepuisUtf8(std::to_string(AEtat)) + u"'>";
  // Only right answers are written; the remaining blanks have no element and earn nothing. One
  // right answer against three blanks scores 1/3.
  for (int i = 0; i < ABons; ++i) s += u"<reponse>v</reponse>";
  return s + u"</question>";
}

// Blancs and Bons run in parallel and must have the same length. Note holds the whole part in the
// high byte and the hundredths in the low byte: 0x0100 is 1.00 and 66 is 0.66.
struct TCasSomme {
  const char* Nom;
  std::vector<int> Blancs;  // per question
  std::vector<int> Bons;
  int Etat;
  uint16_t Note;
};

// The grade is cut to hundredths only after the fractions have been added. 1/3 + 2/3 must give
// exactly 1.00, where cutting each score first would give 0.33 + 0.66 = 0.99. A lone 2/3 gives
// 0.66, not 0.67.
TEST(NoterQuestionQCM, TheSumOfScoresIsExactAndTruncated) {
  std::vector<int> LBlancs30, LBons30(30, 1);
  // Adds d questions of d blanks for 7, 8 and 9, which makes 24 questions. With one right blank in
  // each, every group adds up to exactly 1.
  for (int d : {7, 8, 9}) LBlancs30.insert(LBlancs30.end(), size_t(d), d);
  // Six questions of ten blanks complete the thirty and add 0.6, for a grade of 3.60.
  LBlancs30.insert(LBlancs30.end(), 6, 10);
  const TCasSomme LCas[] = {
      {"1/3 + 2/3 is 1", {3, 3}, {1, 2}, 1, 0x0100},
      {"2/3 is 0.66", {3}, {2}, 1, 66},
      {"30 questions over 7 to 10: 1 + 1 + 1 + 0.6", LBlancs30, LBons30, 1, 3 * 256 + 60},
      {"all unanswered", {3, 3}, {3, 3}, 0, 0},
      {"nothing right", {3, 4}, {0, 0}, 1, 0},
  };
  for (const TCasSomme& c : LCas) {
    // Both documents grow in the same loop, so the index written into each answer stays that of
    // its solution.
    std::u16string s = u"<solutions>", r = u"<reponses>";
    for (size_t i = 0; i < c.Blancs.size(); ++i) {
      s += SolutionTrous(c.Blancs[i]);
      r += ReponseTrous(int(i), c.Bons[i], c.Etat);
    }
    TDocumentXML LS, LR;
    // The two documents must be distinct objects, since the nodes of both are in use during the
    // call.
    EXPECT_EQ(TRequetesExecutionQCM::NoterDocuments(Questions(LR, r + u"</reponses>"),
                                                    Questions(LS, s + u"</solutions>"), 0),
              c.Note)
        << c.Nom;
  }
}

// The sum has to reduce as it goes. Without that, the common denominator of the loop would grow to
// the product of 2 to 40, about 8 x 10^47, far beyond 64 bits.
TEST(SommeFractions, StaysReducedAndExact) {
  TSommeFractions s;
  EXPECT_TRUE(s.EstVide());
  // Neither a zero numerator nor a zero denominator may change the sum; 3/0 is ignored and raises
  // no error.
  s.Ajouter(0, 7);
  s.Ajouter(3, 0);
  EXPECT_TRUE(s.EstVide()) << "zeros are not added";
  for (uint64_t d = 2; d <= 40; ++d) s.Ajouter(1, d);
  // The sum of 1/d for d = 2..40 is 3.2785...: every partial denominator
  // fits once reduced.
  EXPECT_EQ(s.PartieEntiere(), 3);
  // The hundredths are cut, not rounded: 0.2785 gives 27.
  EXPECT_EQ(s.Centiemes(), 27);
  TSommeFractions t;
  // 2/4 + 1/4 gives 3/4, with the common denominator kept at 4 and not multiplied up to 16.
  t.Ajouter(2, 4);
  t.Ajouter(1, 4);
  EXPECT_EQ(t.Numerateur(), 3);
  EXPECT_EQ(t.Denominateur(), 4u);
}

// --- Over a base

class TBaseRunsEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseRunsEssai, TBaseXi)
  TBaseRunsEssai() : TBaseXi(0) {}
  // The runs take the questionnaire table and the respondents take the run table, so the creation
  // order is fixed.
  void CreerTables() override {
    QCMs = CreerNonCompte<TXiQCM>();
    Executions = CreerNonCompte<TXiExecutionQCM>(QCMs);
    Repondants = CreerNonCompte<TXiRelationExecutionQCMRepondant>(Executions);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{QCMs, Executions, Repondants})
      AjouterTable(t);
  }
  TXiQCM* QCMs = nullptr;
  TXiExecutionQCM* Executions = nullptr;
  TXiRelationExecutionQCMRepondant* Repondants = nullptr;

 protected:
  // Protected, so a test cannot delete the base directly or place it on the stack; the fixture
  // releases it with Detruire.
  ~TBaseRunsEssai() override = default;
};

class RequetesExecutionQCMTest : public ::testing::Test {
 protected:
  // R was built on the tables of B and is therefore released before it.
  ~RequetesExecutionQCMTest() override {
    R->Detruire();
    B->Detruire();
  }

  static TypeXMLCompresse Compresse(const std::u16string& AXml) {
    TDocumentXML d;
    d.ChargerTexte(AXml);
    TypeXMLCompresse x;
    x.DepuisDocument(d);
    return x;
  }
  // Creates a questionnaire and one run of it, and returns the run's number. The questionnaire has
  // two questions of three blanks at grade 1 each, so a respondent can reach 2.00 at most. The
  // default duration sets no limit.
  uint32_t Run(TypeDuree ADuree = TypeDuree()) {
    TypeQCM q;
    B->QCMs->InitialiserArticle(&q);
    // The counter gives each questionnaire its own label; Repondant draws on the same counter for
    // its respondent numbers.
    q.Libelle = u"Q" + DepuisUtf8(std::to_string(++FNumero));
    q.NumeroProprietaire = q.NumeroAuteur = 1;
    q.Solutions = Compresse(u"<solutions>" + SolutionTrous(3) + SolutionTrous(3) + u"</solutions>");
    TypeExecutionQCM e;
    B->Executions->InitialiserArticle(&e);
    // The questionnaire is stored first because the run refers to it by number.
    e.NumeroQCM = B->QCMs->CreerArticle(q);
    e.DureeMaxQCM = ADuree;
    return B->Executions->CreerArticle(e);
  }
  // Stores a respondent's answers for ARun and returns the record number, which is what the
  // queries take, not NumeroRepondant. The start time matters only to the duration test.
  uint32_t Repondant(uint32_t ARun, const std::u16string& AReponses, TDateTime ADemarrage = 0) {
    TypeRelationExecutionQCMRepondant r;
    B->Repondants->InitialiserArticle(&r);
    r.NumeroExecutionQCM = ARun;
    r.NumeroRepondant = ++FNumero;
    r.Reponses = Compresse(AReponses);
    r.DTDemarrage = ADemarrage;
    return B->Repondants->CreerArticle(r);
  }

  // Member initialisers run in declaration order, so B must stay declared above R, whose
  // initialiser reads its tables.
  TBaseRunsEssai* B = CreerNonCompte<TBaseRunsEssai>();
  // The queries tested here run on the three tables alone; the other seven arguments stay null.
  TRequetesExecutionQCM* R =
      CreerNonCompte<TRequetesExecutionQCM>(nullptr, nullptr, nullptr, nullptr, B->Executions,
                                            B->QCMs, B->Repondants, nullptr, nullptr, nullptr);
  uint32_t FNumero = 0;
};

TEST_F(RequetesExecutionQCMTest, GradesARespondentFromTheStoredDocuments) {
  const uint32_t LRun = Run();
  // The first question has one blank right of three and the second has two: 1/3 + 2/3 = 1.00,
  // stored as 0x0100.
  const uint32_t r =
      Repondant(LRun, u"<reponses>" + ReponseTrous(0, 1) + ReponseTrous(1, 2) + u"</reponses>");
  EXPECT_EQ(R->NoterRepondant(r, 0), 0x0100);
  // An unknown respondent gives the special absent value, so it cannot be confused with a grade of
  // 0.
  EXPECT_EQ(R->NoterRepondant(999, 0), KNoteQCMAbsente) << "no respondent";
  // This respondent exists, but its document holds no usable answers: the grade is 0, not absent.
  EXPECT_EQ(R->NoterRepondant(Repondant(LRun, u"<autre/>"), 0), 0)
      << "an answers document of another root";
}

// The presented index selects the question. The call succeeds only if the file index and each item
// are integers.
TEST_F(RequetesExecutionQCMTest, PresentedQuestionIsReadFromTheAnswers) {
  const uint32_t r = Repondant(Run(),
                               u"<reponses><question idpresente='0' idfichier='4' etat='0'>"
                               u"<item>3</item><item>1</item></question>"
                               u"<question idpresente='1' idfichier='x' etat='0'/>"
                               u"<question idpresente='2' idfichier='1'><item>a</item></question>"
                               u"</reponses>");
  std::vector<int32_t> LPositions;
  int32_t LIndex = 0;
  EXPECT_TRUE(R->QuestionPresentee(r, 0, LPositions, LIndex));
  // The questionnaire has only two solutions, yet index 4 is returned as read: this query does not
  // check it against them.
  EXPECT_EQ(LIndex, 4);
  // Items are counted from 1 in the document and from 0 in the result: 3 and 1 become 2 and 0.
  EXPECT_EQ(LPositions, (std::vector<int32_t>{2, 0}));
  EXPECT_FALSE(R->QuestionPresentee(r, 1, LPositions, LIndex));
  EXPECT_EQ(LIndex, -1) << "a file index that is no integer";
  EXPECT_FALSE(R->QuestionPresentee(r, 2, LPositions, LIndex)) << "an item that is no integer";
  // The document presents questions 0 to 2, so index 3 fails, as does an unknown respondent.
  EXPECT_FALSE(R->QuestionPresentee(r, 3, LPositions, LIndex));
  EXPECT_FALSE(R->QuestionPresentee(999, 0, LPositions, LIndex));
}

TEST_F(RequetesExecutionQCMTest, MaximumDurationInWholeMinutes) {
  // Dates are days with the time as a fraction, so this is noon of day 46000. Start times are
  // computed from this fixed value and do not depend on the machine's clock.
  const TDateTime LMaintenant = 46000.5;
  // The day source gives the date alone and the hour source the date with its time; both must
  // agree on day 46000. They stay in scope until the end of the test.
  TSourceAujourdhuiModele LJour([&] { return TDateTime(46000); });
  TSourceHeureCouranteModele LHeure([&] { return LMaintenant; });
  const uint32_t LRun = Run(TypeDuree(30.0 / 1440));
  // With a limit of 30 minutes, 29 elapsed is within it and 31 is over. Each case stays a full
  // minute from the limit, so the rounding of 1/1440 cannot decide the result.
  const uint32_t L29 = Repondant(LRun, u"<reponses/>", LMaintenant - 29.0 / 1440);
  const uint32_t L31 = Repondant(LRun, u"<reponses/>", LMaintenant - 31.0 / 1440);
  EXPECT_FALSE(R->DureeMaxDepassee(L29));
  EXPECT_TRUE(R->DureeMaxDepassee(L31));
  // Started 1000 days ago, but a run without a maximum duration never expires.
  const uint32_t LSansLimite = Repondant(Run(), u"<reponses/>", LMaintenant - 1000);
  EXPECT_FALSE(R->DureeMaxDepassee(LSansLimite));
  // An unknown respondent counts as not over time and raises no error.
  EXPECT_FALSE(R->DureeMaxDepassee(999));
}

}  // namespace requetes_execution_qcm_test

}  // namespace tessaron
