// The school base's plain query objects, part 2 of the list.
#include "school/base/FabriqueRequetesSco.h"

namespace tessaron {

void TBaseXiSco::CreerRequetes2() {
  TS_REQUETES_BASE_SCO_2(TS_CREER_REQUETES_SCO)
}

}  // namespace tessaron
