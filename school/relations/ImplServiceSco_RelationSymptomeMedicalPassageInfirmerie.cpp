// The service of the symptoms of infirmary visits: creation from the visit
// and the symptom, with no test of its own (the table refuses a second row
// of one pair), deletion, and the array deletion.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/model/life/TablesScoInfirmerie.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationSymptomeMedicalPassageInfirmerie() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSymptomeMedicalPassageInfirmerie",
      .Interface = IServiceRelationSymptomeMedicalPassageInfirmerie::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationSymptomeMedicalPassageInfirmerie>,
      .Operations = {{.Methode = u"CreerSymptomeMedicalPassageInfirmerie", .Genre = Creation},
                     {.Methode = u"SupprimerSymptomeMedicalPassageInfirmerie",
                      .Genre = Suppression,
                      .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableauPassageSymptomes",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"CreerSymptomeMedicalPassageInfirmerie",
                 .Parametre = u"ANumeroPassageInfirmerie",
                 .Table = &TableSco<&TBaseXiSco::XiPassageInfirmerie>},
                {.Methode = u"CreerSymptomeMedicalPassageInfirmerie",
                 .Parametre = u"ANumeroSymptomeMedical",
                 .Table = &TableSco<&TBaseXiSco::XiSymptomeMedical>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSymptomeMedicalPassageInfirmerie);

}  // namespace tessaron
