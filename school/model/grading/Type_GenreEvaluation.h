// Whether an evaluation is current or kept in the history. Stored as its ordinal; the base gives
// each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreEvaluation : uint8_t { tGE_Evaluation, tGE_EvaluationHistorique };
TS_DECRIRE_ENUM(TypeGenreEvaluation, tGE_Evaluation, tGE_EvaluationHistorique)

}  // namespace tessaron
