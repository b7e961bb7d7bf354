// Unit conversions of the output targets and the stored form of their
// options. Rounding to the nearest uses the current mode (halves to even);
// the conversions the system floors are floors.
#include "school/exchange/OptionsCible.h"

#include <cmath>
#include <mutex>

#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

namespace {

// Inches in one centimetre (1 / 2.54), whatever the name suggests: centimetres are multiplied by
// it, inches divided by it.
constexpr double CmParPouceOptionsCible = 0.3937007874015748;
// These two stand in when no resolution can be obtained, so the conversions never divide by an
// unset value on a machine without screen or printer.
constexpr TypeResolutionPeripherique EcranParDefautOptionsCible{96, 96};
constexpr TypeResolutionPeripherique ImprimanteParDefautOptionsCible{600, 600};

// No display, no printer: the server's case.
class TFournisseurResolutionsVide : public IFournisseurResolutions {
 public:
  // Handle 0 means no device; ResolutionOuOptionsCible then takes its default without asking for a
  // resolution.
  THandlePeripherique ImprimanteParDefaut() override { return 0; }
  bool ResolutionEcran(TypeResolutionPeripherique&) override { return false; }
  bool ResolutionPeripherique(THandlePeripherique, TypeResolutionPeripherique&) override {
    return false;
  }
};

// State shared by the whole process, its fields read and written under Verrou. Imprimante caches a
// converter built from the other two settings, so code that changes one of them must also reset
// it.
struct TEtatResolutionsOptionsCible {
  std::mutex Verrou;
  std::shared_ptr<IFournisseurResolutions> Fournisseur =
      std::make_shared<TFournisseurResolutionsVide>();
  bool ImpressionDesactivee = false;
  std::unique_ptr<TConvertisseurUnitesImp> Imprimante;
};

TEtatResolutionsOptionsCible& EtatResolutionsOptionsCible() {
  // Built at the first call, so it is ready even for code that runs during the static
  // initialisation of another source file.
  static TEtatResolutionsOptionsCible LEtat;
  return LEtat;
}

// Returns a shared copy taken under the lock. The caller can then use the source without holding
// the lock, and the source stays alive through that use even if it is replaced meanwhile.
std::shared_ptr<IFournisseurResolutions> FournisseurOptionsCible() {
  auto& e = EtatResolutionsOptionsCible();
  std::lock_guard LVerrou(e.Verrou);
  return e.Fournisseur;
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int32_t ArrondiOptionsCible(double AValeur) {
  return static_cast<int32_t>(std::nearbyint(AValeur));
}

TypeResolutionPeripherique ResolutionEcranOptionsCible(IFournisseurResolutions& AFournisseur) {
  TypeResolutionPeripherique r;
  return AFournisseur.ResolutionEcran(r) ? r : EcranParDefautOptionsCible;
}

TypeResolutionPeripherique ResolutionOuOptionsCible(IFournisseurResolutions& AFournisseur,
                                                    THandlePeripherique AHandle,
                                                    TypeResolutionPeripherique ADefaut) {
  TypeResolutionPeripherique r;
  // r is used only after a successful query; a handle of 0 or a refused query gives ADefaut.
  if (AHandle != 0 && AFournisseur.ResolutionPeripherique(AHandle, r)) return r;
  return ADefaut;
}

}  // namespace

void DefinirFournisseurResolutions(std::shared_ptr<IFournisseurResolutions> AFournisseur) {
  auto& e = EtatResolutionsOptionsCible();
  std::lock_guard LVerrou(e.Verrou);
  // A null argument puts the empty source back, so Fournisseur is never null and its users need no
  // test.
  e.Fournisseur =
      AFournisseur ? std::move(AFournisseur) : std::make_shared<TFournisseurResolutionsVide>();
  e.Imprimante.reset();
}

void DefinirImpressionDesactivee(bool ADesactivee) {
  auto& e = EtatResolutionsOptionsCible();
  std::lock_guard LVerrou(e.Verrou);
  e.ImpressionDesactivee = ADesactivee;
  // The cached converter may rest on a printer handle obtained under the former setting; without
  // the reset the change would not reach ConvertisseurImprimante.
  e.Imprimante.reset();
}

const TConvertisseurUnitesImp& ConvertisseurImprimante() {
  auto& e = EtatResolutionsOptionsCible();
  {
    std::lock_guard LVerrou(e.Verrou);
    if (e.Imprimante) return *e.Imprimante;
  }
  // Built with the lock released, because the constructor takes Verrou itself through
  // FournisseurOptionsCible and GetPrinterHandle. std::mutex is not recursive, so holding it here
  // would block the thread on itself.
  auto LNouveau = std::make_unique<TConvertisseurUnitesImp>(ghcImprimante);
  std::lock_guard LVerrou(e.Verrou);
  // Two threads may each have built a converter by now; the first one stored is kept and the other
  // discarded, so both callers get the same object.
  if (!e.Imprimante) e.Imprimante = std::move(LNouveau);
  return *e.Imprimante;
}

// Gives 0 when printing is disabled or when the source raises, which leads the constructor to the
// default printer resolution instead of an error. The source is called after the lock is released,
// so it may itself use the functions that take the lock.
THandlePeripherique TConvertisseurUnitesImp::GetPrinterHandle() {
  auto& e = EtatResolutionsOptionsCible();
  std::shared_ptr<IFournisseurResolutions> LFournisseur;
  {
    std::lock_guard LVerrou(e.Verrou);
    if (e.ImpressionDesactivee) return 0;
    LFournisseur = e.Fournisseur;
  }
  try {
    return LFournisseur->ImprimanteParDefaut();
  } catch (...) {
    return 0;
  }
}

// For the printer and screen kinds a handle of -1 means that none was given: the first asks for
// the default printer, the second reuses the screen's resolution. FPixelsPerInchPrinter is
// therefore the resolution of the chosen target, which can be a screen.
TConvertisseurUnitesImp::TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle,
                                                 THandlePeripherique AHandleSpecifique) {
  auto LFournisseur = FournisseurOptionsCible();
  // Needed before the switch, since the screen kind falls back on it.
  FPixelsPerInchScreen = ResolutionEcranOptionsCible(*LFournisseur);
  switch (AGenreHandle) {
    case ghcImprimante:
      FPixelsPerInchPrinter = ResolutionOuOptionsCible(
          *LFournisseur, AHandleSpecifique == -1 ? GetPrinterHandle() : AHandleSpecifique,
          ImprimanteParDefautOptionsCible);
      break;
    case ghcEcran:
      FPixelsPerInchPrinter =
          AHandleSpecifique == -1
              ? FPixelsPerInchScreen
              : ResolutionOuOptionsCible(*LFournisseur, AHandleSpecifique, FPixelsPerInchScreen);
      break;
    case ghcSpecifique:
      FPixelsPerInchPrinter = ResolutionOuOptionsCible(*LFournisseur, AHandleSpecifique,
                                                       ImprimanteParDefautOptionsCible);
      break;
  }
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const {
  return ArrondiOptionsCible(AInches * FPixelsPerInchPrinter.X);
}
int32_t TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const {
  return ArrondiOptionsCible(AInches * FPixelsPerInchPrinter.Y);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACms) const {
  // At 600 pixels per inch, 2.54 cm is one inch and gives 600.
  return ArrondiOptionsCible(ACms * FPixelsPerInchPrinter.X * CmParPouceOptionsCible);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACms) const {
  return ArrondiOptionsCible(ACms * FPixelsPerInchPrinter.Y * CmParPouceOptionsCible);
}
int32_t TConvertisseurUnitesImp::PicasEnPixelsY(double APicas) const {
  // The unit counts 72 to the inch: 12 of them at 600 pixels per inch give 100 pixels.
  // PixelsYEnPicas is the inverse, without rounding.
  return ArrondiOptionsCible(APicas * (1.0 / 72) * FPixelsPerInchPrinter.Y);
}
double TConvertisseurUnitesImp::PixelsYEnPicas(int32_t APix) const {
  return APix / (FPixelsPerInchPrinter.Y * (1.0 / 72));
}
double TConvertisseurUnitesImp::PixelsEnMillimetresX(int32_t APix) const {
  // With 254 to the inch the result is in tenths of a millimetre: 600 pixels at 600 per inch give
  // 254. PixelsEcranXEnMillimetres works in whole millimetres and gives 25.4 for one inch.
  return APix * 254.0 / FPixelsPerInchPrinter.X;
}
double TConvertisseurUnitesImp::PixelsEnMillimetresY(int32_t APix) const {
  return APix * 254.0 / FPixelsPerInchPrinter.Y;
}
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AMms) const {
  // The factor 0.1 turns millimetres into centimetres. A width of 210 mm at 96 pixels per inch is
  // 793.7, rounded to 794.
  return ArrondiOptionsCible(AMms * 0.1 * FPixelsPerInchScreen.X * CmParPouceOptionsCible);
}
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AMms) const {
  return ArrondiOptionsCible(AMms * 0.1 * FPixelsPerInchScreen.Y * CmParPouceOptionsCible);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int32_t APix) const {
  return APix * 10.0 / CmParPouceOptionsCible / FPixelsPerInchScreen.X;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int32_t APix) const {
  return APix * 10.0 / CmParPouceOptionsCible / FPixelsPerInchScreen.Y;
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int32_t APix) const {
  // The conversion to double keeps the product from overflowing and the division from being an
  // integer one. 100 pixels at 600 per inch become 16 at 96.
  return ArrondiOptionsCible(double(APix) * FPixelsPerInchScreen.X / FPixelsPerInchPrinter.X);
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int32_t APix) const {
  return ArrondiOptionsCible(double(APix) * FPixelsPerInchScreen.Y / FPixelsPerInchPrinter.Y);
}
int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsX(int32_t APix) const {
  // Floored, not rounded: 3 screen pixels at 96 per inch are 18.75 pixels at 600 and give 18.
  return static_cast<int32_t>(
      std::floor(double(APix) * FPixelsPerInchPrinter.X / FPixelsPerInchScreen.X));
}
int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsY(int32_t APix) const {
  return static_cast<int32_t>(
      std::floor(double(APix) * FPixelsPerInchPrinter.Y / FPixelsPerInchScreen.Y));
}

