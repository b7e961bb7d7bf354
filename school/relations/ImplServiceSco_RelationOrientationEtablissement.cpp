// The service of the establishments that offer an orientation: creation
// from a record or from both numbers, deletion and the array deletion. No
// transaction of its own for a scalar operation: its writes belong to the
// caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationOrientationEtablissement() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Orientations = &TableSco<&TBaseXiSco::XiOrientation>;
  auto Etablissements = &TableSco<&TBaseXiSco::XiEtablissement>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationOrientationEtablissement",
      .Interface = IServiceRelationOrientationEtablissement::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationOrientationEtablissement>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroOrientation", Orientations, Existant},
                {u"Creer", u"ANumeroEtablissement", Etablissements, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationOrientationEtablissement);

}  // namespace tessaron
