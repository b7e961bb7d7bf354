// The national subjects of the national MEFs with their national
// durations: creation, the national subject's setter (checked, 0 refused)
// and its array, the durations' and election mode's setters, deletion and
// the array deletion; the arrays count no success. No transaction of its
// own: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"

namespace tessaron {

// Describes one service as data: a single constant record holds the interface, the table accessor,
// the operations and the links, and hardly any code runs here. Operations says what each method
// does to the row, and Liens says which table a method's number parameter points into. The two
// lists meet only through the method name, so both spellings must agree. The record is built at
// the first call and shared by later ones.
const TDeclarationService& DeclarationServiceRelationMatiereMEFGEP() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Matieres = &TableSco<&TBaseXiSco::XiMatiereGEP>;
  auto MEF = &TableSco<&TBaseXiSco::XiMEFGEP>;
  // Creer's two links leave the control at its default, whereas both subject setters state
  // Existant. The setters also name their field, NumeroMatiereGEP, while the duration and election
  // mode entries give no Champ. Members left out of an entry keep the default of their type, and
  // designated initialisers must follow the declaration order of the members, so a new one has to
  // be inserted at its place.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationMatiereMEFGEP",
      .Interface = IServiceRelationMatiereMEFGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationMatiereMEFGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierMatiere",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiereGEP",
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierMatiereTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroMatiereGEP",
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierDureeService", .Genre = Modification},
                     {.Methode = u"ModifierDureeMinimum", .Genre = Modification},
                     {.Methode = u"ModifierDureeMaximum", .Genre = Modification},
                     {.Methode = u"ModifierDureeDedoublee", .Genre = Modification},
                     {.Methode = u"ModifierModaliteDElection", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroMatiereGEP", Matieres},
                {u"Creer", u"ANumeroMEFGEP", MEF},
                {u"ModifierMatiere", u"ANumeroMatiereGEP", Matieres, Existant},
                {u"ModifierMatiereTableau", u"ANumeroMatiereGEP", Matieres, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationMatiereMEFGEP);

}  // namespace tessaron
