/*
 * Refuses remote calls unconditionally: Invoquer throws before it touches its arguments, so
 * AReponse stays as it was and the serving side turns the exception into the reply.
 */
#include "invocation/ProxyServiceLocal.h"

#include "foundation/noyau/Exceptions.h"
#include "invocation/Ressources.h"

namespace tessaron {

TProxyServiceLocal::TProxyServiceLocal(const TGUID& AGuidService)
    : TProxyServiceInvocable(AGuidService, false, KTypeDeClientJamaisPropose) {}

void TProxyServiceLocal::Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                                  const TypeOctets&) {
  throw Exception(Charger(RS_InvocationADistanceNonAutorisee));
}

}  // namespace tessaron
