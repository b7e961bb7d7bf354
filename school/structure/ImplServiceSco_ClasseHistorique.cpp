// The class history service of a base (IServiceClasseHistorique): the name
// and level of a class that no longer exists, created and deleted here, with
// no cascade (the classes service moves the history entries first). Rights
// are checked at dispatch. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ClasseHistorique.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceClasseHistorique() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceClasseHistorique",
      .Interface = IServiceClasseHistorique::IID,
      .Table = &TableSco<&TBaseXiSco::XiClasseHistorique>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroNiveau", &TableSco<&TBaseXiSco::XiNiveau>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceClasseHistorique);

}  // namespace tessaron
