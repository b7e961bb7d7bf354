// The service of the staff members who follow a sub-item's level in a class: the frame's creation,
// its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveauPersonnel.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_sous_item_niveau_personnel {

constexpr auto& Classe = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Personnel = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& RelationSousItemNiveau = TableSco<&TBaseXiSco::XiRelationSousItemNiveau>;
constexpr auto& RelationSousItemNiveauPersonnel =
    TableSco<&TBaseXiSco::XiRelationSousItemNiveauPersonnel>;

}  // namespace lien_niveau_sous_item_niveau_personnel

const TDeclarationService& DeclarationServiceRelationSousItemNiveauPersonnel() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationSousItemNiveauPersonnel", IServiceRelationSousItemNiveauPersonnel::IID,
      &lien_niveau_sous_item_niveau_personnel::RelationSousItemNiveauPersonnel,
      {u"ATableauPersonnels", u"NumeroPersonnel"},
      {{u"ANumeroPersonnel", &lien_niveau_sous_item_niveau_personnel::Personnel},
       {u"ATableauPersonnels.Elements", &lien_niveau_sous_item_niveau_personnel::Personnel},
       {u"ANumeroRelationSousItemNiveau",
        &lien_niveau_sous_item_niveau_personnel::RelationSousItemNiveau},
       {u"ANumeroClasse", &lien_niveau_sous_item_niveau_personnel::Classe}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSousItemNiveauPersonnel);

}  // namespace tessaron
