// The query object of the school's half-day statistics (DEP): whether a
// half-day of the school year was closed. Reads only.
#pragma once

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"

namespace tessaron {

class TParametresAnnee;
class TParametresDEP;

class TRequetesDEP : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesDEP, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesDEP(TXiDemiJourneeFermeeDEP* AFermees, TParametresDEP* ADEP, TParametresAnnee* AAnnee)
      : FFermees(AFermees), FDEP(ADEP), FAnnee(AAnnee) {}

  // False outside the school year (whatever the table holds); otherwise
  // whether the half-day of the date-time's whole date is recorded closed.
  bool EstDemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADateHeure);

 protected:
  ~TRequetesDEP() override = default;

 private:
  TXiDemiJourneeFermeeDEP* FFermees;
  TParametresDEP* FDEP;
  TParametresAnnee* FAnnee;
};

}  // namespace tessaron
