// The query object over the public holidays: whether a course's place falls
// on a holiday (or outside the school year) in its weeks, and in which weeks
// it meets each holiday. Reads its tables and parameters only.
#pragma once

#include "database/BaseXi.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/queries/core/RequetesPlaces.h"
#include "valeurs/AssociationCardinalDomaine.h"

namespace tessaron {

class TRequetesJourFerie : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesJourFerie, TRequetesXi)
  TRequetesJourFerie(TXiJourFerie* AJoursFeries, TParametresAnnee* AParametresAnnee,
                     TParametresGrille* AParametresGrille, TRequetesPlaces* ARequetesPlaces);

  // Whether the day of the first place of APlace falls on a public holiday
  // in one of its weeks, or with AHorsAnnee outside the school year's dates.
  // Without AJoursFeries the answer comes at the first holiday met; with it,
  // every week is looked at and each holiday met gets the weeks in which
  // the place falls on it (added to what the association holds).
  bool JourFerieSurPlaces(const TypePlaceEtDuree& APlace, TAssociationCardinalDomaine* AJoursFeries,
                          bool AHorsAnnee);
  // The weeks of APlace in which its first place's day is a public holiday:
  // the union of what JourFerieSurPlaces associates, nothing allocated.
  TypeDomaine SemainesFerieesSurPlaces(const TypePlaceEtDuree& APlace);

 protected:
  ~TRequetesJourFerie() override = default;
  // The date of APlace's first place in week ASemaine.
  double DateDeSemaine(const TypePlaceEtDuree& APlace, int32_t ASemaine,
                       int32_t APlacesParJour) const;

  TXiJourFerie* FJoursFeries;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TRequetesPlaces* FRequetesPlaces;
};

}  // namespace tessaron
