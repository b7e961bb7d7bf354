// The table of natures of posts.
#include "school/model/TableSco_NatureSupport.h"

namespace tessaron {

TXiNatureSupport_Base::TXiNatureSupport_Base() = default;

TXiNatureSupport::TXiNatureSupport() = default;

}  // namespace tessaron
