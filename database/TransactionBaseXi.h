// The whole-base transaction: one level opened on every table of a base, in
// the base's table order, on its transactional objects, and with the rollback
// informations that the base adds to each level it opens (objects outside its
// tables). Opening costs one counter increment per table; only the tables
// changed in the transaction build undo state.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/ObjetTransactionnel.h"
#include "database/XiObj.h"

namespace tessaron {

struct TypeTransactionXi {
  TCustomXi* Table = nullptr;
};

// The rollback informations of one level.
using TypeInfosNiveauTransaction = std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>;

class TypeTransactionBaseXi {
 public:
  // Opens a level on every table (in order) and on the transactional objects,
  // and keeps AInfos for it.
  void Debuter(std::span<TCustomXi* const> ATables,
               TCollectionSingletonsTransactionnels* ASingletons,
               TypeInfosNiveauTransaction AInfos = {});
  // Close the level of every kept table in order, then the objects', then
  // the informations' (a rollback takes the last first), and forget them.
  // Raise EInvalidOperation, changing nothing, when the record holds no
  // open transaction.
  void Commit();
  void Rollback();
  // Forgets the tables, the objects and the informations without closing
  // anything.
  void Reinitialiser();
  bool EstOuverte() const { return FOuverte; }
  const std::vector<TypeTransactionXi>& Tables() const { return FTables; }

 private:
  TCollectionSingletonsTransactionnels* FSingletons = nullptr;
  std::vector<TypeTransactionXi> FTables;
  TypeInfosNiveauTransaction FInfos;
  bool FOuverte = false;
};

}  // namespace tessaron
