// The server's start-up steps of the state service's adapter and of the
// monitoring report (Demarrer 17, after the publication adapter).
#include "server/AuxSWEtatServeur.h"
#include "server/EtapesServeur.h"
#include "server/ImplInfosSurveillanceServeurDonneesSco.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerAuxSWEtatServeur(TRiruzuzeridErizediRaz&) {
  return Nouveau<TAuxSWEtatServeurSco>();
}

IPtr<IInterface> TEtapesServeur::CreerInfosSurveillanceServeur(TRiruzuzeridErizediRaz&) {
  return Nouveau<TInfosSurveillanceServeurDonneesSco>();
}

}  // namespace tessaron
