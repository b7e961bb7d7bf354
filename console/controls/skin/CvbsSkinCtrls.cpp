/*
 * Draws the skinned push button from end to end and binds a set of stock Qt widgets to the same
 * skin data. Setters and input events change the button's state and ask for a repaint; painting
 * then tries the skin's section first and falls back to a plain framed face. Both faces share one
 * helper that places and draws glyph and caption, so the canvas font must be set before it is
 * called. The other widgets go through TMembreSkinne, which stores the skin data, passes it to
 * AppliquerSkinData and installs the console's style; their paint events initialise the skin
 * before they draw.
 */
#include "console/controls/skin/CvbsSkinCtrls.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/modeles/UtilitairesCouleur.h"
#include "console/controls/skin/CvStyle.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// The unskinned face's colours.
constexpr TColor KCadreEnfonce = 0x800000;
constexpr TColor KFondEnfonce = 0xB59385;
constexpr TColor KFondActif = 0xD2BDB6;
// Both the constructor's starting width and the least width AjusterLargeur gives.
constexpr int32_t KLargeurMin = 75;
constexpr int32_t KLongueurLegende = 26;  // captions from this length get the wide margin

}  // namespace

// Cuts the look into nine parts at the anchor points and copies each to its place, so corners keep
// their size and the middle takes the stretch. A look 20 wide with anchors at X 5 and 15, on a
// button 100 wide, gives source cuts 0, 5, 15, 20 and button cuts 0, 5, 95, 100: the middle 10
// pixels cover 90.
void DessinerAspectSkin(TCanvas& ADest, TCanvas& ASource, const TRectSkin& AAspect,
                        const TControleSkin* AControle, int32_t AW, int32_t AH) {
  const TRect LSource{AAspect.Left, AAspect.Top, AAspect.Right, AAspect.Bottom};
  // Anchors that all lie at (0, 0) count as none, as does a null AControle; the look is then
  // stretched whole.
  const bool LAncres =
      AControle && std::any_of(AControle->Ancrages.begin(), AControle->Ancrages.end(),
                               [](const TPointSkin& p) { return p.X != 0 || p.Y != 0; });
  if (!LAncres) {
    ADest.CopyRect(Bounds(0, 0, AW, AH), ASource, LSource);
    return;
  }
  const auto& A = AControle->Ancrages;
  const int32_t sw = AAspect.Largeur(), sh = AAspect.Hauteur();
  // Source cuts (relative to the look) and the matching cuts on the button.
  const int32_t sx[4] = {0, std::clamp(std::max(A[anHautGauche].X, A[anBasGauche].X), 0, sw),
                         std::clamp(std::min(A[anHautDroite].X, A[anBasDroite].X), 0, sw), sw};
  const int32_t sy[4] = {0, std::clamp(std::max(A[anHautGauche].Y, A[anHautDroite].Y), 0, sh),
                         std::clamp(std::min(A[anBasGauche].Y, A[anBasDroite].Y), 0, sh), sh};
  // The inner max keeps the cuts in order on a button narrower than its two margins. With margins
  // of 5 and a width of 8 the cuts are 0, 5, 5, 8: the middle vanishes and the right part is
  // squeezed into 3 pixels.
  const int32_t dx[4] = {0, std::min(sx[1], AW), std::max(std::min(sx[1], AW), AW - (sw - sx[2])),
                         AW};
  const int32_t dy[4] = {0, std::min(sy[1], AH), std::max(std::min(sy[1], AH), AH - (sh - sy[2])),
                         AH};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      ADest.CopyRect({dx[i], dy[j], dx[i + 1], dy[j + 1]}, ASource,
                     {LSource.Left + sx[i], LSource.Top + sy[j], LSource.Left + sx[i + 1],
                      LSource.Top + sy[j + 1]});
}

// An index outside the model's pictures gives an empty image, so callers that need pixels check
// the index or the result. The top byte of each pixel is forced to full: 0x00336699 becomes
// 0xFF336699.
TImage32 ImageOpaqueSkin(const TModeleSkin& AModele, const TControleSkin& AControle) {
  if (AControle.IndexImage < 0 || size_t(AControle.IndexImage) >= AModele.Images.size()) return {};
  TImage32 LPixels = AModele.Images[size_t(AControle.IndexImage)].Image;
  for (uint32_t& p : LPixels.Pixels) p |= 0xFF000000u;
  return LPixels;
}

