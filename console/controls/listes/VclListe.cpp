/*
 * Joins the grid model to Qt: paint, mouse, key, wheel and scroll-bar events become model calls,
 * and the geometry the model returns is painted area by area. The scroll position belongs to the
 * model and the bars copy it, with FSynchroBarres held up meanwhile so that their signals do not
 * come back as new actions. A left press goes through Appui and ends in one of three ways: a
 * column or row being sized or moved, an armed drag waiting on FTimer, or neither. An armed drag
 * turns into a ghost window that mouse moves carry along and the release drops. Ghost and title
 * hint share the FFantome pointer, so DetruireFenetre runs before either one is created.
 */
#include "console/controls/listes/VclListe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/CvCurseurs.h"
#include "console/controls/dessin/CvDessinTexte.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/formes/CvFantome.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/listes/I_Saisies.h"
#include "database/XiObj.h"

namespace tessaron {

namespace {

// The dotted line that follows the mouse while a column is sized (1 pixel)
// or a column or row moved (5 pixels); hidden at the release.
class TTraitGrille : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Draws along the longer side, one dotted line per pixel of thickness, so the 5-pixel move line
  // is five parallel dotted lines. The white fill keeps the gaps between dots visible on any cell
  // colour.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QPen LPlume(Qt::black, 1, Qt::DotLine);
    p.setPen(LPlume);
    if (width() >= height())
      for (int y = 0; y < height(); ++y) p.drawLine(0, y, width() - 1, y);
    else
      for (int x = 0; x < width(); ++x) p.drawLine(x, 0, x, height() - 1);
  }
};

// ABoutons is left empty for a key or a drop, which gives the modifiers alone. ssDouble is not set
// here: Appui adds it.
TShiftState EtatTouches(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons = {}) {
  TShiftState s = 0;
  if (AModificateurs & Qt::ShiftModifier) s |= ssShift;
  if (AModificateurs & Qt::ControlModifier) s |= ssCtrl;
  if (AModificateurs & Qt::AltModifier) s |= ssAlt;
  if (ABoutons & Qt::LeftButton) s |= ssLeft;
  if (ABoutons & Qt::RightButton) s |= ssRight;
  if (ABoutons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Buttons other than right and middle, the side buttons included, come out as mbLeft.
TMouseButton BoutonSouris(Qt::MouseButton ABouton) {
  switch (ABouton) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// tlAutre sends the key on to the character handling in keyPressEvent.
TToucheListe ToucheListe(int ACle) {
  switch (ACle) {
    case Qt::Key_Escape:
      return tlEchap;
    case Qt::Key_PageUp:
      return tlPageHaut;
    case Qt::Key_PageDown:
      return tlPageBas;
    case Qt::Key_End:
      return tlFin;
    case Qt::Key_Home:
      return tlDebut;
    case Qt::Key_Up:
      return tlHaut;
    case Qt::Key_Down:
      return tlBas;
    case Qt::Key_Delete:
      return tlSuppr;
    default:
      return tlAutre;
  }
}

// Spaces, tabs, line ends and other control characters count as blank, since their codes are not
// above the space; a no-break space does not. An empty text gives false.
bool NonBlanc(const UString& ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c > u' '; });
}

// Caption of a ghost whose cell has no text.
const UString KDouzeBlancs(12, u' ');

}  // namespace

TKiVCustomAbstractList::TKiVCustomAbstractList(QWidget* AParent) : QAbstractScrollArea(AParent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  // A child of the viewport, so its geometry is in client coordinates and Qt frees it with the
  // viewport.
  FTraitGrille = new TTraitGrille(viewport());
  FTraitGrille->hide();
  SetBorderStyle(bsSingle);
  SetScrollBars(ssBoth);
  for (bool v : {false, true}) {
    QScrollBar* b = v ? verticalScrollBar() : horizontalScrollBar();
    // Qt emits actionTriggered once the slider position has moved but before the bar's value
    // follows, which lets ActionBarre replace that position with the model's.
    QObject::connect(b, &QAbstractSlider::actionTriggered, this,
                     [this, v](int a) { ActionBarre(v, a); });
    // A released thumb has no slider action of its own; SliderNoAction stands for it and becomes
    // sbPosition.
    QObject::connect(b, &QAbstractSlider::sliderReleased, this,
                     [this, v] { ActionBarre(v, QAbstractSlider::SliderNoAction); });
  }
  resize(ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
  MettreAJourClient();
}

// The timer is held by FTimer and the ghost is created without a parent, so Qt's child clean-up
// would free neither of them.
TKiVCustomAbstractList::~TKiVCustomAbstractList() {
  FTimer.reset();
  LibererFantome(FFantome);
}

void TKiVCustomAbstractList::SetColor(TColor AValeur) {
  FColor = AValeur;
  Invalider();
}

void TKiVCustomAbstractList::SetCtl3D(bool AValeur) {
  FCtl3D = AValeur;
  Invalider();
}

void TKiVCustomAbstractList::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  // bsSingle: a sunken edge two pixels wide on each side.
  if (AValeur == bsSingle) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  // The frame width changes the viewport's size, so the client size is handed over after the frame
  // is set.
  MettreAJourClient();
}

