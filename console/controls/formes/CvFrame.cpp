#include "console/controls/formes/CvFrame.h"

#include <QPointer>

namespace tessaron {

TCvCustomFrame::TCvCustomFrame(QWidget* AOwner)
    : QWidget(nullptr), TConteneurAligne(this), FOwner(AOwner) {
  if (AOwner) {
    // Bound to the frame: gone with it when a parent freed it first.
    QObject::connect(AOwner, &QObject::destroyed, this, [this] {
      if (parentWidget() == nullptr) delete this;
    });
  }
}

TCvCustomFrame::~TCvCustomFrame() {
  MarquerDestruction();
}

void TCvCustomFrame::AfterConstruction() {
  if (!Construire()) resize(320, 240);
}

void TCvCustomFrame::SetParent(QWidget* AParent) {
  const bool LCache = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
  setParent(AParent);
  if (AParent && !LCache) show();
}

void TCvCustomFrame::paintEvent(QPaintEvent*) {}

}  // namespace tessaron
