/*
 * Builds a skinned tree of check boxes, radio buttons and labels: a view that does its own hit
 * testing, drawing and toggling, inside a rounded panel that adds scroll bars, arrow buttons and
 * skin colours. Each node owns a data object holding its check, its enabled state and its place in
 * a shared order object. A click goes through Zone to Basculer, AppliquerCoche and then
 * MettreAJourValidite, so enabled states follow the checks. Moves by drag or arrow button go
 * through Deplacer, which changes the order object and sorts the siblings again. MettreAJourBarres
 * and Disposer keep the bars, the view and the panel in step.
 */
#include "console/controls/listes/CvSkinTreeControl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <utility>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/listes/GlisserDeposer.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/OrdresNodeTreeControl.h"

namespace tessaron {

namespace {

// The order matters to ImageIndex: each family of six runs active, inactive, pressed, and each of
// these is a pair, unchecked then checked. That is why it can add 2 for disabled, 4 for pressed
// and 1 for checked.
constexpr std::array<UStringView, KNombreImagesNoeud> KNomsImagesNoeud{
    u"BoiteNonCocheeActive",     u"BoiteCocheeActive",          u"BoiteNonCocheeInactive",
    u"BoiteCocheeInactive",      u"BoiteNonCocheeEnfoncee",     u"BoiteCocheeEnfoncee",
    u"BoutonRadioNonCocheActif", u"BoutonRadioCocheActif",      u"BoutonRadioNonCocheInactif",
    u"BoutonRadioCocheInactif",  u"BoutonRadioNonCocheEnfonce", u"BoutonRadioCocheEnfonce",
    u"DeploiementIcone"};
// Same positions as FImagesEtat, whose first slot ChargerImages fills with a transparent picture
// instead of loading one.
constexpr std::array<UStringView, KNombreImagesEtat> KNomsImagesEtat{
    u"",
    u"DeploiementArbreVide",
    u"DeploiementArbreFerme",
    u"DeploiementArbreOuvert",
    u"DeploiementArbreOuvertGonfle",
    u"DeploiementArbreFermeGonfle"};

// Widths of a row's parts: state picture, check picture, gap before the text.
constexpr int32_t KLargeurEtat = 9;
// Also used by drawRow as the picture's height when it centres it in the row.
constexpr int32_t KLargeurImage = 11;
constexpr int32_t KEcartTexte = 3;
// NouveauNoeud gives this height to each node it makes, which setUniformRowHeights in the view's
// constructor relies on.
constexpr int32_t KHauteurLigne = 16;
// Height in pixels of the bands at the top and bottom of the view where a drag scrolls it.
constexpr int32_t KMargeDefilement = 10;

// The type tag that lets Donnees recognise a TNoeudArbre before its static_cast. Qt leaves the
// values from UserType up to applications.
constexpr int KTypeNoeud = QTreeWidgetItem::UserType + 211;

// A node owning its data: removing the node frees it.
class TNoeudArbre : public QTreeWidgetItem {
 public:
  // The tag must be passed here: a node built without it would be seen by Donnees as having no
  // data.
  explicit TNoeudArbre(std::unique_ptr<TCvSkinDataNoeud> AData)
      : QTreeWidgetItem(KTypeNoeud), FData(std::move(AData)) {}
  std::unique_ptr<TCvSkinDataNoeud> FData;
};

// Counts the node itself, so a root is at level 1, its child at level 2, and a null node at 0.
// Decalage subtracts 1 for that reason.
int32_t Niveau(const QTreeWidgetItem* ANoeud) {
  int32_t LNiveau = 0;
  for (const QTreeWidgetItem* n = ANoeud; n != nullptr; n = n->parent()) ++LNiveau;
  return LNiveau;
}

// The children of AParent, or the roots of AVue.
std::vector<QTreeWidgetItem*> Enfants(QTreeWidgetItem* AParent, const QTreeWidget& AVue) {
  // A snapshot, so Trier can take the nodes out of the tree and still walk the list.
  std::vector<QTreeWidgetItem*> LListe;
  const int n = AParent ? AParent->childCount() : AVue.topLevelItemCount();
  LListe.reserve(size_t(n));
  for (int i = 0; i < n; ++i) LListe.push_back(AParent ? AParent->child(i) : AVue.topLevelItem(i));
  return LListe;
}

// Strict: the search starts at the parent, so a node is not its own descendant. A null node gives
// false.
bool EstDescendant(const QTreeWidgetItem* ANoeud, const QTreeWidgetItem* AAncetre) {
  for (const QTreeWidgetItem* n = ANoeud ? ANoeud->parent() : nullptr; n != nullptr;
       n = n->parent()) {
    if (n == AAncetre) return true;
  }
  return false;
}

// Closes the whole subtree, so opening the node again shows one level and not the branches that
// were open before.
void ReduireAvecDescendants(QTreeWidgetItem* ANoeud) {
  for (int i = 0; i < ANoeud->childCount(); ++i) ReduireAvecDescendants(ANoeud->child(i));
  ANoeud->setExpanded(false);
}

// Records the subtree, open or closed, parent first, so Trier can put it back after moving the
// nodes.
void NoterDeploiement(QTreeWidgetItem* ANoeud,
                      std::vector<std::pair<QTreeWidgetItem*, bool>>& AEtats) {
  AEtats.emplace_back(ANoeud, ANoeud->isExpanded());
  for (int i = 0; i < ANoeud->childCount(); ++i) NoterDeploiement(ANoeud->child(i), AEtats);
}

}  // namespace

// An index outside the table gives an empty view and not an out-of-range read.
UStringView NomImageNoeud(int32_t AIndex) {
  return AIndex >= 0 && AIndex < KNombreImagesNoeud ? KNomsImagesNoeud[size_t(AIndex)]
                                                    : UStringView{};
}

UStringView NomImageEtat(int32_t AIndex) {
  return AIndex >= 0 && AIndex < KNombreImagesEtat ? KNomsImagesEtat[size_t(AIndex)]
                                                   : UStringView{};
}

// --- TCvSkinDataNoeud -------------------------------------------------------

TCvSkinDataNoeud::TCvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent,
                                   TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne)
    : FOrdresNoeud(AOrdresNoeud),
      FElementOrdonne(AElementOrdonne),
      FTypeControl(ATypeControl),
      FIdent(AIdent) {
  // Balanced by the destructor, so the counter follows the data objects alive. Since a node owns
  // its data, emptying the tree brings its share back down.
  ++FInstances;
}

TCvSkinDataNoeud::~TCvSkinDataNoeud() {
  --FInstances;
}

// -1 means the node has no rank, here because it has no order object. CibleDepot,
// MettreAJourBoutons and MonterSelection all treat -1 as not movable or not a target.
int32_t TCvSkinDataNoeud::GetOrdre() const {
  return FOrdresNoeud ? FOrdresNoeud->GetOrdre(FElementOrdonne) : -1;
}

// Example: an enabled, checked radio button held down gives the radio base + 4 + 1, the sixth of
// its family, "BoutonRadioCocheEnfonce". A label has one picture whatever its state.
int32_t TCvSkinDataNoeud::ImageIndex(bool AEtatClicke) const {
  if (FTypeControl == cLibelle) return inDeploiementIcone;
  const int32_t LBase =
      FTypeControl == cRadioBouton ? inBoutonRadioNonCocheActif : inBoiteNonCocheeActive;
  const int32_t LCoche = FCheck ? 1 : 0;
  // Tested before the pressed state, so a disabled node never shows as pressed.
  if (!FValide) return LBase + 2 + LCoche;
  return LBase + (AEtatClicke ? 4 : 0) + LCoche;
}

// --- TCvSkinTreeControlFixe -------------------------------------------------

