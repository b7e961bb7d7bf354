// The conversion of a base to a new weekly grid: the grid values it reads,
// the frozen copy of the old grid taken before anything changes, the check
// of the request, and the functions that re-express an old place, duration,
// hour label or week set in the new grid. The functions read only the frozen
// copy and the request, never the base, so they give the same answers before
// and after the base's grid is changed.
#pragma once

#include <cstdint>
#include <functional>

#include "school/interfaces/settings/TypesConversionBase.h"
#include "school/model/forecast/Type_CompositionCoursPrev.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// A weekly grid as the conversion reads it: working days by day index from
// the first day of the week, places are (working-day rank x places per day)
// + place in the day.
struct TypeGrilleConversion {
  TypeJoursOuvres JoursOuvres{};
  // 1 = Sunday .. 7 = Saturday.
  uint32_t PremierJourSemaine = 2;
  uint32_t PlacesParSequence = 1;
  uint32_t SequencesParJour = 1;
  TypeDuree DureeSequence;

  uint32_t JoursParSemaine() const;
  uint32_t PlacesParJour() const { return PlacesParSequence * SequencesParJour; }
  // Also the unplaced value of a weekly place.
  uint32_t PlacesParSemaine() const { return PlacesParJour() * JoursParSemaine(); }
  TypeDuree DureePlace() const;
  // Rounded to the nearest minute, as the base's grid does.
  uint32_t DureePlaceEnMinutes() const;
  // The day index of the working day of rank ARang; 7 when there is none.
  uint32_t IndiceJourOuvre(uint32_t ARang) const;
  // The working days before day index AIndice.
  uint32_t JoursOuvresAvant(uint32_t AIndice) const;
  bool EstJourOuvre(uint32_t AIndice) const { return AIndice < 7 && JoursOuvres[AIndice]; }
  // The first day of the week (whole days) that holds the day AJour.
  int64_t DebutSemaine(int64_t AJour) const;

  static TypeGrilleConversion DepuisGrille(const IParametresGrille& AGrille);
};

// The refusal of a request that no base can be converted to, before any
// change: sequences per day (old ones plus those added) 0 or less, no place
// per sequence, a place shorter than a minute, a day past 24 hours, no
// working day, a first weekday outside 1..7, a ratio that is not a positive
// number. EErreurGrilleConversion with what is wrong.
void VerifierParametresGrilleConversion(const TypeParametresGrilleConversion& ADemande,
                                        uint32_t AAnciennesSequencesParJour);

// The old grid and year, frozen at the start of the conversion.
class TParametresSauvegardeConversion {
 public:
  TParametresSauvegardeConversion() = default;
  TParametresSauvegardeConversion(const TypeGrilleConversion& AGrille, TDateTime APremiereDate,
                                  TDateTime ADerniereDate = TDateTime(0))
      : FGrille(AGrille), FPremiereDate(APremiereDate), FDerniereDate(ADerniereDate) {}
  // Copies of the base's grid and year parameters.
  TParametresSauvegardeConversion(const IParametresGrille& AGrille, const IParametresAnnee& AAnnee);

  const TypeGrilleConversion& Grille() const { return FGrille; }
  // The year's first date, which the conversion keeps.
  TDateTime PremiereDate() const { return FPremiereDate; }
  // The first day of week 1 in the old grid.
  int64_t DebutPremiereSemaine() const;
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  const TypeDomainesFrequences& DomainesFrequences() const { return FDomainesFrequences; }
  const TypeDomaine& DomaineAnnee() const { return FDomaineAnnee; }
  TDateTime DerniereDate() const { return FDerniereDate; }
  // Whether a whole day is a public holiday; none without it.
  std::function<bool(int64_t)> EstFerie;
  const TypeInfosDemiPension& DemiPension() const { return FDemiPension; }
  bool JourneeContinue() const { return FJourneeContinue; }
  uint32_t PlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }

 private:
  TypeGrilleConversion FGrille;
  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  TypeDemiJoursLibres FJoursLibres{};
  TypeDomainesFrequences FDomainesFrequences{};
  TypeDomaine FDomaineAnnee;
  TypeInfosDemiPension FDemiPension;
  bool FJourneeContinue = false;
  uint32_t FPlaceDemiJourneeAbsence = 0;
};

