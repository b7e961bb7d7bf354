// The delay of the message boxes (CvDelai.h).
#include "console/controls/messages/CvDelai.h"

#include <QTimer>
#include <algorithm>
#include <cstdint>

#include "console/controls/dessin/CvForme.h"

namespace tessaron {

TCvCustomDelai::TCvCustomDelai(TCvForme* AParent) : FParent(AParent) {}

TCvCustomDelai::~TCvCustomDelai() {
  delete FTimer;
  FParent = nullptr;
}

uint32_t TCvCustomDelai::Delai() const {
  return FTimer ? static_cast<uint32_t>(FTimer->interval()) : 0;
}

void TCvCustomDelai::SetDelai(uint32_t AValeur) {
  if (FParent == nullptr) return;
  if (AValeur == 0) {
    delete FTimer;
    FTimer = nullptr;
    return;
  }
  if (FTimer == nullptr) {
    FTimer = new QTimer(FParent);
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer, &QTimer::timeout, FParent, [this] { Expirer(); });
  } else {
    FTimer->stop();
  }
  // QTimer takes an int: longer delays are capped at its largest interval.
  FTimer->setInterval(static_cast<int>(std::min<uint32_t>(AValeur, INT32_MAX)));
  FTimer->start();
}

void TCvCustomDelai::Expirer() {
  if (FParent == nullptr) return;
  const bool LModal = FParent->isVisible() && FParent->isModal();
  FParent->SetModalResult(mrOk);
  // SetModalResult ends the modal loop it runs itself; a box shown modally
  // otherwise is closed as the system command would.
  if (LModal && FParent->isVisible()) FParent->close();
}

}  // namespace tessaron
