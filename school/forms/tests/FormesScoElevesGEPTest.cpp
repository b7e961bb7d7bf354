// The stored form of the pupil copies leaves the memory-only fields alone:
// an existing copy read again keeps its address copy, its to-do mark and
// its national identifier, and a copy written and read back into a new
// record has them at their defaults.
#include <gtest/gtest.h>

#include "school/forms/life/FormesScoElevesEntetes.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron {
namespace formes_eleves_gep_essai {
using namespace essai;

TEST(FormesElevesGEP, LesChampsEnMemoireSeuleNiLusNiEcrits) {
  TBaseFormesScoEssai b({&DeclarationEleveGEP()});
  b.Instancier(TypeVersion{24, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"ELEVEGEP");
  ASSERT_NE(f, nullptr);
  TypeNetEleveGEP s;
  s.Nom = u"Martin";
  s.IdPrv = 12;
  TypeEleveGEP m;
  m.NumeroCoordonneesMemoire = 5;
  m.ATraiter = true;
  m.IdentSconet = 77;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &m, e, 1);
  EXPECT_EQ(m.Nom, u"Martin");
  EXPECT_EQ(m.IdPrv, 12u);
  EXPECT_EQ(m.NumeroCoordonneesMemoire, 5u);
  EXPECT_TRUE(m.ATraiter);
  EXPECT_EQ(m.IdentSconet, 77u);

  TypeNetEleveGEP w;
  f->ConvertirEnStockage(&m, &w, e, 1, 1);
  TypeEleveGEP n;
  f->ConvertirEnMemoire(&w, &n, e, 0);
  EXPECT_EQ(n.Nom, u"Martin");
  EXPECT_EQ(n.IdPrv, 12u);
  EXPECT_EQ(n.NumeroCoordonneesMemoire, 0u);
  EXPECT_FALSE(n.ATraiter);
  EXPECT_EQ(n.IdentSconet, 0u);
}

}  // namespace formes_eleves_gep_essai
}  // namespace tessaron
