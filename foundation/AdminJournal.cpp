#include "foundation/AdminJournal.h"

#include "foundation/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IAdminJournalEvenement> GetAdminJournalEvenement() {
  return GetExtensionTypee<IAdminJournalEvenement>();
}

}  // namespace tessaron
