// What the progression-folder service hands out beside the tables' records:
// a subject's programme for a school level, as the official programmes
// file gives it.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Libelle: what a client passes back to choose it; TitreProgramme: the
// title of the root folder it makes; Filiere: an optional course of study
// (empty when the file gives none).
struct TypeStringMatiereProgramme {
  UString Libelle;
  UString TitreProgramme;
  UString Filiere;
};
TS_DECRIRE_RECORD(TypeStringMatiereProgramme, (Libelle, TitreProgramme, Filiere))

}  // namespace tessaron
