// The date a year before today's date of the model's clock, from which the
// school-life tables list their old rows: 29 February gives 28 February.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

inline TDateTime DateUnAnAvant(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(std::floor(ADate.Valeur), a, m, j);
  if (m == 2 && j == 29) j = 28;
  return TDateTime(EncoderDate(a - 1, m, j));
}

inline TDateTime DateUnAnAvantAujourdhui() {
  return DateUnAnAvant(AujourdhuiModele());
}

}  // namespace tessaron
