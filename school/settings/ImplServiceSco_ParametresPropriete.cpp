// The dates and identifier of a base: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresPropriete.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_propriete {
using I = IServiceParametresPropriete;
using J = IParametresProprietesRW;
using R = TReglagesParametres<I, J>;

// Its static table lives until the program ends, so callers may keep the reference.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresPropriete",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresPropriete>,
      {
          R::Reglage(u"ModifierDateDerniereMAJSMS", &I::ModifierDateDerniereMAJSMS,
                     &J::SetDateDerniereMAJSMS),
          R::Reglage(u"ModifierDateCNIL", &I::ModifierDateCNIL, &J::SetDateCNIL),
          R::Reglage(u"ModifierDateReceptCNIL", &I::ModifierDateReceptCNIL, &J::SetDateReceptCNIL),
          R::Reglage(u"ModifierIdentificateurBase", &I::ModifierIdentificateurBase,
                     &J::SetIdentificateurBase),
      }};
  return d;
}

}  // namespace parametres_propriete

const TDeclarationServiceParametres& DeclarationServiceParametresPropriete() {
  return parametres_propriete::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresPropriete);

}  // namespace tessaron
