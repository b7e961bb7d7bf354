// The service of the first languages an establishment offers: creation
// from a record or from both numbers (the establishment checked, then the
// language), deletion and the array deletion (successes counted). No
// transaction of its own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationEtablissementLV1() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Etablissements = &TableSco<&TBaseXiSco::XiEtablissement>;
  auto Langues = &TableSco<&TBaseXiSco::XiLV1>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEtablissementLV1",
      .Interface = IServiceRelationEtablissementLV1::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationEtablissementLV1>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroEtablissementAccueil",
                                               u"NumeroEtablissement"}}},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroEtablissementAccueil", Etablissements, Existant},
                {u"Creer", u"ANumeroLV1", Langues, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEtablissementLV1);

}  // namespace tessaron
