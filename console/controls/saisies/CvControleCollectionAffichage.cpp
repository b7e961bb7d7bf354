// The navigation tabs, their hover timer and drop-down menus
// (CvControleCollectionAffichage.h).
#include "console/controls/saisies/CvControleCollectionAffichage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/skin/CvPopupMenu.h"

namespace tessaron {

// Read only by AccepterActivation here: clicks and menu choices are refused while it is true,
// whereas SetCollection and SelectionnerAdresse do not consult it.
bool ChangementPageEnCours = false;

namespace {

constexpr int32_t KLargeurMinimaleOnglet = 40;
constexpr int32_t KMargeOnglets = 5;
// Top of a horizontal tab inside the control. SetHauteurOnglet adds the same 3 to the control's
// height, so a 20-high tab spans 3 to 23 and touches the bottom edge.
constexpr int32_t KHautOnglet = 3;
constexpr char16_t KOubliDescription[] = u" Oubli de la description !";

// A function-local static is built at the first call, and it stays empty until Instance fills it.
// That is what lets Existant look for the timer without creating one.
std::unique_ptr<TUTabTimer>& MinuterieOnglets() {
  static std::unique_ptr<TUTabTimer> LMinuterie;
  return LMinuterie;
}

}  // namespace

// ---------------------------------------------------------------------------
// TGraphicTab

TGraphicTab::TGraphicTab(TCvControleCollectionAffichage* AControle, TObjetAffichage* AObjet)
    : QWidget(AControle), FObjetAffichage(AObjet), FControle(AControle) {
  // Neither hover repaints nor button-less mouse moves are wanted: EntreeSouris and SortieSouris
  // call update themselves, and the timer polls the cursor's position.
  setAttribute(Qt::WA_Hover, false);
  setMouseTracking(false);
}

// Detaches the tab from the shared timer, which holds a raw pointer that the next Tick would
// follow. Existant is used so that destroying a tab never creates the timer.
TGraphicTab::~TGraphicTab() {
  FEnDestruction = true;
  if (TUTabTimer* t = TUTabTimer::Existant(); t && t->FOnglet == this) {
    t->Arreter();
    t->FOnglet = nullptr;
    t->FEcoule = 0;
  }
}

// Variant 1 is the short caption and falls back to the full one when the page has none, so both
// variants may measure the same.
UString TGraphicTab::TexteVariante(int32_t AVariante) const {
  if (AVariante == 1 && !FObjetAffichage->LibelleCourt().empty())
    return FObjetAffichage->LibelleCourt();
  return FObjetAffichage->Libelle();
}

// ATexte replaces the caption but not the measure: the size still comes from the page's caption in
// the current variant. Reorganiser calls this without a text, so a caption given here lasts only
// until the next layout. Only the size along the row or column changes; the other dimension is
// kept.
void TGraphicTab::DefinirTexte(const UString* ATexte) {
  FTexte = ATexte ? *ATexte : TexteVariante(FControle->VarianteLibelle());
  const int32_t LTaille =
      std::max(KLargeurMinimaleOnglet, LargeurPourVariante(FControle->VarianteLibelle()));
  if (FControle->Orientation() == OGT_Horizontal)
    resize(LTaille, height());
  else
    resize(width(), LTaille);
}

// Measured with the font of the tab's present state, so becoming current can change the width;
// this is why activation is followed by Reorganiser. With a margin of 10, a text 50 wide gives 70,
// and one 15 wide gives 35, raised to 40.
int32_t TGraphicTab::LargeurPourVariante(int32_t AVariante) const {
  const int32_t LTexte =
      TCvRetaillageObjet::LargeurTexteSelonPolice(Police(), TexteVariante(AVariante));
  return std::max(KLargeurMinimaleOnglet, LTexte + 2 * static_cast<int32_t>(FControle->MargeTexte));
}

// The current page's font wins over the hover font. A disabled tab takes only the colour of
// PoliceInactive: name and size stay those of the base font, and its style is emptied.
TFont TGraphicTab::Police() const {
  const TFont& LPropre = FControle->Font();
  if (isEnabled()) {
    if (FObjetAffichage->EstCourant()) return FControle->PoliceSelection();
    if (FSurvole) return FControle->PoliceSurvol();
    return LPropre;
  }
  TFont LPolice = LPropre;
  LPolice.Style = {};
  LPolice.Color = FControle->PoliceInactive().Color;
  return LPolice;
}

QRegion TGraphicTab::CreerRegion() const {
  return QRegion(rect());
}

TColor TGraphicTab::CouleurSurvol() const {
  return FControle->CouleurDepuisObjet ? FObjetAffichage->CouleurSelection()
                                       : FControle->CouleurSelectionne;
}

TPoint TGraphicTab::PositionTexte(TCanvas& ACanvas) const {
  return {static_cast<int32_t>(FControle->MargeTexte),
          height() / 2 - ACanvas.TextHeight(FTexte) / 2};
}

QPoint TGraphicTab::PositionMenu() const {
  return mapToGlobal(QPoint(0, height()));
}

bool TGraphicTab::DansZoneSupplementaire(const QPoint&) const {
  return false;
}

// Tests against the region of the last paint, so a hit matches what is on the screen. Before the
// first paint that region is empty and a fresh one is computed.
bool TGraphicTab::ContientPoint(const QPoint& APoint, bool AClient) const {
  const QPoint LPoint = AClient ? APoint : mapFromGlobal(APoint);
  return (FRegion.isEmpty() ? CreerRegion() : FRegion).contains(LPoint);
}

void TGraphicTab::DessinerTexte(TCanvas& ACanvas) {
  const TPoint p = PositionTexte(ACanvas);
  ACanvas.SetBkMode(TRANSPARENT);
  ACanvas.TextOut(p.X, p.Y, FTexte);
}

void TGraphicTab::PeindreSur(TCanvas& ACanvas) {
  // Refreshed at each paint because ContientPoint reuses it for clicks, menus and the hover timer.
  FRegion = CreerRegion();
  TColor LCouleur = FControle->CouleurNonSelectionne;
  if (isEnabled()) {
    if (FObjetAffichage->EstCourant())
      LCouleur = FControle->CouleurDepuisObjet ? FObjetAffichage->CouleurSelection()
                                               : FControle->CouleurSelectionne;
    else if (FSurvole)
      LCouleur = CouleurSurvol();
  }
  ACanvas.Brush() = {LCouleur, bsSolid};
  // QRect::right() is left + width - 1, hence the + 1: a tab 70 wide has right() 69 and is filled
  // up to 70. A region made of several rectangles is filled piece by piece.
  for (const QRect& r : FRegion)
    ACanvas.FillRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  ACanvas.Font() = Police();
  DessinerTexte(ACanvas);
}

void TGraphicTab::paintEvent(QPaintEvent*) {
  TCanvas LCanvas(this);
  PeindreSur(LCanvas);
}

// While FEnfonce is set, Tick returns early, so no menu drops down in the middle of a click.
void TGraphicTab::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton && ContientPoint(AEvent->position().toPoint(), true))
    FEnfonce = true;
}

