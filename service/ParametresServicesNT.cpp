// The accessor of the managed service's description in the service locator.
#include "service/ParametresServicesNT.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IParametresServicesNT> GetParametresServicesNT() { return GetExtensionTypee<IParametresServicesNT>(); }

}  // namespace tessaron