// Returns the top left corners of glyph (w by g) and text (e by d), s apart. In a zone 100 by 26
// with m -1, a 16 by 16 glyph, a 40 by 13 text and s 4, H is 30: the glyph lands at (20, 5) and
// the text at (40, 7), the pair centred on x 50.
TPositionsFace CalculerPositionsFace(const TRect& AZone, int32_t w, int32_t g, int32_t e, int32_t d,
                                     int32_t m, int32_t s, TbsButtonLayout ALayout) {
  const int32_t cx = AZone.Left + AZone.Width() / 2;
  const int32_t cy = AZone.Top + AZone.Height() / 2;
  TPositionsFace P;
  // -1 centres glyph and text as one group; another margin is the glyph's distance from the edge
  // that ALayout names, and the text follows it.
  if (m == -1) {
    // Halving rounds down, so an odd total takes its pixel from the gap: 16 + 41 + 4 gives H 30
    // and leaves 3 pixels between glyph and text.
    const int32_t H = (w + e + s) / 2;
    const int32_t V = (d + g + s) / 2;
    switch (ALayout) {
      case blGlyphLeft:
        P = {{cx - H, cy - g / 2}, {cx + H - e, cy - d / 2}};
        break;
      case blGlyphRight:
        P = {{cx + H - w, cy - g / 2}, {cx - H, cy - d / 2}};
        break;
      case blGlyphTop:
        P = {{cx - w / 2, cy - V}, {cx - e / 2, cy + V - d}};
        break;
      case blGlyphBottom:
        P = {{cx - w / 2, cy + V - g}, {cx - e / 2, cy - V}};
        break;
    }
    return P;
  }
  switch (ALayout) {
    case blGlyphLeft:
      P = {{AZone.Left + m, cy - g / 2}, {AZone.Left + m + w + s, cy - d / 2}};
      break;
    case blGlyphRight: {
      // Worked out from the right: the glyph ends m before the zone's edge, and the text ends s
      // before the glyph starts.
      const int32_t x = AZone.Right - w - m;
      P = {{x, cy - g / 2}, {x - s - e, cy - d / 2}};
      break;
    }
    case blGlyphTop:
      P = {{cx - w / 2, AZone.Top + m}, {cx - e / 2, AZone.Top + m + g + s}};
      break;
    case blGlyphBottom:
      P = {{cx - w / 2, AZone.Bottom - g - m}, {cx - e / 2, AZone.Bottom - g - m - s - d}};
      break;
  }
  return P;
}

// The caption is measured with the font already on ACanvas, so the caller sets name, size and
// style first; a font changed afterwards would not match the computed positions.
void DessinerTexteFace(TCanvas& ACanvas, const TRect& AZone, UStringView ACaption,
                       const TBitmap& AGlyph, int32_t ANumGlyphs, int32_t ANumero, int32_t AMargin,
                       int32_t ASpacing, TbsButtonLayout ALayout, bool APresse) {
  // At least one image, since the glyph's width is divided by this count just below.
  const int32_t LNombre = std::max(1, ANumGlyphs);
  const int32_t LGlyphW = AGlyph.Empty() ? 0 : AGlyph.Width() / LNombre;
  const int32_t LGlyphH = AGlyph.Empty() ? 0 : AGlyph.Height();
  TRect LTexte{0, 0, 0, 0};
  if (!ACaption.empty()) ACanvas.DrawText(ACaption, LTexte, DT_CALCRECT);
  TPositionsFace P = CalculerPositionsFace(AZone, LGlyphW, LGlyphH, LTexte.Width(), LTexte.Height(),
                                           AMargin, ASpacing, ALayout);
  if (APresse) {
    P.Glyphe = {P.Glyphe.X + 1, P.Glyphe.Y + 1};
    P.Texte = {P.Texte.X + 1, P.Texte.Y + 1};
  }
  if (!ACaption.empty()) {
    // The brush style is put back after the text, so the caller's later fills still work; bsClear
    // keeps the text from painting a background over the face.
    const TBrushStyle LStyle = ACanvas.Brush().Style;
    ACanvas.Brush().Style = bsClear;
    // Two pixels wider on each side than the measured text; DT_CENTER keeps the text where the
    // position was computed.
    TRect LRect = Bounds(P.Texte.X, P.Texte.Y, LTexte.Width(), LTexte.Height()).Inflate(2, 0);
    ACanvas.DrawText(ACaption, LRect, DT_CENTER | DT_VCENTER);
    ACanvas.Brush().Style = LStyle;
  }
  if (LGlyphW > 0) {
    // ANumero counts from 1 and is held within the strip. In a strip 64 wide with 4 images, number
    // 3 gives index 2 and copies from x 32.
    const int32_t LIndice = std::clamp(ANumero, 1, LNombre) - 1;
    TBitmap LUn(LGlyphW, LGlyphH);
    LUn.Canvas().CopyRect(Bounds(0, 0, LGlyphW, LGlyphH), const_cast<TBitmap&>(AGlyph).Canvas(),
                          Bounds(LIndice * LGlyphW, 0, LGlyphW, LGlyphH));
    LUn.Canvas().Liberer();
    // The single image is a new bitmap, so the strip's transparency has to be carried over to it
    // before drawing.
    LUn.SetTransparent(AGlyph.Transparent());
    if (AGlyph.Transparent())
      LUn.SetTransparentColor(const_cast<TBitmap&>(AGlyph).TransparentColor());
    ACanvas.Draw(P.Glyphe.X, P.Glyphe.Y, LUn);
  }
}

