// The service of the levels a competence item is worked at, once per language subject (0: none):
// the frame's creation, its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveau.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_item_niveau {

constexpr auto& Competence = TableSco<&TBaseXiSco::XiCompetence>;
constexpr auto& Matiere = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& Niveau = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& RelationItemNiveau = TableSco<&TBaseXiSco::XiRelationItemNiveau>;

}  // namespace lien_niveau_item_niveau

const TDeclarationService& DeclarationServiceRelationItemNiveau() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationItemNiveau", IServiceRelationItemNiveau::IID,
      &lien_niveau_item_niveau::RelationItemNiveau, {u"ATableauItems", u"NumeroItem"},
      {{u"ANumeroNiveau", &lien_niveau_item_niveau::Niveau},
       {u"ANumeroItem", &lien_niveau_item_niveau::Competence},
       {u"ATableauItems.Elements", &lien_niveau_item_niveau::Competence},
       {u"ANumeroMatiereLVE", &lien_niveau_item_niveau::Matiere}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationItemNiveau);

}  // namespace tessaron
