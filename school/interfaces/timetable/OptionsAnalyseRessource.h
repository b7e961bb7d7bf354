// The options of the course facade's analysis of a resource joining a
// course (IServiceCours.AnalyserAjoutRessource): a word of the bits below.
#pragma once

#include <cstdint>

namespace tessaron {

// The substitutes at the course's place are looked at.
inline constexpr uint32_t cAnalyseRessourceSubstituts = 0x08;
// The brothers of a son course stand in the way (else the family shares
// its resources).
inline constexpr uint32_t cAnalyseRessourceFreres = 0x10;
// The substitutes may not be deleted: each one at the place stands in the
// way. Without it room would be made by deleting them, refused only for
// those that cannot go (red-locked, or in locked weeks).
inline constexpr uint32_t cAnalyseRessourceSubstitutsConserves = 0x200;

}  // namespace tessaron
