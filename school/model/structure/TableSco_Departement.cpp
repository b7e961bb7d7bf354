// The table of departments: the normal form of a code.
#include "school/model/structure/TableSco_Departement.h"

#include <algorithm>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

UString TXiDepartement::NormaliserCode(UStringView ACode) {
  UString r = MajusculesLocale(Rogner(ACode));
  if (!r.empty() &&
      std::all_of(r.begin(), r.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) &&
      r.size() < 3)
    r.insert(0, 3 - r.size(), u'0');
  return r;
}

}  // namespace tessaron
