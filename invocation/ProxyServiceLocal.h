// A proxy that lets a service be found by interface inside this process and
// refuses every remote call.
#pragma once

#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

class TProxyServiceLocal : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyServiceLocal, TProxyServiceInvocable)
  // Not asynchronous, never offered to a peer.
  explicit TProxyServiceLocal(const TGUID& AGuidService);

  bool AucunParametreEnSortie() override { return false; }
  // Raises "L'invocation à distance n'est pas autorisée pour ce type de service".
  void Invoquer(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                TypeOctets& AReponse, const TypeOctets& AParametres) override;
};

}  // namespace tessaron
