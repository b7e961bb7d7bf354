/*
 * Runs a frameless window that draws its own border and title bar and handles its own moving and
 * resizing. AfterConstruction sets the defaults, loads the form's resource and places the title.
 * Mouse events are turned into a zone code by TesterZone, and FSaisie follows the drag from press
 * to release. Title buttons come back through the callbacks set in InitialiserFiche. The title's
 * height is part of the window's height, and HauteurNonClient links the two wherever client sizes
 * or points are computed.
 */
#include "console/controls/formes/CvFormArrondie.h"

#include <cxxabi.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/formes/I_Zorbelin.h"
#include "console/controls/formes/SaisieFenetre.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

namespace {

// Multiplies before dividing: 23 at 80/100 gives 18, the fraction being dropped, whereas dividing
// first would give 0. A zero divisor leaves the value alone.
int32_t Echelle(int32_t AValeur, int32_t AM, int32_t AD) {
  return AD == 0 ? AValeur : AValeur * AM / AD;
}

// Scales a widget and then its children recursively. ASoi is for a top-level window, whose size
// changes but not its place on the screen; children also have their position scaled within the
// parent.
void ScaleByWidget(QWidget* w, int32_t AM, int32_t AD, bool ASoi) {
  const QRect g = w->geometry();
  if (ASoi)
    w->resize(Echelle(g.width(), AM, AD), Echelle(g.height(), AM, AD));
  else
    w->setGeometry(Echelle(g.x(), AM, AD), Echelle(g.y(), AM, AD), Echelle(g.width(), AM, AD),
                   Echelle(g.height(), AM, AD));
  // Only fonts set on the widget itself are scaled; an inherited font follows its parent and would
  // otherwise be scaled twice. pixelSize() is -1 for a font given in points, hence the second
  // branch. Sizes never fall below 1.
  if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0) {
    QFont f = w->font();
    f.setPixelSize(std::max(1, Echelle(f.pixelSize(), AM, AD)));
    w->setFont(f);
  } else if (w->testAttribute(Qt::WA_SetFont) && w->font().pointSize() > 0) {
    QFont f = w->font();
    f.setPointSize(std::max(1, Echelle(f.pointSize(), AM, AD)));
    w->setFont(f);
  }
  // Controls that keep a font of their own outside QWidget, such as the image button, scale it
  // here.
  if (auto* e = dynamic_cast<TEchelonnable*>(w)) e->ChangerEchelle(AM, AD);
  // Child windows are skipped, as they have their own place and size.
  for (QObject* o : w->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) ScaleByWidget(c, AM, AD, false);
}

constexpr int32_t KGrip = 17;  // the platform's scroll-bar width

}  // namespace

// Each call starts from the current sizes, so repeated calls multiply and their rounding adds up.
void ScaleBy(QWidget* AControl, int32_t AM, int32_t AD) {
  if (AControl != nullptr && AM != AD) ScaleByWidget(AControl, AM, AD, AControl->isWindow());
}

TCvCustomFormArrondie::TCvCustomFormArrondie(QWidget* AOwner)
    : TCvForme(AOwner), TArrondissableParDelegation(this) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

TCvCustomFormArrondie::~TCvCustomFormArrondie() {
  MarquerDestruction();
}

// Has to run once the object is fully built: inside a constructor typeid(*this) names the class
// under construction, so ExigeBuilder and NomClasse would not see the derived form.
void TCvCustomFormArrondie::AfterConstruction() {
  InitialiserFiche();
  const bool LDerivee = ExigeBuilder();
  BeginLoading();
  const bool LAvecBuilder = InitialiserDepuisRessource();
  Loaded();
  // A derived form must have its resource, while the base class can do without. Loaded() is called
  // first, so the loading phase is closed even when this throws.
  if (LDerivee && !LAvecBuilder) {
    const UString LMessage = u"Ressource " + NomClasse() + u" non trouvée";
    throw EResNotFound(LMessage);
  }
  // Placed again because the resource may have changed the form's size or title.
  PlacerTitre();
}

bool TCvCustomFormArrondie::ExigeBuilder() const {
  return typeid(*this) != typeid(TCvCustomFormArrondie);
}

// Gives the bare class name used in the error message: tessaron::TCvX becomes TCvX. If demangling
// fails, the raw type name is used.
UString TCvCustomFormArrondie::NomClasse() const {
  int LEtat = 0;
  char* LNom = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &LEtat);
  std::string s = LEtat == 0 && LNom ? LNom : typeid(*this).name();
  // __cxa_demangle allocates with malloc, so the buffer goes to free, after s has copied it; free
  // accepts null.
  std::free(LNom);
  if (const auto p = s.rfind("::"); p != std::string::npos) s = s.substr(p + 2);
  return UString(s.begin(), s.end());
}

