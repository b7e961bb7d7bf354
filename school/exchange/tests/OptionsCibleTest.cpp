// Unit conversions at the default resolutions and at a pair of a test
// device (halves to even both ways, the floored ones), the devices asked
// for, the image size rules and the stored keys of the image target.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/serialisation/Proprietes.h"
#include "school/exchange/OptionsCible.h"

namespace tessaron {

namespace options_cible_test {

// Printer 7 at 300 × 200, a screen at 150 × 100; ImprimanteParDefaut gives
// FImprimante or raises.
class TFournisseurEssai : public IFournisseurResolutions {
 public:
  // 7 is the one handle that ResolutionPeripherique accepts; with another value here the default
  // printer would have no known resolution.
  THandlePeripherique FImprimante = 7;
  bool FLeve = false;
  bool FEcran = true;
  THandlePeripherique ImprimanteParDefaut() override {
    if (FLeve) throw std::runtime_error("spooler");
    return FImprimante;
  }
  // When FEcran is false, r is left untouched and only the return value tells the caller to use
  // its own default.
  bool ResolutionEcran(TypeResolutionPeripherique& r) override {
    if (FEcran) r = {150, 100};
    return FEcran;
  }
  bool ResolutionPeripherique(THandlePeripherique h, TypeResolutionPeripherique& r) override {
    if (h != 7) return false;
    r = {300, 200};
    return true;
  }
};

class OptionsCible : public ::testing::Test {
 protected:
  // The provider and the disabled flag are set through free functions and outlive the fixture
  // object. Without this reset, a later test that expects the 96 and 600 defaults would see the
  // device of the previous one.
  void TearDown() override {
    DefinirFournisseurResolutions(nullptr);
    DefinirImpressionDesactivee(false);
  }
  // The returned pointer shares the object that was installed, so a test can flip FLeve or FEcran
  // afterwards and the provider in use changes with it.
  std::shared_ptr<TFournisseurEssai> Installer() {
    auto f = std::make_shared<TFournisseurEssai>();
    DefinirFournisseurResolutions(f);
    return f;
  }
};

using TConversion = std::function<double(const TConvertisseurUnitesImp&)>;
struct TCasConversion {
  const char* Nom;
  TConversion Appel;
  double Attendu;
};

// The tolerance only absorbs floating-point noise in results such as 25.4. It is far too small to
// hide a wrong rounding, which would be off by a whole pixel.
void VerifierConversions(const TConvertisseurUnitesImp& c,
                         std::initializer_list<TCasConversion> ACas) {
  for (const auto& k : ACas) EXPECT_NEAR(k.Appel(c), k.Attendu, 1e-9) << k.Nom;
}

}  // namespace options_cible_test

using namespace options_cible_test;

// No provider is installed, so the converter falls back on 96 for the screen and 600 for the
// printer, and the expected values below rest on those two.
TEST_F(OptionsCible, ConversionsSansEcranNiImprimante) {
  const TConvertisseurUnitesImp c(ghcImprimante);
  EXPECT_EQ(c.PixelsPerInchScreen(), (TypeResolutionPeripherique{96, 96}));
  EXPECT_EQ(c.PixelsPerInchPrinter(), (TypeResolutionPeripherique{600, 600}));
  using C = const TConvertisseurUnitesImp&;
  // One inch is 2.54 cm or 72 picas, hence 600 in both rows. PixelsEnMillimetresX answers in
  // tenths (254), while PixelsEcranXEnMillimetres answers in millimetres (25.4). The page sizes
  // are rounded: 210 × 96 / 25.4 = 793.7 gives 794 and 297 × 96 / 25.4 = 1122.5 gives 1123.
  VerifierConversions(
      c, {
             {"2.54 cm", [](C c) { return c.CentimetresEnPixelsX(2.54); }, 600},
             {"1.5 in", [](C c) { return c.InchesEnPixelsY(1.5); }, 900},
             {"72 picas", [](C c) { return c.PicasEnPixelsY(72); }, 600},
             {"600 px in picas", [](C c) { return c.PixelsYEnPicas(600); }, 72},
             {"600 px in tenths of mm", [](C c) { return c.PixelsEnMillimetresX(600); }, 254},
             {"96 screen px in mm", [](C c) { return c.PixelsEcranXEnMillimetres(96); }, 25.4},
             {"210 mm on screen", [](C c) { return c.MillimetresEnPixelsEcranX(210); }, 794},
             {"297 mm on screen", [](C c) { return c.MillimetresEnPixelsEcranY(297); }, 1123},
             {"600 printer px on screen", [](C c) { return c.PixelsEnPixelsEcranX(600); }, 96},
             // 3 × 600 / 96 = 18.75: floored, not rounded.
             {"3 screen px on the printer", [](C c) { return c.PixelsEcranEnPixelsX(3); }, 18},
         });
}

TEST_F(OptionsCible, DemiesAuPairSurUnAutrePeripherique) {
  Installer();
  const TConvertisseurUnitesImp c(ghcImprimante);
  EXPECT_EQ(c.PixelsPerInchPrinter(), (TypeResolutionPeripherique{300, 200}));
  using C = const TConvertisseurUnitesImp&;
  // The Y rows use the second resolutions, 100 and 200: 1 × 100 / 200 = 0.5 goes to 0 and 3 × 100
  // / 200 = 1.5 goes to 2. From screen to printer, 3 × 300 / 150 is exactly 6, so flooring does
  // not show here.
  VerifierConversions(
      c, {
             // 5 × 150 / 300 = 2.5 and 7 × 150 / 300 = 3.5: the even neighbour.
             {"2.5 down", [](C c) { return c.PixelsEnPixelsEcranX(5); }, 2},
             {"3.5 up", [](C c) { return c.PixelsEnPixelsEcranX(7); }, 4},
             {"0.5 down", [](C c) { return c.PixelsEnPixelsEcranY(1); }, 0},
             {"1.5 up", [](C c) { return c.PixelsEnPixelsEcranY(3); }, 2},
             {"0.5 in at 300", [](C c) { return c.InchesEnPixelsX(0.5); }, 150},
             {"screen to printer X", [](C c) { return c.PixelsEcranEnPixelsX(3); }, 6},
             {"screen px in mm Y", [](C c) { return c.PixelsEcranYEnMillimetres(100); }, 25.4},
         });
}

TEST_F(OptionsCible, PeripheriquesDemandes) {
  auto f = Installer();
  // With ghcEcran the "printer" resolution is the screen's own, so conversions between the two
  // leave a length unchanged.
  EXPECT_EQ(TConvertisseurUnitesImp(ghcEcran).PixelsPerInchPrinter(),
            (TypeResolutionPeripherique{150, 100}));
  EXPECT_EQ(TConvertisseurUnitesImp(ghcSpecifique, 7).PixelsPerInchPrinter(),
            (TypeResolutionPeripherique{300, 200}));
  // The provider refuses handle 9, and the converter then takes the 600 default; it does not fall
  // back on printer 7, which would give 300 × 200.
  EXPECT_EQ(TConvertisseurUnitesImp(ghcSpecifique, 9).PixelsPerInchPrinter(),
            (TypeResolutionPeripherique{600, 600}));
  f->FEcran = false;
  EXPECT_EQ(TConvertisseurUnitesImp(ghcEcran).PixelsPerInchScreen(),
            (TypeResolutionPeripherique{96, 96}));

  EXPECT_EQ(TConvertisseurUnitesImp::GetPrinterHandle(), 7);
  // A provider that raises must not break the caller: the exception stops inside GetPrinterHandle,
  // which answers 0, and a converter built in that state uses the default resolution.
  f->FLeve = true;
  EXPECT_EQ(TConvertisseurUnitesImp::GetPrinterHandle(), 0);
  EXPECT_EQ(TConvertisseurUnitesImp(ghcImprimante).PixelsPerInchPrinter(),
            (TypeResolutionPeripherique{600, 600}));
  f->FLeve = false;
  // The provider works again at this point, so the 0 and the 600 that follow can only come from
  // the disabled flag.
  DefinirImpressionDesactivee(true);
  EXPECT_EQ(TConvertisseurUnitesImp::GetPrinterHandle(), 0);
  EXPECT_EQ(TConvertisseurUnitesImp(ghcImprimante).PixelsPerInchPrinter(),
            (TypeResolutionPeripherique{600, 600}));
}

TEST_F(OptionsCible, TaillesDeLImage) {
  TOptionsCibleImage o;
  EXPECT_EQ(o.RenduImage().FormatDocument(), impPersonnalise);
  // The two axes have different rules: X is capped (5000 becomes 3000) but has no floor, as -5
  // stays -5, while Y is raised to at least 300 and 5000 passes uncapped.
  struct {
    int32_t X, Y, AttenduX, AttenduY;
  } LCas[] = {{5000, 100, 3000, 300}, {100, 5000, 100, 5000}, {-5, -5, -5, 300}};
  for (const auto& k : LCas) {
    o.SetTailles(k.X, k.Y);
    EXPECT_EQ(o.RenduImage().TailleDocumentPersonnaliseX(), k.AttenduX) << k.X;
    EXPECT_EQ(o.RenduImage().TailleDocumentPersonnaliseY(), k.AttenduY) << k.Y;
  }
  TRenduImage r;
  // A fresh TRenduImage already has the A4 size. TailleDocumentMM counts in tenths of a
  // millimetre, so 2100 is 210 mm, which makes 794 pixels at the default 96.
  EXPECT_EQ(r.TailleDocumentMM(), (TypeResolutionPeripherique{2100, 2970}));
  r.SetFormatDocument(impA5);
  EXPECT_EQ(r.TailleDocumentMM(), (TypeResolutionPeripherique{1480, 2100}));
  r.SetFormatDocument(impA4);
  EXPECT_EQ(r.TailleDocumentPixel(), (TypeResolutionPeripherique{794, 1123}));
}

TEST_F(OptionsCible, TailleMMPersonnaliseeSurLAxeHorizontal) {
  Installer();  // screen 150 × 100: the height converts at 150 too
  TRenduImage r;
  r.SetFormatDocument(impPersonnalise);
  r.SetTailleDocumentPersonnaliseX(150);
  r.SetTailleDocumentPersonnaliseY(300);
  // 150 / 150 is one inch, 254 tenths. The height gives 300 / 150 = 2 inches, 508; at the vertical
  // resolution of 100 it would be 762.
  EXPECT_EQ(r.TailleDocumentMM(), (TypeResolutionPeripherique{254, 508}));
  // ConvertirTaille does follow the axis and works in whole millimetres: 100 pixels at the
  // vertical 100 are 25.4 mm, giving 25, and 254 mm at the horizontal 150 are 10 inches, giving
  // 1500.
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(100, PixelEnMillimetre, impOrdonnee), 25);
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(254, MillimetreEnPixel, impAbscisse), 1500);
}

