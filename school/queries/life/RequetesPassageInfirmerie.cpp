// The infirmary visits on the weekly grid.
#include "school/queries/life/RequetesPassageInfirmerie.h"

#include <algorithm>

#include "school/model/life/DatesVieScolaire.h"

namespace tessaron {

// Finds, on the weekly grid, the infirmary visit that covers a pupil's place, the course a visit
// interrupted and how much of a course is left from a place. FPlaces turns places into times and
// weeks, FPassages supplies the visits, and the pupil's course comes from the function passed in.
// That function may be empty, in which case no course is found. The tables are only pointed to,
// and 0 stands for nothing found.
TRequetesPassageInfirmerie::TRequetesPassageInfirmerie(
    TXiPassageInfirmerie* APassages, TXiCours* ACours, const TRequetesPlaces* APlaces,
    TFonctionCoursDEleveAPlace ACoursDEleveAPlace)
    : FPassages(APassages),
      FCours(ACours),
      FPlaces(APlaces),
      FCoursDEleveAPlace(std::move(ACoursDEleveAPlace)) {}

uint32_t TRequetesPassageInfirmerie::PassageDEleveALaPlace(uint32_t AEleve, int32_t APlace) {
  int32_t LSemaine = 0;
  bool LValide = false;
  FPlaces->DecomposerPlaceAbsolue(APlace, LSemaine, LValide);
  if (AEleve == 0 || !LValide) return 0;
  const TDateTime LDebut = FPlaces->DateHeureDePlaceAbsolue(APlace, false);
  const TDateTime LFin =
      FPlaces->DateHeureDePlaceAbsolue(APlace + 1, false) - CUneSecondeVieScolaire;
  // This lookup has to come first: a visit without a return that departs exactly when the place
  // begins has its last second before that start, so the loop below would miss it.
  if (const uint32_t n = FPassages->TrouverParEleveEtHeureDepart(AEleve, LDebut)) return n;
  // Comparing whole milliseconds keeps floating-point rounding of the dates from deciding a bound.
  const int64_t LDebutMs = MillisecondesVieScolaire(LDebut),
                LFinMs = MillisecondesVieScolaire(LFin);
  for (uint32_t n : FPassages->ListerDEleveALaDate(AEleve, LDebut)) {
    const TypePassageInfirmerie* p = FPassages->TrouverArticle(n);
    // A return earlier than the departure, such as an unset zero, gives way to the departure. For
    // a place starting at 10:00, a visit from 9:50 to 10:00 ends at 9:59:59 and does not count,
    // while one that returns at 10:05 does.
    const TDateTime LDernier =
        std::max(p->HeureDepart.Valeur, p->HeureRetour.Valeur) - CUneSecondeVieScolaire;
    if (MillisecondesVieScolaire(p->HeureDepart) <= LFinMs &&
        MillisecondesVieScolaire(LDernier) >= LDebutMs)
      return n;
  }
  return 0;
}

bool TRequetesPassageInfirmerie::AUnPassageALaPlace(const std::vector<uint32_t>& AEleves,
                                                    int32_t APlace) {
  return std::any_of(AEleves.begin(), AEleves.end(),
                     [&](uint32_t e) { return PassageDEleveALaPlace(e, APlace) != 0; });
}

uint32_t TRequetesPassageInfirmerie::CoursDuPassage(uint32_t APassage) {
  const TypePassageInfirmerie* p = FPassages->TrouverArticle(APassage);
  if (!p || !FCoursDEleveAPlace) return 0;
  return FCoursDEleveAPlace(p->NumeroEleve, FPlaces->PlaceAbsolueDeDateHeure(p->HeureDepart));
}

void TRequetesPassageInfirmerie::CoursEtDureeRestanteALaPlace(uint32_t AEleve, int32_t APlace,
                                                              uint32_t& ACours,
                                                              uint32_t& ADureeRestante,
                                                              int32_t& ASemaine) {
  ACours = 0;
  ADureeRestante = 1;
  bool LValide = false;
  // The decomposition comes before the exits because it fills ASemaine as well as the validity
  // flag.
  const uint32_t p = FPlaces->DecomposerPlaceAbsolue(APlace, ASemaine, LValide);
  if (AEleve == 0 || !LValide || !FCoursDEleveAPlace) return;
  ACours = FCoursDEleveAPlace(AEleve, APlace);
  if (ACours == 0) return;
  TypePlaceEtDuree LPlace;
  FCours->GetPlaceEtDuree(ACours, LPlace);
  // Unsigned: a place before the course's start is far beyond its length.
  const uint32_t LEcart = p - LPlace.Place;
  // For a course at place 10 lasting 4, place 12 gives a gap of 2 and leaves 2; place 14 gives a
  // gap of 4 and keeps the default of 1.
  if (LEcart < LPlace.Duree) ADureeRestante = LPlace.Duree - LEcart;
}

}  // namespace tessaron
