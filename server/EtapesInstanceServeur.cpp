// The instance's steps of the server's start-up: the service manager told
// of the start, the update check that may end it, the instance reserved
// (a second server of the same instance stops and names the first one's
// process) and the service manager told the server runs.
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/DossiersConnus.h"
#include "server/EtapesServeur.h"
#include "service/administration/ImplGestionAdministrationADistance.h"
#include "service/application/ContexteExecution.h"
#include "service/application/InstancesApplication.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

// The process that holds the instance's slot, which it writes just after
// taking it: a start that loses the race by a moment reads it a little later.
int32_t AppServeurPidDetenteur(const UString& ANomInstance) {
  for (int i = 0; i < 10; ++i) {
    if (const int32_t LPid = PidDetenteurInstance(ANomInstance)) return LPid;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return 0;
}

}  // namespace

IPtr<IInterface> TEtapesServeur::DemarrerServiceNT(TRiruzuzeridErizediRaz& A) {
  TSingletonServiceNTCorva::Demarrer(A.FParametresServiceNT, KAppServeurEstimationArret);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::VerifierMiseAJour(TRiruzuzeridErizediRaz& A) {
  if (!A.VerifierMiseAJourAuDemarrage()) return nullptr;
  A.FFinDemandee = true;
  A.Boucle().Quitter();
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::ReserverInstance(TRiruzuzeridErizediRaz& A) {
  const UString LNom =
      Format(u"%s %s", {A.FInformation->GetNomApplication(),
                        DepuisUtf8(std::to_string(A.FInformation->GetVersion().VersionMajeure()))});
  VerifierNombreInstances(true, LNom, A.NombreInstancesMax());
  const UString LInstance = LNom + u" " + A.FContexte->GetNomInstance();
  if (!tessaron::ReserverInstance(LInstance, {}, 1)) {
    TSingletonServiceNTCorva::SignalerRaisonArret(
        TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution);
    // Said, unlike the original's silent stop: a second start is a failure.
    const int32_t LPid = AppServeurPidDetenteur(LInstance);
    const UString LRacine = RepertoireRacineDonnees();
    throw EServeurDejaLance(
        LPid > 0 ? Format(RS_ServeurDejaLance, {A.FContexte->GetNomInstance(), LRacine, LPid})
                 : Format(RS_ServeurDejaLancePidInconnu, {A.FContexte->GetNomInstance(), LRacine}));
  }
  A.Annoncer(
      Format(RS_ServeurDemarrage,
             {A.NomApplication(), A.FInformation->GetVersion().EnChaine(), int32_t(::getpid())}));
  A.Annoncer(
      Format(RS_ServeurRacineInstance, {RepertoireRacineDonnees(), A.FContexte->GetNomInstance()}));
  if (IPtr<IGestionAdministrationADistance> a = GetGestionAdministrationADistance())
    a->Lancer(KLancerEnregistrer);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::SignalerServiceDemarre(TRiruzuzeridErizediRaz&) {
  TSingletonServiceNTCorva::SetStatutDemarre();
  return nullptr;
}

}  // namespace tessaron
