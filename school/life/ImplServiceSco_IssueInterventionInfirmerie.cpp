// The service of the outcomes of infirmary visits (IServiceIssueIntervention
// Infirmerie). Every outcome made through it is a users' one, whatever the
// record given says; the table refuses to change or delete the three
// predefined outcomes. Deleting an outcome clears it from its visits.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_IssueInterventionInfirmerie.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

namespace service_issue_infirmerie {

constexpr auto& Issues = TableSco<&TBaseXiSco::XiIssueInterventionInfirmerie>;

void OrigineUtilisateur(TAppelDeclare& a) {
  static_cast<TypeIssueInterventionInfirmerie*>(a.Enregistrement)->OrigineCreation =
      OCIII_Utilisateur;
}

void RetirerDesPassages(TAppelDeclare& a) {
  IPtr<IServicePassageInfirmerie> s = ServiceRequis<IServicePassageInfirmerie>(a.Base);
  for (uint32_t v : a.Base->XiPassageInfirmerie()->ListerParIssueIntervention(a.Numero))
    s->ModifierIssueIntervention(v, 0);
}

}  // namespace service_issue_infirmerie

const TDeclarationService& DeclarationServiceIssueInterventionInfirmerie() {
  using enum TypeOperationDeclaree;
  using namespace service_issue_infirmerie;
  static const TDeclarationService d{
      .Nom = u"TServiceIssueInterventionInfirmerie",
      .Interface = IServiceIssueInterventionInfirmerie::IID,
      .Table = &Issues,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &OrigineUtilisateur},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &OrigineUtilisateur},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RetirerDesPassages},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &RetirerDesPassages}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AIssueInterventionInfirmerie",
                 .Table = &Issues,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIssueInterventionInfirmerie);

}  // namespace tessaron
