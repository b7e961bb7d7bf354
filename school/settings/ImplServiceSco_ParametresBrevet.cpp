// The national exam parameters' service.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresBrevet.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_brevet {
using I = IServiceParametresBrevet;
using J = IParametresBrevetRW;
using R = TReglagesParametres<I, J>;

// The rows here are plain ones: each method writes one setting through its setter, with no check
// before, no step after and no transaction around it. A setting that has to update other tables
// would need a Code row or an Apres step, as in the services of the absences and the year.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresBrevet",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresBrevet>,
      {
          R::Reglage(u"ModifierArrondiGeneral", &I::ModifierArrondiGeneral, &J::SetArrondiGeneral),
          R::Reglage(u"ModifierSeuilAffectationMaitrise", &I::ModifierSeuilAffectationMaitrise,
                     &J::SetSeuilAffectationMaitrise),
          R::Reglage(u"ModifierMasquerMatiereHistoireDesArts",
                     &I::ModifierMasquerMatiereHistoireDesArts,
                     &J::SetMasquerMatiereHistoireDesArts),
          R::Reglage(u"ModifierModeCalculEPSBrevet", &I::ModifierModeCalculEPSBrevet,
                     &J::SetModeCalculEPSBrevet),
      }};
  return d;
}

}  // namespace parametres_brevet

// Gives the table a name that is unique in the tessaron namespace, where Declaration alone would
// be ambiguous between services.
const TDeclarationServiceParametres& DeclarationServiceParametresBrevet() {
  return parametres_brevet::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresBrevet);

}  // namespace tessaron
