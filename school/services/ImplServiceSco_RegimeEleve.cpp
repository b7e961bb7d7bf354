// The service of pupils' regimes, meals and boarding (IServiceRegimeEleve).
// A deletion first gives regime 0 to its pupils (their planned meal
// absences kept), then to the national pupil copies one by one, in the
// deletion's level. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_RegimeEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RegimeEleve.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRegimeEleve() {
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceRegimeEleve",
      .Interface = IServiceRegimeEleve::IID,
      .Table = &TableSco<&TBaseXiSco::XiRegimeEleve>,
      .Setters = {{u"ModifierLibelleLong", nullptr},
                  {u"ModifierLibelleCourt", nullptr},
                  {u"ModifierGenre", u"GenreRegime"},
                  {u"ModifierCodeSconet", nullptr},
                  {u"ModifierInternat", nullptr}},
      .References = {{&TableSco<&TBaseXiSco::XiEleve>, u"ScolariteActive.NumeroRegimeEleve",
                      ParTableau<IServiceEleve, &IServiceEleve::ModifierRegimeTableau, false>()},
                     {&TableSco<&TBaseXiSco::XiEleveGEP>, u"InfoAnneeEnCours.NumeroRegimeEleve",
                      ParModele<IServiceEleveGEPDirect, TypeEleveGEP,
                                &IServiceEleveGEPDirect::ModifierSurModele>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRegimeEleve);

}  // namespace tessaron