// The click counts only when press and release both fall in the region; dragging out before
// releasing cancels it. FEnfonce is cleared before OngletClick, after which no member is touched,
// since the handlers run there may rebuild the tabs.
void TGraphicTab::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !FEnfonce) return;
  FEnfonce = false;
  if (ContientPoint(AEvent->position().toPoint(), true)) OngletClick();
}

void TGraphicTab::enterEvent(QEnterEvent*) {
  EntreeSouris();
}

void TGraphicTab::leaveEvent(QEvent*) {
  SortieSouris();
}

// Ignoring the event lets Qt offer it to the parent widget. After OuvrirMenu only the event is
// used, because the menu's command may have freed the tab.
void TGraphicTab::contextMenuEvent(QContextMenuEvent* AEvent) {
  if (OuvrirMenu(AEvent->pos()))
    AEvent->accept();
  else
    AEvent->ignore();
}

// The refusals come first, so a click that is turned down changes nothing. The timer is stopped
// before activation to keep a pending hover from opening the menu over the new page. The layout is
// redone before the notification, so handlers see the tabs in their final places.
void TGraphicTab::OngletClick() {
  if (!isEnabled()) return;
  if (FObjetAffichage->EstCourant() && !FAccepteReactivation) return;
  if (!FControle->AccepterActivation(this)) return;
  if (TUTabTimer* t = TUTabTimer::Existant()) t->Arreter();
  if (!FObjetAffichage->Activer(false, true)) return;
  raise();
  FControle->Reorganiser();
  FControle->NotifierActivation(this, false);
}

