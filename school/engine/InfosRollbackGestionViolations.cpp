// The violation manager's transaction record.
#include "school/engine/InfosRollbackGestionViolations.h"

#include "school/engine/GestionViolations.h"

namespace tessaron {

TInfosRollbackGestionViolations::TInfosRollbackGestionViolations(TBaseXiSco* ABase)
    : TInfosTransactionSupplementaire(u"TInfosRollbackGestionViolations"), FBase(ABase) {
  Reprendre(ABase);
}

void TInfosRollbackGestionViolations::Reprendre(TBaseXiSco* ABase) {
  // Every field is reset before the manager is looked up, so a record reused for a new level keeps
  // nothing of the previous one when the base has no manager. Clearing the list also matters
  // because the courses are appended to it below.
  FBase = ABase;
  FOldRetenirViolationsPotentielles = false;
  FOldEnCoursMajDJ = 0;
  FOldCoursDejaRevusSiRepasTouche.clear();
  FOldTableViolations = nullptr;
  const TGestionViolationsBase* g = ABase ? TGestionViolationsBase::DeLaBase(*ABase) : nullptr;
  if (!g) return;
  FOldRetenirViolationsPotentielles = g->RetenirViolationsPotentielles();
  FOldEnCoursMajDJ = g->EnCoursMajDJ();
  // Copied one by one, so later changes in the manager leave the record as it was.
  for (uint32_t c : g->CoursDejaRevusSiRepasTouche()) FOldCoursDejaRevusSiRepasTouche.push_back(c);
  FOldTableViolations = g->TableViolationForcee();
}

void TInfosRollbackGestionViolations::Rollback(bool /*AEtaitSimulation*/) {
  // The manager rebuilds what it needs from the tables the rollback restored.
}

}  // namespace tessaron
