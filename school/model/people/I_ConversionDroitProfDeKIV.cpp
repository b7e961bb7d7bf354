// Lookup of the rights converter in the service locator.
#include "school/model/people/I_ConversionDroitProfDeKIV.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

IPtr<IConversionDroitProfDeKIV> GetConversionDroitProfDeKIV() {
  return GetExtensionTypee<IConversionDroitProfDeKIV>();
}

}  // namespace tessaron
