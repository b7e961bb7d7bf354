// The medical symptoms an infirmary visit records (IServiceSymptomeMedical).
// The table refuses the change and deletion of a predefined symptom. A
// deletion first deletes the symptom's visit links one by one through
// their service, in the deletion's level; the visits stay. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSymptomeMedical() {
  using IRelation = IServiceRelationSymptomeMedicalPassageInfirmerie;
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceSymptomeMedical",
      .Interface = IServiceSymptomeMedical::IID,
      .Table = &TableSco<&TBaseXiSco::XiSymptomeMedical>,
      .Setters = {{u"ModifierLibelle", nullptr}},
      .SettersControles = true,
      .SuppressionControlee = true,
      .References =
          {{&TableSco<&TBaseXiSco::XiRelationSymptomeMedicalPassageInfirmerie>,
            u"NumeroSymptomeMedical",
            ParSuppression<IRelation, &IRelation::SupprimerSymptomeMedicalPassageInfirmerie>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSymptomeMedical);

}  // namespace tessaron