void TGraphicTab::EntreeSouris() {
  if (!isEnabled()) return;
  // A tab whose leave was ignored while a menu was open may still be marked as hovered; clearing
  // the others keeps a single highlighted tab.
  for (TGraphicTab* o : FControle->FOnglets)
    if (o != this && o->FSurvole) o->SortieSouris();
  FSurvole = true;
  if (FControle->OnPageEnter) FControle->OnPageEnter(FControle, FObjetAffichage);
  update();
  TUTabTimer& t = TUTabTimer::Instance();
  // Demarrer does not reset the count, so it is done here: each entry begins a full delay.
  t.FEcoule = 0;
  t.Demarrer(this);
}

// A leave received while a popup is open is ignored, because the pointer may simply have gone into
// the menu. The highlight then stays until MenuFerme or the entry into another tab removes it.
void TGraphicTab::SortieSouris() {
  if (!isEnabled() || QApplication::activePopupWidget()) return;
  if (TUTabTimer* t = TUTabTimer::Existant(); t && t->FOnglet == this) {
    t->Arreter();
    t->FOnglet = nullptr;
    t->FEcoule = 0;
  }
  FSurvole = false;
  if (FControle->OnPageLeave) FControle->OnPageLeave(FControle, FObjetAffichage);
  update();
}

std::vector<TElementMenuOnglet> TGraphicTab::ElementsMenu() const {
  std::vector<TElementMenuOnglet> LElements;
  // Held in a std::function so that the lambda can call itself by name for each level. The loop
  // condition also covers a null collection, which yields no items.
  const std::function<void(const TCollectionAffichage*, std::vector<TElementMenuOnglet>&)> Remplir =
      [&](const TCollectionAffichage* c, std::vector<TElementMenuOnglet>& ASortie) {
        for (int i = 0; c && i < c->Nombre(); ++i) {
          TObjetAffichage* o = c->GetItemFromIndex(i);
          if (!o->Visible()) continue;
          TElementMenuOnglet e;
          e.Objet = o;
          e.Libelle = o->Libelle().empty() ? o->ID() + KOubliDescription : o->Libelle();
          e.Coche = FControle->CocheSurMenuObjetCourant && o->EstCourant();
          // A page whose sub-pages are all hidden gets no sub-items, so RemplirMenu treats it as a
          // leaf and it stays clickable.
          if (o->SousCollection() && o->SousCollection()->NombreVisibles() > 0)
            Remplir(o->SousCollection(), e.SousElements);
          ASortie.push_back(std::move(e));
        }
      };
  Remplir(FObjetAffichage->SousCollection(), LElements);
  return LElements;
}

void TGraphicTab::RemplirMenu(TMenuItem& AParent,
                              const std::vector<TElementMenuOnglet>& AElements) {
  // The click handlers are stored in the menu, which can outlive the tab; the QPointer turns null
  // when the tab is destroyed and the click then does nothing.
  const QPointer<TGraphicTab> LSoi(this);
  for (const TElementMenuOnglet& e : AElements) {
    TObjetAffichage* LObjet = e.Objet;
    TMenuNotifyEvent LClic;
    if (e.SousElements.empty())
      LClic = [LSoi, LObjet](TMenuItem&) {
        if (LSoi) LSoi->ChoisirElementMenu(LObjet);
      };
    TMenuItem& LItem = AParent.Ajouter(e.Libelle, std::move(LClic));
    LItem.Checked = e.Coche;
    // A shared_ptr aliased onto an empty owner has no reference count, so destroying the item
    // leaves the page's image alone.
    if (TBitmap* LImage = LObjet->ImageMenu())
      LItem.Bitmap = std::shared_ptr<TGraphic>(std::shared_ptr<void>(), LImage);  // not owned
    RemplirMenu(LItem, e.SousElements);
  }
}

