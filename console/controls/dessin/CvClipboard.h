// Pictures on the clipboard: take one from it, put one on it, and copy a
// capture of a rectangle of the screen or of a window to it. Captures read
// the screens' pixels where the window system allows it (not under Wayland,
// nor on the offscreen platform outside its shown windows): false otherwise,
// the clipboard untouched. Main thread only.
#pragma once

#include <memory>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/objets/ObjetInterfacable.h"

class QWidget;

namespace tessaron {

class TCvClipboard : public TClasseNonInstanciable {
 public:
  // A new graphic of AClassGraphic holding the clipboard's picture (owned by
  // the caller); nil when the clipboard holds none.
  static std::unique_ptr<TGraphic> CreateGraphicFromClipboard(
      const TClasseGraphique& AClassGraphic);
  // Puts AGraphic's picture on the clipboard. False for nil or when that
  // fails, the clipboard then unchanged.
  static bool CopyGraphicToClipboard(const TGraphic* AGraphic);
  // The pixels of the screen rectangle ARect (the whole virtual desktop when
  // ARect has no width or no height) copied to the clipboard as a bitmap;
  // false when no screen could be read.
  static bool CaptureEcran(const TRect& ARect);
  // CaptureEcran of AForm's window rectangle, frame and title included;
  // false when AForm is nil or not a window.
  static bool CaptureEcranForm(QWidget* AForm);
};

}  // namespace tessaron
