// The service of the pupils' bonuses per grading service and period: the
// pupil and the period-service row required.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

// Describes a service as data rather than as code: the operations it offers on one table, and the
// parameters that must name an existing row. The description is built on the first call and handed
// out by reference, and the macro below receives the function itself, not the object. The pupil is
// set at creation and has no setter here, while the period-service link can be changed afterwards.
const TDeclarationService& DeclarationServiceRelationEleveService() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Eleves = &TableSco<&TBaseXiSco::XiEleve>;
  auto PeriodesServices = &TableSco<&TBaseXiSco::XiRelationPeriodeNotationService>;
  // Static, so later calls return the same object and the reference stays valid once the function
  // has returned.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveService",
      .Interface = IServiceRelationEleveService::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationEleveService>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierBonus", .Genre = Modification},
                     {.Methode = u"ModifierRelationPeriodeNotationService",
                      .Genre = Modification,
                      .Champ = u"NumeroRelationPeriodeNotationService"},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", Eleves, Existant},
                {u"Creer", u"ANumeroRelationPeriodeNotationService", PeriodesServices, Existant},
                {u"ModifierRelationPeriodeNotationService",
                 u"ANumeroRelationPeriodeNotationService", PeriodesServices, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveService);

}  // namespace tessaron
