// The import of publishers' exercise bases: the four kinds read into
// questions with their statements, styles and messages; the exercises left
// out and how they count; the quizzes of a subject, a domain or a notion,
// split at 100 points; the files refused whole, and hostile ones that
// create nothing and open nothing outside their folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "essais/CheminsEssai.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/ConversionImage.h"
#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/ImportQCM.h"
#include "school/teaching/UtilitaireImportNathan.h"
#include "school/teaching/tests/QCMEssai.h"

namespace tessaron {
namespace essai_import_nathan {

using namespace essai_structure;

// Reads the file in binary mode, so its bytes reach the loader untranslated. EXPECT rather than
// ASSERT, which cannot be used in a function that returns a value: a file that does not open marks
// the test failed and yields an empty string, and the test goes on with it.
std::string Fixture(const std::string& ANom) {
  std::ifstream f(essai::CheminSources(TESSARON_EXERCICES_ESSAI) / ANom, std::ios::binary);
  EXPECT_TRUE(f.good()) << ANom;
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Octets(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// Binds the two prefixes of the elements written below. Base() puts it on the root, so the texts
// pasted inside need no declaration of their own.
const std::string KEspaces =
    R"(xmlns:exo="http://editions-exemple.test/dtd/exo" xmlns:voc="http://editions-exemple.test/dtd/voc")";

// One subject, one domain of it, two notions of the domain.
std::string Base(const std::string& AExercices, const std::string& AEspaces = KEspaces) {
  // The ids chain the levels: N1 and N2 name D1, which names M1. The titles expected further down
  // come from here, such as "Fractions - Simplifier" for N1, the domain's label and then the
  // notion's. AExercices is pasted as it stands, so it must be well-formed XML with its special
  // characters already escaped.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bdExoInteract " + AEspaces +
         "><voc:matieres><voc:matiere id=\"M1\">Mathématiques</voc:matiere></voc:matieres>"
         "<voc:domaines><voc:domaine matieres=\"M1\" id=\"D1\">Fractions</voc:domaine>"
         "</voc:domaines><voc:notions>"
         "<voc:notion domaines=\"D1\" id=\"N1\"><voc:notionTitre>Simplifier</voc:notionTitre>"
         "</voc:notion><voc:notion domaines=\"D1\" id=\"N2\"><voc:notionTitre>Comparer"
         "</voc:notionTitre></voc:notion></voc:notions>" +
         AExercices + "</bdExoInteract>";
}

// Shared by the cases that test something other than the statement: an exercise without one is
// left out before its kind is counted, so a case lacking it would stop there and not reach the
// reason it is named for.
const std::string KConsigne = "<exo:consigne><p>Énoncé</p></exo:consigne>";

// A multiple-choice exercise of the notion, one right answer of two.
std::string Choix(const std::string& ANotion, const std::string& AApresConsigne = "") {
  // ANotion goes into the attribute unchanged, which lets a case pass an unknown id or "N1 N2".
  // AApresConsigne lands between the statement and the items, the place where the picture cases
  // put their imgBloc.
  return "<exo:QCMU notions=\"" + ANotion + "\" type=\"qcm\">" + KConsigne + AApresConsigne +
         "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU>"
         "<exo:itemQCMU valCorrige=\"0\">b</exo:itemQCMU></exo:listItemQCMU></exo:QCMU>";
}

// Goes through the import's own loader, so the tests read a document as a real import does. A text
// that does not load marks the test failed, and the document is returned all the same.
TDocumentXML Document(const std::string& s) {
  TDocumentXML d;
  EXPECT_TRUE(ChargerDocumentImportQCM(Octets(s), CCleChiffrementQCMParDefaut, d));
  return d;
}

// An answer as the tests compare it.
struct TReponse {
  // Three texts in a row of one type: the rows of the expected tables must keep the order answer,
  // association, message, or a swapped pair would still build.
  UString Texte, Association, Retour;
  int32_t Fraction;
  bool Bonne;
  friend bool operator==(const TReponse&, const TReponse&) = default;
  // Lets GoogleTest print an answer as readable text when a comparison fails, in place of its raw
  // bytes. It is a friend inside the type so that the lookup by argument finds it, also for the
  // elements of a vector.
  friend std::ostream& operator<<(std::ostream& o, const TReponse& r) {
    return o << VersUtf8(r.Texte) << "|" << VersUtf8(r.Association) << "|" << VersUtf8(r.Retour)
             << "|" << r.Fraction << "|" << r.Bonne;
  }
};

// Keeps the order of the question's elements, so comparing two results also checks the order of
// the answers.
std::vector<TReponse> Reponses(const TQuestion& q) {
  std::vector<TReponse> r;
  for (const auto& e : q.Elements())
    r.push_back({e->FAnswer, e->FAssociation, e->FFeedback, e->FFraction, e->FBonneReponse});
  return r;
}

// Reads the file straight into questions, with no school base behind it: what is checked is the
// reading alone. Storage of the same six exercises is checked by TheFourKindsStoredInTheirQuizzes.
TEST(LectureExercices, TheFourKindsAsQuestions) {
  const TDocumentXML d = Document(Fixture("exercices.xml"));
  UString LLibelle, LNiveau;
  TComptesImportQCM c;
  const TArrayQuestions q = TUtilitaireImportNathan::ImportNathan(&d, {}, LLibelle, LNiveau, c);
  EXPECT_EQ(LLibelle, u"Mathématiques");
  EXPECT_EQ(LNiveau, u"Cinquième");
  // Each exercise found ends up either ignored or converted, so the three counts must balance: 6 =
  // 0 + 6 here, and 2 = 1 + 1 in the cases of exercises left out.
  EXPECT_EQ(c.Trouvees, 6);
  EXPECT_EQ(c.Ignorees, 0);
  EXPECT_EQ(c.Converties, 6);
  // By the kind read: both choices under the multiple one.
  EXPECT_EQ(c.ParType[GEQ_MultiChoice], 2);
  EXPECT_EQ(c.ParType[GEQ_SingleChoice], 0);
  // Counted by the exercise read and not by the question made: the two typed exercises count here,
  // though the one with a single blank becomes GEQ_ShortAnswer and the one with two becomes
  // GEQ_ClozeField. The four kinds add up to the six found: 2 + 2 + 1 + 1.
  EXPECT_EQ(c.ParType[GEQ_ShortAnswer], 2);
  EXPECT_EQ(c.ParType[GEQ_Matching], 1);
  EXPECT_EQ(c.ParType[GEQ_ClozeVariable], 1);
  // Must stop the test: the loop below runs over q and indexes LAttendu by the same i, so a
  // seventh question would read past the table.
  ASSERT_EQ(q.size(), 6u);
  using R = std::vector<TReponse>;
  // One row per exercise, in the order of the file. The fractions share 100 among the right
  // answers: two right choices get 50 each, a lone one 100. The cloze kinds have no answer
  // elements, as their answers are written inside the statement's blanks.
  struct {
    TypeGenreExerciceDeQuestionnaire Genre;
    UString Nom, Enonce;
    R Reponses;
  } const LAttendu[] = {
      // Three choices, two right; no message for a multiple choice.
      {GEQ_MultiChoice,
       u"Fractions - Simplifier",
       u"Quelles fractions valent <em><strong>un demi</strong></em>",
       {{u"2/4", u"", u"", 50, true}, {u"2/3", u"", u"", 0, false}, {u"3/6", u"", u"", 50, true}}},
      // The last attempt's message before the plain failure one.
      {GEQ_SingleChoice,
       u"Fractions - Simplifier",
       u"La fraction <sub>1</sub>",
       {{u"Oui", u"", u"Bravo", 100, true}, {u"Non", u"", u"Relis la règle", 0, false}}},
      // One blank: the same word twice is one answer; 5 characters give 8
      // underscores between spaces.
      {GEQ_ShortAnswer,
       u"Fractions - Simplifier",
       u"<div>Complète.<br /><br />Le ________ fin</div>",
       {{u"mot", u"", u"", 50, true}, {u"autre", u"", u"", 50, true}}},
      // Two blanks: free blanks in the lines.
      {GEQ_ClozeField,
       u"Fractions - Comparer",
       u"<div>Complète les deux.<br /><br />A{:SHORTANSWER:%100%un#}<br />"
       u"B{:SHORTANSWER:%100%deux#}C</div>",
       {}},
      // One item naming two: two pairs of one left-hand text.
      {GEQ_Matching,
       u"Fractions - Comparer",
       u"Relie.<br /><span style=\"color: #FF0000;\">rouge</span>",
       {{u"1/2", u"2/4", u"", 0, false}, {u"1/2", u"3/6", u"", 0, false}}},
      // Adjacent list blanks one space apart, the right value first.
      {GEQ_ClozeVariable,
       u"Fractions - Comparer",
       u"<div>Choisis.<br /><br />1/2 est{:MULTICHOICE:%100%plus grand#~%0%plus petit#} "
       u"{:MULTICHOICE:%100%plus petit#~%0%plus grand#}que 1/3</div>",
       {}},
  };
  for (size_t i = 0; i < q.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(q[i]->FType, LAttendu[i].Genre);
    EXPECT_EQ(q[i]->FNameID, LAttendu[i].Nom);
    EXPECT_EQ(q[i]->EnonceHTML(), LAttendu[i].Enonce);
    EXPECT_EQ(Reponses(*q[i]), LAttendu[i].Reponses);
    EXPECT_EQ(q[i]->Note(), 1);
    // No exercise of this file is left out, so the rank in the file equals the index in the
    // result. A file with ignored exercises would need its ranks written out in the table.
    EXPECT_EQ(q[i]->FRangFichier, int32_t(i));
  }
}

// The nesting is fixed by the reader and not by the order of the attributes: i stands before b in
// the first span, yet strong comes out innermost. The value does not matter as long as it is not
// empty: i="x" works like b="1".
TEST(LectureExercices, StylesInTheirOrder) {
  struct {
    const char* Nom;
    std::string Span;
    UString Enonce;
  } const LCas[] = {
      {"bold and italic", R"(<span i="x" b="1">t</span>)", u"<em><strong>t</strong></em>"},
      {"underline, superscript", R"(<span u="1" sup="1">t</span>)",
       u"<sup><span style=\"text-decoration: underline;\">t</span></sup>"},
      {"background colour", R"(<span bgcolorRGB="00ff00">t</span>)",
       u"<span style=\"background-color: #00ff00;\">t</span>"},
      {"an empty value applies nothing", R"(<span b="">t</span>)", u"t"},
      // A colour that is no hexadecimal text does not reach the markup.
      {"a colour that is not one", R"(<span colorRGB="red;&quot; onclick=&quot;x">t</span>)", u"t"},
      {"a break inside a span is a space", R"(<span b="1">a<br/>b</span>)",
       u"<strong>a b</strong>"},
      {"markup written as text goes", R"(<span>a&lt;b&gt;c&lt;/b&gt;</span>)", u"ac"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The span stands directly in the statement, with no paragraph around it, so the question's
    // statement is the markup of the span and nothing else. One right item is enough for the
    // exercise to be kept.
    const TDocumentXML d =
        Document(Base("<exo:QCMU notions=\"N1\" type=\"qcu\"><exo:consigne>" + c.Span +
                      "</exo:consigne><exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a"
                      "</exo:itemQCMU></exo:listItemQCMU></exo:QCMU>"));
    UString l, n;
    TComptesImportQCM x;
    const TArrayQuestions q = TUtilitaireImportNathan::ImportNathan(&d, {}, l, n, x);
    // Stops this test before q[0] is read when the exercise was left out.
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0]->EnonceHTML(), c.Enonce);
  }
}

// The counts show at which step an exercise was left out. A fault of the notion, the element, the
// statement or the picture's src is met before the kind is counted, so ParType stays untouched. A
// fault of the type, the items, the blanks, the pairs or the lists is met after it, so the kind
// counts although no question comes out.
TEST(LectureExercices, ExercisesLeftOutAndCounted) {
  // Left open on purpose: it starts a list and a line, and each case that uses it has to close
  // itemTTRS and listItemTTRS itself.
  const std::string LLigne = "<exo:listItemTTRS><exo:itemTTRS>a";
  // The two cases past the bound are sized from KTailleMaxEnonceExercice, so they follow it when
  // it changes. The list value is one character too long by itself. The left-hand text of the
  // pairs is half the bound and fits, but its item names "d" three times, and three copies of it
  // make one and a half times the bound.
  struct {
    const char* Nom;
    std::string Exercice;
    // The kind counted as read; GEQ_Inconnu: none.
    TypeGenreExerciceDeQuestionnaire Compte;
  } const LCas[] = {
      {"an unknown notion", Choix("N9"), GEQ_Inconnu},
      {"a notion's id naming two", Choix("N1 N2"), GEQ_Inconnu},
      {"an unknown element", "<exo:AUTRE notions=\"N1\">" + KConsigne + "</exo:AUTRE>",
       GEQ_Inconnu},
      {"no statement",
       "<exo:QCMU notions=\"N1\" type=\"qcm\"><exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">"
       "a</exo:itemQCMU></exo:listItemQCMU></exo:QCMU>",
       GEQ_Inconnu},
      {"an empty statement",
       "<exo:QCMU notions=\"N1\" type=\"qcm\"><exo:consigne><p/></exo:consigne>"
       "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>"
       "</exo:QCMU>",
       GEQ_Inconnu},
      {"a picture without src", Choix("N1", "<imgBloc/>"), GEQ_Inconnu},
      {"a choice without type",
       "<exo:QCMU notions=\"N1\">" + KConsigne +
           "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>"
           "</exo:QCMU>",
       GEQ_MultiChoice},
      {"a choice of another type",
       "<exo:QCMU notions=\"N1\" type=\"QCM\">" + KConsigne +
           "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>"
           "</exo:QCMU>",
       GEQ_MultiChoice},
      {"no right answer",
       "<exo:QCMU notions=\"N1\" type=\"qcm\">" + KConsigne +
           "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"0\">a</exo:itemQCMU></exo:listItemQCMU>"
           "</exo:QCMU>",
       GEQ_MultiChoice},
      {"items without valCorrige",
       "<exo:QCMU notions=\"N1\" type=\"qcm\">" + KConsigne +
           "<exo:listItemQCMU><exo:itemQCMU>a</exo:itemQCMU></exo:listItemQCMU></exo:QCMU>",
       GEQ_MultiChoice},
      {"an empty typed answer",
       "<exo:TTRS notions=\"N1\">" + KConsigne + LLigne +
           "<exo:trouSaisie><exo:rep>x</exo:rep><exo:rep> </exo:rep></exo:trouSaisie>b"
           "</exo:itemTTRS></exo:listItemTTRS></exo:TTRS>",
       GEQ_ShortAnswer},
      {"a typed line without blank",
       "<exo:TTRS notions=\"N1\">" + KConsigne + LLigne +
           "</exo:itemTTRS></exo:listItemTTRS></exo:TTRS>",
       GEQ_ShortAnswer},
      {"a second blank of two different values",
       "<exo:TTRS notions=\"N1\">" + KConsigne + LLigne +
           "<exo:trouSaisie><exo:rep>x</exo:rep></exo:trouSaisie>"
           "<exo:trouSaisie><exo:rep>y</exo:rep><exo:rep>z</exo:rep></exo:trouSaisie>"
           "</exo:itemTTRS></exo:listItemTTRS></exo:TTRS>",
       GEQ_ShortAnswer},
      // The blank's syntax cannot be steered by a value.
      {"a blank value that would close its blank",
       "<exo:TTRS notions=\"N1\">" + KConsigne + LLigne +
           "<exo:trouSaisie><exo:rep>x}{:MULTICHOICE:%100%y</exo:rep></exo:trouSaisie>"
           "<exo:trouSaisie><exo:rep>z</exo:rep></exo:trouSaisie>"
           "</exo:itemTTRS></exo:listItemTTRS></exo:TTRS>",
       GEQ_ShortAnswer},
      {"three lists of pairs",
       "<exo:REL notions=\"N1\">" + KConsigne +
           "<exo:listItemREL><exo:itemREL id=\"g\" valsCorrige=\"d\">1</exo:itemREL>"
           "</exo:listItemREL><exo:listItemREL><exo:itemREL id=\"d\">2</exo:itemREL>"
           "</exo:listItemREL><exo:listItemREL/></exo:REL>",
       GEQ_Matching},
      {"pairs naming no item",
       "<exo:REL notions=\"N1\">" + KConsigne +
           "<exo:listItemREL><exo:itemREL id=\"g\" valsCorrige=\"x\">1</exo:itemREL>"
           "</exo:listItemREL><exo:listItemREL><exo:itemREL id=\"d\">2</exo:itemREL>"
           "</exo:listItemREL></exo:REL>",
       GEQ_Matching},
      {"a list of values without id",
       "<exo:TTRLGD notions=\"N1\">" + KConsigne +
           "<exo:listValPredef><exo:v id=\"1\">x</exo:v></exo:listValPredef>"
           "<exo:listItemTTRLGD><exo:itemTTRLGD>a</exo:itemTTRLGD></exo:listItemTTRLGD>"
           "</exo:TTRLGD>",
       GEQ_ClozeVariable},
      {"an empty value",
       "<exo:TTRLGD notions=\"N1\">" + KConsigne +
           "<exo:listValPredef id=\"L\"><exo:v id=\"1\"/></exo:listValPredef>"
           "<exo:listItemTTRLGD><exo:itemTTRLGD>a</exo:itemTTRLGD></exo:listItemTTRLGD>"
           "</exo:TTRLGD>",
       GEQ_ClozeVariable},
      {"list values past the bound",
       "<exo:TTRLGD notions=\"N1\">" + KConsigne + "<exo:listValPredef id=\"L\"><exo:v id=\"1\">" +
           std::string(KTailleMaxEnonceExercice + 1, 'x') +
           "</exo:v></exo:listValPredef><exo:listItemTTRLGD><exo:itemTTRLGD>a<exo:trouValPredef "
           "listValPredef=\"L\" valsCorrige=\"1\"/></exo:itemTTRLGD></exo:listItemTTRLGD>"
           "</exo:TTRLGD>",
       GEQ_ClozeVariable},
      // One long left-hand text paired many times.
      {"pairs past the bound",
       "<exo:REL notions=\"N1\">" + KConsigne +
           "<exo:listItemREL><exo:itemREL id=\"g\" "
           "valsCorrige=\"d d d\">" +
           std::string(KTailleMaxEnonceExercice / 2, 'x') +
           "</exo:itemREL></exo:listItemREL><exo:listItemREL><exo:itemREL id=\"d\">2"
           "</exo:itemREL></exo:listItemREL></exo:REL>",
       GEQ_Matching},
      {"no lines",
       "<exo:TTRLGD notions=\"N1\">" + KConsigne +
           "<exo:listValPredef id=\"L\"><exo:v id=\"1\">x</exo:v></exo:listValPredef></exo:TTRLGD>",
       GEQ_ClozeVariable},
  };
  // The exercise under test comes first and a good one on N2 second, so a case also proves that a
  // left-out exercise does not stop the reading of what follows it.
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Beside an exercise that reads, which stays.
    const TDocumentXML d = Document(Base(c.Exercice + Choix("N2")));
    UString l, n;
    TComptesImportQCM x;
    const TArrayQuestions q = TUtilitaireImportNathan::ImportNathan(&d, {}, l, n, x);
    EXPECT_EQ(q.size(), 1u);
    EXPECT_EQ(x.Trouvees, 2);
    EXPECT_EQ(x.Ignorees, 1);
    EXPECT_EQ(x.Converties, 1);
    // The vectors are compared whole, so the length matters as well: one entry per kind up to
    // GEQ_Essay. Kinds that are not named here must be 0.
    std::vector<int32_t> LParType(GEQ_Essay + 1, 0);
    // The good exercise, which counts under the multiple choice like any QCMU.
    LParType[GEQ_MultiChoice] = 1;
    // Adds to the good one when the kinds are the same: "no right answer" expects 2 under
    // GEQ_MultiChoice, while "three lists of pairs" expects 1 there and 1 under GEQ_Matching.
    if (c.Compte != GEQ_Inconnu) ++LParType[c.Compte];
    EXPECT_EQ(x.ParType, LParType);
  }
}

// The vocabulary is a tree: a collection holds groups, and each group holds its own collection in
// Childs. The pointers a, d and n are kept while more groups are added and compared afterwards, so
// a group must keep its address as the collections grow.
TEST(LectureExercices, TheVocabularysGroups) {
  TGroupementsNathan m;
  TGroupementNathan* a = m.AddGpt(u"M1", u"Maths", nullptr, gnMatiere);
  // The group is dereferenced from here on, so a null one must end the test.
  ASSERT_NE(a, nullptr);
  // An id already there gives its group unchanged; no id or label, none.
  EXPECT_EQ(m.AddGpt(u"M1", u"Autre", nullptr, gnMatiere), a);
  EXPECT_EQ(a->Desc, u"Maths");
  // A refusal is told by a null pointer and not by an exception, so a caller has to check the
  // result before it adds children to it.
  EXPECT_EQ(m.AddGpt(u"", u"X", nullptr, gnMatiere), nullptr);
  EXPECT_EQ(m.AddGpt(u"M2", u"", nullptr, gnMatiere), nullptr);
  TGroupementNathan* d = a->Childs.AddGpt(u"D1", u"Fractions", a, gnDomaine);
  TGroupementNathan* n = d->Childs.AddGpt(u"N1", u"Simplifier", d, gnNotion);
  // Gives the id N1 a second time, as a domain under another subject. The id alone is then
  // ambiguous, and the searches below can only succeed if they take the kind into account.
  m.AddGpt(u"M3", u"Français", nullptr, gnMatiere)
      ->Childs.AddGpt(u"N1", u"Autre", nullptr, gnDomaine);
  // This search goes down through all levels and wants both the id and the kind: N1 is the notion
  // under M1 when asked as gnNotion, and the domain "Autre" under M3 when asked as gnDomaine.
  EXPECT_EQ(m.RecurseGroupementById(u"N1", gnNotion), n);
  EXPECT_EQ(m.RecurseGroupementById(u"D1", gnDomaine), d);
  EXPECT_EQ(m.RecurseGroupementById(u"N1", gnDomaine)->Desc, u"Autre");
  // Ids are compared with their case: "n1" does not find N1.
  EXPECT_EQ(m.RecurseGroupementById(u"n1", gnNotion), nullptr);
  // Unlike the recursive search, this one looks only at the groups held directly by m. D1 lies one
  // level down, under M1, so it is not found.
  EXPECT_EQ(m.GroupementById(u"D1"), nullptr);
}

// GoogleTest builds a new object for each test, so each starts with its own school and its own
// teacher, who owns the quizzes imported. Within one test the base keeps its quizzes, hence the
// calls to Vider() in the tests that loop over cases.
class ImportNathan : public ::testing::Test {
 protected:
  ImportNathan() {
    essai_qcm::InscrireFichiers(&*E.Base, &E.Journal);
    TypeProfesseur p;
    E.Base->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"PROF";
    Prof = E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  // Starts from a document already loaded, so the recognition of the format is not involved and
  // the grouping can be chosen. Comptes holds the figures of the latest import only: the loop over
  // three groupings expects 5 converted each time, not 5, 10 and 15.
  int32_t Importer(const std::string& ATexte, TypeGroupementNathan AGroupe = gnNotion) {
    const TDocumentXML d = Document(ATexte);
    return ImporterNathan(&*E.Base, d, {}, AGroupe, GPQ_Professeur, Prof, 0, Comptes);
  }
  // (title, number of questions) of each quiz, in creation order.
  std::vector<std::pair<UString, int32_t>> Quiz() {
    std::vector<std::pair<UString, int32_t>> r;
    for (uint32_t n : E.Base->XiQCM()->GetNumerosArticles())
      r.emplace_back(E.Base->XiQCM()->Article(n).Libelle,
                     E.Base->XiQCM()->Article(n).NombreQuestionsTotal);
    return r;
  }
  // Looks at both tables an import can fill, the quizzes and the external files: a file record
  // left behind without its quiz would count as something created.
  bool RienCree() {
    return E.Base->XiQCM()->NbArticles() == 0 && E.Base->XiFichierExterne()->NbArticles() == 0;
  }

  TEcoleEssai E;
  uint32_t Prof = 0;
  TComptesImportQCM Comptes;
};

TEST_F(ImportNathan, OneQuizPerSubjectDomainOrNotion) {
  uint32_t LEditeur = 0;
  // The publisher must exist before the import: its name is what lets the questions bear its
  // Ident. Without it they get 0, as the test of 150 exercises shows.
  E.Service<IServiceQCMEditeur>()->Creer(KNomEditeurExercices, LEditeur);
  // The notions alternate, so the expected 3 and 2 prove that exercises are gathered by notion
  // over the whole file and not by runs of neighbours. At one point each, the five stay far below
  // 100 and no quiz is split.
  const std::string LFichier =
      Base(Choix("N1") + Choix("N2") + Choix("N1") + Choix("N2") + Choix("N1"));
  using V = std::vector<std::pair<UString, int32_t>>;
  struct {
    TypeGroupementNathan Groupe;
    V Quiz;
  } const LCas[] = {
      {gnNotion, {{u"Fractions - Simplifier", 3}, {u"Fractions - Comparer", 2}}},
      {gnDomaine, {{u"Fractions", 5}}},
      {gnMatiere, {{u"Mathématiques", 5}}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int(c.Groupe));
    // Quiz() lists the whole table, so the quizzes of the grouping before must go first. The
    // publisher stays.
    E.Base->XiQCM()->Vider();
    EXPECT_EQ(Importer(LFichier, c.Groupe), int32_t(c.Quiz.size()));
    EXPECT_EQ(Quiz(), c.Quiz);
    EXPECT_EQ(Comptes.Converties, 5);
    TQuestionnaireBase m(&*E.Base);
    for (uint32_t n : E.Base->XiQCM()->GetNumerosArticles()) {
      EXPECT_EQ(E.Base->XiQCM()->Article(n).GenreProprietaire, GPQ_Professeur);
      EXPECT_FALSE(E.Base->XiQCM()->Article(n).Solutions.FBuffer.empty());
      // Questions are read back from the stored quiz, so these checks cover the writing as well as
      // the import.
      for (const auto& q : m->GetQuestionsQCM(n)) {
        EXPECT_EQ(q->FIdentEditeur, E.Base->XiQCMEditeur()->GetIdent(LEditeur));
        EXPECT_EQ(q->Note(), 1);
        // The name of a question keeps its domain and notion in all three groupings, also when the
        // quiz is titled by the domain or the subject alone.
        EXPECT_TRUE(q->FNameID == u"Fractions - Simplifier" ||
                    q->FNameID == u"Fractions - Comparer")
            << VersUtf8(q->FNameID);
      }
    }
  }
}

// Every kind survives its quiz's document: written, stored and read back.
TEST_F(ImportNathan, TheFourKindsStoredInTheirQuizzes) {
  EXPECT_EQ(Importer(Fixture("exercices.xml")), 2);
  using V = std::vector<std::pair<UString, int32_t>>;
  EXPECT_EQ(Quiz(), (V{{u"Fractions - Simplifier", 3}, {u"Fractions - Comparer", 3}}));
  // One list per quiz, in creation order, and inside it the order of the file. The kinds must come
  // back exact: the single choice and the two-blank cloze were counted under another kind when
  // read, but are stored under their own.
  const std::vector<std::vector<TypeGenreExerciceDeQuestionnaire>> LGenres{
      {GEQ_MultiChoice, GEQ_SingleChoice, GEQ_ShortAnswer},
      {GEQ_ClozeField, GEQ_Matching, GEQ_ClozeVariable}};
  TQuestionnaireBase m(&*E.Base);
  const std::vector<uint32_t> LQuiz = E.Base->XiQCM()->GetNumerosArticles();
  for (size_t i = 0; i < LQuiz.size(); ++i) {
    std::vector<TypeGenreExerciceDeQuestionnaire> g;
    for (const auto& q : m->GetQuestionsQCM(LQuiz[i])) g.push_back(q->FType);
    EXPECT_EQ(g, LGenres[i]);
    EXPECT_FALSE(E.Base->XiQCM()->Article(LQuiz[i]).Solutions.FBuffer.empty());
  }
}

// One point each: the first quiz is full at 100 questions and the other 50 go to a second. Its
// title is the same with " 1" added, so two quizzes of one owner can be told apart.
TEST_F(ImportNathan, AHundredAndFiftyExercisesMakeTwoQuizzes) {
  std::string LExercices;
  for (int i = 0; i < 150; ++i) LExercices += Choix("N1");
  // Through the import of any quiz file: the format is recognised.
  TComptesImportQCM c;
  EXPECT_EQ(
      ImporterQCM(&*E.Base, Octets(Base(LExercices)), u"exercices.xml", GPQ_Professeur, Prof, 0, c),
      2);
  using V = std::vector<std::pair<UString, int32_t>>;
  EXPECT_EQ(Quiz(), (V{{u"Fractions - Simplifier", 100}, {u"Fractions - Simplifier 1", 50}}));
  EXPECT_EQ(c.Trouvees, 150);
  EXPECT_EQ(c.Converties, 150);
  // Without a publisher of that name, the questions are the owner's own.
  TQuestionnaireBase m(&*E.Base);
  // The notion grouping is the one used when a file comes through ImporterQCM, which takes no
  // grouping, and the questions then get 0 as publisher.
  EXPECT_EQ(m->GetQuestionsQCM(E.Base->XiQCM()->GetNumerosArticles().front())[0]->FIdentEditeur,
            0u);
}

// A file system that notes every path it is asked to open or look at.
class TSystemeTemoin : public TSystemeFichiersPosix {
 public:
  // The path is noted before the call is passed on, so an attempt that fails counts as well. The
  // real work is still done by the parent class, and the import behaves as it would without the
  // witness.
  int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode) override {
    Vus.push_back(AChemin);
    return TSystemeFichiersPosix::Ouvrir(AChemin, ADrapeaux, AMode);
  }
  // Looking at a file's state is noted like opening it: a mere test for existence outside the
  // folder would already give the import away.
  int EtatChemin(const std::string& AChemin, struct stat* AEtat) override {
    Vus.push_back(AChemin);
    return TSystemeFichiersPosix::EtatChemin(AChemin, AEtat);
  }
  // Grows over the whole test. A loop over cases has to clear it, or a path seen in one case would
  // be held against the next.
  std::vector<std::string> Vus;
};

// The exercise base copied into <temp>/a/b/, with a sentinel in <temp>.
class FichierExercices : public ImportNathan {
 protected:
  FichierExercices() {
    // The process id and the name of the test make the folder distinct, so tests run at the same
    // time in several processes do not share or remove each other's files.
    Racine = std::filesystem::temp_directory_path() /
             ("exercices-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Racine / "a/b/images");
    // A picture that can be decoded, and not just any bytes: if the import did follow a path to
    // it, the question would get an image and the test would notice. It lies two levels above the
    // folder of the exercise file, where "../../x.png" leads.
    std::ofstream(Racine / "x.png", std::ios::binary) << Png();
  }
  ~FichierExercices() override {
    std::error_code e;
    // The form with an error code does not throw, as a destructor must not. Symbolic links are
    // removed themselves and not followed.
    std::filesystem::remove_all(Racine, e);
  }
  static std::string Png() {
    // Four by three pixels of three bytes each, so 36 bytes: the buffer's size must match the
    // dimensions given.
    const TImageRVB i{4, 3, std::vector<uint8_t>(4 * 3 * 3, 200)};
    const std::vector<uint8_t> p = EncoderPNG(i, 9);
    return std::string(p.begin(), p.end());
  }
  // The import of the text written as a/b/exercices.xml, on a noting file
  // system.
  int32_t ImporterFichier(const std::string& ATexte) {
    // The text is both written to disk and passed as bytes. The path given to the import is what a
    // relative src can be resolved against, such as "images/bon.png" in a/b.
    const std::filesystem::path f = Racine / "a/b/exercices.xml";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the import starts.
    std::ofstream(f, std::ios::binary) << ATexte;
    // Covers the import alone, and ends on return as well as when the import throws. Temoin
    // belongs to the fixture and outlives it, so its paths can be read afterwards.
    TSubstitutionSystemeFichiers s(Temoin);
    return ImporterQCM(&*E.Base, Octets(ATexte), U(f.string()), GPQ_Professeur, Prof, 0, Comptes);
  }
  // Two signs of an escape: a path with the word "sentinelle" in it, or one that comes down to
  // x.png once its dots are worked out. That is done on the text alone, without the disk:
  // <Racine>/a/b/../../x.png becomes <Racine>/x.png. A link is therefore not resolved, and opening
  // one that leads to x.png would not show here.
  bool SentinelleVue() const {
    for (const std::string& v : Temoin.Vus)
      if (v.find("sentinelle") != std::string::npos ||
          std::filesystem::path(v).lexically_normal() == Racine / "x.png")
        return true;
    return false;
  }
  // Looks at the first question of the first quiz only. There must be at least one quiz, as
  // front() needs an element, so call it after an import that created one.
  bool AvecImage() {
    TQuestionnaireBase m(&*E.Base);
    const TArrayQuestions q = m->GetQuestionsQCM(E.Base->XiQCM()->GetNumerosArticles().front());
    return !q.empty() && !q[0]->Image().EstVide();
  }

  std::filesystem::path Racine;
  TSystemeTemoin Temoin;
};

TEST_F(FichierExercices, HostileFilesCreateNothing) {
  // Begins with the eight signature bytes of a PNG and has no picture after them, so a check of
  // the signature alone would accept it and only the decoding can tell.
  std::ofstream(Racine / "a/b/images/corrompue.png", std::ios::binary) << "\x89PNG\r\n\x1a\n rien";
  // The three ways an import can end: Rien returns 0 without an exception, Refus throws
  // EDocumentQCM, SansImage creates the quiz but drops the picture.
  enum TIssue { Rien, Refus, SansImage };
  struct {
    const char* Fichier;
    TIssue Issue;
  } const LCas[] = {
      {"doctype-systeme.xml", Rien},
      {"entite-interne.xml", Rien},
      {"tronque.xml", Rien},
      {"espaces-inconnus.xml", Refus},
      {"sans-espaces.xml", Refus},
      {"listes-en-double.xml", Refus},
      {"valeurs-en-double.xml", Refus},
      {"image-corrompue.xml", Refus},
      {"image-remontee.xml", SansImage},
      {"image-absolue.xml", SansImage},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Fichier);
    // Both tables and the noted paths are emptied before each case. Otherwise RienCree() or
    // SentinelleVue() would answer for an earlier file.
    E.Base->XiQCM()->Vider();
    E.Base->XiFichierExterne()->Vider();
    Temoin.Vus.clear();
    const std::string LTexte = Fixture(c.Fichier);
    switch (c.Issue) {
      case Rien:
        EXPECT_EQ(ImporterFichier(LTexte), 0);
        EXPECT_TRUE(RienCree());
        break;
      case Refus:
        try {
          ImporterFichier(LTexte);
          // Reached only when the import returned instead of throwing. An exception of another
          // type is not caught here and fails the test by itself.
          ADD_FAILURE() << "not refused";
        } catch (const EDocumentQCM& x) {
          // The message of a refusal has to fit on one line.
          EXPECT_EQ(x.Message().find(u'\n'), UString::npos);
        }
        EXPECT_TRUE(RienCree());
        break;
      case SansImage:
        // The exercise stays, without its picture.
        EXPECT_EQ(ImporterFichier(LTexte), 1);
        EXPECT_FALSE(AvecImage());
        break;
    }
    // Checked for each outcome, the refusals included: even a file that ends up refused must not
    // have led to a look at the sentinel on the way.
    EXPECT_FALSE(SentinelleVue());
  }
}

// A src that cannot be used costs the exercise its picture and nothing more, so one quiz is
// expected in the four cases. An imgBloc with no src at all leaves the exercise out, and a damaged
// picture refuses the whole file, as other tests show.
TEST_F(FichierExercices, APictureBesideTheFile) {
  std::ofstream(Racine / "a/b/images/bon.png", std::ios::binary) << Png();
  // The link lies in the right folder and leads to a good picture outside it. Since bon.png holds
  // the same picture and is accepted, the link itself must be what is turned down.
  std::filesystem::create_symlink(Racine / "x.png", Racine / "a/b/images/lien.png");
  // A folder with the name of a picture: it exists, so a test for existence alone would let it
  // through.
  std::filesystem::create_directory(Racine / "a/b/images/dossier.png");
  struct {
    const char* Src;
    bool Image;
  } const LCas[] = {
      {"images/bon.png", true},
      {"images/absente.png", false},
      {"images/lien.png", false},
      {"images/dossier.png", false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Src);
    E.Base->XiQCM()->Vider();
    EXPECT_EQ(ImporterFichier(Base(Choix("N1", "<imgBloc src=\"" + std::string(c.Src) + "\"/>"))),
              1);
    EXPECT_EQ(AvecImage(), c.Image);
  }
}

}  // namespace essai_import_nathan
}  // namespace tessaron
