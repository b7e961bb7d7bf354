// The course labels service of a base (IServiceLibelleCours), called by the
// clients and by the creator of the labels' initial records (the general,
// TD and TP labels, which can be neither modified nor deleted). A deletion
// first takes the label off its courses over every week through the
// course service; when a course refuses, TResultatBaseSuppressionElementImpossible
// is raised and nothing is deleted. Rights are checked at dispatch. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_LibelleCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_libelle_cours {

constexpr auto& Libelles = TableSco<&TBaseXiSco::XiLibelleCours>;

void LibererLibelle(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      ArticlesDontChampVaut(a.Base->XiCours(), u"NumeroLibelle", a.Numero);
  if (l.empty()) return;
  TypeDomaine LTout;
  LTout.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  if (!ServiceRequis<IServiceCours>(a.Base)->ModifierLibelle(l, LTout, 0).empty())
    throw EResultat(Nouveau<TResultatBaseSuppressionElementImpossible>());
}

}  // namespace service_libelle_cours

const TDeclarationService& DeclarationServiceLibelleCours() {
  using enum TypeOperationDeclaree;
  using namespace service_libelle_cours;
  static const TDeclarationService d{
      .Nom = u"TServiceLibelleCours",
      .Interface = IServiceLibelleCours::IID,
      .Table = &Libelles,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererLibelle}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceLibelleCours);

}  // namespace tessaron
