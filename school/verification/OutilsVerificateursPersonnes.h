// What the verifiers of the people share: whole days, the dates of their
// texts (dd/mm/yyyy), the pupils' display names and the day-run lists that
// the membership checks subtract from one another.
#pragma once

#include <cmath>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

inline double Jour(double ADate) {
  return std::floor(ADate);
}

// dd/mm/yyyy; "..." for a date beyond the calendar (a membership without
// end).
inline UString DateJMA(double ADate) {
  if (!DateDansLimites(ADate)) return u"...";
  return FormaterDate(u"dd/mm/yyyy", ADate);
}

// Name, then a blank and the first name when it has text.
inline UString NomEleveCourt(const TypeEleve& AEleve) {
  if (AEleve.Prenom.empty()) return AEleve.Nom;
  return AEleve.Nom + u" " + AEleve.Prenom;
}
// Name and the three first names joined by blanks, trimmed.
inline UString NomEleveComplet(const TypeEleve& AEleve) {
  return UString(
      Rogner(AEleve.Nom + u" " + AEleve.Prenom + u" " + AEleve.Prenom2 + u" " + AEleve.Prenom3));
}

// A closed run of whole days.
struct TJours {
  double Debut;
  double Fin;
  bool operator==(const TJours&) const = default;
};

// AListe without the days of ARetire: a run cut by it ends the day before
// and starts again the day after.
inline void RetirerJours(std::vector<TJours>& AListe, TJours ARetire) {
  std::vector<TJours> LReste;
  for (const TJours& j : AListe) {
    if (ARetire.Fin < j.Debut || ARetire.Debut > j.Fin) {
      LReste.push_back(j);
      continue;
    }
    if (j.Debut < ARetire.Debut) LReste.push_back({j.Debut, ARetire.Debut - 1});
    if (ARetire.Fin < j.Fin) LReste.push_back({ARetire.Fin + 1, j.Fin});
  }
  AListe = std::move(LReste);
}

// The run of a membership from ADebut to AFin, in whole days.
inline TJours JoursDe(double ADebut, double AFin) {
  return {Jour(ADebut), Jour(AFin)};
}

}  // namespace tessaron
