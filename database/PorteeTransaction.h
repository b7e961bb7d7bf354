// A base transaction for one scope: opened by the constructor (or taken
// open), committed by Valider, rolled back by Annuler or when the scope ends
// without either, an exception included. Valider and Annuler close the scope
// first: a commit that raises is not rolled back a second time. The
// destructor never raises (a rollback that fails while the scope's own
// failure passes would end the program); it swallows that failure.
#pragma once

#include <cstdint>
#include <type_traits>

#include "database/I_TransactionBase.h"
#include "database/TransactionBaseXi.h"

namespace tessaron {

class TBaseXi;

// What a scope opens on a base without a transaction manager.
enum class TypeRepliTransaction : uint8_t {
  Aucun,   // nothing: TBaseXi::DebuterTransaction raises
  Tables,  // one level on the base's own tables and objects
};

class TPorteeTransaction {
 public:
  // A transaction of ABase of kind AGenre (1: a simulation, always rolled
  // back by the manager), the current one's child; nil: a scope with
  // nothing to close.
  explicit TPorteeTransaction(TBaseXi* ABase, int32_t AGenre = 0,
                              TypeRepliTransaction ARepli = TypeRepliTransaction::Aucun);
  // ATransaction, already open (nil: a scope with nothing to close).
  explicit TPorteeTransaction(IPtr<ITransactionBase> ATransaction);
  ~TPorteeTransaction();
  TPorteeTransaction(const TPorteeTransaction&) = delete;
  TPorteeTransaction& operator=(const TPorteeTransaction&) = delete;

  void Valider();
  void Annuler();
  bool EstOuverte() const { return FTransaction || FTables.EstOuverte(); }
  // The manager's transaction; nil once closed and on the tables' fallback.
  ITransactionBase* Transaction() const { return FTransaction.get(); }

 private:
  IPtr<ITransactionBase> FTransaction;
  TypeTransactionBaseXi FTables;
};

// AAction run in a scope of ABase: committed when it returns (its result
// returned), rolled back when it raises.
template <class F>
auto ExecuterEnTransaction(TBaseXi* ABase, F&& AAction) {
  TPorteeTransaction t(ABase);
  if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
    AAction();
    t.Valider();
  } else {
    auto r = AAction();
    t.Valider();
    return r;
  }
}

}  // namespace tessaron