void TCvCustomFormArrondie::InitialiserFiche() {
  const TJeuxCouleurs LSouris = JeuCouleursSouris();
  SetRayonCourbure(8);
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetMAJRegion(true);
  SetBordure(true);
  SetLargeurBordure(2);
  Arrondi().CouleurBordure()->SetCouleurActive(LSouris.CouleurFoncee);
  resize(424, 211);
  SetKeyPreview(true);
  OnKeyDown = [this](QObject*, uint16_t& AKey, bool) {
    if (AKey != VK_ESCAPE) return;
    // Zeroing the key marks it as handled before the form closes.
    AKey = 0;
    close();
  };
  FBarreDeTitre = CreerBarreDeTitre();
  FBarreDeTitre->setParent(this);
  FBarreDeTitre->SetBoutonAide(false);
  FBarreDeTitre->SetBoutonFermer(true);
  FBarreDeTitre->SetBoutonMaximiser(false);
  FBarreDeTitre->SetBoutonConfiguration(false);
  FBarreDeTitre->OnAideClick = [this](QObject*) { ClicAide(); };
  FBarreDeTitre->OnFermerClick = [this](QObject*) { ClicFermer(); };
  FBarreDeTitre->OnMaximiserClick = [this](QObject*) { ClicMaximiser(); };
  FBarreDeTitre->OnConfigurationClick = [this](QObject*) { ClicConfiguration(); };
  FBarreDeTitre->SetVertAutoSize(true);
  FBarreDeTitre->SetVerticalAlignment(taVerticalCenter);
  FBarreDeTitre->SetBasculeCours(false);
  // An automatic height change of the title is passed on, so the form can grow or shrink with it.
  FBarreDeTitre->SurHauteurChange = [this](QObject*, int32_t a, int32_t n) {
    SurHauteurTitreChange(a, n);
  };
  FBarreDeTitre->SetParentRayonCourbure(false);
  FBarreDeTitre->SetParentCoinsArrondis(false);
  // Without tracking, moves arrive only while a button is held; the filter needs them all to
  // update the title's hover.
  FBarreDeTitre->setMouseTracking(true);
  FBarreDeTitre->installEventFilter(this);
  FBarreDeTitre->show();
  FIdentifiantAide.clear();
  FAvecTitre = true;
  FResizeable = false;
  SetColor(LSouris.CouleurLight);
  // Comes after the radius and border width are set, since SetBorderWidth computes its result from
  // both.
  SetBorderWidth(4);
  setMouseTracking(true);
  PlacerTitre();
}

TCvCustomPanelTitre* TCvCustomFormArrondie::CreerBarreDeTitre() {
  auto* LTitre = new TCvPanelTitre(this);
  LTitre->Font().SetSize(9);
  LTitre->Font().Style = TFontStyles{fsBold};
  LTitre->Font().Color = clWhite;
  LTitre->SetColor(JeuCouleursSouris().CouleurFoncee);
  return LTitre;
}

bool TCvCustomFormArrondie::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The cast selects the IArrondissable part of the object. With several bases its address can
  // differ from this, and a void pointer would lose that adjustment.
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

void TCvCustomFormArrondie::SetBorderWidth(int32_t AValeur) {
  // The stored width may differ from AValeur, because it also depends on the border and the corner
  // radius at the time of the call.
  FBorderWidth = LargeurBordureFormeArrondie(AValeur, true, int32_t(Arrondi().LargeurBordure()),
                                             Arrondi().RayonCourbure());
  Realign();
  update();
}

void TCvCustomFormArrondie::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

// The 4 is the gap above the title set by PlacerTitre: a title 24 high takes 28 pixels, and a
// hidden one takes none.
int32_t TCvCustomFormArrondie::HauteurNonClient() const {
  return FBarreDeTitre && FAvecTitre ? FBarreDeTitre->height() + 4 : 0;
}

void TCvCustomFormArrondie::SetClientHeight(int32_t AValeur) {
  resize(width(), AValeur + HauteurNonClient());
}

void TCvCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FAvecTitre) return;
  // Read before the flag changes, because the title's share depends on it. The client area keeps
  // its height and the window changes instead: 208 with a 24-pixel title becomes 180 without.
  const int32_t LClient = ClientHeight();
  FAvecTitre = AValeur;
  if (FBarreDeTitre) FBarreDeTitre->setVisible(AValeur);
  SetClientHeight(LClient);
  PlacerTitre();
  update();
}

