// The elements of the pupils' dossiers (IServiceElementDossier). A dossier's
// publication follows its elements: publishing an element publishes its
// dossier, unpublishing the last published element of a dossier unpublishes
// it; only the dossier's own elements count, whatever other dossiers hold
// the same event. Deleting an element leaves its event. Main thread only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/model/life/TablesScoDossiersEleves.h"

namespace tessaron {

namespace service_element_dossier {

constexpr auto& ElementsDossier = TableSco<&TBaseXiSco::XiElementDossier>;

bool UnElementPublie(TXiElementDossier* t, uint32_t ADossier) {
  const std::vector<uint32_t> l = t->ListerParDossier(ADossier);
  return std::any_of(l.begin(), l.end(), [t](uint32_t n) { return t->GetPublicationWeb(n); });
}

void PublierElement(TAppelDeclare& a) {
  TXiElementDossier* t = a.Base->XiElementDossier();
  TypeElementDossier e;
  t->LireExistant(a.Numero, e);
  e.PublicationWeb = *static_cast<const bool*>(a.Parametre(u"AEstPublie"));
  t->Modifier(a.Numero, e);
  const uint32_t d = e.NumeroDossier;
  TXiDossier* td = a.Base->XiDossier();
  if (!td->ArticleExiste(d)) return;
  const bool LDossierPublie = td->EstPublieSurWeb(d);
  if (e.PublicationWeb && !LDossierPublie)
    ServiceRequis<IServiceDossier>(a.Base)->ModifierPublicationWeb(d, true, false);
  else if (LDossierPublie && !UnElementPublie(t, d))
    ServiceRequis<IServiceDossier>(a.Base)->ModifierPublicationWeb(d, false, false);
}

}  // namespace service_element_dossier

const TDeclarationService& DeclarationServiceElementDossier() {
  using enum TypeOperationDeclaree;
  using namespace service_element_dossier;
  static const TDeclarationService d{
      .Nom = u"TServiceElementDossier",
      .Interface = IServiceElementDossier::IID,
      .Table = &ElementsDossier,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierPublicationWeb",
                      .Genre = Modification,
                      .ControlerParDefaut = false,
                      .Remplacer = &PublierElement},
                     {.Methode = u"ModifierPublicationWebTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Remplacer = &PublierElement},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceElementDossier);

}  // namespace tessaron
