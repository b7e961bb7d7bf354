/*
 * Picks how a persistable object commits, testing the local cases first so that the registered
 * mode is consulted only outside a transaction.
 */
#include "school/engine/Persistable.h"

#include "database/BaseXi.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

TypeModeCommit TPersistable::GetModeCommit() const {
  if (!FBasePersistance || FBasePersistance->TransactionEnCours())
    return TypeModeCommit::cCommitLocal;
  if (IPtr<IModeCommit> m = GetExtensionTypee<IModeCommit>()) return m->GetModeCommit();
  return TypeModeCommit::cCommitInterdit;
}

}  // namespace tessaron