// Lists the outline clockwise from the top left corner, each pixel once, then sets every second
// one. Right and Bottom are themselves drawn on. The outline has 2 * (width + height) pixels, an
// even number, so the dots still alternate where the end meets the start.
void DessinerRectFocusPointille(TCanvas& ACanvas, const TRect& ARect, TColor ACouleur,
                                bool APhase) {
  if (ARect.IsEmpty()) return;
  std::vector<TPoint> LPoints;
  const TRect& R = ARect;
  for (int32_t x = R.Left; x <= R.Right; ++x) LPoints.push_back({x, R.Top});
  for (int32_t y = R.Top + 1; y <= R.Bottom; ++y) LPoints.push_back({R.Right, y});
  for (int32_t x = R.Right - 1; x >= R.Left; --x) LPoints.push_back({x, R.Bottom});
  for (int32_t y = R.Bottom - 1; y > R.Top; --y) LPoints.push_back({R.Left, y});
  // APhase true puts the first dot on the top left corner, false on the pixel after it.
  for (size_t i = APhase ? 0 : 1; i < LPoints.size(); i += 2)
    ACanvas.SetPixel(LPoints[i].X, LPoints[i].Y, ACouleur);
}

TCvbsSkinButton::TCvbsSkinButton(QWidget* AParent)
    : QWidget(AParent), TSkinnableParDelegation(this) {
  resize(KLargeurMin, 26);
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Style = {};
  FGlyph.SetTransparent(true);
  FGlyph.SetTransparentColor(clFuchsia);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
}

// FFont serves the unskinned face and the width measurement; the skinned face takes its font from
// the skin section. The width is not measured again here.
void TCvbsSkinButton::ChangerEchelle(int32_t AM, int32_t AD) {
  EchelonnerPolice(FFont, AM, AD);
  update();
}

TCvbsSkinButton::~TCvbsSkinButton() = default;

// A null pointer brings back the plain face at the next paint.
void TCvbsSkinButton::SetSkinData(TCvbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  update();
}

void TCvbsSkinButton::SetCaption(UStringView ACaption) {
  if (FCaption == ACaption) return;
  FCaption = UString(ACaption);
  // The accelerator goes before the focused control's keys, as the
  // toolkit's shortcuts do.
  delete FAccelerateur;
  FAccelerateur = nullptr;
  // A caption such as "&Valider" gives Alt+V; one without a marked letter gives an empty sequence
  // and the button then has no shortcut.
  const QKeySequence LMnemonique = QKeySequence::mnemonic(VersQString(FCaption));
  if (!LMnemonique.isEmpty()) {
    FAccelerateur = new QShortcut(LMnemonique, this);
    // Goes through DialogChar so that a disabled, hidden or unfocusable button refuses its
    // shortcut too.
    QObject::connect(FAccelerateur, &QShortcut::activated, this,
                     [this, LMnemonique] { DialogChar(LMnemonique[0].toCombined()); });
  }
  AjusterLargeur();
  update();
}

void TCvbsSkinButton::SetFont(const TFont& AFont) {
  FFont = AFont;
  AjusterLargeur();
  update();
}

// Pressing a group button releases its pressed siblings of the same index, unless FAllowAllUp is
// set. The inner SetDown(false) returns at the !AValeur test, so the calls go no deeper. No click
// is fired for the released ones.
void TCvbsSkinButton::SetDown(bool AValeur) {
  FDown = AValeur;
  update();
  if (!Groupe() || !AValeur || FAllowAllUp || parentWidget() == nullptr) return;
  for (QObject* LObjet : parentWidget()->children()) {
    auto* LAutre = dynamic_cast<TCvbsSkinButton*>(LObjet);
    if (LAutre && LAutre != this && LAutre->FGroupIndex == FGroupIndex && LAutre->FDown)
      LAutre->SetDown(false);
  }
}

// Through FCanFocused a grouped button also stops setting the form's modal result and answering
// Space, Enter and its mnemonic. Going back to 0 does not restore this: SetCanFocused(true) has to
// be called.
void TCvbsSkinButton::SetGroupIndex(int32_t AValeur) {
  FGroupIndex = AValeur;
  if (AValeur != 0) SetCanFocused(false);
}

void TCvbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  // TabStop: a button out of the tab order still takes the focus on a click.
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::ClickFocus);
  update();
}

// NumeroGlyphe knows four images, hence the upper limit.
void TCvbsSkinButton::SetNumGlyphs(int32_t AValeur) {
  FNumGlyphs = std::clamp(AValeur, 1, 4);
  update();
}

void TCvbsSkinButton::SetMargin(int32_t AValeur) {
  // -1 stands for the centred layout; lower values are ignored and the previous margin stays.
  if (AValeur < -1) return;
  FMargin = AValeur;
  update();
}

void TCvbsSkinButton::SetSpacing(int32_t AValeur) {
  FSpacing = AValeur;
  update();
}

void TCvbsSkinButton::SetLayout(TbsButtonLayout AValeur) {
  FLayout = AValeur;
  update();
}

void TCvbsSkinButton::SetUseSkinSize(bool AValeur) {
  FUseSkinSize = AValeur;
  update();
}

void TCvbsSkinButton::SetDefault(bool AValeur) {
  FDefault = AValeur;
  update();
}

