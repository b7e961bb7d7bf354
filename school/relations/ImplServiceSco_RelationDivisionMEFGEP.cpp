// The national MEFs of the national divisions: creation, deletion and the
// array deletion (successes not counted), the frame's alone. No
// transaction of its own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationDivisionMEFGEP() {
  using enum TypeOperationDeclaree;
  auto Divisions = &TableSco<&TBaseXiSco::XiDivisionGEP>;
  auto MEF = &TableSco<&TBaseXiSco::XiMEFGEP>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDivisionMEFGEP",
      .Interface = IServiceRelationDivisionMEFGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationDivisionMEFGEP>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroDivision", Divisions}, {u"Creer", u"ANumeroMEF", MEF}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDivisionMEFGEP);

}  // namespace tessaron