void TKiVCustomAbstractList::SetScrollBars(TScrollStyle AValeur) {
  FScrollBars = AValeur;
  bool h = AValeur == ssHorizontal || AValeur == ssBoth;
  bool v = AValeur == ssVertical || AValeur == ssBoth;
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  RecalculerBarres();
}

// With a viewport 296 pixels wide, bsSingle passes 300 and no border passes 296. It must run again
// after each change of frame or size, as the model has no other source for these figures here.
void TKiVCustomAbstractList::MettreAJourClient() {
  // The viewport is the client area inside the frame and scroll bars: the
  // model takes off the border's 4 pixels itself.
  DefinirClient(viewport()->width() + (FBorderStyle == bsSingle ? 4 : 0), viewport()->height(), 0);
}

// The search starts at the parent, so the list itself is never the answer, and the innermost match
// wins when a frame sits inside a form.
QWidget* TKiVCustomAbstractList::FormeProprietaire() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (dynamic_cast<TCvForme*>(w) || dynamic_cast<TCvCustomFrame*>(w)) return w;
  return nullptr;
}

void TKiVCustomAbstractList::Invalider() {
  viewport()->update();
}

// The rectangle is widened by the line width to take in the grid lines on the cell's right and
// bottom. An empty rectangle asks for no repaint.
void TKiVCustomAbstractList::InvaliderCellule(int32_t ACol, int32_t ARow) {
  TRect r = RectangleCellule(ACol, ARow);
  if (!r.IsEmpty())
    viewport()->update(r.Left, r.Top, r.Width() + ListLineWidth(), r.Height() + ListLineWidth());
}

void TKiVCustomAbstractList::InvaliderLigne(int32_t ARow) {
  for (int32_t c = 0; c < ColCount(); ++c) InvaliderCellule(c, ARow);
}

void TKiVCustomAbstractList::RecalculerBarres() {
  // Changing a range can show or hide a bar, which resizes the viewport and leads back here
  // through resizeEvent; the flag stops that second pass.
  if (FSynchroBarres) return;
  MettreAJourClient();
  // A top-left beyond its maximum comes back (and the bars follow from there).
  const TListCoord LPlafond = MaxTopLeft();
  // Clamping comes before the bars are set, so that they are not given a position beyond their
  // range.
  if (TopLeft().X > LPlafond.X || TopLeft().Y > LPlafond.Y) {
    DeplacerTopLeft(std::min(TopLeft().X, LPlafond.X), std::min(TopLeft().Y, LPlafond.Y));
    return;
  }
  if (DecalageHorizontal() > MaxDefilementHorizontal()) {
    SetDecalageHorizontal(MaxDefilementHorizontal());
    return;
  }
  FSynchroBarres = true;
  // Rows and columns on the 0-32,767 scale; one wide column in pixels.
  auto Regler = [](QScrollBar* b, int32_t AMax, int32_t APosition, int32_t APage) {
    b->setRange(0, AMax);
    b->setPageStep(std::max(APage, 1));
    if (b->value() != APosition) b->setValue(APosition);
  };
  const TListCoord LMax = LPlafond;
  // The page is the visible share of the scrolling rows on the bar's scale: with 101 rows, 1 of
  // them fixed, and 10 visible, 32,767 * 10 / 100 = 3,276. The product is taken in 64 bits because
  // it can overflow 32, and the divisor is at least 1 for a list with nothing but fixed rows.
  const int32_t LPageV = int32_t(int64_t(EchelleDefilement) * std::max(VisibleRowCount(), 1) /
                                 std::max(RowCount() - FixedRows(), 1));
  Regler(verticalScrollBar(), MaxDefilementVertical(), PositionVerticale(),
         LMax.Y > FixedRows() ? LPageV : 0);
  // A single column scrolls by pixels, so its page is the client width instead of a share of the
  // scale.
  const int32_t LPageH = ColCount() == 1
                             ? LargeurClient()
                             : int32_t(int64_t(EchelleDefilement) * std::max(VisibleColCount(), 1) /
                                       std::max(ColCount() - FixedCols() - RightFixedCols(), 1));
  Regler(horizontalScrollBar(), MaxDefilementHorizontal(), PositionHorizontale(), LPageH);
  FSynchroBarres = false;
}

// Translates Qt's slider action to the model's, lets the model scroll, then writes the resulting
// position back to the bar. Returning at once under FSynchroBarres keeps bar changes made by this
// class from scrolling the model again.
void TKiVCustomAbstractList::ActionBarre(bool AVerticale, int AAction) {
  if (FSynchroBarres) return;
  QScrollBar* b = AVerticale ? verticalScrollBar() : horizontalScrollBar();
  TActionDefilement a;
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd:
      a = sbLigneApres;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      a = sbLigneAvant;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      a = sbPageApres;
      break;
    case QAbstractSlider::SliderPageStepSub:
      a = sbPageAvant;
      break;
    case QAbstractSlider::SliderToMinimum:
      a = sbDebut;
      break;
    case QAbstractSlider::SliderToMaximum:
      a = sbFin;
      break;
    case QAbstractSlider::SliderMove:
      a = sbSuivi;
      break;
    case QAbstractSlider::SliderNoAction:
      a = sbPosition;
      break;
    default:
      return;
  }
  ActionDefilement(AVerticale, a, b->sliderPosition());
  // The bar shows the model's position, not the slider's own step.
  const int32_t p = AVerticale ? PositionVerticale() : PositionHorizontale();
  FSynchroBarres = true;
  // With tracking on, setSliderPosition can itself trigger a SliderMove action; the flag makes
  // ActionBarre drop it.
  b->setSliderPosition(p);
  FSynchroBarres = false;
  viewport()->update();
}

