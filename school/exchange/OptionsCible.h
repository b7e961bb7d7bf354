// Output targets (printer, image, calendar files): the conversions between
// physical units and device pixels (TConvertisseurUnitesImp), the margins,
// the image size settings and the option objects every target shares, with
// their stored form in a property tree. Device resolutions come from one
// provider of the process: without a display the screen has 96 × 96 pixels
// per inch, without a printer the printer 600 × 600.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TProprietes;

enum TypeGenreHandleConvertisseur : uint8_t { ghcImprimante, ghcEcran, ghcSpecifique };
enum TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
enum TypeUniteConversion : uint8_t { MillimetreEnPixel, PixelEnMillimetre };
enum TypeAxeImp : uint8_t { impAbscisse, impOrdonnee };
enum TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
enum TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };

// A device context's handle; 0 is none, -1 asks for the default device.
using THandlePeripherique = intptr_t;

struct TypeResolutionPeripherique {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TypeResolutionPeripherique&,
                         const TypeResolutionPeripherique&) = default;
};

// What the platform knows of its devices. The default provider knows none.
class IFournisseurResolutions {
 public:
  virtual ~IFournisseurResolutions() = default;
  // The default printer's device, 0 when there is none; may raise.
  virtual THandlePeripherique ImprimanteParDefaut() = 0;
  // The screen's pixels per inch; false when no display is known.
  virtual bool ResolutionEcran(TypeResolutionPeripherique& AResolution) = 0;
  // A device's pixels per inch; false when the device is unknown.
  virtual bool ResolutionPeripherique(THandlePeripherique AHandle,
                                      TypeResolutionPeripherique& AResolution) = 0;
};

// Installs the process's provider (nullptr: the default one) and rebuilds the
// shared printer converter. Tests and start-up only, never while converting.
void DefinirFournisseurResolutions(std::shared_ptr<IFournisseurResolutions> AFournisseur);
// Printing off for the process: GetPrinterHandle answers none.
void DefinirImpressionDesactivee(bool ADesactivee);

class TConvertisseurUnitesImp {
 public:
  explicit TConvertisseurUnitesImp(TypeGenreHandleConvertisseur AGenreHandle,
                                   THandlePeripherique AHandleSpecifique = -1);

  // The default printer's device; 0 when printing is off or asking raises.
  static THandlePeripherique GetPrinterHandle();

  const TypeResolutionPeripherique& PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
  const TypeResolutionPeripherique& PixelsPerInchScreen() const { return FPixelsPerInchScreen; }

  // Integer results are rounded to the nearest, halves to even.
  int32_t InchesEnPixelsX(double AInches) const;
  int32_t InchesEnPixelsY(double AInches) const;
  int32_t CentimetresEnPixelsX(double ACms) const;
  int32_t CentimetresEnPixelsY(double ACms) const;
  int32_t PicasEnPixelsY(double APicas) const;
  double PixelsYEnPicas(int32_t APix) const;
  // Tenths of a millimetre.
  double PixelsEnMillimetresX(int32_t APix) const;
  double PixelsEnMillimetresY(int32_t APix) const;
  int32_t MillimetresEnPixelsEcranX(double AMms) const;
  int32_t MillimetresEnPixelsEcranY(double AMms) const;
  double PixelsEcranXEnMillimetres(int32_t APix) const;
  double PixelsEcranYEnMillimetres(int32_t APix) const;
  int32_t PixelsEnPixelsEcranX(int32_t APix) const;
  int32_t PixelsEnPixelsEcranY(int32_t APix) const;
  // Floored.
  int32_t PixelsEcranEnPixelsX(int32_t APix) const;
  int32_t PixelsEcranEnPixelsY(int32_t APix) const;

 private:
  TypeResolutionPeripherique FPixelsPerInchPrinter;
  TypeResolutionPeripherique FPixelsPerInchScreen;
};

// The process's printer converter (ghcImprimante, default device).
const TConvertisseurUnitesImp& ConvertisseurImprimante();

// Four margins (left, top, right, bottom) in one unit.
class TMargesBase {
 public:
  virtual ~TMargesBase() = default;
  void Assign(const TMargesBase& ASource);
  TypeUniteImp Unite() const { return FUnite; }
  void SetUnite(TypeUniteImp AUnite) { FUnite = AUnite; }

 protected:
  // Positions 0 and 2 are horizontal, 1 and 3 vertical.
  long double FValeurs[4] = {0, 0, 0, 0};
  TypeUniteImp FUnite = impCentimetre;
};

