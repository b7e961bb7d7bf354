/*
 * Opens transactions on the service's base and ends them according to a result.
 * TTransactionService holds one from construction, hands it to TerminerTransaction, then lets go
 * of it; its destructor rolls back what is still held.
 */
#include "service/base/ServiceBaseTransactionnel.h"

#include "database/BaseXi.h"
#include "foundation/noyau/Anomalies.h"

namespace tessaron {

IPtr<ITransactionBase> TServiceBaseTransactionnel::CreerTransaction(int32_t AGenre) {
  return FBase->DebuterTransaction(AGenre);
}

IPtr<ITransactionBase> TServiceBaseTransactionnel::CreerTransactionNebrix() {
  return CreerTransaction(1);
}

void TServiceBaseTransactionnel::TerminerTransaction(const IPtr<ITransactionBase>& ATransaction,
                                                     const IPtr<IResultat>& AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->EstErreur())
    ATransaction->Rollback();
  else
    ATransaction->Commit();
}

TTransactionService::~TTransactionService() {
  if (!FTransaction) return;
  // Nothing may leave the destructor: an exception escaping while another unwinds the stack would
  // end the program.
  try {
    FTransaction->Rollback();
  } catch (const std::exception& e) {
    SignalerAnomalie(MessageDe(e));
  } catch (...) {
  }
}

void TTransactionService::Terminer(const IPtr<IResultat>& AResultat) {
  // Kept until ended: a commit that raises leaves the rollback to the guard.
  TServiceBaseTransactionnel::TerminerTransaction(FTransaction, AResultat);
  // Once cleared, the destructor and a second Terminer find nothing to end.
  FTransaction = nullptr;
}

void TTransactionService::TerminerOuLever(const IPtr<IResultat>& AResultat) {
  // The rollback is done before the failure is raised.
  Terminer(AResultat);
  if (AResultat && AResultat->EstErreur()) AResultat->CreerException()->Relancer();
}

}  // namespace tessaron
