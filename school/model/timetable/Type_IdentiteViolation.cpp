// The identity of a violation and its comparison.
#include "school/model/timetable/Type_IdentiteViolation.h"

#include <cstring>

namespace tessaron {

namespace {

// Shifting instead of copying memory gives the same bytes on any host: 0x01020304 is written as 04
// 03 02 01.
void EcrireCardinalIdentiteViolation(uint8_t* AOctets, uint32_t AValeur) {
  for (int k = 0; k < 4; ++k) AOctets[k] = static_cast<uint8_t>(AValeur >> (8 * k));
}

int ComparerValeursIdentiteViolation(const void* A, const void* B) {
  return ComparerIdentitesViolations(*static_cast<const TypeIdentiteViolation*>(A),
                                     *static_cast<const TypeIdentiteViolation*>(B));
}

}  // namespace

TypeImageIdentiteViolation ImageIdentiteViolation(const TypeIdentiteViolation& AIdentite) {
  // The braces zero the whole array, which is what keeps bytes 1 to 3 at zero, since no later line
  // writes them.
  TypeImageIdentiteViolation r{};
  r[0] = static_cast<uint8_t>(AIdentite.FGenreRessource);
  EcrireCardinalIdentiteViolation(&r[4], AIdentite.FNumeroRessource);
  r[8] = AIdentite.FPremierJour;
  r[9] = AIdentite.FDernierJour;
  r[10] = static_cast<uint8_t>(AIdentite.FPlage);
  r[11] = static_cast<uint8_t>(AIdentite.FDiagnostic);
  EcrireCardinalIdentiteViolation(&r[12], AIdentite.FNumeroContrainteMatiere);
  return r;
}

// The order is total and stable but not numeric for the 32-bit fields, because their low byte is
// compared first: resource 256 (00 01 00 00) sorts before resource 1 (01 00 00 00).
int ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
  const TypeImageIdentiteViolation a = ImageIdentiteViolation(A);
  const TypeImageIdentiteViolation b = ImageIdentiteViolation(B);
  const int c = std::memcmp(a.data(), b.data(), a.size());
  // memcmp promises only a sign, so the result is reduced to -1, 0 or 1.
  return (c > 0) - (c < 0);
}

TComparateurValeur TComparerIdentiteViolation::GetComparateur() {
  return &ComparerValeursIdentiteViolation;
}

TS_DEFAULT_COMPARER(TypeIdentiteViolation, TComparerIdentiteViolation::GetComparateur());

}  // namespace tessaron
