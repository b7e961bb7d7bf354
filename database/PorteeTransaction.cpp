/*
 * Opens either a manager's transaction or one on the base's tables, so at most one of the two
 * members is ever set. Closing moves that member into a local before Commit or Rollback runs,
 * which leaves the destructor's Annuler nothing to undo.
 */
#include "database/PorteeTransaction.h"

#include <utility>

#include "database/BaseXi.h"

namespace tessaron {

TPorteeTransaction::TPorteeTransaction(TBaseXi* ABase, int32_t AGenre,
                                       TypeRepliTransaction ARepli) {
  if (!ABase) return;
  if (ARepli == TypeRepliTransaction::Tables && !ABase->BaseTrans())
    TSetupBaseXi::DebuterTransaction(ABase, FTables);
  else
    FTransaction = ABase->DebuterTransaction(AGenre);
}

TPorteeTransaction::TPorteeTransaction(IPtr<ITransactionBase> ATransaction)
    : FTransaction(std::move(ATransaction)) {}

TPorteeTransaction::~TPorteeTransaction() {
  try {
    Annuler();
  } catch (...) {
    // The scope's own failure, if any, is the one reported.
  }
}

void TPorteeTransaction::Valider() {
  if (IPtr<ITransactionBase> t = std::move(FTransaction)) {
    t->Commit();
  } else if (FTables.EstOuverte()) {
    TypeTransactionBaseXi LTables = std::move(FTables);
    // A move alone need not empty its source; the reset makes sure FTables is closed before Commit
    // can raise.
    FTables.Reinitialiser();
    LTables.Commit();
  }
}

void TPorteeTransaction::Annuler() {
  if (IPtr<ITransactionBase> t = std::move(FTransaction)) {
    t->Rollback();
  } else if (FTables.EstOuverte()) {
    TypeTransactionBaseXi LTables = std::move(FTables);
    FTables.Reinitialiser();
    LTables.Rollback();
  }
}

}  // namespace tessaron
