// The service of the host establishments that offer a speciality: creation
// (the speciality checked, then the establishment) and deletion. No transaction of its own: its
// writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationSpecialiteEtablissement() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Specialites = &TableSco<&TBaseXiSco::XiSpecialite>;
  auto Etablissements = &TableSco<&TBaseXiSco::XiEtablissement>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSpecialiteEtablissement",
      .Interface = IServiceRelationSpecialiteEtablissement::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationSpecialiteEtablissement>,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroEtablissementAccueil",
                                               u"NumeroEtablissement"}}},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroSpecialite", Specialites, Existant},
                {u"Creer", u"ANumeroEtablissementAccueil", Etablissements, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSpecialiteEtablissement);

}  // namespace tessaron
