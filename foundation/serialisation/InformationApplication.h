// The application information as the foundation sees it: the interface that
// the server and the console implement and register in the service locator,
// and its accessor. Only what the foundation's messages need is declared here.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

struct IInformationApplication : public virtual IInterface {
  TS_INTERFACE(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  // The product name shown in messages.
  virtual UString GetNomProduit() = 0;
  // A version as the application writes it in messages.
  virtual UString VersionEnTexte(const TypeVersion& AVersion) = 0;
};

// The object registered in the service locator; nil when none is registered
// or off the main thread.
IPtr<IInformationApplication> GetInformationApplication();

}  // namespace tessaron
