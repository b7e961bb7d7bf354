// The console's push button, TCvbsSkinButton: its face from the skin's
// "button" pictures or, without a skin, in the console's flat colours; a
// glyph strip and a caption laid out together; the dialog button's keys
// (default, cancel, accelerator) and modal result; toggles in a group; a
// width that follows the caption and alignment groups that keep one edge.
// With it, the drawing routines the button shares with the page control
// (the parent background under the button is TCvDessinerObjet::DoTrans).
// Actions are not linked here (no action lists yet): OnClick is the click.
// Main thread only.
#pragma once

#include <QWidget>

#include <memory>

#include "console/controls/Canvas.h"
#include "console/controls/CvControle.h"
#include "console/controls/CvSkinnable.h"
#include "console/controls/Graphiques.h"

class QShortcut;

namespace tessaron {

enum TbsButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TLeftRight : uint8_t { taLeftJustify, taRightJustify };

// Where the glyph and the caption go in AZone.
struct TPositionsFace {
  TPoint Glyphe;
  TPoint Texte;
};
// The layout of a glyph of AGlyphW x AGlyphH and a caption of ATexteW x
// ATexteH in AZone: centred together when AMargin is -1, else AMargin from
// the edge of the glyph's side, ASpacing between them.
TPositionsFace CalculerPositionsFace(const TRect& AZone, int32_t AGlyphW, int32_t AGlyphH, int32_t ATexteW,
                                     int32_t ATexteH, int32_t AMargin, int32_t ASpacing, TbsButtonLayout ALayout);

// The glyph number ANumero (from 1) of AGlyph's strip of ANumGlyphs and the
// caption, laid out in AZone with the canvas's font; APresse shifts both by
// one pixel right and down.
void DessinerTexteFace(TCanvas& ACanvas, const TRect& AZone, UStringView ACaption, const TBitmap& AGlyph,
                       int32_t ANumGlyphs, int32_t ANumero, int32_t AMargin, int32_t ASpacing,
                       TbsButtonLayout ALayout, bool APresse);

// Every second point of ARect's outline (Right and Bottom included), walked
// clockwise from the top-left corner, in ACouleur; the first point only with
// APhase.
void DessinerRectFocusPointille(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur, bool APhase);

class TCvbsSkinButton : public QWidget,
                        public TControleDialogue,
                        public TPorteurSkinData,
                        public TSkinnableParDelegation<TCvBSCustomSkinnable>,
                        public TEchelonnable {
 public:
  // The font scaled with the button; its width stays ScaleBy's.
  void ChangerEchelle(int32_t AM, int32_t AD) override;
  // 75 x 26, "Arial" 8, focusable, no caption, no glyph.
  explicit TCvbsSkinButton(QWidget* AParent = nullptr);
  ~TCvbsSkinButton() override;

  // The skin data of the button (its SkinData), nil without.
  TCvbsSkinData* GetSkinData() const override { return FSkinData; }
  void SetSkinData(TCvbsSkinData* ASkinData) override;
  // The skin's control section of the button.
  static constexpr char16_t KNomControleSkin[] = u"button";

  const UString& Caption() const { return FCaption; }
  // Adjusts the width to the caption (CharteGraphique).
  void SetCaption(UStringView ACaption);
  const TFont& Font() const { return FFont; }
  // Adjusts the width to the caption.
  void SetFont(const TFont& AFont);

  bool Down() const { return FDown; }
  // A grouped button going down puts the others of its group up (unless
  // AllowAllUp).
  void SetDown(bool AValeur);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur) { FAllowAllUp = AValeur; }
  int32_t GroupIndex() const { return FGroupIndex; }
  // A non-zero group makes the button unfocusable (CanFocused false).
  void SetGroupIndex(int32_t AValeur);
  bool CanFocused() const { return FCanFocused; }
  // Also its TabStop.
  void SetCanFocused(bool AValeur);

  TBitmap& Glyph() { return FGlyph; }
  int32_t NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int32_t AValeur);
  int32_t Margin() const { return FMargin; }
  // Values below -1 are refused (the margin stays).
  void SetMargin(int32_t AValeur);
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t AValeur);
  TbsButtonLayout Layout() const { return FLayout; }
  void SetLayout(TbsButtonLayout AValeur);
  bool UseSkinSize() const { return FUseSkinSize; }
  void SetUseSkinSize(bool AValeur);

  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValeur) { FCancel = AValeur; }
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult AValeur) { FModalResult = AValeur; }
  // Whether Enter clicks this button: it has the focus, or it is Default and
  // no other such button has it.
  bool ActiveDefault() const;

  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  // Copied into every other member of the group, without realigning.
  void SetGroupeAlignement(TLeftRight AValeur);
  int32_t GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  // A group (not -1) realigns.
  void SetGroupeAlignementIndex(int32_t AValeur);

  TNotifyEvent OnClick;

  // The click: the form's ModalResult (when CanFocused), then OnClick.
  void DoClick();

  bool DialogKey(uint16_t AKey, bool AShift) override;
  bool DialogChar(int AKeySequence) override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void AjusterLargeur();
  void AlignerGroupe();
  bool Groupe() const { return FGroupIndex != 0; }
  bool PrendreFocusSouris();
  void Peindre(TCanvas& ACanvas);
  bool PeindreAvecSkin(TCanvas& ACanvas);
  int32_t NumeroGlyphe(bool ADown, bool AHot) const;

  TCvbsSkinData* FSkinData = nullptr;
  UString FCaption;
  QShortcut* FAccelerateur = nullptr;  // the caption's, a child of the button
  TFont FFont;
  TBitmap FGlyph;
  bool FUseSkinSize = true;
  bool FAllowAllUp = false;
  bool FCanFocused = true;
  bool FDown = false;
  int32_t FGroupIndex = 0;
  int32_t FNumGlyphs = 1;
  int32_t FMargin = -1;
  int32_t FSpacing = 0;
  TbsButtonLayout FLayout = blGlyphLeft;
  bool FCancel = false;
  bool FDefault = false;
  TModalResult FModalResult = mrNone;
  bool FCharteGraphique = true;
  TLeftRight FGroupeAlignement = taRightJustify;
  int32_t FGroupeAlignementIndex = -1;

  bool FSourisDessus = false;
  bool FSuiviPression = false;
  bool FBasAvantPression = false;
};

}  // namespace tessaron
