// Named pictures of the console: ChargerGraphique finds a picture by name in
// the attached language module (its entry "IMAGES/<name>") and then in the
// program's named resources, and never fails (a blank 2 x 2 graphic when the
// picture is missing or damaged). Also the centred drawing of a graphic and
// the image generator of the image cache. Main thread only.
#pragma once

#include <memory>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

// A new graphic of class AClasseGraphique holding the picture ANom; the
// caller owns it. A bitmap keeps magenta pixels for the caller to make
// transparent; a PNG image keeps its alpha.
std::unique_ptr<TGraphic> ChargerGraphique(const TClasseGraphique& AClasseGraphique,
                                           UStringView ANom);

template <class TGraphique>
std::unique_ptr<TGraphique> ChargerGraphique(UStringView ANom) {
  return std::unique_ptr<TGraphique>(
      static_cast<TGraphique*>(ChargerGraphique(TGraphique::ClasseStatique(), ANom).release()));
}

// AGraphique drawn centred in ARect: moved from the top-left corner by half
// the free width and height (rounded down; 0 when the graphic is as large or
// larger).
void DessinerCentre(const TGraphic& AGraphique, TCanvas& ACanvas, const TRect& ARect);

// Makes a graphic on demand (the image cache's generators).
class TTraitementImage {
 public:
  virtual ~TTraitementImage() = default;
  // A new graphic, owned by the caller.
  virtual std::unique_ptr<TGraphic> Traitement() = 0;
};

}  // namespace tessaron
