// The skinned check tree: a tree view whose nodes are check boxes, radio
// buttons or labels linked by their kind (checking one enables, disables,
// checks or unchecks others), whose ordered siblings can be moved by drag and
// drop or by two arrow buttons along a TOrdresNodeTreeControl, on a rounded
// skinned panel with the library's skinned scroll bars in place of the
// view's own. Each node's data lives as long as its node. Main thread only.
#pragma once

#include <QImage>
#include <QPoint>
#include <QTreeWidget>
#include <atomic>
#include <memory>
#include <vector>

#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

class TOrdresNodeTreeControl;
class TGlisserDeposer;
class TCvbsSkinScrollBar;
class TCvFlatBoutonImage;
class TCvbsSkinData;
class TCvSkinTreeControl;

// cCaseCocherLier: at least one of its linked siblings stays checked;
// cCaseCocherPropager: checks its descendants, checked while a child is.
enum TypeControlNoeud : uint8_t {
  cCaseCocherLier,
  cCaseCocherPropager,
  cCaseCocher,
  cRadioBouton,
  cLibelle
};

// The node pictures in the order of the view's image list, then the state
// pictures (the first state picture is the empty one).
enum TImageNoeud : int32_t {
  inBoiteNonCocheeActive,
  inBoiteCocheeActive,
  inBoiteNonCocheeInactive,
  inBoiteCocheeInactive,
  inBoiteNonCocheeEnfoncee,
  inBoiteCocheeEnfoncee,
  inBoutonRadioNonCocheActif,
  inBoutonRadioCocheActif,
  inBoutonRadioNonCocheInactif,
  inBoutonRadioCocheInactif,
  inBoutonRadioNonCocheEnfonce,
  inBoutonRadioCocheEnfonce,
  inDeploiementIcone,
  KNombreImagesNoeud
};
enum TImageEtat : int32_t {
  ieVide,
  ieDeploiementArbreVide,
  ieDeploiementArbreFerme,
  ieDeploiementArbreOuvert,
  ieDeploiementArbreOuvertGonfle,
  ieDeploiementArbreFermeGonfle,
  KNombreImagesEtat
};
// The pictures' names by those numbers (the empty state picture has none).
UStringView NomImageNoeud(int32_t AIndex);
UStringView NomImageEtat(int32_t AIndex);

// One node's data; the node's item owns it.
class TCvSkinDataNoeud {
 public:
  TCvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent,
                   TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne);
  ~TCvSkinDataNoeud();
  TCvSkinDataNoeud(const TCvSkinDataNoeud&) = delete;
  TCvSkinDataNoeud& operator=(const TCvSkinDataNoeud&) = delete;

  TOrdresNodeTreeControl* OrdresNoeud() const { return FOrdresNoeud; }
  int32_t ElementOrdonne() const { return FElementOrdonne; }
  TypeControlNoeud NodeTypeControl() const { return FTypeControl; }
  int32_t Ident() const { return FIdent; }
  // The element's position in the ordering; -1 without one or when absent.
  int32_t GetOrdre() const;
  // The node's picture (TImageNoeud), AEtatClicke: the pressed look.
  int32_t ImageIndex(bool AEtatClicke) const;
  // Node data alive in the process (tests check that none outlive nodes).
  static int64_t NombreInstances() { return FInstances.load(); }

  bool FReductionPossible = true;
  UString FFontName = u"Arial";
  TFontStyles FFontStyles;
  bool FAvecHint = false;
  UString FTexteHint;
  bool FCheck = false;
  bool FValide = true;
  bool FManuel = false;
  TColor FFontColorValide = clBlack;
  TColor FFontColorNonValide = clGrayText;

 private:
  TOrdresNodeTreeControl* FOrdresNoeud;
  int32_t FElementOrdonne;
  TypeControlNoeud FTypeControl;
  int32_t FIdent;
  static inline std::atomic<int64_t> FInstances{0};
};

// The inner tree view. Its own scroll bars stay hidden; the container's
// skinned bars follow it (MettreAJourBarres).
class TCvSkinTreeControlFixe : public QTreeWidget {
 public:
  enum TZone : uint8_t { zMorte, zDeploiement, zGlisser, zCoche };

  explicit TCvSkinTreeControlFixe(TCvSkinTreeControl* AConteneur, QWidget* AParent);
  ~TCvSkinTreeControlFixe() override;

  static TCvSkinDataNoeud* Donnees(const QTreeWidgetItem* ANoeud);
  // A new node owning AData, last child of AParent (nil: a root).
  QTreeWidgetItem* NouveauNoeud(QTreeWidgetItem* AParent, std::unique_ptr<TCvSkinDataNoeud> AData,
                                UStringView ATexte);

