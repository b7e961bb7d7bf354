// The query object over the places of the weekly grid: conversions between
// week places (rank of a worked day × places per day + slot), seven-day
// places (day index × places per day + slot) and absolute places (counted
// from the first day of week 1), places to dates and times of day, worked
// days, half-days and usable places with the nearest one forward or
// backward, the weeks in which a place's day is not worked, and the slots
// common to the lunch services.
//
// It holds no state: every answer follows the current grid and year
// parameters (a change, or its rollback, shows at once). Absolute places are
// signed (a date before week 1 gives a negative place) and are divided with
// floor division, so that place -1 is the last place of the day before week
// 1. Week places are unsigned, PlacesParSemaine standing for no place.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "valeurs/Domaine.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// Where SemaineEtJourDeDate looks from a day that is not worked.
enum TypeSensSemaineEtJour : uint8_t { SSJ_Suivant = 0, SSJ_Precedent = 1, SSJ_Exact = 2 };

class TRequetesPlaces : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPlaces, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesPlaces(TXiJourFerie* AJoursFeries, TXiLibelleHoraire* ALibellesHoraires,
                  TParametresGrille* AGrille, TParametresAnnee* AAnnee);

  // --- Numberings.
  // The seven-day place of a week place.
  uint32_t PlaceSeptJoursDePlaceSemaine(uint32_t APlace) const;
  // The week place of a seven-day place; PlacesParSemaine and AValide false
  // on a day that is not worked.
  uint32_t PlaceSemaineDePlaceSeptJours(uint32_t APlaceSeptJours, bool& AValide) const;
  // The absolute place of a week place in week ASemaine (0 and below are
  // before week 1).
  int32_t PlaceAbsolueDeSemaine(uint32_t APlace, int32_t ASemaine) const;
  // The week place and week of an absolute place; PlacesParSemaine and
  // AValide false on a day that is not worked.
  uint32_t DecomposerPlaceAbsolue(int32_t APlaceAbsolue, int32_t& ASemaine, bool& AValide) const;
  int32_t SemaineDePlaceAbsolue(int32_t APlaceAbsolue) const;
  // The day index of a week place's day; JoursParSemaine when there is none.
  uint32_t IndiceJourDePlace(uint32_t APlace) const;

  // --- Dates and times.
  TDateTime DateDePlaceAbsolue(int32_t APlaceAbsolue) const;
  // The first absolute place of a date's day (negative before week 1).
  int32_t PremierePlaceAbsolueDeDate(TDateTime ADate) const;
  TDateTime DateDePlaceEtSemaine(uint32_t APlace, int32_t ASemaine) const;
  TDateTime DateDeJourEtSemaine(uint32_t AIndiceJour, int32_t ASemaine) const;
  TDateTime DateDeJourOuvreEtSemaine(uint32_t ARang, int32_t ASemaine) const;
  // The week (1 or more) and working-day rank of a date, or of the nearest
  // worked day in the direction ASens within the weeks of the year; false
  // when there is none (and for SSJ_Exact, when the date is not worked).
  bool SemaineEtJourDeDate(TypeSensSemaineEtJour ASens, TDateTime ADate, int32_t& ASemaine,
                           uint32_t& ARang) const;
  // The slot holding the time of day of ADate (by the hour labels): slot 0
  // before the first start, the last slot from the last end on, the earlier
  // slot in a gap; -1 when no slot fits.
  int32_t PlaceDansJourDHeure(TDateTime ADate) const;
  int32_t PlaceAbsolueDeDateHeure(TDateTime ADate) const;
  // The date of the place with the time at which its slot starts (AFin
  // false) or ends (true), read from the hour labels' texts.
  TDateTime DateHeureDePlaceAbsolue(int32_t APlaceAbsolue, bool AFin) const;
  // ADate moved by ANombre worked days (holidays skipped), within the year.
  TDateTime AvancerJoursTravailles(uint32_t ANombre, TDateTime ADate) const;
  TDateTime ReculerJoursTravailles(uint32_t ANombre, TDateTime ADate) const;

  // --- Worked days, half-days and usable places.
  // Within the year, on a worked day of the week, and with AExclureFeries
  // not a public holiday.
  bool EstJourTravaille(bool AExclureFeries, TDateTime ADate) const;
  bool EstPlaceTravaillee(int32_t APlaceAbsolue, bool AExclureFeries) const;
  TypeDemiJournee DemiJourneeDePlaceAbsolue(int32_t APlaceAbsolue) const;
  TypeDemiJournee DemiJourneeDePlace(uint32_t APlace) const;
  // The place's rank within its day is at or after the first afternoon
  // place for absences.
  bool EstPlaceApresMidi(int32_t APlaceAbsolue) const {
    return DemiJourneeDePlaceAbsolue(APlaceAbsolue) == TypeDemiJournee::ApresMidi;
  }
  // False on a day that is not worked (holidays not considered).
  bool EstPlaceAbsolueEnDemiJourneeLibre(int32_t APlaceAbsolue) const;
  bool EstPlaceSemaineEnDemiJourneeLibre(uint32_t APlace) const;
  bool EstDemiJourneeTravaillee(TypeDemiJournee ADemiJournee, bool AExclureFeries,
                                TDateTime ADate) const;
  // A worked place outside holidays, and with ARespecterDemiJourneesLibres
  // not in a free half-day.
  bool EstPlaceUtilisable(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres) const;
  // The place itself when it qualifies, else the nearest one after (before)
  // it; past the year's last (first) place the search stops and answers a
  // place that may not qualify.
  int32_t PlaceTravailleeOuSuivante(int32_t APlaceAbsolue, bool AExclureFeries) const;
  int32_t PlaceTravailleeOuPrecedente(int32_t APlaceAbsolue, bool AExclureFeries) const;
  int32_t PlaceUtilisableOuSuivante(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres) const;
  int32_t PlaceUtilisableOuPrecedente(int32_t APlaceAbsolue,
                                      bool ARespecterDemiJourneesLibres) const;
  // School days and places: within the year, on a worked day and, with
  // AAvecFeries, no public holiday.
  bool EstPlaceJourTravaille(int32_t APlaceAbsolue, bool AAvecFeries) const {
    return EstPlaceTravaillee(APlaceAbsolue, AAvecFeries);
  }
  // The place itself on a school day (holidays excluded), else the first
  // later (last earlier) school place, the search bounded by the year.
  int32_t PlaceOuvrableAPartirDe(int32_t APlaceAbsolue) const {
    return PlaceTravailleeOuSuivante(APlaceAbsolue, true);
  }
  int32_t PlaceOuvrableJusquA(int32_t APlaceAbsolue) const {
    return PlaceTravailleeOuPrecedente(APlaceAbsolue, true);
  }
  // The date ANombre school days after (before) ADate, within the year.
  TDateTime DateJoursOuvresApres(uint32_t ANombre, TDateTime ADate) const {
    return AvancerJoursTravailles(ANombre, ADate);
  }
  TDateTime DateJoursOuvresAvant(uint32_t ANombre, TDateTime ADate) const {
    return ReculerJoursTravailles(ANombre, ADate);
  }
  // The first and last places of [APremiere, ADerniere] on a worked day of
  // the week, as week places and weeks; false when there is none.
  bool BornesPlacesTravaillees(int32_t APremiere, int32_t ADerniere, uint32_t& APremierePlace,
                               uint32_t& ADernierePlace, int32_t& APremiereSemaine,
                               int32_t& ADerniereSemaine) const;
  // The weeks of ADomaine in which the day of week place APlace is not
  // worked: a public holiday, or before the first or after the last date.
  void DomaineNonTravailleDePlace(uint32_t APlace, const TypeDomaine& ADomaine,
                                  TypeDomaine& AResultat) const;
  // APlace moved by ADecalage within its day: forward it stops at the first
  // place after the day; backward at the day's first place, or with
  // ADebordement at the place before it (0xFFFFFFFF before place 0). A
  // caller sees that the shift left the day by comparing days.
  uint32_t DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage, bool ADebordement) const;
  // The slots [APremiere, AFin) common to the active lunch services; the
  // whole day when none is active.
  void PlageCommuneServicesDemiPension(uint32_t& APremiere, uint32_t& AFin) const;

  TXiJourFerie* JoursFeries() const { return FJoursFeries; }
  TXiLibelleHoraire* LibellesHoraires() const { return FLibellesHoraires; }
  TParametresGrille* Grille() const { return FGrille; }
  TParametresAnnee* Annee() const { return FAnnee; }

 protected:
  ~TRequetesPlaces() override = default;

 private:
  // The forward and backward searches of the nearest qualifying place;
  // ARespecterDemiJourneesLibres only with AExclureFeries (each step then
  // moves on or the place qualifies).
  int32_t RechercherSuivante(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres,
                             bool AExclureFeries) const;
  int32_t RechercherPrecedente(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres,
                               bool AExclureFeries) const;
  bool PlaceQualifiee(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres,
                      bool AExclureFeries) const;

  TXiJourFerie* FJoursFeries;
  TXiLibelleHoraire* FLibellesHoraires;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
};

}  // namespace tessaron
