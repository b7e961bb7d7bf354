// The super-subjects (IServiceSurMatiere): creation from a record or from a
// label, the label rewritten. No transaction of their own. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_SurMatiere.h"
#include "school/model/structure/TableSco_SurMatiere.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSurMatiere() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceSurMatiere",
      .Interface = IServiceSurMatiere::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiSurMatiere(); },
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSurMatiere);

}  // namespace tessaron
