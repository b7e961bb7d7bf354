// The service of the grading periods of grading services: creation (the
// period 0 or an existing one), the one-field setters, the whole-record
// rewrite. A deletion first deletes the row's pupils' bonuses, going on past
// those that refuse; the pupils' ECTS rows belong to a service this base
// does not serve yet, and a row that has some is refused.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"

namespace tessaron {

namespace service_relation_periode_notation_service {

void SupprimerBonusEtECTS(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LBonus = ArticlesDontChampVaut(
      B->XiRelationEleveService(), u"NumeroRelationPeriodeNotationService", AAppel.Numero);
  if (!LBonus.empty())
    ServiceRequis<IServiceRelationEleveService>(B)->SupprimerTableau(LBonus, OOT_ContinuerSiErreur);
  if (!ArticlesDontChampVaut(B->XiECTSEleve(), u"NumeroRelationPeriodeNotationService",
                             AAppel.Numero)
           .empty())
    throw EOperationNonApplicable(
        Format(Charger(RS_ServiceNonRecense), {UString(u"IServiceECTSEleve")}));
}

}  // namespace service_relation_periode_notation_service

const TDeclarationService& DeclarationServiceRelationPeriodeNotationService() {
  using namespace service_relation_periode_notation_service;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Periodes = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiPeriodeNotation(); };
  auto Services = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiService(); };
  std::vector<TOperationDeclaree> LOperations = {
      {.Methode = u"CreerSurModele", .Genre = CreationSurModele},
      {.Methode = u"Creer", .Genre = Creation},
      {.Methode = u"Modifier", .Genre = ModificationSurModele, .ControlerParDefaut = false}};
  for (const char16_t* m :
       {u"ModifierPeriodeActive", u"ModifierMoyenneParSousMatiere",
        u"ModifierRefBulletinSurLaClasse", u"ModifierAvecBonus", u"ModifierUniquementNotesSupA10",
        u"ModifierCoefficientService", u"ModifierCoefficientNoteHaute",
        u"ModifierCoefficientNoteBasse", u"ModifierArrondi", u"ModifierArrondiMoyClasseGroupe"})
    LOperations.push_back({.Methode = m, .Genre = Modification, .ControlerParDefaut = false});
  LOperations.push_back({.Methode = u"ModifierNombreECTS", .Genre = Modification});
  LOperations.push_back(
      {.Methode = u"ModifierSeuilECTS", .Genre = Modification, .Champ = u"SeuilAcquisitionECTS"});
  LOperations.push_back(
      {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerBonusEtECTS});
  LOperations.push_back({.Methode = u"SupprimerTableau",
                         .Genre = Suppression,
                         .Tableau = true,
                         .Avant = &SupprimerBonusEtECTS});
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPeriodeNotationService",
      .Interface = IServiceRelationPeriodeNotationService::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* {
        return b->XiRelationPeriodeNotationService();
      },
      .Operations = LOperations,
      .Liens = {{u"Creer", u"ANumeroPeriodeNotation", Periodes, ZeroOuExistant},
                {u"Creer", u"ANumeroService", Services, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPeriodeNotationService);

}  // namespace tessaron
