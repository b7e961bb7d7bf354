// The deletion of a responsible (IServiceResponsable.Supprimer and its
// array): the hooks the responsibles' declaration runs around the table's
// deletion of the record, in the deletion's own level, so that a refusal
// anywhere undoes every step before it.
#pragma once

#include "school/frame/ServiceDeclare.h"

namespace tessaron::service_responsable {

// Before the record goes: its pupil relations, web statistics, news
// audiences, council convocations and unavailabilities, meeting
// availabilities and meetings, resource-change marks and publications,
// then the letters and SMS sent about or to it lose its number. A step
// whose table names the responsible nowhere calls nothing; one whose
// service the base does not serve raises "Service non recensé".
void AvantSupprimerResponsable(TAppelDeclare& AAppel);
// After: its contact details and its four logins, the imported workspace
// one included (the account stays).
void ApresSupprimerResponsable(TAppelDeclare& AAppel);

}  // namespace tessaron::service_responsable