TCvSkinTreeControlFixe::TCvSkinTreeControlFixe(TCvSkinTreeControl* AConteneur, QWidget* AParent)
    : QTreeWidget(AParent), FConteneur(AConteneur) {
  setObjectName(QStringLiteral("TreeControl"));
  setFrameShape(QFrame::NoFrame);
  setHeaderHidden(true);
  setColumnCount(1);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  setRootIsDecorated(false);
  // Qt's own expansion by the user is off. Nodes open and close through mousePressEvent and
  // mouseDoubleClickEvent, which respect FReductionPossible.
  setItemsExpandable(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The view's own bars are never shown but still hold the real range and position.
  // MettreAJourBarres copies them to the skin's bars, and those write their value back here.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setUniformRowHeights(true);
  // Without tracking, move events would come just while a button is held, and the hover picture
  // and the hints of mouseMoveEvent would not work.
  setMouseTracking(true);
  QPalette LPalette = palette();
  LPalette.setColor(QPalette::Base, Qt::white);
  setPalette(LPalette);
  FGlisseur = std::make_unique<TGlisserDeposer>(viewport());
  FGlisseur->SetOnDragOver(
      [this](QWidget*, QWidget* ASource, int32_t AX, int32_t AY, TDragState, bool& AAccepte) {
        // Nodes can be dropped just within their own tree: a drag from another widget is refused
        // before FNoeudGlisse is looked at.
        if (ASource != viewport()) {
          AAccepte = false;
          return;
        }
        GlisserAuDessus({AX, AY}, AAccepte);
      });
  FGlisseur->OnDragDrop = [this](QWidget*, QWidget*, int32_t AX, int32_t AY) { Deposer({AX, AY}); };
  // Runs at the end of a drag, so an abandoned one leaves neither a dragged node nor an insertion
  // line behind.
  FGlisseur->OnEndDrag = [this](QWidget*, QWidget*, int32_t, int32_t) {
    FNoeudGlisse = nullptr;
    FNoeudTrait = nullptr;
    viewport()->update();
  };
  connect(this, &QTreeWidget::currentItemChanged, this, [this] {
    MettreAJourBarres();
    viewport()->update();
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this] { MettreAJourBarres(); });
  connect(this, &QTreeWidget::itemCollapsed, this, [this] { MettreAJourBarres(); });
}

TCvSkinTreeControlFixe::~TCvSkinTreeControlFixe() {
  // The manager watches the viewport: gone before it.
  FGlisseur.reset();
}

// Accepts null and nodes of another type, giving null for both. Callers use this to pass the
// result of itemAt or parent() straight in and test once.
TCvSkinDataNoeud* TCvSkinTreeControlFixe::Donnees(const QTreeWidgetItem* ANoeud) {
  if (ANoeud == nullptr || ANoeud->type() != KTypeNoeud) return nullptr;
  return static_cast<const TNoeudArbre*>(ANoeud)->FData.get();
}

// AData must not be null: its font name is read just below, through the node because the pointer
// has been moved. The tree takes ownership of the node, and the node of its data.
QTreeWidgetItem* TCvSkinTreeControlFixe::NouveauNoeud(QTreeWidgetItem* AParent,
                                                      std::unique_ptr<TCvSkinDataNoeud> AData,
                                                      UStringView ATexte) {
  auto* LNoeud = new TNoeudArbre(std::move(AData));
  LNoeud->setText(0, VersQString(ATexte));
  QFont LPolice = font();
  LPolice.setFamily(VersQString(LNoeud->FData->FFontName));
  // The column sizes itself to its contents, so this width feeds the horizontal scroll range. A
  // text 40 pixels wide gives 9 + 11 + 3 + 40 + 2 = 65. Room for the state picture is counted even
  // when states are off.
  const int32_t LLargeur = KLargeurEtat + KLargeurImage + KEcartTexte +
                           QFontMetrics(LPolice).horizontalAdvance(LNoeud->text(0)) + 2;
  LNoeud->setSizeHint(0, QSize(LLargeur, KHauteurLigne));
  if (AParent) {
    AParent->addChild(LNoeud);
  } else {
    addTopLevelItem(LNoeud);
  }
  return LNoeud;
}

// After this the view is inert towards its container: MettreAJourBarres returns at once on the
// null bars, and the calls to FConteneur are skipped by their tests.
void TCvSkinTreeControlFixe::Detacher() {
  FConteneur = nullptr;
  FBarreV = FBarreH = nullptr;
}

// The node pointers are dropped before clear() frees the nodes, so that an event or a paint raised
// meanwhile cannot follow a dangling one.
void TCvSkinTreeControlFixe::ViderNoeuds() {
  FNoeudGlisse = FNoeudSurvole = FNoeudPresse = FNoeudTrait = nullptr;
  FPresse = false;
  clear();
}

// Qt's current item can be unselected. Just a node that is both current and selected counts, and
// null means nothing to toggle or move.
QTreeWidgetItem* TCvSkinTreeControlFixe::Selection() const {
  QTreeWidgetItem* LNoeud = currentItem();
  return LNoeud && LNoeud->isSelected() ? LNoeud : nullptr;
}

// The manager stays manual: the view starts the drag itself, only from a
// node pressed on its drag zone.
void TCvSkinTreeControlFixe::SetModeGlisser(bool AValeur) {
  FGlisseur->SetDragMode(dmManual);
  FModeGlisser = AValeur;
}

void TCvSkinTreeControlFixe::SetAvecEtats(bool AValeur) {
  FAvecEtats = AValeur;
  viewport()->update();
}

// --- Checks -------------------------------------------------------------

void TCvSkinTreeControlFixe::AppliquerCoche(QTreeWidgetItem* ANoeud, bool AValeur, int32_t AMode) {
  // AMode tells AppliquerPropager where the change comes from: 1 starts at this node and goes both
  // down and up, 2 comes from the parent and goes down, 0 comes from a child and goes up. The
  // other kinds ignore it.
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  if (d == nullptr) return;
  switch (d->NodeTypeControl()) {
    case cCaseCocherLier:
      AppliquerLier(ANoeud, AValeur);
      break;
    case cCaseCocherPropager:
      AppliquerPropager(ANoeud, AValeur, AMode);
      break;
    case cCaseCocher:
      d->FCheck = AValeur;
      break;
    case cRadioBouton:
      // A radio button cannot be unchecked directly: it loses its check when a sibling radio
      // button is checked.
      if (AValeur) AppliquerRadio(ANoeud, AValeur);
      break;
    case cLibelle:
      break;
  }
  viewport()->update();
}

void TCvSkinTreeControlFixe::AppliquerLier(QTreeWidgetItem* ANoeud, bool AValeur) {
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  // Linked check boxes keep at least one of the group checked. Checking is free; unchecking the
  // last one hands the check to the first other linked sibling. With A checked and B and C not,
  // unchecking A checks B.
  if (AValeur) {
    d->FCheck = true;
    return;
  }
  const std::vector<QTreeWidgetItem*> LFreres = Enfants(ANoeud->parent(), *this);
  if (LFreres.size() < 2) return;
  QTreeWidgetItem* LPremierLie = nullptr;
  bool LAutreCoche = false;
  for (QTreeWidgetItem* f : LFreres) {
    TCvSkinDataNoeud* df = Donnees(f);
    if (f == ANoeud || df == nullptr || df->NodeTypeControl() != cCaseCocherLier) continue;
    if (LPremierLie == nullptr) LPremierLie = f;
    LAutreCoche = LAutreCoche || df->FCheck;
  }
  // No other linked sibling could take the check over, so the request is ignored and the node
  // keeps its state.
  if (LPremierLie == nullptr) return;
  d->FCheck = false;
  if (!LAutreCoche) {
    Donnees(LPremierLie)->FCheck = true;
    // The caller refreshes the node it changed, not this sibling, whose children may just have
    // become enabled.
    MettreAJourValidite(LPremierLie);
  }
}

void TCvSkinTreeControlFixe::AppliquerPropager(QTreeWidgetItem* ANoeud, bool AValeur,
                                               int32_t AMode) {
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  // A manual or disabled node keeps its check, and stops the change there: neither its children
  // nor its parent hear of it.
  if (d->FManuel || !d->FValide) return;
  if (FAvecEtats && AValeur) ANoeud->setExpanded(true);
  // Skipped when the change climbs from a child; otherwise checking one child would check all its
  // siblings through the parent.
  if (AMode != 0) {
    for (int i = 0; i < ANoeud->childCount(); ++i) AppliquerCoche(ANoeud->child(i), AValeur, 2);
  }
  // Must come before the scan of the siblings below, which reads this node's new value along with
  // the others.
  d->FCheck = AValeur;
  QTreeWidgetItem* LParent = ANoeud->parent();
  if (LParent && AMode != 2) {
    TCvSkinDataNoeud* dp = Donnees(LParent);
    bool v = AValeur;
    // A parent is checked while at least one child is. With A and B checked, unchecking A still
    // finds B, so the parent stays checked; unchecking B then finds none and the parent is
    // unchecked.
    if (!v) {
      for (int i = 0; i < LParent->childCount() && !v; ++i) {
        const TCvSkinDataNoeud* de = Donnees(LParent->child(i));
        v = de && de->FCheck;
      }
    }
    // The climb stops at the first ancestor that already agrees. Mode 0 keeps the change from
    // coming back down.
    if (dp && v != dp->FCheck) {
      AppliquerCoche(LParent, v, 0);
      MettreAJourValidite(LParent);
    }
  } else if (LParent == nullptr && AMode == 0) {
    MettreAJourValidite(ANoeud);
    viewport()->update();
  }
}

void TCvSkinTreeControlFixe::AppliquerRadio(QTreeWidgetItem* ANoeud, bool) {
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  // Checking a checked button again changes nothing. Otherwise the sibling radio buttons are
  // cleared first, and each one's subtree is refreshed because its children's enabled state can
  // depend on its check.
  if (d->FCheck) return;
  for (QTreeWidgetItem* f : Enfants(ANoeud->parent(), *this)) {
    TCvSkinDataNoeud* df = Donnees(f);
    if (f == ANoeud || df == nullptr || df->NodeTypeControl() != cRadioBouton) continue;
    df->FCheck = false;
    MettreAJourValidite(f);
  }
  d->FCheck = true;
}

void TCvSkinTreeControlFixe::Basculer(QTreeWidgetItem* ANoeud) {
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  // The user's path, from mouse or keyboard: a disabled node or a label is left alone. Cocher, the
  // programmatic path, goes to AppliquerCoche without this test.
  if (d == nullptr || !d->FValide || d->NodeTypeControl() == cLibelle) return;
  AppliquerCoche(ANoeud, !d->FCheck, 1);
  // After the check, since the children's enabled state is derived from it.
  MettreAJourValidite(ANoeud);
  viewport()->update();
}

void TCvSkinTreeControlFixe::ValiditeDepuisParent(QTreeWidgetItem* ANoeud) {
  TCvSkinDataNoeud* d = Donnees(ANoeud);
  const TCvSkinDataNoeud* dp = Donnees(ANoeud ? ANoeud->parent() : nullptr);
  // A root has no parent data and keeps the state it has.
  if (d == nullptr || dp == nullptr) return;
  // A manual propagating box keeps the enabled state it was given, whatever its parent's.
  if (d->NodeTypeControl() == cCaseCocherPropager && d->FManuel) return;
  // The parent must be enabled, and also checked unless the node is a propagating box or the
  // parent a label. Under an enabled but unchecked box, a plain check box is disabled while a
  // propagating one stays enabled.
  d->FValide = (dp->FCheck || d->NodeTypeControl() == cCaseCocherPropager ||
                dp->NodeTypeControl() == cLibelle) &&
               dp->FValide;
}

void TCvSkinTreeControlFixe::MettreAJourValidite(QTreeWidgetItem* ANoeud) {
  if (ANoeud == nullptr) return;
  // The node before its children, because each child reads its parent's result. Then the way up,
  // because a propagating ancestor depends in turn on its children.
  ValiditeDepuisParent(ANoeud);
  for (int i = 0; i < ANoeud->childCount(); ++i) MettreAJourValidite(ANoeud->child(i));
  ValiditeAscendants(ANoeud);
}

// A propagating check box with children is enabled while one of them is, up
// to the root.
void TCvSkinTreeControlFixe::ValiditeAscendants(QTreeWidgetItem* ANoeud) {
  for (QTreeWidgetItem* p = ANoeud->parent(); p != nullptr; p = p->parent()) {
    TCvSkinDataNoeud* dp = Donnees(p);
    // Nodes of another kind are passed over, not a stop: a propagating box further up is still
    // recomputed.
    if (dp == nullptr || dp->NodeTypeControl() != cCaseCocherPropager || p->childCount() == 0)
      continue;
    bool LValide = false;
    for (int i = 0; i < p->childCount() && !LValide; ++i) {
      const TCvSkinDataNoeud* de = Donnees(p->child(i));
      LValide = de && de->FValide;
    }
    dp->FValide = LValide;
  }
}

// --- Ordering -----------------------------------------------------------

void TCvSkinTreeControlFixe::Trier(QTreeWidgetItem* AParent, bool ARecursif) {
  // A null AParent sorts the roots.
  std::vector<QTreeWidgetItem*> LEnfants = Enfants(AParent, *this);
  std::vector<QTreeWidgetItem*> LTries = LEnfants;
  std::stable_sort(LTries.begin(), LTries.end(),
                   [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                     const int32_t oa = Donnees(a) ? Donnees(a)->GetOrdre() : -1;
                     const int32_t ob = Donnees(b) ? Donnees(b)->GetOrdre() : -1;
                     return oa != -1 && ob != -1 && oa < ob;
                   });
  // When the order is already right the tree is left untouched, which spares the removal and its
  // signals.
  if (LTries != LEnfants) {
    // Taking the nodes out forgets their expansion and the current node.
    QTreeWidgetItem* LCourant = currentItem();
    std::vector<std::pair<QTreeWidgetItem*, bool>> LEtats;
    for (QTreeWidgetItem* e : LEnfants) NoterDeploiement(e, LEtats);
    QList<QTreeWidgetItem*> LListe;
    for (QTreeWidgetItem* e : LTries) LListe.append(e);
    if (AParent) {
      (void)AParent->takeChildren();
      AParent->addChildren(LListe);
    } else {
      while (topLevelItemCount() > 0) (void)takeTopLevelItem(0);
      addTopLevelItems(LListe);
    }
    // Possible just now: expansion belongs to the view, so the nodes must be back in the tree
    // first.
    for (auto& [n, e] : LEtats) n->setExpanded(e);
    if (LCourant) setCurrentItem(LCourant);
  }
  if (ARecursif) {
    // Goes through the sorted list, whose nodes are the same as before: they were moved, not
    // rebuilt, so pointers held elsewhere stay valid.
    for (QTreeWidgetItem* e : LTries) Trier(e, true);
  }
}

bool TCvSkinTreeControlFixe::Deplacer(QTreeWidgetItem* ANoeud, QTreeWidgetItem* ACible,
                                      bool AAvant) {
  const TCvSkinDataNoeud* d = Donnees(ANoeud);
  const TCvSkinDataNoeud* dc = Donnees(ACible);
  // Two nodes can be placed relative to each other just when they share one order object. False
  // means nothing was changed.
  if (d == nullptr || dc == nullptr || d->OrdresNoeud() == nullptr ||
      d->OrdresNoeud() != dc->OrdresNoeud()) {
    return false;
  }
  // The order object changes first; Trier then reads the new ranks through GetOrdre and moves the
  // siblings to match. The tree itself is never reordered by hand.
  if (!d->OrdresNoeud()->Inserer(d->ElementOrdonne(), dc->ElementOrdonne(), AAvant)) return false;
  Trier(ANoeud->parent(), false);
  setCurrentItem(ANoeud);
  // The node has new neighbours, on which the state of the arrow buttons depends.
  if (FConteneur) FConteneur->MettreAJourBoutons();
  return true;
}

// --- Zones --------------------------------------------------------------

int32_t TCvSkinTreeControlFixe::Decalage(QTreeWidgetItem* ANoeud) const {
  // With an indentation of 16, a node at level 3 scrolled by 10 starts at 16 * 2 - 10 = 22. With
  // the bar hidden the scroll counts as 0, which MettreAJourBarres makes true.
  const int32_t LBarre = FBarreH && !FBarreH->isHidden() ? horizontalScrollBar()->value() : 0;
  return indentation() * (Niveau(ANoeud) - 1) - LBarre;
}

TCvSkinTreeControlFixe::TZone TCvSkinTreeControlFixe::Zone(QTreeWidgetItem* ANoeud,
                                                           int32_t AX) const {
  const TCvSkinDataNoeud* d = Donnees(ANoeud);
  // A null node is a dead zone. The mouse handlers rely on this: any other zone means there is a
  // node with data.
  if (d == nullptr) return zMorte;
  const int32_t LDecalage = Decalage(ANoeud);
  if (AX < LDecalage) return zMorte;
  if (FAvecEtats && ANoeud->childCount() == 0 && AX < LDecalage + KLargeurEtat) return zMorte;
  // Example for an unscrolled root box with children, states on and drag mode on: x = 5 opens or
  // closes, x = 15 checks, x = 40 drags. For a label the opening zone is 20 pixels wide and so
  // takes in its icon as well.
  if (FAvecEtats && ANoeud->childCount() > 0 &&
      AX < LDecalage + (d->NodeTypeControl() == cLibelle ? 20 : KLargeurEtat)) {
    return zDeploiement;
  }
  if (FModeGlisser && AX > LDecalage + 20) return zGlisser;
  return zCoche;
}

bool TCvSkinTreeControlFixe::DansCoche(QTreeWidgetItem* ANoeud, int32_t AX) const {
  const TZone z = Zone(ANoeud, AX);
  // Without states, a press on the drag zone counts as one on the check too.
  return z == zCoche || (z == zGlisser && !FAvecEtats);
}

// --- Mouse and keyboard ---------------------------------------------------

void TCvSkinTreeControlFixe::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  FNoeudGlisse = nullptr;
  FNoeudPresse = nullptr;
  QTreeWidgetItem* LNoeud = itemAt(p);
  // LNoeud may be null in the empty area; Zone then gives zMorte and none of the branches below
  // touches it.
  const TZone z = Zone(LNoeud, p.x());
  if (z == zDeploiement) {
    if (LNoeud->isExpanded()) {
      // Opening is free, closing needs the node's permission.
      if (Donnees(LNoeud)->FReductionPossible) ReduireAvecDescendants(LNoeud);
    } else {
      LNoeud->setExpanded(true);
    }
  }
  if (z == zGlisser) {
    // The drag does not start yet: mouseMoveEvent waits until the mouse has moved far enough from
    // this point.
    FNoeudGlisse = LNoeud;
    FDepartGlisser = p;
  }
  if (z != zMorte && DansCoche(LNoeud, p.x())) {
    // Remembered so that the release applies to the node pressed, and so that drawRow shows the
    // pressed picture on it.
    FNoeudPresse = LNoeud;
    if (AEvenement->button() == Qt::LeftButton) FPresse = true;
  }
  // In drag mode the selection survives just when the drag zone of the selected node is pressed;
  // the release then selects anew.
  if (FModeGlisser && Selection() != FNoeudGlisse) {
    clearSelection();
    setCurrentItem(nullptr);
  }
  setFocus(Qt::MouseFocusReason);
  viewport()->update();
  if (FConteneur) FConteneur->MettreAJourBoutons();
}

void TCvSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  FPresse = false;
  // The pressed node receives the release even if the mouse has slid onto another row, but the
  // zone is judged by the x of the release.
  QTreeWidgetItem* LNoeud = FNoeudPresse ? FNoeudPresse : itemAt(p);
  FNoeudPresse = nullptr;
  viewport()->update();
  const TZone z = Zone(LNoeud, p.x());
  // Read and cleared before the early return below; otherwise the flag would outlive its double
  // click and cancel a later toggle.
  const bool LDoubleClic = FDoubleClicLibelle;
  FDoubleClicLibelle = false;
  if (z == zMorte || z == zDeploiement) return;
  if (Donnees(LNoeud)->FValide) {
    setCurrentItem(LNoeud);
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
  // In drag mode, a press that began on the drag zone selects the node without toggling it.
  if (!LDoubleClic && DansCoche(LNoeud, p.x()) && (!FModeGlisser || FNoeudGlisse == nullptr))
    Basculer(LNoeud);
  const TMouseButton LBouton = AEvenement->button() == Qt::RightButton    ? mbRight
                               : AEvenement->button() == Qt::MiddleButton ? mbMiddle
                                                                          : mbLeft;
  if (OnMouseUp) OnMouseUp(this, LBouton, 0, p.x(), p.y());
  if (FConteneur && FConteneur->OnMouseUp)
    FConteneur->OnMouseUp(FConteneur, LBouton, 0, p.x(), p.y());
  if (FConteneur) FConteneur->MettreAJourBoutons();
  MettreAJourBarres();
}

