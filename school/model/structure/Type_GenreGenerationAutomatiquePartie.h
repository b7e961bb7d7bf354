// How a partition or a class part was generated: by hand (0), for a
// subject, by halves, by a third and two thirds, girls and boys, another
// scheme, from the school-life product (fixed parts or groups of variable
// size), from the national administration data, or halves made by hand.
// Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreGenerationAutomatiquePartie : uint8_t {
  GAPAucun,
  GAPMatiere,
  GAPDedoublement,
  GAPUnTiersDeuxTiers,
  GAPFillesGarcons,
  GAPAutre,
  GAPMalveroNonGAEV,
  GAMalveroGAEV,
  GAPSconet,
  GAPDedoublementManuel
};
TS_DECRIRE_ENUM(TypeGenreGenerationAutomatiquePartie, GAPAucun, GAPMatiere, GAPDedoublement,
                GAPUnTiersDeuxTiers, GAPFillesGarcons, GAPAutre, GAPMalveroNonGAEV, GAMalveroGAEV,
                GAPSconet, GAPDedoublementManuel)

}  // namespace tessaron
