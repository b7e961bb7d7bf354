// The test transactions of the course tests on a small school's base and on
// every one of its parameter sets, as the served base's manager takes part:
// a rollback gives back the tables and the sets alike.
#pragma once

#include "database/BaseXi.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_parametres {

class TTransactionsEcoleEssai {
 public:
  explicit TTransactionsEcoleEssai(essai_structure::TEcoleEssai& AEcole) : FBase(&*AEcole.Base) {
    Attacher(Transactions.get());
  }
  ~TTransactionsEcoleEssai() { Attacher(nullptr); }
  TTransactionsEcoleEssai(const TTransactionsEcoleEssai&) = delete;
  TTransactionsEcoleEssai& operator=(const TTransactionsEcoleEssai&) = delete;

 private:
  void Attacher(IBaseTrans* ATransactions) {
    TSetupBaseXi::SetBaseTrans(FBase, ATransactions);
    for (int32_t i = 0; i < FBase->NbParametresBase(); ++i)
      FBase->GetParametresBaseFromIndex(i)->SetBaseTrans(ATransactions);
  }
  TBaseXi* FBase;

 public:
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(FBase);
};

}  // namespace tessaron::essai_parametres