void TMargesBase::Assign(const TMargesBase& ASource) {
  // The unit goes with the four values, since EnPixels reads them through it.
  FUnite = ASource.FUnite;
  for (int i = 0; i < 4; ++i) FValeurs[i] = ASource.FValeurs[i];
}

int32_t TMarges::EnPixels(int APosition) const {
  const auto& c = ConvertisseurImprimante();
  // Positions run from 0 to 3; the even ones are measured along X and the odd ones along Y, which
  // matters when the printer's two resolutions differ.
  const bool LHorizontale = APosition % 2 == 0;
  const double v = static_cast<double>(FValeurs[APosition]);
  switch (FUnite) {
    case impCentimetre:
      return LHorizontale ? c.CentimetresEnPixelsX(v) : c.CentimetresEnPixelsY(v);
    case impInch:
      return LHorizontale ? c.InchesEnPixelsX(v) : c.InchesEnPixelsY(v);
    case impPixel:
      break;
  }
  // Values already in pixels skip the converter and round halves upward: 2.5 gives 3, where
  // ArrondiOptionsCible would give 2.
  return static_cast<int32_t>(std::floor(v + 0.5));
}

void TMarges::SetEnPixels(int APosition, int32_t AValeur) {
  FValeurs[APosition] = AValeur;
  FUnite = impPixel;
}

