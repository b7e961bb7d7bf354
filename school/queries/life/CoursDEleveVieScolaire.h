// What the school-life queries (the half-day counting of absences, the
// exemptions) ask of a pupil's courses. The pupils' courses query of
// school/queries/timetable/ answers it; the base hands it to them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Courses with weeks, by increasing course number.
using TypeCoursEtDomaines = std::map<uint32_t, TypeDomaine>;

class ICoursDEleveVieScolaire {
 public:
  // The pupil's placed courses (fathers aside) of a status of AStatuts
  // attended between the absolute places, with their weeks not cancelled
  // for ACauses.
  virtual void CoursDEleveEntrePlaces(uint32_t AEleve, int32_t APremiere, int32_t ADerniere,
                                      TypeStatutsCours AStatuts, TypeCausesAnnulationCours ACauses,
                                      TypeModeGAEV AMode, TypeCoursEtDomaines& ACours) = 0;
  // The same, of the school-life statuses, between the places of two
  // date-times; increasing.
  virtual void CoursDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                     TypeCausesAnnulationCours ACauses,
                                     std::vector<uint32_t>& ACours) = 0;
  // The subject the pupil follows in the course over the weeks; 0 when he
  // has none.
  virtual uint32_t MatiereDeLEleveDansLeCours(uint32_t ACours, uint32_t AEleve,
                                              const TypeDomaine& ADomaine, TypeModeGAEV AMode) = 0;
  // The course has a cancellation for one of ACauses in a week of ADomaine.
  virtual bool CoursAnnuleSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeCausesAnnulationCours ACauses) = 0;

 protected:
  ~ICoursDEleveVieScolaire() = default;
};

}  // namespace tessaron
