// The school base's display query objects.
#include "school/base/FabriqueRequetesSco.h"

namespace tessaron {

void TBaseXiSco::CreerRequetesVisu() {
  TBaseXi::CreerRequetesVisu();
  TS_REQUETES_VISU_BASE_SCO(TS_CREER_REQUETES_SCO)
}

}  // namespace tessaron
