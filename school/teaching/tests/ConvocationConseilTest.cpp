// The creations of council convocations: a president's is mandatory, the
// other kinds keep the table's default; a member of staff convoked to one
// council both as president and as other staff is refused, whichever comes
// first, while another council accepts him.
#include <gtest/gtest.h>

#include <string>

#include "essais/RefusEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_convocation_conseil {

using essai::Refus;

// The unique index's refusal of a second president.
constexpr const char* KDoublon = "Erreur : création de l'article impossible";

class ConvocationsConseil : public ::testing::Test {
 protected:
  ConvocationsConseil() : S(E.Service<IServiceConvocationConseil>()) {}
  ~ConvocationsConseil() override { S = nullptr; }
  const TypeConvocationConseil& C(uint32_t n) { return E.Base->XiConvocationConseil()->Article(n); }
  // A council of a course of its own.
  uint32_t Conseil() {
    TypeCours k;
    E.Base->XiCours()->ValeursParDefaut(k);
    k.StatutCours = TypeStatutCours::ConseilDeClasse;
    TypeConseilDeClasse x;
    E.Base->XiConseilDeClasse()->ValeursParDefaut(x);
    x.NumeroCours = R.Creer(E.Base->XiCours(), k);
    return R.Creer(E.Base->XiConseilDeClasse(), x);
  }
  // A person of the kind's table, of a name of its own.
  uint32_t Personne(TypeGenreConvocationConseil AGenre) {
    const UString LNom = u"NOM" + U(std::to_string(++FRang));
    if (AGenre == GCC_Eleve) {
      TypeEleve e;
      E.Base->XiEleve()->ValeursParDefaut(e);
      e.Nom = LNom;
      return R.Creer(E.Base->XiEleve(), e);
    }
    if (AGenre == GCC_Responsable) {
      TypeResponsable p;
      E.Base->XiResponsable()->ValeursParDefaut(p);
      p.Nom = LNom;
      return R.Creer(E.Base->XiResponsable(), p);
    }
    TypePersonnel p;
    E.Base->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = LNom;
    return R.Creer(E.Base->XiPersonnel(), p);
  }
  essai_structure::TEcoleEssai E;
  TReferencesRequisesEssai R;
  int FRang = 0;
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
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    uint32_t n = 0, o = 0;
    const uint32_t LConseil = Conseil(), LPersonne = Personne(c.Genre);
    S->Creer(LConseil, c.Genre, LPersonne, n);
    EXPECT_EQ(C(n).NumeroConseil, LConseil);
    EXPECT_EQ(C(n).GenreConvoque, c.Genre);
    EXPECT_EQ(C(n).NumeroConvoque, LPersonne);
    EXPECT_EQ(C(n).EstObligatoire, c.Obligatoire);
    S->CreerObligatoire(Conseil(), c.Genre, LPersonne, o);
    EXPECT_TRUE(C(o).EstObligatoire);
  }
}

TEST_F(ConvocationsConseil, PresidentEtAutrePersonnelJamaisEnsemble) {
  const struct {
    const char* Cas;
    TypeGenreConvocationConseil Premier, Second;
    int ConseilSecond, ConvoqueSecond;  // 0 or 1: the first or the second
    const char* Refus;                  // nullptr: accepted
  } KCas[] = {
      {"président puis autre personnel", GCC_President, GCC_AutrePersonnel, 0, 0,
       "Modification impossible"},
      {"autre personnel puis président", GCC_AutrePersonnel, GCC_President, 0, 0,
       "Modification impossible"},
      {"président d'un autre conseil", GCC_President, GCC_AutrePersonnel, 1, 0, nullptr},
      {"une autre personne", GCC_President, GCC_AutrePersonnel, 0, 1, nullptr},
      {"un second président", GCC_President, GCC_President, 0, 1, KDoublon},
  };
  const uint32_t LConseils[] = {Conseil(), Conseil()};
  const uint32_t LPersonnes[] = {Personne(GCC_President), Personne(GCC_President)};
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    E.Base->XiConvocationConseil()->Vider();
    uint32_t n = 0;
    S->Creer(LConseils[0], c.Premier, LPersonnes[0], n);
    const int LAvant = E.Base->XiConvocationConseil()->NbArticles();
    for (bool LObligatoire : {false, true}) {
      uint32_t m = 99;
      const uint32_t k = LConseils[c.ConseilSecond], p = LPersonnes[c.ConvoqueSecond];
      const std::string r = Refus([&] {
        if (LObligatoire)
          S->CreerObligatoire(k, c.Second, p, m);
        else
          S->Creer(k, c.Second, p, m);
      });
      if (c.Refus) {
        EXPECT_EQ(r, c.Refus);
        EXPECT_EQ(E.Base->XiConvocationConseil()->NbArticles(), LAvant);
      } else {
        EXPECT_EQ(r, "(rien)");
        ASSERT_TRUE(E.Base->XiConvocationConseil()->ArticleExiste(m));
        E.Base->XiConvocationConseil()->Supprimer(m);
      }
    }
  }
}

}  // namespace essai_convocation_conseil
}  // namespace tessaron
