// The questionnaire model and its document: every kind written and read
// back, the header, grades and fractions as outside files give them, the
// cloze readings, the total of grades, moves, saving with a failing store,
// pictures, and stored contents that are hostile (a DOCTYPE, plain bytes
// that pass the padding check, "]]>" in a text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Base64.h"
#include "foundation/systeme/ConversionImage.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/Questionnaire.h"
#include "school/teaching/TrousQCM.h"
#include "school/teaching/tests/QuestionnaireEssai.h"

namespace tessaron {

namespace questionnaire_test {

using essai::Question;
using essai::TModeleEssai;

// Copies the bytes of a UTF-8 text without a terminator, so an empty text gives an empty vector,
// the "empty" case of the hostile contents below.
std::vector<uint8_t> Octets(const std::string& ATexte) {
  return {ATexte.begin(), ATexte.end()};
}

// One question element read from a questionnaire text.
void LireUne(const std::u16string& AQuestion, TQuestion& AResultat) {
  // The question is wrapped in the <quiz> root the reader insists on, and handed over as plain
  // bytes: the key is passed, but plain content reads as it is.
  TDocumentXML d = LireDocumentQCM(Octets(VersUtf8(u"<quiz>" + AQuestion + u"</quiz>")),
                                   CCleChiffrementQCMParDefaut);
  LireQuestionQCM(QuestionsDocumentQCM(d).at(0), 0, AResultat);
}

// Builds the expected lists. The call's parentheses also shield the list's commas from the
// EXPECT_EQ macro, which bare braces would not do.
std::vector<UString> Choix(std::initializer_list<const char16_t*> ATextes) {
  return {ATextes.begin(), ATextes.end()};
}

// Gives each test a fresh base, store and model. E must stay declared before M: M's context holds
// pointers to E's tables, store and random source, so E is built first and destroyed last.
class QuestionnaireTest : public ::testing::Test {
 protected:
  TModeleEssai E;
  TQuestionnaire M{E.Contexte()};
};

// Adds one question of each kind through M, then reads them with a second model on the same store,
// so that the values compared come from the stored content and not from M's memory.
TEST_F(QuestionnaireTest, EveryKindRoundTrips) {
  struct TCas {
    TypeGenreExerciceDeQuestionnaire Genre;
    const char16_t* Enonce;
    std::initializer_list<const char16_t*> Reponses;
  };
  // The arrays behind the initializer_list members live as long as this table because it is
  // initialised in place. Copying a case into something that outlives the table would leave its
  // list dangling.
  const TCas LCas[] = {
      {GEQ_SingleChoice, u"Capitale ?", {u"*Paris", u"Lyon", u"Nice"}},
      {GEQ_MultiChoice, u"Pairs ?", {u"*2", u"3", u"*4"}},
      {GEQ_ShortAnswer, u"Fleuve ?", {u"Seine", u"La Seine"}},
      {GEQ_Matching, u"Associer", {u"chat=cat", u"chien=dog"}},
      {GEQ_ClozeField, u"Le {1:SHORTANSWER:=chat} dort", {}},
      {GEQ_ClozeFixed, u"{1:MULTICHOICE:=a~b} et {1:MULTICHOICE:c~=d}", {}},
      {GEQ_ClozeVariable, u"{1:MULTICHOICE:=x~y}", {}},
      {GEQ_Essay, u"Décrire", {u"modèle"}},
  };
  essai::TModeleEssai::Nouveau(M);
  for (const TCas& c : LCas) {
    // Eight questions of grade 3 make 24, far from the total of 100 at which additions are
    // refused.
    auto q = Question(c.Genre, c.Enonce, c.Reponses, 3);
    // Question() leaves this field alone, so it is set here to a value the reading must bring
    // back.
    q->FIdentEditeur = 7;
    ASSERT_TRUE(M.AjouterQuestion(*q, -1)) << int(c.Genre);
  }
  ASSERT_EQ(M.GetNombreQuestions(), int32_t(std::size(LCas)));
  TQuestionnaire LRelu(E.Contexte());
  ASSERT_TRUE(LRelu.AssignerQCM(M.NumeroQCM()));
  for (size_t i = 0; i < std::size(LCas); ++i) {
    const TCas& c = LCas[i];
    TQuestion q;
    ASSERT_TRUE(LRelu.GetObjetQuestionParIndice(int32_t(i), q));
    const auto LAttendue = Question(c.Genre, c.Enonce, c.Reponses, 3);
    EXPECT_EQ(q.FType, c.Genre);
    EXPECT_EQ(q.FRangFichier, int32_t(i));
    EXPECT_EQ(q.EnonceHTML(), c.Enonce);
    EXPECT_EQ(q.Note(), 3);
    EXPECT_EQ(q.FIdentEditeur, 7u);
    EXPECT_EQ(q.FNameID, u"nom");
    // The three cloze kinds keep their answers inside the statement's braces, so they read back
    // with no answer elements at all.
    const bool LSansReponses =
        c.Genre == GEQ_ClozeField || c.Genre == GEQ_ClozeFixed || c.Genre == GEQ_ClozeVariable;
    // Stops the test on a wrong count, since the loop below indexes both lists with the same k.
    ASSERT_EQ(q.NombreElements(), LSansReponses ? 0u : LAttendue->NombreElements()) << int(c.Genre);
    for (size_t k = 0; k < q.NombreElements(); ++k) {
      const TElementQuestion& a = q.Element(k);
      const TElementQuestion& b = LAttendue->Element(k);
      // The essay's answer element is still there, so the count above holds at 1, but its text
      // "modèle" does not come back.
      if (c.Genre == GEQ_Essay) {
        EXPECT_EQ(a.FAnswer, u"") << "an essay's answers are emptied";
        EXPECT_FALSE(a.FBonneReponse);
        continue;
      }
      EXPECT_EQ(a.FAnswer, b.FAnswer);
      EXPECT_EQ(a.FAssociation, b.FAssociation);
      EXPECT_EQ(a.FRangFichier, int32_t(k));
      // For a pair only the two sides and the rank are compared, not the feedback or the
      // right-answer mark.
      if (c.Genre == GEQ_Matching) continue;
      EXPECT_EQ(a.FFeedback, b.FFeedback);
      // The short answers are given without "*", so b is not marked right, yet they must read back
      // as right.
      EXPECT_EQ(a.FBonneReponse, c.Genre == GEQ_ShortAnswer || b.FBonneReponse)
          << "a short answer is right";
    }
  }
}

TEST_F(QuestionnaireTest, HeaderCutsAndEscapesTheTitleOnly) {
  struct TCas {
    size_t Longueur;
    size_t Garde;
  };
  // Titles of up to 255 characters stay whole, while a longer one is cut to 254 and not to 255:
  // 256 gives 254. The title is made of "x" only, so that escaping cannot change the length
  // counted.
  for (const TCas& c : {TCas{254, 254}, TCas{255, 255}, TCas{256, 254}, TCas{300, 254}}) {
    const UString LEntete = EnteteQCM(UString(c.Longueur, u'x'), n123, u"", u"");
    EXPECT_EQ(ExtraireBalise(LEntete, u"name").size(), c.Garde) << c.Longueur;
  }
  // ExtraireBalise gives the raw text between the tags without undoing escapes, which lets these
  // lines see that the title is escaped and the labels are not.
  const UString LEntete = EnteteQCM(u"A&B <c> \"d\"", nABC, u"5e & <4e>", u"Maths & co");
  EXPECT_EQ(ExtraireBalise(LEntete, u"name"), u"A&amp;B &lt;c&gt; &quot;d&quot;");
  EXPECT_EQ(ExtraireBalise(LEntete, u"answernumbering"), u"ABC");
  EXPECT_EQ(ExtraireBalise(LEntete, u"matiere"), u"Maths & co") << "labels as they are";
  // A tag that is opened but never closed gives an empty text rather than the rest of the header.
  EXPECT_EQ(ExtraireBalise(u"<a>x", u"a"), u"");

  // The header lives in the category question's CDATA and survives a save.
  essai::TModeleEssai::Nouveau(M, u"Titre & co");
  ASSERT_TRUE(M.ModifierNumerotation(NRoman));
  ASSERT_TRUE(M.ModifierMatiere(4));
  TQuestionnaire LRelu(E.Contexte());
  ASSERT_TRUE(LRelu.AssignerQCM(M.NumeroQCM()));
  EXPECT_EQ(LRelu.Numerotation(), NRoman);
  EXPECT_EQ(LRelu.NumeroMatiere(), 4u);
  const UString LStocke = LireEntete(*LRelu.DOMDocument());
  // The title is escaped in the stored header but plain in the table's row, checked two lines
  // below. "Matière 4" comes from the context's LibelleMatiere called with the number 4.
  EXPECT_EQ(ExtraireBalise(LStocke, u"name"), u"Titre &amp; co");
  EXPECT_EQ(ExtraireBalise(LStocke, u"matiere"), u"Matière 4");
  EXPECT_EQ(E.B->QCMs->GetLibelle(M.NumeroQCM()), u"Titre & co");
}

TEST(DocumentQCM, GradesAndFractionsAsOutsideFilesGiveThem) {
  struct TCasNote {
    const char16_t* Texte;
    int32_t Note;
    int32_t Total;
  };
  // Note is the grade a question takes, held between 1 and 20, while Total is what NoteDocumentQCM
  // reads from the same element without those bounds: "25" gives 20 and 25, "0" gives 1 and 0.
  // Decimals are cut off after a point or a comma, and an empty or unreadable text counts as 1 in
  // both.
  for (const TCasNote& c :
       {TCasNote{u"2.7", 2, 2}, TCasNote{u"2,7", 2, 2}, TCasNote{u"0", 1, 0},
        TCasNote{u"25", 20, 25}, TCasNote{u"beaucoup", 1, 1}, TCasNote{u"", 1, 1}}) {
    TQuestion q;
    LireUne(u"<question type='shortanswer'><defaultgrade>" + std::u16string(c.Texte) +
                u"</defaultgrade></question>",
            q);
    EXPECT_EQ(q.Note(), c.Note) << VersUtf8(c.Texte);
    TDocumentXML d;
    d.ChargerTexte(u"<question><defaultgrade>" + std::u16string(c.Texte) +
                   u"</defaultgrade></question>");
    EXPECT_EQ(NoteDocumentQCM(d.DocumentElement()), c.Total) << VersUtf8(c.Texte);
  }
  // Bonne and Entier are checked apart because one does not follow from the other: "33.33333" is a
  // right answer although its whole-number fraction reads as 0. Empty or unreadable fractions give
  // a wrong answer and 0.
  struct TCasFraction {
    const char16_t* Fraction;
    bool Bonne;
    int32_t Entier;
  };
  // "-50" and "0.0" are not "0": read as texts they would make a wrong
  // answer right.
  for (const TCasFraction& c : {TCasFraction{u"33", true, 33}, TCasFraction{u"0", false, 0},
                                TCasFraction{u"-50", false, -50}, TCasFraction{u"0.0", false, 0},
                                TCasFraction{u"0,0", false, 0}, TCasFraction{u"33.33333", true, 0},
                                TCasFraction{u"", false, 0}, TCasFraction{u"oui", false, 0}}) {
    TQuestion q;
    LireUne(u"<question type='multichoice'><answer fraction='" + std::u16string(c.Fraction) +
                u"'><text>a</text></answer></question>",
            q);
    // Element(0) is read just below, so a question without its answer must stop the test here.
    ASSERT_EQ(q.NombreElements(), 1u);
    EXPECT_EQ(q.Element(0).FBonneReponse, c.Bonne) << VersUtf8(c.Fraction);
    EXPECT_EQ(q.Element(0).FFraction, c.Entier) << VersUtf8(c.Fraction);
  }
}

TEST(DocumentQCM, KindsFromTypeAndSingle) {
  struct TCas {
    const char16_t* Question;
    TypeGenreExerciceDeQuestionnaire Genre;
  };
  // The type is matched without regard to case or outer spaces, and a missing or empty type is
  // taken as multichoice. There <single> decides: "1", "t" and "true" give one choice, while
  // anything else here, or no <single>, gives several. An unknown cloze desc falls back to
  // GEQ_ClozeField, and an unknown type gives GEQ_Inconnu without an exception.
  const TCas LCas[] = {
      {u"<question type='multichoice'><single>false</single></question>", GEQ_MultiChoice},
      {u"<question type='multichoice'><single>1</single></question>", GEQ_SingleChoice},
      {u"<question type='multichoice'><single>true</single></question>", GEQ_SingleChoice},
      {u"<question type=' MultiChoice '><single> True </single></question>", GEQ_SingleChoice},
      {u"<question type='multichoice'/>", GEQ_MultiChoice},
      {u"<question type=''><single>t</single></question>", GEQ_SingleChoice},
      {u"<question><single>no</single></question>", GEQ_MultiChoice},
      {u"<question type='truefalse'/>", GEQ_SingleChoice},
      {u"<question type='numerical'/>", GEQ_ShortAnswer},
      {u"<question type='essay'/>", GEQ_Essay},
      {u"<question type='cloze' desc='Fixed'/>", GEQ_ClozeFixed},
      {u"<question type='cloze' desc='autre'/>", GEQ_ClozeField},
      {u"<question type='calculated'/>", GEQ_Inconnu},
  };
  for (const TCas& c : LCas) {
    TQuestion q;
    LireUne(c.Question, q);
    EXPECT_EQ(q.FType, c.Genre) << VersUtf8(c.Question);
  }
}

TEST(DocumentQCM, StatementLosesLeadingBreaksAndCRLF) {
  TQuestion q;
  LireUne(
      u"<question type='essay'><questiontext><text><![CDATA[<br /><br />un\r\ndeux<br />]]></text>"
      u"</questiontext></question>",
      q);
  // Only the breaks at the start are dropped; the last one stays. The line end inside the text is
  // removed with no space in its place, hence "undeux".
  EXPECT_EQ(q.EnonceHTML(), u"undeux<br />");
}

TEST(DocumentQCM, ThreeRightAnswersAmongFiveWrite33) {
  TDocumentXML d;
  // Sets up the document's root, under which the question is then written.
  NouveauDocumentQCM(d, u"t", u"", u"");
  auto q = Question(GEQ_MultiChoice, u"?", {u"*a", u"*b", u"c", u"*d", u"e"});
  const TNoeudXML e = EcrireQuestionQCM(d.DocumentElement(), {}, *q);
  std::vector<UString> LFractions;
  for (const TNoeudXML& a : SelectionnerNoeuds(e, u"answer"))
    LFractions.push_back(a.Attribut(u"fraction"));
  // Each right answer gets 100 / 3 cut to a whole number, so the three add up to 99 and not 100.
  // Code that sums fractions must not expect exactly 100.
  EXPECT_EQ(LFractions, Choix({u"33", u"33", u"0", u"33", u"0"}));
  EXPECT_EQ(LireValeurNoeud(e, u"single/text()"), u"false");
  TQuestion r;
  // EcrireQuestionQCM returns the element it wrote, so it can be read back directly, without going
  // through bytes.
  LireQuestionQCM(e, 0, r);
  EXPECT_EQ(r.Element(0).FFraction, 33);
}

TEST(DocumentQCM, TextHoldingCDataEndReadsWhole) {
  TDocumentXML d;
  NouveauDocumentQCM(d, u"t", u"", u"");
  // "]]>" would close a CDATA section early. The text is put in the statement and in an answer,
  // and "]]]]>" adds brackets right before the closing mark, where a split at the wrong place
  // would lose or double some.
  auto q = Question(GEQ_ShortAnswer, u"a ]]> b ]]]]> c", {u"x]]>y"});
  EcrireQuestionQCM(d.DocumentElement(), {}, *q);
  // The document has to go through bytes and back: in memory the text would be whole whatever the
  // writing does with it.
  const TDocumentXML LRelu = LireDocumentQCM(
      SerialiserDocumentQCM(d, true, CCleChiffrementQCMParDefaut), CCleChiffrementQCMParDefaut);
  TQuestion r;
  // Index 0 is the written question: the category question that holds the header is not among
  // those QuestionsDocumentQCM returns.
  LireQuestionQCM(QuestionsDocumentQCM(LRelu).at(0), 0, r);
  EXPECT_EQ(r.EnonceHTML(), u"a ]]> b ]]]]> c");
  EXPECT_EQ(r.Element(0).FAnswer, u"x]]>y");
}

TEST(TrousQCM, ThreeReadings) {
  struct TCas {
    const char16_t* Enonce;
    // This member hides the function Choix inside the struct only; the table below lies outside
    // that scope and still calls the function.
    std::vector<std::vector<UString>> Choix;
    std::vector<UString> Bonnes;
    const char16_t* Remplace;
  };
  // Choices come out in the reverse of their written order: "=Paris~Lyon~Nice" gives Nice, Lyon,
  // Paris. A right answer is marked by "=" or by "%100%", and the text after "#" is left out. With
  // two right answers the last written one is kept, so "=a~=b" gives b. A hole without a right
  // answer adds nothing to Bonnes and stays as written, as do {sans} and an unclosed brace.
  const TCas LCas[] = {
      {u"Ville {1:MULTICHOICE:=Paris~Lyon~Nice}.",
       {Choix({u"Nice", u"Lyon", u"Paris"})},
       Choix({u"Paris"}),
       u"Ville Paris."},
      {u"{1:MULTICHOICE:%100%Paris#Bien~%0%Lyon#Non}",
       {Choix({u"Lyon", u"Paris"})},
       Choix({u"Paris"}),
       u"Paris"},
      {u"{1:SHORTANSWER:=chat} puis {1:MULTICHOICE:=a~b}",
       {Choix({u"chat"}), Choix({u"b", u"a"})},
       Choix({u"chat", u"a"}),
       u"chat puis a"},
      {u"{sans} {1:MULTICHOICE:a~b}", {Choix({u"b", u"a"})}, {}, u"{sans} {1:MULTICHOICE:a~b}"},
      {u"{1:MULTICHOICE:=a~=b}", {Choix({u"b", u"a"})}, Choix({u"b"}), u"b"},
      {u"ouvert { jamais fermé", {}, {}, u"ouvert { jamais fermé"},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(ChoixDesTrous(c.Enonce), c.Choix) << VersUtf8(c.Enonce);
    EXPECT_EQ(BonnesReponsesDesTrous(c.Enonce), c.Bonnes) << VersUtf8(c.Enonce);
    EXPECT_EQ(RemplacerTrous(c.Enonce), c.Remplace) << VersUtf8(c.Enonce);
  }
  // "%d" takes the hole's number, counted from 1, and the format's own spaces are kept: the end of
  // the first, the space of the statement and the start of the second make three. "%s" in the next
  // check takes the right answer.
  EXPECT_EQ(RemplacerTrous(u"{1:SHORTANSWER:=x} {1:SHORTANSWER:=y}", u" ¤%d¤ "), u" ¤1¤   ¤2¤ ");
  EXPECT_EQ(RemplacerTrous(u"a{1:SHORTANSWER:=x}b", u"[%s]"), u"a[x]b");
}

TEST(QuestionQCM, ValidationMessages) {
  struct TCas {
    TypeGenreExerciceDeQuestionnaire Genre;
    const char16_t* Enonce;
    std::initializer_list<const char16_t*> Reponses;
    const char16_t* Message;  // nullptr: valid
  };
  // Duplicates are found without regard to case, so "a" and "A" clash. The cloze kinds differ in
  // what they ask: GEQ_ClozeField needs a right answer in each hole, GEQ_ClozeFixed at least two
  // holes, and GEQ_ClozeVariable accepts a single hole with no right answer.
  const TCas LCas[] = {
      {GEQ_SingleChoice, u"", {u"*a"}, u"Vous devez faire au moins deux propositions"},
      {GEQ_SingleChoice, u"", {u"*a", u"A"}, u"Des doublons ont été trouvés"},
      {GEQ_SingleChoice, u"", {u"a", u"b"}, u"Vous devez définir la bonne réponse"},
      {GEQ_MultiChoice, u"", {u"a", u"b"}, u"Vous devez définir au moins une bonne réponse"},
      {GEQ_MultiChoice, u"", {u"*a", u"b"}, nullptr},
      {GEQ_ShortAnswer, u"", {}, u"Vous devez saisir au moins une réponse"},
      {GEQ_ShortAnswer, u"", {u"oui", u"OUI"}, u"Des doublons ont été trouvés"},
      {GEQ_Matching, u"", {u"a=b"}, u"Vous devez saisir au moins deux associations"},
      {GEQ_ClozeField, u"rien", {}, u"Vous devez définir au moins un trou"},
      {GEQ_ClozeField,
       u"{1:SHORTANSWER:chat}",
       {},
       u"Vous devez paramétrer des bonnes réponses pour tous les trous"},
      {GEQ_ClozeField, u"{1:SHORTANSWER:=chat}", {}, nullptr},
      {GEQ_ClozeFixed,
       u"{1:MULTICHOICE:=a~b}",
       {},
       u"Vous devez définir au moins 2 trous pour constituer la liste"},
      {GEQ_ClozeVariable, u"{1:MULTICHOICE:a~b}", {}, nullptr},
  };
  for (const TCas& c : LCas) {
    UString LMessage;
    // The question is a temporary that lives until the end of this statement, so only the result
    // and the message may be used after it.
    const bool LValide = Question(c.Genre, c.Enonce, c.Reponses)->ValidationQuestion(LMessage);
    EXPECT_EQ(LValide, c.Message == nullptr) << int(c.Genre) << " " << VersUtf8(c.Enonce);
    EXPECT_EQ(LMessage, c.Message ? UString(c.Message) : UString()) << int(c.Genre);
  }
  // Filled beforehand to show that the call empties it: an unknown kind is refused with no
  // message, so a caller cannot tell valid from refused by the message alone.
  UString LMessage = u"x";
  EXPECT_FALSE(Question(GEQ_Inconnu, u"", {})->ValidationQuestion(LMessage));
  EXPECT_EQ(LMessage, u"");
}

TEST_F(QuestionnaireTest, TotalOfGradesCapsAdditionsAndChanges) {
  essai::TModeleEssai::Nouveau(M);
  // Four times 20 plus 15 makes 95, which leaves room for exactly 5. The position -1 adds at the
  // end.
  for (int32_t n : {20, 20, 20, 20, 15})
    ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, u"e", {}, n), -1));
  ASSERT_EQ(M.TotalDesNotes(), 95);
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, u"+5", {}, 5), 0)) << "95 + 5";
  EXPECT_EQ(M.TotalDesNotes(), 100);
  // Removing the first question gives its 5 back, leaving 95, and puts the question of 15 at index
  // 4 again, where the change below looks for it.
  ASSERT_TRUE(M.SupprimerQuestion(0));
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, u"+1", {}, 1), -1));
  EXPECT_FALSE(M.AjouterQuestion(*Question(GEQ_Essay, u"+5", {}, 5), -1)) << "96 + 5";
  EXPECT_EQ(M.TotalDesNotes(), 96);

  // Raising question 4 (15) by 5 passes 100: the old question stays.
  auto q = Question(GEQ_Essay, u"changée", {}, 20);
  // FRangFichier tells ModifierQuestion which question to replace. The old grade is taken off
  // before the new one counts: 96 - 15 + 20 = 101 is refused, whereas 18 makes 99 and passes.
  q->FRangFichier = 4;
  EXPECT_FALSE(M.ModifierQuestion(*q));
  TQuestion LLue;
  ASSERT_TRUE(M.GetObjetQuestionParIndice(4, LLue));
  EXPECT_EQ(LLue.Note(), 15);
  EXPECT_EQ(M.GetNombreQuestions(), 6);
  q->SetNote(18);
  ASSERT_TRUE(M.ModifierQuestion(*q));
  ASSERT_TRUE(M.GetObjetQuestionParIndice(4, LLue));
  EXPECT_EQ(LLue.EnonceHTML(), u"changée");
  EXPECT_EQ(M.GetNombreQuestions(), 6);
}

