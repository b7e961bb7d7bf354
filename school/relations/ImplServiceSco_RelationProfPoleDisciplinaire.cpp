// The teacher-pole relations (IServiceRelationProfPoleDisciplinaire), in
// process only: made by the pole's teachers, deleted with the pole. The
// table refuses a second relation of one teacher and pole. Main thread
// only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"

namespace tessaron {

namespace relation_prof_pole {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationProfPoleDisciplinaire();
}

}  // namespace relation_prof_pole

const TDeclarationService& DeclarationServiceRelationProfPoleDisciplinaire() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfPoleDisciplinaire",
      .Interface = IServiceRelationProfPoleDisciplinaire::IID,
      .Table = &relation_prof_pole::Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfPoleDisciplinaire);

}  // namespace tessaron
