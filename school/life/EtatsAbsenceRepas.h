// The transition of a meal's absence states: a pure function of the current
// set, the state acted on, the action, whether the meal's planning can still
// change and whether a planned state may always be removed.
#pragma once

#include "school/interfaces/life/ServiceSco_AbsenceRepasTypes.h"
#include "school/model/life/TableSco_AbsenceRepas.h"

namespace tessaron {

// ACourant unchanged for an action out of the enumeration.
TypeSetEtatAbsenceRepas EtatAbsenceRepasApresAction(TypeSetEtatAbsenceRepas ACourant,
                                                    TypeEtatAbsenceRepas AEtat,
                                                    TypeGenreActionEtatAbsenceRepas AAction,
                                                    bool APrevisionModifiable,
                                                    bool ATjsPermettreEnleverEtatPrevu);

}  // namespace tessaron
