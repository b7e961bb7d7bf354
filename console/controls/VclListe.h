// The list grid: a virtual grid over a scroll area that stores no cell. Its
// state, rules, geometry and columns are the model's (modeles/VclListeModele.h,
// modeles/VclListeColonnes.h); this layer paints the six areas, their lines
// and cells on a TCanvas, handing each cell to its column, and maps the
// model's hooks to repaints and scroll bars. Main thread only.
#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "console/controls/Canvas.h"
#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {

using TKiVDrawCellEvent = std::function<void(TKiVListeModele& Sender, int32_t Col, int32_t Row, TRect& Rect,
                                             TListKiVDrawState State)>;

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

 protected:
  // The cell's own drawing, between the engine's preparation and its edge.
  virtual void DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) = 0;

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void scrollContentsBy(int ADx, int ADy) override;

  void Invalider() override;
  void RecalculerBarres() override;
  void TopLeftChanged() override;
  TColor CouleurPolice() const override { return FFont.Color; }
  void TerminerSaisieEnCours() override;
  void DebutResynchronisation() override;
  void FinResynchronisation() override;

 private:
  void MettreAJourClient();
  void PeindreLignes(TCanvas& ACanvas, const TGeometrieListe& AGeo, const TZoneListe& AZone);
  void PeindreLibelleCreation(TCanvas& ACanvas, const TGeometrieListe& AGeo);

  TFont FFont;
  TCanvas* FCanevas = nullptr;
  bool FSynchroBarres = false;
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
  int32_t NormalCursor = 0;
  int32_t HintCursor = 2;

 protected:
  TKiVStringList* Liste() override { return this; }
  // The column draws, then OnDrawCell; an element gone from the base
  // (EExceptionArticleInexistant) leaves the cell filled and empty.
  void DrawCell(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override;
};

}  // namespace tessaron
