#include "console/controls/formes/CvPanelTitre.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvHint.h"
#include "console/controls/formes/CvParametresHint.h"
#include "console/controls/formes/I_Zorbelin.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IZorbelin> Zorbelin() {
  return GetExtensionTypee<IZorbelin>();
}

TParametresHint& ParametresHint() {
  static TParametresHint LParametres;
  return LParametres;
}

namespace {

// The title's icon: a bitmap drawn transparent on its colour.
class TIconeTitre final : public QWidget {
 public:
  explicit TIconeTitre(QWidget* AParent) : QWidget(AParent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  TBitmap Bitmap;

 protected:
  void paintEvent(QPaintEvent*) override {
    TCanvas LCanvas(this);
    Bitmap.Draw(LCanvas, 0, 0);
  }
};

struct TDescriptionBoutonTitre {
  const char16_t* Image;
  bool Png;
  int32_t Groupe;
};

// Per button: its picture, whether a PNG, its group (0: none; grouped
// buttons allow all up).
constexpr TDescriptionBoutonTitre KBoutonsTitre[btNombre] = {
    {u"CroixPourFermetureFenetre", false, 0},
    {u"PleinEcranPourBandeauTitre", false, 5},
    {u"FenetreTailleMaximiser", true, 0},
    {u"FenetreTaillePersonnalisee", true, 0},
    {u"OutilsPourBandeauTitre", false, 0},
    {u"Zorbelin", false, 0},
    {u"PunaisePourBandeauTitre", false, 1},
    {u"ContactPourBandeauTitre", false, 3},
    {u"PhotoPourBandeauTitre", false, 2},
    {u"AssistantSaisieAppreciation", false, 4},
    {nullptr, false, 1},
};

}  // namespace

// --- TEllipsisLabel ---------------------------------------------------------

TEllipsisLabel::TEllipsisLabel(QWidget* AParent) : QWidget(AParent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TEllipsisLabel::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  AjusterHauteur();
  update();
}

void TEllipsisLabel::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  AjusterHauteur();
}

void TEllipsisLabel::AjusterHauteur() {
  if (!FAutoSize) return;
  TBitmap LMesure(1, 1);
  TCanvas& c = LMesure.Canvas();
  c.Font() = FFont;
  const UString LTexte = FCaption.empty() ? UString(u" ") : FCaption;
  int32_t LHauteur = c.TextHeight(LTexte);
  if (FWordWrap) {
    TRect r = Bounds(0, 0, std::max(width(), 1), 0);
    c.DrawText(LTexte, r, DT_CALCRECT | DT_WORDBREAK | DT_WORD_ELLIPSIS | DT_NOPREFIX);
    LHauteur = r.Height();
  }
  resize(width(), LHauteur);
}

int32_t TEllipsisLabel::LargeurTexte() const {
  return TCvRetaillageObjet::LargeurTexteSelonPolice(FFont, FCaption);
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
  TCanvas c(this);
  c.Font() = FFont;
  c.Brush().Style = bsClear;
  TRect r = Bounds(0, 0, width(), height());
  c.DrawText(FCaption, r,
             (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | DT_WORD_ELLIPSIS | DT_NOPREFIX);
}

// --- TCvCustomPanelTitre ----------------------------------------------------

TCvCustomPanelTitre::TCvCustomPanelTitre(QWidget* AParent)
    : TCvCustomPanelArrondi(AParent),
      FTransmetteur(std::make_unique<TCvTransmetteurActivation>(this)),
      FProprietesHint(std::make_unique<TCvHintProprietes>()) {
  FLabel = new TEllipsisLabel(this);
  FLabel->SetWordWrap(true);
  FLabel->SetAutoSize(true);
  TFont& f = Font();
  f.Name = u"Arial";
  f.SetSize(8);
  f.Style = TFontStyles{fsBold};
  f.Color = clWhite;
  FLabel->Font() = f;
  SetColor(JeuCouleursSouris().CouleurFoncee);
  FMinuterieAffichage = new QTimer(this);
  FMinuterieAffichage->setInterval(ParametresHint().HintPause);
  QObject::connect(FMinuterieAffichage, &QTimer::timeout, [this] { TickAffichageBulle(); });
  FMinuterieMasquage = new QTimer(this);
  FMinuterieMasquage->setInterval(std::min(ParametresHint().HintHidePause, 2500));
  QObject::connect(FMinuterieMasquage, &QTimer::timeout, [this] { TickMasquageBulle(); });
}

TCvCustomPanelTitre::~TCvCustomPanelTitre() {
  MarquerDestruction();
  OublierControleSouris();
  LibererBulle();
}

TNotifyEvent TCvCustomPanelTitre::GetSurActivation() {
  return FTransmetteur->GetSurActivationB();
}
void TCvCustomPanelTitre::SetSurActivation(TNotifyEvent AValeur) {
  FTransmetteur->SetSurActivationB(std::move(AValeur));
}
void TCvCustomPanelTitre::MAJActivationDesDescandants(bool AActivation) {
  FTransmetteur->MAJActivationDesDescandants(AActivation);
}

void TCvCustomPanelTitre::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  FTransmetteur->MAJActivationDesDescandants(AValeur);
}

