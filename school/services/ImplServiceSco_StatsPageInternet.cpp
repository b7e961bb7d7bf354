// The web pages' statistics service of a base (IServiceStatsPageInternet):
// what it is given is stored, nothing counted here; the access count's
// setter changes that field alone. No transaction of its own. Main thread
// only.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_StatsPageInternet.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

namespace service_stats_page_internet {

constexpr auto& StatsPages = TableSco<&TBaseXiSco::XiStatsPageInternet>;

// The tab is stored on one byte.
void OngletDeCreation(TAppelDeclare& a) {
  static_cast<TypeStatsPageInternet*>(a.Enregistrement)->Onglet =
      static_cast<uint8_t>(Parametre<TypeGenreOngletInternet>(a, u"AOnglet"));
}

}  // namespace service_stats_page_internet

const TDeclarationService& DeclarationServiceStatsPageInternet() {
  using namespace service_stats_page_internet;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceStatsPageInternet",
      .Interface = IServiceStatsPageInternet::IID,
      .Table = &StatsPages,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {u"AOnglet"},
                      .Avant = &OngletDeCreation},
                     {.Methode = u"ModifierNombreDAcces", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceStatsPageInternet);

}  // namespace tessaron
