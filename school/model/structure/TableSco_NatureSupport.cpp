// The table of natures of posts.
#include "school/model/structure/TableSco_NatureSupport.h"

namespace tessaron {

TXiNatureSupport_Base::TXiNatureSupport_Base() = default;

TXiNatureSupport::TXiNatureSupport() = default;

}  // namespace tessaron
