// The column layouts of the orientation statistics by class
// (IServiceModeleOrientation). A new layout takes the table's default
// columns; the whole-record change reaches predefined layouts too, their
// deletion is refused. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ModeleOrientation.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceModeleOrientation() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceModeleOrientation",
      .Interface = IServiceModeleOrientation::IID,
      .Table = &TableSco<&TBaseXiSco::XiModeleOrientation>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceModeleOrientation);

}  // namespace tessaron
