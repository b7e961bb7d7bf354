// The deletions of a group with everything that depends on it, as the hooks
// of the groups service's deletions (ImplServiceSco_Groupe.cpp) run them:
// the deletion proper, the deletion asked by the school-life side, and the
// deletion of an old (history) group whose grading data first goes to the
// current group of its name.
#pragma once

#include <memory>

#include "school/frame/ServiceDeclare.h"

namespace tessaron {

namespace service_groupe {

// Before the article goes (Supprimer): the blocking data (a group holding
// data the caller did not agree to lose is refused with
// EErreurSuppressionGroupeAvecNotes), then the removal: the group out of its
// courses under the emptied week lock and the suspended make-room updates,
// then its relations through their services in the fixed order. Rows whose
// service is not served yet fail the deletion ("Service non recensé"), the
// operation's level undoing the steps before.
void AvantSupprimerGroupe(TAppelDeclare& AAppel);
// SupprimerLeNomDuGroupe: the same without course statuses to force nor
// course lists, the course side in its school-life mode.
void AvantSupprimerLeNomDuGroupe(TAppelDeclare& AAppel);
// SupprimerLeNomDeLAncienGroupe, the whole operation: the group must be
// deletable, and found in history courses only
// (EErreurSuppressionGroupeNonAncien); the current group is the one named
// like the old before its "_dd/mm/yyyy" suffix.
void SupprimerLeNomDeLAncienGroupe(TAppelDeclare& AAppel);
// The make-room updates suspended around a whole array of deletions.
std::shared_ptr<void> GardeSuppressionGroupes(TBaseXiSco* ABase);

// The current group of an old group: by the KIV name before its date, else
// (when the two names differ) by the MALVERO name; 0 for none.
uint32_t GroupeCourantDeLAncien(TBaseXiSco* ABase, uint32_t AAncien);

}  // namespace service_groupe

}  // namespace tessaron
