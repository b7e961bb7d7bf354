// The table of service modalities of posts.
#include "school/model/TableSco_ModaliteService.h"

namespace tessaron {

TXiModaliteService_Base::TXiModaliteService_Base() = default;

TXiModaliteService::TXiModaliteService() = default;

}  // namespace tessaron
