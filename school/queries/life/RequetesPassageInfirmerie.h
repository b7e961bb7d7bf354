// The query object that ties the infirmary visits to the pupils' timetable
// on the weekly grid: the visit that covers an absolute place, the course a
// visit interrupted, and how many places of the pupil's course remain from
// a place. The pupil's course at a place comes from the pupils' course
// queries, given as a function (they stand above this folder).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

// The pupil's course at an absolute place; 0 when none.
using TFonctionCoursDEleveAPlace = std::function<uint32_t(uint32_t AEleve, int32_t APlace)>;

class TRequetesPassageInfirmerie : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPassageInfirmerie, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesPassageInfirmerie(TXiPassageInfirmerie* APassages, TXiCours* ACours,
                             const TRequetesPlaces* APlaces,
                             TFonctionCoursDEleveAPlace ACoursDEleveAPlace);

  // The pupil's visit that covers the place: the one departing exactly
  // when the place begins, else the first of the day departing by the
  // place's end (the next place's start less one second) whose later of
  // departure and return, less one second, is not before the place's start.
  // 0 for pupil 0, a place that is not valid, or none.
  uint32_t PassageDEleveALaPlace(uint32_t AEleve, int32_t APlace);
  // One pupil of the list, in its order, has a visit at the place.
  bool AUnPassageALaPlace(const std::vector<uint32_t>& AEleves, int32_t APlace);
  // The pupil's course at the place of the visit's departure; 0 for an
  // absent visit.
  uint32_t CoursDuPassage(uint32_t APassage);
  // The pupil's course at the place (0 when none) and the places that
  // remain of it from that place, that place included (1 without a course
  // or when the place lies outside the course); the week of the place.
  void CoursEtDureeRestanteALaPlace(uint32_t AEleve, int32_t APlace, uint32_t& ACours,
                                    uint32_t& ADureeRestante, int32_t& ASemaine);

 protected:
  ~TRequetesPassageInfirmerie() override = default;

 private:
  TXiPassageInfirmerie* FPassages;
  TXiCours* FCours;
  const TRequetesPlaces* FPlaces;
  TFonctionCoursDEleveAPlace FCoursDEleveAPlace;
};

}  // namespace tessaron
