// The family links table.
#include "school/model/people/TableSco_LienParente.h"

namespace tessaron {

TXiLienParente::TXiLienParente() {
  FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"});
}

}  // namespace tessaron