void TKiVCustomAbstractList::TopLeftChanged() {
  RecalculerBarres();
  TKiVColonnesModele::TopLeftChanged();
}

// The model scrolls (ActionBarre); the bars only show its position.
void TKiVCustomAbstractList::scrollContentsBy(int, int) {}

void TKiVCustomAbstractList::resizeEvent(QResizeEvent* AEvenement) {
  QAbstractScrollArea::resizeEvent(AEvenement);
  RecalculerBarres();
}

void TKiVCustomAbstractList::TerminerSaisieEnCours() {
  SaisieDynamiqueEnCours(false);
}

// Painting stays off until FinResynchronisation, so each call needs its partner or the list stops
// repainting. Qt does not count these calls: with nested pairs, the first end turns painting on
// again.
void TKiVCustomAbstractList::DebutResynchronisation() {
  setUpdatesEnabled(false);
}

void TKiVCustomAbstractList::FinResynchronisation() {
  setUpdatesEnabled(true);
  Invalider();
}

void TKiVCustomAbstractList::paintEvent(QPaintEvent* AEvenement) {
  TCanvas LCanvas(viewport());
  const QRect q = AEvenement->rect();
  // QRect's right and bottom are the last pixel inside, TRect's are one past it: an area from x =
  // 10, 5 pixels wide, has right() = 14 and is passed as 15.
  PeindreSur(LCanvas, {q.left(), q.top(), q.right() + 1, q.bottom() + 1});
}

// Paints one area's grid lines, adding up column widths and row heights from the area's start.
// With widths of 50 and a line of 1, the lines fall at x = 50 and 101 from X0. The clip cuts
// whatever runs past the area's edges.
void TKiVCustomAbstractList::PeindreLignes(TCanvas& ACanvas, const TGeometrieListe& AGeo,
                                           const TZoneListe& z) {
  if (z.Vide()) return;
  const TListOptions o = Options();
  const bool LVert = o.Contient(z.Fixe ? goFixedVertLine : goVertLine);
  const bool LHorz = o.Contient(z.Fixe ? goFixedHorzLine : goHorzLine);
  const TColor LLigne = z.Fixe ? CouleurLignesFixes() : CouleurLignes();
  // A line that is switched off still takes up its pixels between cells, so it is painted in the
  // background colour; otherwise old pixels would stay there.
  const TColor LAbsente = z.Fixe ? FixedColor() : Color();
  auto Verticales = [&] {
    if (AGeo.LigneV <= 0) return;
    ACanvas.Brush().Color = LVert ? LLigne : LAbsente;
    int64_t x = z.X0;
    for (int32_t c = z.ColDebut; c < z.ColFin && x < z.Droite; ++c) {
      x += ColWidth(c);
      ACanvas.FillRect({int32_t(x), z.Haut, int32_t(x) + AGeo.LigneV, z.Bas});
      x += AGeo.LigneV;
    }
  };
  auto Horizontales = [&] {
    if (AGeo.LigneH <= 0) return;
    ACanvas.Brush().Color = LHorz ? LLigne : LAbsente;
    int64_t y = z.Haut;
    for (int32_t r = z.LigneDebut; r < z.LigneFin && y < z.Bas; ++r) {
      y += RowHeight(r);
      ACanvas.FillRect({z.Gauche, int32_t(y), z.Droite, int32_t(y) + AGeo.LigneH});
      y += AGeo.LigneH;
    }
  };
  ACanvas.Sauver();
  ACanvas.Decouper({z.Gauche, z.Haut, z.Droite, z.Bas});
  // The set drawn last wins where lines cross. Visible vertical lines go on top; when they are
  // off, their background strips go first so that they do not cut the horizontal lines.
  if (LVert) {
    Horizontales();
    Verticales();
  } else {
    Verticales();
    Horizontales();
  }
  ACanvas.Restaurer();
}

