// The base of the services that change data: a service method opens its
// transaction on the base, does its work and ends it with its result (a
// failure rolls back, anything else commits); when an exception passes, the
// transaction is rolled back and the exception goes on. TTransactionService
// holds one such transaction for the time of a method.
#pragma once

#include <cstdint>

#include "database/I_TransactionBase.h"
#include "foundation/serialisation/Resultat.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

class TServiceBaseTransactionnel : public TServiceBase {
 public:
  TS_CLASSE(TServiceBaseTransactionnel, TServiceBase)
  using TServiceBase::TServiceBase;

  // A transaction of kind AGenre on the base (0: the ordinary one); raises
  // EInvalidOperation when the base has no transactional stored form.
  IPtr<ITransactionBase> CreerTransaction(int32_t AGenre);
  // The kind of the school services (1).
  IPtr<ITransactionBase> CreerTransactionNebrix();
  // Nothing without transaction; rolls back when the result counts as a
  // failure, commits otherwise (no result included).
  static void TerminerTransaction(const IPtr<ITransactionBase>& ATransaction,
                                  const IPtr<IResultat>& AResultat);

  // Bits 4 and 8 of a method's special authorisations (exclusive-mode
  // filtering by the data server).
  static bool AutorisationContient4(uint32_t AAutorisations) { return (AAutorisations & 4) != 0; }
  static bool AutorisationContient8(uint32_t AAutorisations) { return (AAutorisations & 8) != 0; }
};

// The transaction of one service method. Terminer ends it as
// TerminerTransaction does; a guard that goes without being ended (an
// exception passed) rolls the transaction back, never raising.
class TTransactionService {
 public:
  explicit TTransactionService(TServiceBaseTransactionnel& AService, int32_t AGenre = 0)
      : FTransaction(AService.CreerTransaction(AGenre)) {}
  ~TTransactionService();
  TTransactionService(const TTransactionService&) = delete;
  TTransactionService& operator=(const TTransactionService&) = delete;

  void Terminer(const IPtr<IResultat>& AResultat = nullptr);
  // Terminer, then raises a failure result as its exception (EResultat
  // carrying it), which travels back to a remote caller.
  void TerminerOuLever(const IPtr<IResultat>& AResultat);
  ITransactionBase* Transaction() const { return FTransaction.get(); }

 private:
  IPtr<ITransactionBase> FTransaction;
};

}  // namespace tessaron
