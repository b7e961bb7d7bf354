// What the units of the stored forms of travel times, towns, zones,
// violations, internship and intervention types, homework and workbook
// visas share: the reference of a stored field, the usual since-versions
// and the creator of a declaration.
#pragma once

#include "school/base/BaseXiSco.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

namespace trajet_site_zone {

inline TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                             bool AObligatoire = false) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

const TypeVersion V20{20, 0, 0, 0};
const TypeVersion V24{24, 0, 0, 0};

template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> Creer(TBaseXi* b) {
  return Nouveau<TGestionnaire>(b);
}

}  // namespace trajet_site_zone

}  // namespace tessaron
