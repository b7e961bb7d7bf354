/*
 * Carries four change flags from a client to the server and turns them into marks when the order
 * is executed. The two parameter methods must stay mirror images, as the stream holds bare
 * Booleans that only their order tells apart.
 */
#include "server/OrdreNotificationChangementKIV.h"

#include "foundation/serialisation/Serialisation.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(TOrdreNotificationChangementKIV);

// The inherited parameters go first, and DeserialiserParametres reads them first too.
void TOrdreNotificationChangementKIV::SerialiserParametres(IFormatter* AFormateur) {
  TRequeteReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireBooleen(ChangementKIV);
  AFormateur->EcrireBooleen(ChangementAbsences);
  AFormateur->EcrireBooleen(ChangementGAEV);
  AFormateur->EcrireBooleen(ChangementRessources);
}

void TOrdreNotificationChangementKIV::DeserialiserParametres(IFormatter* AFormateur) {
  TRequeteReseau::DeserialiserParametres(AFormateur);
  AFormateur->LireBooleen(ChangementKIV);
  AFormateur->LireBooleen(ChangementAbsences);
  AFormateur->LireBooleen(ChangementGAEV);
  AFormateur->LireBooleen(ChangementRessources);
}

void TOrdreNotificationChangementKIV::DeclarerClasse() {
  TObjetSerialisable::DeclarerMetaInfoClasse(ClasseStatique());
}

void TOrdreNotificationChangementKIV::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  IPtr<INotificationChgtKIV> LNotification = GetNotificationChgtKIV();
  if (!LNotification) return;
  const bool LDrapeaux[] = {ChangementKIV, ChangementAbsences, ChangementGAEV,
                            ChangementRessources};
  // The position in LDrapeaux is the change number given to the notification, so reordering the
  // array would mark the wrong kinds.
  for (uint8_t i = 0; i < 4; ++i)
    if (LDrapeaux[i]) LNotification->MarquerChangement(i);
}

}  // namespace tessaron
