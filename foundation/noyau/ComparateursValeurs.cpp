// Value comparers.
#include "foundation/noyau/ComparateursValeurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {

namespace {
// Needs only the < operator, tried in both directions at the operands' own type: 3 against 5 gives
// -1 and true, 5 against 5 gives 0 and false.
template <class T>
bool Ordre(T A, T B, int& AComparaison) {
  AComparaison = A < B ? -1 : (B < A ? 1 : 0);
  return AComparaison != 0;
}
bool Resultat(int ASigne, int& AComparaison) {
  AComparaison = ASigne;
  return ASigne != 0;
}
}  // namespace

bool ComparerBooleens(uint8_t A, uint8_t B, int& AComparaison) {
  return Ordre(A, B, AComparaison);
}
bool ComparerOctets(uint8_t A, uint8_t B, int& AComparaison) {
  return Ordre(A, B, AComparaison);
}
bool ComparerCardinaux(uint32_t A, uint32_t B, int& AComparaison) {
  return Ordre(A, B, AComparaison);
}
bool ComparerEntiers(int32_t A, int32_t B, int& AComparaison) {
  return Ordre(A, B, AComparaison);
}

bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int& AComparaison) {
  // memcmp must not be given a null pointer even for zero bytes, so an empty length skips the call
  // and counts as equal.
  int r = ALongueur ? std::memcmp(A, B, ALongueur) : 0;
  // memcmp promises only the sign of its result, not its size; this reduces it to -1, 0 or 1.
  return Resultat((r > 0) - (r < 0), AComparaison);
}

bool ComparerTextesSansCasse(UStringView A, UStringView B, int& AComparaison) {
  return Resultat(ComparerSelonLocale(A, B, NORM_IGNORECASE), AComparaison);
}

bool ComparerTextesTri(UStringView A, UStringView B, int& AComparaison) {
  return Resultat(ComparerSelonLocale(A, B, NORM_IGNORECASE | SORT_STRINGSORT), AComparaison);
}

bool ComparerTextes(UStringView A, UStringView B, int& AComparaison) {
  return Resultat(ComparerSelonLocale(A, B, 0), AComparaison);
}

bool ComparerReels(double A, double B, int& AComparaison) {
  return Ordre(A, B, AComparaison);
}

bool ComparerDates(double A, double B, int& AComparaison) {
  if (std::memcmp(&A, &B, sizeof A) == 0) return Resultat(0, AComparaison);
  // The smaller magnitude sets the tolerance: near 45000 it is about 4.5E-8. The floor of 1E-12
  // takes over once that magnitude is 1 or less, so values around zero still have some tolerance.
  double LTolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
  if (std::fabs(A - B) <= LTolerance) return Resultat(0, AComparaison);
  return Ordre(A, B, AComparaison);
}

}  // namespace tessaron
