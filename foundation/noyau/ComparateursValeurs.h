// The value comparers of field comparisons: each gives -1, 0 or 1 in
// AComparaison and returns true when the values differ.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

bool ComparerBooleens(uint8_t A, uint8_t B, int& AComparaison);
bool ComparerOctets(uint8_t A, uint8_t B, int& AComparaison);
bool ComparerCardinaux(uint32_t A, uint32_t B, int& AComparaison);
bool ComparerEntiers(int32_t A, int32_t B, int& AComparaison);
// Byte by byte, unsigned; the first difference decides.
bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int& AComparaison);
// The French locale's comparison ignoring case (word sort).
bool ComparerTextesSansCasse(UStringView A, UStringView B, int& AComparaison);
// Ignoring case, punctuation significant (string sort).
bool ComparerTextesTri(UStringView A, UStringView B, int& AComparaison);
// Case significant (word sort).
bool ComparerTextes(UStringView A, UStringView B, int& AComparaison);
// Exact numeric order.
bool ComparerReels(double A, double B, int& AComparaison);
// Equal when the bits are equal or the values are within the relative
// tolerance max(min(|A|, |B|) x 1E-12, 1E-12); otherwise numeric.
bool ComparerDates(double A, double B, int& AComparaison);

}  // namespace tessaron
