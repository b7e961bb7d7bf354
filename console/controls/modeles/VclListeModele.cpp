/*
 * Holds the state of a grid control (counts, sizes, fixed columns and rows, colours, selection,
 * scroll position) and turns it into pixel geometry. Setters clamp or refuse their input, store
 * it, then mostly request a repaint, with the scroll bars recomputed where sizes are involved.
 * CalculerGeometrie derives six areas from that state; hit testing, cell rectangles, visible
 * counts and the cell walk all read those areas, so they agree on where a cell lies. DefinirClient
 * must have supplied the client size before that geometry is meaningful. Column and row sizes sit
 * in two TTaillesListe, which store a single default until one entry gets its own size.
 */
#include "console/controls/modeles/VclListeModele.h"

#include <algorithm>

#include "console/controls/modeles/Couleurs.h"

namespace tessaron {

namespace {

[[noreturn]] void Echouer(const TChaineRessource& ATexte) {
  throw EInvalidListOperation(Charger(ATexte));
}

// A count equal to MaxTaillesListe is still accepted. The 64-bit parameter lets a caller test a
// sum before narrowing it to 32 bits.
void VerifierBorne(int64_t ANombre) {
  if (ANombre > MaxTaillesListe) Echouer(SListeTropGrande);
}

// Indices into FCouleurs. Their order must match the initialiser list in the constructor,
// otherwise the themed colours change places.
enum : int { ciSelection, ciZoneVide, ciLignes, ciLignesFixes, ciTexteFixe, ciTexteCreation };

}  // namespace

// --- TTaillesListe ---

void TTaillesListe::Definir(int32_t AIndice, int32_t ATaille, int32_t ANombre) {
  // An empty FTailles means that every entry has the size FDefaut. The first individual size
  // creates the full array, and only then does ANombre matter; the bound is tested before the
  // allocation, so a refusal leaves the list uniform.
  if (FTailles.empty()) {
    VerifierBorne(ANombre);
    FTailles.assign(size_t(ANombre), FDefaut);
  }
  // AIndice is not checked here: it must lie below the number of entries. The running sums are
  // only marked stale and are rebuilt at the next query, so a series of calls costs one rebuild.
  FTailles[size_t(AIndice)] = ATaille;
  FCumulsValides = false;
}

void TTaillesListe::Redimensionner(int32_t ANombre) {
  // A uniform list has nothing to resize, which is why it can follow a count of any size without
  // memory.
  if (FTailles.empty()) return;
  VerifierBorne(ANombre);
  // Entries are added or cut at the end only. ModifierLignesOuColonnes therefore puts the sizes
  // back itself when the change happens in the middle. Resizing to 0 makes the list uniform again.
  FTailles.resize(size_t(std::max(ANombre, 0)), FDefaut);
  FCumulsValides = false;
}

void TTaillesListe::Reinitialiser(int32_t ADefaut) {
  FDefaut = ADefaut;
  // Swapping with a temporary releases the memory, which clear() would keep as capacity.
  // Individual sizes are lost, so a caller that needs them must copy the list first.
  std::vector<int32_t>().swap(FTailles);
  std::vector<int64_t>().swap(FCumuls);
  FCumulsValides = false;
}

// Raises individual sizes only; FDefaut stays as it is and has to be raised separately.
void TTaillesListe::Relever(int32_t AMin) {
  for (auto& t : FTailles) t = std::max(t, AMin);
  FCumulsValides = false;
}

// Rebuilds the prefix sums on demand. FCumuls has one entry more than FTailles, and FCumuls[i] is
// where entry i starts without lines: sizes 10, 20, 30 give 0, 10, 30, 60.
void TTaillesListe::Cumuler() const {
  if (FCumulsValides) return;
  FCumuls.resize(FTailles.size() + 1);
  FCumuls[0] = 0;
  for (size_t i = 0; i < FTailles.size(); ++i) FCumuls[i + 1] = FCumuls[i] + FTailles[i];
  FCumulsValides = true;
}

// Extent in pixels of the entries from ADebut up to but not including AFin, with one line after
// each entry, the last included. With sizes 10, 20, 30 and a line of 1, Etendue(1, 3, 1) is 60 -
// 10 + 2 = 52.
int64_t TTaillesListe::Etendue(int32_t ADebut, int32_t AFin, int32_t ALigne) const {
  if (AFin <= ADebut) return 0;
  int64_t n = int64_t(AFin) - ADebut;
  if (FTailles.empty()) return n * (int64_t(FDefaut) + ALigne);
  Cumuler();
  return FCumuls[size_t(AFin)] - FCumuls[size_t(ADebut)] + n * ALigne;
}

int32_t TTaillesListe::IndiceA(int32_t ADebut, int64_t APosition, int32_t ALigne,
                               int32_t ANombre) const {
  // Results: -1 before the start, ANombre past the last entry, otherwise the entry under
  // APosition. The line that follows an entry counts as part of it. Callers must test both ends
  // before using the result as an index.
  if (APosition < 0) return -1;
  if (FTailles.empty()) {
    int64_t pas = int64_t(FDefaut) + ALigne;
    // With a zero step no entry covers a pixel; answering "past the end" also avoids the division
    // by zero below.
    if (pas <= 0) return ANombre;
    // With a default of 64 and a line of 1 the step is 65, so from ADebut 1 position 129 gives
    // entry 2 and position 130 gives entry 3. The minimum is taken in 64 bits so that a distant
    // position cannot wrap when narrowed.
    return int32_t(std::min<int64_t>(ADebut + APosition / pas, ANombre));
  }
  Cumuler();
  // First entry i >= ADebut whose end (from ADebut) is beyond APosition.
  int64_t base = FCumuls[size_t(ADebut)] + int64_t(ADebut) * ALigne;
  // Binary search over ends that never decrease as long as sizes are not negative. haut starts at
  // ANombre, which is thus the answer when no end lies beyond the position.
  int32_t bas = ADebut, haut = ANombre;
  while (bas < haut) {
    int32_t m = bas + (haut - bas) / 2;
    int64_t fin = FCumuls[size_t(m) + 1] + int64_t(m + 1) * ALigne - base;
    if (fin > APosition)
      haut = m;
    else
      bas = m + 1;
  }
  return bas;
}

// Moves one size and shifts those in between by one place, without touching the others. Moving 1
// to 3 turns a, b, c, d into a, c, d, b. In a uniform list all sizes are equal, so there is
// nothing to move.
void TTaillesListe::Deplacer(int32_t ADe, int32_t AVers) {
  if (FTailles.empty() || ADe == AVers) return;
  auto d = FTailles.begin();
  if (ADe < AVers)
    std::rotate(d + ADe, d + ADe + 1, d + AVers + 1);
  else
    std::rotate(d + AVers, d + ADe, d + ADe + 1);
  FCumulsValides = false;
}

// --- TKiVListeModele ---

TKiVListeModele::TKiVListeModele()
    : FColor(clWindow), FFixedColor(clBtnFace), FCouleurs{clHighlight, clWindow, clSilver,
                                                          clBlack,     clBlack,  clBlack} {
  // Reinitialiser sets the default and leaves both lists uniform, so no array exists until a
  // column or row is sized on its own.
  FLargeurs.Reinitialiser(64);
  FHauteurs.Reinitialiser(19);
  FOptions = {goFixedVertLine, goFixedHorzLine, goVertLine,
              goHorzLine,      goRangeSelect,   goThumbTracking};
  FKiVOptions = {AvecMultiSelec};
}

TKiVListeModele::~TKiVListeModele() = default;

// Common end of both count setters. Sizes are resized before the counts are stored, and positions
// are clamped once counts and fixed parts agree, because BornerPositions reads all of them.
void TKiVListeModele::AppliquerTailles(int32_t AColonnes, int32_t ALignes) {
  // Both bounds first: nothing changes when either is refused.
  if (FLargeurs.AvecTableau()) VerifierBorne(AColonnes);
  if (FHauteurs.AvecTableau()) VerifierBorne(ALignes);
  FLargeurs.Redimensionner(AColonnes);
  FHauteurs.Redimensionner(ALignes);
  FColCount = AColonnes;
  FRowCount = ALignes;
  if (FFixedCols > FColCount) FFixedCols = FColCount;
  // Right fixed columns are dropped as a whole, not reduced: 2 fixed and 4 right fixed columns in
  // a count of 5 leave no right fixed column.
  if (FFixedCols + FRightFixedCols > FColCount) FRightFixedCols = 0;
  if (FFixedRows > FRowCount) FFixedRows = FRowCount;
  BornerPositions();
  RecalculerBarres();
  Invalider();
}

void TKiVListeModele::SetColCount(int32_t AValeur) {
  // A negative count becomes 1, while 0 is kept and means a grid without columns.
  if (AValeur < 0) AValeur = 1;
  // The bound is checked before anything is stored.
  if (FLargeurs.AvecTableau()) VerifierBorne(AValeur);
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  } else {
    // Keeps at least one scrolling column. With 3 fixed and 2 right fixed columns, a count of 4
    // keeps the 3 and drops the right ones; a count of 3 leaves 2 fixed and also drops the right
    // ones.
    if (AValeur <= FFixedCols) FFixedCols = AValeur - 1;
    if (AValeur <= FFixedCols + FRightFixedCols) FRightFixedCols = 0;
  }
  AppliquerTailles(AValeur, FRowCount);
}

