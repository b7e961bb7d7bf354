// The actors of the pupils' dossiers (IServiceActeurDossier): whole-record
// creation and rewrite, and the deletion that clears the actor from the
// dossiers where it is victim or witness. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_ActeurDossier.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {

namespace service_acteur_dossier {

constexpr auto& ActeursDossier = TableSco<&TBaseXiSco::XiActeurDossier>;

void RetirerActeurDesDossiers(TAppelDeclare& a) {
  TXiDossier* t = a.Base->XiDossier();
  const std::vector<uint32_t> LVictime = t->ListerParVictime(a.Numero);
  const std::vector<uint32_t> LTemoin = t->ListerParTemoin(a.Numero);
  if (LVictime.empty() && LTemoin.empty()) return;
  IPtr<IServiceDossier> s = ServiceRequis<IServiceDossier>(a.Base);
  for (uint32_t d : LVictime) s->ModifierVictime(d, 0);
  for (uint32_t d : LTemoin) s->ModifierTemoin(d, 0);
}

}  // namespace service_acteur_dossier

const TDeclarationService& DeclarationServiceActeurDossier() {
  using enum TypeOperationDeclaree;
  using namespace service_acteur_dossier;
  static const TDeclarationService d{
      .Nom = u"TServiceActeurDossier",
      .Interface = IServiceActeurDossier::IID,
      .Table = &ActeursDossier,
      .Operations = {{.Methode = u"Creer", .Genre = CreationSurModele},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &RetirerActeurDesDossiers},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &RetirerActeurDesDossiers}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceActeurDossier);

}  // namespace tessaron