void TCvSkinTreeControlFixe::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  QTreeWidgetItem* LNoeud = itemAt(AEvenement->position().toPoint());
  const TCvSkinDataNoeud* d = Donnees(LNoeud);
  // Double clicks act on enabled labels. For the other kinds nothing happens here, and the release
  // that follows does the toggling.
  if (d == nullptr || d->NodeTypeControl() != cLibelle || !d->FValide) return;
  FDoubleClicLibelle = true;
  if (!LNoeud->isExpanded()) {
    LNoeud->setExpanded(true);
  } else if (d->FReductionPossible) {
    // Closes this node alone, unlike a click on its state picture, which closes the descendants
    // too.
    LNoeud->setExpanded(false);
  }
}

void TCvSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  // FNoeudGlisse is set just by a press on a drag zone, so moving from anywhere else cannot start
  // a drag. The distance test keeps a slightly shaky click from becoming one.
  if (FModeGlisser && FNoeudGlisse && (AEvenement->buttons() & Qt::LeftButton) &&
      !FGlisseur->Dragging() &&
      (p - FDepartGlisser).manhattanLength() >= QApplication::startDragDistance()) {
    FGlisseur->BeginDrag();
    return;
  }
  if (!FAvecEtats) return;
  QTreeWidgetItem* LNoeud = itemAt(p);
  const TCvSkinDataNoeud* d = Donnees(LNoeud);
  if (d && d->FAvecHint && RectTexte(LNoeud).contains(p)) {
    QToolTip::showText(AEvenement->globalPosition().toPoint(), VersQString(d->FTexteHint),
                       viewport());
  } else {
    QToolTip::hideText();
  }
  QTreeWidgetItem* LSurvole = Zone(LNoeud, p.x()) == zDeploiement ? LNoeud : nullptr;
  // Repaints when the hovered node changes, not at each mouse move.
  if (LSurvole != FNoeudSurvole) {
    FNoeudSurvole = LSurvole;
    viewport()->update();
  }
}

