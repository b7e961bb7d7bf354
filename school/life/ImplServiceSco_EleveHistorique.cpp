// The historic pupils' service (IServiceEleveHistorique): a creation from
// the names, birth date and national number, the deletion of a historic
// pupil nothing refers to, and its array form. No cascade. Main thread
// only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {

namespace service_eleve_historique {

constexpr auto& ElevesHistoriques = TableSco<&TBaseXiSco::XiEleveHistorique>;

}  // namespace service_eleve_historique

const TDeclarationService& DeclarationServiceEleveHistorique() {
  using enum TypeOperationDeclaree;
  using namespace service_eleve_historique;
  static const TDeclarationService d{
      .Nom = u"TServiceEleveHistorique",
      .Interface = IServiceEleveHistorique::IID,
      .Table = &ElevesHistoriques,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEleveHistorique);

}  // namespace tessaron
