// The sub-families of the families that group resources
// (IServiceSousFamille). A deletion first deletes the family relations that
// place elements in the sub-family through their service, in the
// deletion's level; the array form counts no success and keeps the
// sub-families deleted before a failure. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/settings/ServiceSco_SousFamille.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSousFamille() {
  static const TDeclarationService d = [] {
    TDeclarationService r = DeclarerListeReference({
        .Nom = u"TServiceSousFamille",
        .Interface = IServiceSousFamille::IID,
        .Table = &TableSco<&TBaseXiSco::XiSousFamille>,
        .CreerSurModele = false,
        .Setters = {{u"ModifierNom", nullptr}},
        .TableauSansSucces = true,
        .TableauGarderPrecedents = true,
        .References = {{&TableSco<&TBaseXiSco::XiRelationFamille>, u"NumeroSousFamille",
                        ParSuppressionTableau<IServiceRelationFamille,
                                              &IServiceRelationFamille::SupprimerTableau>()}},
    });
    r.Liens.push_back({u"Creer", u"ANumeroFamille", &TableSco<&TBaseXiSco::XiFamille>});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSousFamille);

}  // namespace tessaron