// ADim is read in the unit of these margins. Centimetres and inches convert by fixed ratios; only
// pixels depend on a device.
double TMarges::EnMillimetres(bool AEstHorizontale, long double ADim) const {
  switch (FUnite) {
    case impCentimetre:
      return static_cast<double>(ADim * 10);
    case impInch:
      return static_cast<double>(ADim / CmParPouceOptionsCible * 10);
    case impPixel:
      break;
  }
  const auto& c = ConvertisseurImprimante();
  // Printer pixels lose their fraction, then pass through whole screen pixels, so the result moves
  // in steps of one screen pixel. With 600 and 96 pixels per inch, 605 becomes 97, then about
  // 25.66 mm.
  const int32_t LPix = static_cast<int32_t>(ADim);
  return AEstHorizontale ? c.PixelsEcranXEnMillimetres(c.PixelsEnPixelsEcranX(LPix))
                         : c.PixelsEcranYEnMillimetres(c.PixelsEnPixelsEcranY(LPix));
}

TypeResolutionPeripherique TaillePapierMM(TypeFormatDocument AFormat) {
  switch (AFormat) {
    case impA5:
      return {148, 210};
    case impA4:
      return {210, 297};
    case impA3:
      return {297, 420};
    case impPersonnalise:
      break;
  }
  // The custom format has no paper size; TailleDocumentPixel and TailleDocumentMM deal with it
  // before they call this.
  return {0, 0};
}