// Builds the items first and returns null when no sub-page is visible, in which case OuvrirMenu
// shows nothing. Closing the menu leads back to MenuFerme, which settles the hover state and the
// timer.
std::unique_ptr<TCvPopupMenu> TGraphicTab::CreerMenu() {
  const std::vector<TElementMenuOnglet> LElements = ElementsMenu();
  if (LElements.empty()) return nullptr;
  auto LMenu = std::make_unique<TCvPopupMenu>(this);
  LMenu->PopupComponent = this;
  LMenu->Degrade = false;
  LMenu->FlatMenu = true;
  LMenu->PositionnementLikeBarMenu = true;
  LMenu->MenuItemHeight = 20;
  LMenu->BarWidth = 26;
  LMenu->BarColor = LMenu->Color = FObjetAffichage->CouleurFondMenu();
  LMenu->BorderColor = LMenu->CheckedColor = FObjetAffichage->CouleurBordMenu();
  LMenu->SelectedColor = LMenu->SelectedBorderColor = LMenu->SeparatorColor =
      FObjetAffichage->CouleurSurbrillanceMenu();
  const QPointer<TGraphicTab> LSoi(this);
  LMenu->OnPopupClosed = [LSoi](TCvPopupMenu&) {
    if (LSoi) LSoi->MenuFerme();
  };
  RemplirMenu(LMenu->Items(), LElements);
  LMenu->Loaded();
  return LMenu;
}

bool TGraphicTab::OuvrirMenu(const QPoint& APoint) {
  if (!ContientPoint(APoint, true)) return false;
  std::unique_ptr<TCvPopupMenu> LMenu;
  try {
    LMenu = CreerMenu();
  } catch (...) {
    // A menu that cannot be built is not shown; the hover starts again.
    LMenu.reset();
    if (TUTabTimer* t = TUTabTimer::Existant(); t && t->FOnglet == this) {
      t->Arreter();
      t->FOnglet = nullptr;
    }
    return false;
  }
  if (!LMenu) return false;
  // The menu's command may free this tab (a page engine rebuilding the
  // tabs): the menu lives on until the event loop frees it.
  struct TLiberationDifferee {
    std::unique_ptr<TCvPopupMenu> Menu;
    // Runs on normal return and on an exception from Popup alike. release() hands the menu to the
    // queued lambda, which becomes its only owner.
    ~TLiberationDifferee() {
      QTimer::singleShot(0, QCoreApplication::instance(), [m = Menu.release()] {
        try {
          delete m;
        } catch (...) {
          // Errors while freeing a menu are ignored.
        }
      });
    }
  } LLiberation{std::move(LMenu)};
  // Declared before LFin, which refers to it. LFin is destroyed first, so FMenu is cleared before
  // the menu's deletion is queued, and only if the tab still exists.
  const QPointer<TGraphicTab> LSoi(this);
  FMenu = LLiberation.Menu.get();
  const QPoint LPosition = PositionMenu();
  struct TFin {
    const QPointer<TGraphicTab>& Soi;
    ~TFin() {
      if (Soi) Soi->FMenu = nullptr;
    }
  } LFin{LSoi};
  // The tab may be gone when this returns, so from here on only locals are used.
  LLiberation.Menu->Popup(LPosition.x(), LPosition.y());
  return true;
}

// The highlight is kept when the cursor is still over the tab. The timer is detached in both
// cases, so the menu does not reopen until EntreeSouris attaches it again. The closing time lets
// Tick open the next menu without the full wait.
void TGraphicTab::MenuFerme() {
  TUTabTimer& t = TUTabTimer::Instance();
  if (!ContientPoint(t.Curseur())) {
    FSurvole = false;
    if (FControle->OnPageLeave) FControle->OnPageLeave(FControle, FObjetAffichage);
    update();
  }
  t.FOnglet = nullptr;
  t.Arreter();
  t.FDerniereFermeture = HorlogeMurale().Maintenant();
}

// Rafraichir(true) keeps the existing tabs, lays them out again and notifies with the current
// first-level page, not with the sub-page chosen in the menu.
void TGraphicTab::ChoisirElementMenu(TObjetAffichage* AObjet) {
  if (!FControle->AccepterActivation(this)) return;
  if (AObjet->Activer(true, true)) FControle->Rafraichir(true);
}

// ---------------------------------------------------------------------------
// TUTabTimer

TUTabTimer::TUTabTimer() = default;

TUTabTimer& TUTabTimer::Instance() {
  auto& LMinuterie = MinuterieOnglets();
  if (!LMinuterie) LMinuterie.reset(new TUTabTimer);
  return *LMinuterie;
}