void TCvSkinTreeControlFixe::keyPressEvent(QKeyEvent* AEvenement) {
  const bool LTouche = AEvenement->key() == Qt::Key_Space || AEvenement->key() == Qt::Key_Return;
  if (LTouche && Selection()) {
    // The key just shows the node pressed; the toggle waits for the release, as with the mouse.
    // Auto-repeated presses therefore change nothing more.
    FPresse = true;
    viewport()->update();
    return;
  }
  QTreeWidget::keyPressEvent(AEvenement);
  // The base class may have moved the current node and scrolled the view to it.
  MettreAJourBarres();
}

void TCvSkinTreeControlFixe::keyReleaseEvent(QKeyEvent* AEvenement) {
  const bool LTouche = AEvenement->key() == Qt::Key_Space || AEvenement->key() == Qt::Key_Return;
  // While a key is held, Qt can send auto-repeat releases; without this test the node would flip
  // back and forth.
  if (LTouche && !AEvenement->isAutoRepeat() && Selection()) {
    FPresse = false;
    Basculer(Selection());
    return;
  }
  QTreeWidget::keyReleaseEvent(AEvenement);
}

void TCvSkinTreeControlFixe::focusOutEvent(QFocusEvent* AEvenement) {
  QTreeWidget::focusOutEvent(AEvenement);
  // Losing the focus drops the selection, and FPresse with it, since the key release may go to
  // another widget and leave the node drawn as pressed.
  clearSelection();
  setCurrentItem(nullptr);
  FPresse = false;
  viewport()->update();
  if (FConteneur) FConteneur->MettreAJourBoutons();
}

// --- Drag and drop --------------------------------------------------------

QTreeWidgetItem* TCvSkinTreeControlFixe::CibleDepot(TPoint APoint) const {
  if (FNoeudGlisse == nullptr) return nullptr;
  // The node under the point is replaced by its ancestor at the dragged node's own level. Dragging
  // root A over B1, a child of root B, targets B. With no such ancestor there is no target.
  QTreeWidgetItem* LCible = itemAt(APoint.X, APoint.Y);
  while (LCible && LCible->parent() != FNoeudGlisse->parent()) LCible = LCible->parent();
  if (LCible == nullptr || LCible == FNoeudGlisse || EstDescendant(LCible, FNoeudGlisse) ||
      EstDescendant(FNoeudGlisse, LCible)) {
    return nullptr;
  }
  const TCvSkinDataNoeud* d = Donnees(FNoeudGlisse);
  const TCvSkinDataNoeud* dc = Donnees(LCible);
  // Both nodes must share an order object, stand for different elements and have a rank; Deplacer
  // could not place them otherwise.
  if (d == nullptr || dc == nullptr || d->OrdresNoeud() == nullptr ||
      d->OrdresNoeud() != dc->OrdresNoeud() || d->ElementOrdonne() == dc->ElementOrdonne() ||
      d->GetOrdre() == -1 || dc->GetOrdre() == -1) {
    return nullptr;
  }
  return LCible;
}

void TCvSkinTreeControlFixe::GlisserAuDessus(TPoint APoint, bool& AAccepte) {
  FNoeudTrait = CibleDepot(APoint);
  AAccepte = FNoeudTrait != nullptr;
  // The upper half of the target's row means before it, the lower half after it. Deposer makes the
  // same comparison, so the drop lands where the line was shown.
  if (FNoeudTrait) FTraitAuDessus = APoint.Y < visualItemRect(FNoeudTrait).center().y();
  Defiler(APoint);
  viewport()->update();
}

void TCvSkinTreeControlFixe::Defiler(TPoint APoint) {
  QScrollBar* v = verticalScrollBar();
  // One step for each drag-over event. In a view 200 pixels high, y = 191 scrolls down and y = 9
  // scrolls up. Qt limits the value to the bar's range.
  if (APoint.Y > viewport()->height() - KMargeDefilement) {
    v->setValue(v->value() + 1);
  } else if (APoint.Y < KMargeDefilement && v->value() > 0) {
    v->setValue(v->value() - 1);
  }
}

void TCvSkinTreeControlFixe::Deposer(TPoint APoint) {
  FNoeudTrait = nullptr;
  // Worked out again from the drop point. It needs FNoeudGlisse, which is therefore cleared after
  // the move.
  QTreeWidgetItem* LCible = CibleDepot(APoint);
  if (LCible) Deplacer(FNoeudGlisse, LCible, APoint.Y < visualItemRect(LCible).center().y());
  FNoeudGlisse = nullptr;
  viewport()->update();
}

// --- Scroll bars ----------------------------------------------------------

void TCvSkinTreeControlFixe::AttacherBarreVerticale(TCvbsSkinScrollBar* ABarre) {
  FBarreV = ABarre;
  ABarre->setEnabled(true);
  ABarre->hide();
  // Carries the skin bar's position to the view's own bar. The other direction is
  // MettreAJourBarres, which blocks this signal while it copies.
  connect(ABarre, &QScrollBar::valueChanged, this, [this](int AValeur) {
    verticalScrollBar()->setValue(AValeur);
    viewport()->update();
  });
  // Does nothing until both bars are attached; the second attachment does the first real update.
  MettreAJourBarres();
}

void TCvSkinTreeControlFixe::AttacherBarreHorizontale(TCvbsSkinScrollBar* ABarre) {
  FBarreH = ABarre;
  ABarre->setEnabled(true);
  ABarre->hide();
  connect(ABarre, &QScrollBar::valueChanged, this, [this](int AValeur) {
    horizontalScrollBar()->setValue(AValeur);
    viewport()->update();
  });
  MettreAJourBarres();
}

void TCvSkinTreeControlFixe::MettreAJourBarres() {
  // Disposer, called at the end, resizes the view, whose resizeEvent would come back here: the
  // flag breaks that loop.
  if (FEnMiseAJour || FBarreV == nullptr || FBarreH == nullptr) return;
  FEnMiseAJour = true;
  // Brings the layout up to date first, so that the ranges read below match the nodes now open.
  doItemsLayout();
  const QScrollBar* v = verticalScrollBar();
  const bool LBesoinV = v->maximum() > v->minimum();
  if (FModeGlisser) {
    // In drag mode the bar keeps its place under the arrow buttons and is disabled when there is
    // nothing to scroll.
    FBarreV->setVisible(true);
    FBarreV->setEnabled(LBesoinV);
  } else {
    FBarreV->setEnabled(true);
    FBarreV->setVisible(LBesoinV && isVisible());
  }
  if (!FBarreV->isHidden()) {
    // Without the blocker, changing the range could emit a clamped value and scroll the view while
    // it is being copied.
    const QSignalBlocker LBloque(FBarreV);
    FBarreV->setRange(v->minimum(), v->maximum());
    FBarreV->setPageStep(v->pageStep());
    FBarreV->setValue(v->value());
  }
  QScrollBar* h = horizontalScrollBar();
  FBarreH->setVisible(h->maximum() > h->minimum() && isVisible() && FHorizontaleAutorisee);
  if (!FBarreH->isHidden()) {
    const QSignalBlocker LBloque(FBarreH);
    FBarreH->setRange(h->minimum(), h->maximum());
    FBarreH->setPageStep(width());
    FBarreH->setValue(h->value());
  } else {
    // A view scrolled sideways with no bar left to bring it back would hide the start of its rows.
    h->setValue(0);
  }
  // After the bars' visibility is settled, since Disposer sizes the panel from it.
  if (FConteneur) FConteneur->Disposer();
  FEnMiseAJour = false;
}

void TCvSkinTreeControlFixe::resizeEvent(QResizeEvent* AEvenement) {
  QTreeWidget::resizeEvent(AEvenement);
  if (!FEnMiseAJour) MettreAJourBarres();
}

