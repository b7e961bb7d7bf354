/*
 * Collects named factories at start-up and runs them for each base in name order. Registration
 * only appends; sorting and the search for duplicates wait until the list is read through
 * Services, which Creer also uses. The free functions work on one registry shared by the whole
 * process.
 */
#include "school/base/ServicesInscrits.h"

#include <algorithm>
#include <utility>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ServiceInscritDeuxFois, u"Service déclaré deux fois : %s");

// Accepts a duplicate name silently: an exception thrown here during static initialisation could
// not be caught and would end the process.
void TRegistreServices::Inscrire(UString ANom, TFabriqueService AFabrique) {
  FServices.push_back(TServiceInscrit{std::move(ANom), std::move(AFabrique)});
}

// The pointers lead into FServices, so a later Inscrire may invalidate them; use the result before
// registering anything more.
std::vector<const TServiceInscrit*> TRegistreServices::Services() const {
  std::vector<const TServiceInscrit*> r;
  for (const TServiceInscrit& s : FServices) r.push_back(&s);
  std::sort(r.begin(), r.end(), [](const auto* a, const auto* b) { return a->Nom < b->Nom; });
  // Sorting has put equal names side by side, so comparing neighbours finds any duplicate: A, B, B
  // stops at the first B.
  const auto it = std::adjacent_find(r.begin(), r.end(),
                                     [](const auto* a, const auto* b) { return a->Nom == b->Nom; });
  if (it != r.end()) throw EInvalidOperation(Format(RS_ServiceInscritDeuxFois, {(*it)->Nom}));
  return r;
}

void TRegistreServices::Creer(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                              TBaseXiSco* ABase) const {
  // Services is evaluated once, before the first factory runs. A factory must not register a
  // service, since growing FServices would invalidate the pointers being walked.
  for (const TServiceInscrit* s : Services()) s->Fabrique(AListe, ANetBase, ABase);
}

// Built on first call, so a static initialiser in any unit finds it ready.
TRegistreServices& RegistreServices() {
  static TRegistreServices LRegistre;
  return LRegistre;
}

// The constant result gives the registration macros a value to initialise a static with, which is
// what makes the call run at start-up.
bool InscrireService(UString ANom, TFabriqueService AFabrique) {
  RegistreServices().Inscrire(std::move(ANom), std::move(AFabrique));
  return true;
}

std::vector<const TServiceInscrit*> ServicesInscrits() {
  return RegistreServices().Services();
}

void CreerServicesInscrits(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                           TBaseXiSco* ABase) {
  RegistreServices().Creer(AListe, ANetBase, ABase);
}

}  // namespace tessaron
