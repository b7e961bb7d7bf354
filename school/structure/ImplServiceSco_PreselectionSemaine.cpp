// The week preselections service of a base (IServicePreselectionSemaine),
// called by the clients: named week sets, the name unique (the table's
// key). Setters and deletions check that the record may be modified or
// deleted. Rights are checked at dispatch. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_PreselectionSemaine.h"
#include "school/model/timetable/TableSco_PreselectionSemaine.h"

namespace tessaron {

namespace service_preselection_semaine {
constexpr auto& Preselections = TableSco<&TBaseXiSco::XiPreselectionSemaine>;
}  // namespace service_preselection_semaine

const TDeclarationService& DeclarationServicePreselectionSemaine() {
  using enum TypeOperationDeclaree;
  using namespace service_preselection_semaine;
  static const TDeclarationService d{
      .Nom = u"TServicePreselectionSemaine",
      .Interface = IServicePreselectionSemaine::IID,
      .Table = &Preselections,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierDomaine", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePreselectionSemaine);

}  // namespace tessaron
