// The table of service modalities of posts.
#include "school/model/structure/TableSco_ModaliteService.h"

namespace tessaron {

TXiModaliteService_Base::TXiModaliteService_Base() = default;

TXiModaliteService::TXiModaliteService() = default;

}  // namespace tessaron
