// The flat image button, TCvFlatBoutonImage: one strip of six pictures of the
// same size side by side, one per state (normal, disabled, pressed, down, hot,
// down and hot); the button shows its state's picture with its caption
// written on it. Grouped buttons behave as radio buttons. The strip is a
// bitmap or a PNG image; TGestionGraphic and its two classes hide the
// difference. Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

// What a strip's class needs: new images of its kind, a state's picture cut
// out of the strip, the caption written on it.
class TGestionGraphic {
 public:
  virtual ~TGestionGraphic() = default;
  // A new empty strip of the manager's kind.
  virtual std::unique_ptr<TGraphic> Instancier() const = 0;
  // A new state image.
  virtual std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight,
                                                          TColor ATransparentColor,
                                                          bool ATransparent) const = 0;
  // Picture ANumero of AGraphicComplet (ANumero x AWidth onwards) into
  // AGraphicEtat.
  virtual void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat,
                                                     const TGraphic& AGraphicComplet,
                                                     int32_t ANumero, int32_t AHeight,
                                                     int32_t AWidth) const = 0;
  // ATexte on AGraphicEtat in ARect with AFont: one line, centred both
  // ways, transparent background (a centred text too wide: 3 pixels in).
  virtual void EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, UStringView ATexte,
                           const TRect& ARect) const = 0;
};

class TGestionBitmap : public TGestionGraphic {
 public:
  std::unique_ptr<TGraphic> Instancier() const override;
  std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight,
                                                  TColor ATransparentColor,
                                                  bool ATransparent) const override;
  void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat,
                                             const TGraphic& AGraphicComplet, int32_t ANumero,
                                             int32_t AHeight, int32_t AWidth) const override;
  void EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, UStringView ATexte,
                   const TRect& ARect) const override;
};

// PNG strips: the state image keeps the strip's alpha.
class TGestionPngImage : public TGestionGraphic {
 public:
  std::unique_ptr<TGraphic> Instancier() const override;
  std::unique_ptr<TGraphic> InstancierGraphicEtat(int32_t AWidth, int32_t AHeight,
                                                  TColor ATransparentColor,
                                                  bool ATransparent) const override;
  void CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat,
                                             const TGraphic& AGraphicComplet, int32_t ANumero,
                                             int32_t AHeight, int32_t AWidth) const override;
  void EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, UStringView ATexte,
                   const TRect& ARect) const override;
};

class TCvFlatBoutonImage : public QWidget, public TEchelonnable {
 public:
  // The caption's font scaled with the button.
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  // The states, numbered by their picture in the strip.
  enum TEtat : int32_t {
    eNormal = 0,
    eDesactive = 1,
    ePresse = 2,
    eEnfonce = 3,
    eSurvole = 4,
    eEnfonceSurvole = 5
  };

  // 20 x 20, no picture, transparent on magenta.
  explicit TCvFlatBoutonImage(QWidget* AParent = nullptr);
  ~TCvFlatBoutonImage() override;

  // A copy of AImage as the strip (nil: none); the button takes the strip's
  // height and a sixth of its width (at least 1). The caller keeps AImage.
  void AffecterImage(const TGraphic* AImage);
  // The strip by name (ChargerGraphique: blank when missing).
  void AffecterImagePng(UStringView ANomRessource);
  void AffecterImageBitmap(UStringView ANomRessource);
  // The current strip again (the size follows it).
  void RafraichirImage();
  const TGraphic* GraphicComplet() const { return FGraphicComplet.get(); }
  // The current state's picture with the caption (nil until built).
  const TGraphic* GraphicEtat() const { return FGraphicEtat.get(); }
  // The state number the last update showed.
  int32_t NumeroEtat() const { return FNumeroEtat; }

  bool EstEnfonce() const { return FEnfonce; }
  void SetEnfonce(bool AValeur);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValeur) { FGroupIndex = AValeur; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValeur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView AValeur);
  // An empty rectangle: the whole button.
  const TRect& RectLegende() const { return FRectLegende; }
  void SetRectLegende(const TRect& ARect) { FRectLegende = ARect; }
  const TFont& Font() const { return FFont; }
  // Takes effect at the next state change.
  void SetFont(const TFont& AFont) { FFont = AFont; }

  // The platform's hint of the button and whether it shows.
  const UString& Hint() const { return FHint; }
  void SetHint(UStringView AValeur) { FHint = UString(AValeur); }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValeur) { FShowHint = AValeur; }

  // Rebuilds the state picture and repaints.
  void MettreAJourEtat();
  // A click: state by the group's rules, the group told, then OnClick.
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void NotifierGroupe();
  // Another button of the group went down (the platform's button-pressed
  // notification).
  void BoutonPresse(int32_t AGroupe, TCvFlatBoutonImage* AEmetteur);

  std::unique_ptr<TGestionGraphic> FGestion;
  std::unique_ptr<TGraphic> FGraphicComplet;
  std::unique_ptr<TGraphic> FGraphicEtat;
  bool FDesactive = false;
  bool FPresse = false;
  bool FEnfonce = false;
  bool FSourisDessus = false;
  int32_t FGroupIndex = 0;
  bool FAllowAllUp = false;
  TColor FTransparentColor = 0xFF00FF;
  bool FSuivi = false;
  bool FClic = false;
  UString FCaption;
  TRect FRectLegende{};
  TFont FFont;
  bool FTransparent = true;
  int32_t FNumeroEtat = eNormal;
  UString FHint;
  bool FShowHint = false;
};

}  // namespace tessaron