void TRenduImage::SetTailleDocumentPersonnaliseX(int32_t AValeur) {
  FTailleDocumentPersonnalise[0] = std::min(FTailleMaxDocPerso, AValeur);
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int32_t AValeur) {
  FTailleDocumentPersonnalise[1] = std::max(FTailleMinDocPerso, AValeur);
}

// The custom size is held in pixels and returned unchanged. Paper formats go through the screen
// resolution: A4 at 96 pixels per inch gives 794 by 1123.
TypeResolutionPeripherique TRenduImage::TailleDocumentPixel() const {
  if (FFormatDocument == impPersonnalise)
    return {FTailleDocumentPersonnalise[0], FTailleDocumentPersonnalise[1]};
  const auto& c = ConvertisseurImprimante();
  const auto p = TaillePapierMM(FFormatDocument);
  return {c.MillimetresEnPixelsEcranX(p.X), c.MillimetresEnPixelsEcranY(p.Y)};
}

TypeResolutionPeripherique TRenduImage::TailleDocumentPersonnaliseMM() const {
  const auto& c = ConvertisseurImprimante();
  return {ArrondiOptionsCible(c.PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise[0]) * 10),
          ArrondiOptionsCible(c.PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise[1]) * 10)};
}

TypeResolutionPeripherique TRenduImage::TailleDocumentMM() const {
  if (FFormatDocument == impPersonnalise) return TailleDocumentPersonnaliseMM();
  const auto p = TaillePapierMM(FFormatDocument);
  // In tenths of a millimetre: A4 gives 2100 by 2970.
  return {p.X * 10, p.Y * 10};
}

void TRenduImage::Assign(const TRenduImage& ASource) {
  FFormatDocument = ASource.FFormatDocument;
  FTailleDocumentPersonnalise[0] = ASource.FTailleDocumentPersonnalise[0];
  FTailleDocumentPersonnalise[1] = ASource.FTailleDocumentPersonnalise[1];
  FUniteDocumentPersonnalise = ASource.FUniteDocumentPersonnalise;
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
  FMargesNonImprimable.Assign(ASource.FMargesNonImprimable);
  FUnDocumentParRessource = ASource.FUnDocumentParRessource;
  FDeclencherAlerteCible = ASource.FDeclencherAlerteCible;
  FLimiteAlerteCible = ASource.FLimiteAlerteCible;
}