TEST_F(QuestionnaireTest, MovesApplyFromTheLastPairWhenGoingDown) {
  essai::TModeleEssai::Nouveau(M);
  for (const char16_t* e : {u"q0", u"q1", u"q2", u"q3"})
    ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, e, {}), -1));
  // Reads the statements back in their current order. The result of each read is not checked: a
  // failed one leaves an empty question, which the comparison then shows.
  auto Ordre = [&] {
    std::vector<UString> r;
    for (int32_t i = 0; i < 4; ++i) {
      TQuestion q;
      M.GetObjetQuestionParIndice(i, q);
      r.push_back(q.EnonceHTML());
    }
    return r;
  };
  // Each move takes a question out, then puts it back at its target. From the last pair, 1 to 3
  // gives q0 q2 q3 q1, then 0 to 2 gives q2 q3 q0 q1. From the first pair, 0 to 2 would shift q1
  // to index 0, and the second move would take q2 instead.
  ASSERT_TRUE(M.DeplacerQuestions({0, 1}, {2, 3}));
  EXPECT_EQ(Ordre(), Choix({u"q2", u"q3", u"q0", u"q1"}));
  // Going up, the first pair goes first: 2 to 0 gives q0 q2 q3 q1, then 3 to 1 restores the order.
  ASSERT_TRUE(M.DeplacerQuestions({2, 3}, {0, 1}));
  EXPECT_EQ(Ordre(), Choix({u"q0", u"q1", u"q2", u"q3"}));
  // A target of -1 means the end of the list.
  ASSERT_TRUE(M.DeplacerQuestions({0}, {-1}));
  EXPECT_EQ(Ordre(), Choix({u"q1", u"q2", u"q3", u"q0"}));
  // Lists of different lengths are refused, while a pair out of range, as in the next check, is
  // skipped and the call still succeeds.
  EXPECT_FALSE(M.DeplacerQuestions({0}, {}));
  EXPECT_TRUE(M.DeplacerQuestions({9}, {0})) << "a pair beyond the questions does nothing";
  EXPECT_EQ(Ordre(), Choix({u"q1", u"q2", u"q3", u"q0"}));
  // The category question and its comment stay first.
  EXPECT_EQ(M.DOMDocument()->DocumentElement().PremierFils().TypeNoeud(), COMMENT_NODE);
}

