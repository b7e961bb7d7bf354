// The month calendar's date rules, Qt-free: whole days as serial numbers
// (days since 30 December 1899, the TDateTime origin), forbidden dates and
// weekdays, the listed months, the grid's first cell and the typed-date check.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

enum TypeModeAffichageMois : uint8_t { MAM_AnneeCivile, MAM_TousEntreMinEtMax };

// Weekdays numbered Sun = 0 to Sat = 6.
enum TbsDaysOfWeek : uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
using TbsDaysOfWeeks = uint8_t;  // bit n: weekday n

struct TJourCivil {
  int32_t Annee = 0;
  int32_t Mois = 0;
  int32_t Jour = 0;
  bool operator==(const TJourCivil&) const = default;
};

int32_t JourDepuisCivil(int32_t AAnnee, int32_t AMois, int32_t AJour);
TJourCivil CivilDepuisJour(int32_t AJourSerie);
// The whole day of ADate (floor).
int32_t JourEntier(TDateTime ADate);
// Sun = 0.
int32_t JourDeSemaine(int32_t AJourSerie);
int32_t JoursDansMois(int32_t AAnnee, int32_t AMois);
// AJourSerie moved by whole years and months, the day reduced to the last
// of the target month when needed.
int32_t DeplacerMois(int32_t AJourSerie, int32_t AAnnees, int32_t AMois);
// The day in column 0 of the week holding the first of AJourSerie's month.
int32_t PremiereCellule(int32_t AJourSerie, TbsDaysOfWeek APremierJour);

// Bounds (0 = none), forbidden weekdays and forbidden whole days.
class TReglesCalendrier {
 public:
  int32_t DateMin = 0;
  int32_t DateMax = 0;
  TbsDaysOfWeeks JoursInterdits = 0;

  void InterdireDate(TDateTime ADate);
  void InterdirePeriode(TDateTime ADebut, TDateTime AFin);
  // Weekdays above 7 are ignored (7 itself names no day either).
  void InterdireJour(int32_t AJour);
  bool EstDateInterdite(TDateTime ADate) const;
  bool EstDansDatesInterdites(TDateTime ADate) const;
  // AJourSerie clamped to the bounds that are set.
  int32_t Borner(int32_t AJourSerie) const;
  // First days of the months the month list shows for the date ADate.
  std::vector<int32_t> MoisListes(int32_t AJourSerie, TypeModeAffichageMois AMode) const;
  static bool ModeMinMax(TypeModeAffichageMois AMode, int32_t AMin, int32_t AMax) {
    return AMode == MAM_TousEntreMinEtMax && AMin != 0 && AMax != 0;
  }

 private:
  std::set<int32_t> FDatesInterdites;
};

// The item the month list selects for ADate: its month when listed, the
// last item when that month comes after the first listed one without being
// listed, else the first (-1 for an empty list).
int32_t IndiceMoisSelectionne(const std::vector<int32_t>& AMois, int32_t AJourSerie);

// The typed-date check. AReference is 31 December 9999 in the short date
// format, ASeparateur the date separator (UTF-8); AInterdite tells whether
// a complete date is forbidden.
bool TexteDateAcceptable(const std::string& ATexte, const std::string& AReference,
                         const std::string& ASeparateur,
                         const std::function<bool(int32_t AJourSerie)>& AInterdite);

}  // namespace tessaron
