// The server's start-up steps of the state service's adapter and of the
// monitoring report (Demarrer 17, after the publication adapter).
#include "server/ApplicationServeurKIV.h"
#include "server/AuxSWEtatServeur.h"
#include "server/ImplInfosSurveillanceServeurDonneesSco.h"

namespace tessaron {

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerAuxSWEtatServeur() {
  return Nouveau<TAuxSWEtatServeurSco>();
}

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerInfosSurveillanceServeur() {
  return Nouveau<TInfosSurveillanceServeurDonneesSco>();
}

}  // namespace tessaron