void TCvCustomFormArrondie::AdjustClientRect(TRect& ARect) {
  ARect.Top += HauteurNonClient();
  // With a title 24 high and a border of 4, the top moves down by 28 and then by 4, to 32.
  ARect = ARect.Inflate(-FBorderWidth, -FBorderWidth);
}

void TCvCustomFormArrondie::PlacerTitre() {
  if (FBarreDeTitre == nullptr) return;
  // Leaves 4 pixels on each side, so a form 424 wide has a title of 416. When hidden, the title
  // loses its width but keeps its height for when it returns.
  if (FAvecTitre)
    FBarreDeTitre->setGeometry(4, 4, std::max(0, width() - 8), FBarreDeTitre->height());
  else
    FBarreDeTitre->setGeometry(0, 0, 0, FBarreDeTitre->height());
}

void TCvCustomFormArrondie::SurHauteurTitreChange(int32_t AAncienne, int32_t ANouvelle) {
  SetMAJRegion(true);
  // The window takes up the whole difference, so a title going from 24 to 30 adds 6 pixels and the
  // client height is unchanged.
  resize(width(), height() + ANouvelle - AAncienne);
  if (!Loading()) Realign();
}

void TCvCustomFormArrondie::AjouterBoutonTitre(int32_t APosition, UStringView ANom) {
  FBarreDeTitre->AjouterBouton(APosition, ANom);
  PosterRepeintTitre();
}

void TCvCustomFormArrondie::SupprimerBoutonTitre(UStringView ANom) {
  FBarreDeTitre->SupprimerBouton(ANom);
  PosterRepeintTitre();
}

void TCvCustomFormArrondie::PosterRepeintTitre() {
  // Queued, so it runs from the event loop after the current handler, once the window state has
  // settled. With this as context, Qt drops the call if the form is destroyed first; the title is
  // tested again because it may have been hidden meanwhile.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!FBarreDeTitre || !FAvecTitre) return;
        FBarreDeTitre->AfficherBoutonMaximiser(
            !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
        FBarreDeTitre->update();
      },
      Qt::QueuedConnection);
}

void TCvCustomFormArrondie::ClicAide() {
  const IPtr<IZorbelin> LAide = Zorbelin();
  // The help service is used only when the help button is on, an identifier is set and the service
  // exists; otherwise the form's own event is raised.
  if (FBarreDeTitre->BoutonAide() && !FIdentifiantAide.empty() && LAide)
    LAide->AfficherAide(FIdentifiantAide);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
  PosterRepeintTitre();
}

void TCvCustomFormArrondie::ClicFermer() {
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  close();
}

void TCvCustomFormArrondie::ClicMaximiser() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  // Read after the handler, which may itself change the window. e keeps the state from before the
  // switch, and the else branch still needs it after setWindowState.
  const Qt::WindowStates e = windowState();
  if (!(e & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    setWindowState(Qt::WindowMaximized);
    FBarreDeTitre->AfficherBoutonMaximiser(false);
  } else {
    setWindowState(Qt::WindowNoState);
    FBarreDeTitre->AfficherBoutonMaximiser(bool(e & Qt::WindowMaximized));
  }
}

void TCvCustomFormArrondie::ClicConfiguration() {
  if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  PosterRepeintTitre();
}

int32_t TCvCustomFormArrondie::TesterZone(const QPoint& APoint) const {
  const int32_t t = HauteurNonClient();
  TZoneFormeArrondie z;
  // Points are given relative to the client area, so the title lies at negative heights: with a
  // share of 28, window row 10 becomes -18 and the title starts at -24.
  z.Point = {APoint.x(), APoint.y() - t};
  z.Largeur = width();
  z.Hauteur = height();
  z.AvecTitre = FAvecTitre && FBarreDeTitre;
  z.HauteurTitre = FBarreDeTitre ? FBarreDeTitre->height() : 0;
  if (z.AvecTitre) {
    const QRect g = FBarreDeTitre->geometry().translated(0, -t);
    z.RectTitre = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    // Uses the unshifted point, because mapFromParent expects the form's coordinates.
    const QPoint p = FBarreDeTitre->mapFromParent(APoint);
    z.SurBoutonTitre = dynamic_cast<TCvFlatBoutonImage*>(
                           FBarreDeTitre->ControleSousPoint(p.x(), p.y())) != nullptr;
  }
  z.Resizeable = FResizeable;
  // A square of 17 pixels in the bottom-right corner. In a form 211 high with a share of 28, it
  // covers rows 166 to 182 in shifted coordinates.
  z.Poignee = {width() - KGrip, height() - t - KGrip, width(), height() - t};
  return TesterZoneFormeArrondie(z);
}

