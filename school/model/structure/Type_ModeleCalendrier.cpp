// Texts of the calendar models.
#include "school/model/structure/Type_ModeleCalendrier.h"

namespace tessaron {

// Turns a calendar model into its text, from a resource string for four models and from a fixed
// literal for the test model.
UString StrModeleCalendrier(TypeModeleCalendrier AModele) {
  switch (AModele) {
    case TypeModeleCalendrier::Trimestriel:
      return Charger(RS_ModeleCalendrierTrimestriel);
    case TypeModeleCalendrier::Semestriel:
      return Charger(RS_ModeleCalendrierSemestriel);
    case TypeModeleCalendrier::Hebdomadaire:
      return Charger(RS_ModeleCalendrierHebdomadaire);
    case TypeModeleCalendrier::Personnalise:
      return Charger(RS_ModeleCalendrierPersonnalise);
    case TypeModeleCalendrier::PourTestAuto:
      return u"(pathologique)";
  }
  // Reached when the stored number matches no enumerator, for example 5.
  return UString();
}

}  // namespace tessaron
