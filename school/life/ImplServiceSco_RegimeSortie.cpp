// The exit regimes' service of a base (IServiceRegimeSortie): the creation
// that the regimes' initial-record creator calls for the empty regime, the
// standard one every new pupil takes (a pupil's stored form requires its
// exit regime). The rest of the interface comes with the regimes' Part.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/model/life/TableSco_RegimeSortie.h"

namespace tessaron {

namespace service_regime_sortie {

TXiClientServeur_* RegimesSortie(TBaseXiSco* b) {
  return b->XiRegimeSortie();
}

}  // namespace service_regime_sortie

const TDeclarationService& DeclarationServiceRegimeSortie() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRegimeSortie",
      .Interface = IServiceRegimeSortie::IID,
      .Table = &service_regime_sortie::RegimesSortie,
      .Operations = {{.Methode = u"Creer", .Genre = Creation}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRegimeSortie);

}  // namespace tessaron