  void AppliquerCoche(QTreeWidgetItem* ANoeud, bool AValeur, int32_t AMode);
  void Basculer(QTreeWidgetItem* ANoeud);
  void MettreAJourValidite(QTreeWidgetItem* ANoeud);
  // Enablement of ANoeud alone from its parent.
  void ValiditeDepuisParent(QTreeWidgetItem* ANoeud);
  // Forgets the container and its bars (the container's destruction).
  void Detacher();
  // Removes every node (their data with them).
  void ViderNoeuds();
  // The selected node, nil when none.
  QTreeWidgetItem* Selection() const;
  void AttacherBarreVerticale(TCvbsSkinScrollBar* ABarre);
  void AttacherBarreHorizontale(TCvbsSkinScrollBar* ABarre);
  void MettreAJourBarres();
  bool Deplacer(QTreeWidgetItem* ANoeud, QTreeWidgetItem* ACible, bool AAvant);
  // Stable sort of AParent's children (nil: the roots) by GetOrdre, and of
  // their descendants with ARecursif.
  void Trier(QTreeWidgetItem* AParent, bool ARecursif);
  TZone Zone(QTreeWidgetItem* ANoeud, int32_t AX) const;
  // The check zone: without state pictures, all but the dead zone.
  bool DansCoche(QTreeWidgetItem* ANoeud, int32_t AX) const;
  // Where the node's text is drawn, in the viewport.
  QRect RectTexte(QTreeWidgetItem* ANoeud) const;
  // The node's state picture (TImageEtat).
  int32_t ImageEtat(QTreeWidgetItem* ANoeud) const;
  // The sibling of the drag node that a drop at APoint would go before or
  // after, nil when refused.
  QTreeWidgetItem* CibleDepot(TPoint APoint) const;

  // Zones and pictures: state pictures shown (collapsing offered).
  bool AvecEtats() const { return FAvecEtats; }
  void SetAvecEtats(bool AValeur);
  bool HorizontaleAutorisee() const { return FHorizontaleAutorisee; }
  void SetHorizontaleAutorisee(bool AValeur) { FHorizontaleAutorisee = AValeur; }
  bool ModeGlisser() const { return FModeGlisser; }
  void SetModeGlisser(bool AValeur);
  TGlisserDeposer& Glisseur() { return *FGlisseur; }
  TColor CouleurTraitInsertion() const { return FCouleurTrait; }
  void SetCouleurTraitInsertion(TColor AValeur) { FCouleurTrait = AValeur; }
  QTreeWidgetItem* NoeudGlisse() const { return FNoeudGlisse; }
  QTreeWidgetItem* NoeudTrait() const { return FNoeudTrait; }
  bool TraitAuDessus() const { return FTraitAuDessus; }
  bool Presse() const { return FPresse; }
  // The pictures drawn (the container fills them from the skin).
  std::vector<QImage> FImages;
  std::vector<QImage> FImagesEtat;

  TMouseEvent OnMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void keyReleaseEvent(QKeyEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

 private:
  void AppliquerLier(QTreeWidgetItem* ANoeud, bool AValeur);
  void AppliquerPropager(QTreeWidgetItem* ANoeud, bool AValeur, int32_t AMode);
  void AppliquerRadio(QTreeWidgetItem* ANoeud, bool AValeur);
  void ValiditeAscendants(QTreeWidgetItem* ANoeud);
  int32_t Decalage(QTreeWidgetItem* ANoeud) const;
  void GlisserAuDessus(TPoint APoint, bool& AAccepte);
  void Deposer(TPoint APoint);
  void Defiler(TPoint APoint);

  TCvSkinTreeControl* FConteneur;
  bool FEnMiseAJour = false;
  TCvbsSkinScrollBar* FBarreV = nullptr;
  TCvbsSkinScrollBar* FBarreH = nullptr;
  bool FHorizontaleAutorisee = false;
  QTreeWidgetItem* FNoeudGlisse = nullptr;
  QTreeWidgetItem* FNoeudSurvole = nullptr;
  QTreeWidgetItem* FNoeudPresse = nullptr;
  QTreeWidgetItem* FNoeudTrait = nullptr;
  bool FTraitAuDessus = false;
  TColor FCouleurTrait = clHighlight;
  bool FPresse = false;
  bool FDoubleClicLibelle = false;
  bool FAvecEtats = false;
  bool FModeGlisser = false;
  QPoint FDepartGlisser;
  std::unique_ptr<TGlisserDeposer> FGlisseur;
};

// The container: rounded skinned panel, white inner panel, the view, the
// skinned bars and, for reordering, the up and down arrow buttons.
class TCvSkinTreeControl : public TCvCustomPanelArrondi, public virtual ISkinnable {
 public:
  explicit TCvSkinTreeControl(QWidget* AParent = nullptr);
  ~TCvSkinTreeControl() override;

  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  void SetCvSkinData(TCvbsSkinData* ASkinData) override {
    FCvSkinInformations.SetCvSkinData(ASkinData);
  }
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCvSkinInformations.GetOnInitialiseSkinData();
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FCvSkinInformations.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override {
    FCvSkinInformations.ResetSkinData(ATraiteControleFils);
  }
  TCvCustomSkinnable& CvSkinInformations() { return FCvSkinInformations; }