void TKiVCustomAbstractList::PeindreSur(TCanvas& ACanvas, const TRect& ARegion) {
  TCanvas* LAncien = FCanevas;
  FCanevas = &ACanvas;
  // Puts the previous canvas back on every way out, an exception from a cell's drawing included,
  // so FCanevas does not keep pointing at a canvas that is gone.
  struct TRetour {
    TCanvas*& Cible;
    TCanvas* Valeur;
    ~TRetour() { Cible = Valeur; }
  } LRetour{FCanevas, LAncien};

  // Called before the geometry is computed, so what the handler changes in the list counts in this
  // same paint.
  if (SurAfficherInfos) SurAfficherInfos(*this);
  const TGeometrieListe g = CalculerGeometrie();
  for (const TZoneListe& z : g.Zones) PeindreLignes(ACanvas, g, z);

  const bool LDessin = DefaulTKiVDrawing();
  const bool LCreation = KiVOptions().Contient(AvecCreation);
  const int32_t LFinScroll = ColCount() - RightFixedCols();
  // Sets font and brush for a cell, first match wins: selected, creation row, data, then fixed.
  // The selection colour is kept to scrolling columns: with 6 columns, 1 fixed on the left and 1
  // on the right, that is columns 1 to 4. The creation row is the last fixed one, row 1 when
  // FixedRows() is 2.
  auto Preparer = [&](const TCelluleListe& c) {
    const TColor LZone = c.Zone->Fixe ? FixedColor() : Color();
    ACanvas.Font() = FFont;
    if (c.Etat.Contient(gdSelected) && c.Col >= FixedCols() && c.Col < LFinScroll) {
      ACanvas.Brush().Color = CouleurSelection();
      ACanvas.Font().Color = clHighlightText;
    } else if (LCreation && c.Row == FixedRows() - 1) {
      ACanvas.Brush().Color = CreateColor();
      ACanvas.Font().Color = CouleurTexteCreation();
    } else if (c.Col >= FixedCols() && c.Row >= FixedRows()) {
      ACanvas.Brush().Color = LZone;
      ACanvas.Font().Color = FFont.Color;
    } else {
      ACanvas.Brush().Color = LZone;
      ACanvas.Font().Color = CouleurTexteFixe();
    }
    ACanvas.Brush().Style = bsSolid;
  };
  const TListCoord LSaisie = Courant();
  ParcourirCellules(g, ARegion, [&](const TCelluleListe& c) {
    TRect r = c.Rect;
    // The cell being edited gets no DrawCell call, so its old text does not show around the input.
    if (EditionEnCours() && c.Col == LSaisie.X && c.Row == LSaisie.Y) {
      // Under an in-place input: white.
      ACanvas.Brush() = {clWhite, bsSolid};
      ACanvas.FillRect(r);
      return;
    }
    if (LDessin) {
      Preparer(c);
      // When SansFillRectImpose() is true, the cell's background is left to DrawCell.
      if (!SansFillRectImpose()) ACanvas.FillRect(r);
    }
    // r is a copy that DrawCell may change; the edge below uses c.Rect, which stays whole.
    DrawCell(c.Col, c.Row, r, c.Etat);
    if (LDessin && FCtl3D && c.Etat.Contient(gdFixed) && !(LCreation && c.Row == FixedRows() - 1)) {
      ACanvas.Brush().Color = clBtnHighlight;
      ACanvas.FillRect({c.Rect.Left, c.Rect.Top, c.Rect.Right, c.Rect.Top + 1});
      if (Options().Contient(goFixedVertLine) || c.Col == c.Zone->ColDebut)
        ACanvas.FillRect({c.Rect.Left, c.Rect.Top, c.Rect.Left + 1, c.Rect.Bottom});
    }
    // Sets the cell's font and brush again, whatever DrawCell left on the canvas.
    if (LDessin) Preparer(c);
  });

  // The strip right of the last scrolling column and the band below the last row.
  ACanvas.Brush().Color = CouleurZoneVide();
  ACanvas.Brush().Style = bsSolid;
  const TZoneListe& s = g.Zones[3];
  // The strip stops at the bottom of the cells and the band starts there at full width, so the two
  // do not overlap.
  if (g.DroiteCellules < s.Droite) ACanvas.FillRect({g.DroiteCellules, 0, s.Droite, g.BasCellules});
  if (g.BasCellules < HauteurClient())
    ACanvas.FillRect({0, g.BasCellules, LargeurClient(), HauteurClient()});

  // Comes last because the label covers the creation row's cells, already painted by then. It is
  // left out while the ModeListeCreation bit is set.
  if (ModeHabille() && LCreation && !(ModeInteraction() & ModeListeCreation))
    PeindreLibelleCreation(ACanvas, g);
}

void TKiVCustomAbstractList::PeindreLibelleCreation(TCanvas& ACanvas, const TGeometrieListe& AGeo) {
  if (LibelleCreationCourt().empty() && LibelleCreationLong().empty()) return;
  if (ColCount() == 0 || FixedRows() == 0) return;
  const int32_t LLigne = FixedRows() - 1;
  // Gives the row's top and bottom, and tells whether the row is in view. Without fixed columns,
  // column 0 may be scrolled out, so the first scrolled column is asked instead.
  TRect LPremiere = RectangleCellule(FixedCols() > 0 ? 0 : TopLeft().X, LLigne);
  if (LPremiere.IsEmpty()) return;
  TRect LDerniere = RectangleCellule(ColCount() - 1, LLigne);
  // The label runs from the left edge to the last column, or to the client's edge when that column
  // is out of view.
  TRect r{0, LPremiere.Top, LDerniere.IsEmpty() ? LargeurClient() - 1 : LDerniere.Right - 1,
          LPremiere.Bottom};
  (void)AGeo;
  ACanvas.Brush().Color = CreateColor();
  ACanvas.Brush().Style = bsSolid;
  ACanvas.Font() = FFont;
  // Bold is set before the text is measured: it changes the width, and the choice between long and
  // short label rests on that width.
  ACanvas.Font().Style.Inclure(fsBold);
  ACanvas.Font().Color = CouleurTexteCreation();
  auto Cadre = [](const UString& s) { return u"< " + s + u" >"; };
  UString LTexte = Cadre(LibelleCreationCourt());
  // The long label is taken if, with its brackets, it is narrower than the row; otherwise the
  // short one stays.
  if (!LibelleCreationLong().empty()) {
    UString LLong = Cadre(LibelleCreationLong());
    if (ACanvas.TextWidth(LLong) < r.Width()) LTexte = LLong;
  }
  EffacerEtDessinerTexte(ACanvas, r, 3, 0, LTexte, 2);
  ACanvas.Font().Style = FFont.Style;
}

