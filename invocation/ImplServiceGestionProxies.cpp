/*
 * Serves a peer's request for proxies and, on the calling side, fetches them and hands them out.
 * RecupererProxiesDistants first makes a local proxy of the exchange service, calls through it,
 * then spreads the answer over the proxy list, the multicast manager and the invoker.
 */
#include "invocation/ImplServiceGestionProxies.h"

#include "invocation/ProxyGeneriqueServiceInvocable.h"

namespace tessaron {

IPtr<IProxyServiceInvocable> CreerProxyGestionProxies() {
  IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceGestionProxies>();
  // Added with OR, so the method's other authorisations stay and a repeated call changes nothing
  // more.
  LInfo->GetInfoMethodeDeNom(u"RecupererProxies")->FAutorisationsSpeciales |= KAutorisationCleFixe;
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTypeDeClientJamaisPropose);
}

void TServiceGestionProxies::DeclarerProxies() {
  RecenserProxy(CreerProxyGestionProxies());
}

void TServiceGestionProxies::RecupererProxies(
    uint32_t ATypeDeClient, std::vector<IPtr<IProxyServiceInvocable>>& ATableauProxies,
    IPtr<IGestionDonneesAnnexes>& AGestion,
    std::vector<IPtr<IProxyServiceInvocable>>& ATableauProxiesNotif) {
  ATableauProxies = FListeProxies->TableauProxies(ATypeDeClient);
  AGestion = FListeProxies->FGestionDonneesAnnexes;
  ATableauProxiesNotif = FGestInvocateursCS ? FGestInvocateursCS->TableauProxies(ATypeDeClient)
                                            : std::vector<IPtr<IProxyServiceInvocable>>{};
}

void RecupererProxiesDistants(TListeProxiesServicesInvocables* AListe,
                              const IPtr<IInvocateurService>& AInvocateur,
                              TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS) {
  IPtr<IProxyServiceInvocable> LProxy = CreerProxyGestionProxies();
  // Must precede the call below, which travels through this invoker.
  LProxy->SetInvocateurService(AInvocateur);
  std::vector<IPtr<IProxyServiceInvocable>> LProxies, LProxiesNotif;
  IPtr<IGestionDonneesAnnexes> LGestion;
  As<IServiceGestionProxies>(LProxy)->RecupererProxies(AInvocateur->GetTypeDeClient(), LProxies,
                                                       LGestion, LProxiesNotif);
  for (const auto& p : LProxies) {
    if (!p) continue;
    p->SetInvocateurService(AInvocateur);
    AListe->AjouterProxy(p);
  }
  // The direction is the reverse of DeclarerProxy: here a call arriving on the proxy triggers the
  // local invoker, so the proxy is given no remote one.
  if (AGestInvocateursCS)
    for (const auto& p : LProxiesNotif)
      if (p) AGestInvocateursCS->AjouterProxy(p, apiProxyDelencheInvocateur);
  // Done last, so that a failed remote call leaves the invoker's annex-data manager as it was.
  AInvocateur->SetGestionDonneesAnnexes(LGestion);
}

}  // namespace tessaron
