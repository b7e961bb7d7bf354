// The subject alignments service of a base
// (IServiceAlignementMatierePrevisionnel), called by the clients and by the
// alignments' service. The whole-record ModifierSurModele checks the
// model's references; a deletion first detaches the forecast services of
// the subject alignment and deletes its teacher forecasts. Rights are
// checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace service_alignement_matiere_prev {

// Runs before each deletion of a subject alignment, with its number in a.Numero. The forecast
// services survive, only losing their link, while the teacher forecasts are deleted. Both go
// through their own services rather than straight to the tables, so the rules declared there
// apply.
void LibererAlignementMatiere(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  constexpr auto O = OOT_AnnulerSiErreur;
  // The numbers are held in a local vector, so the change below, which alters the very field they
  // were selected on, does not disturb the list.
  const std::vector<uint32_t> LServices =
      B->XiServicePrevisionnel()->ListerParAlignementMatiere(a.Numero);
  // The 0 passed as the new subject alignment means none. An empty list skips the call, and with
  // it the need for that service to be present.
  if (!LServices.empty())
    ServiceRequis<IServiceServicePrevisionnel>(B)->ModifierAlignementMatierePrevisionnelTableau(
        LServices, 0, O);
  // These rows are deleted rather than set to 0. As with the services, OOT_AnnulerSiErreur makes
  // one failure cancel the array instead of leaving it half done.
  const std::vector<uint32_t> LProfs =
      B->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(a.Numero);
  if (!LProfs.empty())
    ServiceRequis<IServiceProfesseurPrevisionnel>(B)->SupprimerTableau(LProfs, O);
}

// References with static lifetime: the declaration below keeps the addresses of these three, this
// one as the service's own table, the other two for the link checks of Creer.
constexpr auto& AlignementsMatiere = TableSco<&TBaseXiSco::XiAlignementMatierePrevisionnel>;
constexpr auto& Alignements = TableSco<&TBaseXiSco::XiAlignementPrevisionnel>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

}  // namespace service_alignement_matiere_prev

// Describes the service as data: the operations, the parameters to check against other tables, and
// the hook to run before a deletion. Supprimer and SupprimerTableau each name
// LibererAlignementMatiere; a deletion declared without it would leave forecast services and
// teacher forecasts pointing at a number that is gone.
const TDeclarationService& DeclarationServiceAlignementMatierePrevisionnel() {
  using enum TypeOperationDeclaree;
  using namespace service_alignement_matiere_prev;
  // Built once, at the first call, and returned by reference afterwards. Creer needs the
  // ChampsDesParametres entry because its parameter ANumeroAlignementPrevisionnel does not bear
  // the name of the field it fills, NumeroAlignementPrev.
  static const TDeclarationService d{
      .Nom = u"TServiceAlignementMatierePrevisionnel",
      .Interface = IServiceAlignementMatierePrevisionnel::IID,
      .Table = &AlignementsMatiere,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroAlignementPrevisionnel",
                                               u"NumeroAlignementPrev"}}},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererAlignementMatiere},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererAlignementMatiere}},
      .Liens = {{u"Creer", u"ANumeroMatiere", &Matieres, TypeControleLien::Existant},
                {u"Creer", u"ANumeroAlignementPrevisionnel", &Alignements,
                 TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAlignementMatierePrevisionnel);

}  // namespace tessaron
