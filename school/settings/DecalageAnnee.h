// The arithmetic of a move of the school year's dates, and the courses
// carried over to the moved year.
//
// Week sets are renumbered by the shifter (school/structure/
// UtilitaireAnneeScolaire.h) made from the old week grid: the old year's
// last week, the shift in weeks and the old-numbering week that becomes the
// new last one. Places are unsigned: a place moves back by a shift computed
// in 64 bits and is clamped to the new year's places, so that neither a
// negative shift nor a place near the top wraps; the open end
// (KPlaceFinOuverte) stays open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/structure/UtilitaireAnneeScolaire.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

// The end place of a record with no end.
inline constexpr uint32_t KPlaceFinOuverte = 4294967295u;

// What the shifter needs, counted on the old grid (week 1 starts at W0).
struct TDecalageSemaines {
  int32_t AncienNbSemaines = 0;         // the week of the old last date
  int32_t Decalage = 0;                 // the week of the new first date, minus 1
  int32_t NouvelleDerniereSemaine = 0;  // the week of the new last date
  friend bool operator==(const TDecalageSemaines&, const TDecalageSemaines&) = default;
};

TDecalageSemaines DecalageSemaines(TDateTime ADebutSemaine1Ancienne, TDateTime AAncienneDerniere,
                                   TDateTime ANouvellePremiere, TDateTime ANouvelleDerniere);
// The shifter of that move, shifting on.
TUtilitaireAnneeScolaire UtilitaireDecalage(const TDecalageSemaines& ADecalage);

// Refuses a year whose first date is after its last ("Date de début d'année
// postérieure à la date de fin d'année") or that spans more than 52 weeks
// of the grid starting at ADebutSemaine1 ("Plage de dates pour l'année
// scolaire trop grande"), with EOperationNonApplicable.
void ControlerPlageAnnee(TDateTime APremiere, TDateTime ADerniere, TDateTime ADebutSemaine1);

// The first and last places of the year on one scale.
struct TBornesPlaces {
  int64_t Premiere = 0;
  int64_t Derniere = -1;
};

// Day places: APlacesParJour for every calendar day from the week-1 start
// W1; the year runs from the first place of F1 to the last of L1.
TBornesPlaces BornesPlacesJour(TDateTime AF1, TDateTime AL1, TDateTime AW1,
                               uint32_t APlacesParJour);
// How far day places move when week 1 starts at AW1 instead of AW0.
int64_t DecalagePlacesJour(TDateTime AW0, TDateTime AW1, uint32_t APlacesParJour);

// A place moved back by ADecalage; none when it falls outside the year.
std::optional<uint32_t> DecalerPlace(uint32_t APlace, int64_t ADecalage,
                                     const TBornesPlaces& AAnnee);

struct TIntervallePlaces {
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  friend bool operator==(const TIntervallePlaces&, const TIntervallePlaces&) = default;
};
// An interval moved back by ADecalage, its start raised to the year's first
// place and its end lowered to the last (an open end stays open); none when
// nothing of it is left in the year.
std::optional<TIntervallePlaces> DecalerIntervallePlaces(TIntervallePlaces AIntervalle,
                                                         int64_t ADecalage,
                                                         const TBornesPlaces& AAnnee);

// The normal courses and their resource relations carried over to the year
// the parameters now hold, from the old last date AL0 and week-1 start
// AW0. A course whose weeks fall outside the new year is deleted; when the
// course service refuses the deletion, the course is unplaced and keeps no
// week, so that no week number of the old grid stays in it.
// The courses carried to a year of another numbering (the year change):
// pass 1 deletes the courses not kept, pass 2 adapts the others' weeks and
// their relations' to NombreSemaines (from AncienNombreSemaines). Frequences:
// the new H, QZ1 and QZ2. Without the periods, in a base of several
// calendars, each course is unplaced, adapted, then placed back where it
// stood when nothing is in the way there. Complex courses turned into
// simple ones keep their class parts' names.
struct TArgumentsAdaptationCours {
  bool ConserverLesCours = false;
  bool ConserverUniquementCoursSimples = false;
  bool DepositionnerLesCours = false;
  bool EnleverLesSalles = false;
  bool DepersonnaliserCoursComplexes = false;
  bool ConserverLesPeriodes = false;
  TypeDomaine DomaineReferenceCalendrier1{};
  TypeDomaine DomaineReferenceCalendrier2{};
  int32_t NombreSemaines = 0;
  int32_t AncienNombreSemaines = 0;
  std::vector<TypeDomaine> Frequences{};
  bool SupprimerCoursDeDomaineVide = false;
};
void AdapterCoursANouvelleAnnee(TBaseXiSco* ABase, const TArgumentsAdaptationCours& A);

void DecalerCoursSurModificationAnnee(TBaseXiSco* ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AL0, TDateTime AW0);

// The arrangements of the courses carried over after them: substitutes and
// their relations, cancellations, labels, memos and replacement requests
// renumbered by the same shifter (without completion), those with no week
// left in the new year deleted; the substitutes and cancellations on the
// days of the first and last weeks outside the year removed; the locked
// weeks shifted, unlocked while the others move.
void DecalerAmenagementsSurModificationAnnee(TBaseXiSco* ABase, TDateTime AL0, TDateTime AW0);

}  // namespace tessaron
