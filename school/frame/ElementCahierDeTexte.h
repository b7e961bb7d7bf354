// The links of a workbook element (a homework or a lesson content) that its
// deletion takes first, through their services: its documents (a document
// another element also uses only unlinked), then its placements in entries
// with the entries it leaves empty, and its placements in progression
// folders. And what its copies share: its documents, and the place of an
// earlier copy from the same folder element. Main thread only.
#pragma once

#include <cstdint>

#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

class TBaseXiSco;

void SupprimerDocumentsElementCDT(TBaseXiSco* ABase, uint32_t AElement, TypeGenreElementCDT AGenre,
                                  bool ASuppressionFichierExterne);
void SupprimerPlacementsElementCDT(TBaseXiSco* ABase, uint32_t AElement, TypeGenreElementCDT AGenre,
                                   bool ASuppressionFichierExterne);
// The distinct documents of ASource attached to ADestination.
void PartagerDocumentsElementCDT(TBaseXiSco* ABase, uint32_t ASource, uint32_t ADestination,
                                 TypeGenreElementCDT AGenre);
// The entry's placement of an earlier copy of kind AGenre from folder
// element ARelationDossier is deleted, the entry staying; the copy's
// number when that left it placed nowhere (its owner deletes it), else 0.
uint32_t RetirerCopieDeProgression(TBaseXiSco* ABase, uint32_t ACahier, uint32_t ARelationDossier,
                                   TypeGenreElementCDT AGenre);

}  // namespace tessaron
