// The export of a quiz: publisher questions left out and counted, the
// stored quiz untouched, the file name's replaced characters, and the file
// written only inside an export folder below the export root.
#include <gtest/gtest.h>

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
  ExportQCM() {
    essai::TModeleEssai::Nouveau(M, u"Maths / Révisions ?");
    EXPECT_TRUE(M.BeginUpdate());
    for (int i = 0; i < 4; ++i) {
      auto q = Question(GEQ_SingleChoice, u"q" + U(std::to_string(i)), {u"*a", u"b"});
      q->FIdentEditeur = i % 2 ? 7 : 0;
      EXPECT_TRUE(M.AjouterQuestion(*q, -1));
    }
    M.EndUpdate();
    N = M.NumeroQCM();
    Stocke = E.Stockage.Contenus[N];
  }
  // The questions' statements of an exported text.
  static std::vector<UString> Enonces(const std::vector<uint8_t>& AOctets) {
    TDocumentXML d;
    d.ChargerOctets(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    std::vector<UString> r;
    for (const TNoeudXML& q : QuestionsDocumentQCM(d)) {
      TQuestion x;
      LireQuestionQCM(q, 0, x);
      r.push_back(x.EnonceHTML());
    }
    return r;
  }

  essai::TModeleEssai E;
  TQuestionnaire M{E.Contexte()};
  uint32_t N = 0;
  std::vector<uint8_t> Stocke;
};

TEST_F(ExportQCM, PublisherQuestionsAreLeftOutOfThePlainTextOnly) {
  std::vector<uint8_t> f;
  int32_t LFiltrees = -1;
  ASSERT_TRUE(ExporterQCM(M, N, f, LFiltrees));
  EXPECT_EQ(LFiltrees, 2);
  EXPECT_EQ(Enonces(f), (std::vector<UString>{u"q0", u"q2"}));
  EXPECT_EQ(std::string(f.begin(), f.begin() + 5), "<?xml");  // never enciphered
  // Stored as it was, all four questions; nothing selected.
  EXPECT_EQ(E.Stockage.Contenus[N], Stocke);
  EXPECT_EQ(M.NumeroQCM(), 0u);
  EXPECT_EQ(M.LireNombreQuestionsFichier(N), 4);
  EXPECT_FALSE(ExporterQCM(M, 0, f, LFiltrees));
  EXPECT_FALSE(ExporterQCM(M, N + 100, f, LFiltrees));
}

TEST(NomFichierExportQCM, EachForbiddenCharacterBecomesASpace) {
  EXPECT_EQ(NomFichierExportQCM(u"Maths / Révisions ?"), u"Maths   Révisions  .xml");
  EXPECT_EQ(NomFichierExportQCM(u"a\"b*c/d:e<f>g?h\\i|j"), u"a b c d e f g h i j.xml");
  EXPECT_EQ(NomFichierExportQCM(u"Simple"), u"Simple.xml");
}

TEST_F(ExportQCM, AFileGoesIntoAnExportFolderOnly) {
  const std::filesystem::path LRacine =
      std::filesystem::temp_directory_path() /
      ("export-qcm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  const std::filesystem::path LDehors =
      LRacine.parent_path() / (LRacine.filename().string() + "-dehors");
  std::filesystem::create_directories(LRacine / "qcm");
  std::filesystem::create_directories(LDehors);
  DefinirRacineExport(U(LRacine.string()));
  const std::shared_ptr<void> LNettoyer(nullptr, [&](void*) {
    DefinirRacineExport({});
    std::error_code e;
    std::filesystem::remove_all(LRacine, e);
    std::filesystem::remove_all(LDehors, e);
  });
  int32_t LFiltrees = 0;
  // An earlier file of that name is replaced.
  const std::filesystem::path LFichier = LRacine / "qcm" / "Maths   Révisions  .xml";
  std::ofstream(LFichier) << "ancien";
  ASSERT_TRUE(ExporterQCMDansDossier(M, N, u"qcm", LFiltrees));
  EXPECT_EQ(LFiltrees, 2);
  std::ifstream LLu(LFichier, std::ios::binary);
  const std::vector<uint8_t> LOctets{std::istreambuf_iterator<char>(LLu),
                                     std::istreambuf_iterator<char>()};
  EXPECT_EQ(Enonces(LOctets), (std::vector<UString>{u"q0", u"q2"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(LRacine / "qcm"),
                          std::filesystem::directory_iterator()),
            1);
  // A folder that does not exist, one outside the root.
  EXPECT_FALSE(ExporterQCMDansDossier(M, N, u"absent", LFiltrees));
  EXPECT_THROW(ExporterQCMDansDossier(M, N, U(LDehors.string()), LFiltrees), EArgumentInvalide);
  EXPECT_THROW(ExporterQCMDansDossier(M, N, u"../" + U(LDehors.filename().string()), LFiltrees),
               EArgumentInvalide);
  EXPECT_TRUE(std::filesystem::is_empty(LDehors));
}

}  // namespace essai_export_qcm
}  // namespace tessaron