// While a button of this class has the window's focus, it alone is the active default, whatever
// FDefault says. With the focus elsewhere, in an edit for instance, FDefault decides.
bool TCvbsSkinButton::ActiveDefault() const {
  QWidget* LFocus = window() ? window()->focusWidget() : nullptr;
  if (dynamic_cast<TCvbsSkinButton*>(LFocus)) return LFocus == this;
  return FDefault;
}

void TCvbsSkinButton::SetCharteGraphique(bool AValeur) {
  FCharteGraphique = AValeur;
  AjusterLargeur();
}

// Siblings of the same alignment group receive the value directly, without moving; it takes effect
// at the next AlignerGroupe. Index -1 means no group.
void TCvbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  FGroupeAlignement = AValeur;
  if (FGroupeAlignementIndex == -1 || parentWidget() == nullptr) return;
  for (QObject* LObjet : parentWidget()->children()) {
    auto* LAutre = dynamic_cast<TCvbsSkinButton*>(LObjet);
    if (LAutre && LAutre != this && LAutre->FGroupeAlignementIndex == FGroupeAlignementIndex)
      LAutre->FGroupeAlignement = AValeur;
  }
}

void TCvbsSkinButton::SetGroupeAlignementIndex(int32_t AValeur) {
  FGroupeAlignementIndex = AValeur;
  if (AValeur != -1) AlignerGroupe();
}

// Does nothing without FCharteGraphique or while the parent is loading. A caption of 10 characters
// measuring 40 pixels gives max(75, 30 + 40) = 75; one of 30 characters measuring 150 gives 60 +
// 150 = 210.
void TCvbsSkinButton::AjusterLargeur() {
  auto* LComposant = dynamic_cast<TComposantConstruit*>(parentWidget());
  if (!FCharteGraphique || (LComposant && LComposant->Loading())) return;
  // Never drawn: it only lends a canvas to measure the caption with FFont.
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = FFont;
  const int32_t LTexte = LMesure.Canvas().TextWidth(FCaption);
  const int32_t LMarge = FCaption.size() < size_t(KLongueurLegende) ? 30 : 60;
  const int32_t W = std::max(KLargeurMin, LMarge + LTexte);
  if (W == width()) return;
  // Negative when the caption shrinks. Right-justified buttons keep their right edge: at x 200,
  // growing from 75 to 95 moves x to 180, and the edge stays at 275.
  const int32_t LCroissance = W - width();
  if (FGroupeAlignement == taRightJustify)
    setGeometry(x() - LCroissance, y(), W, height());
  else
    resize(W, height());
  if (FGroupeAlignementIndex != -1) AlignerGroupe();
}

// Packs the group edge to edge from the current x positions, moving this button and those on its
// free side. Left-justified buttons at 0, 75 and 150, all 75 wide, whose middle one has grown to
// 95, end at 0, 75 and 170.
void TCvbsSkinButton::AlignerGroupe() {
  if (parentWidget() == nullptr) return;
  std::vector<TCvbsSkinButton*> LMembres;
  for (QObject* LObjet : parentWidget()->children()) {
    auto* LBouton = dynamic_cast<TCvbsSkinButton*>(LObjet);
    if (LBouton && LBouton->FGroupeAlignementIndex == FGroupeAlignementIndex)
      LMembres.push_back(LBouton);
  }
  // Stable, so buttons at the same x keep their order among the parent's children.
  std::stable_sort(LMembres.begin(), LMembres.end(),
                   [](TCvbsSkinButton* a, TCvbsSkinButton* b) { return a->x() < b->x(); });
  const int n = int(LMembres.size());
  if (FGroupeAlignement == taRightJustify) {
    // Starts at the last button but one: the rightmost is the fixed point, and each neighbour must
    // be placed before the button to its left reads its x.
    for (int i = n - 2; i >= 0; --i) {
      TCvbsSkinButton* m = LMembres[size_t(i)];
      if (m == this || m->x() < x()) m->move(LMembres[size_t(i) + 1]->x() - m->width(), m->y());
    }
  } else {
    for (int i = 1; i < n; ++i) {
      TCvbsSkinButton* m = LMembres[size_t(i)];
      const TCvbsSkinButton* p = LMembres[size_t(i) - 1];
      if (m == this || m->x() > x()) m->move(p->x() + p->width(), m->y());
    }
  }
}

void TCvbsSkinButton::DoClick() {
  if (FCanFocused) {
    // The form has its modal result before OnClick runs, so the handler finds it already set.
    if (TCvForme* LForme = GetParentForm(this)) LForme->SetModalResult(FModalResult);
  }
  // Reached from Qt's key and mouse handlers: an exception of the handler
  // goes to the application's error handler there.
  if (OnClick) ExecuterSansException([this] { OnClick(this); });
}

