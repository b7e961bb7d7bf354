// The skinned list of the console's pages: a rounded panel holding the list
// grid in skinned mode, a vertical bar with the action buttons and levels, a
// horizontal bar with the counters, a sort bar with up to two sort cursors,
// and a free zone that shows a message under the last row. Its rules that
// need no window are in modeles/ListeSkinGeometrie.h and modeles/TrisListe.h.
// Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "console/controls/CvAscenseurListe.h"
#include "console/controls/CvInfoColonnes.h"
#include "console/controls/CvPanelArrondi.h"
#include "console/controls/Evenements.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/TrisListe.h"
#include "console/controls/modeles/VclListeModele.h"
#include "foundation/objets/ObjetInterfacable.h"

class QLabel;

namespace tessaron {

class TKiVStringList;
class TGlisserDeposer;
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

using TSkinHintEvent = std::function<UString(QObject* Sender, int32_t AColonne, int32_t ALigne, UString& ANomCol,
                                             int32_t& ALargeurSup)>;
using TAutoriserHintEvent = std::function<bool(QObject* Sender, int32_t ANumLigne, const UString& ANomCol)>;
using TTrisEvent = std::function<void(QObject* Sender, TypeTrisChanges ATris)>;

class TCvSkinListe : public TCvPanelArrondi, public virtual ISkinnable, public IListeSkinneeProprietaire {
 public:
  // Bottom-right corner at radius 8, both bars, the copy button alone,
  // no levels, no sort cursor, colours of the set "Olive".
  explicit TCvSkinListe(QWidget* AParent = nullptr);
  ~TCvSkinListe() override;

  TKiVStringList& Liste() const { return *FListe; }

  // The skin: its colour set replaces "Olive", the pictures are recoloured.
  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  void SetCvSkinData(TCvbsSkinData* ASkinData) override { FCvSkinInformations.SetCvSkinData(ASkinData); }
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FCvSkinInformations.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FCvSkinInformations.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override { FCvSkinInformations.ResetSkinData(ATraiteControleFils); }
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
  TNotifyEvent OnClick, OnDblClick, OnTopLeftChanged, OnRowCountChanged, OnColWidthsChanged, SurSelection,
      SurAfficherInfos;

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
  void LierEvenements();
  void RerouterGlisser(QWidget* AControle);
  QWidget* SourceGlisser(QWidget* ASource);
  void AfficherInfos();
  void OublierHint();
  void ReconstruireMenuTri();
  void PlacerCurseur(TypeTris ATri);

  TCvCustomSkinnable FCvSkinInformations;
  std::vector<std::unique_ptr<TBitmap>> FImagesOlive;
  TKiVStringList* FListe;
  TCvAscenseurVListe* FBarreV;
  TCvAscenseurHListe* FBarreH;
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
  UString FColonneCliquee;
  UString FHintCellule;
  TPoint FCelluleHint{-1, -1};
  bool FDisposition = false;
};

}  // namespace tessaron
