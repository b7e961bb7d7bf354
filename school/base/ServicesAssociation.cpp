#include "school/base/ServicesAssociation.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"

namespace tessaron {

IPtr<TProxyServiceInvocable> CreerProxyServiceAssociation(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuid);
  if (!LInterface) throw EInvalidOperation(u"Interface sans code généré : " + AGuid.VersTexte());
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  if (ADeclarer) ADeclarer(LInfo.get());
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTypesDeClientServicesAssociation);
}

}  // namespace tessaron
