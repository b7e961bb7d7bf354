// Library options: the defaults of a fresh record and the option names by offset.
#include <gtest/gtest.h>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The record is built on the spot instead of read through OptionsLibrairies(), so a change left in
// the shared options by another test cannot alter these values.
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
  ASSERT_EQ(d.size(), 27u);
  EXPECT_EQ(UString(d[0].Nom), u"debug");
  // The comparison is strict, so two descriptions of the same field fail as well as two out of
  // order; k starts at 1 because each entry is compared with the one before it.
  for (size_t k = 1; k < d.size(); ++k)
    EXPECT_LT(d[k - 1].Offset, d[k].Offset) << VersUtf8(d[k].Nom);
  EXPECT_EQ(UString(d[5].Nom), u"xi.verifindexes");
  EXPECT_EQ(d[15].Offset, 20u);
  EXPECT_EQ(UString(d[15].Nom), u"resultatbase.profondeurpileappels");
  EXPECT_EQ(UString(NomOptionsLibrairies), u"Options Librairies");
  EXPECT_EQ(d[26].Offset, 56u);
  EXPECT_EQ(UString(d[26].Nom), u"images.PixelsMax");
}

TEST(OptionsLibrairies, LimitesImagesAppliqueesAuxLecteurs) {
  struct TCas {
    const char* Nom;
    TypeOptionsImages Options;
    bool Acceptees;
    TypeOptionsImages Appliquees;
  };
  const TypeOptionsImages LDefaut;
  const TCas LCas[] = {
      {"valeurs du fichier", {640, 480, 100000}, true, {640, 480, 100000}},
      {"largeur nulle", {0, 480, 100000}, false, LDefaut},
      {"hauteur négative", {640, -1, 100000}, false, LDefaut},
      {"pixels nuls", {640, 480, 0}, false, LDefaut},
  };
  // The options are shared by the whole process: the loop overwrites their image part, which is
  // put back at the end.
  const TypeOptionsImages LAvant = OptionsLibrairies().images;
  for (const auto& c : LCas) {
    // Limits that no case expects: if the call left them alone, the checks below would find 7.
    DefinirLimitesImageParDefaut({7, 7, 7});
    OptionsLibrairies().images = c.Options;
    // One bad value discards all three: with {0, 480, 100000} the result is false and the default
    // height applies, not 480.
    EXPECT_EQ(AppliquerOptionsImages(), c.Acceptees) << c.Nom;
    const TypeLimitesImage l = LimitesImageParDefaut();
    EXPECT_EQ(l.LargeurMax, c.Appliquees.LargeurMax) << c.Nom;
    EXPECT_EQ(l.HauteurMax, c.Appliquees.HauteurMax) << c.Nom;
    EXPECT_EQ(l.PixelsMax, c.Appliquees.PixelsMax) << c.Nom;
    // The options show the caps in force.
    EXPECT_EQ(OptionsLibrairies().images.PixelsMax, c.Appliquees.PixelsMax) << c.Nom;
  }
  OptionsLibrairies().images = LAvant;
  // The loop leaves the last case's limits in force, so they are reset for the tests that follow.
  DefinirLimitesImageParDefaut({});
}

}  // namespace tessaron
