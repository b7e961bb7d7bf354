// A staff member's deletion (IServicePersonnel.Supprimer and its array):
// in the operation's level every record that refers to the member handed to
// its owner's service, step by step from one table of steps, his
// assessments handed to a historical member or to the administration, then
// the record, his contact details and three logins (the imported one
// stays). The historical staff service (IServicePersonnelHistorique), and
// the homonym's taking back of a historical member's assessments at a
// creation. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "school/frame/ServiceDeclare.h"
#include "school/model/people/TableSco_Personnel.h"

namespace tessaron {

class TBaseXiSco;

namespace service_personnel {

// What a step sees of the deletion.
struct TSuppressionPersonnel {
  TBaseXiSco* B;
  uint32_t P;
  const TypePersonnel& Personnel;  // as read before the cascade
};

// One step: the owner's interface, the records it is handed (nil: the step
// runs once on the member), its call. A served owner's array call gets the
// whole list, empty or not; an owner not served refuses a member it holds
// records of ("Service non recensé") and is passed by otherwise.
struct TEtapeSuppressionPersonnel {
  const char16_t* Proprietaire;
  std::function<std::vector<uint32_t>(const TSuppressionPersonnel&)> Articles;
  std::function<void(const TSuppressionPersonnel&, const std::vector<uint32_t>&)> Appel;
};

// The steps, in their order.
const std::vector<TEtapeSuppressionPersonnel>& EtapesSuppressionPersonnel();

// Avant of Supprimer: every step.
void AvantSupprimerPersonnel(TAppelDeclare& AAppel);
// Apres of Supprimer: the contact details and the web, workspace and
// single-sign-on logins the record named.
void ApresSupprimerPersonnel(TAppelDeclare& AAppel);

// The first historical member of the new member's names hands him his
// assessments and goes; nothing when there is none.
void ReprendreHomonymeHistorique(TBaseXiSco* ABase, uint32_t APersonnel);

}  // namespace service_personnel
}  // namespace tessaron
