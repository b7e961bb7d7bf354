// A base transaction that is always rolled back: opened by the constructor,
// rolled back by the destructor whatever happens in between (an exception
// included). For trials that must leave the base as they found it.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"

namespace tessaron {

class TTransactionAnnulee {
 public:
  TTransactionAnnulee(TBaseXi* ABase, int32_t AGenre) : FTransaction(ABase->DebuterTransaction(AGenre)) {}
  ~TTransactionAnnulee() {
    if (FTransaction) FTransaction->Rollback();
  }
  TTransactionAnnulee(const TTransactionAnnulee&) = delete;
  TTransactionAnnulee& operator=(const TTransactionAnnulee&) = delete;

 private:
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace tessaron