void TKiVListeModele::SetRowCount(int32_t AValeur) {
  // Unlike columns, rows never fall below 1.
  if (AValeur < 1) AValeur = 1;
  if (FHauteurs.AvecTableau()) VerifierBorne(AValeur);
  if (AValeur < FFixedRows) FFixedRows = AValeur;
  AppliquerTailles(FColCount, AValeur);
  // Runs after the new count and positions are in place, so a handler sees the final state. It
  // runs even when the count has not changed.
  NombreLignesChange();
}

// Puts the scroll position, the current cell and the anchor on the first cell that is not fixed.
// Called when the fixed part changes, since the old positions could now lie inside it.
void TKiVListeModele::ReinitialiserPositions() {
  FTopLeft = FCourant = FAncre = {FFixedCols, FFixedRows};
  FRecherche.clear();
  Invalider();
}

void TKiVListeModele::BornerPositions() {
  auto Borner = [&](TListCoord& c) {
    // The max with the fixed count keeps the upper limit from falling below the lower one, which
    // std::clamp requires. When every column is fixed, X ends up equal to FFixedCols.
    int32_t maxX = std::max(FFixedCols, FColCount - FRightFixedCols - 1);
    int32_t maxY = std::max(FFixedRows, FRowCount - 1);
    c.X = std::clamp(c.X, FFixedCols, maxX);
    c.Y = std::clamp(c.Y, FFixedRows, maxY);
  };
  Borner(FTopLeft);
  Borner(FCourant);
  Borner(FAncre);
}