TEST_F(QuestionnaireTest, AFailedStoreKeepsTheSolutionsAndSaysSo) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_SingleChoice, u"?", {u"*a", u"b"}, 4), -1));
  // A copy of the raw bytes, to compare with the row after each failed save.
  const std::vector<uint8_t> LSolutions = E.B->QCMs->Article(M.NumeroQCM()).Solutions.FBuffer;
  ASSERT_FALSE(LSolutions.empty());
  const TDocumentXML s = E.B->QCMs->Article(M.NumeroQCM()).Solutions.VersDocument();
  // The solutions repeat what marking needs: the question's index, its grade, its format and a
  // value for each answer, 100 for the right one and 0 for the other.
  EXPECT_EQ(
      s.DocumentElement().Xml(),
      u"<solutions><question id=\"0\" grade=\"4\" format=\"multichoice\"><reponse value=\"100\"/>"
      u"<reponse value=\"0\"/></question></solutions>");
  // From here ModifierContenu returns false before it touches the content or the row, so a change
  // in the solutions could only come from the model writing them despite the failure.
  E.Stockage.EchecContenu = true;
  EXPECT_FALSE(M.AjouterQuestion(*Question(GEQ_ShortAnswer, u"?", {u"x"}), -1));
  EXPECT_EQ(E.B->QCMs->Article(M.NumeroQCM()).Solutions.FBuffer, LSolutions);
  // The same rule in batch mode, where the save is asked for directly instead of following an
  // addition.
  ASSERT_TRUE(M.BeginUpdate());
  EXPECT_FALSE(M.EnregistrerDocument());
  EXPECT_EQ(E.B->QCMs->Article(M.NumeroQCM()).Solutions.FBuffer, LSolutions);
}

