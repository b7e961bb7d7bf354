// The components of a group (classes or class parts): a row created from
// its keys, a row deleted, an array of them. In process only (a local
// proxy): the group services call it. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationGroupeComposante() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationGroupeComposante",
      .Interface = IServiceRelationGroupeComposante::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationGroupeComposante>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationGroupeComposante);

}  // namespace tessaron
