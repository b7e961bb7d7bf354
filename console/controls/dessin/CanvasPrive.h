// Inside the drawing layer only (Canvas, graphics, display utilities): the
// painter of a canvas and the conversions of fonts and colours to the
// toolkit's. Nothing else of the console includes it.
#pragma once

#include "console/controls/dessin/Canvas.h"

class QColor;
class QFont;
class QPainter;
class QPaintDevice;

namespace tessaron {

struct TAccesCanvas {
  // The canvas's painter, started on its device with the canvas's origin
  // and clipping; nil when the device has nothing to paint (no pixels).
  static QPainter* Peintre(TCanvas& ACanvas);
  static QPaintDevice* Peripherique(TCanvas& ACanvas);
};

// The colour to draw: a system colour becomes the platform's default.
QColor CouleurQt(TColor ACouleur);
// The toolkit's font of AFont: its height in pixels (96 pixels per inch).
QFont PoliceQt(const TFont& AFont);

}  // namespace tessaron
