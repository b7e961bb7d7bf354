// What the units of the stored forms of levels, modalities, resource
// absences, alternations, calendars and rights profiles share: the
// since-versions of 20 and 12 and the creators of their declarations.
#pragma once

#include "database/BaseXi.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

const TypeVersion KV20AC{20, 0, 0, 0};
const TypeVersion KV12AC{12, 0, 0, 0};

template <class TCreateur>
IPtr<IGestionnaireArticlesInitiaux> CreerAC(TBaseXi* ABase) {
  return Nouveau<TCreateur>(ABase);
}

const TypeVersion KV20MN{20, 0, 0, 0};

template <class TCreateur>
IPtr<IGestionnaireArticlesInitiaux> CreerMN(TBaseXi* ABase) {
  return Nouveau<TCreateur>(ABase);
}

}  // namespace tessaron
