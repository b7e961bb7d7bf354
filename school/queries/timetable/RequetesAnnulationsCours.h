// The query object over course cancellations: the weeks over which a
// cancellation can hold, and whether an absence takes away from a course
// every resource of its kind. It holds no state and changes nothing.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TRequetesAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursRessource;

class TRequetesAnnulationsCours : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAnnulationsCours, TRequetesXi)
  // References kept as given, none owned; all outlive the query.
  TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours,
                            TXiRelationCoursRessource* ARelationsCours,
                            TRequetesAbsenceRessource* AAbsences);

  // The cancellation's weeks within its course's (potential weeks for a
  // historical cancellation), within the absence's weeks for an absence;
  // empty when the cancellation or its course is absent.
  void DomaineValideDAnnulation(uint32_t AAnnulation, TypeDomaine& ADomaine);
  // The absence takes away from the course over ADomaine every resource of
  // its kind (class and class part counting as one kind); false when either
  // is absent.
  bool AbsenceAnnuleCours(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);

 protected:
  ~TRequetesAnnulationsCours() override = default;

 private:
  TXiAnnulationCours* FAnnulations;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TRequetesAbsenceRessource* FAbsences;
};

}  // namespace tessaron
