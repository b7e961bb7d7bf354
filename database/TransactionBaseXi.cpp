// The whole-base transaction.
#include "database/TransactionBaseXi.h"

namespace tessaron {

void TypeTransactionBaseXi::Debuter(std::span<TCustomXi* const> ATables,
                                    TCollectionSingletonsTransactionnels* ASingletons) {
  FTables.resize(ATables.size());
  for (size_t k = 0; k < ATables.size(); ++k) {
    ATables[k]->DebutTransaction();
    FTables[k].Table = ATables[k];
  }
  FSingletons = ASingletons;
  if (FSingletons) FSingletons->InitTransaction();
  FOuverte = true;
}

void TypeTransactionBaseXi::Commit() {
  if (!FOuverte) ErreurCommitSansTransaction(u"TypeTransactionBaseXi");
  for (auto& t : FTables) t.Table->Commit();
  if (FSingletons) FSingletons->Commit();
  Reinitialiser();
}

void TypeTransactionBaseXi::Rollback() {
  if (!FOuverte) ErreurRollbackSansTransaction(u"TypeTransactionBaseXi");
  for (auto& t : FTables) t.Table->Rollback();
  if (FSingletons) FSingletons->Rollback();
  Reinitialiser();
}

void TypeTransactionBaseXi::Reinitialiser() {
  FTables.clear();
  FSingletons = nullptr;
  FOuverte = false;
}

}  // namespace tessaron
