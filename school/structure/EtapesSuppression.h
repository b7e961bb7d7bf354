// What the cascades of the structure's deletions (SuppressionClasse,
// SuppressionGroupe) share: the refusal of a step whose service is not
// served yet, the rows of a table that name the deleted article, and the
// steps handed to the grading services, evaluations and workbook services.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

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

// The evaluations of the deleted resource through their service, which goes
// on past a failure; the resource goes only when none of them is left, else
// the service's failure (or, when it reports none, a refusal) undoes the
// deletion. Nothing for an empty list.
void SupprimerEvaluationsDeRessource(TBaseXiSco* ABase, std::span<const uint32_t> AEvaluations);

// The grading services of AServices that still exist, less those a father
// among them takes with it, increasing.
std::vector<uint32_t> ServicesSansLeursFils(TBaseXiSco* ABase, std::span<const uint32_t> AServices);

// Those grading services through their service; a group's name stays with
// its last service. Nothing when none is left.
void SupprimerServicesDeNotation(TBaseXiSco* ABase, std::span<const uint32_t> AServices);

// The workbook's detachments let go of the deleted resource through its
// service, when some name it.
void DetacherCahiersDeTextesDeRessource(TBaseXiSco* ABase, TypeGenreRessource AGenre,
                                        uint32_t ARessource);

}  // namespace tessaron
