/*
 * Shows short texts in frameless windows that close on a click, a wheel turn, an activation change
 * or, unless the properties say otherwise, a key. An activation stores the text, places the window
 * and installs an application-wide filter; an event IsHintMsg accepts hides the window, and
 * hideEvent then undoes what the activation set up. The bubble adds a shape: CalcHintRect sets the
 * corner radius, ActivateHintData picks the pointer's corner and builds the mask, and painting
 * reads both. So a bubble's rectangle must be computed, with the same text, before it is
 * activated.
 */
#include "console/controls/formes/CvHint.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "console/controls/dessin/ConversionQt.h"

namespace tessaron {

namespace {

QRect QRectBulle(const TRect& R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}

}  // namespace

// Hides the hint on the events that close it, while it shows.
class TCvHint::TFiltre : public QObject {
 public:
  explicit TFiltre(TCvHint* AHint) : FHint(AHint) {}
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (FHint->isVisible() && FHint->IsHintMsg(*AEvenement) && FHint->ShouldHideHint())
      FHint->ReleaseHandle();
    // ReleaseHandle leads to hideEvent, which destroys this filter: nothing after that call may
    // touch a member. False lets the event go on to its receiver, so the click that closes a hint
    // still acts.
    return false;
  }

 private:
  // Not owned; the hint owns this filter, so the pointer stays valid for the filter's whole life.
  TCvHint* FHint;
};

TCvHint::TCvHint(QWidget* AParent)
    : QWidget(AParent, Qt::ToolTip | Qt::FramelessWindowHint), FColor(clInfoBk) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Color = clInfoText;
}

// Defined here because FFiltre's deleter needs the complete TFiltre, which the header only
// declares.
TCvHint::~TCvHint() = default;

