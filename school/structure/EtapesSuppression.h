// What the cascades of the structure's deletions (SuppressionClasse,
// SuppressionGroupe) share: the refusal of a step whose service is not
// served yet, and the rows of a table that name the deleted article.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

// A step's service that the base does not serve yet: EOperationNonApplicable
// "Service non recensé" naming it.
[[noreturn]] inline void RefuserServiceNonRecense(const char16_t* AInterface) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AInterface)}));
}

// The articles of ATable whose record satisfies AFiltre, in the table's order.
template <class X, class F>
std::vector<uint32_t> LignesDont(X* ATable, F AFiltre) {
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable)
    if (AFiltre(ATable->Article(n))) r.push_back(n);
  return r;
}

}  // namespace tessaron
