// The exit regimes' service of a base (IServiceRegimeSortie). The table's
// default exit regime, the one every new pupil takes (a pupil's stored form
// requires its exit regime), is refused change and deletion; the
// regimes' initial-record creator makes it through Creer. A deletion first
// moves the regime's pupils, then its national pupil copies one by one, to
// the default exit regime, in the deletion's level. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RegimeSortie.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRegimeSortie() {
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceRegimeSortie",
      .Interface = IServiceRegimeSortie::IID,
      .Table = &TableSco<&TBaseXiSco::XiRegimeSortie>,
      .CreerSurModele = false,
      .Setters = {{u"ModifierCode", nullptr}, {u"ModifierDescription", nullptr}},
      .SettersControles = true,
      .SuppressionControlee = true,
      .References = {{&TableSco<&TBaseXiSco::XiEleve>, u"ScolariteActive.NumeroRegimeSortie",
                      ParTableau<IServiceEleve, &IServiceEleve::ModifierRegimeSortieTableau>()},
                     {&TableSco<&TBaseXiSco::XiEleveGEP>, u"InfoAnneeEnCours.NumeroRegimeSortie",
                      ParModele<IServiceEleveGEPDirect, TypeEleveGEP,
                                &IServiceEleveGEPDirect::ModifierSurModele>()}},
      .Valeur = [](TBaseXiSco* b) { return b->XiRegimeSortie()->NumeroRegimeStandard(); },
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRegimeSortie);

}  // namespace tessaron
