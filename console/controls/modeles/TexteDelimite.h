// Delimited text, as a list's extraction writes its rows: the fields joined
// by a separator, a field quoted when it holds a control character, a
// blank, a double quote or the separator. No toolkit; used by
// console/controls/listes/VclListeExport.h.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The fields in order joined by ASeparateur. A field holding a character
// from #1 to the blank, a double quote or ASeparateur is written between
// double quotes with its inner quotes doubled; a row of one empty field
// gives two double quotes. No field gives an empty text.
UString TexteDelimite(const std::vector<UString>& AChamps, char16_t ASeparateur);
// Appends the same to ATexte.
void AjouterTexteDelimite(UString& ATexte, const std::vector<UString>& AChamps,
                          char16_t ASeparateur);

}  // namespace tessaron
