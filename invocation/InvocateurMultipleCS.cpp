/*
 * Joins service proxies to the local multi-invokers and records the direction of each joining by
 * service GUID. AjouterProxy lists a proxy and Associer wires it; InvoquerViaProxy checks the
 * recorded direction before passing a call to the list; Dissocier undoes the wiring.
 * AbonnerProxies and DesabonnerProxies wire and unwire the proxies of another manager without
 * adding them to this one's list.
 */
#include "invocation/InvocateurMultipleCS.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/Ressources.h"

namespace tessaron {

namespace {

// Nil when the proxy is not a generic one or has no description; Associer and Dissocier then skip
// the subscription.
IPtr<IInterface> InterfaceAppelanteDe(const IPtr<IProxyServiceInvocable>& AProxy) {
  auto* LGenerique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AProxy.get());
  return LGenerique ? LGenerique->InterfaceAppelante() : nullptr;
}

}  // namespace

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
  ViderListeProxies();
}

TObjInvocateurMultipleInterface* TGestionnaireInvocateursMultiplesCS::InvocateurDe(
    const IPtr<IProxyServiceInvocable>& AProxy) {
  auto LAvecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
  IPtr<IInfoServiceInvocable> LInfo = LAvecInfo ? LAvecInfo->GetInfoServiceInvocable() : nullptr;
  auto* r = LInfo ? dynamic_cast<TObjInvocateurMultipleInterface*>(
                        GetInvocateurMultipleDInterface(LInfo).get())
                  : nullptr;
  // One error covers three cases: the proxy gives no access to a description, the description is
  // nil, or the multi-invoker is of another class.
  if (!r)
    throw EInvalidOperation(Format(RS_ServiceNonCompile, {AProxy->GetGuidService().VersTexte()}));
  return r;  // kept by this manager
}

void TGestionnaireInvocateursMultiplesCS::Associer(const IPtr<IProxyServiceInvocable>& AProxy,
                                                   TypeAssocProxyInvocateurMultiple AAssoc) {
  // Looked up first, so that a failure raises before the proxy's service or FAssociations changes.
  TObjInvocateurMultipleInterface* LInvocateur = InvocateurDe(AProxy);
  if (AAssoc == apiProxyDelencheInvocateur)
    AProxy->SetService(LInvocateur->GetInvocateurInterface());
  else if (IPtr<IInterface> LAppelante = InterfaceAppelanteDe(AProxy))
    LInvocateur->AbonnerInterface(LAppelante.get());
  // One entry per GUID: associating the same service again replaces its direction.
  FAssociations[AProxy->GetGuidService()] = AAssoc;
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(const IPtr<IProxyServiceInvocable>& AProxy) {
  FAssociations.erase(AProxy->GetGuidService());
  // The direction is read from the proxy itself: a service in place is taken for the
  // multi-invoker's and removed, otherwise the calling side is unsubscribed.
  if (AProxy->GetService()) {
    AProxy->SetService(nullptr);
    return;
  }
  if (IPtr<IInterface> LAppelante = InterfaceAppelanteDe(AProxy))
    InvocateurDe(AProxy)->DesabonnerInterface(LAppelante.get());
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc) {
  FListeProxies.AjouterProxy(AProxy);
  Associer(AProxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::InvoquerViaProxy(
    const TGUID& AGuidService, int32_t AIndiceMethode, TypeOctets& AReponse,
    const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
    const IPtr<IContexteSerialisation>& AContexte) {
  auto it = FAssociations.find(AGuidService);
  // A listed proxy with no recorded direction is refused too. An unlisted GUID passes this test
  // and is left to the list to handle.
  if (FListeProxies.ProxyRecense(AGuidService) &&
      (it == FAssociations.end() || it->second != apiProxyDelencheInvocateur))
    throw Exception(Format(RS_NotificationRefusee, {AGuidService.VersTexte()}));
  FListeProxies.InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes,
                                 AParametres, AContexte);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  for (const auto& p : FListeProxies.TableauProxies(KTousTypesDeClient)) Dissocier(p);
  FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(
    TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
    TypeAssocProxyInvocateurMultiple AAssoc) {
  for (const auto& p : AGestInvocateursCS->FListeProxies.TableauProxies(KTousTypesDeClient))
    Associer(p, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(
    TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS) {
  for (const auto& p : AGestInvocateursCS->FListeProxies.TableauProxies(KTousTypesDeClient))
    Dissocier(p);
}

}  // namespace tessaron