TEST_F(OptionsCible, MargesEnPixelsEtEnMillimetres) {
  TMarges m;
  m.SetGauche(2.54);
  m.SetHaut(1);
  EXPECT_EQ(m.GaucheEnPixels(), 600);
  EXPECT_DOUBLE_EQ(m.HautEnMillimetres(), 10);
  // Setting one margin in pixels changes the unit of the whole object without converting the
  // others. The left margin keeps its number 2.54, which was centimetres and now counts as pixels.
  // The right one gives 1200 / 600 × 25.4 = 50.8 mm.
  m.SetDroiteEnPixels(1200);
  EXPECT_EQ(m.Unite(), impPixel);
  EXPECT_EQ(m.GaucheEnPixels(), 3);  // 2.54 px + 0.5, floored
  EXPECT_NEAR(m.DroiteEnMillimetres(), 50.8, 1e-9);
}

TEST_F(OptionsCible, ClesDeLImageSousImageHTML) {
  TProprietes p;
  p.Affecter(u"UnDocumentParRessource", true);
  p.Affecter(u"FormatDocument", int32_t(impA3));  // ignored: ImageHTML is there
  p.Affecter(u"ImageHTML.TailleDocumentPersonnaliseX", int32_t(5000));
  p.Affecter(u"ImageHTML.UniteDocumentPersonnalise", int32_t(imgMillimetre));
  TOptionsCibleImage o;
  o.LireProps(p);
  // This key is read at the top level even though ImageHTML exists; only the image's own keys move
  // under that prefix.
  EXPECT_TRUE(o.FUnDocumentParRessource);
  EXPECT_EQ(o.RenduImage().FormatDocument(), impPersonnalise);
  // The limits also apply to stored values, so 5000 comes back as 3000. The height has no key here
  // and keeps its default of 768.
  EXPECT_EQ(o.RenduImage().TailleDocumentPersonnaliseX(), 3000);
  EXPECT_EQ(o.RenduImage().TailleDocumentPersonnaliseY(), 768);
  EXPECT_EQ(o.RenduImage().UniteDocumentPersonnalise(), imgMillimetre);

  // Writing uses the flat keys only. Reading them into a fresh object proves that both layouts are
  // understood, and that the 3000 written is the limited value and not the original 5000.
  TProprietes LEcrit;
  o.EcrireProps(LEcrit);
  EXPECT_FALSE(LEcrit.ProprieteExiste(u"ImageHTML"));
  EXPECT_EQ(LEcrit.Get(u"TailleDocumentPersonnaliseX", int32_t(0)), 3000);
  TOptionsCibleImage o2;
  o2.LireProps(LEcrit);
  EXPECT_EQ(o2.RenduImage().UniteDocumentPersonnalise(), imgMillimetre);

  // A key of the wrong type, text where an integer is expected, raises and is not replaced by a
  // default.
  TProprietes LMauvais;
  LMauvais.Affecter(u"FormatDocument", u"A4");
  EXPECT_THROW(o2.LireProps(LMauvais), EExceptionPropriete);
}

}  // namespace tessaron