// True tells the caller that the key has been used. Enter goes to the button ActiveDefault picks;
// Escape goes to a visible, focusable FCancel button and is refused with Shift.
bool TCvbsSkinButton::DialogKey(uint16_t AKey, bool AShift) {
  if ((AKey == VK_RETURN && isEnabled() && ActiveDefault()) ||
      (AKey == VK_ESCAPE && !AShift && FCancel && FCanFocused && isEnabled() && isVisible())) {
    DoClick();
    return true;
  }
  return false;
}

bool TCvbsSkinButton::DialogChar(int AKeySequence) {
  if (!FCanFocused || !isEnabled() || !isVisible()) return false;
  const QKeySequence LMnemonique = QKeySequence::mnemonic(VersQString(FCaption));
  if (LMnemonique.isEmpty() || LMnemonique != QKeySequence(AKeySequence)) return false;
  // The focus moves before the click, so the control being left handles its focus loss before
  // OnClick runs.
  setFocus(Qt::ShortcutFocusReason);
  DoClick();
  return true;
}

// Space only pushes the button down, the click coming on release, while Enter clicks at once.
// Auto-repeated keys go to the base class, so holding a key does not click again and again.
void TCvbsSkinButton::keyPressEvent(QKeyEvent* AEvenement) {
  if (FCanFocused && !AEvenement->isAutoRepeat()) {
    if (AEvenement->key() == Qt::Key_Space) {
      SetDown(true);
      return;
    }
    if (AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) {
      DoClick();
      return;
    }
  }
  QWidget::keyPressEvent(AEvenement);
}

void TCvbsSkinButton::keyReleaseEvent(QKeyEvent* AEvenement) {
  if (FCanFocused && !AEvenement->isAutoRepeat() && AEvenement->key() == Qt::Key_Space) {
    // Released first, so the handler finds the button already up.
    SetDown(false);
    DoClick();
    return;
  }
  QWidget::keyReleaseEvent(AEvenement);
}

// False means the focus stayed elsewhere in an active window, for instance because the control
// being left took it back; mousePressEvent then drops the press.
bool TCvbsSkinButton::PrendreFocusSouris() {
  if (hasFocus()) return true;
  setFocus(Qt::MouseFocusReason);
  // A window that is not active gives no focus: the press goes on.
  return hasFocus() || !isActiveWindow();
}

// A group button clicks on the press, a plain one on the release. FSuiviPression marks a press
// accepted here; without it mouseReleaseEvent ignores the release.
void TCvbsSkinButton::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton || !PrendreFocusSouris()) return;
  FSuiviPression = true;
  if (!FDown) {
    FSourisDessus = true;
    SetDown(true);
    if (Groupe()) DoClick();
    // Tells the release that this same press put the button down, so it must not lift it again.
    FBasAvantPression = false;
  } else if (Groupe()) {
    FBasAvantPression = true;
  }
}

// Qt reports the second press of a quick pair as a double click; treating it as a press makes both
// clicks count.
void TCvbsSkinButton::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  mousePressEvent(AEvenement);
}

// A plain button released outside its area comes up without a click. A group button is lifted only
// if it was down before the press and FAllowAllUp is set: the first click puts it down, the second
// brings it up, and both fire OnClick.
void TCvbsSkinButton::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton || !FSuiviPression) return;
  FSuiviPression = false;
  const bool LDedans = rect().contains(AEvenement->position().toPoint());
  if (!Groupe()) {
    if (LDedans) {
      SetDown(false);
      DoClick();
    } else {
      FDown = false;
      update();
    }
  } else if (FBasAvantPression && FAllowAllUp && LDedans) {
    SetDown(false);
    DoClick();
  }
}

void TCvbsSkinButton::enterEvent(QEnterEvent*) {
  FSourisDessus = true;
  // The skin gives a pressed group button the same look with or without the mouse over it, so no
  // repaint is asked for.
  if (!(Groupe() && FDown)) update();
}

void TCvbsSkinButton::leaveEvent(QEvent*) {
  FSourisDessus = false;
  if (!(Groupe() && FDown)) update();
}

void TCvbsSkinButton::focusInEvent(QFocusEvent* AEvenement) {
  QWidget::focusInEvent(AEvenement);
  if (FCanFocused) update();
}

void TCvbsSkinButton::focusOutEvent(QFocusEvent* AEvenement) {
  QWidget::focusOutEvent(AEvenement);
  // If the focus leaves while Space is held, the key's release goes to another control; the button
  // is let up here, without a click. Group buttons keep their state.
  if (!Groupe() && FDown) FDown = false;
  if (FCanFocused) update();
}

void TCvbsSkinButton::changeEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::EnabledChange) {
    // Reset on enabling as well as disabling, so the hover look returns only when the mouse enters
    // again.
    FSourisDessus = false;
    update();
  }
  QWidget::changeEvent(AEvenement);
}

// Numbers count from 1: normal, disabled, pressed, hovered. A state whose image is not in the
// strip falls back: with 3 images an enabled hovered button shows 1, with 1 image a disabled
// button also shows 1.
int32_t TCvbsSkinButton::NumeroGlyphe(bool ADown, bool AHot) const {
  if (ADown && AHot && FNumGlyphs >= 3) return 3;
  if (AHot && FNumGlyphs >= 4) return 4;
  if (isEnabled() || FNumGlyphs < 2) return 1;
  return 2;
}

