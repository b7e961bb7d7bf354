// The wait screen's base: values, options, refreshing, sizing and placing.
#include "console/controls/messages/CvMerePatience.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <limits>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/messages/CvGaugeInfinie.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Runs a wait screen that a busy caller drives through progress calls. The value setters and
// Progresser store the new value, then refresh either at once or at a limited rate; both ways copy
// it to the bar, which paints itself from its own range. A text change refits its label,
// Dimensionner derives the window's size from the controls and Arranger places them.
// AfterConstruction has to run first, since it creates the controls. The button only sets a flag,
// which the caller has to read through EstInterrompu.
TS_RESOURCESTRING(RS_PatienceVeuillezPatienter, u"Veuillez patienter.");
TS_RESOURCESTRING(RS_PatienceProprieteInutilisee, u"Inutilisé");

namespace {

constexpr auto KDelaiRafraichissement = std::chrono::milliseconds(250);
constexpr int32_t KLargeurLabels = 316;

// A label of the screen: the parent's font, its height following the text
// (wrapped at 316 pixels when AEnveloppe, else its width too).
QLabel* CreerLabel(QWidget* AParent, bool AEnveloppe, const QString& ATexte) {
  auto* l = new QLabel(ATexte, AParent);
  l->setWordWrap(AEnveloppe);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// The font and text must be set first, as both sizes come from them. A wrapped label is at least
// one text line high, even when empty.
void AjusterLabel(QLabel* ALabel) {
  if (ALabel->wordWrap())
    ALabel->resize(KLargeurLabels, std::max(ALabel->heightForWidth(KLargeurLabels),
                                            ALabel->fontMetrics().height()));
  else
    ALabel->resize(ALabel->sizeHint());
}

}  // namespace

// --- TCvJaugeProgression ---------------------------------------------------

TCvJaugeProgression::TCvJaugeProgression(QWidget* AParent) : QWidget(AParent) {
  resize(150, 16);
}

void TCvJaugeProgression::SetMinValue(uint32_t AValeur) {
  FMin = AValeur;
  update();
}

void TCvJaugeProgression::SetMaxValue(uint32_t AValeur) {
  FMax = AValeur;
  update();
}

void TCvJaugeProgression::SetValue(uint32_t AValeur) {
  FValeur = AValeur;
  update();
}

void TCvJaugeProgression::SetShowProgressText(bool AValeur) {
  FAvecTexte = AValeur;
  update();
}

void TCvJaugeProgression::SetShowPercent(bool AValeur) {
  FAvecPourcentage = AValeur;
  update();
}

void TCvJaugeProgression::SetProgressText(UStringView AValeur) {
  FTexte = UString(AValeur);
  update();
}

void TCvJaugeProgression::SetCvCouleur(TColor AValeur) {
  FCouleur = AValeur;
  update();
}

// Progress is counted from the minimum, in 64 bits because 100 times a 32-bit count can overflow.
// Minimum 10, maximum 30 and value 17 give 7 * 100 / 20, so "35%", rounded down. A maximum not
// above the minimum gives "0%" without dividing.
UString TCvJaugeProgression::TexteAffiche() const {
  if (FAvecPourcentage) {
    const uint64_t LEtendue = FMax > FMin ? uint64_t(FMax) - FMin : 0;
    const uint64_t LFait =
        FValeur > FMin ? std::min<uint64_t>(uint64_t(FValeur) - FMin, LEtendue) : 0;
    return DepuisQString(QString::number(LEtendue == 0 ? 0 : LFait * 100 / LEtendue)) + u"%";
  }
  return FAvecTexte ? FTexte : UString();
}

void TCvJaugeProgression::paintEvent(QPaintEvent*) {
  TCanvas c(this);
  const TRect r{0, 0, width(), height()};
  c.Pen() = {clGray, 1, psSolid};
  c.Brush() = {clWhite, bsSolid};
  c.Rectangle(r);
  const uint64_t LEtendue = FMax > FMin ? uint64_t(FMax) - FMin : 0;
  const uint64_t LFait =
      FValeur > FMin ? std::min<uint64_t>(uint64_t(FValeur) - FMin, LEtendue) : 0;
  // The fill stays inside the one-pixel frame, hence the width less 2: a bar 150 wide at 50 of 100
  // gives 148 * 50 / 100 = 74, filled from x 1 to 75.
  if (LEtendue > 0 && LFait > 0) {
    c.Brush().Color = FCouleur;
    c.FillRect({1, 1, 1 + int32_t(uint64_t(width() - 2) * LFait / LEtendue), height() - 1});
  }
  const UString LTexte = TexteAffiche();
  if (!LTexte.empty()) {
    c.Brush().Style = bsClear;
    TRect t = r;
    c.DrawText(LTexte, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// --- TCvMerePatience -------------------------------------------------------

TCvMerePatience::TCvMerePatience(QWidget* AOwner, UStringView ACaption, TCvPatienceOptions AOptions)
    : TCvForme(AOwner),
      FCaptionInitiale(ACaption),
      FOptionsInitiales(AOptions),
      FHorloge(HorlogeCourante()) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

// Once this destructor is over, hiding no longer reaches this class's hideEvent, so a screen
// destroyed while shown gives the windows back here.
TCvMerePatience::~TCvMerePatience() {
  FFenetres.Reactiver();
}

// Initialiser calls pure virtual factories that a base constructor cannot reach, so the
// constructor only keeps the caption and options for this call.
void TCvMerePatience::AfterConstruction() {
  TCvForme::AfterConstruction();
  Initialiser(FCaptionInitiale, FOptionsInitiales);
}

HRESULT TCvMerePatience::QueryInterface(const TGUID& AGuid, void** AObjet) {
  *AObjet = nullptr;
  if (!ChercherInterface(AGuid, AObjet)) {
    *AObjet = nullptr;
    return E_NOINTERFACE;
  }
  _AddRef();
  return S_OK;
}

// Each cast yields the address of that interface's own subobject, which can differ from this under
// multiple inheritance; a void pointer cannot be adjusted afterwards.
bool TCvMerePatience::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == IInterface::IID)
    *ASortie = static_cast<IInterface*>(this);
  else if (AGuid == IProgression::IID)
    *ASortie = static_cast<IProgression*>(this);
  else if (AGuid == IRequeteFenetreDesactivable::IID)
    *ASortie = static_cast<IRequeteFenetreDesactivable*>(this);
  else
    return false;
  return true;
}

int32_t TCvMerePatience::_AddRef() {
  return ++FCompteur;
}

// The last release may come from inside one of the screen's own events, so the deletion waits for
// the event loop. Hiding first gives the other windows back without that delay.
int32_t TCvMerePatience::_Release() {
  const int32_t r = --FCompteur;
  if (r == 0) {
    hide();
    deleteLater();
  }
  return r;
}

bool TCvMerePatience::EstInterruptible() {
  return FOptions.Contient(CvPOAvecInterruption);
}

// The order matters: the font is set before the labels are fitted with it, and AppliquerOptions
// runs before Dimensionner, which counts only the controls that are not hidden. FInterrompu and
// the values start again from their defaults here.
void TCvMerePatience::Initialiser(UStringView ACaption, TCvPatienceOptions AOptions) {
  PreparerForme();
  QFont LPolice("Arial");
  LPolice.setPointSize(9);
  setFont(LPolice);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  FInterrompu = false;
  SetKeyPreview(true);
  FValeurMin = 0;
  FValeurMax = 100;
  FValeur = 0;
  FDernierRafraichissement = TInstant::zero();
  FOptions = AOptions;
  FClient = new QWidget(this);
  FLabelTitre = CreerLabel(FClient, true, VersQString(ACaption));
  FLabelInfo = CreerLabel(FClient, true, QString());
  FLabelPatienter = CreerLabel(FClient, false, VersQString(Charger(RS_PatienceVeuillezPatienter)));
  FBarre = CreerBarreProgression(FClient, AOptions);
  FGauge = CreerGaugeInfinie(FClient);
  FImage = new QLabel(FClient);
  FImage->setScaledContents(true);
  FBouton = CreerBoutonInterrompre(FClient);
  FBouton->OnClick = [this](QObject*) { FInterrompu = true; };
  for (QLabel* l : {FLabelTitre, FLabelInfo, FLabelPatienter}) AjusterLabel(l);
  AppliquerOptions();
  RafraichirAffichageProgression();
  Dimensionner();
}

void TCvMerePatience::AppliquerOptions() {
  if (FOptions.Contient(CvPOInfinie)) {
    FGauge->SetStartAuto(true);
    FGauge->setVisible(true);
  } else {
    FGauge->setVisible(false);
    FGauge->SetStartAuto(false);
  }
  // isHidden follows the choice made just above even while the window itself is not shown;
  // isVisible would still be false for a chosen gauge.
  FBarre->setVisible(FGauge->isHidden());
  FLabelInfo->setVisible(FOptions.Contient(CvPOInfoSecondaire));
  FBouton->setVisible(FOptions.Contient(CvPOAvecInterruption));
  FBarre->SetShowProgressText(FOptions.Contient(CvPOChiffreProgression));
  FBarre->SetShowPercent(FOptions.Contient(CvPOPourcentageProgression));
}

void TCvMerePatience::RafraichirAffichageProgression() {
  if (FBarre->MinValue() != FValeurMin) FBarre->SetMinValue(FValeurMin);
  if (FBarre->MaxValue() != FValeurMax) FBarre->SetMaxValue(FValeurMax);
  if (FBarre->Value() != FValeur) FBarre->SetValue(FValeur);
  // When counting down, the value already is what remains. Counting up with maximum 100 and value
  // 30, the option turns the text from 30 into 70.
  const bool LRestant =
      FOptions.Contient(CvPOAfficherRestant) && !FOptions.Contient(CvPODecroissant);
  FBarre->SetProgressText(
      DepuisQString(QString::number(LRestant ? FValeurMax - FValeur : FValeur)));
}

// repaint draws before returning, since a busy caller may not reach the event loop for long. No
// pending input is handled here.
void TCvMerePatience::RafraichirMaintenant() {
  RafraichirAffichageProgression();
  if (isVisible()) repaint();
}

void TCvMerePatience::RafraichirSiNecessaire() {
  const TInstant LMaintenant = FHorloge.Maintenant();
  if (LMaintenant - FDernierRafraichissement <= KDelaiRafraichissement) return;
  // Stored before the events are handled, so a handler that calls back into Progresser finds the
  // delay just restarted and does not nest further.
  FDernierRafraichissement = LMaintenant;
  RafraichirAffichageProgression();
  if (FOptions.Contient(CvPOAvecInterruption) || FOptions.Contient(CvPOForcerProcessMessage))
    QCoreApplication::processEvents();
}

void TCvMerePatience::SetValeur(uint32_t AValeur) {
  if (AValeur == FValeur) return;
  FValeur = AValeur;
  if (FValeur == FValeurMax || FValeur == FValeurMin)
    RafraichirMaintenant();
  else
    RafraichirSiNecessaire();
}

// A count up starts at the minimum, so this restarts it, even when the minimum is unchanged. A
// countdown starts at the maximum and keeps its value here.
void TCvMerePatience::SetValeurMin(uint32_t AValeur) {
  FValeurMin = AValeur;
  if (!FOptions.Contient(CvPODecroissant)) FValeur = AValeur;
  RafraichirMaintenant();
}

void TCvMerePatience::SetValeurMax(uint32_t AValeur) {
  if (AValeur == FValeurMax) return;
  FValeurMax = AValeur;
  if (FOptions.Contient(CvPODecroissant)) FValeur = AValeur;
  RafraichirMaintenant();
}

// Both directions are limited before the arithmetic, as unsigned values would wrap. Value 95 of
// 100 plus 10 gives 105, brought back to 100 and shown at once; counting down, 5 less 10 stops at
// 0.
void TCvMerePatience::Progresser(uint32_t ADelta) {
  if (FOptions.Contient(CvPODecroissant))
    FValeur -= std::min(ADelta, FValeur);
  else
    FValeur = ADelta > std::numeric_limits<uint32_t>::max() - FValeur
                  ? std::numeric_limits<uint32_t>::max()
                  : FValeur + ADelta;
  if (FValeur < FValeurMin)
    FValeur = FValeurMin;
  else if (FValeur > FValeurMax)
    FValeur = FValeurMax;
  if (FValeur == FValeurMax)
    RafraichirMaintenant();
  else
    RafraichirSiNecessaire();
}

void TCvMerePatience::SetOptions(TCvPatienceOptions AOptions) {
  FOptions = AOptions;
  AppliquerOptions();
  Arranger();
  if (isVisible()) repaint();
}

void TCvMerePatience::SetChangeTitre(const UString& ATitre) {
  SetCaption(ATitre);
  if (isVisible()) repaint();
}

void TCvMerePatience::SetTexteInfoProgression(const UString& ATexte) {
  FLabelInfo->setText(VersQString(ATexte));
  AjusterLabel(FLabelInfo);
  Dimensionner();
  if (isVisible()) repaint();
}

void TCvMerePatience::Afficher() {
  FInterrompu = false;
  show();
  repaint();
}

void TCvMerePatience::Masquer() {
  hide();
}

UString TCvMerePatience::Caption() const {
  return DepuisQString(FLabelTitre->text());
}

void TCvMerePatience::SetCaption(UStringView AValeur) {
  FLabelTitre->setText(VersQString(AValeur));
  AjusterLabel(FLabelTitre);
  Dimensionner();
}

UString TCvMerePatience::TexteInfoProgression() const {
  return DepuisQString(FLabelInfo->text());
}

UString TCvMerePatience::ProprieteInutilisee() {
  return Charger(RS_PatienceProprieteInutilisee);
}

int32_t TCvMerePatience::ClientWidth() const {
  return width() - 2 * KBorderWidth;
}

int32_t TCvMerePatience::ClientHeight() const {
  return height() - 2 * KBorderWidth;
}

// Arranger is called explicitly because Qt sends no resize event for an unchanged size and delays
// it for a hidden window. A 400 x 80 client makes a 416 x 96 window.
void TCvMerePatience::SetClientSize(int32_t ALargeur, int32_t AHauteur) {
  resize(ALargeur + 2 * KBorderWidth, AHauteur + 2 * KBorderWidth);
  Arranger();
}

// h adds up the title and the shown lines with their gaps, c is the bottom row. The client is c +
// h + 4 high; the picture is a square of that height followed by a gap of 4, hence c + h + 8
// beside the text. The minimum width is 80 for the picture, 4 for the gap and 316 for the labels.
void TCvMerePatience::Dimensionner() {
  int32_t h = FLabelTitre->height();
  for (QWidget* w : {static_cast<QWidget*>(FLabelInfo), static_cast<QWidget*>(FGauge),
                     static_cast<QWidget*>(FBarre)})
    if (!w->isHidden()) h += w->height() + 4;
  const bool LBouton = !FBouton->isHidden();
  int32_t c = FLabelPatienter->height();
  if (LBouton) c = std::max(c, FBouton->height());
  int32_t w = std::max(FLabelTitre->width(), FLabelInfo->width());
  w = std::max(w, FLabelPatienter->width() + (LBouton ? FBouton->width() + 4 : 0));
  SetClientSize(std::max(400, w + c + h + 8), std::max(80, c + h + 4));
}

void TCvMerePatience::Arranger() {
  if (FClient == nullptr) return;
  const int32_t cw = ClientWidth();
  const int32_t ch = ClientHeight();
  FClient->setGeometry(KBorderWidth, KBorderWidth, cw, ch);
  FImage->setGeometry(0, 0, ch, ch);
  const int32_t x0 = FImage->width() + 4;
  FLabelTitre->move(x0, 0);
  int32_t y = FLabelTitre->geometry().bottom() + 1 + 4;
  if (!FLabelInfo->isHidden()) {
    FLabelInfo->move(x0, y);
    y += FLabelInfo->height() + 4;
  }
  for (QWidget* LBarre : {static_cast<QWidget*>(FGauge), static_cast<QWidget*>(FBarre)}) {
    if (LBarre->isHidden()) {
      // A hidden bar is parked above the client area and takes no height.
      LBarre->move(LBarre->x(), -100);
      continue;
    }
    LBarre->setGeometry(x0, y, cw - x0, LBarre->height());
    y += LBarre->height() + 4;
  }
  FLabelPatienter->move(x0, y);
  if (!FBouton->isHidden()) FBouton->move(FLabelPatienter->geometry().right() + 1 + 4, y);
  update();
}

// Centres the screen at each show, so a position it was dragged to is lost. In a 1920 x 1040 area
// at 0, 0 a 416 x 96 window goes to 959 - 207 = 752 and 519 - 47 = 472.
void TCvMerePatience::showEvent(QShowEvent* AEvenement) {
  FFenetres.Desactiver(this);
  if (const QScreen* LEcran = QGuiApplication::primaryScreen()) {
    const QRect LZone = LEcran->availableGeometry();
    move(LZone.center() - rect().center());
  }
  TCvForme::showEvent(AEvenement);
}

void TCvMerePatience::hideEvent(QHideEvent* AEvenement) {
  FFenetres.Reactiver();
  TCvForme::hideEvent(AEvenement);
}

void TCvMerePatience::resizeEvent(QResizeEvent* AEvenement) {
  TCvForme::resizeEvent(AEvenement);
  Arranger();
}

// Keys are the controls' only: Escape does not close the screen.
void TCvMerePatience::keyPressEvent(QKeyEvent* AEvenement) {
  AEvenement->accept();
}

// Only Masquer hides the screen.
void TCvMerePatience::closeEvent(QCloseEvent* AEvenement) {
  AEvenement->ignore();
}

void TCvMerePatience::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton)
    if (QWindow* LFenetre = windowHandle()) LFenetre->startSystemMove();
}

}  // namespace tessaron