void TKiVListeModele::SetFixedCols(int32_t AValeur) {
  if (AValeur == FFixedCols) return;
  if (AValeur < 0) Echouer(SListeIndiceHorsLimites);
  // At least one column must remain between the left and right fixed ones, hence >=.
  // SetRightFixedCols also accepts a sum equal to the column count.
  if (AValeur + FRightFixedCols >= FColCount) Echouer(SListeColonnesFixes);
  FFixedCols = AValeur;
  ReinitialiserPositions();
}

void TKiVListeModele::SetRightFixedCols(int32_t AValeur) {
  if (AValeur == FRightFixedCols) return;
  if (AValeur < 0) Echouer(SListeIndiceHorsLimites);
  if (FColCount < AValeur + FFixedCols) Echouer(SListeColonnesFixes);
  FRightFixedCols = AValeur;
  ReinitialiserPositions();
}

void TKiVListeModele::SetFixedRows(int32_t AValeur) {
  if (AValeur == FFixedRows) return;
  if (AValeur < 0) Echouer(SListeIndiceHorsLimites);
  // Equality is allowed: a grid may consist of fixed rows only, with no data row yet.
  if (AValeur > FRowCount) Echouer(SListeLignesFixes);
  FFixedRows = AValeur;
  ReinitialiserPositions();
}

void TKiVListeModele::SetDefaultColWidth(int32_t AValeur) {
  // Discards all individual widths along with the old default.
  FLargeurs.Reinitialiser(std::max(AValeur, FDefaultMinColWidth));
  RecalculerBarres();
  Invalider();
}

void TKiVListeModele::SetDefaultRowHeight(int32_t AValeur) {
  FHauteurs.Reinitialiser(AValeur);
  RecalculerBarres();
  Invalider();
}

void TKiVListeModele::SetDefaultMinColWidth(int32_t AValeur) {
  FDefaultMinColWidth = AValeur;
  if (FLargeurs.Defaut() < AValeur) {
    // Keeps the array: only the default and the narrower columns rise.
    TTaillesListe LAncien = FLargeurs;
    FLargeurs.Reinitialiser(AValeur);
    if (LAncien.AvecTableau()) {
      for (int32_t i = 0; i < FColCount; ++i)
        FLargeurs.Definir(i, std::max(LAncien.Taille(i), AValeur), FColCount);
    }
  }
  // Does the work when the default was already wide enough: with a default of 64 and a new minimum
  // of 30, a column of 20 becomes 30. Lowering the minimum narrows nothing.
  FLargeurs.Relever(AValeur);
  Invalider();
}

int32_t TKiVListeModele::ColWidth(int32_t ACol) const {
  if (ACol < 0 || ACol >= FColCount) return FLargeurs.Defaut();
  return FLargeurs.Taille(ACol);
}

int32_t TKiVListeModele::RowHeight(int32_t ARow) const {
  if (ARow < 0 || ARow >= FRowCount) return FHauteurs.Defaut();
  return FHauteurs.Taille(ARow);
}

void TKiVListeModele::SetColWidth(int32_t ACol, int32_t AValeur) {
  if (ACol < 0 || ACol >= FColCount) Echouer(SListeIndiceHorsLimites);
  // Raised before the comparison, so asking for less than the minimum on a column already at the
  // minimum changes nothing and sends no event.
  AValeur = std::max(AValeur, FDefaultMinColWidth);
  if (AValeur == FLargeurs.Taille(ACol)) return;
  FLargeurs.Definir(ACol, AValeur, FColCount);
  Invalider();
  ColWidthsChanged();
}

void TKiVListeModele::SetRowHeight(int32_t ARow, int32_t AValeur) {
  if (ARow < 0 || ARow >= FRowCount) Echouer(SListeIndiceHorsLimites);
  if (AValeur == FHauteurs.Taille(ARow)) return;
  FHauteurs.Definir(ARow, AValeur, FRowCount);
  Invalider();
  RowHeightsChanged();
}

