// The exact sum of fractions, kept reduced.
#include "school/queries/grading/SommeFractions.h"

#include <limits>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {

using Entier128 = __int128;
using Naturel128 = unsigned __int128;

Naturel128 Pgcd(Naturel128 a, Naturel128 b) {
  while (b != 0) {
    const Naturel128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Naturel128 Absolu(Entier128 v) {
  return v < 0 ? Naturel128(-v) : Naturel128(v);
}

}  // namespace

void TSommeFractions::Ajouter(int64_t ANumerateur, uint64_t ADenominateur) {
  if (ANumerateur == 0 || ADenominateur == 0) return;
  // a/b + c/d = (a·d + c·b) / (b·d): each product fits in 128 bits.
  const Entier128 LNumerateur = Entier128(FNumerateur) * Entier128(ADenominateur) +
                                Entier128(ANumerateur) * Entier128(FDenominateur);
  Naturel128 LDenominateur = Naturel128(FDenominateur) * Naturel128(ADenominateur);
  const Naturel128 d = LNumerateur == 0 ? LDenominateur : Pgcd(Absolu(LNumerateur), LDenominateur);
  const Entier128 n = LNumerateur / Entier128(d);
  LDenominateur /= d;
  if (n > std::numeric_limits<int64_t>::max() || n < std::numeric_limits<int64_t>::min() ||
      LDenominateur > std::numeric_limits<uint64_t>::max())
    throw ERangeError(u"Somme de fractions hors limites");
  FNumerateur = int64_t(n);
  FDenominateur = uint64_t(LDenominateur);
  ++FNombre;
}

int64_t TSommeFractions::PartieEntiere() const {
  return int64_t(Entier128(FNumerateur) / Entier128(FDenominateur));
}

int64_t TSommeFractions::Centiemes() const {
  const Entier128 LCentiemes = Entier128(FNumerateur) * 100 / Entier128(FDenominateur);
  return int64_t(LCentiemes - Entier128(PartieEntiere()) * 100);
}

}  // namespace tessaron