TEST_F(QuestionnaireTest, ACopyBecomesTheSelectedQuestionnaire) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, u"e", {}), -1));
  const uint32_t LOriginal = M.NumeroQCM();
  ASSERT_TRUE(M.Copier(LOriginal, GPQ_Personnel, 5));
  EXPECT_NE(M.NumeroQCM(), LOriginal);
  EXPECT_EQ(M.DOMDocument(), nullptr) << "loaded on next use";
  // This first use loads the copy's content from the store, which shows that the question came
  // along with the row.
  EXPECT_EQ(M.GetQuestions().size(), 1u);
  // Only the copy is listed, because the original belongs to another owner, GPQ_Professeur 1.
  EXPECT_EQ(E.B->QCMs->QCMsDeProprietaire(GPQ_Personnel, 5), std::vector<uint32_t>{M.NumeroQCM()});
}

TEST_F(QuestionnaireTest, BatchModeSavesOnce) {
  essai::TModeleEssai::Nouveau(M);
  ASSERT_TRUE(M.BeginUpdate());
  // Taken after the questionnaire is created, so that any store made by the creation does not
  // count.
  const int LAvant = E.Stockage.Stockages;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(M.AjouterQuestion(*Question(GEQ_Essay, u"e", {}), -1));
  EXPECT_EQ(E.Stockage.Stockages, LAvant);
  // Leaving batch mode makes the single save that covers the three additions.
  M.EndUpdate();
  EXPECT_EQ(E.Stockage.Stockages, LAvant + 1);
  EXPECT_EQ(M.GetNombreQuestions(), 3);
}

