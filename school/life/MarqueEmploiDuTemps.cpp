/*
 * Queues an after-commit action that captures nothing and looks the notifier up only when it runs,
 * accepting that none exists.
 */
#include "school/life/MarqueEmploiDuTemps.h"

#include "database/ActionsApresValidation.h"
#include "school/base/BaseXiSco.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

void MarquerEmploiDuTempsModifie(TBaseXiSco* ABase) {
  AjouterActionApresValidation(ABase, [] {
    if (IPtr<INotificationChgtKIV> n = ExtensionNotificationChgtKIV()) n->MarquerChangement(0);
  });
}

}  // namespace tessaron
