// Library options: the defaults of a fresh record and the option names by offset.
#include <gtest/gtest.h>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

TEST(OptionsLibrairies, ValeursParDefaut) {
  const TypeOptionsLibrairies o;
  EXPECT_FALSE(o.debug);
  EXPECT_TRUE(o.xi.IgnoreCheckCurrent);
  EXPECT_FALSE(o.xi.verifindexes);
  EXPECT_EQ(o.assertions.asm_int_3, cAssertStd);
  EXPECT_EQ(o.resultatbase.profondeurpileappels, -1);
  EXPECT_TRUE(o.serveurhttp.ActiverKeepAlive);
  EXPECT_EQ(o.reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(o.reseau.TraceChargementBase, 0u);
  EXPECT_EQ(o.GuiCorva.DelaiEditabiliteDoubleClicMultilignes, 160u);
}

TEST(OptionsLibrairies, NomsParOffset) {
  const auto d = DeclOptionsLibrairies();
  ASSERT_EQ(d.size(), 24u);
  EXPECT_EQ(UString(d[0].Nom), u"debug");
  for (size_t k = 1; k < d.size(); ++k) EXPECT_LT(d[k - 1].Offset, d[k].Offset) << VersUtf8(d[k].Nom);
  EXPECT_EQ(UString(d[5].Nom), u"xi.verifindexes");
  EXPECT_EQ(d[15].Offset, 20u);
  EXPECT_EQ(UString(d[15].Nom), u"resultatbase.profondeurpileappels");
  EXPECT_EQ(UString(NomOptionsLibrairies), u"Options Librairies");
}

}  // namespace tessaron
