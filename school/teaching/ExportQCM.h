// A quiz written out as plain Moodle XML, without the questions that came
// from a publisher: into bytes, or as a file of an export folder, which must
// lie below the server's export root. The base is never changed. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TQuestionnaire;

// The quiz's title with each of " * / : < > ? \ | replaced by a space, then
// ".xml".
UString NomFichierExportQCM(UStringView ATitre);

// Quiz ANumeroQCM as plain UTF-8 XML into AFlux; AFiltered: the publisher
// questions left out. False when the quiz cannot be loaded. AModele is left
// without a selection.
bool ExporterQCM(TQuestionnaire& AModele, uint32_t ANumeroQCM, std::vector<uint8_t>& AFlux,
                 int32_t& AFiltered);
// The same as a file of ADossier (checked by DossierExportVerifie: raises
// EArgumentInvalide outside the export root), replacing a file of its name
// through a file beside it renamed over it. False for a quiz without title,
// a folder that does not exist, a name the folder refuses, or a failed write.
bool ExporterQCMDansDossier(TQuestionnaire& AModele, uint32_t ANumeroQCM, UStringView ADossier,
                            int32_t& AFiltered);

}  // namespace tessaron
