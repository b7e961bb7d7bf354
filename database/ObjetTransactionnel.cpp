// Transactional objects and the collection of a base's transactional objects.
#include "database/ObjetTransactionnel.h"

namespace tessaron {

// Frees the snapshots from the newest to the oldest in a loop, so a long chain does not recurse
// through the destructors.
TObjetTransactionnel::~TObjetTransactionnel() {
  while (FInstantane) {
    LibererInstantane(*FInstantane);
    FInstantane = std::move(FInstantane->Precedent);
  }
}

void TObjetTransactionnel::Initialiser() {}
void TObjetTransactionnel::RollbackSansInstantane() {}
void TObjetTransactionnel::LibererInstantane(TInstantane&) {}

void TObjetTransactionnel::DebutTransaction() {
  ++FNbTransactionsEnAttente;
}

// The snapshot belongs to the innermost counted level; the outer ones, unchanged so far, are kept
// in it as a number. With three levels open, the first change stores 2 and sets the counter to 0,
// so further changes in that level return at once.
void TObjetTransactionnel::Memoriser() {
  if (FNbTransactionsEnAttente == 0) return;
  std::unique_ptr<TInstantane> i = CreerInstantane();
  i->NbTransactionsEnAttente = FNbTransactionsEnAttente - 1;
  i->Precedent = std::move(FInstantane);
  FInstantane = std::move(i);
  FNbTransactionsEnAttente = 0;
}

// Closes the innermost level and keeps the current fields. After the example of three levels, the
// first commit lowers the stored 2 to 1: the snapshot now serves the enclosing level, whose
// starting fields were the same. Only at 0 is it dropped, leaving the older snapshot, if there is
// one, to cover the change.
void TObjetTransactionnel::Commit() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
  } else if (FInstantane && FInstantane->NbTransactionsEnAttente > 0) {
    --FInstantane->NbTransactionsEnAttente;
  } else if (FInstantane) {
    LibererInstantane(*FInstantane);
    FInstantane = std::move(FInstantane->Precedent);
  }
}

void TObjetTransactionnel::Rollback() {
  if (FNbTransactionsEnAttente > 0) {
    --FNbTransactionsEnAttente;
  } else if (FInstantane) {
    RestaurerDepuis(*FInstantane);
    // The outer levels become merely counted again, so the next change takes a new snapshot. This
    // must be read before the snapshot is replaced.
    FNbTransactionsEnAttente = FInstantane->NbTransactionsEnAttente;
    LibererInstantane(*FInstantane);
    FInstantane = std::move(FInstantane->Precedent);
  } else {
    RollbackSansInstantane();
  }
}

TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels() {
  for (auto& [c, o] : FObjets) o->Detruire();
}

void TCollectionSingletonsTransactionnels::Ajouter(const TClasse& AClasse,
                                                   TObjetTransactionnel* AObjet) {
  for (auto& [c, o] : FObjets) {
    if (c == &AClasse) {
      // Registering the same object again must not destroy it.
      if (o != AObjet) o->Detruire();
      o = AObjet;
      return;
    }
  }
  FObjets.emplace_back(&AClasse, AObjet);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Get(const TClasse& AClasse) const {
  for (const auto& [c, o] : FObjets)
    if (c == &AClasse) return o;
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& [c, o] : FObjets) o->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (auto& [c, o] : FObjets) o->DebutTransaction();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (auto& [c, o] : FObjets) o->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& [c, o] : FObjets) o->Rollback();
}

}  // namespace tessaron
