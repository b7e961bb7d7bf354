// Multicast across processes: proxies joined to the multi-invokers of their
// interface, so that a broadcast in one process reaches subscribers in another.
//
// A proxy associated with apiProxyDelencheInvocateur takes the multi-invoker's
// broadcast interface as its service: calls arriving for it are broadcast to
// the local subscribers. A proxy associated with apiInvocateurDelencheProxy
// subscribes its calling side to the multi-invoker: local broadcasts are sent
// to the other side. Only the first kind may be called from the other side:
// a call for a proxy of the second kind (a notification meant to leave this
// process) is refused.
#pragma once

#include <unordered_map>

#include "foundation/services/InvocateurMultiple.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

enum TypeAssocProxyInvocateurMultiple : uint8_t {
  apiProxyDelencheInvocateur,
  apiInvocateurDelencheProxy
};

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
 public:
  TGestionnaireInvocateursMultiplesCS() = default;
  ~TGestionnaireInvocateursMultiplesCS() override;

  // Adds the proxy to the list, then associates it. A proxy without
  // description of an interface known here is refused (EInvalidOperation).
  void AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy,
                    TypeAssocProxyInvocateurMultiple AAssoc);
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) const {
    return FListeProxies.TableauProxies(ATypeDeClient);
  }
  // Calls for proxies associated with apiProxyDelencheInvocateur only.
  void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode, TypeOctets& AReponse,
                        const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
                        const IPtr<IContexteSerialisation>& AContexte);
  // Dissociates every proxy, then empties the list.
  void ViderListeProxies();
  // Associates every proxy of the other manager's list with this manager's multi-invokers.
  void AbonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
                      TypeAssocProxyInvocateurMultiple AAssoc);
  void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

  TListeProxiesServicesInvocables& ListeProxies() { return FListeProxies; }

 private:
  TObjInvocateurMultipleInterface* InvocateurDe(const IPtr<IProxyServiceInvocable>& AProxy);
  void Associer(const IPtr<IProxyServiceInvocable>& AProxy,
                TypeAssocProxyInvocateurMultiple AAssoc);
  void Dissocier(const IPtr<IProxyServiceInvocable>& AProxy);

  TListeProxiesServicesInvocables FListeProxies;
  std::unordered_map<TGUID, TypeAssocProxyInvocateurMultiple, HachageGUID> FAssociations;
};

}  // namespace tessaron
