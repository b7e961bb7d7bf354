// The punishments' service (IServicePunition): the whole record rewritten
// (a subject's deletion clears its subject so), and the setters the
// detention entry calls, the length and the multiple flag. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {

namespace service_punition {

TXiClientServeur_* Punitions(TBaseXiSco* b) {
  return b->XiPunition();
}

}  // namespace service_punition

const TDeclarationService& DeclarationServicePunition() {
  using enum TypeOperationDeclaree;
  using namespace service_punition;
  static const TDeclarationService d{
      .Nom = u"TServicePunition",
      .Interface = IServicePunition::IID,
      .Table = &Punitions,
      .Operations = {{.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierDuree",
                      .Genre = Modification,
                      .Champ = u"DureePunition",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierRetenueMultiple", .Genre = Modification}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePunition);

}  // namespace tessaron