// --- Model hooks ---

void TKiVCustomAbstractList::PrendreFocus() {
  if (isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// Never less than 1, even with a font whose zero has no width.
int32_t TKiVCustomAbstractList::LargeurZero() const {
  return std::max(QFontMetrics(PoliceQt(FFont)).horizontalAdvance(QLatin1Char('0')), 1);
}

// Calls can nest: the first saves the setting, and the matching last RestaurerHints brings it
// back. After two suspensions, one restore changes nothing and the second returns the saved value.
// A tool tip already up is closed at once.
void TKiVCustomAbstractList::SuspendreHints() {
  if (FHintsSuspendus++ == 0) {
    FShowHintSauve = FShowHint;
    FShowHint = false;
    QToolTip::hideText();
  }
}

void TKiVCustomAbstractList::RestaurerHints() {
  // A restore with no suspension behind it is ignored, so the count cannot go below zero.
  if (FHintsSuspendus == 0) return;
  if (--FHintsSuspendus == 0) FShowHint = FShowHintSauve;
}

// repaint() paints before returning, so a creation finds its cell already white; update() leaves
// the painting to the event loop.
void TKiVCustomAbstractList::AvantSaisieCellule(int32_t, int32_t, bool ACreation) {
  // The cell is painted white (PeindreSur) under the input.
  if (ACreation)
    viewport()->repaint();
  else
    viewport()->update();
}

bool TKiVCustomAbstractList::viewportEvent(QEvent* AEvenement) {
  // Returning true ends the event here, so no tool tip is opened while hints are off.
  if (AEvenement->type() == QEvent::ToolTip && !FShowHint) return true;
  return QAbstractScrollArea::viewportEvent(AEvenement);
}

// --- Mouse ---

void TKiVCustomAbstractList::mousePressEvent(QMouseEvent* AEvenement) {
  Appui(AEvenement, false);
}

// Qt sends the second press of a double click as this event and not as a press, so the ordinary
// press handling has to run from here too, with ssDouble added.
void TKiVCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  Appui(AEvenement, true);
  if (AEvenement->button() == Qt::LeftButton && OnDblClick) OnDblClick(*this);
}

// The early returns go from the widest claim to the narrowest: an input open elsewhere, an edit in
// this list, then a title hint that is up. A right press can show a title hint, and only a left
// press reaches the model's AppuiGauche.
void TKiVCustomAbstractList::Appui(QMouseEvent* AEvenement, bool ADouble) {
  AEvenement->accept();
  // A console input open elsewhere ends, its value accepted; the press stops there.
  if (IPtr<IControleDynamiqueSaisie> LSaisie = ControleDynamiqueInstalle()) {
    LSaisie->EnregistrerFinSaisie(true);
    return;
  }
  if (EditionEnCours()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  const QPoint p = AEvenement->position().toPoint();
  const bool LGauche = AEvenement->button() == Qt::LeftButton;
  if (LGauche && FHintMontre) return;
  ReinitialiserRecherche();
  // Read before the focus moves; the release uses it to bring the window back to the front if it
  // lost activation in between.
  FFormeActive = window()->isActiveWindow();
  setFocus(Qt::MouseFocusReason);
  if (AEvenement->button() == Qt::RightButton) {
    const TListCoord c = CelluleSousSouris(p.x(), p.y());
    if (ShowKiVHint && EstCelluleTitre(c)) MontrerHintTitre(c);
    return;
  }
  if (!LGauche) return;
  TShiftState LShift = EtatTouches(AEvenement->modifiers(), AEvenement->buttons());
  if (ADouble) LShift |= ssDouble;
  const TArmementGlisser a = AppuiGauche(p.x(), p.y(), LShift);
  // Sizing or moving a column or row takes precedence; a drag is armed only if the grid stayed in
  // its normal state.
  if (EtatGrille() != egNormal)
    MontrerTraitGrille();
  else if (a.Genre != glAucun)
    ArmerGlisser(a, p);
}

// The drag is not shown yet: it starts when the delay runs out or when the mouse moves far enough,
// whichever comes first. The press point is kept in screen coordinates, as mouseMoveEvent compares
// it with screen positions.
void TKiVCustomAbstractList::ArmerGlisser(const TArmementGlisser& AArme, const QPoint& APoint) {
  ArreterTimer();
  FTimer = std::make_unique<TListTimer>();
  FTimer->setSingleShot(true);
  FTimer->setInterval(AArme.DelaiMs);
  FTimer->Genre = AArme.Genre;
  const QPoint g = viewport()->mapToGlobal(APoint);
  FTimer->PointEcran = {g.x(), g.y()};
  FTimer->Cellule = CelluleSousSouris(APoint.x(), APoint.y());
  SetModeInteraction(AArme.Genre == glSuppression ? ModeListeSuppression : ModeListeDeplacement);
  QObject::connect(FTimer.get(), &QTimer::timeout, this, [this] { TickFantome(); });
  FTimer->start();
}

void TKiVCustomAbstractList::ArreterTimer() {
  if (!FTimer) return;
  FTimer->stop();
  // Freed later (the tick may be running on it), or with the list.
  TListTimer* t = FTimer.release();
  t->setParent(this);
  t->deleteLater();
}

void TKiVCustomAbstractList::TickFantome() {
  if (FTimer && !FFantomeMontre) MontrerFantome();
}

void TKiVCustomAbstractList::MontrerFantome() {
  // Cell and kind are copied first, because ArreterTimer empties FTimer.
  const TListCoord c = FTimer->Cellule;
  const TGlisserListe LGenre = FTimer->Genre;
  ArreterTimer();
  const bool LAccord = LGenre == glSuppression ? RequeteSuppression(c) : RequeteDeplacement(c);
  // A refused drag clears the mode set when it was armed, and no window is made.
  if (!LAccord) {
    SetModeInteraction(0);
    return;
  }
  // Also closes a title hint, which uses the same pointer and its own hint suspension.
  DetruireFenetre();
  FFantome = new TFantome();
  FFantome->SansCadre = true;
  FFantome->StyleInfoBulle = false;
  FFantome->AvecPointe = false;
  FFantome->FormeArrondie = ModeHabille();
  FFantome->Font() = FFont;
  FFantome->Font().Color = clWhite;
  FFantome->resize(DefaultColWidth() + (ModeHabille() ? 16 : 0), DefaultRowHeight());
  FFantome->SetColor(LGenre == glSuppression ? TColor(clRed) : TColor(clGreen));
  const UString t = SurAccederInfoFantome ? SurAccederInfoFantome(*this, c.X, c.Y) : UString();
  FFantome->SetCaption(t.empty() ? KDouzeBlancs : t);
  FGenreFantome = LGenre;
  FCelluleFantome = c;
  // This flag tells DetruireFenetre to undo the SuspendreHints call below, so the two go together.
  FFantomeMontre = true;
  SuspendreHints();
  const QPoint LSouris = viewport()->mapFromGlobal(QCursor::pos());
  // Placed before it is shown, so the ghost first appears at the mouse.
  SuivreFantome(LSouris, QCursor::pos());
  FFantome->show();
}

// There are two ways to follow. With ShowKivLigne and a text handler, the caption follows the cell
// under the mouse and is asked for again only when that cell changes. Otherwise the text stays and
// the colours are worked out at each move, with SurAccederCouleursFantome having the last word.
void TKiVCustomAbstractList::SuivreFantome(const QPoint& APoint, const QPoint& AGlobal) {
  if (!FFantome) return;
  const TPoint LEcran{AGlobal.x(), AGlobal.y()};
  if (ShowKivLigne && SurAccederInfoFantome) {
    const TListCoord c = CelluleSousSouris(APoint.x(), APoint.y());
    if (c != FCelluleFantome) {
      FCelluleFantome = c;
      FFantome->hide();
      const UString t = SurAccederInfoFantome(*this, c.X, c.Y);
      FFantome->SetCaption(t.empty() ? KDouzeBlancs : t);
      FFantome->show();
    }
    const QPoint l = viewport()->mapTo(this, APoint);
    PositionnerFantomeSelonCible(*FFantome, LEcran, {l.x(), l.y()}, height(), width());
    return;
  }
  PositionnerFantome(*FFantome, LEcran, true);
  TColor LFond = clGreen;
  if (FGenreFantome == glSuppression)
    LFond = viewport()->rect().contains(APoint) ? TColor(0x00800000) : TColor(clRed);
  TColor LForme = clWhite;
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(*this, LFond, LForme);
  FFantome->SetColor(LFond);
  FFantome->Font().Color = LForme;
  FFantome->update();
}

// Ends a drag. The window goes first, so the handlers run with no ghost up and hints restored. A
// move is handed to SurDeplacement in list coordinates, frame included: behind a 2-pixel frame,
// client point (0, 0) becomes (2, 2). A deletion happens only if the release falls outside the
// list. The mode is cleared last, so it is still set when the handlers start.
void TKiVCustomAbstractList::Deposer(QMouseEvent* AEvenement) {
  const TGlisserListe LGenre = FGenreFantome;
  DetruireFenetre();
  const QPoint l = viewport()->mapTo(this, AEvenement->position().toPoint());
  if (LGenre == glDeplacement) {
    if (SurDeplacement)
      SurDeplacement(*this, BoutonSouris(AEvenement->button()),
                     EtatTouches(AEvenement->modifiers()), l.x(), l.y());
  } else if (!rect().contains(l)) {
    Supprimer();
  }
  SetModeInteraction(0);
}

void TKiVCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvenement) {
  AEvenement->accept();
  // Read before ArreterTimer clears it: a press released before the ghost appeared must still give
  // back the mode it set.
  const bool LArme = FTimer != nullptr;
  ArreterTimer();
  if (FFormeActive && !window()->isActiveWindow()) window()->activateWindow();
  FFormeActive = false;
  if (AEvenement->button() == Qt::RightButton && FHintMontre) {
    DetruireFenetre();
    return;
  }
  if (FFantomeMontre) {
    Deposer(AEvenement);
    return;
  }
  if (LArme) SetModeInteraction(0);
  if (EtatGrille() != egNormal) {
    FTraitGrille->hide();
    RelacherGrille();
  }
}

void TKiVCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  const TListCoord c = CelluleSousSouris(p.x(), p.y());
  if (FTimer && !FFantomeMontre) {
    const QPoint g = viewport()->mapToGlobal(p);
    // The tolerance is 5 pixels on each axis: a move of 5 keeps waiting, 6 starts the drag.
    if (std::abs(g.x() - FTimer->PointEcran.X) > 5 || std::abs(g.y() - FTimer->PointEcran.Y) > 5)
      MontrerFantome();
  }
  // Tested after the start above: a drag just accepted is followed in this same move, while a
  // refused one goes on to the grid or cursor cases.
  if (FFantomeMontre) {
    SuivreFantome(p, viewport()->mapToGlobal(p));
  } else if (EtatGrille() != egNormal) {
    SuivreSouris(p.x(), p.y());
    MontrerTraitGrille();
  } else {
    // Over a sizing zone, the split cursor; over a title with a hint, HintCursor.
    if (Options().Contient(goColSizing) && ColonneZoneTaille(p.x(), p.y()) >= 0)
      viewport()->setCursor(Qt::SplitHCursor);
    else if (ShowKiVHint && EstCelluleTitre(c) && NonBlanc(HintTitre(c.X, c.Y)))
      viewport()->setCursor(CurseurEcran(HintCursor));
    else
      viewport()->setCursor(CurseurEcran(NormalCursor));
    // Off the titles it hides; out of the client area it goes.
    if (FHintMontre && !viewport()->rect().contains(p))
      DetruireFenetre();
    else if (FHintMontre)
      SuivreHintTitre(c);
  }
  AEvenement->accept();
}

