// The service of the levels' grading periods: creation from a record or
// from the period and the level (both required), deletion.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

// Builds one constant declaration on the first call and returns the same object afterwards. Its
// link entries attach to an operation by method name: both belong to Creer, with the control
// Existant, and CreerSurModele has none here.
const TDeclarationService& DeclarationServiceRelationNiveauPeriodeNotation() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Periodes = &TableSco<&TBaseXiSco::XiPeriodeNotation>;
  auto Niveaux = &TableSco<&TBaseXiSco::XiNiveau>;
  // The initializer reads the two local pointers once; they stay valid because they point to
  // static tables, not to locals. The link entries are positional, so their order matters: method,
  // parameter, table, control.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationNiveauPeriodeNotation",
      .Interface = IServiceRelationNiveauPeriodeNotation::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationNiveauPeriodeNotation>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{u"Creer", u"ANumeroPeriodeNotation", Periodes, Existant},
                {u"Creer", u"ANumeroNiveau", Niveaux, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationNiveauPeriodeNotation);

}  // namespace tessaron
