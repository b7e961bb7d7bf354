// The event journals of the server as the layers below it see them: their
// interface and its accessor in the service locator. The journals themselves
// belong to the server; a process without them simply has none registered.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IJournauxEvenements : public virtual IInterface {
  TS_INTERFACE(IJournauxEvenements, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  // Adds an entry to each journal that is enabled: a category ("Application",
  // "Base"), a title, a level, a text and a second text (the origin).
  virtual void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                                const UString& ATexte, const UString& ATexte2) = 0;
};

// The journals registered in the service locator; nil when none.
IPtr<IJournauxEvenements> GetJournauxEvenements();
// The same, with whether they are registered.
bool JournauxEvenementsDisponibles(IPtr<IJournauxEvenements>& AJournaux);

}  // namespace tessaron