TEST_F(QuestionnaireTest, PlainAndEncipheredContentsBothRead) {
  for (bool LEnClair : {false, true}) {
    TQuestionnaire LModele(E.Contexte(LEnClair));
    essai::TModeleEssai::Nouveau(LModele, LEnClair ? u"clair" : u"chiffré");
    ASSERT_TRUE(LModele.AjouterQuestion(*Question(GEQ_ShortAnswer, u"?", {u"oui"}), -1));
    // A reference into a std::map stays valid when other entries are added, so it is not disturbed
    // by later stores. It must name an existing entry, as operator[] would otherwise add an empty
    // one.
    const std::vector<uint8_t>& LStocke = E.Stockage.Contenus[LModele.NumeroQCM()];
    const std::string LDebut(LStocke.begin(), LStocke.begin() + 5);
    EXPECT_EQ(LDebut == "<?xml", LEnClair);
    // The reader is given the opposite setting from the writer, so it has to tell the form from
    // the bytes themselves: the setting governs writing only.
    TQuestionnaire LLecteur(E.Contexte(!LEnClair));
    ASSERT_TRUE(LLecteur.AssignerQCM(LModele.NumeroQCM()));
    EXPECT_EQ(LLecteur.LireNombreQuestionsFichier(), 1);
  }
}

