// The links of the forecast services to the subject-MEF relations they
// serve: creation, the two setters (the new service or relation must exist),
// deletion; arrays count no success. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

namespace relation_service_prev_matiere_mef {

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationServicePrevisionnelMatiereMEF>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiServicePrevisionnel>;
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationMatiereMEF>;

}  // namespace relation_service_prev_matiere_mef

const TDeclarationService& DeclarationServiceRelationServicePrevisionnelMatiereMEF() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_service_prev_matiere_mef;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationServicePrevisionnelMatiereMEF",
      .Interface = IServiceRelationServicePrevisionnelMatiereMEF::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierServicePrev",
                      .Genre = Modification,
                      .Champ = u"NumeroServicePrev",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierRelationMatiereMEF",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationMatiereMEF",
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroServicePrev", &Services},
                {u"Creer", u"ANumeroRelationMatiereMEF", &Relations},
                {u"ModifierServicePrev", u"ANumeroService", &Services, Existant},
                {u"ModifierRelationMatiereMEF", u"ANumeroRelationMatiereMEF", &Relations,
                 Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationServicePrevisionnelMatiereMEF);

}  // namespace tessaron
