// The list grid: a virtual grid over a scroll area that stores no cell. Its
// state, rules, geometry and columns are the model's (modeles/VclListeModele.h,
// modeles/VclListeColonnes.h); this layer paints the six areas, their lines
// and cells on a TCanvas, handing each cell to its column, and maps the
// model's hooks to repaints and scroll bars. Main thread only.
#pragma once

#include <QAbstractScrollArea>
#include <QTimer>
#include <functional>
#include <memory>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/modeles/VclListeColonnes.h"

class QMenu;

namespace tessaron {

class TFantome;

using TKiVDrawCellEvent = std::function<void(TKiVListeModele& Sender, int32_t Col, int32_t Row,
                                             TRect& Rect, TListKiVDrawState State)>;
// The ghost's text for a cell.
using TChaineEvent = std::function<UString(TKiVListeModele& Sender, int32_t ACol, int32_t ARow)>;
// The ghost's colours, after the default choice.
using TColorEvent =
    std::function<void(TKiVListeModele& Sender, TColor& CouleurFond, TColor& CouleurForme)>;
// A move drag dropped at (X, Y), list coordinates.
using TDeplacementEvent = std::function<void(TKiVListeModele& Sender, TMouseButton Button,
                                             TShiftState Shift, int32_t X, int32_t Y)>;
// The context menu asked at a client point; true when handled.
using TContextPopupEvent = std::function<bool(TKiVListeModele& Sender, int32_t X, int32_t Y)>;

// The ghost timer of an armed drag: the press's screen point and cell.
class TListTimer : public QTimer {
 public:
  TPoint PointEcran;
  TListCoord Cellule;
  TGlisserListe Genre = glAucun;
};

class TKiVCustomAbstractList : public QAbstractScrollArea, public TKiVColonnesModele {
 public:
  explicit TKiVCustomAbstractList(QWidget* AParent = nullptr);
  ~TKiVCustomAbstractList() override;

  TFont& Font() { return FFont; }
  void SetColor(TColor AValeur);
  void SetCtl3D(bool AValeur);
  void SetBorderStyle(TBorderStyle AValeur);
  void SetScrollBars(TScrollStyle AValeur);

  // The canvas cells are drawn on: the paint's, or the one put in place
  // (text extraction); nil outside a paint.
  TCanvas* CanevasDessin() const { return FCanevas; }
  void SetCanevasDessin(TCanvas* ACanvas) { FCanevas = ACanvas; }
  // One cell drawn on the drawing canvas by its column, then OnDrawCell,
  // without the engine's preparation: the text extraction's cell.
  void DessinerUneCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) {
    DrawCell(ACol, ARow, ARect, AEtat);
  }

  // Paints the part ARegion of the list (client coordinates) on ACanvas, as
  // a paint event does.
  void PeindreSur(TCanvas& ACanvas, const TRect& ARegion);
  void InvaliderCellule(int32_t ACol, int32_t ARow);
  void InvaliderLigne(int32_t ARow);

  // The nearest parent that is a form or a frame; nil when none.
  QWidget* FormeProprietaire() const;

  // The list's ordinary hints (tool tips); switched off while a ghost, a
  // title hint or a modification's input is up.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool AValeur) { FShowHint = AValeur; }
  // Title hints on a right press, and a ghost that follows the rows.
  bool ShowKiVHint = false;
  bool ShowKivLigne = false;
  int32_t NormalCursor = 0;
  int32_t HintCursor = 2;
  // The menu opened over a selected row; AutoPopup false sends the request up.
  QMenu* PopupMenu = nullptr;
  bool AutoPopup = true;

  // The armed drag's timer, nil when none; its tick (what its timeout runs).
  TListTimer* TimerFantome() const { return FTimer.get(); }
  void TickFantome();
  // The ghost or title-hint window, nil when none.
  TFantome* Fantome() const { return FFantome; }
  bool FantomeMontre() const { return FFantomeMontre; }
  bool HintTitreMontre() const { return FHintMontre; }
  // The dotted sizing or move line, shown while the mouse sizes or moves.
  QWidget* TraitGrille() const { return FTraitGrille; }

  TNotifyEventListe OnDblClick;
  TNotifyEventListe OnMouseEnter;
  TNotifyEventListe OnMouseLeave;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TDeplacementEvent SurDeplacement;
  TContextPopupEvent OnContextPopup;

 protected:
  // The cell's own drawing, between the engine's preparation and its edge.
  virtual void DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) = 0;

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void scrollContentsBy(int ADx, int ADy) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void wheelEvent(QWheelEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  void enterEvent(QEnterEvent* AEvenement) override;
  void leaveEvent(QEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  bool viewportEvent(QEvent* AEvenement) override;

  void Invalider() override;
  void RecalculerBarres() override;
  void TopLeftChanged() override;
  TColor CouleurPolice() const override { return FFont.Color; }
  void TerminerSaisieEnCours() override;
  void DebutResynchronisation() override;
  void FinResynchronisation() override;
  void PrendreFocus() override;
  int32_t LargeurZero() const override;
  void SuspendreHints() override;
  void RestaurerHints() override;
  void AvantSaisieCellule(int32_t ACol, int32_t ARow, bool ACreation) override;

 private:
  void Appui(QMouseEvent* AEvenement, bool ADouble);
  void ActionBarre(bool AVerticale, int AAction);
  void ArmerGlisser(const TArmementGlisser& AArme, const QPoint& APoint);
  void MontrerFantome();
  void SuivreFantome(const QPoint& APoint, const QPoint& AGlobal);
  void Deposer(QMouseEvent* AEvenement);
  void ArreterTimer();
  void MontrerTraitGrille();
  bool EstCelluleTitre(TListCoord ACellule) const;
  void MontrerHintTitre(TListCoord ACellule);
  void SuivreHintTitre(TListCoord ACellule);
  void DetruireFenetre();
  void MettreAJourClient();
  void PeindreLignes(TCanvas& ACanvas, const TGeometrieListe& AGeo, const TZoneListe& AZone);
  void PeindreLibelleCreation(TCanvas& ACanvas, const TGeometrieListe& AGeo);

  TFont FFont;
  TCanvas* FCanevas = nullptr;
  bool FSynchroBarres = false;
  bool FShowHint = true;
  bool FShowHintSauve = true;
  int FHintsSuspendus = 0;
  std::unique_ptr<TListTimer> FTimer;
  TFantome* FFantome = nullptr;
  bool FFantomeMontre = false;
  bool FHintMontre = false;
  TGlisserListe FGenreFantome = glAucun;
  TListCoord FCelluleFantome{-1, -1};
  TListCoord FCelluleHint{-1, -1};
  QWidget* FTraitGrille = nullptr;
  bool FFormeActive = false;
};

// The published layer: the cell-drawn event.
class TKiVDrawAbstractList : public TKiVCustomAbstractList {
 public:
  using TKiVCustomAbstractList::TKiVCustomAbstractList;
  TKiVDrawCellEvent OnDrawCell;

 protected:
  void DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override;
};

// The list the console uses: each grid column shows a column description.
class TKiVStringList : public TKiVDrawAbstractList {
 public:
  explicit TKiVStringList(QWidget* AParent = nullptr);

 protected:
  TKiVStringList* Liste() override { return this; }
  // The column draws, then OnDrawCell; an element gone from the base
  // (EExceptionArticleInexistant) leaves the cell filled and empty.
  void DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override;
};

}  // namespace tessaron
