// The service of the speciality-option pairs an establishment offers:
// creation (the pair checked, then the establishment), deletion of a
// deletable row and the array deletion (successes counted). No transaction
// of its own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationOptionEtablissement.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationOptionEtablissement() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Paires = &TableSco<&TBaseXiSco::XiRelationSpecialiteOption>;
  auto Etablissements = &TableSco<&TBaseXiSco::XiEtablissement>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationOptionEtablissement",
      .Interface = IServiceRelationOptionEtablissement::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationOptionEtablissement>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroRelationSpecialiteOption", Paires, Existant},
                {u"Creer", u"ANumeroEtablissement", Etablissements, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationOptionEtablissement);

}  // namespace tessaron
