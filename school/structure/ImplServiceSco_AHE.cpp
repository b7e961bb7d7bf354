// The activities outside teaching of a base (IServiceAHE), called by the
// clients and by the national import. The setters check existence alone;
// a deletion first deletes the teachers' links to the activity. Rights are
// checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_AHE.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"

namespace tessaron {

namespace service_ahe {

void LibererAHE(TAppelDeclare& a) {
  const std::vector<uint32_t> l = a.Base->XiRelationProfAHE()->ListerParAHE(a.Numero);
  if (!l.empty())
    ServiceRequis<IServiceRelationProfAHE>(a.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

constexpr auto& Activites = TableSco<&TBaseXiSco::XiAHE>;

}  // namespace service_ahe

const TDeclarationService& DeclarationServiceAHE() {
  using enum TypeOperationDeclaree;
  using namespace service_ahe;
  auto Champ = [](const char16_t* AMethode) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .ControlerParDefaut = false};
  };
  auto Tableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .ControlerParDefaut = false};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceAHE",
      .Interface = IServiceAHE::IID,
      .Table = &Activites,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     Champ(u"ModifierCode"),
                     Champ(u"ModifierLibelle"),
                     Champ(u"ModifierLibelleLong"),
                     Champ(u"ModifierGenre"),
                     Tableau(u"ModifierGenreTableau", u"Genre"),
                     Champ(u"ModifierDepuisGEP"),
                     Tableau(u"ModifierDepuisGEPTableau", u"DepuisGEP"),
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererAHE}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAHE);

}  // namespace tessaron