// The plan of one course on the new grid: what it was (F...), and its new
// place (relative to its father for a son), duration, week sets and period.
struct TypePlaceDureeOperation {
  uint32_t FAnciennePlace = 0;
  uint32_t FAncienneDuree = 0;
  TypeStatutCours FStatutCours = TypeStatutCours::EnseignementNormal;
  TypeDomaine FAncienDomaineCours;
  TypeDomaine FAncienDomainePotentiel;
  TypeGenrePeriode FAnciennePeriode = TypeGenrePeriode::SemaineA;
  // The course's own number unless it is a son.
  uint32_t FNumeroPere = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;

  // Place and duration 0, the week sets and period the old ones.
  static TypePlaceDureeOperation DepuisCours(uint32_t ANumero, const TypeCours& ACours);
};

// The conversion functions between the frozen old grid and the new one that
// the request gives.
class TAuxServiceGestionConversionBase {
 public:
  // ADemande checked (VerifierParametresGrilleConversion) first.
  TAuxServiceGestionConversionBase(const TParametresSauvegardeConversion& AAncienne,
                                   const TypeParametresGrilleConversion& ADemande);

  const TypeGrilleConversion& Ancienne() const { return FAncienne.Grille(); }
  const TypeGrilleConversion& Nouvelle() const { return FNouvelle; }
  const TypeParametresGrilleConversion& Demande() const { return FDemande; }
  const TParametresSauvegardeConversion& Sauvegarde() const { return FAncienne; }
  bool PremierJourChange() const {
    return Ancienne().PremierJourSemaine != FNouvelle.PremierJourSemaine;
  }
  // The new places per sequence x the sequences added at the start (negative
  // when removed): what every place in the day moves by.
  int64_t DecalageSequencesDebut() const;

