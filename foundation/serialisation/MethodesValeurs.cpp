// The parts of the value methods that are not templates: the order of texts
// and the count of an array being read.
#include "foundation/serialisation/MethodesValeurs.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron::outils_methodes {

int Ordre(const UString& A, const UString& B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE);
}

int32_t LireNombreItems(IFormatter* AFormateur) {
  int32_t LNombre = 0;
  if (AFormateur->LireInteger(LNombre) == -1) return 0;
  if (LNombre < 0) {
    if (AFormateur->GetStrict()) throw EReadError(Charger(RS_ErreurLectureFlux));
    return 0;
  }
  return LNombre;
}

}  // namespace tessaron::outils_methodes
