// The service modalities service of a base (IServiceModaliteService), called by the clients, the
// initial-record creator of its table and the national import. The
// predefined entries can be neither relabelled nor deleted; a deletion
// first gives the teachers that hold the entry none, through the teachers'
// service (needed only when one holds it, else "Service non recensé" undoes
// the deletion). Rights are checked at dispatch. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_ModaliteService.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_ModaliteService.h"

namespace tessaron {

namespace service_modalite_service {

constexpr auto& Table = TableSco<&TBaseXiSco::XiModaliteService>;

void Detacher(TAppelDeclare& a) {
  if (auto l = ArticlesDontChampVaut(a.Base->XiProfesseur(), u"NumeroModaliteService", a.Numero);
      !l.empty())
    ServiceRequis<IServiceProfesseur>(a.Base)->ModifierModaliteServiceTableau(l, 0,
                                                                              OOT_AnnulerSiErreur);
}

}  // namespace service_modalite_service

const TDeclarationService& DeclarationServiceModaliteService() {
  using enum TypeOperationDeclaree;
  using namespace service_modalite_service;
  static const TDeclarationService d{
      .Nom = u"TServiceModaliteService",
      .Interface = IServiceModaliteService::IID,
      .Table = &Table,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &Detacher}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceModaliteService);

}  // namespace tessaron