void TKiVListeModele::SetListLineWidth(int32_t AValeur) {
  FListLineWidth = std::max(AValeur, 0);
  RecalculerBarres();
  Invalider();
}

void TKiVListeModele::SetOptions(TListOptions AValeur) {
  FOptions = AValeur;
  Invalider();
}

void TKiVListeModele::SetKiVOptions(TKiVOptions AValeur) {
  // SansSelection wins when both options are given.
  if (AValeur.Contient(SansSelection)) AValeur.Exclure(AvecMultiSelec);
  FKiVOptions = AValeur;
  // RequeteCreation only accepts a cell in the last fixed row, so creation needs at least one such
  // row. SetFixedRows also resets the positions. The options are stored first and stay stored if
  // it throws.
  if (AValeur.Contient(AvecCreation) && FFixedRows == 0) SetFixedRows(1);
  Invalider();
}

void TKiVListeModele::SetDefaulTKiVDrawing(bool AValeur) {
  FDefaulTKiVDrawing = AValeur;
  Invalider();
}

void TKiVListeModele::SetFixedColor(TColor AValeur) {
  FFixedColor = AValeur;
  Invalider();
}

void TKiVListeModele::SetCreateColor(TColor AValeur) {
  FCreateColor = AValeur;
  Invalider();
}

void TKiVListeModele::SetModeHabille(bool AValeur) {
  FModeHabille = AValeur;
  RecalculerBarres();
  Invalider();
}

TColor TKiVListeModele::CouleurSelection() const {
  return FModeHabille ? FCouleurs[ciSelection] : TColor(clHighlight);
}
TColor TKiVListeModele::CouleurZoneVide() const {
  return FModeHabille ? FCouleurs[ciZoneVide] : FColor;
}
TColor TKiVListeModele::CouleurLignes() const {
  if (FModeHabille) return FCouleurs[ciLignes];
  // Grey replaces silver on a silver background, where the lines would otherwise disappear.
  return FColor == TColor(clSilver) ? TColor(clGray) : TColor(clSilver);
}
TColor TKiVListeModele::CouleurLignesFixes() const {
  return FModeHabille ? FCouleurs[ciLignesFixes] : TColor(clBlack);
}
TColor TKiVListeModele::CouleurTexteFixe() const {
  return FModeHabille ? FCouleurs[ciTexteFixe] : CouleurPolice();
}
TColor TKiVListeModele::CouleurTexteCreation() const {
  return FModeHabille ? FCouleurs[ciTexteCreation] : CouleurPolice();
}

// Outside themed mode the value is dropped without an error, so FModeHabille must be set before
// the colours.
#define TS_SETTER_HABILLE(Nom, Indice)             \
  void TKiVListeModele::Set##Nom(TColor AValeur) { \
    if (!FModeHabille) return;                     \
    FCouleurs[Indice] = AValeur;                   \
    Invalider();                                   \
  }
TS_SETTER_HABILLE(CouleurSelection, ciSelection)
TS_SETTER_HABILLE(CouleurZoneVide, ciZoneVide)
TS_SETTER_HABILLE(CouleurLignes, ciLignes)
TS_SETTER_HABILLE(CouleurLignesFixes, ciLignesFixes)
TS_SETTER_HABILLE(CouleurTexteFixe, ciTexteFixe)
TS_SETTER_HABILLE(CouleurTexteCreation, ciTexteCreation)
#undef TS_SETTER_HABILLE

void TKiVListeModele::DeplacerTopLeft(int32_t ACol, int32_t ARow) {
  TListCoord LNouveau{ACol, ARow};
  int32_t maxX = std::max(FFixedCols, FColCount - FRightFixedCols - 1);
  int32_t maxY = std::max(FFixedRows, FRowCount - 1);
  LNouveau.X = std::clamp(LNouveau.X, FFixedCols, maxX);
  LNouveau.Y = std::clamp(LNouveau.Y, FFixedRows, maxY);
  // No event is sent when clamping brings the position back to where it was. Otherwise the first
  // hook runs while FTopLeft still holds the old value, and TopLeftChanged after the change.
  if (LNouveau == FTopLeft) return;
  AvantChangementTopLeft(FTopLeft, LNouveau);
  FTopLeft = LNouveau;
  Invalider();
  TopLeftChanged();
}

