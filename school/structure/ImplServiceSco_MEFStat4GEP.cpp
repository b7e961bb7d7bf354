// The MEFStat4 service of a base (IServiceMEFStat4GEP), called by the
// clients and the national import: creation, the teacher-allowance flag
// (existence alone checked) and deletion, which first gives the national
// MEF that name the code none, through their service (needed only when
// one does). Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_MEFGEP.h"
#include "school/interfaces/structure/ServiceSco_MEFStat4GEP.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MEFStat4GEP.h"

namespace tessaron {

namespace service_mefstat4gep {

void LibererMEFStat4(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  if (auto l = ArticlesDontChampVaut(B->XiMEFGEP(), u"NumeroMEFStat4", AAppel.Numero); !l.empty())
    ServiceRequis<IServiceMEFGEP>(B)->ModifierMEFStat4Tableau(l, 0, OOT_AnnulerSiErreur);
}

constexpr auto& MEFStat4s = TableSco<&TBaseXiSco::XiMEFStat4GEP>;

}  // namespace service_mefstat4gep

const TDeclarationService& DeclarationServiceMEFStat4GEP() {
  using enum TypeOperationDeclaree;
  using namespace service_mefstat4gep;
  static const TDeclarationService d{
      .Nom = u"TServiceMEFStat4GEP",
      .Interface = IServiceMEFStat4GEP::IID,
      .Table = &MEFStat4s,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierIndemnitePP",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEFStat4},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererMEFStat4}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMEFStat4GEP);

}  // namespace tessaron
