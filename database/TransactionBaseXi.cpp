// The whole-base transaction.
#include "database/TransactionBaseXi.h"

namespace tessaron {

void TypeTransactionBaseXi::Debuter(std::span<TCustomXi* const> ATables,
                                    TCollectionSingletonsTransactionnels* ASingletons,
                                    TypeInfosNiveauTransaction AInfos) {
  FTables.resize(ATables.size());
  for (size_t k = 0; k < ATables.size(); ++k) {
    ATables[k]->DebutTransaction();
    FTables[k].Table = ATables[k];
  }
  // The singletons are only pointed to, while the informations are moved in and belong to this
  // record until Reinitialiser destroys them.
  FSingletons = ASingletons;
  if (FSingletons) FSingletons->InitTransaction();
  FInfos = std::move(AInfos);
  FOuverte = true;
}

void TypeTransactionBaseXi::Commit() {
  if (!FOuverte) ErreurCommitSansTransaction(u"TypeTransactionBaseXi");
  for (auto& t : FTables) t.Table->Commit();
  if (FSingletons) FSingletons->Commit();
  for (auto& i : FInfos) i->Commit();
  // Comes last because it empties the tables and destroys the informations that the loops above
  // still use. It also lowers FOuverte, so a second Commit or Rollback raises.
  Reinitialiser();
}

void TypeTransactionBaseXi::Rollback() {
  if (!FOuverte) ErreurRollbackSansTransaction(u"TypeTransactionBaseXi");
  for (auto& t : FTables) t.Table->Rollback();
  if (FSingletons) FSingletons->Rollback();
  // Undone in reverse: with informations A, B, C, the order is C, B, A, so a later one is undone
  // before those it may build on.
  for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(false);
  Reinitialiser();
}

void TypeTransactionBaseXi::Reinitialiser() {
  FTables.clear();
  FSingletons = nullptr;
  FInfos.clear();
  FOuverte = false;
}

}  // namespace tessaron
