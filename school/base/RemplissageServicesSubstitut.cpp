/*
 * Forwards the lunch-service fill of the base's substitute service through a function whose header
 * needs no declaration of that service.
 */
#include "school/base/RemplissageServicesSubstitut.h"

#include <type_traits>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"

namespace tessaron {

// The header spells the array type out again instead of including the service's. If one of the two
// changes, say to 53 weeks, the build stops here rather than letting the two layouts drift apart.
static_assert(std::is_same_v<TypeRemplissageServicesDP, TypeTableauRemplissage>);

void RemplissageServicesSubstitut(const TBaseXiSco& ABase, const TypeDomaine& ADomaine,
                                  uint32_t AIgnorantCours,
                                  TypeRemplissageServicesDP& ARemplissage) {
  // The whole table is replaced, not added to. When the service is missing or its call raises, the
  // assignment does not happen and ARemplissage keeps its former content.
  ARemplissage =
      ServiceRequis<IServiceSubstitut>(&ABase)->GetRemplissageServices(ADomaine, AIgnorantCours);
}

}  // namespace tessaron
