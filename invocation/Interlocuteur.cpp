#include "invocation/Interlocuteur.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/Ressources.h"

namespace tessaron {

UString DroitDeclare(const TGUID& AGuidService, int32_t AIndiceMethode) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuidService);
  if (!LInterface || AIndiceMethode < 3) return {};
  const auto& LMethodes = LInterface->Methodes();
  const auto LIndice = static_cast<size_t>(AIndiceMethode) - 3;
  return LIndice < LMethodes.size() ? LMethodes[LIndice].Droit : UString();
}

TInterlocuteur::TInterlocuteur(uint32_t ATypeDeClient) : TObjetInterfacable(true), FTypeDeClient(ATypeDeClient) {}

TInterlocuteur::~TInterlocuteur() {
  if (FGestInvocateursCS) FGestInvocateursCS->ViderListeProxies();
}

void TInterlocuteur::RecenserListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (!AListe) return;
  if (!FListes.emplace(AListe->IdentifiantReseau(), AListe).second)
    throw EListError(Format(RS_ListeProxiesDejaRecensee, {AListe->IdentifiantReseau().VersTexte()}));
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe) FListes.erase(AListe->IdentifiantReseau());
}

void TInterlocuteur::Invoquer(const TGUID& AIdentifiantListe, const TGUID& AGuidService, TypeOctets& AReponse,
                              const TypeOctets& ADonneesAnnexes, const TypeOctets& AParametres,
                              int32_t AIndiceMethode) {
  TListeProxiesServicesInvocables* LListe = nullptr;
  if (AIdentifiantListe == KIdentifiantGestionnaireMulticast && FGestInvocateursCS)
    LListe = &FGestInvocateursCS->ListeProxies();
  else if (AIdentifiantListe == KIdentifiantListeProxiesPropre)
    LListe = FListeProxies.get();
  else if (auto it = FListes.find(AIdentifiantListe); it != FListes.end())
    LListe = it->second;
  if (!LListe) throw Exception(Format(RS_ListeProxiesNonRecensee, {AIdentifiantListe.VersTexte()}));
  if (FAutorisation) {
    const UString LDroit = DroitDeclare(AGuidService, AIndiceMethode);
    IPtr<IProxyServiceInvocable> LProxy = LDroit.empty() ? nullptr : LListe->GetProxy(AGuidService);
    if (LDroit.empty() || !FAutorisation->AutoriserInvocation(AIdentifiantListe, LProxy.get(), AIndiceMethode, LDroit))
      throw Exception(Format(RS_AppelRefuse, {AIndiceMethode, AGuidService.VersTexte()}));
  }
  if (LListe != FListeProxies.get() && FGestInvocateursCS && LListe == &FGestInvocateursCS->ListeProxies())
    FGestInvocateursCS->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres,
                                         FContexte);
  else
    LListe->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres, FContexte);
}

}  // namespace tessaron
