// The exact sum of fractions that the scoring of questionnaire runs adds its
// questions' scores into: kept reduced, numerator and denominator in 64 bits,
// cross products in 128 bits, so that no sum of scores that a questionnaire
// can give loses a digit. A score whose numerator or denominator is 0 is not
// added. Values only; any thread.
#pragma once

#include <cstdint>

namespace tessaron {

class TSommeFractions {
 public:
  // Adds ANumerateur / ADenominateur. ERangeError when the reduced sum no
  // longer fits in 64 bits.
  void Ajouter(int64_t ANumerateur, uint64_t ADenominateur);
  // Whether a score was added.
  bool EstVide() const { return FNombre == 0; }
  int64_t Numerateur() const { return FNumerateur; }
  uint64_t Denominateur() const { return FDenominateur; }
  // The integer part and the hundredths of the value, each truncated from
  // the exact value (towards zero).
  int64_t PartieEntiere() const;
  int64_t Centiemes() const;

 private:
  int64_t FNumerateur = 0;
  uint64_t FDenominateur = 1;
  int32_t FNombre = 0;
};

}  // namespace tessaron
