// The service of the specialities of the orientations (IServiceSpecialite).
// A deletion first deletes, one by one through their services, the
// speciality's option and establishment links, then clears the speciality
// from the pupils' orientation entries one by one, which keep their other
// choices; all in the deletion's level. The array form keeps the
// specialities deleted before a failure. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSpecialite() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d = [] {
    TDeclarationService r = DeclarerListeReference({
        .Nom = u"TServiceSpecialite",
        .Interface = IServiceSpecialite::IID,
        .Table = &TableSco<&TBaseXiSco::XiSpecialite>,
        .TableauGarderPrecedents = true,
        .References = {{&TableSco<&TBaseXiSco::XiRelationSpecialiteOption>, u"NumeroSpecialite",
                        ParSuppression<IServiceRelationSpecialiteOption,
                                       &IServiceRelationSpecialiteOption::Supprimer>()},
                       {&TableSco<&TBaseXiSco::XiRelationSpecialiteEtablissement>,
                        u"NumeroSpecialite",
                        ParSuppression<IServiceRelationSpecialiteEtablissement,
                                       &IServiceRelationSpecialiteEtablissement::Supprimer>()},
                       {&TableSco<&TBaseXiSco::XiOrientationEleve>, u"NumeroSpecialite",
                        ParModele<IServiceOrientationEleve, TypeOrientationEleve,
                                  &IServiceOrientationEleve::Modifier>()}},
    });
    r.Operations.push_back(
        {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false});
    r.Liens.push_back({u"Creer", u"ANumeroOrientation", &TableSco<&TBaseXiSco::XiOrientation>,
                       TypeControleLien::Existant});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSpecialite);

}  // namespace tessaron
