// The national subjects of the national pupils: creation, the national
// subject's setter (checked, 0 refused) and its array, deletion and the
// array deletion; the arrays count no success. No transaction of its own:
// its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/structure/TableSco_MatiereGEP.h"

namespace tessaron {

// Describes the whole service as data for the frame: no hook and no method of its own, so a change
// of behaviour is a change in this table. Each operation names its kind, and the two modifications
// also name the field they write, NumeroMatiereGEP. The links tie each number received to the
// table it must belong to; on the modifications they also carry the Existant control, which stands
// in for the default control switched off there. An array operation needs its own link entry, as
// the one of the single form does not cover it.
const TDeclarationService& DeclarationServiceRelationMatiereEleveGEP() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  // Both pointers are set at each call but read only while the static below is being built, at the
  // first one.
  auto Eleves = &TableSco<&TBaseXiSco::XiEleveGEP>;
  auto Matieres = &TableSco<&TBaseXiSco::XiMatiereGEP>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMatiereEleveGEP",
      .Interface = IServiceRelationMatiereEleveGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationMatiereEleveGEP>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierMatiereGEP",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiereGEP",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierMatiereGEPTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiereGEP",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroEleveGEP", Eleves},
                {u"Creer", u"ANumeroMatiereGEP", Matieres},
                {u"ModifierMatiereGEP", u"ANumeroMatiereGEP", Matieres, Existant},
                {u"ModifierMatiereGEPTableau", u"ANumeroMatiereGEP", Matieres, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMatiereEleveGEP);

}  // namespace tessaron
