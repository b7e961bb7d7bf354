/*
 * Does calendar arithmetic on whole serial days, applies date restrictions and checks a date while
 * it is being typed. Month moves, grid starts and month lists turn a serial day into year, month
 * and day, work on those, then convert back. Inside these steps a month is often a single count,
 * year * 12 + month - 1, so that crossing a year needs no special case. TReglesCalendrier holds
 * the bounds, weekday bits and forbidden days; TexteDateAcceptable knows nothing of them and asks
 * through the function its caller passes.
 */
#include "console/controls/modeles/CalendrierRegles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaron {

namespace {

// Days from 1970-01-01 (H. Hinnant's civil algorithm).
int64_t JoursDepuis1970(int64_t y, int64_t m, int64_t d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day falls at its end. For 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe
  // 135080; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  // Division truncates towards zero; taking off 399 first makes it round down for negative years,
  // so yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr int64_t KDecalage1970 = 25569;  // 1970-01-01 as a serial day

std::vector<std::string> Couper(const std::string& ATexte, const std::string& ASep) {
  std::vector<std::string> Parts;
  // An empty separator is found at every position without advancing, so the loop below would never
  // end.
  if (ASep.empty()) {
    Parts.push_back(ATexte);
    return Parts;
  }
  size_t Debut = 0;
  for (;;) {
    const size_t Pos = ATexte.find(ASep, Debut);
    if (Pos == std::string::npos) {
      Parts.push_back(ATexte.substr(Debut));
      return Parts;
    }
    // Neighbouring separators give an empty part and a final one gives an empty last part: "31//"
    // cut at "/" yields "31", "" and "". Callers can thus count the parts of an unfinished date.
    Parts.push_back(ATexte.substr(Debut, Pos - Debut));
    Debut = Pos + ASep.size();
  }
}

bool QueChiffres(const std::string& S) {
  return !S.empty() && std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits, spaces and the separator only.
bool QueChiffresEtSeparateurs(const std::string& S, const std::string& ASep) {
  for (const std::string& Part : Couper(S, ASep)) {
    for (char c : Part) {
      if (!(c >= '0' && c <= '9') && c != ' ') return false;
    }
  }
  return true;
}

// Expects digits only. The -1 fails the V > 0 test in ChiffresDans, and nine digits still fit the
// 32-bit cast made later.
int64_t Valeur(const std::string& S) {
  // At most 9 digits are read: longer parts are out of range anyway.
  if (S.size() > 9) return -1;
  return std::strtoll(S.c_str(), nullptr, 10);
}

// Zero is refused, leading zeros are not: with a maximum of 12, "07" passes while "00" and "13"
// fail.
bool ChiffresDans(const std::string& S, int64_t AMax) {
  if (!QueChiffres(S)) return false;
  const int64_t V = Valeur(S);
  return V > 0 && V <= AMax;
}

std::string SansEspaces(const std::string& S) {
  std::string R;
  for (char c : S) {
    if (c != ' ') R += c;
  }
  return R;
}

enum class TPlace { Jour, Mois, Annee };

}  // namespace

// Does not check that the day exists in the month; callers pass valid dates.
int32_t JourDepuisCivil(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return static_cast<int32_t>(JoursDepuis1970(AAnnee, AMois, AJour) + KDecalage1970);
}

// The inverse of JourDepuisCivil, through the same March-based years. Serial day 25569 gives z0 =
// 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, hence 1 January 1970.
TJourCivil CivilDepuisJour(int32_t AJourSerie) {
  const int64_t z0 = static_cast<int64_t>(AJourSerie) - KDecalage1970 + 719468;
  const int64_t era = (z0 >= 0 ? z0 : z0 - 146096) / 146097;
  const int64_t doe = z0 - era * 146097;
  // Leap days are taken out before dividing by 365. The last term matters only on the final day of
  // an era, doe 146096, which would otherwise land in year 400 instead of 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

int32_t JourEntier(TDateTime ADate) {
  return static_cast<int32_t>(std::floor(ADate.Valeur));
}

int32_t JourDeSemaine(int32_t AJourSerie) {
  // Serial day 0 (30 December 1899) was a Saturday.
  return static_cast<int32_t>(((static_cast<int64_t>(AJourSerie) + 6) % 7 + 7) % 7);
}

// AMois must lie in 1 to 12, since it indexes the table directly.
int32_t JoursDansMois(int32_t AAnnee, int32_t AMois) {
  static constexpr int32_t KJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool Bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  return AMois == 2 && Bissextile ? 29 : KJours[AMois - 1];
}

int32_t DeplacerMois(int32_t AJourSerie, int32_t AAnnees, int32_t AMois) {
  const TJourCivil C = CivilDepuisJour(AJourSerie);
  // Years and months are added together and the day is reduced once, at the end. One month back
  // from January 2024 is 24288 - 1 = 24287, which gives year 2023 and month 12. The division and
  // remainder need a total that is not negative.
  const int32_t Total = C.Annee * 12 + (C.Mois - 1) + AAnnees * 12 + AMois;
  const int32_t Annee = Total / 12;
  const int32_t Mois = Total % 12 + 1;
  return JourDepuisCivil(Annee, Mois, std::min(C.Jour, JoursDansMois(Annee, Mois)));
}

int32_t PremiereCellule(int32_t AJourSerie, TbsDaysOfWeek APremierJour) {
  const TJourCivil C = CivilDepuisJour(AJourSerie);
  const int32_t Premier = JourDepuisCivil(C.Annee, C.Mois, 1);
  // Adding 7 avoids a negative remainder. With weeks starting on Monday, a first on Wednesday goes
  // back 2 days and a first on Sunday goes back 6.
  return Premier - (JourDeSemaine(Premier) - APremierJour + 7) % 7;
}

void TReglesCalendrier::InterdireDate(TDateTime ADate) {
  FDatesInterdites.insert(JourEntier(ADate));
}

void TReglesCalendrier::InterdirePeriode(TDateTime ADebut, TDateTime AFin) {
  // Both end days are included whatever their time of day. An end before the starting day adds
  // nothing.
  for (int32_t J = JourEntier(ADebut); J <= AFin.Valeur; ++J) FDatesInterdites.insert(J);
}

void TReglesCalendrier::InterdireJour(int32_t AJour) {
  if (AJour >= 0 && AJour < 7) JoursInterdits |= static_cast<TbsDaysOfWeeks>(1u << AJour);
}

bool TReglesCalendrier::EstDansDatesInterdites(TDateTime ADate) const {
  return FDatesInterdites.count(JourEntier(ADate)) != 0;
}

bool TReglesCalendrier::EstDateInterdite(TDateTime ADate) const {
  if (DateMin != 0 && ADate.Valeur < DateMin) return true;
  if (DateMax != 0 && ADate.Valeur > DateMax) return true;
  if ((JoursInterdits >> JourDeSemaine(JourEntier(ADate))) & 1u) return true;
  return EstDansDatesInterdites(ADate);
}

int32_t TReglesCalendrier::Borner(int32_t AJourSerie) const {
  // The upper bound is applied last, so it wins if the bounds cross. Forbidden days and weekdays
  // are not considered here.
  if (DateMin != 0 && AJourSerie < DateMin) AJourSerie = DateMin;
  if (DateMax != 0 && AJourSerie > DateMax) AJourSerie = DateMax;
  return AJourSerie;
}

std::vector<int32_t> TReglesCalendrier::MoisListes(int32_t AJourSerie,
                                                   TypeModeAffichageMois AMode) const {
  std::vector<int32_t> Mois;
  // Lists the months from one bound to the other, across years and whatever AJourSerie is.
  // December 2023 to February 2024 gives totals 24287 to 24289, so three months.
  if (ModeMinMax(AMode, DateMin, DateMax)) {
    const TJourCivil Min = CivilDepuisJour(DateMin);
    const TJourCivil Max = CivilDepuisJour(DateMax);
    for (int32_t Total = Min.Annee * 12 + Min.Mois - 1; Total <= Max.Annee * 12 + Max.Mois - 1;
         ++Total) {
      Mois.push_back(JourDepuisCivil(Total / 12, Total % 12 + 1, 1));
    }
    return Mois;
  }
  const int32_t Annee = CivilDepuisJour(AJourSerie).Annee;
  int32_t Premier = 1;
  int32_t Dernier = 12;
  // A bound trims the list only when it falls in the displayed year; otherwise that end of the
  // year stays whole.
  if (DateMin != 0 && CivilDepuisJour(DateMin).Annee == Annee)
    Premier = CivilDepuisJour(DateMin).Mois;
  if (DateMax != 0 && CivilDepuisJour(DateMax).Annee == Annee)
    Dernier = CivilDepuisJour(DateMax).Mois;
  for (int32_t M = Premier; M <= Dernier; ++M) Mois.push_back(JourDepuisCivil(Annee, M, 1));
  return Mois;
}

int32_t IndiceMoisSelectionne(const std::vector<int32_t>& AMois, int32_t AJourSerie) {
  if (AMois.empty()) return -1;
  const TJourCivil C = CivilDepuisJour(AJourSerie);
  const int32_t Premier = JourDepuisCivil(C.Annee, C.Mois, 1);
  for (size_t I = 0; I < AMois.size(); ++I) {
    // Months are compared by the serial day of their first, so AMois must hold such days, as
    // MoisListes returns them.
    if (AMois[I] == Premier) return static_cast<int32_t>(I);
  }
  return Premier > AMois.front() ? static_cast<int32_t>(AMois.size()) - 1 : 0;
}

bool TexteDateAcceptable(const std::string& ATexte, const std::string& AReference,
                         const std::string& ASeparateur,
                         const std::function<bool(int32_t AJourSerie)>& AInterdite) {
  const std::string T = SansEspaces(ATexte);
  // Text and reference must both be purely numeric or both not: a reference of 31/12/9999 refuses
  // a month in letters, and one with a month name refuses digits alone.
  if (QueChiffresEtSeparateurs(AReference, ASeparateur) != QueChiffresEtSeparateurs(T, ASeparateur))
    return false;
  const std::vector<std::string> Ref = Couper(AReference, ASeparateur);
  // Cut from the text with its blanks, because they tell an unfinished date from a complete one
  // further down.
  const std::vector<std::string> Parts = Couper(ATexte, ASeparateur);
  if (Ref.size() != 3 || Parts.size() != 3) return false;
  TPlace Places[3];
  bool MoisEnLettres = false;
  std::string AnneeRef = "9999";
  for (int I = 0; I < 3; ++I) {
    const std::string R = SansEspaces(Ref[I]);
    // The values 31, 12 and 99 or 9999 in the reference reveal the order of the parts; anything
    // else is taken as a month name. AnneeRef then sets the largest year accepted.
    if (QueChiffres(R) && Valeur(R) == 12) {
      Places[I] = TPlace::Mois;
    } else if (QueChiffres(R) && Valeur(R) == 31) {
      Places[I] = TPlace::Jour;
    } else if (QueChiffres(R) && (R == "99" || R == "9999")) {
      Places[I] = TPlace::Annee;
      AnneeRef = R;
    } else {
      Places[I] = TPlace::Mois;
      MoisEnLettres = true;
    }
  }
  const auto Bonne = [&](TPlace APlace, const std::string& P) {
    switch (APlace) {
      case TPlace::Annee:
        return ChiffresDans(P, Valeur(AnneeRef));
      case TPlace::Mois:
        if (MoisEnLettres) return true;
        // One character is the first digit of two.
        return P.size() == 1 ? P[0] >= '0' && P[0] < '2' : ChiffresDans(P, 12);
      case TPlace::Jour:
        // A lone digit may only be 0 to 3, so "3" passes as the start of 30 or 31 and "4" is
        // refused.
        return P.size() == 1 ? P[0] >= '0' && P[0] < '4' : ChiffresDans(P, 31);
    }
    return false;
  };
  if (ATexte.find(' ') == std::string::npos) {
    int32_t Jour = 0, Mois = 0, Annee = 0;
    for (int I = 0; I < 3; ++I) {
      if (!Bonne(Places[I], Parts[I])) return false;
      const int32_t V = static_cast<int32_t>(Valeur(Parts[I]));
      if (Places[I] == TPlace::Jour) Jour = V;
      if (Places[I] == TPlace::Annee) Annee = V;
      if (Places[I] == TPlace::Mois) Mois = V;
    }
    // A month in letters is read by the caller's locale; the date is then
    // checked there.
    if (MoisEnLettres) return true;
    // Bonne lets a lone "0" through as a first digit, so the ranges are tested again. The month
    // comes first because JoursDansMois indexes a table with it.
    if (Mois < 1 || Mois > 12 || Jour < 1 || Jour > JoursDansMois(Annee, Mois)) return false;
    // Without a function, no existing date is forbidden. It is asked only about complete numeric
    // dates.
    return !AInterdite || !AInterdite(JourDepuisCivil(Annee, Mois, Jour));
  }
  // Unfinished: each part, its blanks set aside, is good or still blank.
  for (int I = 0; I < 3; ++I) {
    const std::string P = SansEspaces(Parts[I]);
    // With the reference 31/12/9999, "3 /12/20  " passes as unfinished, while "4 /12/20  " is
    // refused at once.
    if (!P.empty() && !Bonne(Places[I], P)) return false;
  }
  return true;
}

}  // namespace tessaron
