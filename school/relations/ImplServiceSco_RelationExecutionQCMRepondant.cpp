// The respondents of quiz runs (IServiceRelationExecutionQCMRepondant): a
// row made from a record (the respondent by its genre), the felt difficulty
// set, the deletions. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationExecutionQCMRepondant.h"
#include "school/model/grading/TablesScoQCM.h"

namespace tessaron {

namespace relation_execution_qcm_repondant {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationExecutionQCMRepondant>;

}  // namespace relation_execution_qcm_repondant

const TDeclarationService& DeclarationServiceRelationExecutionQCMRepondant() {
  using enum TypeOperationDeclaree;
  using namespace relation_execution_qcm_repondant;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationExecutionQCMRepondant",
      .Interface = IServiceRelationExecutionQCMRepondant::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierRessenti",
                      .Genre = Modification,
                      .Champ = u"RessentiRepondant"},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationExecutionQCMRepondant);

}  // namespace tessaron
