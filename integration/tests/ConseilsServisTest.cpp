// The council-course and hindering-course services of the served base,
// called by a logged client of the built server program over loopback:
// both answer, an empty array changes nothing, and a number no record has
// is refused while decoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"

namespace tessaron {

using essai::Refus;
namespace essai_conseils_servis {
namespace {

TEST(ConseilsServis, LesCoursDeConseilEtLesCoursGenantsSontServis) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    auto k = c.Service<IServiceCoursConseilDeClasse>();
    const std::vector<uint32_t> LAucun;
    EXPECT_EQ(Refus([&] { k->DepositionnerTableau(LAucun, true, OOT_AnnulerSiErreur); }), "(rien)");
    EXPECT_EQ(Refus([&] { k->Verrouiller(999999); }), "Article inexistant");
    auto g = c.Service<IServiceCoursGenantSession>();
    EXPECT_EQ(Refus([&] { g->SupprimerTableau(LAucun, OOT_AnnulerSiErreur); }), "(rien)");
    EXPECT_EQ(Refus([&] { g->CreerPourSession(999999); }), "Article inexistant");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
}

}  // namespace
}  // namespace essai_conseils_servis
}  // namespace tessaron
