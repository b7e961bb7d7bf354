/*
 * Finds the date suffix of a group name by trying each "_" in turn and validating the ten
 * characters after it.
 */
#include "school/structure/NomsGroupe.h"

#include "foundation/noyau/FormatDate.h"

namespace tessaron {

namespace {

// Does no bounds check: the caller must have tested the length. AValeur is partial on failure.
bool Chiffres(UStringView ATexte, size_t ADebut, size_t ANombre, int& AValeur) {
  AValeur = 0;
  for (size_t i = ADebut; i < ADebut + ANombre; ++i) {
    const char16_t c = ATexte[i];
    if (c < u'0' || c > u'9') return false;
    AValeur = AValeur * 10 + (c - u'0');
  }
  return true;
}

}  // namespace

bool EstDateJJMMAAAA(UStringView ATexte) {
  if (ATexte.size() != 10 || ATexte[2] != u'/' || ATexte[5] != u'/') return false;
  int j = 0, m = 0, a = 0;
  if (!Chiffres(ATexte, 0, 2, j) || !Chiffres(ATexte, 3, 2, m) || !Chiffres(ATexte, 6, 4, a))
    return false;
  if (a < 1900 || m < 1 || m > 12) return false;
  return j >= 1 && j <= JoursDuMois(a, m);
}

UString NomAvantSuffixeDate(UStringView ANom) {
  // The bound leaves room for "_" and ten characters: "3A_01/09/2023" matches at i = 2, giving
  // "3A".
  for (size_t i = 1; i + 11 <= ANom.size(); ++i)
    if (ANom[i] == u'_' && EstDateJJMMAAAA(ANom.substr(i + 1, 10)))
      return UString(ANom.substr(0, i));
  return {};
}

}  // namespace tessaron