TEST(DocumentQCM, PlainContentPassingThePaddingCheckReadsAsIs) {
  // Plain documents of 16·k bytes, varied until one deciphers with a valid
  // padding (about one in 256): its deciphered bytes are garbage.
  for (int i = 0; i < 5000; ++i) {
    // The varying part stays in the last two blocks, which the padding
    // check reads.
    std::string LTexte = "<quiz><question type=\"essay\"/></quiz><!--" + std::to_string(i);
    // Spaces bring the text, with the three characters of "-->" counted in, to a multiple of 16.
    // For i = 7 the text has 42 characters, 45 with the end mark, so 3 spaces make 48. The outer %
    // 16 turns a full 16 into none.
    LTexte.append((16 - (LTexte.size() + 3) % 16) % 16, ' ');
    LTexte += "-->";
    std::vector<uint8_t> LOctets = Octets(LTexte);
    // DechiffrerFlux changes its argument in place, so it works on a copy and the plain bytes stay
    // intact for the reading below.
    std::vector<uint8_t> LEssai = LOctets;
    // Most texts fail the padding check and are passed over. About 19 of the 5000 should pass, and
    // the first one is enough.
    if (!DechiffrerFlux(LEssai, CCleChiffrementQCMParDefaut)) continue;
    const TDocumentXML d = LireDocumentQCM(LOctets, CCleChiffrementQCMParDefaut);
    EXPECT_EQ(QuestionsDocumentQCM(d).size(), 1u);
    return;
  }
  FAIL() << "no plain text passed the padding check";
}

