// The school base's plain query objects, part 1 of the list.
#include "school/base/FabriqueRequetesSco.h"

namespace tessaron {

void TBaseXiSco::CreerRequetes1() {
  TS_REQUETES_BASE_SCO_1(TS_CREER_REQUETES_SCO)
}

}  // namespace tessaron
