// The kinds of infirmary intervention (IServiceTypeInterventionInfirmerie).
// The table refuses the change and deletion of a predefined kind; a kind
// made by Creer is the user's. A deletion first leaves the kind's visits
// without a kind through the visits' service, in the deletion's level.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_TypeInterventionInfirmerie.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

namespace service_type_intervention_infirmerie {

void DeLUtilisateur(TAppelDeclare& a) {
  static_cast<TypeTypeInterventionInfirmerie*>(a.Enregistrement)->OrigineCreation =
      OCTIII_Utilisateur;
}

}  // namespace service_type_intervention_infirmerie

const TDeclarationService& DeclarationServiceTypeInterventionInfirmerie() {
  using namespace service_type_intervention_infirmerie;
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceTypeInterventionInfirmerie",
      .Interface = IServiceTypeInterventionInfirmerie::IID,
      .Table = &TableSco<&TBaseXiSco::XiTypeInterventionInfirmerie>,
      .AvantCreer = &DeLUtilisateur,
      .Setters = {{u"ModifierLibelle", nullptr}},
      .SettersControles = true,
      .SuppressionControlee = true,
      .References = {{&TableSco<&TBaseXiSco::XiPassageInfirmerie>, u"NumeroTypeIntervention",
                      ParArticle<IServicePassageInfirmerie,
                                 &IServicePassageInfirmerie::ModifierTypeIntervention>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceTypeInterventionInfirmerie);

}  // namespace tessaron