// Null until something has called Instance. Callers that only want to stop or detach the timer use
// this one.
TUTabTimer* TUTabTimer::Existant() {
  return MinuterieOnglets().get();
}

QPoint TUTabTimer::Curseur() const {
  return PositionCurseur ? PositionCurseur() : QCursor::pos();
}

// FEnMarche is set even when TicksDeLaBoucle is off, so Enabled still reports the state when Tick
// is called by hand.
void TUTabTimer::Demarrer(TGraphicTab* AOnglet) {
  FOnglet = AOnglet;
  FEnMarche = true;
  if (!TicksDeLaBoucle) return;
  // FMinuterie is a QPointer: it turns null when the application deletes its children, which
  // Arreter checks before using it.
  if (!FMinuterie) {
    // A child of the application: it goes with it, whichever ends first.
    FMinuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(FMinuterie, &QTimer::timeout, [this] { Tick(); });
  }
  FMinuterie->start(Interval());
}

// Keeps FOnglet and FEcoule. Callers that end the hover for good reset them separately.
void TUTabTimer::Arreter() {
  FEnMarche = false;
  if (FMinuterie) FMinuterie->stop();
}

void TUTabTimer::Tick() {
  const bool LActive = ApplicationActive
                           ? ApplicationActive()
                           : QGuiApplication::applicationState() == Qt::ApplicationActive;
  // Losing the active state stops the timer for good: coming back to the application does not
  // resume the count, only a new entry into a tab does.
  if (!FOnglet || !LActive) {
    Arreter();
    return;
  }
  TGraphicTab* LOnglet = FOnglet;
  if (LOnglet->Enfonce() || LOnglet->EnDestruction()) return;
  const QPoint LCurseur = Curseur();
  if (QWidget* LMenu = QApplication::activePopupWidget()) {
    QWidget* LSous = QApplication::widgetAt(LCurseur);
    TCvControleCollectionAffichage* LControle = LOnglet->Controle();
    // ContientPoint is pure geometry, so the widget really under the cursor is checked too;
    // another window covering the tab does not count as being on it.
    const bool LSurControle = LSous && (LSous == LControle || LControle->isAncestorOf(LSous));
    if ((LSurControle && LOnglet->ContientPoint(LCurseur)) ||
        LOnglet->DansZoneSupplementaire(LCurseur))
      return;
    // The cursor is over a popup, either the menu itself or one of its submenus, so it stays open.
    if (LSous && LSous->window()->windowType() == Qt::Popup) return;
    LMenu->close();  // as the Escape key would
    return;
  }
  // Catches a cursor that is no longer in the region although the tab is still attached.
  // SortieSouris then detaches the timer.
  if (!LOnglet->ContientPoint(LCurseur)) {
    LOnglet->SortieSouris();
    return;
  }
  const auto LDepuisFermeture = HorlogeMurale().Maintenant() - FDerniereFermeture;
  // From zero, fifteen ticks of 100 bring FEcoule to 1500 and the sixteenth opens the menu. If a
  // menu closed 800 ms ago, 800 < 1500 and the first tick opens this one, which makes moving along
  // the tabs quick.
  if (LDepuisFermeture < std::chrono::milliseconds(FDelai) || FEcoule >= FDelai) {
    LOnglet->OuvrirMenu(LOnglet->mapFromGlobal(LCurseur));
    return;
  }
  FEcoule += Interval();
}

// ---------------------------------------------------------------------------
// TCvControleCollectionAffichage

TCvControleCollectionAffichage::TCvControleCollectionAffichage(QWidget* AParent)
    : QWidget(AParent) {
  FFont.Name = u"Arial";
  FFont.SetSize(9);
  // The three state fonts are copies taken now; a later change to Font() does not reach them.
  for (TFont* f : {&FPoliceSelection, &FPoliceInactive, &FPoliceSurvol}) {
    *f = FFont;
    f->Style = {fsBold};
  }
  // Virtual calls made in a constructor stay in this class: a subclass overriding
  // AppliquerCouleurs or SetHauteurOnglet has to apply its own version itself.
  AppliquerCouleurs();
  SetHauteurOnglet(20);
}

TCvControleCollectionAffichage::~TCvControleCollectionAffichage() {
  // Deletes the tabs while the control's own members still exist, instead of leaving them to
  // ~QWidget, which runs after those members are destroyed.
  ViderOnglets();
}

