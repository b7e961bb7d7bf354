// The creations of council convocations: a president's is mandatory, the
// other kinds keep the table's default; a member of staff convoked to one
// council both as president and as other staff is refused, whichever comes
// first, while another council accepts him.
#include <gtest/gtest.h>

#include <string>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_convocation_conseil {

using essai::Refus;

class ConvocationsConseil : public ::testing::Test {
 protected:
  ConvocationsConseil() : S(E.Service<IServiceConvocationConseil>()) {}
  ~ConvocationsConseil() override { S = nullptr; }
  const TypeConvocationConseil& C(uint32_t n) { return E.Base->XiConvocationConseil()->Article(n); }
  essai_structure::TEcoleEssai E;
  IPtr<IServiceConvocationConseil> S;
};

TEST_F(ConvocationsConseil, UnPresidentEstToujoursObligatoire) {
  const struct {
    const char* Cas;
    TypeGenreConvocationConseil Genre;
    bool Obligatoire;  // by Creer
  } KCas[] = {
      {"président", GCC_President, true},
      {"élève", GCC_Eleve, false},
      {"responsable", GCC_Responsable, false},
      {"autre personnel", GCC_AutrePersonnel, false},
  };
  uint32_t LConseil = 10;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    uint32_t n = 0, o = 0;
    S->Creer(++LConseil, c.Genre, 7, n);
    EXPECT_EQ(C(n).NumeroConseil, LConseil);
    EXPECT_EQ(C(n).GenreConvoque, c.Genre);
    EXPECT_EQ(C(n).NumeroConvoque, 7u);
    EXPECT_EQ(C(n).EstObligatoire, c.Obligatoire);
    S->CreerObligatoire(++LConseil, c.Genre, 7, o);
    EXPECT_TRUE(C(o).EstObligatoire);
  }
}

TEST_F(ConvocationsConseil, PresidentEtAutrePersonnelJamaisEnsemble) {
  const struct {
    const char* Cas;
    TypeGenreConvocationConseil Premier, Second;
    uint32_t ConseilSecond, ConvoqueSecond;
    bool Refuse;
  } KCas[] = {
      {"président puis autre personnel", GCC_President, GCC_AutrePersonnel, 1, 5, true},
      {"autre personnel puis président", GCC_AutrePersonnel, GCC_President, 1, 5, true},
      {"président d'un autre conseil", GCC_President, GCC_AutrePersonnel, 2, 5, false},
      {"une autre personne", GCC_President, GCC_AutrePersonnel, 1, 6, false},
      {"deux présidents", GCC_President, GCC_President, 1, 5, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    E.Base->XiConvocationConseil()->Vider();
    uint32_t n = 0;
    S->Creer(1, c.Premier, 5, n);
    const int LAvant = E.Base->XiConvocationConseil()->NbArticles();
    for (bool LObligatoire : {false, true}) {
      uint32_t m = 99;
      const std::string r = Refus([&] {
        if (LObligatoire)
          S->CreerObligatoire(c.ConseilSecond, c.Second, c.ConvoqueSecond, m);
        else
          S->Creer(c.ConseilSecond, c.Second, c.ConvoqueSecond, m);
      });
      if (c.Refuse) {
        EXPECT_EQ(r, "Modification impossible");
        EXPECT_EQ(m, 0u);
        EXPECT_EQ(E.Base->XiConvocationConseil()->NbArticles(), LAvant);
      } else {
        EXPECT_EQ(r, "(rien)");
        EXPECT_TRUE(E.Base->XiConvocationConseil()->ArticleExiste(m));
      }
    }
  }
}

}  // namespace essai_convocation_conseil
}  // namespace tessaron
