// The import of Moodle quiz files on a small school with files in memory:
// the split at 100 points and its titles, the category's title readings,
// the mixed cloze blanks, and hostile files that create nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/ImportQCM.h"
#include "school/teaching/tests/QCMEssai.h"
#include "school/teaching/tests/QuestionnaireEssai.h"

namespace tessaron {
namespace essai_import_qcm {

using namespace essai_structure;

std::vector<uint8_t> Octets(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// ANombre single-choice questions of AGrade points under the category
// element ACategorie (its whole text), as a Moodle file.
std::string Moodle(int ANombre, int AGrade, const std::string& ACategorie) {
  TDocumentXML d;
  // The file is made with the writer of the quiz documents, so it has the shape that the import
  // expects. The category "X" is only there to be replaced below.
  NouveauDocumentQCM(d, u"X", u"", u"");
  for (int i = 0; i < ANombre; ++i)
    EcrireQuestionQCM(
        d.DocumentElement(), {},
        *essai::Question(GEQ_SingleChoice, u"q" + U(std::to_string(i)), {u"*a", u"b"}, AGrade));
  std::string s = VersUtf8(d.Xml());
  // 11 is the length of "</category>", so b lies just past the element and the whole of it is cut
  // out. ACategorie must therefore bring its own category tags.
  const size_t a = s.find("<category>"), b = s.find("</category>") + 11;
  s = s.substr(0, a) + ACategorie + s.substr(b);
  // The grade as the file gives it, beyond what a question holds.
  const std::string LEcrit =
      "<defaultgrade>" + std::to_string(std::min(AGrade, 20)) + "</defaultgrade>";
  // The writer does not go above 20, so a grade of 30 is found in the text as 20 and put back to
  // 30. Up to 20 both texts are equal and the replacement changes nothing.
  const std::string LVoulu = "<defaultgrade>" + std::to_string(AGrade) + "</defaultgrade>";
  // The step past the text just written is needed: when both texts are equal, a search from the
  // same place would find it again without end.
  for (size_t p = 0; (p = s.find(LEcrit, p)) != std::string::npos; p += LVoulu.size())
    s.replace(p, LEcrit.size(), LVoulu);
  return s;
}

// Each test gets its own school and a teacher who owns the quizzes. Nothing is emptied inside a
// test unless it does so itself, and some rely on the quizzes of earlier imports staying.
class ImportQCM : public ::testing::Test {
 protected:
  ImportQCM() {
    essai_qcm::InscrireFichiers(&*E.Base, &E.Journal);
    TypeProfesseur p;
    E.Base->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"PROF";
    Prof = E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  // Enters by the bytes of a file, as a real import does. The default name matters: "Fichier quiz"
  // is the title expected when the category gives none, without its folder and extension. AInstall
  // is left empty except where an installation is tested.
  int32_t Importer(const std::string& ATexte, const UString& ANom = u"import/Fichier quiz.xml",
                   const UString& AInstall = {}) {
    return ImporterQCM(&*E.Base, Octets(ATexte), ANom, GPQ_Professeur, Prof, 0, Comptes, AInstall);
  }
  // (title, number of questions) of each quiz, in creation order.
  std::vector<std::pair<UString, int32_t>> Quiz() {
    std::vector<std::pair<UString, int32_t>> r;
    for (uint32_t n : E.Base->XiQCM()->GetNumerosArticles())
      r.emplace_back(E.Base->XiQCM()->Article(n).Libelle,
                     E.Base->XiQCM()->Article(n).NombreQuestionsTotal);
    return r;
  }

  TEcoleEssai E;
  uint32_t Prof = 0;
  TComptesImportQCM Comptes;
};

// A Moodle path, of which only the last part, "Révisions", becomes the title.
const std::string KCategorie = "<category><text>$course$/Top/Révisions</text></category>";

TEST_F(ImportQCM, QuizzesOfAtMostAHundredPoints) {
  // Three questions of 30 make 90 and a fourth would make 120, so five split into 3 and 2. The
  // grade of the file counts: at the 20 the writer stops at, five would make exactly 100.
  EXPECT_EQ(Importer(Moodle(5, 30, KCategorie)), 2);
  using V = std::vector<std::pair<UString, int32_t>>;
  EXPECT_EQ(Quiz(), (V{{u"Révisions", 3}, {u"Révisions - 2", 2}}));
  EXPECT_EQ(Comptes.Trouvees, 5);
  EXPECT_EQ(Comptes.ParType[GEQ_SingleChoice], 5);
  // Seven: the second made with the plain title again, made unique.
  E.Base->XiQCM()->Vider();
  // 3, 3 and 1 questions. The last quiz gets its number as a suffix, " - 3", while the one in the
  // middle has " 1" from being made unique.
  EXPECT_EQ(Importer(Moodle(7, 30, KCategorie)), 3);
  EXPECT_EQ(Quiz(), (V{{u"Révisions", 3}, {u"Révisions 1", 3}, {u"Révisions - 3", 1}}));
  // Each quiz's solutions are stored with it.
  for (uint32_t n : E.Base->XiQCM()->GetNumerosArticles())
    EXPECT_FALSE(E.Base->XiQCM()->Article(n).Solutions.FBuffer.empty());
}

TEST_F(ImportQCM, TheTitleComesFromTheCategoryOrTheFileName) {
  // The same word gives two results: as plain text "Fractions" is the title, while in a CDATA
  // section it is taken neither as a path nor as a header and the name of the file is used.
  struct {
    const char* Nom;
    std::string Categorie;
    UString Titre;
  } const LCas[] = {
      {"a category path", KCategorie, u"Révisions"},
      {"a plain text", "<category><text>Fractions</text></category>", u"Fractions"},
      {"a CDATA section neither path nor header",
       "<category><text><![CDATA[Fractions]]></text></category>", u"Fichier quiz"},
      {"no text", "<category></category>", u"Fichier quiz"},
      {"a header",
       "<category><text><![CDATA[<infos><name>Entête</name></infos>]]></text></category>",
       u"Entête"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    E.Base->XiQCM()->Vider();
    // Quiz().front() below needs a quiz, so a failed import must end the test here.
    ASSERT_EQ(Importer(Moodle(1, 1, c.Categorie)), 1);
    EXPECT_EQ(Quiz().front().first, c.Titre);
  }
}

// Tags outside the kept ones go but their text stays, except for a table, which is replaced whole
// by [TABLEAU]. References are decoded by name and by number alike: &eacute; and &#233; both give
// é. A lone & or < is not taken for markup and remains.
TEST(NettoyerTexteQCM, KeepsBreaksListsParagraphsAndDivisionsOnly) {
  struct {
    const char* Nom;
    UString Texte, Attendu;
  } const LCas[] = {
      {"kept tags", u"<p>a<br />b</p><ul><li>c</li></ul><div>d</div>",
       u"<p>a<br />b</p><ul><li>c</li></ul><div>d</div>"},
      {"other tags go", u"<b>gras</b> <span style=\"x\">s</span>", u"gras s"},
      {"a table", u"avant<table><tr><td>x</td></tr></table>après", u"avant[TABLEAU]après"},
      {"references decoded", u"a &amp; b &eacute; &#233;", u"a & b é é"},
      {"a bad reference keeps the text", u"<i>a</i> & b", u"a & b"},
      {"an open bracket alone", u"a < b", u"a < b"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(NettoyerTexteQCM(c.Texte), c.Attendu);
  }
}

TEST_F(ImportQCM, AKnownSubjectIsMadeWhenMissing) {
  // Builds a CDATA header with a title and a subject, so the cases below differ by the name of the
  // subject only.
  const auto Entete = [](const char* AMatiere) {
    return "<category><text><![CDATA[<infos><name>T</name><matiere>" + std::string(AMatiere) +
           "</matiere></infos>]]></text></category>";
  };
  // The school may already have subjects, so the checks count from here and not from zero.
  const int32_t LAvant = E.Base->XiMatiere()->NbArticles();
  ASSERT_EQ(Importer(Moodle(1, 1, Entete("INCONNUE"))), 1);
  EXPECT_EQ(E.Base->XiMatiere()->NbArticles(), LAvant);
  // A subject that is not recognised does not stop the import: the quiz is made with 0 as its
  // subject and nothing is added to the table. back() is the quiz just created, as the earlier
  // ones are kept.
  EXPECT_EQ(E.Base->XiQCM()->Article(E.Base->XiQCM()->GetNumerosArticles().back()).NumeroMatiere,
            0u);
  ASSERT_EQ(Importer(Moodle(1, 1, Entete("MATHEMATIQUES"))), 1);
  const uint32_t m = E.Base->XiMatiere()->ChercherParLibelle(u"MATHEMATIQUES");
  ASSERT_NE(m, 0u);
  // The code is not in the file, which only gives the name: the import supplies it when it makes
  // the subject.
  EXPECT_EQ(E.Base->XiMatiere()->Article(m).Code, u"MATHS");
  EXPECT_EQ(E.Base->XiQCM()->Article(E.Base->XiQCM()->GetNumerosArticles().back()).NumeroMatiere,
            m);
  // Found the next time.
  ASSERT_EQ(Importer(Moodle(1, 1, Entete("MATHEMATIQUES"))), 1);
  // One more than at the start after three imports: the unknown name added none, and the second
  // import of the known one used the subject already made.
  EXPECT_EQ(E.Base->XiMatiere()->NbArticles(), LAvant + 1);
}

// The first blank decides: blanks of the other kind after it are removed, and the text around them
// stays as it is, so "B  C" keeps both spaces. MC and SA count as the same kinds as MULTICHOICE
// and SHORTANSWER.
TEST(NormaliserTrousQCM, LaterBlanksOfTheOtherKindGo) {
  struct {
    const char* Nom;
    UString Enonce, Attendu;
    bool Supprime, Liste;
  } const LCas[] = {
      {"free then list", u"A {1:SHORTANSWER:=x} B {1:MULTICHOICE:=y~z} C",
       u"A {1:SHORTANSWER:=x} B  C", true, false},
      {"list then free", u"{1:MC:=y~z} et {1:SA:=x}", u"{1:MC:=y~z} et ", true, true},
      {"one kind", u"{1:SA:=x} {1:SA:=w}", u"{1:SA:=x} {1:SA:=w}", false, false},
      {"an open brace alone", u"a { b", u"a { b", false, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    UString e = c.Enonce;
    // Starts as the opposite of what is expected, so a call that left it unset would fail the
    // check. The statement is copied above because the call changes it in place.
    bool LListe = !c.Liste;
    EXPECT_EQ(NormaliserTrousQCM(e, LListe), c.Supprime);
    EXPECT_EQ(e, c.Attendu);
    EXPECT_EQ(LListe, c.Liste);
  }
}

// Each case ends with 0 and without an exception. The oversized one is a good file followed by
// spaces, which XML allows after the root, so its size is the only reason to turn it down.
TEST_F(ImportQCM, HostileOrBrokenFilesCreateNothing) {
  const std::string LBon = Moodle(2, 10, KCategorie);
  const std::string LDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The good file from its root on, without the declaration. The cases can then put a DOCTYPE
  // between the two, the place XML gives it.
  const std::string LCorps = LBon.substr(LBon.find("<quiz"));
  struct {
    const char* Nom;
    std::string Texte;
  } const LCas[] = {
      {"an external document type",
       LDeclaration + "<!DOCTYPE quiz SYSTEM \"file:///etc/tessaron-sentinelle\">\n" + LCorps},
      {"an internal entity", LDeclaration + "<!DOCTYPE quiz [<!ENTITY e \"xxxxxxxx\">]>\n" +
                                 LCorps.substr(0, LCorps.size() - 8) + "&e;</quiz>"},
      {"a truncated document", LBon.substr(0, LBon.size() / 2)},
      {"another root", LDeclaration + "<questionnaire/>"},
      {"no bytes", ""},
      {"too many bytes", LBon + std::string(KTailleMaxImportQCM, ' ')},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Importer(c.Texte), 0);
    // The tables are not emptied between cases, since each must leave them empty. A quiz or a file
    // record left by one would also fail the following ones.
    EXPECT_EQ(E.Base->XiQCM()->NbArticles(), 0);
    EXPECT_EQ(E.Base->XiFichierExterne()->NbArticles(), 0);
  }
  // The same file without them imports.
  EXPECT_EQ(Importer(LBon), 1);
}

TEST_F(ImportQCM, AnInstallationKeepsTheFilesName) {
  // Split in two: both quizzes keep the installed file's name, in two paths.
  ASSERT_EQ(Importer(Moodle(5, 30, KCategorie), u"Révisions.xml", u"editeur/../Révisions.qcm"), 2);
  // Both expected paths start with the owner's folder: the "editeur/.." of the installed name
  // leaves no trace in them. The second quiz goes into a subfolder "2", so both can keep one file
  // name without sharing a path.
  const UString LDossier = E.Base->XiQCM()->DossierProprietaire(GPQ_Professeur, Prof);
  std::vector<UString> LChemins;
  for (uint32_t q : E.Base->XiQCM()->GetNumerosArticles()) {
    EXPECT_EQ(E.Base->XiQCM()->NomFichier(q), u"Révisions.xml");
    LChemins.push_back(E.Base->XiFichierExterne()
                           ->Article(E.Base->XiQCM()->Article(q).NumeroFichierExterne)
                           .CheminRelatif);
  }
  EXPECT_EQ(LChemins,
            (std::vector<UString>{LDossier + u"Révisions.xml", LDossier + u"2\\Révisions.xml"}));
}

// A publisher's file as the installation hands it: its quizzes owned and
// written by the publisher, their questions bearing its Ident.
TEST_F(ImportQCM, APublishersFileOfTheInstallation) {
  // Filled in by Creer(), then passed twice to the import, which takes the number for the owner
  // and for the author.
  uint32_t LEditeur = 0;
  E.Service<IServiceQCMEditeur>()->Creer(u"Éditions", LEditeur);
  const std::filesystem::path LFichier =
      std::filesystem::temp_directory_path() /
      ("qcm-editeur-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".xml");
  std::ofstream(LFichier, std::ios::binary) << Moodle(2, 10, KCategorie);
  // Removes the file on leaving the test, also when an ASSERT ends it early. A shared_ptr calls
  // its deleter even for a null pointer, which a unique_ptr would not do. It must come after
  // LFichier, which the deleter uses by reference.
  const std::shared_ptr<void> LNettoyer(nullptr, [&](void*) {
    std::error_code e;
    std::filesystem::remove(LFichier, e);
  });
  EXPECT_TRUE(ImporterFichierInstallationQCM(&*E.Base, U(LFichier.string()), GPQ_Editeur,
                                             u"Révisions.xml", LEditeur, LEditeur));
  // The number of the quiz is read with front() next, so there must be one.
  ASSERT_EQ(E.Base->XiQCM()->NbArticles(), 1);
  const uint32_t q = E.Base->XiQCM()->GetNumerosArticles().front();
  EXPECT_EQ(E.Base->XiQCM()->Article(q).GenreAuteur, GPQ_Editeur);
  EXPECT_EQ(E.Base->XiQCM()->Article(q).NumeroProprietaire, LEditeur);
  // A publisher's quiz is not private after an installation.
  EXPECT_FALSE(E.Base->XiQCM()->Article(q).StatutPrive);
  TQuestionnaireBase m(&*E.Base);
  for (const auto& x : m->GetQuestionsQCM(q))
    EXPECT_EQ(x->FIdentEditeur, E.Base->XiQCMEditeur()->GetIdent(LEditeur));
  // A file that is not there imports nothing.
  EXPECT_FALSE(ImporterFichierInstallationQCM(&*E.Base, U((LFichier.string() + "-absent")),
                                              GPQ_Editeur, u"Absent.xml", LEditeur, LEditeur));
  // Still the quiz of the first call: the missing file returned false and left the table as it
  // was.
  EXPECT_EQ(E.Base->XiQCM()->NbArticles(), 1);
}

}  // namespace essai_import_qcm
}  // namespace tessaron
