// The forecast parameters' service: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresPrevisionnel.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_previsionnel {
using I = IServiceParametresPrevisionnel;
using J = IParametresPrevisionnelRW;
using R = TReglagesParametres<I, J>;

// The table is made at the first call and shared by later ones; C++ guards the first construction
// of a local static against concurrent calls.
const TDeclarationServiceParametres& Declaration() {
  // Method and setter names do not always match here: ModifierCalculParClassePrevDesPreferences
  // goes to SetCalculParClassePrev, ModifierColsMasqueesDesPreferences to SetColsMasquees, and
  // ModifierTotalDGH and ModifierTotalHS to SetValeurTotalDGH and SetValeurTotalHS. The string
  // names the method of I, not the setter, so renaming a setter leaves the string as it is.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresPrevisionnel",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresPrevisionnel>,
      {
          R::Reglage(u"ModifierCalculParClassePrevDesPreferences",
                     &I::ModifierCalculParClassePrevDesPreferences, &J::SetCalculParClassePrev),
          R::Reglage(u"ModifierColsMasqueesDesPreferences", &I::ModifierColsMasqueesDesPreferences,
                     &J::SetColsMasquees),
          R::Reglage(u"ModifierAffecterServicesSansDiscipline",
                     &I::ModifierAffecterServicesSansDiscipline,
                     &J::SetAffecterServicesSansDiscipline),
          R::Reglage(u"ModifierTenirCompteIndisposRepartition",
                     &I::ModifierTenirCompteIndisposRepartition,
                     &J::SetTenirCompteIndisposRepartition),
          R::Reglage(u"ModifierTotalDGH", &I::ModifierTotalDGH, &J::SetValeurTotalDGH),
          R::Reglage(u"ModifierTotalHS", &I::ModifierTotalHS, &J::SetValeurTotalHS),
          R::Reglage(u"ModifierNombreElevesParClasseParDefaut",
                     &I::ModifierNombreElevesParClasseParDefaut,
                     &J::SetNombreElevesParClasseParDefaut),
          R::Reglage(u"ModifierNombreElevesParGroupeParDefaut",
                     &I::ModifierNombreElevesParGroupeParDefaut,
                     &J::SetNombreElevesParGroupeParDefaut),
      }};
  return d;
}

}  // namespace parametres_previsionnel

// Wraps the nested Declaration under a name of its own, since the other settings services use the
// name Declaration too.
const TDeclarationServiceParametres& DeclarationServiceParametresPrevisionnel() {
  return parametres_previsionnel::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresPrevisionnel);

}  // namespace tessaron
