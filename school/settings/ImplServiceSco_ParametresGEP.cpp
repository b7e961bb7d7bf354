// The national management exchange parameters' service: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresGEP.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_g_e_p {
using I = IServiceParametresGEP;
using J = IParametresGEPRW;
using R = TReglagesParametres<I, J>;

// Each row binds an operation's name, its interface method and the setter that receives the
// argument unchanged. The three must be kept in step: a row pairing a method with another setter
// of the same argument type would still compile.
const TDeclarationServiceParametres& Declaration() {
  // A function-local static, so concurrent first calls still build the table once.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresGEP",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresGEP>,
      {
          R::Reglage(u"ModifierConformiteMEFSDepuisGEP", &I::ModifierConformiteMEFSDepuisGEP,
                     &J::SetConformiteMEFSDepuisGEP),
          R::Reglage(u"ModifierNumeroServiceGEPAGenerer", &I::ModifierNumeroServiceGEPAGenerer,
                     &J::SetNumeroServiceGEPAGenerer),
          R::Reglage(u"ModifierBaseCreeeAPartirDePROECO", &I::ModifierBaseCreeeAPartirDePROECO,
                     &J::SetBaseCreeeAPartirDePROECO),
      }};
  return d;
}

}  // namespace parametres_g_e_p

// The name is distinct within tessaron, which lets the registration below refer to this table
// alone.
const TDeclarationServiceParametres& DeclarationServiceParametresGEP() {
  return parametres_g_e_p::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresGEP);

}  // namespace tessaron
