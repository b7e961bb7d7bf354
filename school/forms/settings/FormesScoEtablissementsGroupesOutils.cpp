// The texts of the helpers that the units of the establishments, groups and
// their neighbours share (FormesScoEtablissementsGroupesOutils.h).
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ValeurHorsLimitesEG, u"%s : valeur hors limites %d");

namespace formes_eg {

UString TexteValeurHorsLimites(const char16_t* AChamp, int64_t AValeur) {
  return Format(RS_ValeurHorsLimitesEG, {UString(AChamp), AValeur});
}

}  // namespace formes_eg

}  // namespace tessaron
