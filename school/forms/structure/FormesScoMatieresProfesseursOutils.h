// What the units of the stored forms of subjects, teachers, memos and
// publications share: the since-version of 20 and the creator of a
// declaration.
#pragma once

#include "database/BaseXi.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

// The list's service of I; nil without list or proxy of I.
const TypeVersion KVersionMP20{20, 0, 0, 0};

template <class TCreateur>
IPtr<IGestionnaireArticlesInitiaux> CreateurMP(TBaseXi* ABase) {
  return Nouveau<TCreateur>(ABase);
}

}  // namespace tessaron
