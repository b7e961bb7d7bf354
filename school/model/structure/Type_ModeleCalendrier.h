// How a calendar divides the school year, and the text of each model.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Stored as its ordinal. PourTestAuto is kept for automatic tests.
enum class TypeModeleCalendrier : uint8_t {
  Trimestriel,
  Semestriel,
  Hebdomadaire,
  Personnalise,
  PourTestAuto
};
TS_DECRIRE_ENUM(TypeModeleCalendrier, Trimestriel, Semestriel, Hebdomadaire, Personnalise,
                PourTestAuto)

TS_RESOURCESTRING(RS_ModeleCalendrierTrimestriel, u"Trimestriel");
TS_RESOURCESTRING(RS_ModeleCalendrierSemestriel, u"Semestriel");
TS_RESOURCESTRING(RS_ModeleCalendrierHebdomadaire, u"Hebdomadaire");
TS_RESOURCESTRING(RS_ModeleCalendrierPersonnalise, u"Personnalisé");

// The text of the model; the empty text for a value out of the enumeration.
UString StrModeleCalendrier(TypeModeleCalendrier AModele);

}  // namespace tessaron