void TKiVListeModele::DeplacerCourant(int32_t ACol, int32_t ARow, bool AAvecAncre) {
  // Coordinates out of range raise an error here, whereas DeplacerTopLeft clamps them.
  if (ACol < 0 || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
    Echouer(SListeIndiceHorsLimites);
  // The handler may veto the move; it is asked before anything is stored, so a refusal leaves the
  // current cell and the anchor alone.
  if (!SelectCell(ACol, ARow)) return;
  FCourant = {ACol, ARow};
  // The anchor stays behind only when range selection is on and AAvecAncre is false; the two cells
  // then span a range.
  if (AAvecAncre || !FOptions.Contient(goRangeSelect)) FAncre = FCourant;
  Invalider();
}

bool TKiVListeModele::SelectCell(int32_t ACol, int32_t ARow) {
  bool LPeut = true;
  if (OnSelectCell) OnSelectCell(*this, ACol, ARow, LPeut);
  return LPeut;
}

void TKiVListeModele::DefinirSelection(const TypeEnsembleCardinal& ASelection) {
  FSelection = ASelection;
  Invalider();
}

void TKiVListeModele::AjouterLigneSelectionnee(int32_t ALigne) {
  // Selected rows are numbered from 1 and do not count the fixed rows: with 2 fixed rows, grid row
  // 2 is number 1.
  if (ALigne < 1) return;
  FSelection.Add(uint32_t(ALigne));
  Invalider();
}

void TKiVListeModele::ViderSelection() {
  FSelection.Clear();
  Invalider();
}

bool TKiVListeModele::EstLigneSelectionnee(int32_t ALigne) const {
  return ALigne >= 1 && FSelection.Contains(uint32_t(ALigne));
}

int32_t TKiVListeModele::GetLigneSelectionnee(int32_t AIndice) const {
  // AIndice also starts at 1. The result 0 means "none", which is unambiguous because
  // AjouterLigneSelectionnee refuses numbers below 1.
  if (AIndice < 1 || AIndice > FSelection.Count()) return 0;
  return int32_t(FSelection[AIndice - 1]);
}

// The methods above that change FSelection only repaint; telling the handlers is a separate call.
void TKiVListeModele::NotifierSelection() {
  if (SurSelection) SurSelection(*this);
  if (SurAfficherInfos) SurAfficherInfos(*this);
}

void TKiVListeModele::SetLibellesCreation(UString ACourt, UString ALong) {
  FLibelleCreationCourt = std::move(ACourt);
  FLibelleCreationLong = std::move(ALong);
  Invalider();
}

void TKiVListeModele::DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t APremiere) {
  // The RowCount setter runs NombreLignesChange (OnRowCountChanged) once.
  SetRowCount(int32_t(std::clamp<int64_t>(int64_t(ANombre) + FFixedRows, INT32_MIN, INT32_MAX)));
  // APremiere counts data rows from 1, so 1 scrolls to row FFixedRows. 0 or less leaves the scroll
  // position to the clamping done by SetRowCount.
  if (APremiere > 0) DeplacerTopLeft(FTopLeft.X, FFixedRows + APremiere - 1);
  if (AMode == 2) MontrerSelection();
}

// Inserts ANombre columns or rows at AIndice, or removes -ANombre of them starting there. AIndice
// may equal the count, which appends.
void TKiVListeModele::ModifierLignesOuColonnes(bool AColonnes, int32_t AIndice, int32_t ANombre) {
  int32_t LCompte = AColonnes ? FColCount : FRowCount;
  if (AIndice < 0 || AIndice > LCompte) Echouer(SListeIndiceHorsLimites);
  // Widened to 64 bits because negating the smallest 32-bit value would overflow.
  if (ANombre < 0 && int64_t(AIndice) - ANombre > LCompte) Echouer(SListeTropSupprimees);
  if (ANombre == 0) return;
  // Sizes keep following their cells.
  TTaillesListe& LTailles = AColonnes ? FLargeurs : FHauteurs;
  // The sizes must be copied before the count setter runs, because that setter cuts or pads at the
  // end.
  std::vector<int32_t> LAnciennes;
  if (LTailles.AvecTableau())
    for (int32_t i = 0; i < LCompte; ++i) LAnciennes.push_back(LTailles.Taille(i));
  int64_t LNouveau = int64_t(LCompte) + ANombre;
  VerifierBorne(LNouveau);
  // The current cell moves with its cells.
  int32_t LCourant = AColonnes ? FCourant.X : FCourant.Y;
  // Inserting 2 at 3 moves current cell 3 to 5. Removing 3 at 2 moves cell 6 to 3, while removed
  // cell 4 would give 1 and is held at 2, the first cell after the gap.
  if (LCourant >= AIndice) LCourant = std::max(AIndice, LCourant + ANombre);
  if (AColonnes)
    SetColCount(int32_t(LNouveau));
  else
    SetRowCount(int32_t(LNouveau));
  if (!LAnciennes.empty()) {
    if (ANombre > 0)
      LAnciennes.insert(LAnciennes.begin() + AIndice, size_t(ANombre), LTailles.Defaut());
    else
      LAnciennes.erase(LAnciennes.begin() + AIndice, LAnciennes.begin() + AIndice - ANombre);
    // Both limits are needed: the setter may keep more entries than were asked for, since
    // SetRowCount never goes below 1.
    for (int32_t i = 0; i < int32_t(LAnciennes.size()) && i < int32_t(LNouveau); ++i)
      LTailles.Definir(i, LAnciennes[size_t(i)], int32_t(LNouveau));
  }
  (AColonnes ? FCourant.X : FCourant.Y) = LCourant;
  // The current cell was written after the setter had clamped it, so it has to be clamped again.
  BornerPositions();
  Invalider();
}