// --- Painting -------------------------------------------------------------

QRect TCvSkinTreeControlFixe::RectTexte(QTreeWidgetItem* ANoeud) const {
  const QRect LLigne = visualItemRect(ANoeud);
  // The same offsets as drawRow, which fills and writes in this rectangle; mouseMoveEvent uses it
  // to decide on the hint. A change to the row's parts must be made in both and in Zone.
  const int32_t x =
      Decalage(ANoeud) + (FAvecEtats ? KLargeurEtat : 0) + KLargeurImage + KEcartTexte;
  const QFontMetrics LMesure(font());
  return QRect(x, LLigne.top(), LMesure.horizontalAdvance(ANoeud->text(0)) + 2, LLigne.height());
}

int32_t TCvSkinTreeControlFixe::ImageEtat(QTreeWidgetItem* ANoeud) const {
  if (ANoeud->childCount() == 0) return ieDeploiementArbreVide;
  // The hovered node gets the swollen version of its picture, open or closed.
  const bool LSurvole = ANoeud == FNoeudSurvole;
  if (ANoeud->isExpanded())
    return LSurvole ? ieDeploiementArbreOuvertGonfle : ieDeploiementArbreOuvert;
  return LSurvole ? ieDeploiementArbreFermeGonfle : ieDeploiementArbreFerme;
}

void TCvSkinTreeControlFixe::drawRow(QPainter* APainter, const QStyleOptionViewItem& AOption,
                                     const QModelIndex& AIndex) const {
  QTreeWidgetItem* LNoeud = itemFromIndex(AIndex);
  const TCvSkinDataNoeud* d = Donnees(LNoeud);
  // The row is drawn entirely here, without the base class, so Qt's own selection and branch marks
  // do not appear.
  APainter->fillRect(AOption.rect, Qt::white);
  if (d == nullptr) return;
  const QRect r = AOption.rect;
  int32_t x = Decalage(LNoeud);
  if (FAvecEtats) {
    const int32_t i = ImageEtat(LNoeud);
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    if (size_t(i) < FImagesEtat.size()) APainter->drawImage(x, r.top(), FImagesEtat[size_t(i)]);
    x += KLargeurEtat;
  }
  // With the mouse the pressed node is FNoeudPresse; with the keyboard that is null and the
  // selected node is shown pressed.
  const int32_t LImage =
      d->ImageIndex(FPresse && LNoeud == (FNoeudPresse ? FNoeudPresse : Selection()));
  if (size_t(LImage) < FImages.size()) {
    // In a row of 16 the 11-pixel picture starts (16 - 11) / 2 = 2 pixels down.
    APainter->drawImage(x, r.top() + (r.height() - KLargeurImage) / 2, FImages[size_t(LImage)]);
  }
  QFont LPolice = font();
  LPolice.setFamily(VersQString(d->FFontName));
  LPolice.setBold(d->FFontStyles.Contient(fsBold));
  LPolice.setItalic(d->FFontStyles.Contient(fsItalic));
  LPolice.setUnderline(d->FFontStyles.Contient(fsUnderline));
  LPolice.setStrikeOut(d->FFontStyles.Contient(fsStrikeOut));
  APainter->setFont(LPolice);
  const QRect t = RectTexte(LNoeud);
  if (LNoeud == Selection()) APainter->fillRect(t, palette().color(QPalette::Highlight));
  APainter->setPen(LNoeud == Selection()
                       ? palette().color(QPalette::HighlightedText)
                       : VersQColor(d->FValide ? d->FFontColorValide : d->FFontColorNonValide));
  APainter->drawText(t.adjusted(1, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, LNoeud->text(0));
}

void TCvSkinTreeControlFixe::paintEvent(QPaintEvent* AEvenement) {
  // The rows first: the insertion line is drawn over them.
  QTreeWidget::paintEvent(AEvenement);
  if (FNoeudTrait == nullptr) return;
  int32_t y = visualItemRect(FNoeudTrait).top();
  if (!FTraitAuDessus) {
    // Under the target's last visible descendant.
    QTreeWidgetItem* LDernier = FNoeudTrait;
    // If the target is open with C1 and C2, and C2 is open with D, the line goes under D, where
    // the moved node will appear. Closed branches are not entered.
    while (LDernier->isExpanded() && LDernier->childCount() > 0)
      LDernier = LDernier->child(LDernier->childCount() - 1);
    y = visualItemRect(LDernier).bottom() + 1;
  }
  QPainter LPeintre(viewport());
  const int32_t x0 = FAvecEtats ? indentation() / 2 : 0;
  // Two pixels high, one on each side of the border between the rows.
  LPeintre.fillRect(QRect(x0, y - 1, viewport()->width() - 3 - x0, 2), VersQColor(FCouleurTrait));
}

// --- TCvSkinTreeControl -----------------------------------------------------

TCvSkinTreeControl::TCvSkinTreeControl(QWidget* AParent)
    : TCvCustomPanelArrondi(AParent), FCvSkinInformations(this) {
  setObjectName(QStringLiteral("panel"));
  SetCaption(u"");
  Arrondi().SetRayonCourbure(2);
  Arrondi().SetCoinsArrondis({});
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetBordure(true);
  Arrondi().SetLargeurBordure(1);
  Arrondi().SetMAJRegion(true);

  FPanel = new QWidget(this);
  FPanel->setObjectName(QStringLiteral("PanelTreeControl"));
  FPanel->setAutoFillBackground(true);
  QPalette LPalette = FPanel->palette();
  LPalette.setColor(QPalette::Window, Qt::white);
  FPanel->setPalette(LPalette);
  FVue = new TCvSkinTreeControlFixe(this, FPanel);
  FVue->setIndentation(16);

  FBoutonHaut = new TCvFlatBoutonImage(this);
  FBoutonBas = new TCvFlatBoutonImage(this);
  const std::pair<TCvFlatBoutonImage*, UStringView> LBoutons[] = {
      {FBoutonHaut, u"Monter l'élément sélectionné"},
      {FBoutonBas, u"Descendre l'élément sélectionné"}};
  for (const auto& [b, h] : LBoutons) {
    b->SetShowHint(true);
    b->SetHint(h);
    b->setEnabled(true);
    b->hide();
  }
  FBoutonHaut->OnClick = [this](QObject*) { MonterSelection(); };
  FBoutonBas->OnClick = [this](QObject*) { DescendreSelection(); };

  FHScroll = new TCvbsSkinScrollBar(Qt::Horizontal, this);
  FHScroll->setObjectName(QStringLiteral("FHScroll"));
  FVScroll = new TCvbsSkinScrollBar(Qt::Vertical, this);
  FVScroll->setObjectName(QStringLiteral("FVScroll"));
  for (TCvbsSkinScrollBar* b : {FHScroll, FVScroll}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
  }
  FHScroll->resize(FHScroll->width(), FHScroll->sizeHint().height());
  FVScroll->resize(FVScroll->sizeHint().width(), FVScroll->height());

  // Gives the tree usable pictures at once, as drawn; InitSkinData loads them again when a skin
  // comes.
  ChargerImages(nullptr);
  FCvSkinInformations.SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  // Must follow the creation of the panel, buttons and bars: the second attachment runs
  // MettreAJourBarres, which calls Disposer on all of them.
  FVue->AttacherBarreHorizontale(FHScroll);
  FVue->AttacherBarreVerticale(FVScroll);
  MettreAJourBoutons();
  Disposer();
}

TCvSkinTreeControl::~TCvSkinTreeControl() {
  MarquerDestruction();
  // Frees the nodes and their data while the bars, buttons and panel still exist, as the signals
  // raised can still reach Disposer.
  FVue->ViderNoeuds();
  // The view outlives this body (a child): it must not call back, even on
  // the focus loss the destruction brings.
  FVue->Detacher();
}

bool TCvSkinTreeControl::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The cast to the interface comes before the conversion to void*, because with several bases the
  // address of ISkinnable can differ from that of the object.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomPanelArrondi::ChercherInterface(AGuid, ASortie);
}

