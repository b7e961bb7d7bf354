// The inspector-discipline relations (IServiceRelationInspecteurDiscipline),
// in process only: made one by one, deleted with their discipline or
// inspector. The table refuses a second relation of one inspector and
// discipline. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"

namespace tessaron {

namespace relation_inspecteur_discipline {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationInspecteurDiscipline();
}

}  // namespace relation_inspecteur_discipline

const TDeclarationService& DeclarationServiceRelationInspecteurDiscipline() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationInspecteurDiscipline",
      .Interface = IServiceRelationInspecteurDiscipline::IID,
      .Table = &relation_inspecteur_discipline::Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationInspecteurDiscipline);

}  // namespace tessaron
