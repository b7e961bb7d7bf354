// The export of a quiz: publisher questions left out and counted, the
// stored quiz untouched, the file name's replaced characters, and the file
// written only inside an export folder below the export root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/structure/DestinationsExport.h"
#include "school/teaching/ExportQCM.h"
#include "school/teaching/tests/QuestionnaireEssai.h"

namespace tessaron {
namespace essai_export_qcm {

using essai::Question;

// Four questions, the second and the fourth a publisher's.
class ExportQCM : public ::testing::Test {
 protected:
  // EXPECT and not ASSERT, since a fatal gtest assertion contains a return that a constructor does
  // not accept. The questions are added between BeginUpdate and EndUpdate, and N and the stored
  // bytes are read only afterwards.
  ExportQCM() {
    essai::TModeleEssai::Nouveau(M, u"Maths / Révisions ?");
    EXPECT_TRUE(M.BeginUpdate());
    for (int i = 0; i < 4; ++i) {
      auto q = Question(GEQ_SingleChoice, u"q" + U(std::to_string(i)), {u"*a", u"b"});
      // Odd indexes get publisher 7, even ones 0: q1 and q3 are to be left out, q0 and q2 kept.
      q->FIdentEditeur = i % 2 ? 7 : 0;
      EXPECT_TRUE(M.AjouterQuestion(*q, -1));
    }
    M.EndUpdate();
    N = M.NumeroQCM();
    // A copy of the bytes, to be compared with the storage after an export.
    Stocke = E.Stockage.Contenus[N];
  }
  // The questions' statements of an exported text.
  static std::vector<UString> Enonces(const std::vector<uint8_t>& AOctets) {
    TDocumentXML d;
    d.ChargerOctets(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    std::vector<UString> r;
    // Reading back in document order lets the comparisons check the order of the questions as well
    // as their number.
    for (const TNoeudXML& q : QuestionsDocumentQCM(d)) {
      TQuestion x;
      LireQuestionQCM(q, 0, x);
      r.push_back(x.EnonceHTML());
    }
    return r;
  }

  // E stands before M because M is built on E's context; members are destroyed in reverse, so M
  // goes first.
  essai::TModeleEssai E;
  TQuestionnaire M{E.Contexte()};
  uint32_t N = 0;
  std::vector<uint8_t> Stocke;
};

TEST_F(ExportQCM, PublisherQuestionsAreLeftOutOfThePlainTextOnly) {
  std::vector<uint8_t> f;
  // Starts at -1, a value no count can have, so an export that left it alone would fail the check
  // below.
  int32_t LFiltrees = -1;
  ASSERT_TRUE(ExporterQCM(M, N, f, LFiltrees));
  EXPECT_EQ(LFiltrees, 2);
  EXPECT_EQ(Enonces(f), (std::vector<UString>{u"q0", u"q2"}));
  EXPECT_EQ(std::string(f.begin(), f.begin() + 5), "<?xml");  // never enciphered
  // Stored as it was, all four questions; nothing selected.
  EXPECT_EQ(E.Stockage.Contenus[N], Stocke);
  // The constructor got N from this same call, hence the saved N in the calls that follow.
  EXPECT_EQ(M.NumeroQCM(), 0u);
  EXPECT_EQ(M.LireNombreQuestionsFichier(N), 4);
  EXPECT_FALSE(ExporterQCM(M, 0, f, LFiltrees));
  EXPECT_FALSE(ExporterQCM(M, N + 100, f, LFiltrees));
}

TEST(NomFichierExportQCM, EachForbiddenCharacterBecomesASpace) {
  // One space for each character, with no merging or trimming: the slash between two spaces gives
  // three in a row, the question mark after a space gives two before the extension.
  EXPECT_EQ(NomFichierExportQCM(u"Maths / Révisions ?"), u"Maths   Révisions  .xml");
  EXPECT_EQ(NomFichierExportQCM(u"a\"b*c/d:e<f>g?h\\i|j"), u"a b c d e f g h i j.xml");
  EXPECT_EQ(NomFichierExportQCM(u"Simple"), u"Simple.xml");
}

TEST_F(ExportQCM, AFileGoesIntoAnExportFolderOnly) {
  const std::filesystem::path LRacine =
      std::filesystem::temp_directory_path() /
      ("export-qcm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // A sibling whose name begins with the root's whole name: comparing the two paths as mere text
  // prefixes would take it for a folder below the root.
  const std::filesystem::path LDehors =
      LRacine.parent_path() / (LRacine.filename().string() + "-dehors");
  std::filesystem::create_directories(LRacine / "qcm");
  std::filesystem::create_directories(LDehors);
  DefinirRacineExport(U(LRacine.string()));
  // A shared_ptr runs its deleter even on a null pointer, so the root is reset and both folders
  // removed on every way out, a failed ASSERT included. Being declared before the stream LLu, it
  // acts after that stream is closed.
  const std::shared_ptr<void> LNettoyer(nullptr, [&](void*) {
    DefinirRacineExport({});
    std::error_code e;
    std::filesystem::remove_all(LRacine, e);
    std::filesystem::remove_all(LDehors, e);
  });
  int32_t LFiltrees = 0;
  // An earlier file of that name is replaced.
  const std::filesystem::path LFichier = LRacine / "qcm" / "Maths   Révisions  .xml";
  // The temporary stream closes at the end of the statement, so the old content is on disk before
  // the export.
  std::ofstream(LFichier) << "ancien";
  ASSERT_TRUE(ExporterQCMDansDossier(M, N, u"qcm", LFiltrees));
  EXPECT_EQ(LFiltrees, 2);
  std::ifstream LLu(LFichier, std::ios::binary);
  const std::vector<uint8_t> LOctets{std::istreambuf_iterator<char>(LLu),
                                     std::istreambuf_iterator<char>()};
  EXPECT_EQ(Enonces(LOctets), (std::vector<UString>{u"q0", u"q2"}));
  // A single entry: the export leaves no second or temporary file beside the replaced one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(LRacine / "qcm"),
                          std::filesystem::directory_iterator()),
            1);
  // A folder that does not exist, one outside the root.
  EXPECT_FALSE(ExporterQCMDansDossier(M, N, u"absent", LFiltrees));
  // A missing folder returns false, whereas one outside the root throws, even though it exists.
  EXPECT_THROW(ExporterQCMDansDossier(M, N, U(LDehors.string()), LFiltrees), EArgumentInvalide);
  // The same outside folder, this time reached by climbing from the root with a relative path.
  EXPECT_THROW(ExporterQCMDansDossier(M, N, u"../" + U(LDehors.filename().string()), LFiltrees),
               EArgumentInvalide);
  EXPECT_TRUE(std::filesystem::is_empty(LDehors));
}

// Every kind the model writes, a publisher's question among them, exported
// and validated against the quiz document's schema (run by the build's
// schema test, which names the schema and the validator).
TEST(SchemaExportQCM, AnExportedFileValidates) {
  const char* LSchema = std::getenv("TESSARON_SCHEMA_QCM");
  const char* LValidateur = std::getenv("TESSARON_XMLLINT");
  if (!LSchema || !LValidateur) GTEST_SKIP() << "run by the schema test";
  essai::TModeleEssai E;
  TQuestionnaire M{E.Contexte()};
  essai::TModeleEssai::Nouveau(M, u"Schéma");
  ASSERT_TRUE(M.BeginUpdate());
  struct {
    TypeGenreExerciceDeQuestionnaire Genre;
    const char16_t* Enonce;
    std::initializer_list<const char16_t*> Reponses;
  } const LQuestions[] = {
      {GEQ_SingleChoice, u"<p>Un</p>", {u"*a", u"b"}},
      {GEQ_MultiChoice, u"Plusieurs", {u"*a", u"*b", u"c"}},
      {GEQ_ShortAnswer, u"Court", {u"Paris"}},
      {GEQ_Matching, u"Paires", {u"un=1", u"deux=2"}},
      {GEQ_ClozeField, u"A {1:SHORTANSWER:=x} B", {}},
      {GEQ_Essay, u"Rédaction", {u"x"}},
  };
  int i = 0;
  for (const auto& q : LQuestions) {
    auto x = Question(q.Genre, q.Enonce, q.Reponses);
    // Only index 1, the multiple choice, gets a publisher; the other five questions reach the
    // validator.
    x->FIdentEditeur = i++ == 1 ? 3 : 0;
    EXPECT_TRUE(M.AjouterQuestion(*x, -1));
  }
  M.EndUpdate();
  std::vector<uint8_t> f;
  int32_t LFiltrees = 0;
  ASSERT_TRUE(ExporterQCM(M, M.NumeroQCM(), f, LFiltrees));
  EXPECT_EQ(LFiltrees, 1);
  const std::filesystem::path LFichier =
      std::filesystem::temp_directory_path() /
      ("schema-qcm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".xml");
  // The temporary stream is flushed and closed at the end of this statement, before the validator
  // opens the file.
  std::ofstream(LFichier, std::ios::binary)
      .write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
  const std::string LCommande = std::string(LValidateur) + " --noout --nonet --relaxng '" +
                                LSchema + "' '" + LFichier.string() + "'";
  // The validator exits with 0 only when the document conforms; otherwise the command is printed
  // so it can be run by hand.
  EXPECT_EQ(std::system(LCommande.c_str()), 0) << LCommande;
  std::error_code e;
  std::filesystem::remove(LFichier, e);
}

}  // namespace essai_export_qcm
}  // namespace tessaron
