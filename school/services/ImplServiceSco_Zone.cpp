// The service of the establishments' zones (IServiceZone). The table refuses
// change and deletion of the predefined zones. A deletion first gives zone 0,
// one by one through their services, to the establishments and the pupils'
// orientation wishes in the zone (each service needed only when such rows
// exist), in the deletion's level. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

namespace service_zone {

constexpr auto& Zones = TableSco<&TBaseXiSco::XiZone>;

void ViderEtablissements(TBaseXiSco* B, uint32_t AZone) {
  for (uint32_t n : ArticlesDontChampVaut(B->XiEtablissement(), u"NumeroZone", AZone))
    ServiceRequis<IServiceEtablissement>(B)->ModifierZone(n, 0);
}

void ViderVoeux(TBaseXiSco* B, uint32_t AZone) {
  for (uint32_t n : ArticlesDontChampVaut(B->XiOrientationEleve(), u"NumeroZone", AZone))
    ServiceRequis<IServiceOrientationEleve>(B)->ModifierZone(n, 0);
}

void ViderZone(TAppelDeclare& a) {
  ViderEtablissements(a.Base, a.Numero);
  ViderVoeux(a.Base, a.Numero);
}

}  // namespace service_zone

const TDeclarationService& DeclarationServiceZone() {
  using enum TypeOperationDeclaree;
  using namespace service_zone;
  static const TDeclarationService d{
      .Nom = u"TServiceZone",
      .Interface = IServiceZone::IID,
      .Table = &Zones,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &ViderZone},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &ViderZone}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceZone);

}  // namespace tessaron
