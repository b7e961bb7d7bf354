// The list grid's model without any toolkit: counts and sizes with their
// setter rules, scroll position, current cell, the selected data rows, the
// options, the requests, the cursor protocol around painted rows, the
// geometry of a paint and the column descriptions. The widget
// (console/controls/listes/VclListe.h) derives from it and draws; the model stores
// no cell: it asks its owner through events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/modeles/ChainePositions.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

TS_DECLARER_EXCEPTION(EInvalidListOperation, Exception);

TS_RESOURCESTRING(SListeIndiceHorsLimites, u"Indice de grille hors limites");
TS_RESOURCESTRING(SListeTropSupprimees, u"Trop de lignes ou colonnes supprimées");
TS_RESOURCESTRING(SListeTropGrande, u"Grille trop grande pour l'opération");
TS_RESOURCESTRING(SListeColonnesFixes,
                  u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
TS_RESOURCESTRING(SListeLignesFixes,
                  u"Le nombre de lignes fixes doit être inférieur au nombre de lignes");

// A cell: X the grid column, Y the grid row, both from 0.
struct TListCoord {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

enum TListOption : uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goThumbTracking
};
using TListOptions = TEnsemble<TListOption, goFixedVertLine, goThumbTracking>;

enum TKiVOption : uint8_t {
  AvecMultiSelec,
  AvecCreation,
  AvecSuppression,
  AvecModification,
  SansSelection,
  AvecToggle,
  AvecDeplacement,
  AvecSelectionFixedCol
};
using TKiVOptions = TEnsemble<TKiVOption, AvecMultiSelec, AvecSelectionFixedCol>;

enum TListKiVDrawStateItem : uint8_t { gdSelected, gdFixed };
using TListKiVDrawState = TEnsemble<TListKiVDrawStateItem, gdSelected, gdFixed>;

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle : uint8_t { bsNone, bsSingle };

// Interaction modes (a byte of flags).
inline constexpr uint8_t ModeListeCreation = 2;
inline constexpr uint8_t ModeListeSuppression = 4;
inline constexpr uint8_t ModeListeModification = 8;
inline constexpr uint8_t ModeListeDeplacement = 64;

// The keys the list answers, from the platform's key codes.
enum TToucheListe : uint8_t {
  tlAutre,
  tlEchap,
  tlPageHaut,
  tlPageBas,
  tlFin,
  tlDebut,
  tlHaut,
  tlBas,
  tlSuppr
};

// Scroll-bar actions, as the platform's SB codes.
enum TActionDefilement : uint8_t {
  sbLigneAvant,
  sbLigneApres,
  sbPageAvant,
  sbPageApres,
  sbPosition,
  sbSuivi,
  sbDebut,
  sbFin
};

// Scroll-bar positions run from 0 to this.
inline constexpr int32_t EchelleDefilement = 32767;

// The drag a press on a data cell armed, and the ghost timer's delay.
enum TGlisserListe : uint8_t { glAucun, glSuppression, glDeplacement };
struct TArmementGlisser {
  TGlisserListe Genre = glAucun;
  int32_t DelaiMs = 0;
};

// Grid state while the mouse sizes or moves.
enum TEtatGrille : uint8_t { egNormal, egTailleColonne, egDeplacementLigne, egDeplacementColonne };

// Size arrays hold at most this many entries.
inline constexpr int64_t MaxTaillesListe = 134217725;

// The sizes of the columns (or rows): the default until one is set, then one
// entry each with prefix sums rebuilt on demand, so that a position is found
// in constant time while every size is the default and by bisection after.
class TTaillesListe {
 public:
  int32_t Defaut() const { return FDefaut; }
  bool AvecTableau() const { return !FTailles.empty(); }
  int32_t Taille(int32_t AIndice) const {
    return FTailles.empty() ? FDefaut : FTailles[size_t(AIndice)];
  }
  // Creates the array on the first call (raises "Grille trop grande" beyond
  // the bound, before allocating).
  void Definir(int32_t AIndice, int32_t ATaille, int32_t ANombre);
  // Extends or cuts an existing array to ANombre entries, new ones default.
  void Redimensionner(int32_t ANombre);
  // Drops the array: every entry takes ADefaut.
  void Reinitialiser(int32_t ADefaut);
  // Sum of the sizes of entries [ADebut, AFin), each plus ALigne.
  int64_t Etendue(int32_t ADebut, int32_t AFin, int32_t ALigne) const;
  // The entry whose span holds APosition counted from the start of entry
  // ADebut (each entry ALigne wider); ANombre when beyond the last.
  int32_t IndiceA(int32_t ADebut, int64_t APosition, int32_t ALigne, int32_t ANombre) const;
  // Raises every entry below AMin to it.
  void Relever(int32_t AMin);
  // Entry ADe goes to AVers, those between shift by one towards ADe.
  void Deplacer(int32_t ADe, int32_t AVers);

 private:
  void Cumuler() const;
  int32_t FDefaut = 0;
  std::vector<int32_t> FTailles;
  mutable std::vector<int64_t> FCumuls;  // FCumuls[i] = sum of sizes [0, i)
  mutable bool FCumulsValides = false;
};

class TKiVListeModele;
class TKiVStringList;
class TOptionsWrapper;

using TNotifyEventListe = std::function<void(TKiVListeModele& Sender)>;
using TRequeteEvent = std::function<bool(TKiVListeModele& Sender, TListCoord Cellule)>;
using TSizeEvent = std::function<void(TKiVListeModele& Sender, int32_t Numero)>;
using TTopLeftEvent =
    std::function<void(TKiVListeModele& Sender, TListCoord OldTopLeft, TListCoord NewTopLeft)>;
using TMovedEvent =
    std::function<void(TKiVListeModele& Sender, int32_t FromIndex, int32_t ToIndex)>;
using TSelectCellEvent =
    std::function<void(TKiVListeModele& Sender, int32_t Col, int32_t Row, bool& CanSelect)>;
// Incremental search: the data-row number (from 1) matching the typed text, or negative.
using TParseurEvent = std::function<int32_t(TKiVListeModele& Sender, const UString& Chaine)>;

// One area of a paint: the cells from (ColDebut, LigneDebut) within the
// pixel edges, with its colour role and state.
struct TZoneListe {
  int32_t ColDebut = 0;
  int32_t LigneDebut = 0;
  int32_t Gauche = 0;
  int32_t Haut = 0;
  int32_t Droite = 0;
  int32_t Bas = 0;
  int32_t X0 = 0;        // left of its first column (before the offset of one wide column)
  bool Fixe = false;     // the fixed colour and lines, state gdFixed
  int32_t ColFin = 0;    // the area's columns stop before this one
  int32_t LigneFin = 0;  // and its rows before this one
  bool Vide() const {
    return ColDebut >= ColFin || LigneDebut >= LigneFin || Droite <= Gauche || Bas <= Haut;
  }
};

// The geometry of one paint, from the client size.
struct TGeometrieListe {
  int32_t LigneV = 0;          // vertical line width
  int32_t LigneH = 0;          // horizontal line width
  int32_t LimiteFixeX = 0;     // right of the fixed columns
  int32_t LimiteFixeY = 0;     // bottom of the fixed rows
  int32_t LargeurUtile = 0;    // usable width
  int32_t GaucheDroites = 0;   // left of the right fixed columns
  int32_t PremiereDroite = 0;  // first right fixed column drawn
  int32_t DroiteCellules = 0;  // right edge of the drawn scrolling cells
  int32_t BasCellules = 0;     // bottom edge of the drawn rows
  TZoneListe Zones[6];         // in the order of a paint
};

// A cell as the walk of a paint hands it over.
struct TCelluleListe {
  int32_t Col = 0;
  int32_t Row = 0;
  TRect Rect;
  TListKiVDrawState Etat;
  const TZoneListe* Zone = nullptr;
};

class TKiVListeModele {
 public:
  TKiVListeModele();
  virtual ~TKiVListeModele();
  TKiVListeModele(const TKiVListeModele&) = delete;
  TKiVListeModele& operator=(const TKiVListeModele&) = delete;

  // Counts.
  int32_t ColCount() const { return FColCount; }
  void SetColCount(int32_t AValeur);
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValeur);
  int32_t FixedCols() const { return FFixedCols; }
  void SetFixedCols(int32_t AValeur);
  int32_t RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(int32_t AValeur);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AValeur);

  // Sizes.
  int32_t DefaultColWidth() const { return FLargeurs.Defaut(); }
  void SetDefaultColWidth(int32_t AValeur);
  int32_t DefaultRowHeight() const { return FHauteurs.Defaut(); }
  void SetDefaultRowHeight(int32_t AValeur);
  int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(int32_t AValeur);
  int32_t ColWidth(int32_t ACol) const;
  void SetColWidth(int32_t ACol, int32_t AValeur);
  int32_t RowHeight(int32_t ARow) const;
  void SetRowHeight(int32_t ARow, int32_t AValeur);
  int32_t ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(int32_t AValeur);
  // The column widths and row heights with their prefix sums, for the
  // owners that map pixels to rows (the skinned list's bars).
  const TTaillesListe& Largeurs() const { return FLargeurs; }
  const TTaillesListe& Hauteurs() const { return FHauteurs; }

  // Options.
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TKiVOptions KiVOptions() const { return FKiVOptions; }
  void SetKiVOptions(TKiVOptions AValeur);
  bool Editable() const { return FEditable; }
  void SetEditable(bool AValeur) { FEditable = AValeur; }
  bool DefaulTKiVDrawing() const { return FDefaulTKiVDrawing; }
  void SetDefaulTKiVDrawing(bool AValeur);
  bool SansFillRectImpose() const { return FSansFillRectImpose; }
  void SetSansFillRectImpose(bool AValeur) { FSansFillRectImpose = AValeur; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  TColor Color() const { return FColor; }
  TColor FixedColor() const { return FFixedColor; }
  TColor CreateColor() const { return FCreateColor; }
  void SetFixedColor(TColor AValeur);
  void SetCreateColor(TColor AValeur);
  bool Ctl3D() const { return FCtl3D; }

  // Skinned mode and its six colours: read as the skinned field in skinned
  // mode, the default otherwise; written only in skinned mode.
  bool ModeHabille() const { return FModeHabille; }
  void SetModeHabille(bool AValeur);
  TColor CouleurSelection() const;
  TColor CouleurZoneVide() const;
  TColor CouleurLignes() const;
  TColor CouleurLignesFixes() const;
  TColor CouleurTexteFixe() const;
  TColor CouleurTexteCreation() const;
  void SetCouleurSelection(TColor AValeur);
  void SetCouleurZoneVide(TColor AValeur);
  void SetCouleurLignes(TColor AValeur);
  void SetCouleurLignesFixes(TColor AValeur);
  void SetCouleurTexteFixe(TColor AValeur);
  void SetCouleurTexteCreation(TColor AValeur);

  // Positions.
  TListCoord TopLeft() const { return FTopLeft; }
  TListCoord Courant() const { return FCourant; }
  TListCoord Ancre() const { return FAncre; }
  int32_t DecalageHorizontal() const { return FDecalageHorizontal; }
  // Moves the top-left (clamped to the scrolling cells); fires
  // AvantChangementTopLeft then TopLeftChanged when it changes.
  void DeplacerTopLeft(int32_t ACol, int32_t ARow);
  // Moves the current cell after SelectCell; the anchor follows unless
  // goRangeSelect keeps it and AAvecAncre is false.
  void DeplacerCourant(int32_t ACol, int32_t ARow, bool AAvecAncre = true);

  // Selected data rows (numbers from 1).
  const TypeEnsembleCardinal& Selection() const { return FSelection; }
  void DefinirSelection(const TypeEnsembleCardinal& ASelection);
  void AjouterLigneSelectionnee(int32_t ALigne);
  void ViderSelection();
  // Empties the selection, repaints and notifies.
  void DeselectionnerTout();
  bool EstLigneSelectionnee(int32_t ALigne) const;
  // The n-th selected data row in ascending order, 0 when n is outside 1 to the count.
  int32_t GetLigneSelectionnee(int32_t AIndice) const;
  int32_t NombreLignesSelectionnees() const { return FSelection.Count(); }
  void NotifierSelection();

  // Selection operations on a grid cell; each ends with NotifierSelection.
  // The row alone, when it is a data row and RequeteSelection allows it.
  void SelectionnerLigne(int32_t ACol, int32_t ARow);
  // Removes the row when selected, else adds it when RequeteSelection allows it.
  void BasculerLigne(int32_t ACol, int32_t ARow);
  // Shift-click: only with a selection not holding the row; from the first
  // selected row to it when it is beyond the last one, else from it to the
  // last; each row of the range through RequeteSelection.
  void SelectionnerPlage(int32_t ACol, int32_t ARow);
  // When no selected row is in view, the top row moves to show the first one.
  virtual void MontrerSelection();

  // In-place edition (the column layer's): a press on the creation row and a
  // double press on a data row.
  virtual void DemarrerCreation(TListCoord) {}
  virtual void DemarrerModification(TListCoord) {}

  // Input. A left press at a client point (the widget has handled focus and
  // inputs): sizing, edition starts, moves, or the data-cell rules; answers
  // the drag to arm.
  TArmementGlisser AppuiGauche(int32_t AX, int32_t AY, uint8_t AShift);
  // Key down after the platform (AShift: the TShiftState bits).
  void ToucheEnfoncee(TToucheListe ATouche, uint8_t AShift);
  // A typed character; answers whether it was consumed (Enter with
  // AvecEdition, the incremental search).
  bool CaractereFrappe(char16_t ACaractere);
  // One wheel notch; false while an edition of the list runs (not handled).
  bool Molette(bool AVersLeBas);

  // Scrolling. The top-left at which the last scrolling column and row are
  // the last ones fully in view.
  TListCoord MaxTopLeft() const;
  int32_t PositionVerticale() const;
  int32_t PositionHorizontale() const;
  // The bars' ranges: (0, 0) or (0, 32767); with one column the pixel range.
  int32_t MaxDefilementVertical() const;
  int32_t MaxDefilementHorizontal() const;
  // A scroll-bar action; ignored while an in-place input runs.
  void ActionDefilement(bool AVerticale, TActionDefilement AAction, int32_t APosition = 0);
  // Brings the cell into view (clamped to the scrolling cells).
  void MontrerCellule(TListCoord ACellule);
  void SetDecalageHorizontal(int32_t AValeur);

  // Column sizing: the column whose sizing zone holds the client point and
  // where its sizing line stands; -1 when none.
  int32_t ColonneZoneTaille(int32_t AX, int32_t AY, int32_t* ALigneX = nullptr) const;
  TEtatGrille EtatGrille() const { return FEtatGrille; }
  // Where the sizing or move line stands (client x or y).
  int32_t PositionLigneGrille() const { return FLigneGrille; }
  int32_t CibleDeplacement() const { return FCibleDeplacement; }
  // The mouse moves while sizing or moving (clamped into the client area).
  void SuivreSouris(int32_t AX, int32_t AY);
  // The release: applies the width or the move; the state returns to normal.
  void RelacherGrille();
  // Moves a column or row with its size; the current cell and anchor follow;
  // then ColumnMoved and ColWidthsChanged, or RowHeightsChanged and RowMoved.
  void DeplacerColonneOuLigne(bool AColonne, int32_t ADe, int32_t AVers);

  // Interaction state.
  uint8_t ModeInteraction() const { return FModeInteraction; }
  void SetModeInteraction(uint8_t AValeur) { FModeInteraction = AValeur; }
  bool EditionEnCours() const { return FEditionEnCours; }
  void SetEditionEnCours(bool AValeur) { FEditionEnCours = AValeur; }
  const UString& LibelleCreationCourt() const { return FLibelleCreationCourt; }
  const UString& LibelleCreationLong() const { return FLibelleCreationLong; }
  void SetLibellesCreation(UString ACourt, UString ALong);
  const UString& RechercheTexte() const { return FRecherche; }
  void ReinitialiserRecherche() { FRecherche.clear(); }
  // Stored for the owner; the engine never reads it.
  TOptionsWrapper* OptionsAffichage() const { return FOptionsAffichage; }
  void SetOptionsAffichage(TOptionsWrapper* AValeur) { FOptionsAffichage = AValeur; }

  // RowCount := ANombre + FixedRows, then NombreLignesChange; APremiere > 0
  // becomes the first data row shown; AMode 2 brings the selection into view.
  void DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t APremiere);
  // Inserts (ANombre > 0) or removes (< 0) rows (AColonnes false) or columns
  // at AIndice; the current cell moves with the cells. Removing more than
  // exist raises "Trop de lignes ou colonnes supprimées".
  virtual void ModifierLignesOuColonnes(bool AColonnes, int32_t AIndice, int32_t ANombre);

  // Requests: false at once when the condition fails, else the event's
  // answer, true when unassigned.
  bool AvecEdition() const;
  virtual bool RequeteCreation(TListCoord ACellule);
  virtual bool RequeteModification(TListCoord ACellule);
  virtual bool RequeteSuppression(TListCoord ACellule);
  virtual bool RequeteDeplacement(TListCoord ACellule);
  virtual bool RequeteSelection(TListCoord ACellule);
  virtual bool SelectCell(int32_t ACol, int32_t ARow);

  // Geometry. The client size, the scroll bar's width when one is shown.
  void DefinirClient(int32_t ALargeur, int32_t AHauteur, int32_t ABarreVerticale = 0);
  int32_t LargeurClient() const { return FLargeurClient; }
  int32_t HauteurClient() const { return FHauteurClient; }
  TGeometrieListe CalculerGeometrie() const;
  // Scrolling columns and rows fully in view.
  int32_t VisibleColCount() const;
  int32_t VisibleRowCount() const;
  // Cell under a client point; (-1, -1) outside the cells.
  TListCoord CelluleSousSouris(int32_t AX, int32_t AY) const;
  // The cell's client rectangle; empty when it is not in view.
  TRect RectangleCellule(int32_t ACol, int32_t ARow) const;
  // Walks the cells of a paint: the six areas in order, each with the cursor
  // protocol around its data rows, cells outside ARegion skipped. AAvant
  // runs before each area's cells (its lines are the caller's).
  void ParcourirCellules(const TGeometrieListe& AGeo, const TRect& ARegion,
                         const std::function<void(const TCelluleListe&)>& ACellule) const;

  // Events.
  TNotifyEventListe OnRowCountChanged;
  TNotifyEventListe OnColWidthsChanged;
  TNotifyEventListe OnRowHeightsChanged;
  TNotifyEventListe OnTopLeftChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TSelectCellEvent OnSelectCell;
  TNotifyEventListe SurSelection;
  TNotifyEventListe SurAfficherInfos;
  TRequeteEvent SurRequeteSelection;
  TRequeteEvent SurRequeteCreation;
  TRequeteEvent SurRequeteModification;
  TRequeteEvent SurRequeteSuppression;
  TRequeteEvent SurRequeteDeplacement;
  TMovedEvent OnColumnMoved;
  TMovedEvent OnRowMoved;
  TNotifyEventListe OnBeforeScroll;
  TNotifyEventListe SurSuppression;
  TNotifyEventListe OnClick;
  TParseurEvent SurParseur;
  std::function<void(TKiVListeModele& Sender)> SurModification;
  std::function<bool(TKiVListeModele& Sender)> SurCreation;
  // The cursor protocol.
  TNotifyEventListe SurSauverPointeurs;
  TRequeteEvent SurAccederAuPremier;
  TRequeteEvent SurAvancer;
  TNotifyEventListe SurRestaurerPointeurs;

 protected:
  // Hooks the widget gives their effect.
  // The colour of the list's font.
  virtual TColor CouleurPolice() const { return 0; }
  virtual void Invalider() {}
  virtual void RecalculerBarres() {}
  virtual void NombreLignesChange();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void AvantChangementTopLeft(TListCoord AAncien, TListCoord ANouveau);
  virtual void TopLeftChanged();
  // Ends a running in-place input, its value accepted.
  virtual void TerminerSaisieEnCours() {}
  // Every key is accepted.
  virtual bool AccepterTouche(TToucheListe, uint8_t) { return true; }
  virtual void Supprimer();
  // The list takes the focus when it can.
  virtual void PrendreFocus() {}
  // The width of "0" in the list's font (one line of pixel scrolling).
  virtual int32_t LargeurZero() const { return 8; }
  virtual void ColumnMoved(int32_t ADe, int32_t AVers);
  virtual void RowMoved(int32_t ADe, int32_t AVers);
  void Clic() {
    if (OnClick) OnClick(*this);
  }
  // Leaves creation or modification: mode none, goEditing off, goRangeSelect on.
  void QuitterModeEdition();
  // The width the scrolling area can use, and its height.
  int32_t LargeurDefilable() const;
  int32_t HauteurDefilable() const;

  TColor FColor;
  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssBoth;
  bool FCtl3D = true;
  UString FRecherche;

 private:
  void AppliquerTailles(int32_t AColonnes, int32_t ALignes);
  void ReinitialiserPositions();
  void BornerPositions();

  int32_t FColCount = 5;
  int32_t FRowCount = 5;
  int32_t FFixedCols = 1;
  int32_t FRightFixedCols = 0;
  int32_t FFixedRows = 1;
  TTaillesListe FLargeurs;
  TTaillesListe FHauteurs;
  int32_t FDefaultMinColWidth = 5;
  int32_t FListLineWidth = 1;
  TListOptions FOptions;
  TKiVOptions FKiVOptions;
  bool FEditable = true;
  bool FDefaulTKiVDrawing = true;
  bool FSansFillRectImpose = false;
  TColor FFixedColor;
  TColor FCreateColor = 0x00FFFF80;
  bool FModeHabille = false;
  TColor FCouleurs[6];
  TListCoord FTopLeft{1, 1};
  TListCoord FCourant{1, 1};
  TListCoord FAncre{1, 1};
  int32_t FDecalageHorizontal = 0;
  TypeEnsembleCardinal FSelection;
  uint8_t FModeInteraction = 0;
  bool FEditionEnCours = false;
  UString FLibelleCreationCourt;
  UString FLibelleCreationLong;
  TOptionsWrapper* FOptionsAffichage = nullptr;
  int32_t FLargeurClient = 0;
  int32_t FHauteurClient = 0;
  int32_t FBarreVerticale = 0;
  TInstantMural FDerniereFrappe{};
  TEtatGrille FEtatGrille = egNormal;
  int32_t FColonneTaille = -1;
  int32_t FDistanceTaille = 0;
  int32_t FLigneGrille = 0;
  int32_t FDebutDeplacement = 0;
  int32_t FCibleDeplacement = 0;
};

}  // namespace tessaron
