// The national groups of the national pupils: creation from a record or
// from both numbers, deletion and the array deletion (successes not
// counted). No transaction of its own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationGroupeEleveGEP() {
  using enum TypeOperationDeclaree;
  auto Eleves = &TableSco<&TBaseXiSco::XiEleveGEP>;
  auto Groupes = &TableSco<&TBaseXiSco::XiGroupeGEP>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationGroupeEleveGEP",
      .Interface = IServiceRelationGroupeEleveGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationGroupeEleveGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroEleveGEP", Eleves}, {u"Creer", u"ANumeroGroupeGEP", Groupes}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationGroupeEleveGEP);

}  // namespace tessaron
