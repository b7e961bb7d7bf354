// The establishment documents of a deleted agenda event or news item: a
// document that the owner alone uses goes with it (its other relations and
// its file too), any other is only detached from the owner.
#pragma once

#include <cstdint>

namespace tessaron {

class TBaseXiSco;

// The relations attaching the document to any event and any news item.
uint32_t UtilisationsDocumentEtablissement(TBaseXiSco* ABase, uint32_t ADocument);
void DetacherDocumentsDEvenement(TBaseXiSco* ABase, uint32_t AEvenement);
void DetacherDocumentsDActualite(TBaseXiSco* ABase, uint32_t AActualite);

}  // namespace tessaron