void TCvControleCollectionAffichage::Loaded() {
  // A negative overlap is a gap: tabs are then 2 apart. Nothing is laid out here; the value takes
  // effect at the next Reorganiser.
  FChevauchement = -2;
}

void TCvControleCollectionAffichage::AppliquerCouleurs() {
  FFont.Color = clBlack;
  FPoliceSelection.Color = clBlack;
  FPoliceInactive.Color = clGray;
  FPoliceSurvol.Color = clWhite;
}

// Tabs already made keep their height, since DefinirTexte preserves it; CreerOnglet gives the new
// height to tabs created afterwards.
void TCvControleCollectionAffichage::SetHauteurOnglet(uint32_t AValeur) {
  FHauteurOnglet = AValeur;
  resize(width(), static_cast<int>(AValeur) + 3);
}

void TCvControleCollectionAffichage::SetAlignement(TLeftRight AValeur) {
  FAlignement = AValeur;
  Reorganiser();
}

void TCvControleCollectionAffichage::SetOrientation(TOrientationGraphicTab AValeur) {
  FOrientation = AValeur;
  Reorganiser();
}

void TCvControleCollectionAffichage::SetChevauchement(int32_t AValeur) {
  FChevauchement = AValeur;
  Reorganiser();
}

void TCvControleCollectionAffichage::ViderOnglets() {
  std::vector<TGraphicTab*> LOnglets;
  // The list is emptied before the first delete, so it never holds a freed tab.
  LOnglets.swap(FOnglets);
  for (TGraphicTab* o : LOnglets) delete o;
}

TGraphicTab* TCvControleCollectionAffichage::CreerOnglet(TObjetAffichage* AObjet) {
  TGraphicTab* LOnglet = ClasseOnglet ? ClasseOnglet(this, AObjet) : new TGraphicTab(this, AObjet);
  // Read after construction because a virtual called from the TGraphicTab constructor would not
  // reach the subclass.
  LOnglet->FAccepteReactivation = LOnglet->AccepteReactivation();
  LOnglet->FHint = AObjet->Aide();
  LOnglet->setEnabled(AObjet->Actif());
  if (FOrientation == OGT_Horizontal)
    LOnglet->setGeometry(0, KHautOnglet, LOnglet->width(), static_cast<int>(FHauteurOnglet));
  else
    LOnglet->setGeometry(0, 0, width(), LOnglet->height());
  // Comes after setGeometry, which sets the position and the fixed dimension; this sets the other
  // one.
  LOnglet->DefinirTexte();
  LOnglet->show();
  return LOnglet;
}

void TCvControleCollectionAffichage::SetCollection(TCollectionAffichage* ACollection) {
  FCollection = ACollection;
  if (TUTabTimer* t = TUTabTimer::Existant()) t->Arreter();
  if (!FOnglets.empty()) ViderOnglets();
  if (!FCollection) return;
  const TObjetAffichage* LCourant = FCollection->ObjetAffichageCourant();
  // A current page that is missing, hidden or inactive is not usable. A disabled control leaves
  // the collection's choice alone.
  bool LChoisir = isEnabled() && (!LCourant || !LCourant->Visible() || !LCourant->Actif());
  TGraphicTab* LOngletCourant = nullptr;
  // Walks backwards, so FOnglets holds the last visible page first, the order the layout and
  // OrdonnerOnglets rely on. With pages A, B, C and B hidden, the list is C, A. When a page must
  // be chosen it is the first one met, here C.
  for (int i = FCollection->Nombre() - 1; i >= 0; --i) {
    TObjetAffichage* o = FCollection->GetItemFromIndex(i);
    if (!o || !o->Visible()) continue;
    TGraphicTab* LOnglet = CreerOnglet(o);
    FOnglets.push_back(LOnglet);
    if (LChoisir) {
      FCollection->SetObjetAffichageCourant(o);
      LChoisir = false;
    }
    if (!LOngletCourant && o->EstCourant()) LOngletCourant = LOnglet;
  }
  Reorganiser();
  if (LOngletCourant && isEnabled()) NotifierActivation(LOngletCourant, true);
}

