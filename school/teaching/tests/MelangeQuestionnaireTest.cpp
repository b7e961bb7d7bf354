// The shuffled sets with a seeded source: the generator's sequence, subsets
// drawn in drawn order, file order without shuffling (matching and cloze
// still shuffled), re-created questions, plausible answers, and the tagged
// and printed statements.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "school/queries/grading/RequetesExecutionQCM.h"
#include "school/teaching/MelangeQuestionnaire.h"
#include "school/teaching/TrousQCM.h"
#include "school/teaching/tests/QuestionnaireEssai.h"

namespace tessaron {

namespace melange_questionnaire_test {

using essai::Question;

// Gives the texts in their current order. For a matching question these are the right-hand items,
// because they are what the shuffle moves while the left-hand ones stay in place; comparing
// FAnswer there would show no change.
std::vector<UString> Textes(const TQuestion& AQuestion) {
  std::vector<UString> r;
  for (const auto& e : AQuestion.Elements())
    r.push_back(AQuestion.FType == GEQ_Matching ? e->FAssociation : e->FAnswer);
  return r;
}

// The values pin the sequence exactly. Both seed steps fit seed x 134775813 + 1: 0 gives 1, then 1
// gives 134775814. A draw is the high half of new seed x bound, so the first is 1 x 100 >> 32 = 0.
TEST(AleatoireQCM, KeepsThePlatformsSequence) {
  TAleatoireQCM a(0);
  EXPECT_EQ(a.Tirer(100), 0u);
  EXPECT_EQ(a.Graine(), 1u);
  EXPECT_EQ(a.Tirer(100), 3u) << "134775814 x 100 >> 32";
  EXPECT_EQ(a.Graine(), 134775814u);
  TAleatoireQCM b(7);
  const std::vector<int32_t> p = PermutationAleatoire(b, 50);
  // Fifty distinct integers whose smallest is 0 and largest 49 can only be a permutation of 0 to
  // 49.
  EXPECT_EQ(std::set<int32_t>(p.begin(), p.end()).size(), 50u);
  EXPECT_EQ(*std::min_element(p.begin(), p.end()), 0);
  EXPECT_EQ(*std::max_element(p.begin(), p.end()), 49);
}

class MelangeTest : public ::testing::Test {
 protected:
  // Makes a fresh questionnaire of single-choice questions named q0, q1 and so on, the starred
  // answer being the right one. They are added in file order, so question i has file rank i, which
  // the subset test relies on.
  void Remplir(int ANombre) {
    essai::TModeleEssai::Nouveau(M);
    ASSERT_TRUE(M.BeginUpdate());
    for (int i = 0; i < ANombre; ++i)
      ASSERT_TRUE(
          M.AjouterQuestion(*Question(GEQ_SingleChoice, u"q" + DepuisUtf8(std::to_string(i)),
                                      {u"*a", u"b", u"c", u"d"}),
                            -1));
    M.EndUpdate();
  }
  // Writes the settings straight to the questionnaire's row, found through M.NumeroQCM(), so
  // Remplir has to run first.
  void Reglages(int32_t ASoumises, bool AMelangerQuestions, bool AMelangerReponses) {
    TypeQCM q = E.B->QCMs->Article(M.NumeroQCM());
    q.NombreQuestionsSoumises = ASoumises;
    q.MelangerLesQuestions = AMelangerQuestions;
    q.MelangerLesReponses = AMelangerReponses;
    E.B->QCMs->Modifier(M.NumeroQCM(), q);
  }

