// The report line of a school list's routine whose repair is not available
// yet, so that a reading never takes it for done.
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PatcheurNonDisponible, u"Correctif %s non disponible dans cette version");

void TCustomListePatcheursNetBaseNebrix::SignalerNonDisponible(const char16_t* ANom) {
  AjouterErreur(Nouveau<TErreur>(Format(RS_PatcheurNonDisponible, {UString(ANom)})));
}

}  // namespace tessaron
