// The label of a document kept as a file: it names the file inside its
// folder (the pupil's or teacher's sub-folder, or the kind's folder), so it
// is one plain name: not empty, not "." nor "..", without "/", "\" or ":",
// without control characters. The relative names of the external files
// keep "\" between the owner's folder and the label.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

bool EstLibelleDocumentValide(UStringView ALibelle);
// Raises EArgumentInvalide naming the label when it is no plain name.
void ControlerLibelleDocument(UStringView ALibelle);
// "<AIdent>\<ALibelle>" (pupil and teacher documents), the label checked.
UString NomRelatifDocument(uint32_t AIdent, UStringView ALibelle);

}  // namespace tessaron
