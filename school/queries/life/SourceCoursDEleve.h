// What the school-life queries ask of a pupil's courses: his course at an
// absolute place, the subject he follows in a course and the course's
// resources that concern him. The pupil-course query object of the
// timetable answers it; the tests give their own timetable.
#pragma once

#include <cstdint>

#include "school/queries/life/RequetesEleve.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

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

 protected:
  ~ISourceCoursDEleve() = default;
};

}  // namespace tessaron