TRect TCvHint::CalcHintRectPlateForme(int32_t AMaxWidth, UStringView AHint) {
  // Measuring needs a canvas but no window, so a one-pixel image serves. The font must be the one
  // paintEvent uses, or the lines would wrap differently.
  QImage LMesure(1, 1, QImage::Format_RGB32);
  TCanvas LCanvas(&LMesure);
  LCanvas.Font() = FFont;
  TRect LRect{0, 0, AMaxWidth, 0};
  LCanvas.DrawText(AHint, LRect, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  LRect.Right += 6;
  LRect.Bottom += 2;
  return LRect;
}

void TCvHint::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

TRect TCvHint::CalcHintRect(int32_t AMaxWidth, UStringView AHint, TCvHintData*) {
  return CalcHintRectPlateForme(AMaxWidth, AHint);
}

void TCvHint::ActivateHint(const TRect& ARect, UStringView AHint) {
  FCaption = UString(AHint);
  setGeometry(QRectBulle(ARect));
  // One filter per showing: activating again while shown keeps it, and hideEvent drops it.
  if (!FFiltre) {
    FFiltre = std::make_unique<TFiltre>(this);
    qApp->installEventFilter(FFiltre.get());
  }
  show();
  // show() does nothing on a window already visible; this repaints it with the new text.
  update();
}

void TCvHint::ActivateHintData(const TRect& ARect, UStringView AHint,
                               std::unique_ptr<TCvHintData> AData) {
  ActivateHint(ARect, AHint);
  // AData is freed on return but the properties are only pointed to, so they must outlive their
  // use here. Null data leaves the previous properties in place.
  if (AData) FProprietes = AData->Proprietes;
}

void TCvHint::ReleaseHandle() {
  hide();
}

void TCvHint::hideEvent(QHideEvent* AEvenement) {
  FFiltre.reset();
  QWidget::hideEvent(AEvenement);
}

bool TCvHint::IsHintMsg(const QEvent& AEvent) const {
  switch (AEvent.type()) {
    // Button presses, releases, double clicks and the wheel (the platform's
    // 0x201 to 0x20E); moves are not among them.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    // Activation of the application, commands (a shortcut), the frame's
    // mouse moves.
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::Shortcut:
    case QEvent::NonClientAreaMouseMove:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Without properties, keys close the hint.
      return FProprietes == nullptr || FProprietes->SensibleClavier;
    default:
      return false;
  }
}

bool TCvHint::ShouldHideHint() const {
  return QThread::currentThread() == qApp->thread();
}

void TCvHint::paintEvent(QPaintEvent*) {
  TCanvas LCanvas(this);
  LCanvas.Brush().Color = FColor;
  LCanvas.FillRect(Bounds(0, 0, width(), height()));
  LCanvas.Font() = FFont;
  LCanvas.Brush().Style = bsClear;
  TRect LTexte = Bounds(2, 2, width() - 4, height() - 4);
  LCanvas.DrawText(FCaption, LTexte, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

void TCvHintSansAnimation::ActivateHint(const TRect& ARect, UStringView AHint) {
  // These effects are application-wide. They are saved on the first activation only: a second one
  // while shown would read them as already off, and hiding would then leave them off for good.
  if (!FEffetsARetablir) {
    FAnimation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    FFondu = QApplication::isEffectEnabled(Qt::UI_FadeTooltip);
    FEffetsARetablir = true;
  }
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
  TCvHint::ActivateHint(ARect, AHint);
}

void TCvHintSansAnimation::hideEvent(QHideEvent* AEvenement) {
  if (FEffetsARetablir) {
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, FAnimation);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, FFondu);
    FEffetsARetablir = false;
  }
  TCvHint::hideEvent(AEvenement);
}

// Brings the bubble to touch the control vertically, keeps it on the monitor, then moves it off
// the control if it spans it. With control (900, 100, 920, 120), monitor 1000 x 800 and bubble
// (905, 130, 1055, 170): up 10 to touch, left 55 to fit, then left 90 so that its right edge meets
// the control's middle, 910. It ends at (760, 120, 910, 160) and the answer is 1, top-right.
int32_t PlacerBulle(TRect& B, const TRect& C, const TRect& M) {
  auto Deplacer = [&B](int32_t dx, int32_t dy) { B = B.Offset(dx, dy); };
  const int32_t x1 = C.Left, y1 = C.Top, x2 = C.Right, y2 = C.Bottom;
  if (y2 < B.Top)
    Deplacer(0, y2 - B.Top);
  else if (B.Bottom < y1)
    Deplacer(0, y1 - B.Bottom);
  if (B.Bottom > M.Bottom) Deplacer(0, M.Bottom - B.Bottom);
  if (B.Right > M.Right) Deplacer(M.Right - B.Right, 0);
  // Left and top are tested after right and bottom, so a bubble larger than the monitor keeps its
  // top-left corner visible.
  if (B.Left < M.Left) Deplacer(M.Left - B.Left, 0);
  if (B.Top < M.Top) Deplacer(0, M.Top - B.Top);
  bool LDroite;
  if (B.Left < x1 && B.Right > x2) {
    Deplacer((x1 + x2) / 2 - B.Right, 0);
    LDroite = true;
  } else {
    LDroite = B.Left < x1;
  }
  bool LBas = false;
  if (B.Top < y1) {
    LBas = true;
    if (B.Bottom > y2) Deplacer(0, (y1 + y2) / 2 - B.Bottom);
  }
  return (LBas ? 2 : 0) + (LDroite ? 1 : 0);
}

TCvHintBulle::TCvHintBulle(QWidget* AParent) : TCvHintSansAnimation(AParent) {}

// Also sets FR, which the region and RectTexte use later. A text measured at 96 x 16 gives r = 8
// and a window of 122 x 26.
TRect TCvHintBulle::CalcHintRect(int32_t, UStringView AHint, TCvHintData*) {
  TRect LRect = CalcHintRectPlateForme(200, AHint);
  FR = std::min({8, LRect.Width() / 2, LRect.Height() / 2});
  LRect.Right += 2 * FR + 10;
  LRect.Bottom += 10;
  return LRect;
}

void TCvHintBulle::ActivateHintData(const TRect& ARect, UStringView AHint,
                                    std::unique_ptr<TCvHintData> AData) {
  TRect LRect = ARect;
  if (AData && AData->HintControl) {
    QWidget* LControle = AData->HintControl;
    const QPoint LOrigine = LControle->mapToGlobal(QPoint(0, 0));
    const TRect LClient =
        Bounds(LOrigine.x(), LOrigine.y(), LControle->width(), LControle->height());
    QScreen* LEcran = QGuiApplication::screenAt(QPoint(LRect.Left, LRect.Top));
    // The fallbacks cover a point outside every screen, then no screen at all, where a huge square
    // makes the limits harmless.
    if (LEcran == nullptr) LEcran = QGuiApplication::primaryScreen();
    const QRect G = LEcran ? LEcran->geometry() : QRect(0, 0, 1 << 20, 1 << 20);
    FCoin = PlacerBulle(LRect, LClient, Bounds(G.x(), G.y(), G.width(), G.height()));
  }
  TCvHintSansAnimation::ActivateHintData(LRect, AHint, std::move(AData));
  FMAJRegion = true;
  // Comes after the activation because the shape is built from the window's new width and height.
  ConstruireRegion();
}

void TCvHintBulle::ConstruireRegion() {
  if (!FMAJRegion) return;
  const int32_t W = width(), H = height(), r = FR, d = 2 * FR;
  TRect LArrondi;
  QPolygon LTriangle;
  switch (FCoin) {
    case 0:
      // The body leaves 10 pixels free on the pointer's two sides, and the triangle fills them up
      // to the window's corner. The extra 1 offsets the excluded edge: for 122 x 26 the body
      // covers columns 10 to 121 and rows 10 to 25.
      LArrondi = {10, 10, W + 1, H + 1};
      LTriangle << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
      break;
    case 1:
      LArrondi = {0, 10, W - 9, H + 1};
      LTriangle << QPoint(W - 10 - r, 10) << QPoint(W, 0) << QPoint(W - 10, r + 10);
      break;
    case 2:
      LArrondi = {10, 0, W + 1, H - 9};
      LTriangle << QPoint(10, H - 10 - r) << QPoint(0, H) << QPoint(r + 10, H - 10);
      break;
    default:
      LArrondi = {0, 0, W - 9, H - 9};
      LTriangle << QPoint(W - 10, H - 10 - r) << QPoint(W, H) << QPoint(W - 10 - r, H - 10);
      break;
  }
  // A rectangle with d x d elliptic corners, right and bottom excluded.
  const TRect& A = LArrondi;
  QRegion LRegion(QRect(A.Left + r, A.Top, std::max(0, A.Width() - d), A.Height() - 1));
  LRegion += QRegion(QRect(A.Left, A.Top + r, A.Width() - 1, std::max(0, A.Height() - d)));
  for (const QPoint& LCoin :
       {QPoint(A.Left, A.Top), QPoint(A.Right - 1 - d, A.Top), QPoint(A.Left, A.Bottom - 1 - d),
        QPoint(A.Right - 1 - d, A.Bottom - 1 - d)})
    LRegion += QRegion(QRect(LCoin, QSize(d, d)), QRegion::Ellipse);
  LRegion += QRegion(LTriangle);
  setMask(LRegion);
  FMAJRegion = false;
}

// Undoes the growth CalcHintRect added: 122 x 26 with r = 8 leaves 96 x 14, so the text wraps at
// the width it was measured for.
TRect TCvHintBulle::RectTexte() const {
  TRect R = Bounds(0, 0, width(), height());
  if (FCoin == 0 || FCoin == 2)
    R.Left += 10;
  else
    R.Right -= 10;
  if (FCoin == 0 || FCoin == 1)
    R.Top += 10;
  else
    R.Bottom -= 10;
  return {R.Left + FR, R.Top + 1, R.Right - FR, R.Bottom - 1};
}

void TCvHintBulle::paintEvent(QPaintEvent*) {
  ConstruireRegion();
  TCanvas LCanvas(this);
  LCanvas.Brush().Color = clBlack;
  // Black covers the whole window first; the mask cuts off what lies outside the bubble.
  LCanvas.FillRect(Bounds(0, 0, width(), height()));
  // The outline: the window's colour inside, one black pixel at the edge
  // (each pixel of the region whose neighbour is out of it).
  const QRegion LRegion = mask();
  LCanvas.Brush().Color = Color();
  for (const QRect& R : LRegion.translated(0, 0) & LRegion.translated(1, 0) &
                            LRegion.translated(-1, 0) & LRegion.translated(0, 1) &
                            LRegion.translated(0, -1))
    LCanvas.FillRect(Bounds(R.x(), R.y(), R.width(), R.height()));
  LCanvas.Font() = Font();
  LCanvas.Brush().Style = bsClear;
  TRect LTexte = RectTexte();
  LCanvas.DrawText(Caption(), LTexte, DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace tessaron
