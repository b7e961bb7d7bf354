// A teacher's deletion (IServiceProfesseur.Supprimer and its array forms):
// the deletion planner asked first, then in the operation's level every
// record that refers to the teacher handed to its owner's service, step by
// step from one table of steps, the teacher record, and what hung on it
// (constraints, contact details, every login, the import one too). An
// owner the base does not serve refuses the deletion of a teacher it holds
// records of ("Service non recensé"), and nothing changes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/frame/ServiceDeclare.h"
#include "school/model/core/Type_ForcagesSuppression.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

class TBaseXiSco;

namespace service_professeur {

// What the deletion planner answers for one teacher.
struct TPlanSuppressionProfesseur {
  bool Supprimable = false;
  std::vector<uint32_t> CoursCoEnseignement;
  std::vector<uint32_t> CoursSupprimes;
  std::vector<uint32_t> CoursSubstituts;
  std::vector<uint32_t> CoursHistoriques;
  std::vector<uint32_t> Conseils;
};

// The planner of the server's option NouvelleSuppressionRessource on the
// teacher: stops at his first blocking datum, the kinds in AForcees let go.
TPlanSuppressionProfesseur PlanifierSuppressionProfesseur(TBaseXiSco* ABase, uint32_t AProfesseur,
                                                          TypesForcageDonneesBloquantesSR AForcees,
                                                          TypeEnsembleStatut AStatuts);

// What a step sees of the deletion.
struct TSuppressionProfesseur {
  TBaseXiSco* B;
  uint32_t P;
  const TypeProfesseur& Professeur;  // as read before the cascade
  const TPlanSuppressionProfesseur& Plan;
};

// One step of the cascade: the owner's interface, the records it is handed
// (nil: the step runs once, on the teacher; none found: skipped), its call
// with the step's option (nil: the owner is not served yet, so that
// records found refuse the deletion).
struct TEtapeSuppressionProfesseur {
  const char16_t* Proprietaire;
  std::function<std::vector<uint32_t>(const TSuppressionProfesseur&)> Articles;
  std::function<void(const TSuppressionProfesseur&, const std::vector<uint32_t>&,
                     TypeOptionOperationTableau)>
      Appel;
  TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;
};

// The steps, in their order.
const std::vector<TEtapeSuppressionProfesseur>& EtapesSuppressionProfesseur();

// Avant of Supprimer: the planner's refusal ("Suppression d'un professeur
// avec des notes, appréciations ou évaluations") before anything changes,
// then every step.
void AvantSupprimerProfesseur(TAppelDeclare& AAppel);
// Apres of Supprimer: the constraints, contact details and logins the
// record named.
void ApresSupprimerProfesseur(TAppelDeclare& AAppel);
// The make-room updates suspended for a whole array of deletions.
std::shared_ptr<void> GardeSuppressionProfesseurs(TBaseXiSco* ABase);
// Every teacher through SupprimerTableau, in the table's order; the
// reserved ones count as failures.
IPtr<IResultat> SupprimerTousLesProfesseurs(TBaseXiSco* ABase,
                                            const TypesForcageDonneesBloquantesSR& AForcees,
                                            const TypeEnsembleStatut& AStatuts,
                                            TypeOptionOperationTableau AOption);

}  // namespace service_professeur
}  // namespace tessaron
