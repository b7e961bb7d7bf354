// The query object over the public holidays.
#include "school/queries/structure/RequetesJourFerie.h"

#include <bit>
#include <cmath>

namespace tessaron {

// Both public queries walk the weeks of a place's domain, turn each into a calendar date with
// DateDeSemaine and look that date up in the holidays table. Only the day of the first place is
// examined, whatever the duration.
TRequetesJourFerie::TRequetesJourFerie(TXiJourFerie* AJoursFeries,
                                       TParametresAnnee* AParametresAnnee,
                                       TParametresGrille* AParametresGrille,
                                       TRequetesPlaces* ARequetesPlaces)
    : FJoursFeries(AJoursFeries),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRequetesPlaces(ARequetesPlaces) {}

double TRequetesJourFerie::DateDeSemaine(const TypePlaceEtDuree& APlace, int32_t ASemaine,
                                         int32_t APlacesParJour) const {
  // APlacesParJour must not be 0, as it divides below; both callers return early when the grid has
  // no places.
  const int32_t LPlace = FRequetesPlaces->PlaceAbsolueDeSemaine(APlace.Place, ASemaine);
  // Floor division: a place before week 1 belongs to a day before it.
  int32_t LJour = LPlace / APlacesParJour;
  // C++ division rounds towards zero, so a negative remainder needs one day less. With 10 places a
  // day, place -1 gives 0 and is corrected to -1, while -10 gives exactly -1 and stays.
  if (LPlace % APlacesParJour < 0) --LJour;
  return std::floor(FParametresAnnee->GetDateDebutPremiereSemaine().Valeur) + LJour;
}

TypeDomaine TRequetesJourFerie::SemainesFerieesSurPlaces(const TypePlaceEtDuree& APlace) {
  TypeDomaine r;
  const int32_t LPlacesParJour = static_cast<int32_t>(FParametresGrille->GetPlacesParJour());
  if (LPlacesParJour <= 0) return r;
  // Each turn handles the lowest set bit and then clears it, so a domain with bits 2 and 4 set
  // visits weeks 2 and 4 and nothing between.
  for (uint64_t LSemaines = APlace.Domaine.Valeur(); LSemaines != 0; LSemaines &= LSemaines - 1) {
    const int32_t LSemaine = std::countr_zero(LSemaines);
    if (FJoursFeries->JourFerieContenant(
            TDateTime(DateDeSemaine(APlace, LSemaine, LPlacesParJour))) != 0)
      r.AjouterSemaine(LSemaine);
  }
  return r;
}

bool TRequetesJourFerie::JourFerieSurPlaces(const TypePlaceEtDuree& APlace,
                                            TAssociationCardinalDomaine* AJoursFeries,
                                            bool AHorsAnnee) {
  const int32_t LPlacesParJour = static_cast<int32_t>(FParametresGrille->GetPlacesParJour());
  if (LPlacesParJour <= 0) return false;  // a grid without places has no day to look at
  const double LPremiere = std::floor(FParametresAnnee->GetPremiereDate().Valeur);
  const double LDerniere = std::floor(FParametresAnnee->GetDerniereDate().Valeur);
  bool r = false;
  for (uint64_t LSemaines = APlace.Domaine.Valeur(); LSemaines != 0; LSemaines &= LSemaines - 1) {
    const int32_t LSemaine = std::countr_zero(LSemaines);
    const double LDate = DateDeSemaine(APlace, LSemaine, LPlacesParJour);
    const uint32_t LFerie = FJoursFeries->JourFerieContenant(TDateTime(LDate));
    if (LFerie != 0) {
      if (!AJoursFeries) return true;
      TypeDomaine LDomaine;
      AJoursFeries->AjouterSemaine(LFerie, LSemaine, LDomaine);
      r = true;
    }
    // A week outside the year makes the answer true without being recorded, so true can come with
    // nothing added to AJoursFeries. The bounds are whole days, and the first and last dates count
    // as inside.
    if (AHorsAnnee && !r && (LDate < LPremiere || LDate > LDerniere)) r = true;
  }
  return r;
}

}  // namespace tessaron