class TMarges : public TMargesBase {
 public:
  long double Gauche() const { return FValeurs[0]; }
  long double Haut() const { return FValeurs[1]; }
  long double Droite() const { return FValeurs[2]; }
  long double Bas() const { return FValeurs[3]; }
  void SetGauche(long double v) { FValeurs[0] = v; }
  void SetHaut(long double v) { FValeurs[1] = v; }
  void SetDroite(long double v) { FValeurs[2] = v; }
  void SetBas(long double v) { FValeurs[3] = v; }

  // In printer pixels through the shared converter; writing one switches
  // the unit of all four to pixels.
  int32_t GaucheEnPixels() const { return EnPixels(0); }
  int32_t HautEnPixels() const { return EnPixels(1); }
  int32_t DroiteEnPixels() const { return EnPixels(2); }
  int32_t BasEnPixels() const { return EnPixels(3); }
  void SetGaucheEnPixels(int32_t v) { SetEnPixels(0, v); }
  void SetHautEnPixels(int32_t v) { SetEnPixels(1, v); }
  void SetDroiteEnPixels(int32_t v) { SetEnPixels(2, v); }
  void SetBasEnPixels(int32_t v) { SetEnPixels(3, v); }

  double GaucheEnMillimetres() const { return EnMillimetres(true, FValeurs[0]); }
  double HautEnMillimetres() const { return EnMillimetres(false, FValeurs[1]); }
  double DroiteEnMillimetres() const { return EnMillimetres(true, FValeurs[2]); }
  double BasEnMillimetres() const { return EnMillimetres(false, FValeurs[3]); }
  double EnMillimetres(bool AEstHorizontale, long double ADim) const;

 private:
  int32_t EnPixels(int APosition) const;
  void SetEnPixels(int APosition, int32_t AValeur);
};

class TRenduImage {
 public:
  TypeFormatDocument FormatDocument() const { return FFormatDocument; }
  void SetFormatDocument(TypeFormatDocument AFormat) { FFormatDocument = AFormat; }
  int32_t TailleDocumentPersonnaliseX() const { return FTailleDocumentPersonnalise[0]; }
  int32_t TailleDocumentPersonnaliseY() const { return FTailleDocumentPersonnalise[1]; }
  // The width is only capped at the maximum, the height only floored at the
  // minimum.
  void SetTailleDocumentPersonnaliseX(int32_t AValeur);
  void SetTailleDocumentPersonnaliseY(int32_t AValeur);
  TypeUniteImageImp UniteDocumentPersonnalise() const { return FUniteDocumentPersonnalise; }
  void SetUniteDocumentPersonnalise(TypeUniteImageImp AUnite) {
    FUniteDocumentPersonnalise = AUnite;
  }

  // Screen pixels: a standard format's paper size, else the custom size.
  TypeResolutionPeripherique TailleDocumentPixel() const;
  // Tenths of a millimetre; the custom size converts both axes horizontally.
  TypeResolutionPeripherique TailleDocumentMM() const;
  TypeResolutionPeripherique TailleDocumentPersonnaliseMM() const;
  void Assign(const TRenduImage& ASource);

 private:
  TypeFormatDocument FFormatDocument = impA4;
  int32_t FTailleDocumentPersonnalise[2] = {1024, 768};
  TypeUniteImageImp FUniteDocumentPersonnalise = imgPixel;
  int32_t FTailleMaxDocPerso = 3000;
  int32_t FTailleMinDocPerso = 300;
};

// Paper size of a standard format in millimetres; 0 × 0 for the custom one.
TypeResolutionPeripherique TaillePapierMM(TypeFormatDocument AFormat);

class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  virtual void Assign(const TOptionsCible& ASource);
  // Reads the keys present only; a value of another kind raises
  // EExceptionPropriete.
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;

  TMarges& MargesNonImprimable() { return FMargesNonImprimable; }
  bool FUnDocumentParRessource = false;
  bool FDeclencherAlerteCible = false;
  int32_t FLimiteAlerteCible = 0;

 private:
  TMarges FMargesNonImprimable;
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage();
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  void SetTailles(int32_t ATailleX, int32_t ATailleY);
  // PixelEnMillimetre: screen pixels in millimetres on the axis, rounded;
  // MillimetreEnPixel: millimetres in screen pixels.
  static int32_t ConvertirTaille(int32_t APix, TypeUniteConversion AConversion, TypeAxeImp AAxe);

  TRenduImage& RenduImage() { return FRenduImage; }
  const TRenduImage& RenduImage() const { return FRenduImage; }

 private:
  TRenduImage FRenduImage;
};

}  // namespace tessaron
