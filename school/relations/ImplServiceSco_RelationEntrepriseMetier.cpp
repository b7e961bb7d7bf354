// The service of the trades of the host companies: creation from the
// company and the trade, the two setters, deletion and the array deletion.
// The table refuses a second row of one (company, trade) pair. No
// transaction of its own for a scalar operation: its writes belong to the
// caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationEntrepriseMetier.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationEntrepriseMetier() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Entreprises = &TableSco<&TBaseXiSco::XiEntreprise>;
  auto Metiers = &TableSco<&TBaseXiSco::XiMetier>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEntrepriseMetier",
      .Interface = IServiceRelationEntrepriseMetier::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationEntrepriseMetier>,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierEntreprise", .Genre = Modification, .Champ = u"NumeroEntreprise"},
           {.Methode = u"ModifierMetier", .Genre = Modification, .Champ = u"NumeroMetier"},
           {.Methode = u"Supprimer", .Genre = Suppression},
           {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEntreprise", Entreprises, Existant},
                {u"Creer", u"ANumeroMetier", Metiers, Existant},
                {u"ModifierEntreprise", u"ANumeroEntreprise", Entreprises, Existant},
                {u"ModifierMetier", u"ANumeroMetier", Metiers, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEntrepriseMetier);

}  // namespace tessaron
