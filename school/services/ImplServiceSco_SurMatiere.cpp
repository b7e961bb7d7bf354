// The super-subjects (IServiceSurMatiere): creation from a record or from a
// label, the label rewritten, with no transaction of their own. A deletion
// takes the super-subject off the grading services that carry it (they
// stay), in its own level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SurMatiere.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/structure/TableSco_SurMatiere.h"

namespace tessaron {

namespace service_sur_matiere {

void OterDesServices(TAppelDeclare& a) {
  IPtr<IServiceService> s = ServiceRequis<IServiceService>(a.Base);
  for (uint32_t n : a.Base->XiService()->ListerServicesDeSurMatiere(a.Numero))
    s->ModifierSurMatiere(n, 0);
}

}  // namespace service_sur_matiere

const TDeclarationService& DeclarationServiceSurMatiere() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceSurMatiere",
      .Interface = IServiceSurMatiere::IID,
      .Table = &TableSco<&TBaseXiSco::XiSurMatiere>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &service_sur_matiere::OterDesServices},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &service_sur_matiere::OterDesServices}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSurMatiere);

}  // namespace tessaron
