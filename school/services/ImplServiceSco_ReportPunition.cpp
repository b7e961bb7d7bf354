// The postponements of detentions (IServiceReportPunition): the empty one an
// occurrence gets when it is postponed, the whole record, the setters of
// date, place, location, supervisors and outcome, and the deletion that
// first detaches every occurrence pointing at it. None opens a transaction
// of its own but the deletion; the arrays keep the elements done before a
// failing one. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

namespace service_report_punition {

// Each alias names the TableSco instance picked by a pointer to a member of TBaseXiSco, so no open
// base is needed here. The declaration below stores their addresses.
constexpr auto& Reports = TableSco<&TBaseXiSco::XiReportPunition>;
constexpr auto& Lieux = TableSco<&TBaseXiSco::XiLieuDossier>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

// Serves as the Remplacer of both the single and the array supervisor operations. It always sets
// the two numbers together, so a caller changing one must pass the current value of the other or
// lose it.
void ModifierSurveillants(TAppelDeclare& a) {
  TXiReportPunition* t = a.Base->XiReportPunition();
  // The stored record is read first because Modifier receives a whole record: date, place and the
  // other fields go back as they were.
  TypeReportPunition r = t->Article(a.Numero);
  // Parameters are fetched by name, so these strings must stay the same as those in the Liens rows
  // of both supervisor operations.
  r.NumeroPersonnelSurveillant = Parametre<uint32_t>(a, u"ANumeroPersonnelSurveillant");
  r.NumeroProfesseurSurveillant = Parametre<uint32_t>(a, u"ANumeroProfesseurSurveillant");
  t->Modifier(a.Numero, r);
}

// Runs as the Avant step of both deletions, while the postponement still exists, so that no
// occurrence keeps the number of a deleted record.
void DetacherProgrammations(TAppelDeclare& a) {
  const auto L = a.Base->XiProgrammationPunition()->ListerParReport(a.Numero);
  // With nothing to detach, the occurrence service isn't requested at all.
  if (L.empty()) return;
  IPtr<IServiceProgrammationPunition> s = ServiceRequis<IServiceProgrammationPunition>(a.Base);
  // Zero means no postponement. If occurrences 40 and 41 point at postponement 12, deleting 12
  // first calls (40, 0), then (41, 0).
  for (uint32_t n : L) s->ModifierReportPunition(n, 0);
}

}  // namespace service_report_punition

const TDeclarationService& DeclarationServiceReportPunition() {
  using enum TypeOperationDeclaree;
  using namespace service_report_punition;
  // Built on the first call and shared by later ones, so the returned reference stays valid. Liens
  // rows are matched to operations by method name, which is why the array variant repeats both
  // supervisor rows: a new or renamed operation needs its own. ModifierLieu accepts 0, meaning no
  // location, or an existing number.
  static const TDeclarationService d{
      .Nom = u"TServiceReportPunition",
      .Interface = IServiceReportPunition::IID,
      .Table = &Reports,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierDateReport", .Genre = Modification},
           {.Methode = u"ModifierPlace", .Genre = Modification, .Champ = u"PlaceReport"},
           {.Methode = u"ModifierLieu", .Genre = Modification, .Champ = u"NumeroLieuDossier"},
           {.Methode = u"ModifierSurveillants",
            .Genre = Modification,
            .Remplacer = &ModifierSurveillants},
           {.Methode = u"ModifierSurveillantsTableau",
            .Genre = Modification,
            .Tableau = true,
            .GarderPrecedents = true,
            .Remplacer = &ModifierSurveillants},
           {.Methode = u"ModifierEtat", .Genre = Modification},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherProgrammations},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GarderPrecedents = true,
            .Avant = &DetacherProgrammations}},
      .Liens = {{.Methode = u"ModifierLieu",
                 .Parametre = u"ANumeroLieu",
                 .Table = &Lieux,
                 .Controle = TypeControleLien::ZeroOuExistant},
                {u"ModifierSurveillants", u"ANumeroPersonnelSurveillant", &Personnels},
                {u"ModifierSurveillants", u"ANumeroProfesseurSurveillant", &Professeurs},
                {u"ModifierSurveillantsTableau", u"ANumeroPersonnelSurveillant", &Personnels},
                {u"ModifierSurveillantsTableau", u"ANumeroProfesseurSurveillant", &Professeurs},
                {.Methode = u"CreerSurModele",
                 .Parametre = u"AReportPunition",
                 .Table = &Reports,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceReportPunition);

}  // namespace tessaron
