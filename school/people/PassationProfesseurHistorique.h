// The hand-over of a teacher's history (averages of past years, historical
// evaluations, competence evaluations) to a historical teacher at his
// deletion, and back to a teacher of the same name at his creation or
// renaming. Each record changes through its owner's service, inside the
// caller's transaction; the array calls go on past a refused record, the
// single-record ones raise. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBaseXiSco;

// The historical teacher of that name and first name, both compared
// ignoring case and diacritics; 0 when none.
uint32_t ChercherProfesseurHistoriqueHomonyme(TBaseXiSco* ABase, UStringView ANom,
                                              UStringView APrenom);

// The records of AHistorique given to the new teacher AProfesseur; then
// AHistorique is deleted.
void PasserHistoriqueALaCreation(TBaseXiSco* ABase, uint32_t AProfesseur, uint32_t AHistorique);

// Before AProfesseur takes the name ANom APrenom: the history of the
// historical teacher of that name comes to him (a history record he holds
// already under the same key keeps his, the historical one deleted), then
// as at a creation. Nothing when no historical teacher has that name.
void RestaurerHistoriqueAuRenommage(TBaseXiSco* ABase, uint32_t AProfesseur, UStringView ANom,
                                    UStringView APrenom);

// Before AProfesseur's record goes: this year's competence evaluations
// stay without a named author; older ones, his historical evaluations and
// his history go to a historical teacher made of his name, first name and
// civility (none made when nothing would go to him); his evaluations are
// deleted. The historical teacher's number, 0 when none was made.
uint32_t PasserHistoriqueALaSuppression(TBaseXiSco* ABase, uint32_t AProfesseur);

}  // namespace tessaron
