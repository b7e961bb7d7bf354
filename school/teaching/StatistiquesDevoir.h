// What the assessments' service takes from the rest of the base: the
// statistics of an assessment's grades, and the name of its model answer's
// file.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "school/model/grading/CumulsProfesseur.h"

namespace tessaron {

class TBaseXiSco;
struct TypeDevoir;

// The average of the grades, each with coefficient 1 on the base's
// reference scale and no flag, without rounding, and the mean deviations
// above and below it (0 when it is no value), by the base's averaging
// query.
note::TStatistiquesDevoir StatistiquesDesNotes(TBaseXiSco* ABase, std::span<const uint16_t> ANotes);

// The text of the assessment's GUID in lower case, in braces: the name of
// its model answer among the external files.
UString NomDuCorrige(const TypeDevoir& ADevoir);

}  // namespace tessaron