void TKiVCustomAbstractList::MontrerTraitGrille() {
  // An x for the two column states, but a y while a row moves. The 5-pixel line is centred on it:
  // 100 covers 98 to 102.
  const int32_t x = PositionLigneGrille();
  const QRect v = viewport()->rect();
  switch (EtatGrille()) {
    case egTailleColonne:
      FTraitGrille->setGeometry(x, 0, 1, v.height());
      break;
    case egDeplacementColonne:
      FTraitGrille->setGeometry(x - 2, 0, 5, v.height());
      break;
    case egDeplacementLigne:
      FTraitGrille->setGeometry(0, x - 2, v.width(), 5);
      break;
    default:
      return;
  }
  FTraitGrille->show();
  FTraitGrille->raise();
}

// --- Title hints ---

bool TKiVCustomAbstractList::EstCelluleTitre(TListCoord c) const {
  if (c.X < 0 || c.Y < 0 || c.Y >= FixedRows()) return false;
  // Row 0 is a title even when it is the only fixed row and creation is on. With two fixed rows
  // and creation, row 0 is a title and row 1 is not.
  return c.Y == 0 || !(KiVOptions().Contient(AvecCreation) && c.Y == FixedRows() - 1);
}

void TKiVCustomAbstractList::MontrerHintTitre(TListCoord c) {
  const UString t = HintTitre(c.X, c.Y);
  // A blank hint leaves whatever window is up untouched.
  if (!NonBlanc(t)) return;
  DetruireFenetre();
  const bool LArrondi = ModeHabille();
  FFantome = new TFantome();
  FFantome->AncreEnBas = true;
  FFantome->SansCadre = true;
  FFantome->AvecPointe = true;
  FFantome->StyleInfoBulle = false;
  FFantome->FormeArrondie = LArrondi;
  FFantome->Font() = TFont();
  FFantome->Font().Color = clBlack;
  FFantome->SetColor(LArrondi ? TColor(clWhite) : TColor(0x00E1FFFF));
  FFantome->resize(DefaultColWidth() + (LArrondi ? 21 : 0),
                   DefaultRowHeight() + (LArrondi ? 5 : 0));
  FFantome->SetCaption(t);
  FFantome->AjusterAuTexte();
  FHintMontre = true;
  // The window is not visible yet, so SuivreHintTitre still places and shows it although the cell
  // is already the same.
  FCelluleHint = c;
  SuspendreHints();
  SuivreHintTitre(c);
  grabMouse();
}

