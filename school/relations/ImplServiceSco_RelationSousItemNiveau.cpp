// The service of the levels a sub-item is worked at: the frame's creation,
// its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveau.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_sous_item_niveau {

constexpr auto& Niveau = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& RelationSousItemNiveau = TableSco<&TBaseXiSco::XiRelationSousItemNiveau>;
constexpr auto& SousItem = TableSco<&TBaseXiSco::XiSousItem>;

}  // namespace lien_niveau_sous_item_niveau

const TDeclarationService& DeclarationServiceRelationSousItemNiveau() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationSousItemNiveau", IServiceRelationSousItemNiveau::IID,
      &lien_niveau_sous_item_niveau::RelationSousItemNiveau,
      {u"ATableauSousItems", u"NumeroSousItem"},
      {{u"ANumeroNiveau", &lien_niveau_sous_item_niveau::Niveau},
       {u"ANumeroSousItem", &lien_niveau_sous_item_niveau::SousItem},
       {u"ATableauSousItems.Elements", &lien_niveau_sous_item_niveau::SousItem}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSousItemNiveau);

}  // namespace tessaron