void TCvbsSkinButton::paintEvent(QPaintEvent*) {
  CvSkinInformations().InitSiNecessaire();
  TCanvas LCanvas(this);
  Peindre(LCanvas);
}

void TCvbsSkinButton::Peindre(TCanvas& ACanvas) {
  if (PeindreAvecSkin(ACanvas)) return;
  const bool LFocus = hasFocus() && FCanFocused;
  // Down shows as pressed in three cases: a group button, the mouse over the button, or a press
  // from the keyboard. The FSuiviPression test keeps a mouse press that is no longer over the
  // button from passing for a keyboard one just because it has the focus.
  const bool LEnfonce = FDown && (Groupe() || FSourisDessus || (LFocus && !FSuiviPression));
  const TRect LTout = Bounds(0, 0, width(), height());
  TColor LCadre = clBtnShadow, LFond = clBtnFace;
  if (LEnfonce) {
    LCadre = KCadreEnfonce;
    LFond = KFondEnfonce;
  } else if (FSourisDessus || LFocus) {
    LCadre = KCadreEnfonce;
    LFond = KFondActif;
  }
  ACanvas.Brush().Style = bsSolid;
  ACanvas.Brush().Color = LFond;
  ACanvas.FillRect(LTout);
  ACanvas.Brush().Color = LCadre;
  ACanvas.FrameRect(LTout);
  ACanvas.Font() = FFont;
  // After the font assignment, which would otherwise replace this colour.
  if (!isEnabled()) ACanvas.Font().Color = clBtnShadow;
  DessinerTexteFace(ACanvas, LTout.Inflate(-1, -1), FCaption, FGlyph, FNumGlyphs,
                    NumeroGlyphe(FDown, FSourisDessus), FMargin, FSpacing, FLayout, LEnfonce);
}

// Returns false before anything is drawn when the skin data, the section or its picture is absent,
// so Peindre can draw the plain face on an untouched canvas.
bool TCvbsSkinButton::PeindreAvecSkin(TCanvas& ACanvas) {
  if (FSkinData == nullptr) return false;
  const TModeleSkin& LModele = FSkinData->Modele();
  const TControleSkin* LControle = LModele.Controle(KNomControleSkin);
  if (LControle == nullptr || LControle->IndexImage < 0 ||
      size_t(LControle->IndexImage) >= LModele.Images.size())
    return false;
  const auto& A = LControle->Aspects;
  const TRectSkin LNormal = A[asNormal];
  // Absent looks fall back in a chain: pressed to active, active to normal.
  const TRectSkin LActif = A[asActif].Vide() ? LNormal : A[asActif];
  const TRectSkin LBas = A[asEnfonce].Vide() ? LActif : A[asEnfonce];
  const bool LFocus = hasFocus() && FCanFocused;

  // Comes before the face, whose clFuchsia pixels are left out and show what is already on the
  // canvas.
  TCvDessinerObjet::DoTrans(ACanvas, this, true);
  bool LDownHot = false, LHot = false;
  TRectSkin LAspect = LNormal;
  TColor LCouleurTexte = LControle->CouleursPolice[asNormal];
  // A disabled button whose skin has no disabled look also takes this branch; only its text
  // colour, set further down, then marks it as disabled.
  if (isEnabled() || A[asDesactive].Vide()) {
    if (FDown && (Groupe() || FSourisDessus || (LFocus && !FSuiviPression))) {
      LAspect = LBas;
      LDownHot = LHot = true;
      LCouleurTexte = LControle->CouleursPolice[asEnfonce];
    } else if (FSourisDessus) {
      LAspect = LActif;
      LHot = true;
      LCouleurTexte = LControle->CouleursPolice[asActif];
    }
  } else {
    LAspect = A[asDesactive];
  }
  if (!isEnabled()) LCouleurTexte = FSkinData->SkinJeuxCouleurs().CouleurMoyen2;

  // Opaque: the fourth byte of a skin picture takes no part in drawing.
  TBitmap LImage(ImageOpaqueSkin(LModele, *LControle));

  // The face over the button's size: with the skin's sizing, corners and
  // edges up to the anchor points stay as drawn and the middle stretches;
  // otherwise the picture is stretched whole. The caption area grows with it.
  TBitmap LFace(width(), height());
  DessinerAspectSkin(LFace.Canvas(), LImage.Canvas(), LAspect, FUseSkinSize ? LControle : nullptr,
                     width(), height());
  const TRectSkin& C = LControle->RectClient;
  // The client rectangle keeps its distance from the right and bottom edges. With a look 60 wide,
  // a client area from 6 to 54 and a button 100 wide, the right side becomes 54 + 100 - 60 = 94,
  // still 6 from the edge.
  TRect LZone{C.Left, C.Top, C.Right + width() - LAspect.Largeur(),
              C.Bottom + height() - LAspect.Hauteur()};
  TCanvas& LCanvasFace = LFace.Canvas();
  LCanvasFace.Font().Name = LControle->Police.Nom;
  LCanvasFace.Font().SetHeight(LControle->Police.Hauteur);
  LCanvasFace.Font().Style = LControle->Police.Style;
  if (LHot) LCanvasFace.Font().Style.Inclure(fsBold);
  LCanvasFace.Font().Color = LCouleurTexte;
  DessinerTexteFace(LCanvasFace, LZone, FCaption, FGlyph, FNumGlyphs, NumeroGlyphe(LDownHot, LHot),
                    FMargin, FSpacing, FLayout, LDownHot);
  LCanvasFace.Liberer();
  LFace.SetTransparent(true);
  LFace.SetTransparentColor(clFuchsia);
  ACanvas.Draw(0, 0, LFace);
  if (LFocus) {
    // The focus outline widens with the look, in step with the three states: normal, hovered,
    // pressed.
    const int32_t LMarge = LDownHot ? 5 : (LHot ? 3 : 1);
    DessinerRectFocusPointille(
        ACanvas,
        TRect{LZone.Left, LZone.Top, LZone.Right - 1, LZone.Bottom}.Inflate(LMarge, LMarge),
        clWhite, true);
  }
  return true;
}

