// The list grid's model: selection operations, the left press, the key
// table, the incremental search, the wheel, scrolling on the 0-32,767
// scale, bringing a cell into view, column sizing and column and row moves.
#include <algorithm>
#include <chrono>

#include "console/controls/modeles/VclListeModele.h"

namespace tessaron {

namespace {
// The TShiftState bits of console/controls/dessin/Evenements.h.
constexpr uint8_t KShift = 0x01, KAlt = 0x02, KCtrl = 0x04, KDouble = 0x40;
}  // namespace

// --- Selection ---

void TKiVListeModele::SelectionnerLigne(int32_t ACol, int32_t ARow) {
  // Title rows and rows past the end are ignored without a notification. FSelection holds data row
  // numbers from 1, not grid rows: with 2 fixed rows, row 5 is stored as 4.
  if (ARow < FFixedRows || ARow >= FRowCount) return;
  if (!RequeteSelection({ACol, ARow})) return;
  FSelection.Clear();
  FSelection.Add(uint32_t(ARow - FFixedRows + 1));
  Invalider();
  NotifierSelection();
}

// Only an addition is submitted to RequeteSelection; a removal is not. The notification is sent
// even when the addition was refused.
void TKiVListeModele::BasculerLigne(int32_t ACol, int32_t ARow) {
  QuitterModeEdition();
  if (ARow < FFixedRows || ARow >= FRowCount) return;
  const uint32_t n = uint32_t(ARow - FFixedRows + 1);
  if (FSelection.Contains(n))
    FSelection.Remove(n);
  else if (RequeteSelection({ACol, ARow}))
    FSelection.Add(n);
  Invalider();
  NotifierSelection();
}

// Extends an existing selection and does nothing without one. From {3, 5}, row 8 gives 3 to 8, row
// 1 gives 1 to 5, and row 4 gives 4 to 5. Rows that RequeteSelection refuses are left out, even if
// they were selected before.
void TKiVListeModele::SelectionnerPlage(int32_t ACol, int32_t ARow) {
  if (ARow < FFixedRows || ARow >= FRowCount || FSelection.Count() == 0) return;
  const uint32_t n = uint32_t(ARow - FFixedRows + 1);
  if (FSelection.Contains(n)) return;
  const uint32_t LPremiere = FSelection[0];
  const uint32_t LDerniere = FSelection[FSelection.Count() - 1];
  const uint32_t LDebut = n > LDerniere ? LPremiere : n;
  const uint32_t LFin = n > LDerniere ? n : LDerniere;
  // Ascending additions append: the set is built in one pass.
  TypeEnsembleCardinal LPlage;
  for (uint32_t r = LDebut; r <= LFin; ++r)
    if (RequeteSelection({ACol, FFixedRows + int32_t(r) - 1})) LPlage.Add(r);
  FSelection = std::move(LPlage);
  Invalider();
  NotifierSelection();
}

void TKiVListeModele::DeselectionnerTout() {
  ViderSelection();
  NotifierSelection();
}

void TKiVListeModele::MontrerSelection() {
  if (FSelection.Count() == 0 || FRowCount <= FFixedRows) return;
  // At least one row counts as visible, so a view lower than one row still has a last row to
  // compare with.
  const int32_t LDerniere = FTopLeft.Y + std::max(VisibleRowCount(), 1) - 1;
  // One selected row in view is enough to leave the scrolling alone; otherwise the first selected
  // one is brought in.
  for (int32_t i = 0; i < FSelection.Count(); ++i) {
    const int64_t r = int64_t(FFixedRows) + FSelection[i] - 1;
    if (r >= FTopLeft.Y && r <= LDerniere) return;
  }
  // A selected number may lie past the last row, hence the cap and the 64-bit sum.
  const int32_t LPremiere =
      int32_t(std::min<int64_t>(int64_t(FFixedRows) + FSelection[0] - 1, FRowCount - 1));
  MontrerCellule({FTopLeft.X, LPremiere});
}

// Writes the fields directly, without going through SetOptions or SetModeInteraction.
void TKiVListeModele::QuitterModeEdition() {
  FModeInteraction = 0;
  TListOptions o = FOptions;
  o.Exclure(goEditing);
  o.Inclure(goRangeSelect);
  FOptions = o;
}

void TKiVListeModele::Supprimer() {
  if (SurSuppression) SurSuppression(*this);
}

// --- Mouse press ---

TArmementGlisser TKiVListeModele::AppuiGauche(int32_t AX, int32_t AY, uint8_t AShift) {
  TArmementGlisser LArme;
  // Sizing is tested before any cell, because its zone overlaps the title cells that also start
  // creations and column moves.
  if (FOptions.Contient(goColSizing)) {
    int32_t LLigne = 0;
    const int32_t c = ColonneZoneTaille(AX, AY, &LLigne);
    if (c >= 0) {
      FEtatGrille = egTailleColonne;
      FColonneTaille = c;
      // The gap between the press and the column's line is kept while dragging: a press at 97 for
      // a line at 100 stores 3, and SuivreSouris adds it back, so the line does not jump.
      FDistanceTaille = LLigne - AX;
      FLigneGrille = LLigne;
      return LArme;
    }
  }
  const TListCoord c = CelluleSousSouris(AX, AY);
  if (c.X < 0 || c.Y < 0) return LArme;
  const bool LDonnees = c.Y >= FFixedRows;
  const bool LModificateurs = AShift & (KShift | KCtrl | KAlt);
  if ((AShift & KDouble) && !LModificateurs && LDonnees && FKiVOptions.Contient(AvecModification) &&
      FEditable) {
    // A row already selected is not selected again, which keeps a multiple selection and avoids a
    // second notification.
    if (!EstLigneSelectionnee(c.Y - FFixedRows + 1)) SelectionnerLigne(c.X, c.Y);
    DemarrerModification(c);
    return LArme;
  }
  // Title rows, and fixed columns without AvecSelectionFixedCol, never reach the selection code
  // below. The creation row is the last title row, and there a creation takes precedence over a
  // column move.
  if (!LDonnees || (c.X < FFixedCols && !FKiVOptions.Contient(AvecSelectionFixedCol))) {
    if (FKiVOptions.Contient(AvecCreation) && c.Y == FFixedRows - 1 && FEditable) {
      DemarrerCreation(c);
    } else if (c.X < FFixedCols && LDonnees && FOptions.Contient(goRowMoving)) {
      FEtatGrille = egDeplacementLigne;
      FDebutDeplacement = FCibleDeplacement = c.Y;
      FLigneGrille = RectangleCellule(c.X, c.Y).Bottom;
    } else if (!LDonnees && c.X >= FFixedCols && c.X < FColCount - FRightFixedCols &&
               FOptions.Contient(goColMoving)) {
      FEtatGrille = egDeplacementColonne;
      FDebutDeplacement = FCibleDeplacement = c.X;
      FLigneGrille = RectangleCellule(c.X, c.Y).Right;
    }
    return LArme;
  }
  // From here the press is on a selectable data cell, and it ends any edition mode before the
  // selection changes.
  QuitterModeEdition();
  const int32_t n = c.Y - FFixedRows + 1;
  const bool LCtrl = AShift & KCtrl;
  // Ctrl+Alt arms a move without touching the selection, so several selected rows can be dragged
  // together.
  if (LCtrl && (AShift & KAlt) && FKiVOptions.Contient(AvecDeplacement)) {
    LArme = {glDeplacement, 10};
  } else if ((AShift & KShift) && FKiVOptions.Contient(AvecMultiSelec)) {
    SelectionnerPlage(c.X, c.Y);
  } else if ((LCtrl || FKiVOptions.Contient(AvecToggle)) &&
             (FKiVOptions.Contient(AvecMultiSelec) || EstLigneSelectionnee(n))) {
    // Without AvecMultiSelec this is reached only for a row already selected, which it deselects;
    // another row goes to SelectionnerLigne and replaces the selection.
    BasculerLigne(c.X, c.Y);
  } else {
    SelectionnerLigne(c.X, c.Y);
    // When both options are on, an editable list arms the deletion and not the move.
    if (FEditable && FKiVOptions.Contient(AvecSuppression))
      LArme = {glSuppression, 400};
    else if (FKiVOptions.Contient(AvecDeplacement))
      LArme = {glDeplacement, 400};
  }
  // The platform's press moves the current cell (the anchor stays with Shift).
  if (c.X < FColCount - FRightFixedCols)
    DeplacerCourant(std::max(c.X, FFixedCols), c.Y, !(AShift & KShift));
  // Called after the selection and the current cell are up to date, so a handler sees the new
  // state of both.
  Clic();
  return LArme;
}

// --- Keyboard ---

void TKiVListeModele::ToucheEnfoncee(TToucheListe ATouche, uint8_t AShift) {
  if (!AccepterTouche(ATouche, AShift)) return;
  TListCoord LTopLeft = FTopLeft;
  int32_t LLigne = FCourant.Y;
  int32_t LCol = FCourant.X;
  bool LDeplacement = false;
  // With Ctrl the keys move the current cell or the view and leave the selection alone; without it
  // they move the selection.
  if (AShift & KCtrl) {
    switch (ATouche) {
      case tlPageHaut:
        LLigne = FTopLeft.Y;
        break;
      case tlPageBas:
        LLigne = FTopLeft.Y + std::max(VisibleRowCount(), 1) - 1;
        break;
      case tlDebut:
        LCol = FFixedCols;
        LLigne = FFixedRows;
        break;
      case tlFin:
        LCol = FColCount - 1;
        LLigne = FRowCount - 1;
        break;
      case tlHaut:
        // May step outside the rows here; the clamp before DeplacerTopLeft brings it back.
        --LTopLeft.Y;
        break;
      case tlBas:
        ++LTopLeft.Y;
        break;
      default:
        return;
    }
  } else {
    // The moves start from the first selected row, not from the current cell, which may be
    // elsewhere during an edition. The current row serves only when nothing is selected.
    const bool LSelection = FSelection.Count() > 0;
    if (LSelection)
      LLigne = int32_t(std::min<int64_t>(int64_t(FFixedRows) + FSelection[0] - 1, INT32_MAX));
    switch (ATouche) {
      case tlEchap:
        // Escape in a creation sends the selection notification again without changing the
        // selection.
        if (AvecEdition() && (FModeInteraction & ModeListeCreation)) NotifierSelection();
        return;
      case tlPageHaut:
        // With 1 fixed row and 10 visible rows, row 12 goes to 2 and row 5 stops at 1.
        LLigne = std::max(LLigne - VisibleRowCount(), FFixedRows);
        break;
      case tlPageBas:
        LLigne = int32_t(std::min<int64_t>(int64_t(LLigne) + VisibleRowCount(), FRowCount - 1));
        break;
      case tlFin:
        LLigne = FRowCount - 1;
        break;
      case tlDebut:
        LLigne = FFixedRows;
        break;
      case tlHaut:
        LLigne = std::max(LLigne - 1, FFixedRows);
        break;
      case tlBas:
        // With nothing selected, the first press selects the current row itself instead of
        // skipping past it.
        if (LSelection) LLigne = std::min(LLigne + 1, FRowCount - 1);
        break;
      case tlSuppr:
        if (LSelection && RequeteSuppression({FFixedCols, LLigne})) Supprimer();
        return;
      default:
        return;
    }
    LDeplacement = true;
  }
  // Without data rows the clamps below would have an upper bound under their lower one, which
  // std::clamp does not allow.
  if (FRowCount <= FFixedRows) return;
  if (LDeplacement) {
    ReinitialiserRecherche();
    SelectionnerLigne(FCourant.X, LLigne);
    // A row out of view is asked for as the top row; the clamp to MaxTopLeft then places it lower
    // when it is near the end.
    if (LLigne < FTopLeft.Y || LLigne > FTopLeft.Y + std::max(VisibleRowCount(), 1) - 1)
      LTopLeft.Y = LLigne;
  }
  const TListCoord LMax = MaxTopLeft();
  DeplacerTopLeft(std::clamp(LTopLeft.X, FFixedCols, std::max(LMax.X, FFixedCols)),
                  std::clamp(LTopLeft.Y, FFixedRows, std::max(LMax.Y, FFixedRows)));
  LCol = std::clamp(LCol, FFixedCols, std::max(FFixedCols, FColCount - 1));
  LLigne = std::clamp(LLigne, FFixedRows, FRowCount - 1);
  // During an edition a change of row alone leaves the current cell where it is, although the
  // selection has moved.
  if (LCol != FCourant.X || (LLigne != FCourant.Y && !AvecEdition())) {
    if (LCol < FColCount) DeplacerCourant(LCol, LLigne, !(AShift & KShift));
    // The platform brings the moved current cell into view.
    if (!LDeplacement) MontrerCellule(FCourant);
    Clic();
  }
  PrendreFocus();
}

bool TKiVListeModele::CaractereFrappe(char16_t ACaractere) {
  // Return during an edition is taken here and never reaches the search text.
  if (ACaractere == u'\r' && AvecEdition()) return true;
  if (!SurParseur) return false;
  const bool LEffacement = ACaractere == u'\b';
  if (!LEffacement && (ACaractere < u' ' || ACaractere == 0x7F)) return false;
  const TInstantMural LMaintenant = HorlogeMurale().Maintenant();
  // A pause of more than one second starts a new word. The time is noted for Backspace too, so
  // erasing also keeps the word alive.
  if (LMaintenant - FDerniereFrappe > std::chrono::seconds(1)) FRecherche.clear();
  FDerniereFrappe = LMaintenant;
  if (LEffacement) {
    if (!FRecherche.empty()) FRecherche.pop_back();
  } else {
    FRecherche += ACaractere;
  }
  // The handler receives the whole text typed so far and returns a data row number from 1; a
  // negative answer means no row, and the text is kept for the next character.
  const int32_t n = SurParseur(*this, FRecherche);
  if (n < 0 || FRowCount <= FFixedRows) return true;
  // Answers outside the rows are brought to the nearest one: with 1 fixed row and 11 rows in all,
  // 0 gives row 1 and 25 gives row 10.
  const int32_t LLigne =
      int32_t(std::clamp<int64_t>(int64_t(FFixedRows) + n - 1, FFixedRows, FRowCount - 1));
  const int32_t LTravail =
      FSelection.Count() > 0
          ? int32_t(std::min<int64_t>(int64_t(FFixedRows) + FSelection[0] - 1, INT32_MAX))
          : FCourant.Y;
  // When the text still leads to the same selected row, nothing is selected again, so no repeated
  // notification goes out. An empty selection is filled even if the row is the current one.
  if (LLigne != LTravail || FSelection.Count() == 0) {
    SelectionnerLigne(FCourant.X, LLigne);
    MontrerCellule({FCourant.X, LLigne});
  }
  if (!AvecEdition()) {
    DeplacerCourant(FCourant.X, LLigne, true);
    Clic();
  }
  return true;
}

// False only while a cell's input is running; at either end of the rows nothing moves, yet the
// answer is still true.
bool TKiVListeModele::Molette(bool AVersLeBas) {
  if (FEditionEnCours) return false;
  if (AVersLeBas) {
    if (FTopLeft.Y < MaxTopLeft().Y) DeplacerTopLeft(FTopLeft.X, FTopLeft.Y + 1);
  } else if (FTopLeft.Y > FFixedRows) {
    DeplacerTopLeft(FTopLeft.X, FTopLeft.Y - 1);
  }
  return true;
}

// --- Scrolling ---

int32_t TKiVListeModele::LargeurDefilable() const {
  // The room between the left fixed columns and the right fixed ones, or the usable width when
  // there are none on the right.
  const TGeometrieListe g = CalculerGeometrie();
  return std::max((FRightFixedCols > 0 ? g.GaucheDroites : g.LargeurUtile) - g.LimiteFixeX, 0);
}

int32_t TKiVListeModele::HauteurDefilable() const {
  const TGeometrieListe g = CalculerGeometrie();
  return std::max(FHauteurClient - g.LimiteFixeY, 0);
}

// Gives the furthest first column and row that still fill the view, by adding sizes backwards from
// the last one.
TListCoord TKiVListeModele::MaxTopLeft() const {
  const TGeometrieListe g = CalculerGeometrie();
  auto Max = [](const TTaillesListe& ATailles, int32_t APremier, int32_t ADernier, int32_t ALigne,
                int64_t AEspace) {
    int32_t i = ADernier;
    // The last entry counts even if it does not fit, so the result is a valid index. With rows of
    // 20 plus a 1-pixel line and 100 pixels of room, 4 rows take 84 and a fifth would need 105: if
    // the last row is 29, the top stops at 26.
    int64_t LUtilise = int64_t(ATailles.Taille(i)) + ALigne;
    while (i > APremier) {
      const int64_t t = int64_t(ATailles.Taille(i - 1)) + ALigne;
      if (LUtilise + t > AEspace) break;
      LUtilise += t;
      --i;
    }
    return i;
  };
  TListCoord m{FFixedCols, FFixedRows};
  // The right fixed columns do not scroll, so the last scrolling column is the one before them.
  const int32_t LDerniereCol = FColCount - FRightFixedCols - 1;
  if (LDerniereCol > FFixedCols)
    m.X = Max(FLargeurs, FFixedCols, LDerniereCol, g.LigneV, LargeurDefilable());
  if (FRowCount - 1 > FFixedRows)
    m.Y = Max(FHauteurs, FFixedRows, FRowCount - 1, g.LigneH, HauteurDefilable());
  return m;
}

namespace {
int32_t PositionSurEchelle(int32_t AValeur, int32_t AMin, int32_t AMax) {
  // Nothing to scroll: 0 also avoids a division by zero.
  if (AMax <= AMin) return 0;
  // The product is made in 64 bits, as a large row count times the scale would overflow 32. From 1
  // to 101, value 51 falls at half the scale.
  const int64_t p = int64_t(AValeur - AMin) * EchelleDefilement / (AMax - AMin);
  return int32_t(std::clamp<int64_t>(p, -EchelleDefilement, EchelleDefilement));
}
}  // namespace

int32_t TKiVListeModele::PositionVerticale() const {
  return PositionSurEchelle(FTopLeft.Y, FFixedRows, MaxTopLeft().Y);
}

int32_t TKiVListeModele::PositionHorizontale() const {
  // A single column scrolls by pixels, so the position is then a pixel offset and not a point on
  // the scale. MaxDefilementHorizontal and ActionDefilement make the same distinction and must
  // agree with it.
  if (FColCount == 1) return FDecalageHorizontal;
  return PositionSurEchelle(FTopLeft.X, FFixedCols, MaxTopLeft().X);
}

int32_t TKiVListeModele::MaxDefilementVertical() const {
  return MaxTopLeft().Y > FFixedRows ? EchelleDefilement : 0;
}

int32_t TKiVListeModele::MaxDefilementHorizontal() const {
  if (FColCount == 1) return std::max(ColWidth(0) - CalculerGeometrie().LargeurUtile, 0);
  return MaxTopLeft().X > FFixedCols ? EchelleDefilement : 0;
}

void TKiVListeModele::SetDecalageHorizontal(int32_t AValeur) {
  // The limit is computed again at each call, so an offset too large for the present width is
  // reduced here.
  AValeur = std::clamp(AValeur, 0, std::max(MaxDefilementHorizontal(), 0));
  if (AValeur == FDecalageHorizontal) return;
  FDecalageHorizontal = AValeur;
  Invalider();
  RecalculerBarres();
}

void TKiVListeModele::ActionDefilement(bool AVerticale, TActionDefilement AAction,
                                       int32_t APosition) {
  // Scrolling would move the cell away from under its open input, so requests are dropped until it
  // ends, before OnBeforeScroll is raised.
  if (FEditionEnCours) return;
  if (OnBeforeScroll) OnBeforeScroll(*this);
  if (!FKiVOptions.Contient(AvecModification)) PrendreFocus();
  const bool LSuivi = FOptions.Contient(goThumbTracking);
  // APosition is in pixels in this branch, a line step is LargeurZero and a page is the usable
  // width.
  if (!AVerticale && FColCount == 1) {
    const int32_t LMax = MaxDefilementHorizontal();
    int64_t x = FDecalageHorizontal;
    switch (AAction) {
      case sbLigneAvant:
        x -= LargeurZero();
        break;
      case sbLigneApres:
        x += LargeurZero();
        break;
      case sbPageAvant:
        x -= CalculerGeometrie().LargeurUtile;
        break;
      case sbPageApres:
        x += CalculerGeometrie().LargeurUtile;
        break;
      case sbSuivi:
        // Without goThumbTracking the view waits for sbPosition instead of following the thumb.
        if (!LSuivi) return;
        x = APosition;
        break;
      case sbPosition:
        x = APosition;
        break;
      case sbDebut:
        x = 0;
        break;
      case sbFin:
        x = LMax;
        break;
    }
    SetDecalageHorizontal(int32_t(std::clamp<int64_t>(x, 0, LMax)));
    Invalider();
    return;
  }
  const TGeometrieListe g = CalculerGeometrie();
  const TTaillesListe& LTailles = AVerticale ? FHauteurs : FLargeurs;
  const int32_t LLigne = AVerticale ? g.LigneH : g.LigneV;
  const int32_t LMin = AVerticale ? FFixedRows : FFixedCols;
  const int32_t LMax = AVerticale ? MaxTopLeft().Y : MaxTopLeft().X;
  const int32_t LActuel = AVerticale ? FTopLeft.Y : FTopLeft.X;
  const int64_t LEspace = AVerticale ? HauteurDefilable() : LargeurDefilable();
  const int32_t LEnVue = AVerticale ? VisibleRowCount() : VisibleColCount();
  int64_t v = LActuel;
  switch (AAction) {
    case sbLigneAvant:
      --v;
      break;
    case sbLigneApres:
      ++v;
      break;
    case sbPageAvant: {
      // As many as bring the current first one to the far end of the view.
      int32_t n = 0;
      // Rows of 20 plus a line of 1, 100 pixels of room, row 10 on top: rows 9, 8 and 7 bring the
      // sum to 84 and row 6 would make 105, so the page goes back 3 and row 10 becomes the last
      // one shown.
      int64_t LUtilise = int64_t(LTailles.Taille(LActuel)) + LLigne;
      for (int32_t i = LActuel - 1; i >= LMin; --i) {
        LUtilise += int64_t(LTailles.Taille(i)) + LLigne;
        if (LUtilise > LEspace) break;
        ++n;
      }
      // At least one step, otherwise an entry larger than the view would block the way back.
      v -= std::max(n, 1);
      break;
    }
    case sbPageApres:
      v += std::max(LEnVue, 1);
      break;
    case sbSuivi:
      if (!LSuivi) return;
      [[fallthrough]];
    case sbPosition:
      // Inverse of PositionSurEchelle: 0 gives LMin and the full scale gives LMax.
      v = int64_t(APosition) * (LMax - LMin) / EchelleDefilement + LMin;
      break;
    case sbDebut:
      v = LMin;
      break;
    case sbFin:
      v = LMax;
      break;
  }
  // The steps above may overshoot either end; they are limited here once for all the actions.
  v = std::clamp<int64_t>(v, LMin, std::max(LMax, LMin));
  if (AVerticale)
    DeplacerTopLeft(FTopLeft.X, int32_t(v));
  else
    DeplacerTopLeft(int32_t(v), FTopLeft.Y);
  Invalider();
}

// Scrolls as little as needed: a cell before the view becomes the first, one after it becomes the
// last, and one inside moves nothing.
void TKiVListeModele::MontrerCellule(TListCoord ACellule) {
  const int32_t LDerniereCol = FColCount - FRightFixedCols - 1;
  if (LDerniereCol < FFixedCols || FRowCount <= FFixedRows) return;
  // A fixed cell cannot be scrolled to, so it stands for the nearest scrolling one.
  ACellule.X = std::clamp(ACellule.X, FFixedCols, LDerniereCol);
  ACellule.Y = std::clamp(ACellule.Y, FFixedRows, FRowCount - 1);
  const TGeometrieListe g = CalculerGeometrie();
  const int32_t LDroite = FTopLeft.X + std::max(VisibleColCount(), 1) - 1;
  const int32_t LBas = FTopLeft.Y + std::max(VisibleRowCount(), 1) - 1;
  // The first index from which ACellule shows last.
  auto Dernier = [](const TTaillesListe& ATailles, int32_t AIndice, int32_t AMin, int32_t ALigne,
                    int64_t AEspace) {
    // Same sums as in MaxTopLeft, but ending at the wanted cell: with entries of 21 pixels, lines
    // included, and 100 of room, showing 12 last means starting from 9.
    int32_t i = AIndice;
    int64_t LUtilise = int64_t(ATailles.Taille(i)) + ALigne;
    while (i > AMin && LUtilise + ATailles.Taille(i - 1) + ALigne <= AEspace)
      LUtilise += ATailles.Taille(--i) + ALigne;
    return i;
  };
  TListCoord t = FTopLeft;
  if (ACellule.X < FTopLeft.X)
    t.X = ACellule.X;
  else if (ACellule.X > LDroite)
    t.X = Dernier(FLargeurs, ACellule.X, FFixedCols, g.LigneV, LargeurDefilable());
  if (ACellule.Y < FTopLeft.Y) {
    // With AvecCreation, a cell just one row above the top does not scroll the view; from two rows
    // above, it does.
    if (!(FKiVOptions.Contient(AvecCreation) && ACellule.Y == FTopLeft.Y - 1)) t.Y = ACellule.Y;
  } else if (ACellule.Y > LBas) {
    t.Y = Dernier(FHauteurs, ACellule.Y, FFixedRows, g.LigneH, HauteurDefilable());
  }
  DeplacerTopLeft(t.X, t.Y);
}

// --- Column sizing and moves ---

int32_t TKiVListeModele::ColonneZoneTaille(int32_t AX, int32_t AY, int32_t* ALigneX) const {
  const TGeometrieListe g = CalculerGeometrie();
  // Columns are sized from the title rows only, and the left fixed columns are excluded.
  if (AY < 0 || AY >= g.LimiteFixeY || AX < g.LimiteFixeX) return -1;
  // The zone is at least 7 pixels wide, centred on thin lines: a 1-pixel line at 100 answers from
  // 97 to 103. A line of 8 uses its own width, from 100 to 107.
  const int32_t LAvant = FListLineWidth > 6 ? 0 : (7 - FListLineWidth) / 2;
  const int32_t LLargeur = std::max(FListLineWidth, 7);
  const TZoneListe& z = g.Zones[1];
  int64_t x = z.X0;
  for (int32_t c = FTopLeft.X; c < z.ColFin; ++c) {
    const int64_t LBord = x + FLargeurs.Taille(c);
    if (LBord > z.Droite) {
      // Beyond the shown grid: its zone ends at the grid's right edge.
      if (AX >= z.Droite - LAvant && AX < z.Droite) {
        if (ALigneX) *ALigneX = FLargeurClient - (FBorderStyle == bsSingle ? 4 : 0);
        return c;
      }
      // This column is cut by the edge, so no later one can have a visible border.
      return -1;
    }
    if (AX >= LBord - LAvant && AX < LBord - LAvant + LLargeur) {
      if (ALigneX) *ALigneX = int32_t(LBord);
      return c;
    }
    x = LBord + g.LigneV;
    if (x >= z.Droite) break;
  }
  return -1;
}

void TKiVListeModele::SuivreSouris(int32_t AX, int32_t AY) {
  switch (FEtatGrille) {
    case egNormal:
      return;
    case egTailleColonne:
      // Only the guide line moves during the drag; the width is set by RelacherGrille.
      FLigneGrille = AX + FDistanceTaille;
      return;
    default:
      break;
  }
  const TGeometrieListe g = CalculerGeometrie();
  // The pointer is held inside the client area, so a drag beyond the edge still aims at the cells
  // along it.
  AX = std::clamp(AX, 0, std::max(g.LargeurUtile - 1, 0));
  AY = std::clamp(AY, 0, std::max(FHauteurClient - 1, 0));
  const TListCoord c = CelluleSousSouris(AX, AY);
  const bool LColonne = FEtatGrille == egDeplacementColonne;
  const int32_t LCible = LColonne ? c.X : c.Y;
  const bool LFixe = LColonne ? (LCible < FFixedCols || LCible >= FColCount - FRightFixedCols)
                              : LCible < FFixedRows;
  // Over a fixed cell or empty space the last accepted target is kept, so a release there still
  // uses it.
  if (LCible >= 0 && !LFixe) FCibleDeplacement = LCible;
  // The drop edge: after the start, the target's far edge; else its near one.
  const TRect r =
      LColonne ? RectangleCellule(FCibleDeplacement, 0) : RectangleCellule(0, FCibleDeplacement);
  // A target outside the view has no rectangle to take an edge from; the line stays where it was.
  if (r.IsEmpty()) return;
  if (LColonne)
    FLigneGrille = FCibleDeplacement > FDebutDeplacement ? r.Right : r.Left;
  else
    FLigneGrille = FCibleDeplacement > FDebutDeplacement ? r.Bottom : r.Top;
}

void TKiVListeModele::RelacherGrille() {
  const TEtatGrille LEtat = FEtatGrille;
  // Back to normal before anything else: the calls below may run handlers, which must not find a
  // drag still in progress.
  FEtatGrille = egNormal;
  if (LEtat == egTailleColonne) {
    const TGeometrieListe g = CalculerGeometrie();
    const TZoneListe& z = g.Zones[1];
    // The left edge is worked out again from the widths, since only the line's position was
    // tracked during the drag.
    const int64_t LGauche = z.X0 + FLargeurs.Etendue(z.ColDebut, FColonneTaille, g.LigneV);
    const int64_t LLargeur = int64_t(FLigneGrille) - LGauche;
    // A line dragged to or past the column's left edge leaves the width unchanged, so a column
    // cannot vanish this way.
    if (LLargeur > 1) SetColWidth(FColonneTaille, int32_t(std::min<int64_t>(LLargeur, INT32_MAX)));
  } else if (LEtat != egNormal && FCibleDeplacement != FDebutDeplacement) {
    DeplacerColonneOuLigne(LEtat == egDeplacementColonne, FDebutDeplacement, FCibleDeplacement);
  }
}

void TKiVListeModele::DeplacerColonneOuLigne(bool AColonne, int32_t ADe, int32_t AVers) {
  const int32_t LCompte = AColonne ? FColCount : FRowCount;
  // Checked before any change, so a wrong index leaves sizes, current cell and anchor intact.
  if (ADe < 0 || AVers < 0 || ADe >= LCompte || AVers >= LCompte)
    throw EInvalidListOperation(Charger(SListeIndiceHorsLimites));
  if (ADe == AVers) return;
  (AColonne ? FLargeurs : FHauteurs).Deplacer(ADe, AVers);
  // Keeps an index on the same content after the move. Moving 2 to 5 turns 2 into 5, 3 to 5 into 2
  // to 4, and leaves 6 alone; moving 5 to 2 turns 5 into 2 and 2 to 4 into 3 to 5.
  auto Suivre = [&](int32_t& AIndice) {
    if (AIndice == ADe)
      AIndice = AVers;
    else if (ADe < AVers && AIndice > ADe && AIndice <= AVers)
      --AIndice;
    else if (ADe > AVers && AIndice >= AVers && AIndice < ADe)
      ++AIndice;
  };
  Suivre(AColonne ? FCourant.X : FCourant.Y);
  Suivre(AColonne ? FAncre.X : FAncre.Y);
  Invalider();
  // ColumnMoved must come before ColWidthsChanged: the list with descriptions reorders them in the
  // first, so that by the second they line up with the widths moved above.
  if (AColonne) {
    ColumnMoved(ADe, AVers);
    ColWidthsChanged();
  } else {
    RowHeightsChanged();
    RowMoved(ADe, AVers);
  }
}

void TKiVListeModele::ColumnMoved(int32_t ADe, int32_t AVers) {
  if (OnColumnMoved) OnColumnMoved(*this, ADe, AVers);
}

void TKiVListeModele::RowMoved(int32_t ADe, int32_t AVers) {
  if (OnRowMoved) OnRowMoved(*this, ADe, AVers);
}

}  // namespace tessaron
