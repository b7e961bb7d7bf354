// Digital textbooks through the built server program, on the realistic
// school its writer wrote: the modifying user creates a teacher's textbook
// with an activation code, gives the same code again (nothing changes),
// and is refused when another teacher claims it, with a message that says
// nothing of it. After a restart the file holds the licence; no file the
// server wrote besides its base (journals, traces, settings) holds the
// code.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/grading/ServiceSco_IManuel.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace imanuel_servi {
namespace {

namespace fs = std::filesystem;
using essai::Refus;

constexpr char16_t KCanari[] = u"CANARI-5521-MANUEL";

// The Idents of the school's first two teachers.
void EcrireEcole(essai::TServeurLanceEssai& AServeur, uint32_t& AProf, uint32_t& AAutre) {
  const fs::path LBase = essai::FichierBaseServie(AServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(AServeur, {"--taille", "realiste"}));
  essai::TBaseServieRelue b(LBase);
  ASSERT_EQ(b.Erreur, "");
  const std::vector<uint32_t> LProfesseurs = b->XiProfesseur()->GetNumerosArticles();
  ASSERT_GE(LProfesseurs.size(), 2u);
  AProf = b->XiProfesseur()->GetIdent(LProfesseurs[0]);
  AAutre = b->XiProfesseur()->GetIdent(LProfesseurs[1]);
}

// The files under ADossier that hold ATexte, the base files aside.
std::vector<std::string> FichiersAvec(const fs::path& ADossier, const std::string& ATexte) {
  std::vector<std::string> r;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(ADossier)) {
    if (!f.is_regular_file() || f.path().parent_path().filename() == "Bases") continue;
    std::ifstream LFlux(f.path(), std::ios::binary);
    const std::string LTexte((std::istreambuf_iterator<char>(LFlux)),
                             std::istreambuf_iterator<char>());
    if (LTexte.find(ATexte) != std::string::npos) r.push_back(f.path().string());
  }
  return r;
}

TEST(IManuelServi, UneCleDActivationNeSortQueParLeService) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  uint32_t LProf = 0, LAutre = 0;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, LProf, LAutre));

  uint32_t M = 0;
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LLea(LServeur);
    // An owner travels as its kind, then its number: the client's numbers
    // are Idents already (no table on this side).
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceIManuel>();
    const std::vector<TXiClientServeur_*> LSansTables(size_t(PIM_Eleve) + 1, nullptr);
    DeclarerSerialisateurNumeroEtGenreArticle(
        &*LInfo, u"GererCleActivation", u"ANumeroProprietaire", int32_t(LSansTables.size()) - 1,
        LSansTables, u"AGenreProprietaire");
    auto S = As<IServiceIManuel>(LLea.Client.Proxy(LInfo, 1, LLea.Liste));
    EXPECT_EQ(Refus([&] { S->Creer(LProf, KCanari, M); }), "(rien)");
    ASSERT_NE(M, 0u);
    EXPECT_EQ(Refus([&] { S->GererCleActivation(M, PIM_Professeur, LProf, KCanari); }), "(rien)");
    uint32_t LRefuse = 0;
    const std::string LMessage = Refus([&] { S->Creer(LAutre, KCanari, LRefuse); });
    EXPECT_NE(LMessage, "(rien)");
    EXPECT_EQ(LMessage.find("CANARI"), std::string::npos) << LMessage;
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  {
    essai::TBaseServieRelue b(LServeur);
    ASSERT_EQ(b.Erreur, "");
    const uint32_t n = b->XiIManuel()->GetNumeroParIdent(M);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(b->XiIManuel()->NbArticles(), 1);
    TXiRelationIManuelProprietaire* t = b->XiRelationIManuelProprietaire();
    const uint32_t l = t->ChercherParCleActivation(KCanari);
    ASSERT_NE(l, 0u);
    EXPECT_EQ(t->Article(l).NumeroIManuel, n);
    EXPECT_EQ(t->Article(l).NumeroProprietaire, b->XiProfesseur()->GetNumeroParIdent(LProf));
    EXPECT_EQ(t->NbArticles(), 1);
  }
  EXPECT_EQ(FichiersAvec(LServeur.Racine, "CANARI"), std::vector<std::string>{});
}

}  // namespace
}  // namespace imanuel_servi
}  // namespace tessaron
