// The service of the responsibles' situations (IServiceSituation). A
// deletion first deletes the situation's profession links, then gives
// situation 0 to the responsibles and to the national responsible copies
// that hold it, in the deletion's level; there is no array deletion. Main
// thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfessionSituation.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/people/ServiceSco_Situation.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSituation() {
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceSituation",
      .Interface = IServiceSituation::IID,
      .Table = &TableSco<&TBaseXiSco::XiSituation>,
      .Setters = {{u"ModifierLibelleLong", nullptr},
                  {u"ModifierLibelleCourt", nullptr},
                  {u"ModifierCodeSconet", nullptr}},
      .Tableau = false,
      .References =
          {{&TableSco<&TBaseXiSco::XiRelationProfessionSituation>, u"NumeroSituation",
            ParSuppressionTableau<IServiceRelationProfessionSituation,
                                  &IServiceRelationProfessionSituation::SupprimerTableau>()},
           {&TableSco<&TBaseXiSco::XiResponsable>, u"NumeroSituation",
            ParTableau<IServiceResponsable, &IServiceResponsable::ModifierSituationTableau>()},
           {&TableSco<&TBaseXiSco::XiResponsableGEP>, u"NumeroSituation",
            ParTableau<IServiceResponsableGEP,
                       &IServiceResponsableGEP::ModifierSituationTableau>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSituation);

}  // namespace tessaron
