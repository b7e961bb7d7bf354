// The server application's steps of the update-service client: the client
// made and started (Initialiser 24), the start-up check that may end the
// start (Demarrer 4), and the channel let go before the client's removal.
#include "foundation/objets/DictionnaireExtensions.h"
#include "server/EtapesServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/update/CanalSvcMaj.h"
#include "service/update/ClientSvcMaj.h"

namespace tessaron {

// The update service's account comes from the server's settings (none by
// default: root alone may stop the server for an update).
IPtr<IInterface> TEtapesServeur::CreerClientSvcMaj(TRiruzuzeridErizediRaz& A) {
  DefinirCompteServiceMaj(A.FParametres ? LireCompteServiceMaj(A.FParametres->GetRacine())
                                        : std::nullopt);
  TypeParamClientSvcMaj LDefaut;
  LDefaut.OptionsMaj = {osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion};
  LDefaut.HeureMaj = 0;
  LDefaut.MajDemarrage = true;
  auto LClient = Nouveau<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(A.FInformation, true, LDefaut);
  return IPtr<IInterface>(static_cast<IClientSvcMaj*>(
      Nouveau<TClientSvcMajNonGraphiquePrincipal>(IPtr<IClientBasNiveauSvcMaj>(LClient)).get()));
}

bool TRiruzuzeridErizediRaz::VerifierMiseAJourAuDemarrage() {
  IPtr<IClientSvcMajPrincipal> LClient = GetClientSvcMajPrincipal();
  return LClient && LClient->VerifierMiseAJour(true);
}

IPtr<IClientBasNiveauSvcMaj> TEtapesServeur::ClientBasNiveauSvcMaj() {
  auto* c = dynamic_cast<TClientSvcMaj*>(GetClientSvcMaj().get());
  return c ? c->ClientBasNiveau() : nullptr;
}

bool TEtapesServeur::ArretPourMiseAJourDemande() {
  auto* c = dynamic_cast<TClientBasNiveauSvcMaj*>(ClientBasNiveauSvcMaj().get());
  return c && c->ArretDemande();
}

void TEtapesServeur::LibererClientSvcMaj() {
  if (auto* c = dynamic_cast<TClientBasNiveauSvcMaj*>(ClientBasNiveauSvcMaj().get())) c->Fermer();
}

}  // namespace tessaron
