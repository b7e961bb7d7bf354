/*
 * Shows the model's grid in a scroll area and keeps the two in step. A paint event wraps the
 * viewport in a canvas for PeindreSur, which draws lines, then cells through DrawCell, then the
 * empty margins and the creation label. The bars count rows and columns, not pixels: a moved bar
 * reaches the model through scrollContentsBy, a model change comes back through RecalculerBarres,
 * and FSynchroBarres stops the echo between them. The model must receive the client size before
 * its visible counts are read.
 */
#include "console/controls/VclListe.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "console/controls/CvDessinTexte.h"
#include "console/controls/CvForme.h"
#include "console/controls/CvFrame.h"
#include "console/controls/I_Saisies.h"
#include "database/XiObj.h"

namespace tessaron {

TKiVCustomAbstractList::TKiVCustomAbstractList(QWidget* AParent) : QAbstractScrollArea(AParent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  SetBorderStyle(bsSingle);
  SetScrollBars(ssBoth);
  resize(ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
  // Called directly because Qt holds back the resize event of a widget that is not shown yet.
  MettreAJourClient();
}

TKiVCustomAbstractList::~TKiVCustomAbstractList() = default;

void TKiVCustomAbstractList::SetColor(TColor AValeur) {
  FColor = AValeur;
  Invalider();
}

void TKiVCustomAbstractList::SetCtl3D(bool AValeur) {
  FCtl3D = AValeur;
  Invalider();
}

void TKiVCustomAbstractList::SetBorderStyle(TBorderStyle AValeur) {
  // Stored before MettreAJourClient runs, since that method reads it to correct the width.
  FBorderStyle = AValeur;
  // bsSingle: a sunken edge two pixels wide on each side.
  if (AValeur == bsSingle) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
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

void TKiVCustomAbstractList::MettreAJourClient() {
  // The viewport is the client area inside the frame and scroll bars: the
  // model takes off the border's 4 pixels itself.
  DefinirClient(viewport()->width() + (FBorderStyle == bsSingle ? 4 : 0), viewport()->height(), 0);
}

QWidget* TKiVCustomAbstractList::FormeProprietaire() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (dynamic_cast<TCvForme*>(w) || dynamic_cast<TCvCustomFrame*>(w)) return w;
  return nullptr;
}

void TKiVCustomAbstractList::Invalider() { viewport()->update(); }

void TKiVCustomAbstractList::InvaliderCellule(int32_t ACol, int32_t ARow) {
  TRect r = RectangleCellule(ACol, ARow);
  // Widened by the line width so that the grid lines right of and below the cell are repainted
  // with it.
  if (!r.IsEmpty()) viewport()->update(r.Left, r.Top, r.Width() + ListLineWidth(), r.Height() + ListLineWidth());
}

void TKiVCustomAbstractList::InvaliderLigne(int32_t ARow) {
  for (int32_t c = 0; c < ColCount(); ++c) InvaliderCellule(c, ARow);
}

void TKiVCustomAbstractList::RecalculerBarres() {
  // Setting a range or value makes Qt call scrollContentsBy, and a bar that appears or goes can
  // resize the viewport; both come back here or to the model, and the flag turns them away.
  if (FSynchroBarres) return;
  FSynchroBarres = true;
  MettreAJourClient();
  // One step a row or column; the last page ends at the last row.
  int32_t LMaxY = std::max(FixedRows(), RowCount() - std::max(VisibleRowCount(), 1));
  // With 12 columns, 1 fixed left, 2 fixed right and 4 visible, the last position is 12 - 2 - 4 =
  // 6: columns 6 to 9 scroll in before the fixed 10 and 11. When everything fits, the maximum
  // falls back to FixedCols, equal to the minimum, and an as-needed bar hides.
  int32_t LMaxX = std::max(FixedCols(), ColCount() - RightFixedCols() - std::max(VisibleColCount(), 1));
  verticalScrollBar()->setRange(FixedRows(), LMaxY);
  verticalScrollBar()->setPageStep(std::max(VisibleRowCount(), 1));
  // After setRange, because Qt clamps a value to the range in force.
  verticalScrollBar()->setValue(TopLeft().Y);
  horizontalScrollBar()->setRange(FixedCols(), LMaxX);
  horizontalScrollBar()->setPageStep(std::max(VisibleColCount(), 1));
  horizontalScrollBar()->setValue(TopLeft().X);
  FSynchroBarres = false;
}

void TKiVCustomAbstractList::TopLeftChanged() {
  RecalculerBarres();
  TKiVColonnesModele::TopLeftChanged();
}

void TKiVCustomAbstractList::scrollContentsBy(int, int) {
  if (FSynchroBarres) return;
  // The bar values are already column and row indices, so Qt's pixel offsets are not used.
  DeplacerTopLeft(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TKiVCustomAbstractList::resizeEvent(QResizeEvent* AEvenement) {
  QAbstractScrollArea::resizeEvent(AEvenement);
  RecalculerBarres();
}

void TKiVCustomAbstractList::TerminerSaisieEnCours() { SaisieDynamiqueEnCours(false); }

// Qt does not count these calls: the first FinResynchronisation allows painting again, however
// many starts came before it.
void TKiVCustomAbstractList::DebutResynchronisation() { setUpdatesEnabled(false); }

void TKiVCustomAbstractList::FinResynchronisation() {
  setUpdatesEnabled(true);
  Invalider();
}

void TKiVCustomAbstractList::paintEvent(QPaintEvent* AEvenement) {
  TCanvas LCanvas(viewport());
  const QRect q = AEvenement->rect();
  // QRect's right and bottom are inclusive, TRect's are not: a rectangle at 0, 10 wide, has
  // right() 9 and becomes Right 10.
  PeindreSur(LCanvas, {q.left(), q.top(), q.right() + 1, q.bottom() + 1});
}

void TKiVCustomAbstractList::PeindreLignes(TCanvas& ACanvas, const TGeometrieListe& AGeo, const TZoneListe& z) {
  if (z.Vide()) return;
  const TListOptions o = Options();
  const bool LVert = o.Contient(z.Fixe ? goFixedVertLine : goVertLine);
  const bool LHorz = o.Contient(z.Fixe ? goFixedHorzLine : goHorzLine);
  const TColor LLigne = z.Fixe ? CouleurLignesFixes() : CouleurLignes();
  // A line that is switched off still has its gap between cells; it is painted in the background
  // colour so that no old pixels stay there.
  const TColor LAbsente = z.Fixe ? FixedColor() : Color();
  auto Verticales = [&] {
    if (AGeo.LigneV <= 0) return;
    ACanvas.Brush().Color = LVert ? LLigne : LAbsente;
    // From X0 = 0 with columns 50 and 30 wide and a line of 1, the lines fall at x = 50 and x =
    // 81.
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
  // The direction drawn last wins at the crossings. Vertical lines that are shown go last, so
  // background-coloured horizontal gaps cannot cut them; otherwise the horizontal ones do.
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
  // Puts the former canvas back on every way out, including an exception from a cell, so nested
  // paints each recover their own.
  struct TRetour {
    TCanvas*& Cible;
    TCanvas* Valeur;
    ~TRetour() { Cible = Valeur; }
  } LRetour{FCanevas, LAncien};

  // Runs before the geometry is computed, so what it changes in the list counts in this same
  // paint.
  if (SurAfficherInfos) SurAfficherInfos(*this);
  const TGeometrieListe g = CalculerGeometrie();
  for (const TZoneListe& z : g.Zones) PeindreLignes(ACanvas, g, z);

  const bool LDessin = DefaulTKiVDrawing();
  const bool LCreation = KiVOptions().Contient(AvecCreation);
  const int32_t LFinScroll = ColCount() - RightFixedCols();
  auto Preparer = [&](const TCelluleListe& c) {
    const TColor LZone = c.Zone->Fixe ? FixedColor() : Color();
    ACanvas.Font() = FFont;
    // The order of the tests sets the priority: selection, then the creation row (the last fixed
    // one, row 1 when FixedRows is 2), then ordinary cells, then fixed ones. Columns fixed on the
    // right never take the selection colours.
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
  ParcourirCellules(g, ARegion, [&](const TCelluleListe& c) {
    // A copy, because DrawCell may alter the rectangle it receives while the highlight edge below
    // needs the cell's own bounds.
    TRect r = c.Rect;
    if (LDessin) {
      Preparer(c);
      if (!SansFillRectImpose()) ACanvas.FillRect(r);
    }
    DrawCell(c.Col, c.Row, r, c.Etat);
    if (LDessin && FCtl3D && c.Etat.Contient(gdFixed) && !(LCreation && c.Row == FixedRows() - 1)) {
      ACanvas.Brush().Color = clBtnHighlight;
      ACanvas.FillRect({c.Rect.Left, c.Rect.Top, c.Rect.Right, c.Rect.Top + 1});
      // Without vertical lines only the zone's first column gets a left edge, so the fixed cells
      // of a row read as one continuous strip.
      if (Options().Contient(goFixedVertLine) || c.Col == c.Zone->ColDebut)
        ACanvas.FillRect({c.Rect.Left, c.Rect.Top, c.Rect.Left + 1, c.Rect.Bottom});
    }
    if (LDessin) Preparer(c);
  });

  // The strip right of the last scrolling column and the band below the last row.
  ACanvas.Brush().Color = CouleurZoneVide();
  ACanvas.Brush().Style = bsSolid;
  const TZoneListe& s = g.Zones[3];
  // If the cells end at 300 and the zone at 400, this fills 300 to 400 down to the last row; the
  // next fill takes the full width below, so the two do not overlap.
  if (g.DroiteCellules < s.Droite) ACanvas.FillRect({g.DroiteCellules, 0, s.Droite, g.BasCellules});
  if (g.BasCellules < HauteurClient()) ACanvas.FillRect({0, g.BasCellules, LargeurClient(), HauteurClient()});

  // Comes last because the label covers the cells already drawn in the creation row.
  if (ModeHabille() && LCreation && !(ModeInteraction() & ModeListeCreation)) PeindreLibelleCreation(ACanvas, g);
}

void TKiVCustomAbstractList::PeindreLibelleCreation(TCanvas& ACanvas, const TGeometrieListe& AGeo) {
  if (LibelleCreationCourt().empty() && LibelleCreationLong().empty()) return;
  if (ColCount() == 0 || FixedRows() == 0) return;
  const int32_t LLigne = FixedRows() - 1;
  // Without fixed columns the first scrolled-in column gives the row's height, since column 0 may
  // be out of view and have an empty rectangle.
  TRect LPremiere = RectangleCellule(FixedCols() > 0 ? 0 : TopLeft().X, LLigne);
  if (LPremiere.IsEmpty()) return;
  TRect LDerniere = RectangleCellule(ColCount() - 1, LLigne);
  TRect r{0, LPremiere.Top, LDerniere.IsEmpty() ? LargeurClient() - 1 : LDerniere.Right - 1, LPremiere.Bottom};
  (void)AGeo;
  ACanvas.Brush().Color = CreateColor();
  ACanvas.Brush().Style = bsSolid;
  ACanvas.Font() = FFont;
  ACanvas.Font().Style.Inclure(fsBold);
  ACanvas.Font().Color = CouleurTexteCreation();
  auto Cadre = [](const UString& s) { return u"< " + s + u" >"; };
  UString LTexte = Cadre(LibelleCreationCourt());
  if (!LibelleCreationLong().empty()) {
    UString LLong = Cadre(LibelleCreationLong());
    // Measured once the bold style is set, as bold text is wider. A long label of 180 pixels
    // replaces the short one in a row of 200; one of exactly 200 does not.
    if (ACanvas.TextWidth(LLong) < r.Width()) LTexte = LLong;
  }
  EffacerEtDessinerTexte(ACanvas, r, 3, 0, LTexte, 2);
  ACanvas.Font().Style = FFont.Style;
}

void TKiVDrawAbstractList::DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) {
  if (OnDrawCell) OnDrawCell(*this, ACol, ARow, ARect, AEtat);
}

TKiVStringList::TKiVStringList(QWidget* AParent) : TKiVDrawAbstractList(AParent) {}

void TKiVStringList::DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) {
  try {
    DessinerCelluleColonne(ACol, ARow, ARect, AEtat);
  } catch (const EExceptionArticleInexistant&) {
    // Filled with the brush the canvas holds at that moment. OnDrawCell is not fired for such a
    // cell, and any other exception leaves the method.
    if (TCanvas* c = CanevasDessin()) c->FillRect(ARect);
    return;
  }
  TKiVDrawAbstractList::DrawCell(ACol, ARow, ARect, AEtat);
}

}  // namespace tessaron