  // M is built from E's context, so E must remain declared before it.
  essai::TModeleEssai E;
  TQuestionnaire M{E.Contexte()};
};

TEST_F(MelangeTest, ASubsetIsDrawnAndPresentedInDrawnOrder) {
  Remplir(10);
  Reglages(4, false, false);
  // A second generator started from the same seed predicts the draw. It has to copy the seed
  // before GenererUnBrassageDuQCM runs, since drawing moves the seed on.
  TAleatoireQCM LTemoin(E.Aleatoire.Graine());
  std::vector<int32_t> LAttendu = PermutationAleatoire(LTemoin, 10);
  // The expected subset is the first four ranks of a permutation of all ten, left unsorted: the
  // questions are presented as drawn even though the question shuffle is off.
  LAttendu.resize(4);
  TArrayQuestions LOriginales;
  const TArrayQuestions LPresentees = GenererUnBrassageDuQCM(M, 0, LOriginales);
  ASSERT_EQ(LPresentees.size(), 4u);
  ASSERT_EQ(LOriginales.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(LPresentees[i]->FRangFichier, LAttendu[i]);
    EXPECT_EQ(LOriginales[i]->FRangFichier, LAttendu[i]);
    EXPECT_EQ(Textes(*LPresentees[i]), Textes(*LOriginales[i])) << "answers keep the file order";
  }
}

TEST_F(MelangeTest, MoreSubmittedThanQuestionsGivesNothing) {
  // Five questions submitted out of three: the result is empty rather than cut down to the three
  // available, and the originals stay empty too.
  Remplir(3);
  Reglages(5, true, true);
  TArrayQuestions LOriginales;
  EXPECT_TRUE(GenererUnBrassageDuQCM(M, 0, LOriginales).empty());
  EXPECT_TRUE(LOriginales.empty());
}

TEST_F(MelangeTest, FileOrderWithoutShufflingButMatchingAndClozeShuffled) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.AjouterQuestion(
      *Question(GEQ_SingleChoice, u"c", {u"*a", u"b", u"c", u"d", u"e", u"f"}), -1));
  ASSERT_TRUE(M.AjouterQuestion(
      *Question(GEQ_Matching, u"m",
                {u"1=un", u"2=deux", u"3=trois", u"4=quatre", u"5=cinq", u"6=six"}),
      -1));
  ASSERT_TRUE(M.AjouterQuestion(
      *Question(GEQ_ClozeFixed, u"{1:MULTICHOICE:=a~b~c~d~e~f} et {1:MULTICHOICE:=x~y}", {}), -1));
  TArrayQuestions LPresentees, LOriginales;
  // The fourth argument is the answer shuffle, which the last call of this test turns on. In
  // Reglages, by contrast, the answer flag comes last.
  GenererBrassage(M, 3, 0, false, false, LPresentees, LOriginales);
  ASSERT_EQ(LPresentees.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(LPresentees[size_t(i)]->FRangFichier, i);
  EXPECT_EQ(Textes(*LPresentees[0]), Textes(*LOriginales[0]));
  // Six distinct items have 720 orders, of which one equals the file's; the seeded source keeps
  // the outcome the same from run to run.
  EXPECT_NE(Textes(*LPresentees[1]), Textes(*LOriginales[1])) << "right-hand items redistributed";
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(LPresentees[1]->Element(i).FAnswer, LOriginales[1]->Element(i).FAnswer);
  const TQuestion& LTrous = *LPresentees[2];
  // Preparing a cloze question replaces its fields with {#} and turns them into elements, in the
  // order of the statement, that carry the choices.
  EXPECT_EQ(LTrous.EnonceHTML(), u"{#} et {#}");
  ASSERT_EQ(LTrous.NombreElements(), 2u);
  // Compared as sets because the choices have been shuffled: only their content is predictable.
  EXPECT_EQ(
      std::set<UString>(LTrous.Element(0).FClozeList.begin(), LTrous.Element(0).FClozeList.end()),
      (std::set<UString>{u"a", u"b", u"c", u"d", u"e", u"f"}));
  EXPECT_EQ(LTrous.Element(1).FClozeList.size(), 2u);
  // With the answer shuffle, choices move and keep their file position.
  GenererBrassage(M, 3, 0, true, false, LPresentees, LOriginales);
  EXPECT_NE(Textes(*LPresentees[0]), Textes(*LOriginales[0]));
  for (const auto& e : LPresentees[0]->Elements())
    EXPECT_EQ(LOriginales[0]->Element(size_t(e->FRangFichier)).FAnswer, e->FAnswer);
}

TEST_F(MelangeTest, ClozeFieldWithoutRightAnswerIsNotPrepared) {
  // Without "=" no answer is marked right, so the preparation returns false and leaves the
  // statement with its raw field. The same field written "=chat" is accepted and becomes {#}.
  auto q = Question(GEQ_ClozeField, u"Le {1:SHORTANSWER:chat} dort", {});
  EXPECT_FALSE(MelangerQuestion(*q, E.Aleatoire, {}));
  EXPECT_EQ(q->EnonceHTML(), u"Le {1:SHORTANSWER:chat} dort");
  auto r = Question(GEQ_ClozeField, u"Le {1:SHORTANSWER:=chat} dort", {});
  EXPECT_TRUE(MelangerQuestion(*r, E.Aleatoire, {}));
  EXPECT_EQ(r->EnonceHTML(), u"Le {#} dort");
  auto c = Question(GEQ_SingleChoice, u"?", {u"a", u"b"});
  // An imposed order must contain every position once: {0, 0} repeats one, {0, 7} goes beyond two
  // answers. Both are refused before anything moves, as the unchanged texts show. The empty order
  // used above leaves the choice to the generator.
  EXPECT_FALSE(MelangerQuestion(*c, E.Aleatoire, {0, 0})) << "no permutation";
  EXPECT_FALSE(MelangerQuestion(*c, E.Aleatoire, {0, 7}));
  EXPECT_EQ(Textes(*c), (std::vector<UString>{u"a", u"b"}));
}

TEST_F(MelangeTest, ARecreatedQuestionShowsItsRecordedOrder) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_SingleChoice, u"c", {u"*a", u"b", u"c"}), -1));
  ASSERT_TRUE(M.AjouterQuestion(
      *Question(GEQ_Matching, u"m", {u"1=un", u"2=deux", u"3=trois", u"4=quatre", u"5=cinq"}), -1));
  // Created outside reference counting, hence the explicit Detruire at the end of the test.
  TRequetesExecutionQCM* LRequetes =
      CreerNonCompte<TRequetesExecutionQCM>(nullptr, nullptr, nullptr, nullptr, E.B->Executions,
                                            E.B->QCMs, E.B->Repondants, nullptr, nullptr, nullptr);
  TContexteQuestionnaire c = E.Contexte();
  c.RequetesExecution = LRequetes;
  TQuestionnaire LModele(c);
  TypeExecutionQCM LRun;
  E.B->Executions->InitialiserArticle(&LRun);
  LRun.NumeroQCM = M.NumeroQCM();
  TDocumentXML d;
  // The index passed below is the presented position; idfichier is the question's zero-based file
  // rank, while the items are one-based answer positions. Presented question 1 is thus file
  // question 0 with items 3, 1, 2, which turns a, b, c into c, a, b.
  d.ChargerTexte(
      u"<reponses><question idpresente='0' idfichier='1' etat='0'/>"
      u"<question idpresente='1' idfichier='0' "
      u"etat='0'><item>3</item><item>1</item><item>2</item></question>"
      u"<question idpresente='2' idfichier='0' "
      u"etat='0'><item>3</item><item>3</item><item>2</item></question>"
      u"<question idpresente='3' idfichier='9' etat='0'/></reponses>");
  TypeRelationExecutionQCMRepondant r;
  E.B->Repondants->InitialiserArticle(&r);
  r.NumeroExecutionQCM = E.B->Executions->CreerArticle(LRun);
  r.NumeroRepondant = 1;
  r.Reponses.DepuisDocument(d);
  const uint32_t LRepondant = E.B->Repondants->CreerArticle(r);
  ASSERT_TRUE(LModele.AssignerQCM(M.NumeroQCM()));
  // Asked twice, to show that the recorded order is replayed and not drawn again.
  for (int i = 0; i < 2; ++i) {
    TQuestion q, o;
    ASSERT_TRUE(GetQuestionRepondantParIndice(LModele, LRepondant, 1, q, o));
    EXPECT_EQ(Textes(q), (std::vector<UString>{u"c", u"a", u"b"}));
    EXPECT_EQ(Textes(o), (std::vector<UString>{u"a", u"b", u"c"}));
  }
  std::set<std::vector<UString>> LOrdres;
  // Presented question 0 is the matching one and has no recorded items, so its order is drawn at
  // each call. Six calls are made because two alone could give the same order by chance.
  for (int i = 0; i < 6; ++i) {
    TQuestion q, o;
    ASSERT_TRUE(GetQuestionRepondantParIndice(LModele, LRepondant, 0, q, o));
    LOrdres.insert(Textes(q));
  }
  EXPECT_GT(LOrdres.size(), 1u) << "a matching question is drawn again each time";
  TQuestion q, o;
  EXPECT_FALSE(GetQuestionRepondantParIndice(LModele, LRepondant, 2, q, o))
      << "an order that is no permutation";
  EXPECT_FALSE(GetQuestionRepondantParIndice(LModele, LRepondant, 3, q, o))
      << "a file index beyond the questions";
  // Four questions are recorded, at positions 0 to 3, so 4 is the first position past the end.
  EXPECT_FALSE(GetQuestionRepondantParIndice(LModele, LRepondant, 4, q, o));
  LRequetes->Detruire();
}

