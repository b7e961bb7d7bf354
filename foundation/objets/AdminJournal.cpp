/*
 * Looks the journal up by interface type on each call, caching nothing here.
 */
#include "foundation/objets/AdminJournal.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IAdminJournalEvenement> GetAdminJournalEvenement() {
  return GetExtensionTypee<IAdminJournalEvenement>();
}

}  // namespace tessaron