bool TCvCustomPanelTitre::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ITransmetteurActivable::IID) {
    *ASortie = static_cast<ITransmetteurActivable*>(this);
    return true;
  }
  return TCvCustomPanelArrondi::ChercherInterface(AGuid, ASortie);
}

TCvFlatBoutonImage* TCvCustomPanelTitre::CreerBouton(TBoutonTitre AQuel) {
  auto* b = new TCvFlatBoutonImage(this);
  b->SetTransparent(true);
  b->resize(18, 18);
  const TDescriptionBoutonTitre& d = KBoutonsTitre[AQuel];
  if (d.Groupe != 0) {
    b->SetGroupIndex(d.Groupe);
    b->SetAllowAllUp(true);
  }
  b->OnClick = [this, AQuel](QObject*) { ClicBouton(AQuel); };
  FBoutons[AQuel] = b;
  b->show();
  return b;
}

void TCvCustomPanelTitre::LibererBouton(TBoutonTitre AQuel) {
  TCvFlatBoutonImage* b = std::exchange(FBoutons[AQuel], nullptr);
  if (b == nullptr) return;
  if (FControleSouris == b) OublierControleSouris();
  delete b;
}

void TCvCustomPanelTitre::ChargerImageBouton(TBoutonTitre AQuel) {
  TCvFlatBoutonImage* b = FBoutons[AQuel];
  const TDescriptionBoutonTitre& d = KBoutonsTitre[AQuel];
  if (b == nullptr || d.Image == nullptr) return;
  if (d.Png)
    b->AffecterImagePng(d.Image);
  else
    b->AffecterImageBitmap(d.Image);
  b->resize(18, 18);
}