TEST_F(MelangeTest, PlausibleAnswers) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_MultiChoice, u"m", {u"*a", u"*b", u"c", u"d"}), -1));
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_SingleChoice, u"s", {u"*a", u"b", u"c"}), -1));
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_ShortAnswer, u"t", {u"oui"}), -1));
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_ClozeField, u"{1:SHORTANSWER:=x}", {}), -1));
  int LVides = 0;
  // About one answer in four is expected to be empty, that is 2500 out of 10000. The standard
  // deviation is about 43, so the bounds at 300 either side leave ample room for chance while
  // still catching a changed proportion.
  for (int i = 0; i < 10000; ++i) {
    const std::vector<UString> r = GenererUneReponsePossible(M, 0);
    if (r.empty()) {
      ++LVides;
      continue;
    }
    ASSERT_EQ(r.size(), 2u) << "as many as the right answers";
    EXPECT_NE(r[0], r[1]);
  }
  EXPECT_GT(LVides, 2200);
  EXPECT_LT(LVides, 2800);
  const std::vector<UString> s = GenererUneReponsePossible(M, 1);
  ASSERT_EQ(s.size(), 1u);
  // Choices are answered by their one-based position written as text, whereas the short answer
  // below is returned as its own text.
  EXPECT_TRUE(s[0] == u"1" || s[0] == u"2" || s[0] == u"3");
  EXPECT_EQ(GenererUneReponsePossible(M, 2), std::vector<UString>{u"oui"});
  EXPECT_TRUE(GenererUneReponsePossible(M, 3).empty())
      << "a cloze question has no answers of its own";
  // An index past the last question gives an empty answer instead of throwing.
  EXPECT_TRUE(GenererUneReponsePossible(M, 99).empty());
}