TEST(DocumentQCM, HostileContentsAreRefusedWithoutReadingFiles) {
  struct TCas {
    const char* Nom;
    std::string Texte;
    const char16_t* Message;
  };
  // The first case declares no entity at all: the DOCTYPE alone is enough for a refusal.
  // Well-formed XML with another root gets a message of its own.
  const TCas LCas[] = {
      {"doctype", "<!DOCTYPE quiz><quiz/>", u"Erreur dans la lecture du contenu du questionnaire"},
      {"internal entity", "<!DOCTYPE quiz [<!ENTITY e \"x\">]><quiz>&e;</quiz>",
       u"Erreur dans la lecture du contenu du questionnaire"},
      {"external entity",
       "<!DOCTYPE quiz [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><quiz>&e;</quiz>",
       u"Erreur dans la lecture du contenu du questionnaire"},
      {"not XML", "quiz", u"Erreur dans la lecture du contenu du questionnaire"},
      {"empty", "", u"Erreur dans la lecture du contenu du questionnaire"},
      {"another root", "<questions/>", u"Le noeud racine n'est pas un noeud <quiz>"},
  };
  for (const TCas& c : LCas) {
    try {
      LireDocumentQCM(Octets(c.Texte), CCleChiffrementQCMParDefaut);
      // Reached only when the content was accepted. ADD_FAILURE records it and lets the remaining
      // cases run, and an exception of another type would pass the catch and fail the test.
      ADD_FAILURE() << c.Nom;
    } catch (const EDocumentQCM& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.Nom;
    }
  }
  // One byte past the largest size accepted.
  EXPECT_THROW(LireDocumentQCM(std::vector<uint8_t>(KTailleMaxContenuQCM + 1, ' '),
                               CCleChiffrementQCMParDefaut),
               EDocumentQCM);
}

TEST_F(QuestionnaireTest, ALoadThatFailsUnselects) {
  essai::TModeleEssai::Nouveau(M);
  const uint32_t n = M.NumeroQCM();
  // Written straight into the store's map, so the row stays valid and only the content is broken.
  E.Stockage.Contenus[n] = Octets("<pas un quiz");
  // A new model is needed because M already holds the document it loaded before the content was
  // replaced.
  TQuestionnaire LModele(E.Contexte());
  EXPECT_FALSE(LModele.AssignerQCM(n));
  EXPECT_EQ(LModele.NumeroQCM(), 0u);
  // Zero and a number without a row are refused by the return value, not by an exception.
  EXPECT_FALSE(LModele.AssignerQCM(0));
  EXPECT_FALSE(LModele.AssignerQCM(999));
}

// A picture of one grey, three bytes to a pixel. The sides are widened to size_t before they are
// multiplied, so the product is not computed in 32 bits.
TImageRVB Uni(int32_t ALargeur, int32_t AHauteur) {
  return TImageRVB{ALargeur, AHauteur,
                   std::vector<uint8_t>(size_t(ALargeur) * size_t(AHauteur) * 3, 90)};
}