void TCvSkinTreeControl::AvantPeinture() {
  FCvSkinInformations.InitSiNecessaire();
}

// The pictures by name, recoloured from the set they are drawn in to the
// skin's (as drawn without a skin).
void TCvSkinTreeControl::ChargerImages(TCvbsSkinData* ASkinData) {
  // No skin, or a skin whose reference set is still the default one, leaves the pictures in their
  // own colours.
  const bool LRecolorer = ASkinData && ASkinData->JeuReference() != TJeuxCouleurs{};
  auto LCharger = [&](UStringView ANom) {
    std::unique_ptr<TBitmap> LImage = ChargerGraphique<TBitmap>(ANom);
    if (LRecolorer) ASkinData->ChangerCouleursImages(*LImage, ASkinData->JeuReference(), false);
    LImage->SetTransparentColor(0xFF00FF);
    LImage->SetTransparent(true);
    return LImage;
  };
  FVue->FImagesEtat.clear();
  // Keeps the first position occupied, so the pictures loaded next stay in the index order that
  // ImageEtat returns.
  FVue->FImagesEtat.emplace_back(KLargeurEtat, KHauteurLigne, QImage::Format_ARGB32_Premultiplied);
  FVue->FImagesEtat.back().fill(Qt::transparent);
  for (int32_t i = ieDeploiementArbreVide; i < KNombreImagesEtat; ++i) {
    FVue->FImagesEtat.push_back(LCharger(NomImageEtat(i))->ImagePourDessin());
  }
  FVue->FImages.clear();
  for (int32_t i = 0; i < KNombreImagesNoeud; ++i)
    FVue->FImages.push_back(LCharger(NomImageNoeud(i))->ImagePourDessin());
  std::unique_ptr<TBitmap> LHaut = LCharger(u"FlecheVersLeHautPourListe");
  std::unique_ptr<TBitmap> LBas = LCharger(u"FlecheVersLeBasPourListe");
  FBoutonHaut->AffecterImage(LHaut.get());
  FBoutonBas->AffecterImage(LBas.get());
  FVue->viewport()->update();
}

void TCvSkinTreeControl::InitSkinData(TCvbsSkinData* ASkinData) {
  // ASkinData must not be null here, whereas ChargerImages accepts null.
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  SetColor(LJeu.CouleurMoyen1);
  Arrondi().CouleurBordure()->SetCouleurActive(LJeu.CouleurMoyen1);
  Arrondi().CouleurBordure()->SetCouleurInactive(LJeu.CouleurMoyen1);
  ChargerImages(ASkinData);
  // The skin's dark colour replaces the insertion line's colour just while FTraitInsertionSkin
  // holds; otherwise the one set by hand stays.
  if (FTraitInsertionSkin) FVue->SetCouleurTraitInsertion(LJeu.CouleurSombre);
}

int32_t TCvSkinTreeControl::Indent() const {
  return FVue->indentation();
}

void TCvSkinTreeControl::SetIndent(int32_t AValeur) {
  FVue->setIndentation(AValeur);
}

void TCvSkinTreeControl::SetEcartGauche(int32_t AValeur) {
  FEcartGauche = AValeur;
  Disposer();
}

void TCvSkinTreeControl::SetEcartHaut(int32_t AValeur) {
  FEcartHaut = AValeur;
  Disposer();
}

void TCvSkinTreeControl::SetAvecChoixReduction(bool AValeur) {
  // AjouterNoeud reads this flag when a node is added: nodes already in the tree keep their own
  // FReductionPossible.
  FAvecChoixReduction = AValeur;
  FVue->SetAvecEtats(AValeur);
}

void TCvSkinTreeControl::SetAvecGlisserDeplacer(bool AValeur) {
  FAvecGlisserDeplacer = AValeur;
  FVue->SetModeGlisser(AValeur);
  FVScroll->setVisible(AValeur);
  FBoutonHaut->setVisible(AValeur);
  FBoutonBas->setVisible(AValeur);
  // Has the last word on the vertical bar: with drag mode turned off, the bar stays just if there
  // is something to scroll.
  FVue->MettreAJourBarres();
  MettreAJourBoutons();
}

void TCvSkinTreeControl::SetAvecScrollBarHorizontal(bool AValeur) {
  FAvecScrollBarHorizontal = AValeur;
  FVue->SetHorizontaleAutorisee(AValeur);
  FVue->MettreAJourBarres();
}

TColor TCvSkinTreeControl::CouleurTraitInsertion() const {
  return FVue->CouleurTraitInsertion();
}

void TCvSkinTreeControl::SetCouleurTraitInsertion(TColor AValeur) {
  FVue->SetCouleurTraitInsertion(AValeur);
}

QTreeWidgetItem* TCvSkinTreeControl::AjouterNoeud(QTreeWidgetItem* AParent, TypeControlNoeud AType,
                                                  bool ACoche, UStringView ATexte, int32_t AIdent,
                                                  TOrdresNodeTreeControl* AOrdres, int32_t AElement,
                                                  bool AReductible) {
  auto LData = std::make_unique<TCvSkinDataNoeud>(AType, AIdent, AOrdres, AElement);
  LData->FCheck = ACoche;
  // A node can be closed by the user just if the caller asks for it and the tree offered the
  // choice when the node was added.
  LData->FReductionPossible = AReductible && FAvecChoixReduction;
  // Set before NouveauNoeud, which measures the text with this font.
  LData->FFontName = Font().Name;
  QTreeWidgetItem* LNoeud = FVue->NouveauNoeud(AParent, std::move(LData), ATexte);
  FVue->ValiditeDepuisParent(LNoeud);
  // The whole tree is sorted after each addition, then the first root becomes current and all
  // nodes are opened or closed together. What the user had opened or selected in between is lost.
  FVue->Trier(nullptr, true);
  FVue->setCurrentItem(FVue->topLevelItem(0));
  if (FToutDeploye || !FAvecChoixReduction) {
    FVue->expandAll();
  } else {
    FVue->collapseAll();
  }
  FVue->MettreAJourBarres();
  return LNoeud;
}

void TCvSkinTreeControl::Vider() {
  FVue->ViderNoeuds();
  FVue->MettreAJourBarres();
  MettreAJourBoutons();
}

QTreeWidgetItem* TCvSkinTreeControl::NoeudParIdent(int32_t AIdent) const {
  // Goes through the tree from top to bottom: if two nodes share an ident, the first one is found.
  for (QTreeWidgetItemIterator i(FVue); *i; ++i) {
    const TCvSkinDataNoeud* d = TCvSkinTreeControlFixe::Donnees(*i);
    if (d && d->Ident() == AIdent) return *i;
  }
  return nullptr;
}

TCvSkinDataNoeud* TCvSkinTreeControl::DonneesNoeud(int32_t AIdent) const {
  return TCvSkinTreeControlFixe::Donnees(NoeudParIdent(AIdent));
}

bool TCvSkinTreeControl::EstCoche(int32_t AIdent) const {
  // An unknown ident reads as unchecked, and in EstValide as disabled, so a caller cannot tell it
  // from a real node in that state.
  const TCvSkinDataNoeud* d = DonneesNoeud(AIdent);
  return d && d->FCheck;
}

bool TCvSkinTreeControl::EstValide(int32_t AIdent) const {
  const TCvSkinDataNoeud* d = DonneesNoeud(AIdent);
  return d && d->FValide;
}

