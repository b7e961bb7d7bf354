// The one place where the console's values become the toolkit's and back:
// colours (0x00BBGGRR) and texts (UTF-16). Only forward declarations of the
// toolkit's classes here.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QColor;
class QString;

namespace tessaron {

// The colour's three bytes, opaque; the top byte is ignored.
QColor VersQColor(TColor ACouleur);
// Red, green and blue of AColor as 0x00BBGGRR (alpha dropped).
TColor DepuisQColor(const QColor& ACouleur);

QString VersQString(UStringView ATexte);
UString DepuisQString(const QString& ATexte);

}  // namespace tessaron
