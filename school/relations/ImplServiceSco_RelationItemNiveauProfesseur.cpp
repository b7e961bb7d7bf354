// The service of the teachers who follow an item's level in a class: the frame's creation,
// its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveauProfesseur.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_item_niveau_professeur {

constexpr auto& Classe = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Professeur = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& RelationItemNiveau = TableSco<&TBaseXiSco::XiRelationItemNiveau>;
constexpr auto& RelationItemNiveauProfesseur =
    TableSco<&TBaseXiSco::XiRelationItemNiveauProfesseur>;

}  // namespace lien_niveau_item_niveau_professeur

const TDeclarationService& DeclarationServiceRelationItemNiveauProfesseur() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationItemNiveauProfesseur", IServiceRelationItemNiveauProfesseur::IID,
      &lien_niveau_item_niveau_professeur::RelationItemNiveauProfesseur,
      {u"ATableauProfesseurs", u"NumeroProfesseur"},
      {{u"ANumeroProfesseur", &lien_niveau_item_niveau_professeur::Professeur},
       {u"ATableauProfesseurs.Elements", &lien_niveau_item_niveau_professeur::Professeur},
       {u"ANumeroRelationItemNiveau", &lien_niveau_item_niveau_professeur::RelationItemNiveau},
       {u"ANumeroClasse", &lien_niveau_item_niveau_professeur::Classe}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationItemNiveauProfesseur);

}  // namespace tessaron
