// The teachers' functions service of a base (IServiceFonctionProf), called
// by the clients and by the initial-record creator of the functions table
// (the predefined functions). The label's setter and the deletion refuse
// the predefined functions (the table's article check); a deletion first
// gives the function's teachers no function, through the teachers'
// service. Rights are checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace service_fonction_prof {

void LibererFonction(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      ArticlesDontChampVaut(a.Base->XiProfesseur(), u"NumeroFonctionProf", a.Numero);
  if (!l.empty())
    ServiceRequis<IServiceProfesseur>(a.Base)->ModifierFonctionProfTableau(l, 0,
                                                                           OOT_AnnulerSiErreur);
}

constexpr auto& Fonctions = TableSco<&TBaseXiSco::XiFonctionProf>;

}  // namespace service_fonction_prof

const TDeclarationService& DeclarationServiceFonctionProf() {
  using enum TypeOperationDeclaree;
  using namespace service_fonction_prof;
  static const TDeclarationService d{
      .Nom = u"TServiceFonctionProf",
      .Interface = IServiceFonctionProf::IID,
      .Table = &Fonctions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererFonction}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFonctionProf);

}  // namespace tessaron
