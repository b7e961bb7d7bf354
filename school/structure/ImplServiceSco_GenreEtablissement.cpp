// The service of kinds of establishment (IServiceGenreEtablissement), called
// by the clients and by the initial-record creator of its table. The
// predefined kinds are refused to the label's setter and to the deletion
// (the table's default articles); a deleted kind's establishments first
// take the empty kind, through the establishments service. Rights are
// checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"

namespace tessaron {

namespace service_genre_etablissement {

constexpr auto& Genres = TableSco<&TBaseXiSco::XiGenreEtablissement>;

void VersGenreVide(TAppelDeclare& a) {
  const std::vector<uint32_t> l = a.Base->XiEtablissement()->ListerParGenreEtablissement(a.Numero);
  if (l.empty()) return;
  const uint32_t v = a.Base->XiGenreEtablissement()->NumeroGenreEtablissementVide();
  IPtr<IServiceEtablissement> s = ServiceRequis<IServiceEtablissement>(a.Base);
  for (uint32_t e : l) s->ModifierGenreEtablissement(e, v);
}

}  // namespace service_genre_etablissement

const TDeclarationService& DeclarationServiceGenreEtablissement() {
  using enum TypeOperationDeclaree;
  using namespace service_genre_etablissement;
  static const TDeclarationService d{
      .Nom = u"TServiceGenreEtablissement",
      .Interface = IServiceGenreEtablissement::IID,
      .Table = &Genres,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &VersGenreVide}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGenreEtablissement);

}  // namespace tessaron
