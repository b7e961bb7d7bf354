// The skinned list of the console's pages: a rounded panel holding the list
// grid in skinned mode, a vertical bar with the action buttons and levels, a
// horizontal bar with the counters, a sort bar with up to two sort cursors,
// and a free zone that shows a message under the last row. Its rules that
// need no window are in modeles/ListeSkinGeometrie.h and modeles/TrisListe.h.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/listes/CvAscenseurListe.h"
#include "console/controls/listes/CvInfoColonnes.h"
#include "console/controls/listes/GlisserDeposer.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/TrisListe.h"
#include "console/controls/modeles/VclListeColonnes.h"
#include "console/controls/modeles/VclListeModele.h"
#include "foundation/objets/ObjetInterfacable.h"

class QLabel;

namespace tessaron {

class TCanvas;
class TKiVStringList;
class TCurseurTri;
class TCvSkinListe;
class TCvSkinPopupMenu;
struct IGestionExportCSVMultiListes;

// One of the horizontal bar's counters.
class TInfosLibelle {
 public:
  TInfosLibelle(TCvSkinListe& AListe, QLabel* ALabel) : FListeMere(AListe), FLabel(ALabel) {}
  UString Caption() const;
  // With Autosize the label becomes the caption's width + 10.
  void SetCaption(const UString& AValeur);
  int32_t Width() const;
  // Ignored while Autosize holds.
  void SetWidth(int32_t AValeur);
  bool Visible() const;
  void SetVisible(bool AValeur);
  // The list writes its counts into it (default true).
  bool Automatique() const { return FAutomatique; }
  void SetAutomatique(bool AValeur) { FAutomatique = AValeur; }
  bool Autosize() const { return FAutosize; }
  // Turning it on makes the label the caption's width.
  void SetAutosize(bool AValeur);
  TFont& Font() { return FFont; }
  QLabel* Label() const { return FLabel; }

 private:
  void Retailler(int32_t ALargeur);
  TCvSkinListe& FListeMere;
  QLabel* FLabel;
  TFont FFont;
  bool FAutomatique = true;
  bool FAutosize = false;
};

// The message under the last row.
class TInfosZoneLibre {
 public:
  TInfosZoneLibre(TCvSkinListe& AListe, QWidget* AParent);
  const UString& Caption() const { return FCaption; }
  void SetCaption(const UString& AValeur);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValeur);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur);
  // Arial 9 bold black.
  TFont& Font() { return FFont; }
  QWidget* Panneau() const { return FPanneau; }
  QLabel* Label() const { return FLabel; }
  // Shows the panel over the empty area when the rules allow it.
  void Rafraichir();

 private:
  TCvSkinListe& FListeMere;
  QWidget* FPanneau;
  QLabel* FLabel;
  UString FCaption;
  TFont FFont;
  TColor FCouleurFond = 0;
  bool FVisible = false;
};

struct IRestaurationVisibilite : public virtual IInterface {
  TS_INTERFACE(IRestaurationVisibilite, "{6C0B3B0E-2F4B-4D8E-9A67-3C1B8D5E2A41}");
};

// Shows the list again when released, if it was visible.
class TRestaurationVisibilite : public TObjetInterfacable, public virtual IRestaurationVisibilite {
 public:
  TS_CLASSE(TRestaurationVisibilite, TObjetInterfacable)
  TS_INTERFACES(IRestaurationVisibilite)
  TRestaurationVisibilite(TCvSkinListe& AListe, bool AVisible);
  ~TRestaurationVisibilite() override;

 private:
  TCvSkinListe& FListe;
  bool FVisible;
};

using TSkinHintEvent = std::function<UString(QObject* Sender, int32_t AColonne, int32_t ALigne,
                                             UString& ANomCol, int32_t& ALargeurSup)>;
using TAutoriserHintEvent =
    std::function<bool(QObject* Sender, int32_t ANumLigne, const UString& ANomCol)>;
