#include "school/base/ConvertisseurReconstruireViolations.h"

#include "school/base/BaseXiSco.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

void TConvertisseurReconstruireViolations::Executer() {
  if (!FBaseXiSco) return;
  TParametresCalculateur* LParametres = FBaseXiSco->ParametresCalculateur();
  if (!LParametres) return;
  Proteger(u"ParametresCalculateur", [&] { LParametres->SetViolationsActives(false); });
  // The violation table is one of the base's own tables here, so the base
  // already finds it by its class; the mark tells the engine to rebuild.
  FBaseXiSco->AjouterObjetDeClasse(TXiViolation::ClasseStatique(),
                                   CreerNonCompte<TViolationsAReconstruire>());
}

}  // namespace tessaron
