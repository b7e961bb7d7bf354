/*
 * Keeps one table of creation functions, filled by InscrireService and run by the constructor.
 */
#include "invocation/ProxiesServicesLocauxSco.h"

#include <algorithm>

namespace tessaron {

namespace {

std::vector<TypeCreationServiceSco>& Table() {
  // Built on first use, so a registration made while another source's static objects are
  // initialised finds the table ready.
  static std::vector<TypeCreationServiceSco> LTable;
  return LTable;
}

}  // namespace

TProxiesServicesLocauxSco::TProxiesServicesLocauxSco(TListeProxiesServicesInvocables* AListe) {
  for (TypeCreationServiceSco c : Table()) c(AListe);
}

bool TProxiesServicesLocauxSco::InscrireService(TypeCreationServiceSco ACreation) {
  auto& t = Table();
  if (ACreation && std::find(t.begin(), t.end(), ACreation) == t.end()) t.push_back(ACreation);
  return true;
}

const std::vector<TypeCreationServiceSco>& TProxiesServicesLocauxSco::ServicesInscrits() {
  return Table();
}

}  // namespace tessaron
