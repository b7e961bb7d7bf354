// The masks of the pupils' grades (IServiceMasqueNote): a creation on a
// grade, the word changed (the grade neither checked nor changed), the
// deletion. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_MasqueNote.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

namespace service_masque_note {

constexpr auto& Masques = TableSco<&TBaseXiSco::XiMasqueNote>;
constexpr auto& Notes = TableSco<&TBaseXiSco::XiNoteDEleve>;

}  // namespace service_masque_note

const TDeclarationService& DeclarationServiceMasqueNote() {
  using enum TypeOperationDeclaree;
  using namespace service_masque_note;
  static const TDeclarationService d{
      .Nom = u"TServiceMasqueNote",
      .Interface = IServiceMasqueNote::IID,
      .Table = &Masques,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = Modification, .Champ = u"Masque"},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroNoteDEleve", .Table = &Notes}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMasqueNote);

}  // namespace tessaron
