// The medical informations' service of a base (IServiceInfoMedicale). The
// table refuses to change or delete its protected (predefined) items.
// Deleting an information removes it from the medical records.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InfoMedicale.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"

namespace tessaron {

namespace service_info_medicale {

// The getter that gives a base's table of informations. Its address serves twice below, as the
// service's own table and as the table of the CreerSurModele link.
constexpr auto& Infos = TableSco<&TBaseXiSco::XiInfoMedicale>;

// Runs as the Avant hook of both deletions. The relations are found through a.Numero, so they must
// go while that number still designates the information.
void RetirerDesDossiers(TAppelDeclare& a) {
  const std::vector<uint32_t> L = a.Base->XiRelationDossierInfoMedical()->ListerParInfo(a.Numero);
  // An information that no record uses stops here, and the relations' service is not asked for.
  if (L.empty()) return;
  // One array deletion takes the whole list. Its result goes through LeverSiErreur, so that a
  // failure here reaches the deletion that called the hook.
  LeverSiErreur(ServiceRequis<IServiceRelationDossierInfoMedical>(a.Base)->SupprimerTableau(
      L, OOT_AnnulerSiErreur));
}

}  // namespace service_info_medicale

const TDeclarationService& DeclarationServiceInfoMedicale() {
  using enum TypeOperationDeclaree;
  using namespace service_info_medicale;
  // Built once, on the first call; later calls return the same object. No operation sets
  // ControlerParDefaut to false, which leaves the table's refusals in force for protected items.
  static const TDeclarationService d{
      .Nom = u"TServiceInfoMedicale",
      .Interface = IServiceInfoMedicale::IID,
      .Table = &Infos,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierOrigineCreation", .Genre = Modification},
                     {.Methode = u"ModifierAlimentaire", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RetirerDesDossiers},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &RetirerDesDossiers}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"AInfoMedicale",
                 .Table = &Infos,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInfoMedicale);

}  // namespace tessaron
