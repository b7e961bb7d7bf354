// The opinions on orientation wishes (IServiceAvisOrientation): unique
// texts, none protected; a deletion still referenced is refused by the
// table.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AvisOrientation.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace service_avis_orientation {

// Describes the service as data only: the declaration names the operations on the opinions' table,
// and no hook runs before, after or instead of them.
constexpr auto& AvisOrientation = TableSco<&TBaseXiSco::XiAvisOrientation>;

}  // namespace service_avis_orientation

const TDeclarationService& DeclarationServiceAvisOrientation() {
  using namespace service_avis_orientation;
  using enum TypeOperationDeclaree;
  // Built on the first call and returned by reference after that, so the registration and later
  // callers share one object. The two deletions have the same kind; the Tableau flag marks the one
  // that takes a list.
  static const TDeclarationService d{
      .Nom = u"TServiceAvisOrientation",
      .Interface = IServiceAvisOrientation::IID,
      .Table = &AvisOrientation,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAvisOrientation);

}  // namespace tessaron
