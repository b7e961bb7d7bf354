// The printing parameters' service.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresImpression.h"
#include "school/model/settings/ParametresImpression.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_impression {

using I = IServiceParametresImpression;
using J = IParametresImpressionRW;
using R = TReglagesParametres<I, J>;

// One operation carries two sets of options, the service's and the sub-service's. Its row is
// wrapped in EnTransaction so that the two writes stand or fall together.
void OptionsReleve(TAppelParametres&, J& AJeu, const TypeOptionsImpressionServiceReleve& AService,
                   const TypeOptionsImpressionServiceReleve& ASousService) {
  AJeu.SetOptionsImpressionServiceReleve(TypeGenreServiceReleve::ServiceReleve, AService);
  AJeu.SetOptionsImpressionServiceReleve(TypeGenreServiceReleve::SousServiceReleve, ASousService);
}

// Both arguments have the same type, so swapping them would still compile: the first goes to
// Service, the second to SousService.
void OptionsBulletin(TAppelParametres&, J& AJeu,
                     const TypeOptionsImpressionServiceBulletin& AService,
                     const TypeOptionsImpressionServiceBulletin& ASousService) {
  AJeu.SetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin::Service, AService);
  AJeu.SetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin::SousService, ASousService);
}

// Single-value settings go straight to their setters through R::Reglage. The threshold's check
// sets Ignorer rather than throwing, so a 0 raises no refusal and the former threshold stays: with
// 50 stored, 0 leaves 50 and 20 replaces it.
const TDeclarationServiceParametres& Declaration() {
  // Initialised once, even if two threads make the first call together, and constant afterwards,
  // so readers need no lock.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresImpression",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresImpression>,
      {
          R::Reglage(u"ModifierImprimerMoyenneGenerale", &I::ModifierImprimerMoyenneGenerale,
                     &J::SetImprimerMoyenneGenerale),
          R::Reglage(u"ModifierAlarmeSurNombrePages", &I::ModifierAlarmeSurNombrePages,
                     &J::SetAlarmeSurNombrePages),
          // A threshold of 0 is ignored.
          Avant(R::Reglage(u"ModifierSeuilAlarmeSurNombrePages",
                           &I::ModifierSeuilAlarmeSurNombrePages, &J::SetSeuilAlarmeNombrePages),
                [](TAppelParametres& a) { a.Ignorer = a.Argument<uint32_t>(0) == 0; }),
          R::Reglage(u"ModifierImprimerAnnotationServicesReleve",
                     &I::ModifierImprimerAnnotationServicesReleve,
                     &J::SetImprimerAnnotationServiceReleve),
          EnTransaction(R::Code(u"ModifierOptionsImpressionServiceReleve",
                                &I::ModifierOptionsImpressionServiceReleve, &OptionsReleve)),
          R::Reglage(u"ModifierImprimerAnnotationServicesBulletin",
                     &I::ModifierImprimerAnnotationServicesBulletin,
                     &J::SetImprimerAnnotationServiceBulletin),
          EnTransaction(R::Code(u"ModifierOptionsImpressionServiceBulletin",
                                &I::ModifierOptionsImpressionServiceBulletin, &OptionsBulletin)),
      }};
  return d;
}

}  // namespace parametres_impression

// Callers in tessaron reach the table by this name; the inner Declaration must stay qualified, as
// other services define one too.
const TDeclarationServiceParametres& DeclarationServiceParametresImpression() {
  return parametres_impression::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresImpression);

}  // namespace tessaron