bool TKiVListeModele::AvecEdition() const {
  return FKiVOptions.Contient(AvecCreation) || FKiVOptions.Contient(AvecModification);
}

namespace {
bool Demander(const TRequeteEvent& AEvenement, TKiVListeModele& AListe, TListCoord ACellule) {
  // Without a handler the request is granted; the option tests in the callers are then the only
  // filter.
  return AEvenement ? AEvenement(AListe, ACellule) : true;
}
}  // namespace

bool TKiVListeModele::RequeteCreation(TListCoord ACellule) {
  // Creation takes place in the last fixed row: with one fixed row, only row 0 qualifies.
  if (!FKiVOptions.Contient(AvecCreation) || ACellule.Y != FFixedRows - 1) return false;
  return Demander(SurRequeteCreation, *this, ACellule);
}

bool TKiVListeModele::RequeteModification(TListCoord ACellule) {
  if (!FKiVOptions.Contient(AvecModification)) return false;
  return Demander(SurRequeteModification, *this, ACellule);
}

bool TKiVListeModele::RequeteSuppression(TListCoord ACellule) {
  if (!FKiVOptions.Contient(AvecSuppression) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return Demander(SurRequeteSuppression, *this, ACellule);
}

bool TKiVListeModele::RequeteDeplacement(TListCoord ACellule) {
  if (!FKiVOptions.Contient(AvecDeplacement) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return Demander(SurRequeteDeplacement, *this, ACellule);
}

bool TKiVListeModele::RequeteSelection(TListCoord ACellule) {
  // A selection request during an edit only ends that edit and is then refused, so selecting takes
  // a second request.
  if (FEditionEnCours) {
    TerminerSaisieEnCours();
    return false;
  }
  if (FKiVOptions.Contient(SansSelection) || ACellule.Y < FFixedRows) return false;
  if (ACellule.X < FFixedCols && !FKiVOptions.Contient(AvecSelectionFixedCol)) return false;
  return Demander(SurRequeteSelection, *this, ACellule);
}

void TKiVListeModele::NombreLignesChange() {
  if (OnRowCountChanged) OnRowCountChanged(*this);
}

void TKiVListeModele::ColWidthsChanged() {
  RecalculerBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(*this);
}

void TKiVListeModele::RowHeightsChanged() {
  RecalculerBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(*this);
}

void TKiVListeModele::AvantChangementTopLeft(TListCoord AAncien, TListCoord ANouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(*this, AAncien, ANouveau);
}

void TKiVListeModele::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(*this);
}

// --- Geometry ---

void TKiVListeModele::DefinirClient(int32_t ALargeur, int32_t AHauteur, int32_t ABarreVerticale) {
  // Only stores the measures: no bars are recomputed and no repaint is requested here.
  FLargeurClient = std::max(ALargeur, 0);
  FHauteurClient = std::max(AHauteur, 0);
  FBarreVerticale = std::max(ABarreVerticale, 0);
}

// Computes everything afresh from the current state, so a result is stale as soon as a size,
// count, option or scroll position changes.
TGeometrieListe TKiVListeModele::CalculerGeometrie() const {
  TGeometrieListe g;
  // One line thickness serves fixed and scrolling cells alike. Either option reserves the space
  // everywhere, which keeps headers aligned with the cells below them.
  g.LigneV =
      (FOptions.Contient(goFixedVertLine) || FOptions.Contient(goVertLine)) ? FListLineWidth : 0;
  g.LigneH =
      (FOptions.Contient(goFixedHorzLine) || FOptions.Contient(goHorzLine)) ? FListLineWidth : 0;
  g.LimiteFixeX = int32_t(std::min<int64_t>(FLargeurs.Etendue(0, FFixedCols, g.LigneV), INT32_MAX));
  g.LimiteFixeY = int32_t(std::min<int64_t>(FHauteurs.Etendue(0, FFixedRows, g.LigneH), INT32_MAX));
  g.LargeurUtile = FLargeurClient + (FModeHabille ? g.LigneV : 0) -
                   (FBorderStyle == bsSingle ? 4 : 0) - FBarreVerticale;
  // Right fixed columns from the right end; those that do not fit are left out.
  int32_t LDebutDroites = FColCount - FRightFixedCols;
  g.PremiereDroite = LDebutDroites;
  g.GaucheDroites = g.LargeurUtile - int32_t(FLargeurs.Etendue(LDebutDroites, FColCount, g.LigneV));
  // Starts as if all right columns fitted, then gives up the leftmost until the rest clears the
  // left fixed part. With a usable width of 200, a fixed part of 64 and three columns of 64
  // without lines, the start is 8; dropping one gives 72, which fits.
  while (g.PremiereDroite < FColCount && g.GaucheDroites < g.LimiteFixeX) {
    g.GaucheDroites += FLargeurs.Taille(g.PremiereDroite) + g.LigneV;
    ++g.PremiereDroite;
  }
  int32_t LDroiteScroll = FRightFixedCols > 0 ? g.GaucheDroites : g.LargeurUtile;
  // A pixel offset applies only to a grid with a single column. It moves the origin X0 of the area
  // and not its left edge, so cells may begin outside the visible part.
  int32_t LDecalage = FColCount == 1 ? FDecalageHorizontal : 0;
  int32_t H = FHauteurClient;
  int32_t LFinScroll = FColCount - FRightFixedCols;
  // The six areas in the order of a paint.
  g.Zones[0] = {0, 0, 0, 0, g.LimiteFixeX, g.LimiteFixeY, 0, true, FFixedCols, FFixedRows};
  g.Zones[1] = {FTopLeft.X,
                0,
                g.LimiteFixeX,
                0,
                LDroiteScroll,
                g.LimiteFixeY,
                g.LimiteFixeX - LDecalage,
                true,
                LFinScroll,
                FFixedRows};
  g.Zones[2] = {0, FTopLeft.Y, 0, g.LimiteFixeY, g.LimiteFixeX, H, 0, true, FFixedCols, FRowCount};
  g.Zones[3] = {FTopLeft.X,
                FTopLeft.Y,
                g.LimiteFixeX,
                g.LimiteFixeY,
                LDroiteScroll,
                H,
                g.LimiteFixeX - LDecalage,
                false,
                LFinScroll,
                FRowCount};
  g.Zones[4] = {g.PremiereDroite, 0,    g.GaucheDroites, 0,         g.LargeurUtile, g.LimiteFixeY,
                g.GaucheDroites,  true, FColCount,       FFixedRows};
  g.Zones[5] = {g.PremiereDroite, FTopLeft.Y, g.GaucheDroites, g.LimiteFixeY, g.LargeurUtile, H,
                g.GaucheDroites,  true,       FColCount,       FRowCount};
  // Right and bottom edges of the drawn cells.
  const TZoneListe& s = g.Zones[3];
  int64_t LDroite = s.X0 + FLargeurs.Etendue(s.ColDebut, s.ColFin, g.LigneV);
  g.DroiteCellules = int32_t(std::clamp<int64_t>(LDroite, s.Gauche, s.Droite));
  int64_t LBas = s.Haut + FHauteurs.Etendue(s.LigneDebut, s.LigneFin, g.LigneH);
  g.BasCellules = int32_t(std::clamp<int64_t>(LBas, s.Haut, H));
  // Without data rows the drawn part ends with the fixed rows.
  if (FRowCount <= FFixedRows) g.BasCellules = std::min(g.LimiteFixeY, H);
  return g;
}

// Counts the scrolling columns that are entirely visible; the line after the last one need not
// fit. From 64 to 200 with widths of 64 and lines of 1, columns end at 128, 193 and 258, so the
// result is 2.
int32_t TKiVListeModele::VisibleColCount() const {
  TGeometrieListe g = CalculerGeometrie();
  const TZoneListe& s = g.Zones[3];
  int32_t n = 0;
  int64_t x = s.X0;
  for (int32_t c = s.ColDebut; c < s.ColFin; ++c) {
    x += FLargeurs.Taille(c);
    if (x > s.Droite) break;
    ++n;
    x += g.LigneV;
  }
  return n;
}

int32_t TKiVListeModele::VisibleRowCount() const {
  TGeometrieListe g = CalculerGeometrie();
  const TZoneListe& s = g.Zones[3];
  int32_t n = 0;
  int64_t y = s.Haut;
  for (int32_t r = s.LigneDebut; r < s.LigneFin; ++r) {
    y += FHauteurs.Taille(r);
    if (y > s.Bas) break;
    ++n;
    y += g.LigneH;
  }
  return n;
}

TListCoord TKiVListeModele::CelluleSousSouris(int32_t AX, int32_t AY) const {
  TGeometrieListe g = CalculerGeometrie();
  auto Dans = [&](const TZoneListe& z) {
    // Right and bottom edges are excluded, so a pixel on a shared border belongs to one area only.
    return AX >= z.Gauche && AX < z.Droite && AY >= z.Haut && AY < z.Bas && !z.Vide();
  };
  for (const TZoneListe& z : g.Zones) {
    if (!Dans(z)) continue;
    int32_t c = FLargeurs.IndiceA(z.ColDebut, int64_t(AX) - z.X0, g.LigneV, z.ColFin);
    int32_t r = FHauteurs.IndiceA(z.LigneDebut, int64_t(AY) - z.Haut, g.LigneH, z.LigneFin);
    // The area can extend past its last column or row; such a point gives {-1, -1}.
    if (c < 0 || c >= z.ColFin || r < 0 || r >= z.LigneFin) return {-1, -1};
    return {c, r};
  }
  return {-1, -1};
}

TRect TKiVListeModele::RectangleCellule(int32_t ACol, int32_t ARow) const {
  TGeometrieListe g = CalculerGeometrie();
  for (const TZoneListe& z : g.Zones) {
    if (z.Vide() || ACol < z.ColDebut || ACol >= z.ColFin || ARow < z.LigneDebut ||
        ARow >= z.LigneFin)
      continue;
    int64_t x = z.X0 + FLargeurs.Etendue(z.ColDebut, ACol, g.LigneV);
    int64_t y = z.Haut + FHauteurs.Etendue(z.LigneDebut, ARow, g.LigneH);
    // A cell that starts beyond the area gives an empty result, but one that is cut by the edge is
    // returned at its full size, so a caller that draws must clip it.
    if (x >= z.Droite || y >= z.Bas) return {};
    return {int32_t(x), int32_t(y),
            int32_t(std::min<int64_t>(x + FLargeurs.Taille(ACol), INT32_MAX)),
            int32_t(std::min<int64_t>(y + FHauteurs.Taille(ARow), INT32_MAX))};
  }
  return {};
}

void TKiVListeModele::ParcourirCellules(
    const TGeometrieListe& AGeo, const TRect& ARegion,
    const std::function<void(const TCelluleListe&)>& ACellule) const {
  // The walk changes nothing itself, but the events take a non-const list.
  auto& LSelf = const_cast<TKiVListeModele&>(*this);
  bool LSansSelection = FKiVOptions.Contient(SansSelection);
  for (const TZoneListe& z : AGeo.Zones) {
    if (z.Vide()) continue;
    TRect LClip = Intersection(ARegion, {z.Gauche, z.Haut, z.Droite, z.Bas});
    if (LClip.IsEmpty()) continue;
    // Only the rows and columns meeting the region are walked.
    int32_t r =
        FHauteurs.IndiceA(z.LigneDebut, int64_t(LClip.Top) - z.Haut, AGeo.LigneH, z.LigneFin);
    // The max keeps a region that starts left of X0 from giving -1, which would skip the whole
    // area.
    int32_t c0 = FLargeurs.IndiceA(z.ColDebut, std::max<int64_t>(int64_t(LClip.Left) - z.X0, 0),
                                   AGeo.LigneV, z.ColFin);
    if (r < 0 || c0 < 0 || r >= z.LigneFin || c0 >= z.ColFin) continue;
    // Both origins are those of the first cell met, which may start before the clip; rectangles
    // are passed on whole.
    int64_t y = z.Haut + FHauteurs.Etendue(z.LigneDebut, r, AGeo.LigneH);
    int64_t x0 = z.X0 + FLargeurs.Etendue(z.ColDebut, c0, AGeo.LigneV);
    bool LDonnees = false;
    TCelluleListe LCellule;
    LCellule.Zone = &z;
    for (; r < z.LigneFin && y < LClip.Bottom; ++r) {
      bool LLigneDonnees = r >= FFixedRows;
      if (LLigneDonnees) {
        TListCoord LCoord{z.ColDebut, r};
        // Handlers move a data cursor along with the rows: save and go to the first row, then one
        // advance per further row, always before the cells of that row. Each area with data rows
        // repeats the cycle, because it walks the same rows again.
        if (!LDonnees) {
          LDonnees = true;
          if (SurSauverPointeurs) SurSauverPointeurs(LSelf);
          if (SurAccederAuPremier) SurAccederAuPremier(LSelf, LCoord);
        } else if (SurAvancer) {
          SurAvancer(LSelf, LCoord);
        }
      }
      int32_t h = FHauteurs.Taille(r);
      TListKiVDrawState LEtat;
      if (z.Fixe) LEtat.Inclure(gdFixed);
      // Converts the grid row to the numbering of FSelection, which starts at 1 after the fixed
      // rows. The state is worked out once per row and shared by its cells.
      if (LLigneDonnees && !LSansSelection && FSelection.Contains(uint32_t(r - FFixedRows + 1)))
        LEtat.Inclure(gdSelected);
      int64_t x = x0;
      for (int32_t c = c0; c < z.ColFin && x < LClip.Right; ++c) {
        int32_t w = FLargeurs.Taille(c);
        LCellule.Col = c;
        LCellule.Row = r;
        LCellule.Rect = {int32_t(x), int32_t(y), int32_t(x + w), int32_t(y + h)};
        LCellule.Etat = LEtat;
        ACellule(LCellule);
        x += w + AGeo.LigneV;
      }
      y += h + AGeo.LigneH;
    }
    // Restores only when a save took place; areas holding only header rows send none of these
    // events.
    if (LDonnees && SurRestaurerPointeurs) SurRestaurerPointeurs(LSelf);
  }
}

}  // namespace tessaron
