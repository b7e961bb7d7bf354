// The lateness query object: a pupil's lateness between two dates (the
// places of their whole days). Reads only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_Retard.h"

namespace tessaron {

class TParametresGrille;
class TRequetesPlaces;

class TRequetesRetard : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesRetard, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesRetard(TXiRetard* ARetards, TRequetesPlaces* APlaces, TParametresGrille* AGrille)
      : FRetards(ARetards), FPlaces(APlaces), FGrille(AGrille) {}

  // From the first place of ADebut's day to the last of AFin's (0 at
  // least), in place order; with ASansMotifsDispenses the exempting motives
  // left out.
  std::vector<uint32_t> RetardsDEleveEntreDates(uint32_t AEleve, bool ASansMotifsDispenses,
                                                TDateTime ADebut, TDateTime AFin);

 protected:
  ~TRequetesRetard() override = default;

 private:
  TXiRetard* FRetards;
  TRequetesPlaces* FPlaces;
  TParametresGrille* FGrille;
};

}  // namespace tessaron
