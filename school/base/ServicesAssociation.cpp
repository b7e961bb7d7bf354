/*
 * Forwards to the generic declared-service proxy with the client types fixed, so the services that
 * build their proxy here all serve the same ones.
 */
#include "school/base/ServicesAssociation.h"

#include "service/base/ServiceDeclareXi.h"

namespace tessaron {

IPtr<TProxyServiceInvocable> CreerProxyServiceAssociation(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer) {
  return CreerProxyServiceDeclare(AGuid, ADeclarer, KTypesDeClientServicesAssociation);
}

}  // namespace tessaron
