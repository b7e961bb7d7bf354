/*
 * Routes an incoming call to the proxy list its identifier names. Invoquer resolves the list with
 * ListeAppelee, then InvoquerDansListe checks the method's declared right when FAutorisation is
 * set, and runs the call through the list or the multicast manager. Registered lists are held by
 * plain pointer, so each must stay alive until RetirerListeProxies withdraws it.
 */
#include "invocation/Interlocuteur.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/DroitsServices.h"
#include "invocation/Ressources.h"

namespace tessaron {

// Method indices start at 3 while the table starts at 0: index 5 reads entry 2. An unknown service
// or an index outside the table gives an empty text, which InvoquerDansListe refuses when it
// checks rights.
UString DroitDeclare(const TGUID& AGuidService, int32_t AIndiceMethode) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuidService);
  if (!LInterface || AIndiceMethode < 3) return {};
  const auto& LMethodes = LInterface->Methodes();
  const auto LIndice = static_cast<size_t>(AIndiceMethode) - 3;
  return LIndice < LMethodes.size() ? LMethodes[LIndice].Droit : UString();
}

TInterlocuteur::TInterlocuteur(uint32_t ATypeDeClient)
    : TObjetInterfacable(true), FTypeDeClient(ATypeDeClient) {}

TInterlocuteur::~TInterlocuteur() {
  if (FGestInvocateursCS) FGestInvocateursCS->ViderListeProxies();
}

void TInterlocuteur::RecenserListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (!AListe) return;
  // emplace does not replace an entry: on a duplicate identifier the first list stays registered
  // and the second raises the error.
  if (!FListes.emplace(AListe->IdentifiantReseau(), AListe).second)
    throw EListError(
        Format(RS_ListeProxiesDejaRecensee, {AListe->IdentifiantReseau().VersTexte()}));
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe) FListes.erase(AListe->IdentifiantReseau());
}

TListeProxiesServicesInvocables* TInterlocuteur::ListeAppelee(const TGUID& AIdentifiantListe) {
  // The fixed identifiers are tried before the registered lists. Without a manager, the multicast
  // one falls through to FListes, and a nil result becomes an exception in InvoquerDansListe.
  if (AIdentifiantListe == KIdentifiantGestionnaireMulticast && FGestInvocateursCS)
    return &FGestInvocateursCS->ListeProxies();
  if (AIdentifiantListe == KIdentifiantListeProxiesPropre) return FListeProxies.get();
  if (auto it = FListes.find(AIdentifiantListe); it != FListes.end()) return it->second;
  return nullptr;
}

void TInterlocuteur::Invoquer(const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                              TypeOctets& AReponse, const TypeOctets& ADonneesAnnexes,
                              const TypeOctets& AParametres, int32_t AIndiceMethode) {
  InvoquerDansListe(ListeAppelee(AIdentifiantListe), AIdentifiantListe, AGuidService, AReponse,
                    ADonneesAnnexes, AParametres, AIndiceMethode);
}

void TInterlocuteur::InvoquerDansListe(TListeProxiesServicesInvocables* AListe,
                                       const TGUID& AIdentifiantListe, const TGUID& AGuidService,
                                       TypeOctets& AReponse, const TypeOctets& ADonneesAnnexes,
                                       const TypeOctets& AParametres, int32_t AIndiceMethode) {
  if (!AListe) throw Exception(Format(RS_ListeProxiesNonRecensee, {AIdentifiantListe.VersTexte()}));
  if (FAutorisation) {
    // A method that declares no right, or one the list does not hold, is
    // refused to every caller.
    const UString LDroit = DroitDeclare(AGuidService, AIndiceMethode);
    const bool LConnu = GenreDuDroit(LDroit) != TypeGenreDroit::Inconnu;
    // The proxy is looked up only for a known right, and the test below stops at an unknown one
    // before AutoriserInvocation is asked.
    IPtr<IProxyServiceInvocable> LProxy = LConnu ? AListe->GetProxy(AGuidService) : nullptr;
    if (!LConnu || !FAutorisation->AutoriserInvocation(AIdentifiantListe, LProxy.get(),
                                                       AIndiceMethode, LDroit))
      throw Exception(Format(RS_AppelRefuse, {AIndiceMethode, AGuidService.VersTexte()}));
  }
  // The manager's list is recognised by address, so this also holds for a list passed in directly.
  // Its calls go through the manager's own InvoquerViaProxy, not the list's; the first test keeps
  // FListeProxies on the plain path.
  if (AListe != FListeProxies.get() && FGestInvocateursCS &&
      AListe == &FGestInvocateursCS->ListeProxies())
    FGestInvocateursCS->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes,
                                         AParametres, FContexte);
  else
    AListe->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres,
                             FContexte);
}

}  // namespace tessaron
