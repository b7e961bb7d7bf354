// What the workbook services exchange beside the tables' records: courses
// with, for each, the weeks chosen for it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Two parallel arrays: Domaines[i] are the weeks of Cours[i]; a course
// without weeks of its own takes none.
struct TypeCoursDomaine {
  std::vector<uint32_t> Cours;
  std::vector<TypeDomaine> Domaines;
};
TS_DECRIRE_RECORD(TypeCoursDomaine, (Cours, Domaines))

}  // namespace tessaron
