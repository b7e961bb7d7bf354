// The exemptions' query object: the exemption that covers a pupil for a
// course on a date (through the subject under which he attends it that
// week), and the places of the courses from which a pupil is exempted over
// a period, in all and in the morning, which the half-day counting of
// absences deducts. It only reads; a missing row answers 0.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_Dispense.h"

namespace tessaron {

class ISourceCoursDEleve;
class ISourceCoursDEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiCours;

class TRequetesDispense : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesDispense, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AAnnee,
                    TParametresGrille* AGrille, ISourceCoursDEleve* ACoursDEleve,
                    TRequetesPlaces* APlaces);

  // The pupil's first exemption (by subject, then dates) of the subject he
  // attends the placed course under in the week of ADate, with DateDebut <=
  // ADate <= DateFin; 0 when none.
  uint32_t DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
  bool EstDispense(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
    return DispenseDuCours(AEleve, ACours, ADate) != 0;
  }
  // The places of the pupil's exempted courses from ADebut to AFin: AMatin
  // those of them that lie in the morning (before PlaceDemiJourneeAbsence).
  void PlacesDispensees(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, int32_t& ATotal,
                        int32_t& AMatin);

 protected:
  ~TRequetesDispense() override = default;

 private:
  bool EstCoursPlace(uint32_t ACours) const;
  void AjouterPlacesDispense(uint32_t AEleve, const TypeDispense& ADispense, TDateTime ADebut,
                             TDateTime AFin, int32_t& ATotal, int32_t& AMatin);

  TXiDispense* FDispenses;
  TXiCours* FCours;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  ISourceCoursDEleve* FCoursDEleve;
  TRequetesPlaces* FPlaces;
};

}  // namespace tessaron
