// The previous school years of a base (IServiceAnneePrecedente): a year
// created as given (the table refuses a label another year holds) and
// deleted once it may be. Rights are checked at dispatch. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AnneePrecedente.h"
#include "school/model/life/TableSco_AnneePrecedente.h"

namespace tessaron {

namespace service_annee_precedente {

constexpr auto& Annees = TableSco<&TBaseXiSco::XiAnneePrecedente>;

}  // namespace service_annee_precedente

const TDeclarationService& DeclarationServiceAnneePrecedente() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceAnneePrecedente",
      .Interface = IServiceAnneePrecedente::IID,
      .Table = &service_annee_precedente::Annees,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAnneePrecedente);

}  // namespace tessaron
