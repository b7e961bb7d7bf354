// The links of the forecast class structures to the forecast services:
// creation, deletion and the array deletion (no success counted), the frame
// alone. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationStructureServiceClassePrev() {
  using enum TypeOperationDeclaree;
  auto Structures = &TableSco<&TBaseXiSco::XiStructureClassePrev>;
  auto Services = &TableSco<&TBaseXiSco::XiServicePrevisionnel>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationStructureServiceClassePrev",
      .Interface = IServiceRelationStructureServiceClassePrev::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationStructureServiceClassePrev>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroStructure", Structures},
                {u"Creer", u"ANumeroService", Services}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationStructureServiceClassePrev);

}  // namespace tessaron