void TCvCustomFormArrondie::paintEvent(QPaintEvent*) {
  TCanvas c(this);
  c.Brush().Color = FColor;
  c.FillRect(Bounds(0, 0, width(), height()));
  // Drawn after the background, which would otherwise cover the border.
  AppliquerArrondis(true, &c, FRegion, Bounds(0, 0, width(), height()), false);
}

void TCvCustomFormArrondie::resizeEvent(QResizeEvent* AEvenement) {
  // The rounded shape depends on the size, so it is flagged as stale on each resize.
  SetMAJRegion(true);
  TCvForme::resizeEvent(AEvenement);
  PlacerTitre();
  PosterRepeintTitre();
}

void TCvCustomFormArrondie::showEvent(QShowEvent* AEvenement) {
  TCvForme::showEvent(AEvenement);
  if (FMiseALEchelleFaite) return;
  // Set before scaling, so the form is fitted only once, at its first showing; later shows keep
  // the size and place it has.
  FMiseALEchelleFaite = true;
  QScreen* LEcran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (LEcran == nullptr) return;
  const QRect g = LEcran->availableGeometry();
  const int32_t a = EchelleFormeSelonZoneTravail(
      {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}, width(), height());
  // Only shrinks: at 80, a form of 424 x 211 becomes 339 x 168, with its contents scaled alike.
  if (a < 100) ScaleBy(this, a, 100);
  // Centred on the screen unless placed.
  if (!testAttribute(Qt::WA_Moved)) {
    // Read after the scaling, so the final size is the one centred.
    QRect LCadre = geometry();
    LCadre.moveCenter(LEcran->geometry().center());
    move(LCadre.topLeft());
  }
}

void TCvCustomFormArrondie::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  // Other buttons count as client area and go to the normal handling.
  const int32_t LCode = AEvenement->button() == Qt::LeftButton ? TesterZone(p) : HTCLIENT;
  if (LCode != HTOBJECT && !BordsZoneSaisie(LCode)) {
    TCvForme::mousePressEvent(AEvenement);
    return;
  }
  // The drag uses screen positions, because local ones shift as the window moves under the
  // pointer.
  FSaisie.Commencer(this, LCode, AEvenement->globalPosition().toPoint());
  AEvenement->accept();
}

void TCvCustomFormArrondie::mouseMoveEvent(QMouseEvent* AEvenement) {
  if (!FSaisie.EnCours()) {
    // Between drags the pointer shows what a press would do at this point; mouse tracking makes
    // these moves arrive.
    setCursor(CurseurZoneSaisie(TesterZone(AEvenement->position().toPoint())));
    TCvForme::mouseMoveEvent(AEvenement);
    return;
  }
  FSaisie.Suivre(this, AEvenement->globalPosition().toPoint());
}

void TCvCustomFormArrondie::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (FSaisie.EnCours()) {
    FSaisie.Finir();
    AEvenement->accept();
    return;
  }
  TCvForme::mouseReleaseEvent(AEvenement);
}

void TCvCustomFormArrondie::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // Qt sends the second press of a double click here and not to mousePressEvent, so no drag
  // starts. The maximise event is raised as if the title button had been clicked.
  if (AEvenement->button() == Qt::LeftButton && FDblClickTitreMaximiser &&
      TesterZone(AEvenement->position().toPoint()) == HTOBJECT) {
    ClicMaximiser();
    PosterRepeintTitre();
    AEvenement->accept();
    return;
  }
  TCvForme::mouseDoubleClickEvent(AEvenement);
}

bool TCvCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FBarreDeTitre && AEvenement->type() == QEvent::MouseMove) {
    const QPoint p = static_cast<QMouseEvent*>(AEvenement)->position().toPoint();
    // Positions are already in the title's coordinates. It is repainted only when SurvolerPoint
    // returns true, and the event then goes on its normal way.
    if (FBarreDeTitre->SurvolerPoint(p.x(), p.y())) FBarreDeTitre->update();
  }
  return TCvForme::eventFilter(AObjet, AEvenement);
}

void TCvCustomFormArrondie::changeEvent(QEvent* AEvenement) {
  TCvForme::changeEvent(AEvenement);
  // Also covers state changes made by the platform rather than by ClicMaximiser, so the title
  // button follows the real state.
  if (AEvenement->type() == QEvent::WindowStateChange) PosterRepeintTitre();
}

}  // namespace tessaron
