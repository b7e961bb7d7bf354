/*
 * Lets the week-set mapping be set up through its base template with key lookup only.
 */
#include "valeurs/MappingsModele.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MappingDomaineSansIndexParValeur,
                  u"Les domaines n'ont pas d'ordre : pas d'index par valeur.");

void MappingCardinalDomaine::Init(bool AAvecLookupInverse) {
  // Thrown before the base Init, so a refused call changes nothing; TOrdreDomaineMapping puts
  // every set below itself, which cannot sort.
  if (AAvecLookupInverse) throw EInvalidOperation(Charger(RS_MappingDomaineSansIndexParValeur));
  _TEMPLATE_MAPPING::Init(false);
}

}  // namespace tessaron