// Tries the full captions, then the short ones; the short ones are used even if they do not fit
// either. Three tabs of 100 with an overlap of 5 need 5 + 100 + 95 + 95 = 295, which fits in 296
// but not in 295, the comparison being strict.
void TCvControleCollectionAffichage::Reorganiser() {
  const int32_t LPlace = FOrientation == OGT_Horizontal ? width() : height();
  int32_t LVariante = 1;
  for (int32_t v : {0, 1}) {
    int32_t LTotal = KMargeOnglets;
    for (size_t i = 0; i < FOnglets.size(); ++i)
      LTotal += FOnglets[i]->LargeurPourVariante(v) - (i > 0 ? FChevauchement : 0);
    if (LTotal < LPlace) {
      LVariante = v;
      break;
    }
  }
  const bool LChangee = LVariante != FVarianteLibelle;
  // Stored before the tabs are placed, because DefinirTexte reads it to pick the caption and the
  // size.
  FVarianteLibelle = LVariante;

  const int n = static_cast<int>(FOnglets.size());
  if (FOrientation == OGT_Vertical) {
    int32_t y = KMargeOnglets;
    for (int i = n - 1; i >= 0; --i) {
      TGraphicTab* o = FOnglets[size_t(i)];
      o->move(0, y);
      o->DefinirTexte();
      y += o->height() - (i > 0 ? FChevauchement : 0);
    }
  } else if (FAlignement == taLeftJustify) {
    // Reading the list from its end puts the collection's first page on the left. With widths 60
    // and 70 and an overlap of 5, the tabs start at 5 and at 5 + 60 - 5 = 60.
    int32_t x = KMargeOnglets;
    for (int i = n - 1; i >= 0; --i) {
      TGraphicTab* o = FOnglets[size_t(i)];
      o->DefinirTexte();
      if (i < n - 1) x -= FChevauchement;
      o->move(x, o->y());
      x += o->width();
    }
  } else {
    // Fills from the right edge, beginning with the collection's last page. In a width of 300 with
    // an overlap of 5, a last tab of 60 starts at 235 and the one before it, 70 wide, at 235 - 70
    // + 5 = 170.
    int32_t x = width() - KMargeOnglets;
    for (int i = 0; i < n; ++i) {
      TGraphicTab* o = FOnglets[size_t(i)];
      o->DefinirTexte();
      x -= o->width();
      if (i > 0) x += FChevauchement;
      o->move(x, o->y());
    }
  }
  OrdonnerOnglets();
  // Called last, so an override sees the tabs already placed with their new captions.
  if (LChangee) VariantesChangees();
}

// Each raise puts a tab above the earlier ones, so where tabs overlap a page covers the page after
// it in the collection. The current tab is raised last and covers both neighbours.
void TCvControleCollectionAffichage::OrdonnerOnglets() {
  TGraphicTab* LCourant = nullptr;
  for (TGraphicTab* o : FOnglets) {
    o->raise();
    if (o->ObjetAffichage()->EstCourant()) LCourant = o;
  }
  if (LCourant) LCourant->raise();
}

bool TCvControleCollectionAffichage::AccepterActivation(TGraphicTab* AOnglet) {
  if (ChangementPageEnCours) return false;
  if (!OnQueryPageActivate) return true;
  // The answer starts as true: a handler that leaves it alone accepts the activation.
  bool LActiver = true;
  OnQueryPageActivate(this, AOnglet->ObjetAffichage(), LActiver);
  return LActiver;
}

void TCvControleCollectionAffichage::NotifierActivation(TGraphicTab* AOnglet, bool) {
  if (OnPageActivate) OnPageActivate(this, AOnglet->ObjetAffichage());
}

TGraphicTab* TCvControleCollectionAffichage::GetGraphicsObjetAffichage(
    const TObjetAffichage* AObjetAffichage) const {
  for (TGraphicTab* o : FOnglets)
    if (o->ObjetAffichage() == AObjetAffichage) return o;
  return nullptr;
}

TGraphicTab* TCvControleCollectionAffichage::ChercherOnglet(UStringView AID) const {
  // Both sides are put in upper case, so the search ignores case.
  const UString LCle = MajusculesLocale(AID);
  for (TGraphicTab* o : FOnglets)
    if (MajusculesLocale(o->ObjetAffichage()->ID()) == LCle) return o;
  return nullptr;
}

