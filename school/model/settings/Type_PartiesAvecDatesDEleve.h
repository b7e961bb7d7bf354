// The class-part memberships of pupils that could not follow a change of
// the school year's dates: per pupil, each part with the dates it failed
// for. Produced by the pupils' service through the year parameters, handed
// back unchanged to the caller of the change.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

struct TypePartieAvecDates {
  uint32_t NumeroPartie = 0;
  TypeIntervalDateTime Interval{};
};
TS_DECRIRE_RECORD(TypePartieAvecDates, (NumeroPartie, Interval))

struct TypePartiesAvecDatesDEleve {
  uint32_t NumeroEleve = 0;
  std::vector<TypePartieAvecDates> ListeParties;
};
TS_DECRIRE_RECORD(TypePartiesAvecDatesDEleve, (NumeroEleve, ListeParties))

using TypePartiesAvecDatesDEleveDynArray = std::vector<TypePartiesAvecDatesDEleve>;

}  // namespace tessaron
