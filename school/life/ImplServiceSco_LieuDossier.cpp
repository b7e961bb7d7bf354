// The places of dossiers, detentions and internship follow-ups
// (IServiceLieuDossier). Deleting a place clears it, through each owner's
// setter, from the dossiers, the detention schedulings, the postponements
// and the follow-ups, which all stay. The services of later subsystems are
// asked for only when there is something to hand them. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_LieuDossier.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/interfaces/life/ServiceSco_SuiviStage.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_lieu_dossier {

constexpr auto& LieuxDossier = TableSco<&TBaseXiSco::XiLieuDossier>;

// Each article of the list through the owner's setter AVider (the service,
// the article).
template <class I, class F>
void ViderLieu(TBaseXiSco* B, const std::vector<uint32_t>& AArticles, F&& AVider) {
  if (AArticles.empty()) return;
  IPtr<I> s = ServiceRequis<I>(B);
  for (uint32_t n : AArticles) AVider(s.get(), n);
}

void RetirerLieuDesArticles(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t l = a.Numero;
  ViderLieu<IServiceDossier>(B, B->XiDossier()->ListerParLieu(l),
                             [](IServiceDossier* s, uint32_t n) { s->ModifierLieu(n, 0); });
  ViderLieu<IServiceProgrammationPunition>(
      B, B->XiProgrammationPunition()->ListerParLieu(l),
      [](IServiceProgrammationPunition* s, uint32_t n) { s->ModifierLieu(n, 0); });
  ViderLieu<IServiceReportPunition>(
      B, B->XiReportPunition()->ListerParLieu(l),
      [](IServiceReportPunition* s, uint32_t n) { s->ModifierLieu(n, 0); });
  ViderLieu<IServiceSuiviStage>(
      B, B->XiSuiviStage()->ListerParLieuDossier(l),
      [](IServiceSuiviStage* s, uint32_t n) { s->ModifierLieuDossier(n, 0); });
}

}  // namespace service_lieu_dossier

const TDeclarationService& DeclarationServiceLieuDossier() {
  using enum TypeOperationDeclaree;
  using namespace service_lieu_dossier;
  static const TDeclarationService d{
      .Nom = u"TServiceLieuDossier",
      .Interface = IServiceLieuDossier::IID,
      .Table = &LieuxDossier,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RetirerLieuDesArticles},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &RetirerLieuDesArticles}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLieuDossier);

}  // namespace tessaron
