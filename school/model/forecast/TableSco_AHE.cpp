// The AHE entries.
#include "school/model/forecast/TableSco_AHE.h"

namespace tessaron {

TXiAHE_Base::TXiAHE_Base() {
  FIndexCodeLibelle = CreerIndex(true, {u"Code", u"Libelle"});
  FIndexLibelleGenre = CreerIndex(false, {u"Libelle", u"Genre"});
}

}  // namespace tessaron
