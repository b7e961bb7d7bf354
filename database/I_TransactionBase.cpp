// Supplementary transaction data.
#include "database/I_TransactionBase.h"

namespace tessaron {

void TInfosTransactionSupplementaire::Commit() {}

}  // namespace tessaron
