// The meals' query objects: whether a pupil takes a meal on a date (his
// regime, his meals of that weekday, a worked day) and, for the meal
// absences, whether a meal can still be changed by the model's clock and
// the half-board locks, and the pupil's meal absences over dates. Read
// only; a missing pupil or row answers false or empty.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RegimeEleve.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesEleve;
class TRequetesPlaces;
class TXiClasse;

class TRequetesRegimeEleve : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesRegimeEleve, TRequetesXi)
  // None owned; the classes and the pupils' queries are kept, not read.
  TRequetesRegimeEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiRegimeEleve* ARegimes,
                       TParametresGrille* AGrille, TRequetesEleve* AEleve, TRequetesPlaces* APlaces)
      : FClasses(AClasses),
        FEleves(AEleves),
        FRegimes(ARegimes),
        FGrille(AGrille),
        FEleve(AEleve),
        FPlaces(APlaces) {}

  // The pupil's regime includes the meal, his meals of the date's weekday
  // hold it, and the date is worked (in the year, a working weekday, not a
  // public holiday).
  bool PrendRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);

 protected:
  ~TRequetesRegimeEleve() override = default;

 private:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiRegimeEleve* FRegimes;
  TParametresGrille* FGrille;
  TRequetesEleve* FEleve;
  TRequetesPlaces* FPlaces;
};

class TRequetesAbsenceRepas : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAbsenceRepas, TRequetesXi)
  // None owned; the regimes and the pupils' and regimes' queries are kept,
  // not read.
  TRequetesAbsenceRepas(TXiAbsenceRepas* AAbsences, TXiControleDemiPension* AControles,
                        TXiRegimeEleve* ARegimes, TParametresGrille* AGrille,
                        TParametresAnnee* AAnnee, TRequetesEleve* AEleve, TRequetesPlaces* APlaces,
                        TRequetesRegimeEleve* ARegimeEleve)
      : FAbsences(AAbsences),
        FControles(AControles),
        FRegimes(ARegimes),
        FGrille(AGrille),
        FAnnee(AAnnee),
        FEleve(AEleve),
        FPlaces(APlaces),
        FRegimeEleve(ARegimeEleve) {}

  // Not after the year; before it, while not locked; in it, while not
  // locked and the current place has not passed the first place of the
  // date's afternoon (lunch) or of the next day (dinner).
  bool EstRepasModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate);
  // The pupil's rows from ADebut to AFin by date; with meals, only those
  // validated for one of them.
  std::vector<uint32_t> AbsencesRepasDEleveEntreDates(uint32_t AEleve, TypeRepasEleve ARepas,
                                                      TDateTime ADebut, TDateTime AFin);
  // Empty when that meal of the date is locked; else the pupil's expected
  // absences at that meal from the date on.
  std::vector<uint32_t> AbsencesPrevuesNonVerrouillees(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                       TDateTime ADate);

 protected:
  ~TRequetesAbsenceRepas() override = default;

 private:
  TXiAbsenceRepas* FAbsences;
  TXiControleDemiPension* FControles;
  TXiRegimeEleve* FRegimes;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TRequetesEleve* FEleve;
  TRequetesPlaces* FPlaces;
  TRequetesRegimeEleve* FRegimeEleve;
};

}  // namespace tessaron
