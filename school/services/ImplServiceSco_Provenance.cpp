// The service of where pupils come from (IServiceProvenance). A deletion
// first gives origin 0 to the pupils, then to the national pupil copies one
// by one, that name it, in the deletion's level. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_Provenance.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_Provenance.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceProvenance() {
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceProvenance",
      .Interface = IServiceProvenance::IID,
      .Table = &TableSco<&TBaseXiSco::XiProvenance>,
      .Setters = {{u"ModifierLibelleLong", nullptr},
                  {u"ModifierLibelleCourt", nullptr},
                  {u"ModifierCodeSconet", nullptr}},
      .References = {{&TableSco<&TBaseXiSco::XiEleve>, u"NumeroProvenance",
                      ParTableau<IServiceEleve, &IServiceEleve::ModifierProvenanceTableau>()},
                     {&TableSco<&TBaseXiSco::XiEleveGEP>, u"NumeroProvenance",
                      ParModele<IServiceEleveGEPDirect, TypeEleveGEP,
                                &IServiceEleveGEPDirect::ModifierSurModele>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceProvenance);

}  // namespace tessaron