using TTrisEvent = std::function<void(QObject* Sender, TypeTrisChanges ATris)>;
// The inner list's events as the skinned list relays them (Sender the skinned list).
using TSkinMouseMoveEvent =
    std::function<void(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
// Key := 0 swallows the key.
using TSkinKeyDownEvent = std::function<void(QObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TSkinDrawCellEvent = std::function<void(QObject* Sender, int32_t Col, int32_t Row,
                                              TRect& Rect, TListKiVDrawState State)>;
using TSkinMovedEvent = std::function<void(QObject* Sender, int32_t FromIndex, int32_t ToIndex)>;
using TSkinSelectCellEvent =
    std::function<void(QObject* Sender, int32_t Col, int32_t Row, bool& CanSelect)>;
using TSkinTopLeftEvent =
    std::function<void(QObject* Sender, TListCoord OldTopLeft, TListCoord NewTopLeft)>;
using TSkinChaineEvent = std::function<UString(QObject* Sender, int32_t ACol, int32_t ARow)>;
using TSkinSizeEvent = std::function<void(QObject* Sender, int32_t Numero)>;
using TSkinRequeteEvent = std::function<bool(QObject* Sender, TListCoord Cellule)>;
using TSkinCreationEvent = std::function<bool(QObject* Sender)>;
using TSkinParseurEvent = std::function<int32_t(QObject* Sender, const UString& Chaine)>;

class TCvSkinListe : public TCvPanelArrondi,
                     public virtual ISkinnable,
                     public IListeSkinneeProprietaire {
 public:
  // Bottom-right corner at radius 8, both bars, the copy button alone,
  // no levels, no sort cursor, colours of the set "Olive".
  explicit TCvSkinListe(QWidget* AParent = nullptr);
  ~TCvSkinListe() override;

  TKiVStringList& Liste() const { return *FListe; }

  // The inner list's properties.
  TBorderStyle BorderStyle() const;
  void SetBorderStyle(TBorderStyle AValeur);
  int32_t ColCount() const;
  // Also lays the horizontal bar out again.
  void SetColCount(int32_t AValeur);
  TColor CreateColor() const;
  void SetCreateColor(TColor AValeur);
  // Screen cursor numbers (CvCurseurs.h).
  int32_t Cursor() const { return FCurseur; }
  void SetCursor(int32_t AValeur);
  int32_t HintCursor() const;
  void SetHintCursor(int32_t AValeur);
  int32_t NormalCursor() const;
  void SetNormalCursor(int32_t AValeur);
  int32_t DefaultMinColWidth() const;
  void SetDefaultMinColWidth(int32_t AValeur);
  int32_t DefaultColWidth() const;
  void SetDefaultColWidth(int32_t AValeur);
  bool DefaulTKiVDrawing() const;
  void SetDefaulTKiVDrawing(bool AValeur);
  int32_t DefaultRowHeight() const;
  void SetDefaultRowHeight(int32_t AValeur);
  // Set on the skinned list and on the inner list.
  int32_t DragCursor() const;
  void SetDragCursor(int32_t AValeur);
  TDragMode DragMode() const;
  void SetDragMode(TDragMode AValeur);
  bool Editable() const;
  void SetEditable(bool AValeur);
  TKiVOptions KiVOptions() const;
  void SetKiVOptions(TKiVOptions AValeur);
  // The inner list's; true before the window exists.
  bool Enabled() const;
  void SetEnabled(bool AValeur);
  TColor FixedColor() const;
  void SetFixedColor(TColor AValeur);
  int32_t FixedCols() const;
  void SetFixedCols(int32_t AValeur);
  int32_t FixedRows() const;
  void SetFixedRows(int32_t AValeur);
  int32_t ListLineWidth() const;
  void SetListLineWidth(int32_t AValeur);
  TListOptions Options() const;
  void SetOptions(TListOptions AValeur);
  int32_t RightFixedCols() const;
  void SetRightFixedCols(int32_t AValeur);
  int32_t RowCount() const;
  void SetRowCount(int32_t AValeur);
  int32_t RowHeights(int32_t ARow) const;
  void SetRowHeights(int32_t ARow, int32_t AValeur);
  int32_t ColWidths(int32_t ACol) const;
  bool ShowKiVHint() const;
  void SetShowKiVHint(bool AValeur);
  bool ShowKivLigne() const;
  void SetShowKivLigne(bool AValeur);
  UString LibelleCreationCourt() const;
  void SetLibelleCreationCourt(const UString& AValeur);
  UString LibelleCreationLong() const;
  void SetLibelleCreationLong(const UString& AValeur);
  int32_t TopRow() const;
  void SetTopRow(int32_t AValeur);

  // The inner list's operations.
  int32_t GetNumColParRangAffiche(int32_t ARangAffiche) const;
  int32_t GetNumColParRang(int32_t ARang) const;
  int32_t GetNumColParNom(const UString& ANom) const;
  int32_t GetRangColParNum(int32_t ANumero) const;
  int32_t GetLargeurColParNum(int32_t ANumero) const;
  void SetLargeurColParNum(int32_t ANumero, int32_t AValeur);
  int32_t GetLargeurColParNom(const UString& ANom) const;
  UString GetNomColParNum(int32_t ANumero) const;
  UString GetNomColParRangAffiche(int32_t ARangAffiche) const;
  bool GetColVisibleParNum(int32_t ANumero) const;
  void SetColVisibleParNom(const UString& ANom, bool AValeur);
  int32_t GetLigneSelectionnee(int32_t AIndice) const;
  // A copy of the selected-row set.
  TypeEnsembleCardinal GetSelection() const;
  TCanvas* CanevasDessin() const;
  void AjouterLigneSelectionnee(int32_t ALigne);
  int32_t NombreLignesSelectionnees() const;
  void MontrerSelection();
  void DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t APremiere);
  void ViderSelection();
  int32_t AjouterColonne(std::unique_ptr<TInfoColonne> AInfoColonne);
  // These two also lay the horizontal bar out again.
  int32_t AjouterColonneObj(const UString& ANom, int32_t ALargeur,
                            const UString& ADefaultHintCelluleTitre,
                            TKiVEditCellProcObj AProcedureEdition,
                            TKiVDrawCellProcObj AProcedureDrawCell,
                            TKiVDrawCellProcObj AProcedureDrawCellCreation,
                            TKiVDrawCellProcObj AProcedureDrawCellTitre);
  int32_t AjouterColonneProc(const UString& ANom, int32_t ALargeur,
                             const UString& ADefaultHintCelluleTitre,
                             TKiVEditCellProc AProcedureEdition,
                             TKiVDrawCellProc AProcedureDrawCell,
                             TKiVDrawCellProc AProcedureDrawCellCreation,
                             TKiVDrawCellProc AProcedureDrawCellTitre);
  UString NomColonneEnX(int32_t AX) const;
  int32_t PositionColonne(const UString& ANom) const;
  TRect RectangleCellule(int32_t ACol, int32_t ARow) const;
  TListCoord CelluleSousSouris(int32_t AX, int32_t AY) const;
  TColor CouleurSelection() const;
  TOptionsWrapper* OptionsAffichage() const;
  void SetOptionsAffichage(TOptionsWrapper* AValeur);

  // The skin: its colour set replaces "Olive", the pictures are recoloured.
  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  // Without skin data (given nil, reset) the pictures go back to the ones
  // drawn in "Olive": none keeps pointing into a skin that may go.
  void SetCvSkinData(TCvbsSkinData* ASkinData) override;
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCvSkinInformations.GetOnInitialiseSkinData();
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FCvSkinInformations.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override;
  TCvCustomSkinnable& CvSkinInformations() { return FCvSkinInformations; }
  TCvbsSkinData* SkinDataListe() override { return FCvSkinInformations.GetCvSkinData(); }
  // The picture of that name for this list's skin: recoloured from "Olive"
  // once the skin is initialised, as drawn before.
  const TBitmap* ImageListe(UStringView ANom);
  TCvAscenseurVListe& BarreVerticale() const { return *FBarreV; }
  TCvAscenseurHListe& BarreHorizontale() const { return *FBarreH; }
  QWidget* BarreTri() const { return FBarreTri; }

  // ssVertical and ssBoth show the vertical scroll bar, ssHorizontal and
  // ssBoth the horizontal one.
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValeur);
  // The colours of the set: the list, its bars, counters and sort bar.
  void AppliquerCouleurs(const TJeuxCouleurs& AJeu);

  // Action buttons and levels.
  bool AvecBouton(TBoutonListe AGenre) const;
  void SetAvecBouton(TBoutonListe AGenre, bool AValeur);
  bool AvecBoutonSansCumul() const { return FNiveaux.SansCumul(); }
  void SetAvecBoutonSansCumul(bool AValeur);
  int32_t NombreNiveaux() const { return FNiveaux.NombreNiveaux(); }
  void SetNombreNiveaux(int32_t AValeur);
  int32_t NiveauCourant() const { return FNiveaux.NiveauCourant(); }
  void SetNiveauCourant(int32_t AValeur) { FNiveaux.SetNiveauCourant(AValeur); }
  TNiveauxListe& Niveaux() { return FNiveaux; }
  bool EstDeployee() const;
  bool EstStatistique() const;
  TNotifyEvent OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPlusClick, OnBoutonPoubelleClick,
      OnBoutonDeploiementClick, OnBoutonStatClick, OnBoutonNiveauClick;
  // A button's click as the bar hands it over.
  void ClicBouton(TBoutonListe AGenre);
  void ClicNiveau(int32_t ATag);

  // Sort cursors.
  int32_t NombreTris() const { return FTris->NombreTris(); }
  void SetNombreTris(int32_t AValeur);
  UString GetNomColParNumTri(int32_t ANumero) const { return FTris->GetNomColParNumTri(ANumero); }
  void SetNomColParNumTri(int32_t ANumero, const UString& ANom);
  UString GetLibelleParNumTri(int32_t ANumero) const;
  void SetLibelleParNumTri(int32_t ANumero, const UString& ALibelle);
  TCurseurTri* Curseur(int32_t ANumero) const;
  TTrisListe& Tris() { return *FTris; }
  TCvSkinPopupMenu* MenuTri() const { return FMenuTri; }
  // A left release on the sort bar at its client x.
  void ClicBarreTri(int32_t AX, const QPoint& AEcran);
  // The logical x (in the inner list's unscrolled columns) under a sort-bar x.
  int32_t XLogique(int32_t AX) const;
  // The sort bar's x of a column's left edge; -1 when it is not shown.
  int32_t XColonne(const UString& ANom) const;
  TTrisEvent SurTrierColonnes;
  TTrisEvent SurInverserTri;

  // Columns.
  void ViderColonnes(bool AMasquer, IPtr<IRestaurationVisibilite>& ARestauration);
  int32_t GetLargeurTotale() const;
  int32_t GetLargeurColIdealeParNum(int32_t ANumero) const;
  TRect RectangleZoneLibre() const;
  TInfosLibelle& LibelleExtraction() { return *FLibelleExtraction; }
  TInfosLibelle& LibelleSelection() { return *FLibelleSelection; }
  TInfosZoneLibre& LibelleZoneLibre() { return *FZoneLibre; }

  // Cell hints: a text wider than its column − 4 shows as a tool tip.
  bool AvecHintLignesFixes = false;
  TSkinHintEvent SurAccederHint;
  TAutoriserHintEvent SurAutoriserHint;
  // A mouse move over the inner list at its client point.
  void SuivreHint(int32_t AX, int32_t AY, const QPoint& AEcran);
  // The hint text given to the inner list, the last hinted cell.
  const UString& HintCellule() const { return FHintCellule; }
  TPoint CelluleHint() const { return FCelluleHint; }

  // The copy button's copy (tab separated).
  void CopierLaListe();
  UString TexteCopie();
  IGestionExportCSVMultiListes* GestionExportCSVMultiListes = nullptr;

  // Drags of rows: false while the list is being destroyed or a parent is
  // hidden, else this answer (true when unassigned).
  std::function<bool(QObject* Sender, TListCoord ACellule)> SurRequeteDeplacement;
  // The ghost's colours; unassigned: white text on the inner list's
  // selection colour over its client area, red outside for a deletion,
  // green otherwise.
  std::function<void(QObject* Sender, TColor& AFond, TColor& AForme)> SurAccederCouleursFantome;

  // Relayed events of the inner list, with the skinned list as Sender.
  // OnTopLeftChanged after the repaint, layout and bar positions;
  // OnColWidthsChanged, SurTailleColonneChangee, OnRowHeightsChanged and
  // OnColumnMoved after the layout; OnRowCountChanged after the vertical bar,
  // before the free zone; SurAfficherInfos after the counters.
  TNotifyEvent OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnTopLeftChanged, OnRowCountChanged,
      OnColWidthsChanged, OnRowHeightsChanged, SurSelection, SurAfficherInfos, SurModification,
      SurSauverPointeurs, SurRestaurerPointeurs, SurSuppression;
  TMouseEvent OnMouseDown, OnMouseUp, SurDeplacement;
  // After the cell hint.
  TSkinMouseMoveEvent OnMouseMove;
  TSkinKeyDownEvent OnKeyDown;
  TSkinDrawCellEvent OnDrawCell;
  TSkinMovedEvent OnRowMoved, OnColumnMoved;
  TSkinSelectCellEvent OnSelectCell;
  TSkinTopLeftEvent OnPreTopLeftChanged;
  // Empty text when unassigned.
  TSkinChaineEvent OnKiVHint;
  TSkinChaineEvent SurAccederInfoFantome;
  TSkinSizeEvent SurTailleColonneChangee;
  // False when unassigned.
  TSkinRequeteEvent SurAccederAuPremier, SurAvancer;
  TSkinCreationEvent SurCreation;
  // -1 when unassigned.
  TSkinParseurEvent SurParseur;
  // True when unassigned.
  TSkinRequeteEvent SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
      SurRequeteSelection;
  // The edition events keep the inner list as Sender and its own rules when
  // unassigned: they are the inner list's.
  TKiVContinuerEditionProc& SurContinuerEdition() const;
  TKiVTerminerEditionProc& SurTerminerEdition() const;
  TKiVTerminerCreationProc& SurTerminerCreation() const;

  // The list's own drag and drop: its parts' drags and drops come here, the
  // point in the list's coordinates, a source inside the list replaced by it.
  TGlisserDeposer& GlisserDeposer() const { return *FGlisser; }
  // The context menu, made on demand (owned by the list) or given.
  TCvSkinPopupMenu* GetMenuContextuel();
  void SetMenuContextuel(TCvSkinPopupMenu* AMenu);
  // A context request: true when handled.
  std::function<bool(QObject* Sender, int32_t AX, int32_t AY)> OnContextPopup;
  bool AutoPopup = true;

  // Parts, bars, free zone and cursors placed again.
  void Disposer();
  // Both scroll bars' ranges and positions from the inner list.
  void SynchroniserBarres();
  void ChangerEchelle(int32_t AM, int32_t AD) override;

 protected:
  // The creation colours the skin gives: white, and the inner list's own text colour.
  virtual TColor CouleurCreationSkin() const { return clWhite; }
  virtual TColor CouleurTexteCreationSkin() const;
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // Outside the client: the platform's; OnContextPopup; the context menu for
  // the keyboard (at the top-left) or over a selected data row; left to the
  // platform inside the inner list, swallowed elsewhere.
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);
  void RecolorerImages();
  void LierEvenements();
  void DelierEvenements();
  void RerouterGlisser(QWidget* AControle);
  QWidget* SourceGlisser(QWidget* ASource);
  void AfficherInfos();
  void OublierHint();
  void ReconstruireMenuTri();
  void PlacerCurseur(TypeTris ATri);

  TCvCustomSkinnable FCvSkinInformations;
  // The pictures as drawn, by name, while the list has no skin.
  std::vector<std::pair<UString, std::unique_ptr<TBitmap>>> FImagesOlive;
  TKiVStringList* FListe;
  TCvAscenseurVListe* FBarreV = nullptr;
  TCvAscenseurHListe* FBarreH = nullptr;
  QWidget* FBarreTri;
  TCurseurTri* FCurseurs[2] = {nullptr, nullptr};
  TCvSkinPopupMenu* FMenuTri = nullptr;
  TCvSkinPopupMenu* FMenuContextuel = nullptr;
  bool FMenuContextuelPropre = false;
  std::unique_ptr<TGlisserDeposer> FGlisser;
  std::vector<std::unique_ptr<TGlisserDeposer>> FGlisseursParties;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction;
  std::unique_ptr<TInfosLibelle> FLibelleSelection;
  std::unique_ptr<TInfosZoneLibre> FZoneLibre;
  TNiveauxListe FNiveaux;
  std::unique_ptr<TTrisListe> FTris;
  TJeuxCouleurs FJeu;
  int32_t FCurseur = 0;
  UString FColonneCliquee;
  UString FHintCellule;
  TPoint FCelluleHint{-1, -1};
  bool FDisposition = false;
};

}  // namespace tessaron
