// The service of the pupils' mentions and comments per grading period: the
// pupil, the period and the mention required at creation, the period and
// the mention by their setters too.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

// Describes the service as data and hands it to the frame, without any code of its own for an
// operation: no hook before, after or in place of one. Each operation is an entry naming a method
// and its kind, and the link entries refer back to those methods by name to say which parameter
// must be an existing article of which table. The description is built on the first call and
// shared by later ones.
const TDeclarationService& DeclarationServiceRelationPeriodeNotationEleve() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  // Addresses only: no base is at hand here, so no table is read while the description is built.
  auto Eleves = &TableSco<&TBaseXiSco::XiEleve>;
  auto Periodes = &TableSco<&TBaseXiSco::XiPeriodeNotation>;
  auto Mentions = &TableSco<&TBaseXiSco::XiMention>;
  // The link rows match methods and parameters by plain text, which the compiler does not check,
  // so renaming a method means changing its rows in both lists.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPeriodeNotationEleve",
      .Interface = IServiceRelationPeriodeNotationEleve::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationPeriodeNotationEleve>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierPeriodeNotation",
                      .Genre = Modification,
                      .Champ = u"NumeroPeriodeNotation"},
                     {.Methode = u"ModifierMention",
                      .Genre = Modification,
                      .Champ = u"NumeroMention"},
                     {.Methode = u"ModifierCommentaire", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", Eleves, Existant},
                {u"Creer", u"ANumeroPeriodeNotation", Periodes, Existant},
                {u"Creer", u"ANumeroMention", Mentions, Existant},
                {u"ModifierPeriodeNotation", u"ANumeroPeriodeNotation", Periodes, Existant},
                {u"ModifierMention", u"ANumeroMention", Mentions, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPeriodeNotationEleve);

}  // namespace tessaron
