// The postponements of detentions (IServiceReportPunition): the empty one an
// occurrence gets when it is postponed, the place, and the deletion that
// first detaches every occurrence pointing at it. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {

namespace service_report_punition {

TXiClientServeur_* Reports(TBaseXiSco* b) {
  return b->XiReportPunition();
}
TXiClientServeur_* Lieux(TBaseXiSco* b) {
  return b->XiLieuDossier();
}

void DetacherProgrammations(TAppelDeclare& a) {
  const auto L = a.Base->XiProgrammationPunition()->ListerParReport(a.Numero);
  if (L.empty()) return;
  IPtr<IServiceProgrammationPunition> s = ServiceRequis<IServiceProgrammationPunition>(a.Base);
  for (uint32_t n : L) s->ModifierReportPunition(n, 0);
}

}  // namespace service_report_punition

const TDeclarationService& DeclarationServiceReportPunition() {
  using enum TypeOperationDeclaree;
  using namespace service_report_punition;
  static const TDeclarationService d{
      .Nom = u"TServiceReportPunition",
      .Interface = IServiceReportPunition::IID,
      .Table = &Reports,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLieu", .Genre = Modification, .Champ = u"NumeroLieuDossier"},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherProgrammations}},
      .Liens = {{.Methode = u"ModifierLieu",
                 .Parametre = u"ANumeroLieuDossier",
                 .Table = &Lieux,
                 .Controle = TypeControleLien::ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceReportPunition);

}  // namespace tessaron
