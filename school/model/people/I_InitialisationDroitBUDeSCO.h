// The rights a group of the users base starts with, per kind of business
// client, from its level of authorisation and, for the groups the users base
// creates at the start, from its name; and the cut of stored rights to what a
// level allows. The server registers the implementation in the service
// locator; the users base fetches it when it needs it. Local, never
// published.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXiUTI.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IInitialisationDroitBUDeSCO : public virtual IInterface {
  TS_INTERFACE(IInitialisationDroitBUDeSCO, "{8EEB9C09-008A-4EE7-952B-4D0A0588DAC4}");
  virtual void GetDroitsParDefaut(TypeGenreAutorisation AAutorisations,
                                  TypeDroitsGenreClientMetier& ADroits) = 0;
  virtual void GetDroitsGroupeInitial(TypeGenreAutorisation AAutorisations,
                                      const UString& ANomGroupe,
                                      TypeDroitsGenreClientMetier& ADroits) = 0;
  // Brings both arrays within what the level allows, in their current forms.
  virtual void AjusterDroits(TypeGenreAutorisation AAutorisations,
                             TypeDroitsGenreClientMetier& ADroits) = 0;
};

// The implementation registered in the service locator; nil when there is
// none or off the main thread.
IPtr<IInitialisationDroitBUDeSCO> GetInitialisationDroitBUDeSCO();
// The same under the name of the administration interfaces' accessors.
inline IPtr<IInitialisationDroitBUDeSCO> ExtensionInitialisationDroitBUDeSCO() {
  return GetInitialisationDroitBUDeSCO();
}

}  // namespace tessaron