// Places the shown hint over the title cell c (another text: updated).
void TKiVCustomAbstractList::SuivreHintTitre(TListCoord c) {
  if (!FFantome || !FHintMontre) return;
  if (!EstCelluleTitre(c)) {
    FFantome->hide();
    FFantome->SetCaption(u"");
    releaseMouse();
    FCelluleHint = {-1, -1};
    return;
  }
  const UString t = HintTitre(c.X, c.Y);
  if (c == FCelluleHint && FFantome->isVisible()) return;
  if (!NonBlanc(t)) return;
  FCelluleHint = c;
  FFantome->SetCaption(t);
  FFantome->AjusterAuTexte();
  const TRect r = RectangleCellule(c.X, c.Y);
  QPoint p;
  if (FFantome->FormeArrondie) {
    p = {(r.Left + r.Right) / 2, r.Top - FFantome->height()};
  } else {
    const bool LBas = height() > (FixedRows() + 1) * DefaultRowHeight();
    const TRect b = LBas ? RectangleCellule(c.X, FixedRows()) : r;
    p = {r.Left, b.IsEmpty() ? r.Bottom : b.Top};
  }
  const QPoint g = viewport()->mapToGlobal(p);
  PositionnerFantome(*FFantome, {g.x(), g.y()}, true);
  FFantome->raise();
  FFantome->show();
  grabMouse();
}