void TCvCustomPanelTitre::SetBoutonSimple(TBoutonTitre AQuel, bool AValeur) {
  if (AValeur == (FBoutons[AQuel] != nullptr)) return;
  if (AValeur) {
    try {
      CreerBouton(AQuel);
      ChargerImageBouton(AQuel);
      if (AQuel == btAide) SetHintBoutonAide(FHintBoutonAide);
    } catch (...) {
      LibererBouton(AQuel);
      throw;
    }
  } else {
    LibererBouton(AQuel);
  }
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetBoutonMaximiser(bool AValeur) {
  if (AValeur) {
    for (TBoutonTitre q : {btMaximiser, btRestaurer})
      if (FBoutons[q] == nullptr) {
        CreerBouton(q);
        ChargerImageBouton(q);
      }
    AfficherBoutonMaximiser(true);
  } else {
    LibererBouton(btMaximiser);
    LibererBouton(btRestaurer);
  }
  ArrangerTitre();
}

void TCvCustomPanelTitre::AfficherBoutonMaximiser(bool AMaximiser) {
  if (FBoutons[btMaximiser]) FBoutons[btMaximiser]->setVisible(AMaximiser);
  if (FBoutons[btRestaurer]) FBoutons[btRestaurer]->setVisible(!AMaximiser);
}

void TCvCustomPanelTitre::SetBasculeCours(bool AValeur) {
  if (AValeur == BasculeCours()) return;
  if (AValeur) {
    CreerBouton(btBasculeCours)->SetEnfonce(!FAfficherCoursSelection);
  } else {
    LibererBouton(btBasculeCours);
  }
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  FAfficherCoursSelection = AValeur;
  if (FBoutons[btBasculeCours]) FBoutons[btBasculeCours]->SetEnfonce(!AValeur);
  ArrangerTitre();
}

bool TCvCustomPanelTitre::BoutonConfigurationEnabled() const {
  return FBoutons[btConfiguration] != nullptr && FBoutons[btConfiguration]->isEnabled();
}

void TCvCustomPanelTitre::SetBoutonConfigurationEnabled(bool AValeur) {
  if (FBoutons[btConfiguration]) FBoutons[btConfiguration]->setEnabled(AValeur);
}

void TCvCustomPanelTitre::ClicBouton(TBoutonTitre AQuel) {
  if (FBoutons[AQuel] == nullptr) return;
  auto Tirer = [this](const TNotifyEvent& e) {
    if (e) e(this);
  };
  switch (AQuel) {
    case btFermer:
      return Tirer(OnFermerClick);
    case btPleinEcran:
      return Tirer(OnPleinEcranClick);
    case btMaximiser:
    case btRestaurer:
      return Tirer(OnMaximiserClick);
    case btConfiguration:
      return Tirer(OnConfigurationClick);
    case btAide: {
      const IPtr<IZorbelin> LAide = Zorbelin();
      if (!FIdentifiantAide.empty() && LAide) {
        LAide->AfficherAide(FIdentifiantAide);
        return;
      }
      return Tirer(OnAideClick);
    }
    case btPunaise:
      return Tirer(OnPunaiseClick);
    case btContact:
      return Tirer(OnContactClick);
    case btPhoto:
      return Tirer(OnPhotoClick);
    case btAssistant:
      return Tirer(OnAssistantClick);
    case btBasculeCours:
      SetAfficherCoursSelection(!FAfficherCoursSelection);
      return Tirer(OnBasculeCoursClick);
    case btNombre:
      return;
  }
}

TCvFlatBoutonImage* TCvCustomPanelTitre::AjouterBouton(int32_t APosition, UStringView ANom) {
  auto* b = new TCvFlatBoutonImage(this);
  b->show();
  const auto LPlace = APosition < 0 || size_t(APosition) > FBoutonsPerso.size()
                          ? FBoutonsPerso.end()
                          : FBoutonsPerso.begin() + APosition;
  FBoutonsPerso.insert(LPlace, {UString(ANom), b});
  ArrangerTitre();
  return b;
}

void TCvCustomPanelTitre::SupprimerBouton(UStringView ANom) {
  const auto i = std::find_if(FBoutonsPerso.begin(), FBoutonsPerso.end(),
                              [&](const auto& e) { return e.first == ANom; });
  if (i == FBoutonsPerso.end()) return;
  TCvFlatBoutonImage* b = i->second;
  FBoutonsPerso.erase(i);
  if (FControleSouris == b) OublierControleSouris();
  delete b;
  ArrangerTitre();
}

TCvFlatBoutonImage* TCvCustomPanelTitre::BoutonPersonnel(UStringView ANom) const {
  for (const auto& [LNom, b] : FBoutonsPerso)
    if (LNom == ANom) return b;
  return nullptr;
}

UString TCvCustomPanelTitre::Caption() const {
  return FLabel ? FLabel->Caption() : UString();
}

void TCvCustomPanelTitre::SetCaption(UStringView AValeur) {
  FLabel->SetCaption(AValeur);
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetImage(const TGraphic* AGraphique) {
  FImage.SetGraphic(AGraphique);
  ReconstruireIcone();
}

void TCvCustomPanelTitre::SetImageTransparentColor(TColor AValeur) {
  FImageTransparentColor = AValeur;
  ReconstruireIcone();
}

void TCvCustomPanelTitre::ReconstruireIcone() {
  const TGraphic* g = FImage.Graphic();
  if (g == nullptr || g->Empty()) {
    delete std::exchange(FIcone, nullptr);
  } else {
    auto* LIcone = static_cast<TIconeTitre*>(FIcone);
    if (LIcone == nullptr) {
      LIcone = new TIconeTitre(this);
      LIcone->show();
      FIcone = LIcone;
    }
    if (const auto* LPng = dynamic_cast<const TCvPngImage*>(g))
      LPng->InitTransparentBitmap(LIcone->Bitmap, FImageTransparentColor);
    else
      LIcone->Bitmap.Assign(*g);
    LIcone->Bitmap.SetTransparent(true);
    LIcone->Bitmap.SetTransparentColor(FImageTransparentColor);
    LIcone->resize(18, 18);
  }
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetIdentifiantAide(UStringView AValeur) {
  FIdentifiantAide = UString(AValeur);
  UString LHint;
  if (const IPtr<IZorbelin> LAide = Zorbelin(); LAide && !FIdentifiantAide.empty())
    LAide->TitreAide(FIdentifiantAide, LHint);
  SetHintBoutonAide(LHint);
}

void TCvCustomPanelTitre::SetHintBoutonAide(UStringView AValeur) {
  FHintBoutonAide = UString(AValeur);
  if (TCvFlatBoutonImage* b = FBoutons[btAide]) {
    b->SetHint(FHintBoutonAide);
    b->SetShowHint(!FHintBoutonAide.empty());
  }
}

void TCvCustomPanelTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment AValeur) {
  FVerticalAlignment = AValeur;
  ArrangerTitre();
}

void TCvCustomPanelTitre::SetDegrade(bool AValeur) {
  FDegrade = AValeur;
  update();
}

void TCvCustomPanelTitre::SetCouleurDebutDegrade(TColor AValeur) {
  FCouleurDebutDegrade = AValeur;
  update();
}

void TCvCustomPanelTitre::SetCouleurFinDegrade(TColor AValeur) {
  FCouleurFinDegrade = AValeur;
  update();
}

void TCvCustomPanelTitre::Loaded() {
  TCvCustomPanelArrondi::Loaded();
  FDegrade = false;
}

void TCvCustomPanelTitre::ArrangerTitre() {
  if (Destroying() || parentWidget() == nullptr || FLabel == nullptr) return;
  const int32_t W = width();
  // Buttons from the right, 8 pixels apart.
  int32_t x = W;
  auto Placer = [&](QWidget* b) {
    b->setGeometry(x - 26, b->y(), 18, 18);
    x = x - 26;
  };
  for (int q = btFermer; q < btNombre; ++q) {
    TCvFlatBoutonImage* b = FBoutons[q];
    if (b == nullptr) continue;
    if (q == btRestaurer && FBoutons[btMaximiser]) {
      b->setGeometry(FBoutons[btMaximiser]->x(), b->y(), 18, 18);  // shares the maximise place
      continue;
    }
    if (q == btBasculeCours && b->isHidden()) continue;
    Placer(b);
  }
  for (const auto& [LNom, b] : FBoutonsPerso)
    if (!b->isHidden()) Placer(b);
  // Icon.
  int32_t LBase = 0;
  if (FIcone) {
    FIcone->setGeometry(8, FIcone->y(), 18, 18);
    LBase = 8 + 18;
  }
  // Wrap only when nothing else stands left of the buttons.
  FLabel->Font() = Font();
  FLabel->SetAutoSize(false);
  FLabel->SetWordWrap(false);
  FLabel->move(LBase + 8, FLabel->y());
  int32_t m = x;
  auto Autre = [&](QObject* o) -> QWidget* {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w != FIcone && w != FLabel && !w->isHidden() && !w->isWindow() ? w : nullptr;
  };
  for (QObject* o : children())
    if (QWidget* w = Autre(o)) m = std::min(m, int32_t(w->x()));
  FLabel->SetWordWrap(m == x);
  const bool LDebordement = FLabel->x() + FLabel->LargeurTexte() > W;
  if (!LDebordement) x = m;
  // The label's width.
  FLabel->resize(std::max(0, x - 8 - LBase), FLabel->height());
  // Other controls below the label when it overflows, else centred.
  for (QObject* o : children())
    if (QWidget* w = Autre(o))
      w->move(w->x(), LDebordement ? FLabel->height() + 8 : (height() - w->height()) / 2);
  // Height.
  if (FVertAutoSize || LDebordement) {
    FLabel->SetAutoSize(true);
    const int32_t LVoulue = LDebordement && !FLabel->WordWrap()
                                ? std::max(FLabel->height() + 28, 22)
                                : std::max(FLabel->height() + 8, 22);
    const int32_t LAncienne = height();
    if (LVoulue != LAncienne) {
      // The new height is arranged again at once, shown or not (the
      // toolkit delays a hidden widget's resize event).
      FArrangement = true;
      resize(W, LVoulue);
      FArrangement = false;
      if (SurHauteurChange) SurHauteurChange(this, LAncienne, LVoulue);
      ArrangerTitre();
      return;
    }
  }
  // Vertical positions.
  const int32_t H = height();
  int32_t LHautBoutons = 0, LHautLabel = 0;
  switch (FVerticalAlignment) {
    case taAlignTop:
      LHautBoutons = std::min(2, H);
      LHautLabel = std::min(4, H);
      break;
    case taAlignBottom:
      LHautBoutons = std::max(0, H - 20);
      LHautLabel = std::max(0, H - FLabel->height() - 4);
      break;
    case taVerticalCenter:
      LHautBoutons = (H - 18) / 2;
      LHautLabel = (H - FLabel->height()) / 2;
      break;
  }
  for (QObject* o : children())
    if (auto* b = dynamic_cast<TCvFlatBoutonImage*>(o)) b->move(b->x(), LHautBoutons);
  if (FIcone) FIcone->move(FIcone->x(), LHautBoutons);
  FLabel->move(FLabel->x(), LHautLabel);
}

void TCvCustomPanelTitre::resizeEvent(QResizeEvent* AEvenement) {
  TCvCustomPanelArrondi::resizeEvent(AEvenement);
  if (!FArrangement) ArrangerTitre();
}

void TCvCustomPanelTitre::moveEvent(QMoveEvent* AEvenement) {
  QWidget::moveEvent(AEvenement);
  ArrangerTitre();
}

namespace {

TMouseButton BoutonDe(Qt::MouseButton ABouton) {
  return ABouton == Qt::RightButton ? mbRight : ABouton == Qt::MiddleButton ? mbMiddle : mbLeft;
}

TShiftState EtatDe(const QMouseEvent& e) {
  TShiftState r = 0;
  const Qt::KeyboardModifiers m = e.modifiers();
  if (m & Qt::ShiftModifier) r |= ssShift;
  if (m & Qt::AltModifier) r |= ssAlt;
  if (m & Qt::ControlModifier) r |= ssCtrl;
  const Qt::MouseButtons b = e.buttons();
  if (b & Qt::LeftButton) r |= ssLeft;
  if (b & Qt::RightButton) r |= ssRight;
  if (b & Qt::MiddleButton) r |= ssMiddle;
  if (e.type() == QEvent::MouseButtonDblClick) r |= ssDouble;
  return r;
}

}  // namespace

void TCvCustomPanelTitre::ChangerEchelle(int32_t AM, int32_t AD) {
  TCvCustomPanelArrondi::ChangerEchelle(AM, AD);
  FLabel->Font() = Font();
  FLabel->update();
}

// Each is ignored afterwards so that the owner still sees it. A press that
// a button let through is the button's, not the panel's (the label lets
// every press through and is not found by childAt).
void TCvCustomPanelTitre::mousePressEvent(QMouseEvent* AEvenement) {
  AEvenement->ignore();
  FPressionGauche = false;
  if (childAt(AEvenement->position().toPoint()) != nullptr) return;
  FPressionGauche = AEvenement->button() == Qt::LeftButton;
  if (OnMouseDown) {
    const QPoint p = AEvenement->position().toPoint();
    OnMouseDown(this, BoutonDe(AEvenement->button()), EtatDe(*AEvenement), p.x(), p.y());
  }
}

void TCvCustomPanelTitre::mouseReleaseEvent(QMouseEvent* AEvenement) {
  const bool LClic = FPressionGauche && AEvenement->button() == Qt::LeftButton &&
                     rect().contains(AEvenement->position().toPoint());
  if (AEvenement->button() == Qt::LeftButton) FPressionGauche = false;
  if (LClic && OnClick) OnClick(this);
  AEvenement->ignore();
}

void TCvCustomPanelTitre::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // The second press of a double click is not a new click.
  FPressionGauche = false;
  AEvenement->ignore();
  if (childAt(AEvenement->position().toPoint()) != nullptr) return;
  if (AEvenement->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TCvCustomPanelTitre::paintEvent(QPaintEvent* AEvenement) {
  TCvCustomPanelArrondi::paintEvent(AEvenement);
  if (!FDegrade) return;
  TCanvas LCanvas(this);
  TCvDessinerObjet::DrawGradient(LCanvas, Bounds(0, 0, width(), height()), true,
                                 {FCouleurDebutDegrade, FCouleurFinDegrade});
}

QWidget* TCvCustomPanelTitre::ControleSousPoint(int32_t AX, int32_t AY) const {
  const QObjectList& LEnfants = children();
  for (auto i = LEnfants.rbegin(); i != LEnfants.rend(); ++i) {
    auto* w = qobject_cast<QWidget*>(*i);
    if (w && !w->isWindow() && !w->isHidden() && w->isEnabled() && w->geometry().contains(AX, AY))
      return w;
  }
  return nullptr;
}

void TCvCustomPanelTitre::OublierControleSouris() {
  if (FControleSouris == nullptr) return;
  QObject::disconnect(FSuiviControleSouris);
  FControleSouris = nullptr;
}

TCvHint* TCvCustomPanelTitre::Bulle() const {
  return static_cast<TCvHint*>(FBulle.data());
}

void TCvCustomPanelTitre::LibererBulle() {
  TCvHint* LBulle = Bulle();
  FBulle = nullptr;
  if (LBulle == nullptr) return;
  LBulle->ReleaseHandle();
  delete LBulle;
}

bool TCvCustomPanelTitre::SurvolerPoint(int32_t AX, int32_t AY) {
  FDernierPoint = QPoint(AX, AY);
  QWidget* c = ControleSousPoint(AX, AY);
  if (c == FControleSouris) return false;
  bool r = false;
  if (QWidget* LAncien = FControleSouris) {
    QEvent LSortie(QEvent::Leave);
    QApplication::sendEvent(LAncien, &LSortie);
    OublierControleSouris();
    FMinuterieAffichage->stop();
    FMinuterieMasquage->stop();
    LibererBulle();
    r = dynamic_cast<TCvFlatBoutonImage*>(LAncien) != nullptr;
  }
  FControleSouris = c;
  if (c == nullptr) return r;
  FSuiviControleSouris =
      QObject::connect(c, &QObject::destroyed, this, [this] { FControleSouris = nullptr; });
  const QPointF LLocal = QPointF(c->mapFromParent(FDernierPoint));
  QEnterEvent LEntree(LLocal, LLocal, QPointF(c->mapToGlobal(LLocal.toPoint())));
  QApplication::sendEvent(c, &LEntree);
  FMinuterieAffichage->setInterval(ParametresHint().HintPause);
  FMinuterieAffichage->start();
  return r || dynamic_cast<TCvFlatBoutonImage*>(c) != nullptr;
}

bool TCvCustomPanelTitre::MinuterieAffichageActive() const {
  return FMinuterieAffichage->isActive();
}
bool TCvCustomPanelTitre::MinuterieMasquageActive() const {
  return FMinuterieMasquage->isActive();
}

void TCvCustomPanelTitre::TickAffichageBulle() {
  FMinuterieAffichage->stop();
  const QPoint LCurseur = PositionCurseur ? PositionCurseur() : QCursor::pos();
  const QPoint LPoint = mapFromGlobal(LCurseur);
  QWidget* c = ControleSousPoint(LPoint.x(), LPoint.y());
  auto* LBouton = dynamic_cast<TCvFlatBoutonImage*>(c);
  const UString LTexte = LBouton ? LBouton->Hint() : DepuisQString(c ? c->toolTip() : QString());
  if (c == nullptr || c->isHidden() || LTexte.empty()) return;
  FMinuterieMasquage->setInterval(std::min(ParametresHint().HintHidePause, 2500));
  FMinuterieMasquage->start();
  LibererBulle();
  auto LDonnees = std::make_unique<TCvHintData>();
  LDonnees->Proprietes = FProprietesHint.get();
  LDonnees->HintControl = c;
  auto* LBulle = new TCvHintBulle(c);
  FBulle = LBulle;
  LBulle->SetColor(ParametresHint().HintColor);
  TRect r = LBulle->CalcHintRect(250, LTexte, LDonnees.get());
  r = r.Offset(LCurseur.x(), LCurseur.y());
  LBulle->ActivateHintData(r, LTexte, std::move(LDonnees));
}

void TCvCustomPanelTitre::TickMasquageBulle() {
  FMinuterieMasquage->stop();
  LibererBulle();
}

}  // namespace tessaron
