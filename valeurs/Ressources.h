// Resource strings of the school model's value types.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// FormateurDuree
TS_RESOURCESTRING(RS_DureeConversionImpossible,
                  u"Impossible de convertir en durée la chaîne \"%s\".");
// The minus sign and its blank belong to this text, so an argument that carries its own sign would
// show two.
TS_RESOURCESTRING(RS_DureeNegative, u"- %s");
// Arguments are picked by index, so a reworded text may change their order without touching the
// callers.
TS_RESOURCESTRING(RS_DureeCaractereInattendu, u"Caractère inattendu \"%0:s\" après \"%1:s\".");
TS_RESOURCESTRING(RS_DureeNombreMinutesIncorrect, u"Nombre de minutes incorrect \"%d\".");
TS_RESOURCESTRING(RS_DureeNombreSecondesIncorrect, u"Nombre de secondes incorrect \"%d\".");
TS_RESOURCESTRING(RS_DureeUniteInconnueHM,
                  u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
// Takes four arguments, the unknown unit first, where the HM text takes three; the two need
// different argument lists.
TS_RESOURCESTRING(
    RS_DureeUniteInconnueHMS,
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".");
TS_RESOURCESTRING(RS_DureeSeparateurHoraireInconnu,
                  u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");

}  // namespace tessaron
