/*
 * A dialog window that routes its keys and its modal result. With the preview on, a filter on the
 * application shows a key press to OnKeyDown before the focused control; what the controls leave
 * reaches keyPressEvent, which offers it to the dialog controls. A result set during ShowModal is
 * stored first and then ends the loop through done, so that ShowModal can return it.
 */
#include "console/controls/dessin/CvForme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace tessaron {

namespace {

bool ToucheModifiee(Qt::KeyboardModifiers AModificateurs) {
  return AModificateurs & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Qt's codes for digits and letters equal the virtual key codes, so they pass unchanged; a key
// outside the cases and the range gives 0.
uint16_t ToucheDe(int ACle) {
  switch (ACle) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    default:
      return ACle >= Qt::Key_0 && ACle <= Qt::Key_Z ? uint16_t(ACle) : 0;
  }
}

bool EstControleDialogueActif(QWidget* AControl) {
  return AControl->isVisible() && AControl->isEnabled() &&
         dynamic_cast<TControleDialogue*>(AControl);
}

}  // namespace

// The form's key preview: the keys of its controls, before them.
class TCvForme::TFiltreClavier : public QObject {
 public:
  explicit TFiltreClavier(TCvForme* AForme) : FForme(AForme) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::KeyPress || !FForme->OnKeyDown) return false;
    // Once per key: at its first receiver, the focused control.
    QWidget* LCible = QApplication::focusWidget() ? QApplication::focusWidget() : FForme;
    // An unhandled key is delivered again to each parent and passes this filter each time, hence
    // the test on the first receiver. isAncestorOf is false across windows, so keys typed in a
    // child dialog are not previewed here.
    if (AObjet != LCible || (LCible != FForme && !FForme->isAncestorOf(LCible))) return false;
    auto* LTouche = static_cast<QKeyEvent*>(AEvenement);
    uint16_t LKey = ToucheDe(LTouche->key());
    if (LKey == 0) LKey = uint16_t(LTouche->key() & 0xFFFF);
    FForme->OnKeyDown(FForme, LKey, ToucheModifiee(LTouche->modifiers()));
    // True stops the event, so a handler that cleared LKey has consumed the key.
    return LKey == 0;
  }

 private:
  TCvForme* FForme;
};

TCvForme::TCvForme(QWidget* AOwner) : QDialog(AOwner), TConteneurAligne(this) {}

TCvForme::~TCvForme() {
  MarquerDestruction();
  // The filter has no parent object, so the form frees it; QObject's destructor also takes it off
  // the application.
  delete FFiltreClavier;
}

void TCvForme::AfterConstruction() {
  Construire();
}

void TCvForme::SetModalResult(TModalResult AModalResult) {
  FModalResult = AModalResult;
  if (AModalResult != mrNone && FEnModal) done(AModalResult);
}

TModalResult TCvForme::ShowModal() {
  // Clears the result of an earlier showing, which closeEvent would otherwise keep instead of
  // mrCancel.
  FModalResult = mrNone;
  FEnModal = true;
  exec();
  FEnModal = false;
  return FModalResult;
}

void TCvForme::SetKeyPreview(bool AValeur) {
  FKeyPreview = AValeur;
  // Turning the preview on twice installs one filter only.
  if (AValeur && FFiltreClavier == nullptr) {
    FFiltreClavier = new TFiltreClavier(this);
    qApp->installEventFilter(FFiltreClavier);
  } else if (!AValeur && FFiltreClavier) {
    delete FFiltreClavier;
    FFiltreClavier = nullptr;
  }
}

QWidget* TCvForme::ActiveControl() const {
  return focusWidget();
}

void TCvForme::SetActiveControl(QWidget* AControl) {
  if (AControl) AControl->setFocus(Qt::OtherFocusReason);
}

bool TCvForme::DialogKey(uint16_t AKey, bool AShift) {
  // findChildren goes down to any depth. Hidden or disabled controls are passed over, so Enter
  // cannot trigger a disabled button.
  for (QWidget* LControl : findChildren<QWidget*>())
    if (EstControleDialogueActif(LControl) &&
        dynamic_cast<TControleDialogue*>(LControl)->DialogKey(AKey, AShift))
      return true;
  return false;
}

bool TCvForme::DialogChar(int AKeySequence) {
  for (QWidget* LControl : findChildren<QWidget*>())
    if (EstControleDialogueActif(LControl) &&
        dynamic_cast<TControleDialogue*>(LControl)->DialogChar(AKeySequence))
      return true;
  return false;
}

void TCvForme::keyPressEvent(QKeyEvent* AEvenement) {
  const uint16_t LKey = ToucheDe(AEvenement->key());
  if (LKey == VK_RETURN || LKey == VK_ESCAPE) {
    // Not the toolkit's default buttons nor its reject on Escape: the
    // form's own dialog controls answer these.
    DialogKey(LKey, ToucheModifiee(AEvenement->modifiers()));
    // Accepted even when no control answered, so the key does not travel on to a parent.
    AEvenement->accept();
    return;
  }
  // The modifier and key are joined as in a QKeySequence: Alt+S gives Qt::AltModifier | Qt::Key_S.
  // Shift and Ctrl are dropped from the value.
  if ((AEvenement->modifiers() & Qt::AltModifier) && LKey != 0 &&
      DialogChar(int(AEvenement->modifiers() & Qt::AltModifier) | AEvenement->key())) {
    AEvenement->accept();
    return;
  }
  QDialog::keyPressEvent(AEvenement);
}

void TCvForme::closeEvent(QCloseEvent* AEvenement) {
  // A result already chosen is kept; only a close without one counts as a cancel.
  if (FModalResult == mrNone) FModalResult = mrCancel;
  QDialog::closeEvent(AEvenement);
}

TCvForme* GetParentForm(QWidget* AControl) {
  return AControl ? dynamic_cast<TCvForme*>(AControl->window()) : nullptr;
}

}  // namespace tessaron
