// The links of a workbook element (a homework or a lesson content) that its
// deletion takes first, through their services: its documents (a document
// another element also uses only unlinked), then its placements in entries
// with the entries it leaves empty, and its placements in progression
// folders. Main thread only.
#pragma once

#include <cstdint>

#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

class TBaseXiSco;

void SupprimerDocumentsElementCDT(TBaseXiSco* ABase, uint32_t AElement, TypeGenreElementCDT AGenre,
                                  bool ASuppressionFichierExterne);
void SupprimerPlacementsElementCDT(TBaseXiSco* ABase, uint32_t AElement, TypeGenreElementCDT AGenre,
                                   bool ASuppressionFichierExterne);

}  // namespace tessaron
