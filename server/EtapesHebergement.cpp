// The server's step for the hosting information: kept in the settings file.
// The connected clients are not told of its changes: no order carries them
// yet, and they read it again through the hosting service.
#include "server/ApplicationServeurKIV.h"
#include "service/InfosHebergement.h"

namespace tessaron {

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerInfosHebergement() {
  return Nouveau<TInfosHebergementServeur>(FParametres, nullptr);
}

}  // namespace tessaron
