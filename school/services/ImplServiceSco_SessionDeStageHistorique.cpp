// The past internship sessions' service of a base
// (IServiceSessionDeStageHistorique): made whole, never changed; a deletion
// hands its internships to the internships' service, one with a current
// session only losing its link, any other going with all that hangs on it.
// Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_SessionDeStageHistorique.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_session_de_stage_historique {

constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionDeStageHistorique>;
constexpr auto& Types = TableSco<&TBaseXiSco::XiTypeDeStage>;

void AvantSuppression(TAppelDeclare& a) {
  if (auto l = a.Base->XiStage()->ListerParSessionStageHistorique(a.Numero); !l.empty())
    ServiceRequis<IServiceStage>(a.Base)->EnleverSessionHistoriqueDeTableauStages(
        l, OOT_AnnulerSiErreur);
}

}  // namespace service_session_de_stage_historique

const TDeclarationService& DeclarationServiceSessionDeStageHistorique() {
  using enum TypeOperationDeclaree;
  using namespace service_session_de_stage_historique;
  static const TDeclarationService d{
      .Nom = u"TServiceSessionDeStageHistorique",
      .Interface = IServiceSessionDeStageHistorique::IID,
      .Table = &Sessions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"Creer", u"ANumeroTypeDeStage", &Types},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"ASessionDeStageHistorique",
                 .Table = &Sessions,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSessionDeStageHistorique);

}  // namespace tessaron
