// The violation manager's registration in its base.
#include "school/engine/RequetesViolations.h"

#include "school/base/BaseXiSco.h"

namespace tessaron {

TRequetesViolations::TRequetesViolations(TBaseXiSco* ABase) : TObjetInterfacable(false) {
  ABase->AjouterObjetDeClasse(ClasseStatique(), this);
}

TRequetesViolations* TRequetesViolations::DeLaBase(const TBaseXiSco& ABase) {
  return static_cast<TRequetesViolations*>(ABase.GetObjetDeClasse(ClasseStatique()));
}

}  // namespace tessaron
