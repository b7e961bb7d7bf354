// The correspondences' service of a base (IServiceCorrespondance): one record
// per resource of the timetable product, called by the imports between the
// two products and by the deletions of the resources (subjects, classes).
// A deletion checks the record's existence alone. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/model/structure/TableSco_Correspondance.h"

namespace tessaron {

namespace service_correspondance {

constexpr auto& Correspondances = TableSco<&TBaseXiSco::XiCorrespondance>;

}  // namespace service_correspondance

const TDeclarationService& DeclarationServiceCorrespondance() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceCorrespondance",
      .Interface = IServiceCorrespondance::IID,
      .Table = &service_correspondance::Correspondances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierIdentQRV", .Genre = Modification},
                     {.Methode = u"ModifierIdentQRVTableau",
                      .Genre = Modification,
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCorrespondance);

}  // namespace tessaron
