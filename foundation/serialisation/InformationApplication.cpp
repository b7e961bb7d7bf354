// Accessor of the application information in the service locator.
#include "foundation/serialisation/InformationApplication.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IInformationApplication> GetInformationApplication() {
  return GetExtensionTypee<IInformationApplication>();
}

}  // namespace tessaron