TEST(EnonceBaliseQCM, RightAnswersAreMarked) {
  const UString B = OuvrirBalise(u'B'), b = FermerBalise(u'B');
  const UString C = FermerBalise(u'C'), R = FermerBalise(u'R');
  auto v = Question(GEQ_ClozeVariable, u"Choisir {1:MULTICHOICE:a~=b~c}.", {});
  // The choices a, b, c come out in reverse order, c, b, a. The C tag carries 32768 for the right
  // one and 255 for the others, and the tags close in the order they were opened, B before R, not
  // mirrored.
  EXPECT_EQ(v->EnonceBalise(), u"Choisir " + B + OuvrirBalise(u'R', 0) + u"  " +
                                   OuvrirBalise(u'C', 255) + u"c" + C + u" | " +
                                   OuvrirBalise(u'C', 32768) + u"b" + C + u" | " +
                                   OuvrirBalise(u'C', 255) + u"a" + C + u"  " + b + R + u".");
  auto f = Question(GEQ_ClozeField, u"Le {1:SHORTANSWER:=chat} dort", {});
  EXPECT_EQ(f->EnonceBalise(), u"Le " + B + OuvrirBalise(u'C', 32768) + OuvrirBalise(u'R', 32768) +
                                   u"  chat  " + b + C + R + u" dort");
  // EnonceBalise has already been called on this question, so its tagged text may be cached;
  // changing the statement must discard it.
  f->SetEnonceHTML(u"autre");
  EXPECT_EQ(f->EnonceBalise(), u"autre") << "the cache follows the statement";
  EXPECT_EQ(Question(GEQ_Inconnu, u"x", {})->EnonceBalise(), u"");
}

class TMesureFixe : public IMesureTexte {
 public:
  // Gives each character the same width of 2, whatever the font, so that the blanks' lengths can
  // be worked out by hand.
  double Largeur(UStringView ATexte) override { return double(ATexte.size()) * 2; }
};

TEST(EnonceBaliseQCM, PrintedBlanksAreEmpty) {
  TAleatoireQCM a(3);
  TMesureFixe LMesure;
  auto f = Question(GEQ_ClozeFixed, u"{1:MULTICHOICE:=abcd~e} et {1:MULTICHOICE:=f~g}", {});
  PrepareImpressionEleve(*f, a, false);
  // The widest choice, "abcd", is 8 wide, an underscore 2: 2 x round(1.5 x 4) spaces.
  const UString LBlanc = OuvrirBalise(u'R', 0) + UString(12, u' ') + FermerBalise(u'R');
  // Both blanks are 12 spaces long although the second field's choices are one character wide: by
  // itself that field would give 2 x round(1.5 x 1) = 4. A single width serves the whole question,
  // so the length of a blank does not hint at its answer.
  EXPECT_EQ(GetEnonceImprime(*f, LMesure), LBlanc + u" et " + LBlanc);
  auto v = Question(GEQ_ClozeVariable, u"{1:MULTICHOICE:=x~y}!", {});
  PrepareImpressionEleve(*v, a, false);
  const std::vector<UString>& LChoix = v->Element(0).FClozeList;
  ASSERT_EQ(LChoix.size(), 2u);
  // The choices are printed in their shuffled order, so the expected text is built from the list
  // itself. No C tag appears: unlike in the tagged statement, nothing distinguishes the right
  // choice.
  EXPECT_EQ(GetEnonceImprime(*v, LMesure), OuvrirBalise(u'B') + OuvrirBalise(u'R', 0) + u"  " +
                                               LChoix[0] + u" | " + LChoix[1] + u"  " +
                                               FermerBalise(u'B') + FermerBalise(u'R') + u"!");
  auto c = Question(GEQ_SingleChoice, u"?", {u"a", u"b", u"c", u"d", u"e"});
  PrepareImpressionEleve(*c, a, false);
  // With false as last argument the answers of a choice question keep their order, although cloze
  // choices are shuffled under the same argument.
  EXPECT_EQ(Textes(*c), (std::vector<UString>{u"a", u"b", u"c", u"d", u"e"}));
}

}  // namespace melange_questionnaire_test

}  // namespace tessaron
