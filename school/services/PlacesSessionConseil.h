// The re-timing of a council session's places when its hours change, as
// pure functions of the old and new windows: a council's new slot, length
// and state, and the cutting of an unavailability into one piece per day.
// Signed 64-bit arithmetic throughout; rounding is to the nearest, halves
// to even.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "school/model/core/Type_Cours.h"

namespace tessaron {

// The new day of a session whose hours change.
struct TPlageHoraireConseil {
  int64_t DureeParJour = 0;   // the old places per day
  int64_t Decalage = 0;       // o: the shift of the day's start, in new places
  int64_t PlacesParJour = 0;  // N: the new places per day
  double Echelle = 1;         // x: new places per sequence over the old
};

// Raises EArgumentInvalide, before anything is written, for no places per
// sequence (the session's, the new one or the grid's), no places per day,
// and an end before the start.
TPlageHoraireConseil CalculerPlageHoraireConseil(
    uint32_t APlacesParSequence, uint32_t ADureeParJour, uint32_t APlaceRelativeAEdT,
    uint32_t APlacesParSequenceGrille, uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
    uint32_t ANouvellePlaceParSequence);

// 65535: a council course left without place.
inline constexpr uint32_t KPlaceConseilNonPlace = 65535;

struct TPlaceConseil {
  TypeEtatCours Etat = TypeEtatCours::APoser;
  uint32_t Place = KPlaceConseilNonPlace;
  uint32_t Duree = 1;
};

// A council's course at APlace for ADuree in AEtat, in the new day.
TPlaceConseil NouvellePlaceConseil(const TPlageHoraireConseil& APlage, uint32_t APlace,
                                   uint32_t ADuree, TypeEtatCours AEtat);

// The pieces [start, end] that the unavailability [ADebut, AFin] keeps in
// the new day (none when the new day does not meet the old one).
std::vector<std::pair<uint32_t, uint32_t>> DecouperIndisponibiliteConseil(
    const TPlageHoraireConseil& APlage, uint32_t ADebut, uint32_t AFin);

}  // namespace tessaron