// The thin skinned members.

TMembreSkinne::TMembreSkinne(QWidget* AControle)
    : TSkinnableParDelegation(AControle), FControle(AControle) {
  // The null test lets the overrides, the gauge's and the slider's among them, use the pointer
  // without checking it.
  CvSkinInformations().SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) {
    if (ASkinData) AppliquerSkinData(ASkinData);
  });
  // The stock paint events draw through the widget's style, which is how these controls get their
  // skinned look. setStyle does not take ownership, so the style must outlive the control.
  AControle->setStyle(StyleConsole());
}

// Only stores the pointer and repaints; values that AppliquerSkinData derives from the skin are
// not recomputed here.
void TMembreSkinne::SetSkinData(TCvbsSkinData* ASkinData) {
  FSkinData = ASkinData;
  FControle->update();
}

void TMembreSkinne::InitialiserSkin() {
  CvSkinInformations().InitSiNecessaire();
}

// Null without skin data as well as for a section the skin does not have, so callers need a single
// test.
const TControleSkin* TMembreSkinne::SectionSkin(UStringView ANom) const {
  return FSkinData ? FSkinData->Modele().Controle(ANom) : nullptr;
}

TCvbsSkinScrollBar::TCvbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent)
    : QScrollBar(AOrientation, AParent), TMembreSkinne(this) {}

TCvbsSkinScrollBar::~TCvbsSkinScrollBar() = default;

UStringView TCvbsSkinScrollBar::NomSection() const {
  return orientation() == Qt::Vertical ? UStringView(u"vscrollbar") : UStringView(u"hscrollbar");
}

void TCvbsSkinScrollBar::LireSkin() {
  // Emptied first, so a skin without the section leaves it empty and paintEvent falls back to the
  // stock bar.
  FPisteDesactivee = {};
  if (const TControleSkin* c = SectionSkin(NomSection()))
    FPisteDesactivee =
        c->Aspects[asDesactive].Vide() ? c->Aspects[asNormal] : c->Aspects[asDesactive];
}

void TCvbsSkinScrollBar::AppliquerSkinData(TCvbsSkinData*) {
  LireSkin();
}

void TCvbsSkinScrollBar::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  // SetSkinData does not call AppliquerSkinData, so the track may still be unread at the first
  // paint.
  if (GetSkinData() && FPisteDesactivee.Vide()) LireSkin();
  const TControleSkin* c = SectionSkin(NomSection());
  if (isEnabled() || !c || FPisteDesactivee.Vide()) {
    QScrollBar::paintEvent(AEvenement);
    return;
  }
  // Disabled: the track alone, its fixed margins kept along the bar.
  TBitmap LImage(ImageOpaqueSkin(GetSkinData()->Modele(), *c));
  TBitmap LFace(width(), height());
  DessinerAspectSkin(LFace.Canvas(), LImage.Canvas(), FPisteDesactivee, c, width(), height());
  LFace.Canvas().Liberer();
  TCanvas LCanvas(this);
  LCanvas.Draw(0, 0, LFace);
}

TCvbsSkinGauge::TCvbsSkinGauge(QWidget* AParent) : QProgressBar(AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
  setTextVisible(false);
}

TCvbsSkinGauge::~TCvbsSkinGauge() = default;

