// End-of-transaction actions: work that must follow a transaction's end
// whichever way it ends, such as a cache computed from rows the transaction
// changed (a rollback brings the old rows back, so what was computed from the
// new ones must go too). An action waits in the innermost open transaction;
// that level's rollback runs it, its commit hands it to the parent level, and
// the outermost commit runs it. An action is added once per level under its
// key: a second one under the same key is dropped. The holder is
// supplementary transaction data (TInfosTransactionSupplementaire).
//
// Actions run in the order they were added. A failing action is journalled
// and the others still run: the transaction has ended either way.
//
// Main thread only (the base's).
#pragma once

#include <functional>

#include "database/I_TransactionBase.h"

namespace tessaron {

class TBaseXi;

using TActionFinTransaction = std::function<void()>;

// Adds AAction under ACle to ATransaction, to run when it ends; with no
// transaction, or one that keeps no supplementary data, runs it at once.
void AjouterActionFinTransaction(ITransactionBase* ATransaction, const UString& ACle,
                                 TActionFinTransaction AAction);
// The same on ABase's current transaction (none: at once).
void AjouterActionFinTransaction(TBaseXi* ABase, const UString& ACle,
                                 TActionFinTransaction AAction);

// AAction under ACle, to run once ABase's outermost transaction has ended,
// commit or rollback, outside any transaction: work that must outlive a
// rollback, such as the journal entry of a failure. A level's end hands it
// up; a simulation drops it; with no transaction it runs at once.
void AjouterActionApresTransaction(TBaseXi* ABase, const UString& ACle,
                                   TActionFinTransaction AAction);

// The count of actions waiting in ATransaction itself (not its parents').
size_t NbActionsFinTransaction(ITransactionBase* ATransaction);

}  // namespace tessaron
