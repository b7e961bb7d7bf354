// The service of the reasons for not paying the mutual-insurance
// contribution (IServiceRaisonNonCotisationMutuelle). The setter and the
// deletions check the table's refusal (it protects none today). A deletion
// first clears the reason from its pupils, whose contribution stays as it
// was, in the deletion's level. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RaisonNonCotisationMutuelle.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRaisonNonCotisationMutuelle() {
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceRaisonNonCotisationMutuelle",
      .Interface = IServiceRaisonNonCotisationMutuelle::IID,
      .Table = &TableSco<&TBaseXiSco::XiRaisonNonCotisationMutuelle>,
      .CreerSurModele = false,
      .Setters = {{u"ModifierLibelle", nullptr}},
      .SettersControles = true,
      .SuppressionControlee = true,
      .References = {{&TableSco<&TBaseXiSco::XiEleve>, u"NumeroRaisonNonCotisationMutuelle",
                      ParTableau<IServiceEleve,
                                 &IServiceEleve::ModifierRaisonNonCotisationMutuelleTableau>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRaisonNonCotisationMutuelle);

}  // namespace tessaron
