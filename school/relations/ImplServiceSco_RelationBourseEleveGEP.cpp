// The grants of the national pupils: creation from a record or from both
// numbers (no check beyond the table's), deletion of a deletable row and
// the array deletion (successes counted; under the cancelling policy the
// whole array in one level, a failure undoing the rows deleted before it).
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationBourseEleveGEP() {
  using enum TypeOperationDeclaree;
  auto Eleves = &TableSco<&TBaseXiSco::XiEleveGEP>;
  auto Bourses = &TableSco<&TBaseXiSco::XiBourse>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationBourseEleveGEP",
      .Interface = IServiceRelationBourseEleveGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationBourseEleveGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleveGEP", Eleves}, {u"Creer", u"ANumeroBourse", Bourses}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationBourseEleveGEP);

}  // namespace tessaron
