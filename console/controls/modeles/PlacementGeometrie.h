// Where a form goes when its placement is not restored: the position rules
// by the platform's form position values (0 not moved, 1-3 top-left corner,
// 4 screen centre, 5 desktop centre, 6 main form centre, 7 owner form
// centre). Divisions by 2 round toward zero. No toolkit.
#pragma once

#include <cstdint>
#include <optional>

#include "console/controls/modeles/Geometrie.h"

namespace tessaron {

struct TEcransPlacement {
  TRect Principal;  // the primary screen
  TRect Virtuel;    // the union of all screens
};

// The form's new top-left corner for APosition (its size is kept), or none
// when the form stays where it is (rule 0, or an unknown rule). AMain: the
// application's main form when it exists; AProprietaire: the owner form
// (rule 7), else the main form is used.
std::optional<TPoint> CalculerPlacement(int32_t APosition, const TRect& AForme,
                                        const TEcransPlacement& AEcrans,
                                        const std::optional<TRect>& AMain,
                                        const std::optional<TRect>& AProprietaire = std::nullopt);

}  // namespace tessaron
