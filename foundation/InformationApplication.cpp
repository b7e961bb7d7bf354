// Accessor of the application information in the service locator.
#include "foundation/InformationApplication.h"

#include "foundation/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IInformationApplication> GetInformationApplication() {
  return GetExtensionTypee<IInformationApplication>();
}

}  // namespace tessaron