  // A count of old places in new places: floor of ADuree x old place
  // duration x ratio / new place duration (epsilon-corrected).
  uint32_t DureeCorrespondante(uint32_t ADuree) const;
  // The new weekly place of an old one; the new places per week (unplaced)
  // for the old unplaced value, a day no longer worked, or a place before
  // or past the new day.
  uint32_t PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const;
  // ADuree x ratio in whole minutes, cut down to a multiple of the new place
  // (a positive duration shorter than one place becomes one place). True
  // when the scaled duration was not already on the new grid's step.
  bool TronquerLaDureeSuivantPasHoraire(TypeDuree& ADuree) const;
  // The new place in the day of an hour label at APlace (a place in the
  // old day) for its start or end; false when the old place has no
  // counterpart.
  bool PlaceCorrespondanteLibelle(uint32_t APlace, TypePositionPlage APosition,
                                  uint32_t& APlaceConv) const;
  // The new place in the day whose start (end for H_Fin) falls at the time
  // at which old place APlaceSrc starts (ends); false when none does.
  bool ChercherPlaceLibelleCorrespondante(uint32_t APlaceSrc, uint32_t& APlaceDest,
                                          TypePositionPlage APosition) const;
  // The week, in the new grid, of the date on which the old weekly place
  // APlace of week ASemaine falls. ASemaine for a place outside the old week.
  int32_t SemaineCorrespondante(int32_t ASemaine, uint32_t APlace) const;
  // Without a place: the set plus the new week of its last week's last
  // place. With a place: each run [a..b] of weeks becomes [w(a)..w(b)].
  // The whole year (weeks 1 to 52) and the empty set come back as they are.
  TypeDomaine TranslaterDomaineCours(const TypeDomaine& ADomaineCours) const;
  TypeDomaine TranslaterDomaineCours(const TypeDomaine& ADomaineCours, uint32_t APlace) const;
  // The period of a week A or week B course placed at APlace (its father's
  // old place for a son): when the first weekday changes and the last week
  // of ADomaineCours falls in another week number, the other alternation.
  TypeGenrePeriode PeriodeCorrespondante(TypeGenrePeriode APeriode,
                                         const TypeDomaine& ADomaineCours, uint32_t APlace) const;
  // The plan of a course that is no class council (whose plan follows its
  // session): its duration in new places (at least one, at most a day); a
  // simple or father course at its new place, unplaced when that place no
  // longer exists or the course would run past the day's end; a son at its
  // converted place within its father (APere, nil when the father has no
  // plan), cut to end with its father when it began inside it, without weeks
  // when its father is unplaced. The week sets of a normal course (or of a
  // son of a placed father): its potential weeks translated, its weeks those
  // of its period's frequency set among them, a week A or week B course
  // changing alternation when its last week now falls in another week
  // number; another status's weeks translated at its place. AFrequences:
  // the new year's every-week, week A and week B sets.
  void PlanifierCours(TypePlaceDureeOperation& APlan, TypeParenteCours AParente,
                      const TypePlaceDureeOperation* APere,
                      const TypeDomainesFrequences& AFrequences) const;
  // A forecast course's compositions on the new step: each duration through
  // TronquerLaDureeSuivantPasHoraire, those without courses or duration
  // dropped, those that become alike (duration, fortnight, split) merged
  // into the first with their courses added, in the list's order.
  TypeListeCompositionCoursPrev ConvertirCompositions(
      const TypeListeCompositionCoursPrev& ACompositions) const;
  // An annual range [APlaceDebut, APlaceFin] (days from the first day of
  // week 1 x places per day + place in the day) of the old grid in the new
  // one, within the year: a start on a day not worked in the new grid (or a
  // public holiday) moves to the next worked day's first place, an end to
  // the previous worked day's last place. False when nothing is left.
  bool ConvertirPlacesAbsence(uint32_t& APlaceDebut, uint32_t& APlaceFin) const;
  // The daily maxima of a class's or teacher's constraints in new places:
  // the day at most the new day, the morning at most AMilieu (the middle of
  // the new lunch break) and the afternoon at most the rest of the day, both
  // at most the day's maximum. 0 (no limit) stays 0, and a limit stays a
  // limit: a positive maximum is at least one place.
  void ConvertirMaxHoraires(uint32_t& AMaxHeuresParJour, uint32_t& AMaxHeuresMatin,
                            uint32_t& AMaxHeuresApresMidi, uint32_t AMilieu) const;
  // The guaranteed shortened days: their numbers at most the new working
  // days, the hours cut at the start (end) of the day moved by the
  // sequences added or removed there. 0 stays 0.
  void ConvertirJoursEcourtesGarantis(uint32_t& AJoursAuPlusTot, uint32_t& AHeuresAuPlusTot,
                                      uint32_t& AJoursAuPlusTard,
                                      uint32_t& AHeuresAuPlusTard) const;
  // A weekly range [APlaceDebut, APlaceFin] of the old grid in the new one:
  // a start on a day no longer worked moves to the next worked day of the
  // range, an end to the previous one. AChevalSur2Semaines when the new
  // week starts inside the range: the new start then comes after the new
  // end, the range running over the week's end. False when no place of the
  // range is left.
  bool ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                      bool& AChevalSur2Semaines) const;
  // The first day of week 1 in the new grid: the latest date not after the
  // year's first date on the new first weekday.
  int64_t DebutPremiereSemaineNouvelle() const;

 private:
  TParametresSauvegardeConversion FAncienne;
  TypeParametresGrilleConversion FDemande;
  TypeGrilleConversion FNouvelle;
};

// g: the shift of the start of the day in new places, from the old and new
// start times of place 0 (days): their difference in minutes (negative when
// the new day starts later) divided by the new place duration in minutes.
int32_t DecalageDebutJourneeConversion(TDateTime AAncienDebut, TDateTime ANouveauDebut,
                                       uint32_t ADureePlaceEnMinutes);

}  // namespace tessaron
