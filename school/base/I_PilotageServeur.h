// The server pilot as its callers see it (the server files service, the
// console): replace the base in service, create an empty one, archive now.
// The server registers its pilot under IPilotageServeur; the work is queued
// in the deferred-action queue and runs in later idle passes.
#pragma once

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

struct IPilotageServeur : public virtual IInterface {
  TS_INTERFACE(IPilotageServeur, "{009E2BFC-7BC4-4E6D-8D18-28AAE5081BE4}");
  // Replaces the base in service by AFichierACharger (a base file or a
  // ".zip" archive), saved as AFichierEnregistrerSous (a name, or a full
  // name) when given, after the backup or archive AFaireAvant asks. False
  // (nothing queued) without a loaded base or with both names empty; a path
  // that fails its check raises before the replacement is queued.
  virtual bool ChangerDeBase(const UString& AFichierACharger,
                             const UString& AFichierEnregistrerSous,
                             TypesActionAFaireAvant AFaireAvant) = 0;
  // Replaces the base in service by a new empty base AFichierEnregistrerSous
  // with the grid AGrille. False without a loaded base or a name.
  virtual bool CreerBase(const UString& AFichierEnregistrerSous,
                         const TypeParametresGrilleNouvelleBase& AGrille) = 0;
  // Runs the manual archive at once through the backup and archive
  // administration; nothing when that is not registered.
  virtual void ArchiverManuellement() = 0;
};

// The pilot registered in the service locator; nil when none (or off the
// main thread).
inline IPtr<IPilotageServeur> ExtensionPilotageServeur() {
  return GetExtensionTypee<IPilotageServeur>();
}

}  // namespace tessaron
