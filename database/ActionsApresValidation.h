// After-commit actions: work that must happen only once a base's changes are
// for good (a journal line, a notice to another part of the system). An
// action waits in the innermost open transaction, goes up to the parent when
// that one commits, and runs when the outermost one commits; a rollback at
// any level drops it, and so does a simulation. The holder is supplementary
// transaction data (TInfosTransactionSupplementaire), so every transaction
// kind carries it unchanged.
//
// At the outermost commit the actions run in the order they were added, the
// base's tables already committed; an action may open a transaction of its
// own and add further actions, which run in turn. A failing action is
// journalled and the others still run: the commit has happened and stays.
//
// Main thread only (the base's).
#pragma once

#include <functional>

#include "database/I_TransactionBase.h"

namespace tessaron {

class TBaseXi;

using TActionApresValidation = std::function<void()>;

// Adds AAction to ATransaction (to be run after its outermost commit); with
// no transaction, or one that keeps no supplementary data, runs it at once.
// Raises what running it at once raises.
void AjouterActionApresValidation(ITransactionBase* ATransaction, TActionApresValidation AAction);
// The same on ABase's current transaction (none: at once).
void AjouterActionApresValidation(TBaseXi* ABase, TActionApresValidation AAction);

// The count of actions waiting in ATransaction itself (not its parents').
size_t NbActionsApresValidation(ITransactionBase* ATransaction);

}  // namespace tessaron
