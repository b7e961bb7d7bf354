// The description of the managed service of one server instance, as its
// application registers it in the service locator, and its accessor.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IParametresServicesNT : public virtual IInterface {
  TS_INTERFACE(IParametresServicesNT, "{EEF86A50-6129-4117-A006-BE19E2768419}");
  // The instance's name in the service manager.
  virtual UString GetIdentifiant() = 0;
  // The display title, without the "Corva - " prefix.
  virtual UString GetTitre() = 0;
  virtual UString GetDescription() = 0;
  // The instance's data folder.
  virtual UString GetRepertoireDonnees() = 0;
  // The arguments put on the service's command line.
  virtual UString GetParametresLigneDeCommande() = 0;
  // A load-order group (no effect here), may be empty.
  virtual UString GetGroupe() = 0;
  virtual std::vector<UString> GetDependances() = 0;
};

// The description registered in the service locator; nil when none is (or
// off the main thread).
IPtr<IParametresServicesNT> GetParametresServicesNT();

}  // namespace tessaron
