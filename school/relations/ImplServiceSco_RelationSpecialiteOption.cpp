// The service of the links between specialities and options: creation
// (the option comes first among the arguments, the speciality first in the
// record) and deletion. No transaction of its own: its writes belong to the
// caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationSpecialiteOption() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Specialites = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiSpecialite(); };
  auto Options = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiOption(); };
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSpecialiteOption",
      .Interface = IServiceRelationSpecialiteOption::IID,
      .Table = [](TBaseXiSco* b) -> TXiClientServeur_* { return b->XiRelationSpecialiteOption(); },
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroSpecialite", Specialites, Existant},
                {u"Creer", u"ANumeroOption", Options, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSpecialiteOption);

}  // namespace tessaron
