// The first languages service of a base (IServiceLV1), called by the
// clients and the national import. A deletion first deletes the
// establishments' relations to the language through their service (needed
// only when one names it, else "Service non recensé" undoes the deletion).
// Rights are checked at dispatch. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_LV1.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/model/life/TablesScoEleves.h"

namespace tessaron {

namespace service_lv1 {

constexpr auto& LV1s = TableSco<&TBaseXiSco::XiLV1>;

void LibererLV1(TAppelDeclare& a) {
  if (auto l = ArticlesDontChampVaut(a.Base->XiRelationEtablissementLV1(), u"NumeroLV1", a.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationEtablissementLV1>(a.Base)->SupprimerTableau(l,
                                                                              OOT_AnnulerSiErreur);
}

}  // namespace service_lv1

const TDeclarationService& DeclarationServiceLV1() {
  using enum TypeOperationDeclaree;
  using namespace service_lv1;
  static const TDeclarationService d{
      .Nom = u"TServiceLV1",
      .Interface = IServiceLV1::IID,
      .Table = &LV1s,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererLV1}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLV1);

}  // namespace tessaron
