// The service of the teachers who follow a sub-item's level in a class: the frame's creation,
// its array, the deletion of a deletable row and its array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveauProfesseur.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/relations/DeclarationLienNiveau.h"

namespace tessaron {

namespace lien_niveau_sous_item_niveau_professeur {

constexpr auto& Classe = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Professeur = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& RelationSousItemNiveau = TableSco<&TBaseXiSco::XiRelationSousItemNiveau>;
constexpr auto& RelationSousItemNiveauProfesseur =
    TableSco<&TBaseXiSco::XiRelationSousItemNiveauProfesseur>;

}  // namespace lien_niveau_sous_item_niveau_professeur

const TDeclarationService& DeclarationServiceRelationSousItemNiveauProfesseur() {
  static const TDeclarationService d = DeclarationLienNiveau(
      u"TServiceRelationSousItemNiveauProfesseur", IServiceRelationSousItemNiveauProfesseur::IID,
      &lien_niveau_sous_item_niveau_professeur::RelationSousItemNiveauProfesseur,
      {u"ATableauProfesseurs", u"NumeroProfesseur"},
      {{u"ANumeroProfesseur", &lien_niveau_sous_item_niveau_professeur::Professeur},
       {u"ATableauProfesseurs.Elements", &lien_niveau_sous_item_niveau_professeur::Professeur},
       {u"ANumeroRelationSousItemNiveau",
        &lien_niveau_sous_item_niveau_professeur::RelationSousItemNiveau},
       {u"ANumeroClasse", &lien_niveau_sous_item_niveau_professeur::Classe}});
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSousItemNiveauProfesseur);

}  // namespace tessaron
