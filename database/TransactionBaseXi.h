// The whole-base transaction: one level opened on every table of a base, in
// the base's table order, and on its transactional objects. Opening costs one
// counter increment per table; only the tables changed in the transaction
// build undo state.
#pragma once

#include <span>
#include <vector>

#include "database/ObjetTransactionnel.h"
#include "database/XiObj.h"

namespace tessaron {

struct TypeTransactionXi {
  TCustomXi* Table = nullptr;
};

class TypeTransactionBaseXi {
 public:
  // Opens a level on every table (in order) and on the transactional objects.
  void Debuter(std::span<TCustomXi* const> ATables, TCollectionSingletonsTransactionnels* ASingletons);
  // Close the level of every kept table in order, then the objects', and
  // forget them. Raise EInvalidOperation, changing nothing, when the record
  // holds no open transaction.
  void Commit();
  void Rollback();
  // Forgets the tables and the objects without closing anything.
  void Reinitialiser();
  bool EstOuverte() const { return FOuverte; }
  const std::vector<TypeTransactionXi>& Tables() const { return FTables; }

 private:
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  std::vector<TypeTransactionXi> FTables;
  bool FOuverte = false;
};

}  // namespace tessaron
