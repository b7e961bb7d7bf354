// The small types an evaluation of a course passes around: its options (one
// byte, bit values $01 to $40), the evaluation's mode (manual or automatic)
// and the kind of a diagnostic (about the course, or also about the resource
// under evaluation).
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"

namespace tessaron {

enum TypeOptionEvaluation : uint8_t {
  oeAvecMeilleurePlace,
  oeAvecSolutionEchec,
  oeAvecDiagnostic,
  oeAvecPlaceUnique,
  oeAvecRessourceARemplacer,
  oeAvecPermutations,
  oeAvecPlacesGenantesForcees
};
using TypeOptionsEvaluation = TEnsemble<TypeOptionEvaluation, 0, 6>;
static_assert(sizeof(TypeOptionsEvaluation) == 1);

// TypeModeAuto and TypeModeEvaluationCours are the course services' own
// (ServiceSco_CoursTypes.h): one type for the evaluation and the services
// that pass it on.
inline constexpr int32_t KNombreModesEvaluationCours = 7;

enum class TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };

}  // namespace tessaron
