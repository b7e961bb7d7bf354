// The week labels' service: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresLibelle.h"
#include "school/model/settings/ParametresLibelle.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_libelle {
using I = IServiceParametresLibelle;
using J = IParametresLibelleRW;
using R = TReglagesParametres<I, J>;

// Builds the service's table once and hands out the same object at each call. An entry ties a
// method of I, by name and by member pointer, to the setter of J that carries it out, so the name
// string and the two pointers must change together.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresLibelle",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresLibelle>,
      {
          R::Reglage(u"ModifierLibelleSemaineA", &I::ModifierLibelleSemaineA,
                     &J::SetLibelleSemaineA),
          R::Reglage(u"ModifierLibelleSemaineB", &I::ModifierLibelleSemaineB,
                     &J::SetLibelleSemaineB),
      }};
  return d;
}

}  // namespace parametres_libelle

const TDeclarationServiceParametres& DeclarationServiceParametresLibelle() {
  return parametres_libelle::Declaration();
}

// Passed the function itself, not the table it returns.
TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresLibelle);

}  // namespace tessaron
