// The query object over the places of the weekly grid.
#include "school/queries/core/RequetesPlaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/noyau/FormatDate.h"

namespace tessaron {

namespace {

// Division rounding toward minus infinity and its non-negative remainder
// (ADiviseur > 0), so that negative absolute places fall before week 1.
int64_t PlacesDivPlancher(int64_t ADividende, int64_t ADiviseur) {
  // C++ division truncates toward zero, so an inexact negative quotient is lowered by one: -1 / 10
  // gives -1, while -10 / 10 stays -1.
  const int64_t q = ADividende / ADiviseur;
  return (ADividende % ADiviseur != 0 && ADividende < 0) ? q - 1 : q;
}

int64_t PlacesModPositif(int64_t ADividende, int64_t ADiviseur) {
  const int64_t r = ADividende % ADiviseur;
  // Pairs with PlacesDivPlancher so that quotient * divisor + remainder rebuilds the dividend: for
  // -1 and 10, -1 * 10 + 9.
  return r < 0 ? r + ADiviseur : r;
}

int32_t PlacesBorner(int64_t AValeur) {
  // Results too large for 32 bits stop at the nearest limit instead of wrapping to the other sign.
  return static_cast<int32_t>(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The day of a date-time (its whole part). Dates come from base files: one
// that is not a number counts as day 0, and days are held within a billion
// years either way, so that the conversion is always defined.
int64_t PlacesJour(TDateTime ADate) {
  constexpr double KJoursExtremes = 4e11;
  // The fraction is dropped toward zero, and PlacesSecondesDuJour takes its absolute value: -1.25
  // is day -1 at 06:00.
  const double LJour = std::trunc(ADate.Valeur);
  if (std::isnan(LJour)) return 0;
  return static_cast<int64_t>(std::clamp(LJour, -KJoursExtremes, KJoursExtremes));
}

// The time of day in whole seconds.
int64_t PlacesSecondesDuJour(TDateTime ADate) {
  const double LFraction = ADate.Valeur - std::trunc(ADate.Valeur);
  // Rounding absorbs the error of binary fractions, so equal times compare equal. A fraction just
  // under 1 may round up to 86400, so the range includes that value.
  return std::llround(std::fabs(LFraction) * 86400.0);
}

// The worked flags of the grid by day index, and ranks.
struct TJoursGrillePlaces {
  // A copy of the flags taken at construction; each query builds its own, so it follows the grid's
  // current settings.
  TypeJoursOuvres Ouvres{};
  explicit TJoursGrillePlaces(const TParametresGrille& AGrille) {
    AGrille.GetJoursOuvresTableau(Ouvres);
  }
  bool Ouvre(int64_t AIndice) const {
    // The range test comes first, so an index outside 0 to 6 answers "not worked" without touching
    // the array.
    return AIndice >= 0 && AIndice < 7 && Ouvres[static_cast<size_t>(AIndice)];
  }
  // Day indices below AIndice that are not worked.
  uint32_t NonOuvresAvant(int64_t AIndice) const {
    // With day 2 alone not worked, the count is 0 for index 2 and 1 for index 3.
    uint32_t n = 0;
    for (int64_t i = 0; i < AIndice && i < 7; ++i) n += Ouvres[static_cast<size_t>(i)] ? 0 : 1;
    return n;
  }
  // The rank of a worked day among the worked days.
  uint32_t Rang(int64_t AIndice) const {
    // AIndice itself is not tested: for a day not worked the result is the number of worked days
    // before it. Callers check Ouvre first when they need a true rank.
    uint32_t n = 0;
    for (int64_t i = 0; i < AIndice && i < 7; ++i) n += Ouvres[static_cast<size_t>(i)] ? 1 : 0;
    return n;
  }
};

// Places per day and per seven-day week as divisors: a grid without places
// (before its derived values exist) divides by one rather than by zero.
int64_t PlacesParJourDiviseur(const TypeDeriveesGrille& AGrille) {
  return std::max<int64_t>(AGrille.PlacesParJour, 1);
}
int64_t PlacesParSemaineDiviseur(const TypeDeriveesGrille& AGrille) {
  return std::max<int64_t>(AGrille.PlacesParSemaineComplete, 1);
}

}  // namespace

TRequetesPlaces::TRequetesPlaces(TXiJourFerie* AJoursFeries, TXiLibelleHoraire* ALibellesHoraires,
                                 TParametresGrille* AGrille, TParametresAnnee* AAnnee)
    : FJoursFeries(AJoursFeries),
      FLibellesHoraires(ALibellesHoraires),
      FGrille(AGrille),
      FAnnee(AAnnee) {}

// --- Numberings.

uint32_t TRequetesPlaces::PlaceSeptJoursDePlaceSemaine(uint32_t APlace) const {
  // Week places number the worked days only, seven-day places number all the days. With 10 places
  // per day and day 2 not worked, place 25 has rank 2; the scan passes one day not worked before
  // reaching day 3, and the result is 25 + 10 = 35.
  const TypeDeriveesGrille& g = FGrille->Derivees();
  const TJoursGrillePlaces LJours(*FGrille);
  const int64_t ppj = PlacesParJourDiviseur(g);
  const int64_t LRang = APlace / ppj;
  int64_t n = 0, LNonOuvres = 0;
  for (size_t i = 0; i < 7; ++i) {
    if (LJours.Ouvres[i]) {
      // The test precedes the increment so that the scan stops on the worked day of that rank,
      // having counted just the days not worked before it.
      if (n == LRang) break;
      ++n;
    } else {
      ++LNonOuvres;
    }
  }
  return static_cast<uint32_t>(APlace + ppj * LNonOuvres);
}

// Inverse of PlaceSeptJoursDePlaceSemaine: in the same grid, 35 falls on day 3, has one day not
// worked before it, and gives back 25.
uint32_t TRequetesPlaces::PlaceSemaineDePlaceSeptJours(uint32_t APlaceSeptJours,
                                                       bool& AValide) const {
  const TypeDeriveesGrille& g = FGrille->Derivees();
  const TJoursGrillePlaces LJours(*FGrille);
  const int64_t ppj = PlacesParJourDiviseur(g);
  const int64_t LIndice = APlaceSeptJours / ppj;
  AValide = LJours.Ouvre(LIndice);
  // A day not worked has no week place; the value returned is the count of week places, which no
  // valid place reaches.
  if (!AValide) return g.PlacesParSemaine;
  return static_cast<uint32_t>(APlaceSeptJours - ppj * LJours.NonOuvresAvant(LIndice));
}

int32_t TRequetesPlaces::PlaceAbsolueDeSemaine(uint32_t APlace, int32_t ASemaine) const {
  // Week 1 starts at absolute place 0. With 70 places per seven-day week, week place 25 of week 3
  // is 35 + 70 * 2 = 175. The product is in 64 bits and clamped at the end.
  const int64_t ppsc = FGrille->Derivees().PlacesParSemaineComplete;
  return PlacesBorner(static_cast<int64_t>(PlaceSeptJoursDePlaceSemaine(APlace)) +
                      ppsc * (static_cast<int64_t>(ASemaine) - 1));
}

uint32_t TRequetesPlaces::DecomposerPlaceAbsolue(int32_t APlaceAbsolue, int32_t& ASemaine,
                                                 bool& AValide) const {
  const int64_t ppsc = PlacesParSemaineDiviseur(FGrille->Derivees());
  // The week is set even when the day is not worked and AValide comes back false. Absolute place
  // 175 gives week 3 and seven-day place 35.
  ASemaine = SemaineDePlaceAbsolue(APlaceAbsolue);
  return PlaceSemaineDePlaceSeptJours(static_cast<uint32_t>(PlacesModPositif(APlaceAbsolue, ppsc)),
                                      AValide);
}

int32_t TRequetesPlaces::SemaineDePlaceAbsolue(int32_t APlaceAbsolue) const {
  // Flooring puts place -1 in week 0; plain division would have put it in week 1 with place 0.
  return static_cast<int32_t>(
      PlacesDivPlancher(APlaceAbsolue, PlacesParSemaineDiviseur(FGrille->Derivees())) + 1);
}

uint32_t TRequetesPlaces::IndiceJourDePlace(uint32_t APlace) const {
  const int64_t LRang = APlace / PlacesParJourDiviseur(FGrille->Derivees());
  // There are at most seven worked days, so a rank of 7 or more is answered with JoursParSemaine
  // and not looked up.
  if (LRang >= 7) return FGrille->Derivees().JoursParSemaine;
  return static_cast<uint32_t>(FGrille->IndiceNiemeJourOuvre(static_cast<int32_t>(LRang)));
}

// --- Dates and times.

TDateTime TRequetesPlaces::DateDePlaceAbsolue(int32_t APlaceAbsolue) const {
  // Absolute places cover the days not worked too, so a floored division by the places per day is
  // directly the number of days from the start of week 1.
  return static_cast<double>(
      PlacesJour(FAnnee->GetDateDebutPremiereSemaine()) +
      PlacesDivPlancher(APlaceAbsolue, PlacesParJourDiviseur(FGrille->Derivees())));
}

int32_t TRequetesPlaces::PremierePlaceAbsolueDeDate(TDateTime ADate) const {
  // The time of day is dropped first, so any hour of a date gives that date's first place.
  return PlacesBorner((PlacesJour(ADate) - PlacesJour(FAnnee->GetDateDebutPremiereSemaine())) *
                      static_cast<int64_t>(FGrille->Derivees().PlacesParJour));
}

TDateTime TRequetesPlaces::DateDePlaceEtSemaine(uint32_t APlace, int32_t ASemaine) const {
  const TypeDeriveesGrille& g = FGrille->Derivees();
  // With 10 places per day, 70 per week and day 2 not worked, place 25 of week 3 is 175: q = 2, r
  // = 35, hence 14 + 3 = 17 days after the start of week 1.
  const int64_t a = PlaceAbsolueDeSemaine(APlace, ASemaine);
  const int64_t q = PlacesDivPlancher(a, PlacesParSemaineDiviseur(g));
  const int64_t r = PlacesModPositif(a, PlacesParSemaineDiviseur(g));
  return static_cast<double>(PlacesJour(FAnnee->GetDateDebutPremiereSemaine()) + 7 * q +
                             r / PlacesParJourDiviseur(g));
}

TDateTime TRequetesPlaces::DateDeJourEtSemaine(uint32_t AIndiceJour, int32_t ASemaine) const {
  // AIndiceJour is a seven-day index, not a rank among worked days, and is not bounded: 7 falls on
  // the first day of the next week.
  return static_cast<double>(PlacesJour(FAnnee->GetDateDebutPremiereSemaine()) +
                             7 * (static_cast<int64_t>(ASemaine) - 1) + AIndiceJour);
}

TDateTime TRequetesPlaces::DateDeJourOuvreEtSemaine(uint32_t ARang, int32_t ASemaine) const {
  // The rank becomes a seven-day index before the date is computed: rank 2 is index 3 when day 2
  // is not worked.
  const uint32_t LIndice =
      ARang >= 7
          ? FGrille->Derivees().JoursParSemaine
          : static_cast<uint32_t>(FGrille->IndiceNiemeJourOuvre(static_cast<int32_t>(ARang)));
  return DateDeJourEtSemaine(LIndice, ASemaine);
}

bool TRequetesPlaces::SemaineEtJourDeDate(TypeSensSemaineEtJour ASens, TDateTime ADate,
                                          int32_t& ASemaine, uint32_t& ARang) const {
  // Both results are set before any return, so a refused date leaves week -1 and rank 0.
  ASemaine = -1;
  ARang = 0;
  const int64_t LDebut = PlacesJour(FAnnee->GetDateDebutPremiereSemaine());
  const int64_t LFin = PlacesJour(FAnnee->GetDateFinDerniereSemaine());
  int64_t d = PlacesJour(ADate);
  // A date before the weeks of the year can only be brought in by searching forward, one after
  // them only by searching backward; the other directions fail.
  if (d < LDebut) {
    if (ASens != SSJ_Suivant) return false;
    d = LDebut;
  }
  if (d > LFin) {
    if (ASens != SSJ_Precedent) return false;
    d = LFin;
  }
  // The exact direction also requires the date to lie between the year's first and last dates, and
  // accepts holidays. The other two look only for a day worked in the grid within the weeks of the
  // year.
  if (ASens == SSJ_Exact && !EstJourTravaille(false, static_cast<double>(d))) return false;
  const TJoursGrillePlaces LJours(*FGrille);
  // Moves one day at a time until a worked day gives its week or the date leaves the weeks of the
  // year. In a Monday to Friday grid, a Saturday goes to Friday with SSJ_Precedent and to Monday
  // with SSJ_Suivant.
  while (ASemaine == -1 && d >= LDebut && d <= LFin) {
    const int64_t LIndice = FGrille->IndiceJourDeDate(static_cast<double>(d));
    if (LJours.Ouvre(LIndice)) {
      bool LDansAnnee = false;
      ASemaine = FAnnee->NumeroSemaineDeDate(static_cast<double>(d), LDansAnnee);
      ARang = LJours.Rang(LIndice);
    } else if (ASens == SSJ_Exact) {
      return false;
    } else {
      d += ASens == SSJ_Precedent ? -1 : 1;
    }
  }
  return ASemaine > 0;
}

int32_t TRequetesPlaces::PlaceDansJourDHeure(TDateTime ADate) const {
  const uint32_t ppj = FGrille->Derivees().PlacesParJour;
  // Must precede the rest, because ppj - 1 would wrap for a grid without places.
  if (ppj == 0) return -1;
  const auto Heure = [this](TypePositionPlage APosition, uint32_t APlace) {
    return PlacesSecondesDuJour(FLibellesHoraires->GetHeure(APosition, APlace));
  };
  const int64_t t = PlacesSecondesDuJour(ADate);
  // A time before the first place counts as the first, and one at or after the end of the last
  // place counts as the last.
  if (Heure(H_Debut, 0) > t) return 0;
  if (t >= Heure(H_Fin, ppj - 1)) return static_cast<int32_t>(ppj - 1);
  // A place runs to its own end or to the start of the next, whichever is later, so a gap belongs
  // to the place before it: between 08:00-08:50 and 09:00-09:50, 08:55 gives place 0.
  for (uint32_t s = 0; s < ppj; ++s)
    if (Heure(H_Debut, s) <= t && (t < Heure(H_Debut, s + 1) || t < Heure(H_Fin, s)))
      return static_cast<int32_t>(s);
  return -1;
}

int32_t TRequetesPlaces::PlaceAbsolueDeDateHeure(TDateTime ADate) const {
  // PlaceDansJourDHeure brings early and late hours back to the day's first or last place, so they
  // do not spill into a neighbouring day.
  return PlacesBorner(static_cast<int64_t>(PlaceDansJourDHeure(ADate)) +
                      PremierePlaceAbsolueDeDate(ADate));
}

TDateTime TRequetesPlaces::DateHeureDePlaceAbsolue(int32_t APlaceAbsolue, bool AFin) const {
  // The remainder is kept non-negative, so a place before week 1 still finds its position in the
  // day.
  const auto s = static_cast<uint32_t>(
      PlacesModPositif(APlaceAbsolue, PlacesParJourDiviseur(FGrille->Derivees())));
  UString LTexte;
  if (AFin)
    FLibellesHoraires->StrHeureFinPlace(s, LTexte);
  else
    FLibellesHoraires->StrHeureDebutPlace(s, LTexte);
  // The hour is read back from the label's text, whereas PlaceDansJourDHeure compares the values
  // of GetHeure.
  return DateDePlaceAbsolue(APlaceAbsolue).Valeur +
         TXiLibelleHoraire::HoraireDeTexte(LTexte).Valeur;
}

// Each step goes to the next worked day, holidays excluded: two steps from a Thursday, with Friday
// a holiday and no work at the weekend, reach Tuesday. Whole days are added, so the time of day is
// kept until the final clamp to the year.
TDateTime TRequetesPlaces::AvancerJoursTravailles(uint32_t ANombre, TDateTime ADate) const {
  const double LDerniere = FAnnee->GetDerniereDate().Valeur;
  double d = ADate.Valeur;
  if (d < LDerniere) {
    // Past the last date nothing is worked: the remaining steps change nothing.
    for (uint32_t k = 0; k < ANombre && d <= LDerniere; ++k) {
      d += 1;
      while (d <= LDerniere && !EstJourTravaille(true, d)) d += 1;
    }
  }
  return FAnnee->BornerDateDansAnnee(d);
}

// Mirror of AvancerJoursTravailles. A date at or before the first date takes no step and is just
// clamped, as is any date when ANombre is 0.
TDateTime TRequetesPlaces::ReculerJoursTravailles(uint32_t ANombre, TDateTime ADate) const {
  const double LPremiere = FAnnee->GetPremiereDate().Valeur;
  double d = ADate.Valeur;
  if (d > LPremiere) {
    for (uint32_t k = 0; k < ANombre && d >= LPremiere; ++k) {
      d -= 1;
      while (d >= LPremiere && !EstJourTravaille(true, d)) d -= 1;
    }
  }
  return FAnnee->BornerDateDansAnnee(d);
}

// --- Worked days, half-days and usable places.

bool TRequetesPlaces::EstJourTravaille(bool AExclureFeries, TDateTime ADate) const {
  // Whole days are compared, so any hour of the first or last date is within the year.
  const int64_t j = PlacesJour(ADate);
  if (j < PlacesJour(FAnnee->GetPremiereDate()) || j > PlacesJour(FAnnee->GetDerniereDate()))
    return false;
  const TJoursGrillePlaces LJours(*FGrille);
  // The grid decides before the holidays: a day not worked in the week is refused whatever
  // AExclureFeries says.
  if (!LJours.Ouvre(FGrille->IndiceJourDeDate(static_cast<double>(j)))) return false;
  return !AExclureFeries || !FJoursFeries->EstFerie(static_cast<double>(j));
}

bool TRequetesPlaces::EstPlaceTravaillee(int32_t APlaceAbsolue, bool AExclureFeries) const {
  return EstJourTravaille(AExclureFeries, DateDePlaceAbsolue(APlaceAbsolue));
}

TypeDemiJournee TRequetesPlaces::DemiJourneeDePlaceAbsolue(int32_t APlaceAbsolue) const {
  // The half-day threshold is a position within the day. With 10 places per day and a threshold of
  // 5, absolute place 174 is morning and 175 afternoon.
  const int64_t s = PlacesModPositif(APlaceAbsolue, PlacesParJourDiviseur(FGrille->Derivees()));
  return s >= FGrille->GetPlaceDemiJourneeAbsence() ? TypeDemiJournee::ApresMidi
                                                    : TypeDemiJournee::Matin;
}

TypeDemiJournee TRequetesPlaces::DemiJourneeDePlace(uint32_t APlace) const {
  // Week places also come in whole days, so the remainder is the position in the day without
  // converting to seven-day places.
  const int64_t s = APlace % PlacesParJourDiviseur(FGrille->Derivees());
  return s >= FGrille->GetPlaceDemiJourneeAbsence() ? TypeDemiJournee::ApresMidi
                                                    : TypeDemiJournee::Matin;
}

bool TRequetesPlaces::EstPlaceAbsolueEnDemiJourneeLibre(int32_t APlaceAbsolue) const {
  const TDateTime LDate = DateDePlaceAbsolue(APlaceAbsolue);
  // This test must come before the rank: the free half-days are stored by rank of worked day, and
  // a day not worked has none. Holidays do not matter here.
  if (!EstJourTravaille(false, LDate)) return false;
  const TJoursGrillePlaces LJours(*FGrille);
  const uint32_t LRang = LJours.Rang(FGrille->IndiceJourDeDate(LDate));
  TypeDemiJoursLibres LLibres;
  FGrille->GetJoursLibresTableau(LLibres);
  return LLibres[RangDemiJournee(DemiJourneeDePlaceAbsolue(APlaceAbsolue))][LRang];
}

bool TRequetesPlaces::EstPlaceSemaineEnDemiJourneeLibre(uint32_t APlace) const {
  return FGrille->EstPlaceLibre(APlace);
}

bool TRequetesPlaces::EstDemiJourneeTravaillee(TypeDemiJournee ADemiJournee, bool AExclureFeries,
                                               TDateTime ADate) const {
  // On a day not worked this is false, as EstPlaceAbsolueEnDemiJourneeLibre is, so the two are not
  // opposites.
  if (!EstJourTravaille(AExclureFeries, ADate)) return false;
  const TJoursGrillePlaces LJours(*FGrille);
  TypeDemiJoursLibres LLibres;
  FGrille->GetJoursLibresTableau(LLibres);
  return !LLibres[RangDemiJournee(ADemiJournee)][LJours.Rang(FGrille->IndiceJourDeDate(ADate))];
}

bool TRequetesPlaces::EstPlaceUtilisable(int32_t APlaceAbsolue,
                                         bool ARespecterDemiJourneesLibres) const {
  // EstPlaceTravaillee(place, true) and not EstPlaceAbsolueEnDemiJourneeLibre,
  // the date and its day index computed once.
  const TDateTime LDate = DateDePlaceAbsolue(APlaceAbsolue);
  const int64_t j = PlacesJour(LDate);
  if (j < PlacesJour(FAnnee->GetPremiereDate()) || j > PlacesJour(FAnnee->GetDerniereDate()))
    return false;
  const TJoursGrillePlaces LJours(*FGrille);
  const int32_t LIndice = FGrille->IndiceJourDeDate(LDate);
  // Holidays are refused whatever the flag; ARespecterDemiJourneesLibres only adds the test on
  // free half-days.
  if (!LJours.Ouvre(LIndice) || FJoursFeries->EstFerie(LDate)) return false;
  if (!ARespecterDemiJourneesLibres) return true;
  TypeDemiJoursLibres LLibres;
  FGrille->GetJoursLibresTableau(LLibres);
  return !LLibres[RangDemiJournee(DemiJourneeDePlaceAbsolue(APlaceAbsolue))][LJours.Rang(LIndice)];
}

bool TRequetesPlaces::PlaceQualifiee(int32_t APlaceAbsolue, bool ARespecterDemiJourneesLibres,
                                     bool AExclureFeries) const {
  // With ARespecterDemiJourneesLibres the value of AExclureFeries is not read, since
  // EstPlaceUtilisable excludes holidays itself.
  return ARespecterDemiJourneesLibres ? EstPlaceUtilisable(APlaceAbsolue, true)
                                      : EstPlaceTravaillee(APlaceAbsolue, AExclureFeries);
}

// Searches strictly after APlaceAbsolue, by single places through a free half-day and by whole
// days over days not worked. When nothing qualifies it returns the place where it stopped, at or
// after the limit, so a caller needing a usable place must test the result.
int32_t TRequetesPlaces::RechercherSuivante(int32_t APlaceAbsolue,
                                            bool ARespecterDemiJourneesLibres,
                                            bool AExclureFeries) const {
  const int64_t ppj = PlacesParJourDiviseur(FGrille->Derivees());
  // The last place of the year's last date, beyond which no day is worked.
  const int64_t LLimite =
      static_cast<int64_t>(PremierePlaceAbsolueDeDate(FAnnee->GetDerniereDate())) + ppj - 1;
  // Kept in 64 bits so that stepping from the largest 32-bit place does not overflow.
  int64_t p = static_cast<int64_t>(APlaceAbsolue) + 1;
  for (;;) {
    // This step comes before the jump because it may leave the day: from the last place of a
    // Friday it lands on Saturday, which the next test then skips.
    if (ARespecterDemiJourneesLibres && EstPlaceTravaillee(PlacesBorner(p), true) &&
        EstPlaceAbsolueEnDemiJourneeLibre(PlacesBorner(p)))
      ++p;
    if (!EstPlaceTravaillee(PlacesBorner(p), AExclureFeries))
      p = (PlacesDivPlancher(p, ppj) + 1) * ppj;  // the first place of the next day
    if (PlaceQualifiee(PlacesBorner(p), ARespecterDemiJourneesLibres, AExclureFeries) ||
        p >= LLimite)
      break;
  }
  return PlacesBorner(p);
}

int32_t TRequetesPlaces::RechercherPrecedente(int32_t APlaceAbsolue,
                                              bool ARespecterDemiJourneesLibres,
                                              bool AExclureFeries) const {
  const TypeDeriveesGrille& g = FGrille->Derivees();
  const int64_t ppj = PlacesParJourDiviseur(g);
  // The search stops below this place. Without free half-days a whole day qualifies or not, so the
  // first date needs no search beyond its last place. With them its afternoon may be free and its
  // morning usable, so the limit drops to the start of the afternoon.
  const int64_t LLimite =
      static_cast<int64_t>(PremierePlaceAbsolueDeDate(FAnnee->GetPremiereDate())) +
      (ARespecterDemiJourneesLibres ? FGrille->GetPlaceDemiJourneeAbsence() : ppj - 1);
  int64_t p = static_cast<int64_t>(APlaceAbsolue) - 1;
  for (;;) {
    if (ARespecterDemiJourneesLibres && EstPlaceTravaillee(PlacesBorner(p), true) &&
        EstPlaceAbsolueEnDemiJourneeLibre(PlacesBorner(p)))
      --p;
    if (!EstPlaceTravaillee(PlacesBorner(p), AExclureFeries))
      p = PlacesDivPlancher(p, ppj) * ppj - 1;  // the last place of the previous day
    if (PlaceQualifiee(PlacesBorner(p), ARespecterDemiJourneesLibres, AExclureFeries) ||
        p < LLimite)
      break;
  }
  // As in RechercherSuivante, the place returned may not qualify when the search ended on its
  // limit.
  return PlacesBorner(p);
}

int32_t TRequetesPlaces::PlaceTravailleeOuSuivante(int32_t APlaceAbsolue,
                                                   bool AExclureFeries) const {
  // The searches exclude their starting place, so it has to be tested here first.
  if (EstPlaceTravaillee(APlaceAbsolue, AExclureFeries)) return APlaceAbsolue;
  return RechercherSuivante(APlaceAbsolue, false, AExclureFeries);
}

int32_t TRequetesPlaces::PlaceTravailleeOuPrecedente(int32_t APlaceAbsolue,
                                                     bool AExclureFeries) const {
  if (EstPlaceTravaillee(APlaceAbsolue, AExclureFeries)) return APlaceAbsolue;
  return RechercherPrecedente(APlaceAbsolue, false, AExclureFeries);
}

int32_t TRequetesPlaces::PlaceUtilisableOuSuivante(int32_t APlaceAbsolue,
                                                   bool ARespecterDemiJourneesLibres) const {
  if (EstPlaceUtilisable(APlaceAbsolue, ARespecterDemiJourneesLibres)) return APlaceAbsolue;
  // Holidays are excluded in the search because EstPlaceUtilisable refuses them; the two must
  // agree on what qualifies.
  return RechercherSuivante(APlaceAbsolue, ARespecterDemiJourneesLibres, true);
}

int32_t TRequetesPlaces::PlaceUtilisableOuPrecedente(int32_t APlaceAbsolue,
                                                     bool ARespecterDemiJourneesLibres) const {
  if (EstPlaceUtilisable(APlaceAbsolue, ARespecterDemiJourneesLibres)) return APlaceAbsolue;
  return RechercherPrecedente(APlaceAbsolue, ARespecterDemiJourneesLibres, true);
}

// Narrows the range from both ends to places on days worked in the grid; holidays and the year's
// dates are not considered. With 70 places per week and days 5 and 6 not worked, 55 to 75 becomes
// place 0 to place 5 of week 2.
bool TRequetesPlaces::BornesPlacesTravaillees(int32_t APremiere, int32_t ADerniere,
                                              uint32_t& APremierePlace, uint32_t& ADernierePlace,
                                              int32_t& APremiereSemaine,
                                              int32_t& ADerniereSemaine) const {
  bool LValide = false;
  // A 64-bit counter lets the loop end even when ADerniere is the largest 32-bit value.
  int64_t p = APremiere;
  for (; p <= ADerniere; ++p) {
    APremierePlace = DecomposerPlaceAbsolue(static_cast<int32_t>(p), APremiereSemaine, LValide);
    if (LValide) break;
  }
  // Reached with an empty range or one wholly on days not worked; the output parameters are then
  // not to be used.
  if (!LValide) return false;
  LValide = false;
  // Going down no further than p is enough, since p is known to be valid.
  for (int64_t q = ADerniere; q >= p && !LValide; --q)
    ADernierePlace = DecomposerPlaceAbsolue(static_cast<int32_t>(q), ADerniereSemaine, LValide);
  return LValide;
}

void TRequetesPlaces::DomaineNonTravailleDePlace(uint32_t APlace, const TypeDomaine& ADomaine,
                                                 TypeDomaine& AResultat) const {
  // AResultat is emptied here and ADomaine read at the very end, so they must be distinct objects.
  AResultat.Vider();
  const TypeDeriveesGrille& g = FGrille->Derivees();
  if (APlace >= g.PlacesParSemaine) return;
  const int32_t LJourSemaine =
      FGrille->JourSemaineNiemeJourOuvre(static_cast<int32_t>(APlace / PlacesParJourDiviseur(g)));
  const int64_t LDebutSemaines = PlacesJour(FAnnee->GetDateDebutPremiereSemaine());
  const int64_t LFinSemaines = PlacesJour(FAnnee->GetDateFinDerniereSemaine());
  const int64_t LPremiere = PlacesJour(FAnnee->GetPremiereDate());
  const int64_t LDerniere = PlacesJour(FAnnee->GetDerniereDate());
  TypeDomaine LSemaines;
  // The weeks of the place's weekday within [ADe, AA], clipped to the weeks
  // of the year (a day outside them belongs to no week).
  const auto Ajouter = [&](int64_t ADe, int64_t AA) {
    ADe = std::max(ADe, LDebutSemaines);
    AA = std::min(AA, LFinSemaines);
    if (ADe > AA) return;
    // First date from ADe on that falls on the place's weekday: from weekday 5 to weekday 2 is (2
    // - 5 + 7) % 7 = 4 days. Adding 7 keeps the remainder from being negative.
    int64_t d = ADe + (LJourSemaine - JourDeLaSemaine(static_cast<double>(ADe)) + 7) % 7;
    bool LEntreDansAnnee = false;
    int32_t w = 0;
    for (; d <= AA; d += 7) {
      // Once a date is found within the year, each further seven days is the next week, which
      // spares a lookup; the number is held at 52.
      if (!LEntreDansAnnee) {
        w = FAnnee->NumeroSemaineDeDate(static_cast<double>(d), LEntreDansAnnee);
      } else {
        w = std::min(w + 1, 52);
      }
      LSemaines.AjouterSemaine(w);
    }
  };
  // The holidays meeting the weeks (ListerJoursFeriesChevauchant's), read in
  // place: a course's cancellations ask this at every overlap search.
  const TDateTime LDebut(static_cast<double>(LDebutSemaines)),
      LFin(static_cast<double>(LFinSemaines));
  for (uint32_t n : *FJoursFeries) {
    const TypeJourFerie& f = FJoursFeries->Article(n);
    // Two ranges meet when each starts no later than the other ends; the part outside the weeks is
    // cut by Ajouter.
    if (f.DateDebut <= LFin && f.DateFin >= LDebut)
      Ajouter(PlacesJour(f.DateDebut), PlacesJour(f.DateFin));
  }
  // The weeks may begin before the first date and end after the last; those days are not worked
  // either. If the dates coincide, the range is empty and Ajouter returns at once.
  Ajouter(LDebutSemaines, LPremiere - 1);
  Ajouter(LDerniere + 1, LFinSemaines);
  AResultat = LSemaines * ADomaine;
}

uint32_t TRequetesPlaces::DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage,
                                               bool ADebordement) const {
  const int64_t ppj = PlacesParJourDiviseur(FGrille->Derivees());
  const int64_t d = APlace / ppj;
  const int64_t s = APlace % ppj;
  // With 10 places per day, place 23 moved by -5 stops at 20, or at 19 with ADebordement. Moving
  // forward, +9 stops at 30, just past the day, whatever ADebordement says.
  const int64_t v = ADecalage < 0 ? std::max<int64_t>(s + ADecalage, ADebordement ? -1 : 0)
                                  : std::min<int64_t>(s + ADecalage, ppj);
  return static_cast<uint32_t>(d * ppj + v);  // one before place 0 wraps to 0xFFFFFFFF
}

void TRequetesPlaces::PlageCommuneServicesDemiPension(uint32_t& APremiere, uint32_t& AFin) const {
  TypeInfosDemiPension LDemiPension;
  FGrille->GetParametresDemiPension(LDemiPension);
  // Starts from the whole day and intersects the active services: 4 to 6 and 5 to 7 leave 5 to 6.
  // Without an active service the whole day remains. Services that do not meet leave a start
  // beyond the end, as 3 to 4 and 6 to 7 give 6 and 4.
  APremiere = 0;
  AFin = FGrille->Derivees().PlacesParJour;
  for (const TypeServiceDemiPension& s : LDemiPension.Services) {
    if (!s.Actif) continue;
    APremiere = std::max(APremiere, s.Debut);
    AFin = std::min(AFin, s.Fin);
  }
}

}  // namespace tessaron
