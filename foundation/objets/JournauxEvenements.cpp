// Accessor of the event journals in the service locator.
#include "foundation/objets/JournauxEvenements.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IJournauxEvenements> GetJournauxEvenements() {
  return GetExtensionTypee<IJournauxEvenements>();
}

bool JournauxEvenementsDisponibles(IPtr<IJournauxEvenements>& AJournaux) {
  AJournaux = GetJournauxEvenements();
  return AJournaux != nullptr;
}

}  // namespace tessaron
