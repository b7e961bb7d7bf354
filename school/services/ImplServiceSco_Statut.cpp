// The service of the teachers' statuses (IServiceStatut). The predefined
// provisional and permanent statuses are refused change and deletion by
// their table; a predefined origin given by a remote caller needs an
// administrator, so that no one else mints statuses nobody may change. A
// deletion first moves the status's teachers to the predefined permanent
// status through the teachers' service, in the deletion's level; without
// one, the teachers' service refuses status 0 and nothing changes. Main
// thread only.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/frame/ListesReference.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"

namespace tessaron {

namespace service_statut {

void OriginePermise(TAppelDeclare& a) {
  const auto& s = *static_cast<const TypeStatut*>(a.Enregistrement);
  if (s.OrigineCreation != OCST_Utilisateur && !RequeteAutoriseeAArgumentsReserves())
    LeverDroitsInsuffisants();
}

}  // namespace service_statut

const TDeclarationService& DeclarationServiceStatut() {
  using namespace service_statut;
  static const TDeclarationService d = DeclarerListeReference({
      .Nom = u"TServiceStatut",
      .Interface = IServiceStatut::IID,
      .Table = &TableSco<&TBaseXiSco::XiStatut>,
      .AvantCreer = &OriginePermise,
      .AvantCreerSurModele = &OriginePermise,
      .Setters = {{u"ModifierLibelle", nullptr}, {u"ModifierStatut", nullptr}},
      .SettersControles = true,
      .SuppressionControlee = true,
      .Tableau = false,
      .References =
          {{&TableSco<&TBaseXiSco::XiProfesseur>, u"NumeroStatut",
            ParTableau<IServiceProfesseur, &IServiceProfesseur::ModifierStatutTableau>()}},
      .Valeur = [](TBaseXiSco* b) { return b->XiStatut()->GetNumeroStatutDefinitif(); },
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStatut);

}  // namespace tessaron