void TCvSkinTreeControl::Cocher(int32_t AIdent, bool AValeur) {
  QTreeWidgetItem* LNoeud = NoeudParIdent(AIdent);
  if (LNoeud == nullptr) return;
  // Mode 1 lets a propagating box carry the change to its children and parents. The rules of each
  // kind still apply: unchecking a radio button has no effect.
  FVue->AppliquerCoche(LNoeud, AValeur, 1);
  FVue->MettreAJourValidite(LNoeud);
  FVue->viewport()->update();
}

QTreeWidgetItem* TCvSkinTreeControl::NoeudEn(int32_t AX, int32_t AY) const {
  // The point is in the coordinates of the view's viewport, not of this control.
  return FVue->itemAt(AX, AY);
}

QTreeWidgetItem* TCvSkinTreeControl::PremierNoeud() const {
  return FVue->topLevelItemCount() > 0 ? FVue->topLevelItem(0) : nullptr;
}

void TCvSkinTreeControl::ToutDeployer() {
  FVue->expandAll();
}

void TCvSkinTreeControl::ToutReduire() {
  FVue->collapseAll();
}

void TCvSkinTreeControl::Selectionner(QTreeWidgetItem* ANoeud) {
  FVue->setCurrentItem(ANoeud);
}

void TCvSkinTreeControl::MettreAJourBoutons() {
  // Both start disabled, so each early exit below leaves them so.
  FBoutonHaut->setEnabled(false);
  FBoutonBas->setEnabled(false);
  QTreeWidgetItem* LNoeud = FVue->Selection();
  const TCvSkinDataNoeud* d = TCvSkinTreeControlFixe::Donnees(LNoeud);
  if (d == nullptr || d->GetOrdre() == -1 || !FAvecGlisserDeplacer) return;
  QTreeWidgetItem* LParent = LNoeud->parent();
  const int i = LParent ? LParent->indexOfChild(LNoeud) : FVue->indexOfTopLevelItem(LNoeud);
  auto LFrere = [&](int j) -> const TCvSkinDataNoeud* {
    const int n = LParent ? LParent->childCount() : FVue->topLevelItemCount();
    if (j < 0 || j >= n) return nullptr;
    return TCvSkinTreeControlFixe::Donnees(LParent ? LParent->child(j) : FVue->topLevelItem(j));
  };
  const TCvSkinDataNoeud* LAvant = LFrere(i - 1);
  const TCvSkinDataNoeud* LApres = LFrere(i + 1);
  // Looks at the immediate neighbours. A node with a rank has an order object, so a neighbour
  // without one never matches.
  FBoutonHaut->setEnabled(LAvant && LAvant->OrdresNoeud() == d->OrdresNoeud());
  FBoutonBas->setEnabled(LApres && LApres->OrdresNoeud() == d->OrdresNoeud());
}

void TCvSkinTreeControl::MonterSelection() {
  QTreeWidgetItem* LNoeud = FVue->Selection();
  if (LNoeud == nullptr) return;
  const std::vector<QTreeWidgetItem*> LFreres = Enfants(LNoeud->parent(), *FVue);
  const auto LPos = std::find(LFreres.begin(), LFreres.end(), LNoeud);
  // Walks back to the nearest sibling that has a rank and inserts before it. With A ranked, L
  // unranked and B selected, B goes before A, passing L. For the first sibling the loop does not
  // run.
  for (auto i = LPos; i != LFreres.begin();) {
    --i;
    const TCvSkinDataNoeud* d = TCvSkinTreeControlFixe::Donnees(*i);
    if (d && d->GetOrdre() != -1) {
      FVue->Deplacer(LNoeud, *i, true);
      return;
    }
  }
}

void TCvSkinTreeControl::DescendreSelection() {
  QTreeWidgetItem* LNoeud = FVue->Selection();
  if (LNoeud == nullptr) return;
  const std::vector<QTreeWidgetItem*> LFreres = Enfants(LNoeud->parent(), *FVue);
  auto i = std::find(LFreres.begin(), LFreres.end(), LNoeud);
  // Keeps the ++i that opens the loop from stepping past the end.
  if (i == LFreres.end()) return;
  for (++i; i != LFreres.end(); ++i) {
    const TCvSkinDataNoeud* d = TCvSkinTreeControlFixe::Donnees(*i);
    if (d && d->ElementOrdonne() != -1) {
      // False places the node after the sibling found, the mirror of MonterSelection.
      FVue->Deplacer(LNoeud, *i, false);
      return;
    }
  }
}

void TCvSkinTreeControl::Disposer() {
  FBoutonHaut->setVisible(FAvecGlisserDeplacer);
  FBoutonBas->setVisible(FAvecGlisserDeplacer);
  // isHidden tells whether a bar was explicitly hidden, so the layout is also right before the
  // window is shown, when isVisible is false for all.
  const bool LV = !FVScroll->isHidden();
  const bool LH = !FHScroll->isHidden();
  const int32_t LLargeurV = FVScroll->width();
  // With a width of 200 and a visible bar of 17, pw = 200 - 2 - 16 = 182. The bar starts at 183
  // and ends at the panel's edge, covering its one-pixel border. Without the bar, pw = 198.
  const int32_t pw = std::max(0, width() - 2 - (LV ? LLargeurV - 1 : 0));
  const int32_t ph = std::max(0, height() - 2 - (LH ? FHScroll->height() - 1 : 0));
  FPanel->setGeometry(1, 1, pw, ph);
  FVue->setGeometry(FEcartGauche, FEcartHaut, std::max(0, pw - FEcartGauche),
                    std::max(0, ph - FEcartHaut));
  const int32_t LDroite = 1 + pw;
  FHScroll->setGeometry(0, 1 + ph, pw + 2, FHScroll->height());
  FBoutonHaut->move(LDroite + (LLargeurV - FBoutonHaut->width()) / 2, 1);
  FBoutonBas->move(FBoutonHaut->x(), FBoutonHaut->y() + FBoutonHaut->height() + 1);
  // The buttons sit at the top of the vertical bar's column. With two of height 12, they start at
  // 1 and 14 and the bar at 12 + 12 + 2 = 26.
  const int32_t LHaut = FAvecGlisserDeplacer ? FBoutonHaut->height() + FBoutonBas->height() + 2 : 0;
  FVScroll->setGeometry(LDroite, LHaut, LLargeurV, std::max(0, ph - LHaut + 2));
}

TCoinsArrondis TCvSkinTreeControl::CoinsDesBarres() const {
  const bool LV = !FVScroll->isHidden();
  const bool LH = !FHScroll->isHidden();
  TCoinsArrondis LCoins;
  // The corner where a visible bar ends is rounded. At the top right the arrow buttons take the
  // bar's place in drag mode, so that corner is left out.
  if (LV && !FAvecGlisserDeplacer) LCoins.Inclure(akHautDroit);
  if (LH) LCoins.Inclure(akBasGauche);
  if (LV || LH) LCoins.Inclure(akBasDroit);
  return LCoins;
}

void TCvSkinTreeControl::paintEvent(QPaintEvent* AEvenement) {
  // Before the corners, which depend on which bars are shown.
  FVue->MettreAJourBarres();
  const TCoinsArrondis LCoins = CoinsDesBarres();
  // Set just on a change, so an ordinary paint leaves the panel's shape alone.
  if (!(Arrondi().CoinsArrondis() == LCoins)) Arrondi().SetCoinsArrondis(LCoins);
  TCvCustomPanelArrondi::paintEvent(AEvenement);
}

void TCvSkinTreeControl::resizeEvent(QResizeEvent* AEvenement) {
  TCvCustomPanelArrondi::resizeEvent(AEvenement);
  FVue->MettreAJourBarres();
  // Called in any case, since MettreAJourBarres returns without laying anything out when an update
  // is already running.
  Disposer();
}

}  // namespace tessaron
