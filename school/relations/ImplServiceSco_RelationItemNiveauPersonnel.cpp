// The service of the staff members who follow an item's level in a class: the frame's creation,
// its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveauPersonnel.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_item_niveau_personnel {

constexpr auto& Classe = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Personnel = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& RelationItemNiveau = TableSco<&TBaseXiSco::XiRelationItemNiveau>;
constexpr auto& RelationItemNiveauPersonnel = TableSco<&TBaseXiSco::XiRelationItemNiveauPersonnel>;

}  // namespace lien_niveau_item_niveau_personnel

const TDeclarationService& DeclarationServiceRelationItemNiveauPersonnel() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationItemNiveauPersonnel", IServiceRelationItemNiveauPersonnel::IID,
      &lien_niveau_item_niveau_personnel::RelationItemNiveauPersonnel,
      {u"ATableauPersonnels", u"NumeroPersonnel"},
      {{u"ANumeroPersonnel", &lien_niveau_item_niveau_personnel::Personnel},
       {u"ATableauPersonnels.Elements", &lien_niveau_item_niveau_personnel::Personnel},
       {u"ANumeroRelationItemNiveau", &lien_niveau_item_niveau_personnel::RelationItemNiveau},
       {u"ANumeroClasse", &lien_niveau_item_niveau_personnel::Classe}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationItemNiveauPersonnel);

}  // namespace tessaron