void TCvbsSkinGauge::AppliquerSkinData(TCvbsSkinData* ASkinData) {
  // The picture is read once; after that, only SetCvCouleur recolours it.
  if (FImageLue) return;
  const TControleSkin* c = SectionSkin(u"gauge");
  const TRectSkin* p = c ? c->Rect(u"progressrect") : nullptr;
  if (!c || !p) return;
  FImage = ImageOpaqueSkin(ASkinData->Modele(), *c);
  // A progress rectangle reaching past the picture would be read outside its pixels below.
  // FImageLue stays false, so the next application tries again.
  if (FImage.Vide() || p->Right > FImage.Largeur || p->Bottom > FImage.Hauteur) {
    FImage = {};
    return;
  }
  FImageLue = true;
  // The dominant colour is taken from the progress part alone, so the frame around it has no say.
  TImage32 LProgression(p->Largeur(), p->Hauteur());
  for (int32_t y = 0; y < p->Hauteur(); ++y)
    for (int32_t x = 0; x < p->Largeur(); ++x)
      LProgression.Pixel(x, y) = FImage.Pixel(p->Left + x, p->Top + y);
  FDominante = TUtilitairesCouleur::CouleurDominante(LProgression);
  // A colour set before the skin arrived takes effect here: the picture goes from its own dominant
  // colour to FCvCouleur.
  if (!TUtilitairesCouleur::CouleursIdentique(FCvCouleur, FDominante)) {
    TBitmap LBitmap(FImage);
    ASkinData->ChangerCouleur(LBitmap, FDominante, false, FCvCouleur);
    FImage = LBitmap.VersImage32();
  }
  update();
}

// Before the picture is read the colour is only stored. Afterwards the picture already wears
// FCvCouleur, which serves as the colour to replace, so the field must change last.
void TCvbsSkinGauge::SetCvCouleur(TColor AValeur) {
  if (FImageLue && GetSkinData() && AValeur != FCvCouleur) {
    TBitmap LBitmap(FImage);
    GetSkinData()->ChangerCouleur(LBitmap, FCvCouleur, false, AValeur);
    FImage = LBitmap.VersImage32();
    update();
  }
  FCvCouleur = AValeur;
}

void TCvbsSkinGauge::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QProgressBar::paintEvent(AEvenement);
}

TCvbsSkinPanel::TCvbsSkinPanel(QWidget* AParent) : QFrame(AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
}

TCvbsSkinPanel::~TCvbsSkinPanel() = default;

void TCvbsSkinPanel::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  update();
}

void TCvbsSkinPanel::paintEvent(QPaintEvent*) {
  InitialiserSkin();
  QPainter LPeintre(this);
  // Without a usable panel section the background comes from the palette; the caption is drawn
  // over either one.
  if (!PeindreSectionSkin(LPeintre, this, u"panel", rect(), asNormal))
    LPeintre.fillRect(rect(), palette().window());
  if (!FCaption.empty()) {
    LPeintre.setFont(font());
    LPeintre.setPen(palette().windowText().color());
    LPeintre.drawText(rect(), Qt::AlignCenter, VersQString(FCaption));
  }
}

TCvbsSkinPanelEdit::TCvbsSkinPanelEdit(QWidget* AParent) : TCvbsSkinPanel(AParent) {
  TFont LPolice;
  LPolice.Name = u"Arial";
  LPolice.SetSize(8);
  LPolice.Style = TFontStyles{fsBold};
  LPolice.Color = clBlack;
  setFont(PoliceQt(LPolice));
  QPalette LPalette = palette();
  // A QFont carries no colour, and the inherited paintEvent takes the caption's colour from the
  // palette, so black has to be set here as well.
  LPalette.setColor(QPalette::WindowText, Qt::black);
  setPalette(LPalette);
}

TCvbsSkinPanelEdit::~TCvbsSkinPanelEdit() = default;

// In the panel's own coordinates, whatever the index: a panel 100 by 17 gives (2, 1, 98, 16).
void TCvbsSkinPanelEdit::GetRectEdition(int32_t, TRect& ARect) {
  ARect = TRect{0, 0, width(), height()}.Inflate(-2, -1);
}

bool TCvbsSkinPanelEdit::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IControleFacadeEdition::IID) {
    *ASortie = static_cast<IControleFacadeEdition*>(this);
    return true;
  }
  return TCvbsSkinPanel::ChercherInterface(AGuid, ASortie);
}

TCvbsSkinListView::TCvbsSkinListView(QWidget* AParent) : QTreeWidget(AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
  setRootIsDecorated(false);
}

TCvbsSkinListView::~TCvbsSkinListView() = default;

void TCvbsSkinListView::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QTreeWidget::paintEvent(AEvenement);
}

TCvbsSkinSlider::TCvbsSkinSlider(Qt::Orientation AOrientation, QWidget* AParent)
    : QSlider(AOrientation, AParent), TMembreSkinne(this) {
  resize(width(), KHauteurControleSkin);
}

TCvbsSkinSlider::~TCvbsSkinSlider() = default;

void TCvbsSkinSlider::AppliquerSkinData(TCvbsSkinData* ASkinData) {
  FCouleur = ASkinData->SkinJeuxCouleurs().CouleurLight;
  QPalette LPalette = palette();
  LPalette.setColor(QPalette::Window, CouleurQt(FCouleur));
  setPalette(LPalette);
  // Without this Qt would not fill the slider's background with the palette's Window colour set
  // above.
  setAutoFillBackground(true);
  update();
}

void TCvbsSkinSlider::paintEvent(QPaintEvent* AEvenement) {
  InitialiserSkin();
  QSlider::paintEvent(AEvenement);
}

}  // namespace tessaron
