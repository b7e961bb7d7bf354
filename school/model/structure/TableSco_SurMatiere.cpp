// The super-subjects table.
#include "school/model/structure/TableSco_SurMatiere.h"

namespace tessaron {

TXiSurMatiere_Base::TXiSurMatiere_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
}

TXiSurMatiere::TXiSurMatiere() = default;

}  // namespace tessaron