TEST(QuestionQCM, PicturesAreReducedIntoTheirBox) {
  struct TCas {
    int32_t Largeur, Hauteur, LargeurFinale, HauteurFinale;
    const char16_t* Message;
  };
  // The smaller of the two ratios applies to both sides, which keeps the proportions: for 400x600
  // they are 320/400 = 0.8 and 240/600 = 0.4, so 0.4 gives 160x240. A picture that already fits is
  // not enlarged and gives no message.
  const TCas LCas[] = {
      {640, 480, 320, 240,
       u"La taille d'une image ne doit pas dépasser 320x240. L'image a été redimensionnée en "
       u"320x240"},
      {400, 600, 160, 240,
       u"La taille d'une image ne doit pas dépasser 320x240. L'image a été redimensionnée en "
       u"160x240"},
      {300, 200, 300, 200, u""},
  };
  for (const TCas& c : LCas) {
    TQuestion q;
    UString LMessage;
    q.ChargerImageOctets(EncoderPNG(Uni(c.Largeur, c.Hauteur), 1), u".png", LMessage);
    EXPECT_EQ(q.Image().Largeur, c.LargeurFinale);
    EXPECT_EQ(q.Image().Hauteur, c.HauteurFinale);
    EXPECT_EQ(LMessage, c.Message);
    // Decodes the PNG that was kept, so that its real size is compared and not only the fields
    // beside it.
    const TImageRVB LRelue = DecoderPNG(q.Image().Png.data(), q.Image().Png.size());
    EXPECT_EQ(LRelue.Largeur, c.LargeurFinale);
  }
}

class ImageFichierQCM : public essai::DossierEssai {};

TEST_F(ImageFichierQCM, APictureFileIsReadReducedAndKept) {
  const std::vector<uint8_t> LPng = EncoderPNG(Uni(640, 480), 1);
  // The capital extension is deliberate: the file must be read all the same.
  Ecrire("photo.PNG", std::string(LPng.begin(), LPng.end()));
  Ecrire("faux.png", "pas une image");
  TQuestion q;
  UString LMessage;
  q.ChargerImage(CheminU("photo.PNG"), LMessage);
  EXPECT_EQ(q.Image().Largeur, 320);
  EXPECT_EQ(q.Image().Hauteur, 240);
  EXPECT_FALSE(LMessage.empty());
  q.ChargerImage(CheminU("faux.png"), LMessage);
  EXPECT_EQ(LMessage, u"L'image n'a pas pu être lue");
  EXPECT_EQ(q.Image().Largeur, 320) << "a file that does not read keeps the picture";
}

TEST(QuestionQCM, PicturesFromOutsideNeverCrash) {
  TQuestion q;
  UString LMessage;
  // A missing file is passed over in silence, with an empty message, unlike a file whose content
  // does not read.
  q.ChargerImage(u"/inexistant/image.png", LMessage);
  EXPECT_TRUE(q.Image().EstVide());
  EXPECT_EQ(LMessage, u"");
  std::vector<uint8_t> LCorrompue = EncoderPNG(Uni(8, 8));
  LCorrompue.resize(LCorrompue.size() / 2);
  q.ChargerImageOctets(LCorrompue, u".png", LMessage);
  EXPECT_EQ(LMessage, u"L'image n'a pas pu être lue");
  EXPECT_TRUE(q.Image().EstVide());
  // A header that declares a picture past the caps is refused before
  // decoding.
  std::vector<uint8_t> LGeante = EncoderPNG(Uni(1, 1));
  // A PNG's width is a four-byte number starting at byte 16, highest byte first, so only its two
  // upper bytes change here.
  LGeante[16] = LGeante[17] = 0x7F;  // width 0x7F7F0001
  q.ChargerImageOctets(LGeante, u".png", LMessage);
  EXPECT_EQ(LMessage, u"L'image n'a pas pu être lue");

  // The base64 setter has no message to fill: text that is not base64, and valid base64 of a
  // broken PNG, both show only as an empty picture.
  q.SetImageBase64(u"pas du base64 !");
  EXPECT_TRUE(q.Image().EstVide());
  q.SetImageBase64(DepuisUtf8(EncoderBase64Lignes(LCorrompue)));
  EXPECT_TRUE(q.Image().EstVide());
  UString LTexte;
  EXPECT_FALSE(q.GetPngBytesBase64(LTexte));
  // Small enough to fit the box, so the bytes are kept unreduced and can be compared exactly at
  // the end.
  const std::vector<uint8_t> LPng = EncoderPNG(Uni(100, 10));
  q.SetImageBase64(DepuisUtf8(EncoderBase64Lignes(LPng)));
  ASSERT_TRUE(q.GetPngBytesBase64(LTexte));
  EXPECT_EQ(q.Image().Largeur, 100);
  // The text is broken after every 76 characters, which stand for 57 bytes. This PNG is longer
  // than that, so a first break exists to be checked, and the decoder must accept it.
  EXPECT_EQ(LTexte.substr(76, 2), u"\r\n");
  EXPECT_EQ(DecoderBase64(VersUtf8(LTexte)), LPng);
}

}  // namespace questionnaire_test

}  // namespace tessaron
