#include "service/hosting/ClientsServeursEtat.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

// IServeur's GUID: the network server is registered under it (network/I_Serveur.h).
const TGUID KGuidServeurReseau = TGUID::Depuis("{4BB83311-72B8-4400-A065-56720087C40D}");

}  // namespace

IPtr<IClientsServeursEtat> ExtensionClientsServeursEtat() {
  return Supports<IClientsServeursEtat>(
      TSingletonDictionnaireExtensions::GetExtension(KGuidServeurReseau));
}

}  // namespace tessaron
