// The kinds of infirmary intervention (IServiceTypeInterventionInfirmerie).
// The table refuses the change and deletion of a predefined kind; a kind
// made by Creer is the user's. A deletion first leaves the kind's visits
// without a kind through the visits' service, in the deletion's level.
// Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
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

void DetacherVisites(TAppelDeclare& a) {
  for (uint32_t v : a.Base->XiPassageInfirmerie()->ListerParTypeIntervention(a.Numero))
    ServiceRequis<IServicePassageInfirmerie>(a.Base)->ModifierTypeIntervention(v, 0);
}

}  // namespace service_type_intervention_infirmerie

const TDeclarationService& DeclarationServiceTypeInterventionInfirmerie() {
  using enum TypeOperationDeclaree;
  using namespace service_type_intervention_infirmerie;
  static const TDeclarationService d{
      .Nom = u"TServiceTypeInterventionInfirmerie",
      .Interface = IServiceTypeInterventionInfirmerie::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* {
        return b->XiTypeInterventionInfirmerie();
      },
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &DeLUtilisateur},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherVisites},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &DetacherVisites}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceTypeInterventionInfirmerie);

}  // namespace tessaron
