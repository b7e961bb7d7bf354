#include "console/controls/dessin/CvGraphicType.h"

#include <string>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/systeme/ChangementDeLangue.h"

namespace tessaron {

namespace {

// Reads the picture ANom into AGraphique from the attached language module,
// else from the program's named resources; false when neither has it or
// the bytes are not a picture of the graphic's format.
bool LireGraphique(TGraphic& AGraphique, UStringView ANom) {
  const IPtr<TModuleLangue> LModule = ModuleDeRessourcesAttache();
  try {
    if (const std::string* LOctets = LModule ? LModule->Image(ANom) : nullptr) {
      AGraphique.LireOctets(reinterpret_cast<const uint8_t*>(LOctets->data()), LOctets->size());
      return true;
    }
    if (const TRessourceNommee* r = TRessourcesNommees::Trouver(ANom)) {
      AGraphique.LireOctets(r->Octets, r->Taille);
      return true;
    }
  } catch (const Exception&) {
    // A damaged picture is a missing one.
  }
  return false;
}

}  // namespace

std::unique_ptr<TGraphic> ChargerGraphique(const TClasseGraphique& AClasseGraphique,
                                           UStringView ANom) {
  std::unique_ptr<TGraphic> r = AClasseGraphique.Creer();
  if (LireGraphique(*r, ANom)) return r;
  // A PNG image receives a blank bitmap, any other graphic that size.
  if (&AClasseGraphique == &TCvPngImage::ClasseStatique())
    r->Assign(TBitmap(2, 2));
  else
    r->SetSize(2, 2);
  return r;
}

void DessinerCentre(const TGraphic& AGraphique, TCanvas& ACanvas, const TRect& ARect) {
  const int32_t LLibreX = std::max(0, ARect.Width() - AGraphique.Width());
  const int32_t LLibreY = std::max(0, ARect.Height() - AGraphique.Height());
  ACanvas.Draw(ARect.Left + LLibreX / 2, ARect.Top + LLibreY / 2, AGraphique);
}

}  // namespace tessaron
