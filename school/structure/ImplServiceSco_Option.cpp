// The options service of a base (IServiceOption), called by the clients and
// by the import of the orientations file: creation from the three labels,
// the whole record (existence alone checked) and deletion, which first
// deletes the option's speciality links and clears it from the pupils'
// orientations, through their services (needed only when something names
// the option). Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Option.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace service_option {

void LibererOption(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t O = AAppel.Numero;
  for (uint32_t n : ArticlesDontChampVaut(B->XiRelationSpecialiteOption(), u"NumeroOption", O))
    ServiceRequis<IServiceRelationSpecialiteOption>(B)->Supprimer(n);
  auto* t = B->XiOrientationEleve();
  for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroOption", O)) {
    TypeOrientationEleve r = t->Article(n);
    r.NumeroOption = 0;
    ServiceRequis<IServiceOrientationEleve>(B)->Modifier(n, r);
  }
}

constexpr auto& Options = TableSco<&TBaseXiSco::XiOption>;

}  // namespace service_option

const TDeclarationService& DeclarationServiceOption() {
  using enum TypeOperationDeclaree;
  using namespace service_option;
  static const TDeclarationService d{
      .Nom = u"TServiceOption",
      .Interface = IServiceOption::IID,
      .Table = &Options,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"AOpt1", u"Option1"},
                                              {u"AOpt2", u"Option2"},
                                              {u"AOpt3", u"Option3"}}},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererOption},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererOption}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceOption);

}  // namespace tessaron