void TOptionsCible::LireProps(const TProprietes& AProps) {
  // The current value serves as the default, so a missing entry changes nothing. The margins and
  // the alert settings are not read here, nor written by EcrireProps.
  FUnDocumentParRessource = AProps.Get(u"UnDocumentParRessource", FUnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& AProps) const {
  AProps.Affecter(u"UnDocumentParRessource", FUnDocumentParRessource);
}

TOptionsCibleImage::TOptionsCibleImage() {
  // With the custom format, TailleDocumentPixel returns the size set through SetTailles instead of
  // a paper size.
  FRenduImage.SetFormatDocument(impPersonnalise);
}

void TOptionsCibleImage::LireProps(const TProprietes& AProps) {
  TOptionsCible::LireProps(AProps);
  // The image options may sit in a nested ImageHTML set or directly in AProps. LImage holds the
  // nested set so that the plain pointer stays valid until the end of the method.
  const TProprietes* LNiveau = &AProps;
  std::shared_ptr<TProprietes> LImage;
  if (AProps.ProprieteExiste(u"ImageHTML")) {
    LImage = AProps.GetAvecException(u"ImageHTML").VProprietes();
    LNiveau = LImage.get();
  }
  const auto& p = *LNiveau;
  // A field is set only when its entry exists, so an absent one keeps its current value and the 0
  // passed to Get is a mere formality.
  if (p.ProprieteExiste(u"FormatDocument"))
    FRenduImage.SetFormatDocument(
        static_cast<TypeFormatDocument>(p.Get(u"FormatDocument", int32_t(0))));
  if (p.ProprieteExiste(u"TailleDocumentPersonnaliseX"))
    FRenduImage.SetTailleDocumentPersonnaliseX(p.Get(u"TailleDocumentPersonnaliseX", int32_t(0)));
  if (p.ProprieteExiste(u"TailleDocumentPersonnaliseY"))
    FRenduImage.SetTailleDocumentPersonnaliseY(p.Get(u"TailleDocumentPersonnaliseY", int32_t(0)));
  if (p.ProprieteExiste(u"UniteDocumentPersonnalise"))
    FRenduImage.SetUniteDocumentPersonnalise(
        static_cast<TypeUniteImageImp>(p.Get(u"UniteDocumentPersonnalise", int32_t(0))));
}

void TOptionsCibleImage::EcrireProps(TProprietes& AProps) const {
  TOptionsCible::EcrireProps(AProps);
  // Written at the same level as the base options, not under ImageHTML; LireProps accepts that
  // form too. The enumerations are stored as numbers, so renumbering their values would change the
  // meaning of stored options.
  AProps.Affecter(u"FormatDocument", int32_t(FRenduImage.FormatDocument()));
  AProps.Affecter(u"TailleDocumentPersonnaliseX", FRenduImage.TailleDocumentPersonnaliseX());
  AProps.Affecter(u"TailleDocumentPersonnaliseY", FRenduImage.TailleDocumentPersonnaliseY());
  AProps.Affecter(u"UniteDocumentPersonnalise", int32_t(FRenduImage.UniteDocumentPersonnalise()));
}

void TOptionsCibleImage::SetTailles(int32_t ATailleX, int32_t ATailleY) {
  FRenduImage.SetTailleDocumentPersonnaliseX(ATailleX);
  FRenduImage.SetTailleDocumentPersonnaliseY(ATailleY);
}

int32_t TOptionsCibleImage::ConvertirTaille(int32_t APix, TypeUniteConversion AConversion,
                                            TypeAxeImp AAxe) {
  // Both directions give whole numbers, so a round trip can lose a little: at 96 pixels per inch,
  // 100 pixels give 26 mm, and 26 mm give 98 pixels. A conversion other than PixelEnMillimetre is
  // taken as millimetres to pixels.
  const auto& c = ConvertisseurImprimante();
  if (AConversion == PixelEnMillimetre)
    return ArrondiOptionsCible(AAxe == impAbscisse ? c.PixelsEcranXEnMillimetres(APix)
                                                   : c.PixelsEcranYEnMillimetres(APix));
  return AAxe == impAbscisse ? c.MillimetresEnPixelsEcranX(APix)
                             : c.MillimetresEnPixelsEcranY(APix);
}

}  // namespace tessaron
