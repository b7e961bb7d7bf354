// The council convocations: a president's is created mandatory, the other
// kinds keep the table's default; a member of staff convoked to one council
// both as president and as other staff is refused, whichever comes first and
// whether by a creation or by a change of the person convoked, while another
// council accepts him; the array deletion goes on past a missing number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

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

// A change of the person convoked runs the same test as a creation, the
// convocation changed left out: it may become what it already is, or turn
// from other staff into president alone, but not join the other kind.
TEST_F(ConvocationsConseil, UnChangementDeConvoqueNeCumulePasPresidentEtAutre) {
  const struct {
    const char* Cas;
    TypeGenreConvocationConseil Avant;  // the convocation changed, of person B
    TypeGenreConvocationConseil Apres;  // its new kind, of person A
    bool AvecPresidentA;                // A is already president of the council
    const char* Refus;
  } KCas[] = {
      {"autre personnel vers le président", GCC_AutrePersonnel, GCC_AutrePersonnel, true,
       "Modification impossible"},
      {"élève vers autre personnel du président", GCC_Eleve, GCC_AutrePersonnel, true,
       "Modification impossible"},
      {"autre personnel sans président", GCC_AutrePersonnel, GCC_AutrePersonnel, false, nullptr},
      {"autre personnel devenu président", GCC_AutrePersonnel, GCC_President, false, nullptr},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t k = Conseil(), a = Personne(GCC_President);
    uint32_t p = 0, n = 0;
    if (c.AvecPresidentA) S->Creer(k, GCC_President, a, p);
    S->Creer(k, c.Avant, Personne(c.Avant), n);
    const TypeConvocationConseil LAvant = C(n);
    for (bool LEtObligatoire : {false, true}) {
      const std::string r = Refus([&] {
        if (LEtObligatoire)
          S->ModifierRessourceConvoqueeEtObligatoire(n, c.Apres, a, true);
        else
          S->ModifierRessourceConvoquee(n, c.Apres, a);
      });
      if (c.Refus) {
        EXPECT_EQ(r, c.Refus);
        EXPECT_EQ(C(n).NumeroConvoque, LAvant.NumeroConvoque);
        EXPECT_EQ(C(n).GenreConvoque, LAvant.GenreConvoque);
      } else {
        EXPECT_EQ(r, "(rien)");
        EXPECT_EQ(C(n).NumeroConvoque, a);
        EXPECT_EQ(C(n).GenreConvoque, c.Apres);
        EXPECT_EQ(C(n).EstObligatoire, LEtObligatoire);
      }
    }
  }
}

// The person must exist in the table of the new kind: a staff number that is
// no parent is refused, the convocation left as it was.
TEST_F(ConvocationsConseil, UnConvoqueInconnuDuGenreEstRefuse) {
  uint32_t n = 0;
  const uint32_t k = Conseil(), p = Personne(GCC_AutrePersonnel);
  S->Creer(k, GCC_AutrePersonnel, p, n);
  const uint32_t LInconnu = p + 1000;
  EXPECT_EQ(Refus([&] { S->ModifierRessourceConvoquee(n, GCC_Responsable, LInconnu); }),
            "Article inexistant");
  EXPECT_EQ(C(n).GenreConvoque, GCC_AutrePersonnel);
  EXPECT_EQ(C(n).NumeroConvoque, p);
}

// The array change goes on past the element it refuses under a continuing
// policy; the array deletion past a missing number, reported.
TEST_F(ConvocationsConseil, LesTableauxContinuentSurErreur) {
  const uint32_t k1 = Conseil(), k2 = Conseil(), a = Personne(GCC_President);
  uint32_t p = 0, n1 = 0, n2 = 0;
  S->Creer(k1, GCC_President, a, p);
  S->Creer(k1, GCC_AutrePersonnel, Personne(GCC_AutrePersonnel), n1);
  S->Creer(k2, GCC_AutrePersonnel, Personne(GCC_AutrePersonnel), n2);
  const std::vector<uint32_t> LModifiees{n1, n2};
  IPtr<IResultat> r = S->ModifierRessourceConvoqueeTableau(LModifiees, GCC_AutrePersonnel, a,
                                                           OOT_ContinuerSiErreur);
  EXPECT_NE(C(n1).NumeroConvoque, a);
  EXPECT_EQ(C(n2).NumeroConvoque, a);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{n1});

  const uint32_t LAbsent = n2 + 100;
  r = S->SupprimerTableau(std::vector<uint32_t>{LAbsent, n1, n2}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(E.Base->XiConvocationConseil()->ArticleExiste(n1));
  EXPECT_FALSE(E.Base->XiConvocationConseil()->ArticleExiste(n2));
  EXPECT_TRUE(E.Base->XiConvocationConseil()->ArticleExiste(p));
  LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LAbsent});
}

}  // namespace essai_convocation_conseil
}  // namespace tessaron
