// The console's push button, TCvbsSkinButton: its face from the skin's
// "button" pictures or, without a skin, in the console's flat colours; a
// glyph strip and a caption laid out together; the dialog button's keys
// (default, cancel, accelerator) and modal result; toggles in a group; a
// width that follows the caption and alignment groups that keep one edge.
// With it, the drawing routines the button shares with the page control
// (the parent background under the button is TCvDessinerObjet::DoTrans).
// Actions are not linked here (no action lists yet): OnClick is the click.
// Then the thin skinned members over stock widgets (scroll bar, gauge, panel,
// panel edit, list view, slider): each binds itself to the skin data like
// the button, and CvStyle paints it from the skin's sections.
// Main thread only.
#pragma once

#include <QFrame>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Image32.h"
#include "console/controls/modeles/MoteurSkin.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/I_ControleFacadeEdition.h"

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
TPositionsFace CalculerPositionsFace(const TRect& AZone, int32_t AGlyphW, int32_t AGlyphH,
                                     int32_t ATexteW, int32_t ATexteH, int32_t AMargin,
                                     int32_t ASpacing, TbsButtonLayout ALayout);

// The glyph number ANumero (from 1) of AGlyph's strip of ANumGlyphs and the
// caption, laid out in AZone with the canvas's font; APresse shifts both by
// one pixel right and down.
void DessinerTexteFace(TCanvas& ACanvas, const TRect& AZone, UStringView ACaption,
                       const TBitmap& AGlyph, int32_t ANumGlyphs, int32_t ANumero, int32_t AMargin,
                       int32_t ASpacing, TbsButtonLayout ALayout, bool APresse);

// ASource's look AAspect over AW x AH on ADest: in nine parts cut at
// AControle's anchor points when it gives them (corners and edges kept, the
// middle stretched), else stretched whole.
void DessinerAspectSkin(TCanvas& ADest, TCanvas& ASource, const TRectSkin& AAspect,
                        const TControleSkin* AControle, int32_t AW, int32_t AH);

// The opaque picture of a skin section (the fourth byte cleared to opaque);
// an empty picture when the section's index is out of the skin.
TImage32 ImageOpaqueSkin(const TModeleSkin& AModele, const TControleSkin& AControle);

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

// What every thin skinned member shares: its skin data in its own property,
// ISkinnable forwarded to a TCvBSCustomSkinnable, the skin initialised on
// first show (the platform's background erasing) and AppliquerSkinData
// called each time skin data is applied.
class TMembreSkinne : public TPorteurSkinData,
                      public TSkinnableParDelegation<TCvBSCustomSkinnable> {
 public:
  TCvbsSkinData* GetSkinData() const override { return FSkinData; }
  void SetSkinData(TCvbsSkinData* ASkinData) override;

 protected:
  explicit TMembreSkinne(QWidget* AControle);
  ~TMembreSkinne() override = default;
  // Called with the skin data just applied (not nil).
  virtual void AppliquerSkinData(TCvbsSkinData* ASkinData) { (void)ASkinData; }
  // Initialises the skinnable object when it is not yet (before painting).
  void InitialiserSkin();
  // The skin's section ANom, nil without skin data or section.
  const TControleSkin* SectionSkin(UStringView ANom) const;

 private:
  QWidget* FControle;
  TCvbsSkinData* FSkinData = nullptr;
};

// The height most members take.
inline constexpr int32_t KHauteurControleSkin = 17;

// A skinned scroll bar; disabled, it draws only the skin's disabled track
// (the normal one when the skin gives none) along its whole length, the
// fixed margins kept and the middle stretched.
class TCvbsSkinScrollBar : public QScrollBar, public TMembreSkinne {
 public:
  explicit TCvbsSkinScrollBar(Qt::Orientation AOrientation = Qt::Vertical,
                              QWidget* AParent = nullptr);
  ~TCvbsSkinScrollBar() override;

  // "vscrollbar" or "hscrollbar", after the orientation.
  UStringView NomSection() const;
  // The disabled track's rectangle in the skin picture, read when the skin is
  // read (empty without a skin).
  const TRectSkin& RectPisteDesactivee() const { return FPisteDesactivee; }

 protected:
  void AppliquerSkinData(TCvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void LireSkin();
  TRectSkin FPisteDesactivee;
};

// A skinned gauge in its own colour: at the first reading of the skin it
// takes a private copy of the skin's gauge picture and recolours the
// progress picture's dominant colour to CvCouleur, so other gauges keep
// theirs.
class TCvbsSkinGauge : public QProgressBar, public TMembreSkinne {
 public:
  // Height 17, CvCouleur $33FF33.
  explicit TCvbsSkinGauge(QWidget* AParent = nullptr);
  ~TCvbsSkinGauge() override;

  static constexpr TColor KCouleurDefaut = 0x33FF33;
  TColor CvCouleur() const { return FCvCouleur; }
  // Stored in every case; with the private picture, the current colour is
  // replaced by AValeur in it.
  void SetCvCouleur(TColor AValeur);
  // The private picture (the skin's gauge picture, recoloured), empty before
  // the skin is read. CvStyle paints from it.
  const TImage32& ImagePrivee() const { return FImage; }
  // The progress picture's dominant colour found at the reading.
  TColor CouleurDominanteLue() const { return FDominante; }

 protected:
  void AppliquerSkinData(TCvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TColor FCvCouleur = KCouleurDefaut;
  TColor FDominante = 0;
  TImage32 FImage;
  bool FImageLue = false;
};

// A skinned panel, 17 high.
class TCvbsSkinPanel : public QFrame, public TMembreSkinne {
 public:
  explicit TCvbsSkinPanel(QWidget* AParent = nullptr);
  ~TCvbsSkinPanel() override;

  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView ACaption);

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  UString FCaption;
};

// A panel showing a value over which the console opens its inputs: "Arial"
// 8 bold black; the input goes in the client rectangle narrowed by 2 on the
// left and right, 1 at the top and bottom.
class TCvbsSkinPanelEdit : public TCvbsSkinPanel, public IControleFacadeEdition {
 public:
  explicit TCvbsSkinPanelEdit(QWidget* AParent = nullptr);
  ~TCvbsSkinPanelEdit() override;

  void GetRectEdition(int32_t AInutilise, TRect& ARect) override;

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
};

// A skinned list view (report style), 17 high.
class TCvbsSkinListView : public QTreeWidget, public TMembreSkinne {
 public:
  explicit TCvbsSkinListView(QWidget* AParent = nullptr);
  ~TCvbsSkinListView() override;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

// A skinned slider, 17 high, on the skin's CouleurLight each time skin data
// is applied.
class TCvbsSkinSlider : public QSlider, public TMembreSkinne {
 public:
  explicit TCvbsSkinSlider(Qt::Orientation AOrientation = Qt::Horizontal,
                           QWidget* AParent = nullptr);
  ~TCvbsSkinSlider() override;

  TColor Couleur() const { return FCouleur; }

 protected:
  void AppliquerSkinData(TCvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TColor FCouleur = clBtnFace;
};

}  // namespace tessaron
