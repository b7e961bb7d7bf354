// The deletion of a class with everything that depends on it, as the hooks
// of the classes service's deletions (ImplServiceSco_Classe.cpp) run it.
#pragma once

#include <memory>

#include "school/frame/ServiceDeclare.h"

namespace tessaron {

namespace service_classe {

// Before the article goes: the deletion analysis (a class holding data the
// caller did not agree to lose is refused with
// EErreurSuppressionClasseAvecNotes), then the cascade, step after step, in
// its fixed order. A step hands its rows to their service only when there
// are some; a service not built yet then fails the deletion ("Service non
// recensé"), the operation's level undoing the steps before.
void AvantSupprimerClasse(TAppelDeclare& AAppel);
// After: the class's constraints record.
void ApresSupprimerClasse(TAppelDeclare& AAppel);
// The make-room updates suspended around a whole array of deletions.
std::shared_ptr<void> GardeSuppressionClasses(TBaseXiSco* ABase);

}  // namespace service_classe

}  // namespace tessaron
