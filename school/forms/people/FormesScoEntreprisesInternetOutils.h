// What the units of the stored forms of enterprises, staff functions and
// web publication share: the text of a stored value out of range.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ValeurHorsBornesFormeSco, u"%s : valeur hors limites %d");

}  // namespace tessaron