// Can be called with no window up: with both flags false, neither the mouse grab nor the hint
// count is touched. The flags are read before they are cleared, since they tell what has to be
// undone.
void TKiVCustomAbstractList::DetruireFenetre() {
  if (FHintMontre) releaseMouse();
  if (FHintMontre || FFantomeMontre) RestaurerHints();
  FHintMontre = false;
  FFantomeMontre = false;
  FCelluleHint = FCelluleFantome = {-1, -1};
  LibererFantome(FFantome);
}

void TKiVCustomAbstractList::enterEvent(QEnterEvent* AEvenement) {
  QAbstractScrollArea::enterEvent(AEvenement);
  if (OnMouseEnter) OnMouseEnter(*this);
}

void TKiVCustomAbstractList::leaveEvent(QEvent* AEvenement) {
  QAbstractScrollArea::leaveEvent(AEvenement);
  DetruireFenetre();
  if (OnMouseLeave) OnMouseLeave(*this);
}

void TKiVCustomAbstractList::focusOutEvent(QFocusEvent* AEvenement) {
  QAbstractScrollArea::focusOutEvent(AEvenement);
  // A drag cut short this way calls neither SurDeplacement nor Supprimer.
  if (FHintMontre || FFantomeMontre) DetruireFenetre();
}

// --- Keyboard and wheel ---

void TKiVCustomAbstractList::keyPressEvent(QKeyEvent* AEvenement) {
  const TToucheListe t = ToucheListe(AEvenement->key());
  if (t != tlAutre) {
    ToucheEnfoncee(t, EtatTouches(AEvenement->modifiers()));
    AEvenement->accept();
    return;
  }
  const QString LTexte = AEvenement->text();
  // Text of any length other than one gives a null character, which is not offered to the model.
  // Backspace, Return and Enter are then set by key, whatever text they came with.
  char16_t c = LTexte.size() == 1 ? char16_t(LTexte[0].unicode()) : u'\0';
  if (AEvenement->key() == Qt::Key_Backspace) c = u'\b';
  if (AEvenement->key() == Qt::Key_Return || AEvenement->key() == Qt::Key_Enter) c = u'\r';
  if (c && CaractereFrappe(c)) {
    AEvenement->accept();
    return;
  }
  // Left, Right and the others do nothing here.
  QWidget::keyPressEvent(AEvenement);
}

// One notch is 120 units: a delta of -240 gives n = -2 and two Molette(true) calls. The loop stops
// at the first call returning false, and the event is then ignored so that a parent can take it,
// as it is for less than a full notch.
void TKiVCustomAbstractList::wheelEvent(QWheelEvent* AEvenement) {
  const int n = AEvenement->angleDelta().y() / 120;
  bool LTraite = n != 0;
  for (int i = 0; i < std::abs(n) && LTraite; ++i) LTraite = Molette(n < 0);
  if (LTraite)
    AEvenement->accept();
  else
    AEvenement->ignore();
}

void TKiVCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvenement) {
  const QPoint p = AEvenement->pos();
  if (AEvenement->reason() != QContextMenuEvent::Keyboard && !viewport()->rect().contains(p)) {
    AEvenement->ignore();
    return;
  }
  AEvenement->accept();
  // A request from the keyboard is accepted and opens nothing.
  if (AEvenement->reason() == QContextMenuEvent::Keyboard) return;
  if (OnContextPopup && OnContextPopup(*this, p.x(), p.y())) return;
  const TListCoord c = CelluleSousSouris(p.x(), p.y());
  // Selected rows are numbered from 1 after the fixed ones: with 2 fixed rows, grid row 2 is asked
  // for as 1. Titles and unselected rows open no menu.
  if (c.Y < FixedRows() || !EstLigneSelectionnee(c.Y - FixedRows() + 1)) return;
  if (PopupMenu && AutoPopup) {
    PopupMenu->popup(AEvenement->globalPos());
    return;
  }
  // The parent (the skinned list) opens its own.
  AEvenement->ignore();
}

void TKiVDrawAbstractList::DrawCell(int32_t ACol, int32_t ARow, TRect& ARect,
                                    TListKiVDrawState AEtat) {
  if (OnDrawCell) OnDrawCell(*this, ACol, ARow, ARect, AEtat);
}

TKiVStringList::TKiVStringList(QWidget* AParent) : TKiVDrawAbstractList(AParent) {}

// OnDrawCell is skipped when the element no longer exists, so its handler is not called for it.
// Other exceptions pass through to the caller. The canvas is tested because it is null outside a
// paint unless SetCanevasDessin has put one in place.
void TKiVStringList::DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) {
  try {
    DessinerCelluleColonne(ACol, ARow, ARect, AEtat);
  } catch (const EExceptionArticleInexistant&) {
    if (TCanvas* c = CanevasDessin()) c->FillRect(ARect);
    return;
  }
  TKiVDrawAbstractList::DrawCell(ACol, ARow, ARect, AEtat);
}

}  // namespace tessaron
