#include "school/life/JourAppartenance.h"

#include <cmath>

#include "foundation/noyau/Exceptions.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"

namespace tessaron {

TJour TJour::DepuisDate(TDateTime ADate) {
  const double d = std::trunc(ADate.Valeur);
  if (std::isnan(d)) throw EConvertError(u"Date invalide");
  // Compared as reals: 2^63 and infinities never reach an integer type.
  if (d >= double(SansFin().FNumero)) return SansFin();
  if (d <= 0) return SansDebut();
  return TJour(int32_t(d));
}

TDateTime TJour::VersDate() const {
  if (EstSansFin()) return TDateTime(CDateSansFin);
  return TDateTime(double(FNumero));
}

}  // namespace tessaron