  int32_t Indent() const;
  void SetIndent(int32_t AValeur);
  int32_t EcartGauche() const { return FEcartGauche; }
  void SetEcartGauche(int32_t AValeur);
  int32_t EcartHaut() const { return FEcartHaut; }
  void SetEcartHaut(int32_t AValeur);
  bool AvecChoixReduction() const { return FAvecChoixReduction; }
  void SetAvecChoixReduction(bool AValeur);
  bool AvecGlisserDeplacer() const { return FAvecGlisserDeplacer; }
  void SetAvecGlisserDeplacer(bool AValeur);
  bool AvecScrollBarHorizontal() const { return FAvecScrollBarHorizontal; }
  void SetAvecScrollBarHorizontal(bool AValeur);
  bool ToutDeploye() const { return FToutDeploye; }
  void SetToutDeploye(bool AValeur) { FToutDeploye = AValeur; }
  bool TraitInsertionSkin() const { return FTraitInsertionSkin; }
  void SetTraitInsertionSkin(bool AValeur) { FTraitInsertionSkin = AValeur; }
  TColor CouleurTraitInsertion() const;
  void SetCouleurTraitInsertion(TColor AValeur);

  QTreeWidgetItem* AjouterNoeud(QTreeWidgetItem* AParent, TypeControlNoeud AType, bool ACoche,
                                UStringView ATexte, int32_t AIdent, TOrdresNodeTreeControl* AOrdres,
                                int32_t AElement, bool AReductible);
  // Removes every node with its data.
  void Vider();
  bool EstCoche(int32_t AIdent) const;
  bool EstValide(int32_t AIdent) const;
  TCvSkinDataNoeud* DonneesNoeud(int32_t AIdent) const;
  QTreeWidgetItem* NoeudParIdent(int32_t AIdent) const;
  void Cocher(int32_t AIdent, bool AValeur);
  QTreeWidgetItem* NoeudEn(int32_t AX, int32_t AY) const;
  QTreeWidgetItem* PremierNoeud() const;
  void ToutDeployer();
  void ToutReduire();
  void Selectionner(QTreeWidgetItem* ANoeud);
  void MonterSelection();
  void DescendreSelection();
  void MettreAJourBoutons();
  // Places the panel, the view, the bars and the buttons.
  void Disposer();
  // The corners the visible bars call for.
  TCoinsArrondis CoinsDesBarres() const;

  TCvSkinTreeControlFixe& Vue() { return *FVue; }
  QWidget& PanelInterieur() { return *FPanel; }
  TCvbsSkinScrollBar& BarreVerticale() { return *FVScroll; }
  TCvbsSkinScrollBar& BarreHorizontale() { return *FHScroll; }
  TCvFlatBoutonImage& BoutonHaut() { return *FBoutonHaut; }
  TCvFlatBoutonImage& BoutonBas() { return *FBoutonBas; }

  TMouseEvent OnMouseUp;

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);
  void ChargerImages(TCvbsSkinData* ASkinData);

  TCvCustomSkinnable FCvSkinInformations;
  QWidget* FPanel = nullptr;
  TCvSkinTreeControlFixe* FVue = nullptr;
  TCvFlatBoutonImage* FBoutonHaut = nullptr;
  TCvFlatBoutonImage* FBoutonBas = nullptr;
  TCvbsSkinScrollBar* FHScroll = nullptr;
  TCvbsSkinScrollBar* FVScroll = nullptr;
  int32_t FEcartGauche = 1;
  int32_t FEcartHaut = 0;
  bool FAvecChoixReduction = false;
  bool FAvecGlisserDeplacer = false;
  bool FAvecScrollBarHorizontal = false;
  bool FToutDeploye = true;
  bool FTraitInsertionSkin = true;
};

}  // namespace tessaron
