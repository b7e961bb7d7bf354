#include "service/administration/ListeProxiesServicesApplicatifServeur.h"

#include "invocation/ImplServiceGestionProxies.h"

namespace tessaron {

// The service declares its proxy in this list, which keeps it alive.
TListeProxiesServicesApplicatifServeur::TListeProxiesServicesApplicatifServeur() {
  Nouveau<TServiceGestionProxies>(this, nullptr);
}

}  // namespace tessaron
