// What the school-life queries (punishments, sanctions, the half-day
// counting of absences, exemptions) ask of a pupil's courses: his course at
// an absolute place, his courses between two places or dates, the subject he
// follows in a course, the course's resources that concern him, and its
// cancellations. The pupil-course query object of the timetable answers it
// and the base hands it to them; tests give their own timetable.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// Courses with weeks, by increasing course number.
using TypeCoursEtDomaines = std::map<uint32_t, TypeDomaine>;

class ISourceCoursDEleve {
 public:
  // 0 on a place that is not worked or without a course.
  virtual uint32_t CoursDEleveAPlace(uint32_t AEleve, int32_t APlace) = 0;
  // 0 when he does not follow the course over ADomaine.
  virtual uint32_t MatiereDeLEleveDansLeCours(uint32_t ACours, uint32_t AEleve,
                                              const TypeDomaine& ADomaine, TypeModeGAEV AMode) = 0;
  // The resources of kind AGenreCible; the sets are emptied first unless
  // AGarder.
  virtual void RessourcesDuCoursViaLEleve(TypeGenreRessource AGenreCible, bool AAvecComposantes,
                                          uint32_t ACours, uint32_t AEleve,
                                          const TypeDomaine& ADomaine, bool AGarder,
                                          TypeModeGAEV AMode,
                                          TypeEnsemblesRessources& AEnsembles) = 0;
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
  // The course has a cancellation for one of ACauses in a week of ADomaine.
  virtual bool CoursAnnuleSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeCausesAnnulationCours ACauses) = 0;

 protected:
  ~ISourceCoursDEleve() = default;
};

}  // namespace tessaron
