#include "school/teaching/StatistiquesDevoir.h"

#include "foundation/noyau/CasseAscii.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

// The base's averaging query (RequetesCalculMoyenne) answers no average
// yet: every assessment reads as having none.
note::TStatistiquesDevoir StatistiquesDesNotes(TBaseXiSco*, std::span<const uint16_t>) {
  return {};
}

UString NomDuCorrige(const TypeDevoir& ADevoir) {
  return MinusculesAscii(ADevoir.IdentifiantGUID.VersTexte());
}

}  // namespace tessaron
