// The weightings' service: the zero denominator refused everywhere, the
// default weighting, the deletion.
#include <gtest/gtest.h>

#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_ponderations {

using namespace essai_structure;

class Ponderations : public ::testing::Test {
 protected:
  Ponderations() {
    TypePonderation p;
    p.Numerateur = p.Denominateur = 1;
    Defaut = T()->CreerArticle(p);
    T()->SetNumeroPonderationParDefaut(Defaut);
  }
  ~Ponderations() override { S = nullptr; }
  TXiPonderation* T() { return E.Base->XiPonderation(); }
  uint32_t Creer(double ANumerateur, double ADenominateur) {
    uint32_t n = 0;
    S->Creer(ANumerateur, ADenominateur, false, n);
    return n;
  }

  TEcoleEssai E;
  IPtr<IServicePonderation> S = E.Service<IServicePonderation>();
  uint32_t Defaut = 0;
};

// "Modification impossible" for a zero denominator, whatever writes it;
// nothing changes.
TEST_F(Ponderations, UnDenominateurNulEstRefusePartout) {
  const uint32_t p = Creer(50, 60);
  const int32_t LAvant = T()->NbArticles();
  const std::function<void()> KRefus[] = {
      [&] { Creer(1, 0); },
      [&] { S->ModifierDenominateur(p, 0); },
      [&] { S->ModifierNumerateurDenominateur(p, 3, 0); },
  };
  for (const auto& f : KRefus) {
    try {
      f();
      ADD_FAILURE() << "accepté";
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Modification impossible");
    }
  }
  EXPECT_EQ(T()->NbArticles(), LAvant);
  EXPECT_EQ(T()->Article(p).Denominateur, 60);
  S->ModifierNumerateurDenominateur(p, 3, 2);
  EXPECT_EQ(T()->Article(p).Numerateur, 3);
  EXPECT_EQ(T()->Article(p).Denominateur, 2);
  // A stored zero (a model, an older base) refuses a change of its terms.
  TypePonderation z;
  z.Numerateur = 1;
  uint32_t n = 0;
  S->CreerSurModele(z, n);
  EXPECT_THROW(S->ModifierNumerateur(n, 2), Exception);
  EXPECT_EQ(T()->Article(n).Numerateur, 1);
}

TEST_F(Ponderations, LeDefautNeChangeQueSaMarqueSTSWEB) {
  EXPECT_THROW(S->ModifierNumerateur(Defaut, 2), Exception);
  EXPECT_THROW(S->Supprimer(Defaut), Exception);
  S->ModifierDepuisSTSWEB(Defaut, true);
  EXPECT_TRUE(T()->Article(Defaut).DepuisSTSWEB);
  const uint32_t p = Creer(1, 2);
  IPtr<IResultat> r =
      S->ModifierDepuisSTSWEBTableau(std::vector<uint32_t>{Defaut, p}, false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(r);
  EXPECT_FALSE(T()->Article(Defaut).DepuisSTSWEB);
  EXPECT_FALSE(T()->Article(p).DepuisSTSWEB);
}

// An unused weighting goes; a used one whose users' service is not served
// here stays, and so does everything else.
TEST_F(Ponderations, LaSuppression) {
  const uint32_t p = Creer(1, 2), q = Creer(1, 3);
  S->Supprimer(p);
  EXPECT_FALSE(T()->ArticleExiste(p));
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.NumeroPonderation = q;
  const uint32_t k = E.Refs.Creer(E.Base->XiCours(), c);
  EXPECT_THROW(S->Supprimer(q), Exception);
  EXPECT_TRUE(T()->ArticleExiste(q));
  EXPECT_EQ(E.Base->XiCours()->Article(k).NumeroPonderation, q);
}

}  // namespace essai_ponderations
}  // namespace tessaron