void TCvControleCollectionAffichage::Rafraichir(bool AGarderOnglets) {
  if (!FCollection) return;
  if (!AGarderOnglets) {
    // Tabs of pages still visible are reused with their state, and missing ones are created, in
    // the same last-to-first order as SetCollection. Tabs of hidden or removed pages are not
    // collected here and are deleted below.
    std::vector<TGraphicTab*> LGardes;
    for (int i = FCollection->Nombre() - 1; i >= 0; --i) {
      TObjetAffichage* o = FCollection->GetItemFromIndex(i);
      if (!o) continue;
      if (TGraphicTab* LOnglet = GetGraphicsObjetAffichage(o)) {
        if (!o->Visible()) continue;
        LOnglet->setEnabled(o->Actif());
        LGardes.push_back(LOnglet);
      } else if (o->Visible()) {
        LGardes.push_back(CreerOnglet(o));
      }
    }
    std::vector<TGraphicTab*> LAnciens;
    LAnciens.swap(FOnglets);
    // The new list is in place before any old tab is deleted, so lookups never meet a freed one.
    FOnglets = std::move(LGardes);
    for (TGraphicTab* o : LAnciens)
      if (std::find(FOnglets.begin(), FOnglets.end(), o) == FOnglets.end()) delete o;
  }
  if (TGraphicTab* LCourant = GetGraphicsObjetAffichage(FCollection->ObjetAffichageCourant())) {
    LCourant->raise();
    Reorganiser();
    NotifierActivation(LCourant, false);
  }
  // Lays out once more after the handlers have run, and is the only layout when no current page
  // has a tab.
  Reorganiser();
}

TGraphicTab* TCvControleCollectionAffichage::SelectionnerAdresse(UStringView AAdresse,
                                                                 bool AForcer) {
  const std::vector<UString> LParties = TCollectionAffichage::SplitAdresse(AAdresse);
  if (LParties.empty() || !FCollection) return nullptr;
  // C follows the path of current pages while O follows the requested address, one level per part.
  // Their final comparison tells Activer whether the target differs from the page already current
  // at that depth.
  TObjetAffichage* C = FCollection->ObjetAffichageCourant();
  TGraphicTab* LOnglet = ChercherOnglet(LParties.front());
  if (!LOnglet) return nullptr;
  TObjetAffichage* O = LOnglet->ObjetAffichage();
  // For the current first-level page without AForcer the result is null, and then nothing is
  // activated, whatever the deeper parts say.
  TGraphicTab* LResultat = (O == C && !AForcer) ? nullptr : LOnglet;
  for (size_t i = 1; i < LParties.size(); ++i) {
    if (C && C->SousCollection()) C = C->SousCollection()->ObjetAffichageCourant();
    // Past the last level the remaining parts are ignored.
    const TCollectionAffichage* LSous = O->SousCollection();
    if (!LSous) break;
    TObjetAffichage* LSuivant = LSous->GetItemFromID(LParties[i]);
    // An unknown part falls back to that level's current page; if there is none, the descent stops
    // at the page reached so far.
    if (!LSuivant) LSuivant = LSous->ObjetAffichageCourant();
    if (!LSuivant) break;
    O = LSuivant;
  }
  if (LResultat && O->Activer(O != C, true)) {
    Reorganiser();
    NotifierActivation(LResultat, true);
  }
  // The tab is returned even when Activer refuses; only the layout and the notification depend on
  // its success.
  return LResultat;
}

void TCvControleCollectionAffichage::ChangementActivation() {
  for (TGraphicTab* o : FOnglets) o->setEnabled(o->ObjetAffichage()->Actif());
  if (!isEnabled()) {
    // Disabling the control leaves the collection without a current page. Enabling it again does
    // not choose one here.
    if (FCollection) FCollection->SetObjetAffichageCourant(nullptr);
    if (TUTabTimer* t = TUTabTimer::Existant()) t->Arreter();
  }
  Reorganiser();
}

void TCvControleCollectionAffichage::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  // The available length decides between full and short captions, and right-aligned tabs are
  // placed from the width.
  Reorganiser();
}

void TCvControleCollectionAffichage::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  // Qt also sends EnabledChange when an ancestor is enabled or disabled, so this covers a whole
  // form being disabled.
  if (AEvent->type() == QEvent::EnabledChange) ChangementActivation();
}

}  // namespace tessaron
