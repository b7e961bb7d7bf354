// The pupils' exam grades (IServiceNoteExamen): plain creations, setters
// and deletions, no cascade. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_NoteExamen.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

namespace service_note_examen {

constexpr auto& NotesExamen = TableSco<&TBaseXiSco::XiNoteExamen>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

}  // namespace service_note_examen

const TDeclarationService& DeclarationServiceNoteExamen() {
  using enum TypeOperationDeclaree;
  using namespace service_note_examen;
  static const TDeclarationService d{
      .Nom = u"TServiceNoteExamen",
      .Interface = IServiceNoteExamen::IID,
      .Table = &NotesExamen,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierValeur", .Genre = Modification, .Champ = u"Note"},
                     {.Methode = u"ModifierValeurSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroEleve", .Table = &Eleves},
                {.Methode = u"Creer", .Parametre = u"ANumeroMetaMatiere", .Table = &MetaMatieres},
                {.Methode = u"Creer", .Parametre = u"ANumeroPeriodeNotation", .Table = &Periodes}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNoteExamen);

}  // namespace tessaron
