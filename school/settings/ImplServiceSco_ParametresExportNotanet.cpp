// The exam marks export parameters' service.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresExportNotanet.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_export_notanet {
using I = IServiceParametresExportNotanet;
using J = IParametresExportNotanetRW;
using R = TReglagesParametres<I, J>;

// Both rows hand the argument straight to a setter of the set, with no Avant check and no
// EnTransaction, as each operation makes a single write.
const TDeclarationServiceParametres& Declaration() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresExportNotanet",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresExportNotanet>,
      {
          R::Reglage(u"ModifierOptionExportMMNonCalculees", &I::ModifierOptionExportMMNonCalculees,
                     &J::SetOptionExportMMNonCalculees),
          R::Reglage(u"ModifierOptionExportMMFacultative", &I::ModifierOptionExportMMFacultative,
                     &J::SetOptionExportMMFacultative),
      }};
  return d;
}

}  // namespace parametres_export_notanet

// Forwards to the inner Declaration, a name that other services reuse and that the namespace keeps
// apart.
const TDeclarationServiceParametres& DeclarationServiceParametresExportNotanet() {
  return parametres_export_notanet::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresExportNotanet);

}  // namespace tessaron
