// The service of the medical acts of infirmary visits: creation from the
// visit and the act, with no test of its own (the table refuses a second
// row of one pair), deletion, and the array deletion.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationActeMedicalPassageInfirmerie.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationActeMedicalPassageInfirmerie() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationActeMedicalPassageInfirmerie",
      .Interface = IServiceRelationActeMedicalPassageInfirmerie::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationActeMedicalPassageInfirmerie>,
      .Operations = {{.Methode = u"CreerActeMedicalPassageInfirmerie", .Genre = Creation},
                     {.Methode = u"SupprimerActeMedicalPassageInfirmerie",
                      .Genre = Suppression,
                      .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableauPassageActes",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"CreerActeMedicalPassageInfirmerie",
                 .Parametre = u"ANumeroPassageInfirmerie",
                 .Table = &TableSco<&TBaseXiSco::XiPassageInfirmerie>},
                {.Methode = u"CreerActeMedicalPassageInfirmerie",
                 .Parametre = u"ANumeroActeMedical",
                 .Table = &TableSco<&TBaseXiSco::XiActeMedical>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationActeMedicalPassageInfirmerie);

}  // namespace tessaron
