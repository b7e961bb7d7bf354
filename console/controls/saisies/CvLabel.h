// Labels: TCustomLabel is the platform's label as the console's controls
// use it (caption, font, colour or the parent's background, alignment,
// word wrap, automatic size), painting on a bitmap through DoDrawText;
// TCvCustomLabel and TCvLabel keep their text inside four margins
// (TCvMarges), applied when the text is drawn, not when it is measured.
// Main thread only.
#pragma once

#include <QWidget>
#include <cstdint>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/saisies/CvCheckBox.h"

namespace tessaron {

class TBitmap;

enum class TAlignementTexte : uint8_t { Gauche, Droite, Centre };

class TCustomLabel : public QWidget, public TComposantConstruit {
 public:
  // 65 x 17, AutoSize, "Arial" 8 black, the parent's colour, left aligned,
  // one line, "&" marks an accelerator.
  explicit TCustomLabel(QWidget* AParent = nullptr);
  ~TCustomLabel() override;

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& AFont);
  // The fill; setting it stops taking the parent's background.
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValeur);
  // True: the parent's painting shows under the text.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool AValeur);
  TAlignementTexte Alignment() const { return FAlignment; }
  void SetAlignment(TAlignementTexte AValeur);
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode AValeur);

  // Draws the label at its size on ABitmap (sized to it).
  virtual void PeindreDans(TBitmap& ABitmap);
  // With AutoSize, the size of the text as DoDrawText measures it.
  void AdjustBounds();

 protected:
  // The caption drawn in ARect with the DT_ flags AFlags, or only measured
  // into ARect with DT_CALCRECT.
  virtual void DoDrawText(TCanvas& ACanvas, TRect& ARect, uint32_t AFlags);
  // The DT_ flags of the caption (alignment, wrap, accelerator).
  uint32_t FormatTexte() const;
  // The background: the parent's painting when Transparent, its background
  // with ParentColor, else Color.
  void DessinerFond(TCanvas& ACanvas, int32_t ALargeur, int32_t AHauteur);
  // True when BiDiMode is right to left and the locale reads right to left.
  bool DroiteAGauche() const;

  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  UString FCaption;
  TFont FFont;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  bool FTransparent = false;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TAlignementTexte FAlignment = TAlignementTexte::Gauche;
  TBiDiMode FBiDiMode = bdLeftToRight;
};

class TCvCustomLabel;

// Four margins of a label; setting one repaints its owner.
class TCvMarges {
 public:
  explicit TCvMarges(QWidget* AControle) : FControle(AControle) {}

  int32_t Top() const { return FTop; }
  void SetTop(int32_t AValeur) { Changer(FTop, AValeur); }
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t AValeur) { Changer(FLeft, AValeur); }
  int32_t Bottom() const { return FBottom; }
  void SetBottom(int32_t AValeur) { Changer(FBottom, AValeur); }
  int32_t Right() const { return FRight; }
  void SetRight(int32_t AValeur) { Changer(FRight, AValeur); }

 private:
  void Changer(int32_t& AChamp, int32_t AValeur);

  QWidget* FControle;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  int32_t FBottom = 0;
  int32_t FRight = 0;
};

class TCvCustomLabel : public TCustomLabel {
 public:
  // AutoSize off, no margin.
  explicit TCvCustomLabel(QWidget* AParent = nullptr);

  TCvMarges& Marges() { return FMarges; }

 protected:
  // The drawing rectangle kept inside the margins; measuring ignores them.
  void DoDrawText(TCanvas& ACanvas, TRect& ARect, uint32_t AFlags) override;

 private:
  TCvMarges FMarges;
};

class TCvLabel : public TCvCustomLabel {
 public:
  using TCvCustomLabel::TCvCustomLabel;
};

}  // namespace tessaron
