// The service of the pupils' statuses (IServiceStatutEleve). A deletion
// first clears the status from the pupils' current year, then from their
// previous year, then from the national pupil copies one by one, in the
// deletion's level. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/life/ServiceSco_StatutEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_StatutEleve.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceStatutEleve() {
  auto Eleves = &TableSco<&TBaseXiSco::XiEleve>;
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceStatutEleve",
      .Interface = IServiceStatutEleve::IID,
      .Table = &TableSco<&TBaseXiSco::XiStatutEleve>,
      .Setters = {{u"ModifierLibelleLong", nullptr},
                  {u"ModifierLibelleCourt", nullptr},
                  {u"ModifierCodeSconet", nullptr}},
      .References =
          {{Eleves, u"ScolariteActive.NumeroStatutEleve",
            ParTableau<IServiceEleve, &IServiceEleve::ModifierStatutEleveScolariteActiveTableau>()},
           {Eleves, u"ScolaritePrecedente.NumeroStatutEleve",
            ParTableau<IServiceEleve,
                       &IServiceEleve::ModifierStatutEleveScolaritePrecedenteTableau>()},
           {&TableSco<&TBaseXiSco::XiEleveGEP>, u"InfoAnneeEnCours.NumeroStatutEleve",
            ParModele<IServiceEleveGEPDirect, TypeEleveGEP,
                      &IServiceEleveGEPDirect::ModifierSurModele>()}},
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStatutEleve);

}  // namespace tessaron
