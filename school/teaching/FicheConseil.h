// What stands in the way of one participant of a class council at the
// council's first place: the diagnostic byte of the participant's row of the
// council's sheet at that place. The class-council service asks it before
// making a teacher or a member of staff mandatory.
//
// The byte is the participant's own: unavailable there (DIndisponible), held
// by a mandatory hindering course not cancelled that week (DCoursGenant,
// course resources only), sitting in another placed council of the session
// there (DConseilVerrouille when that council is locked, else DConseil),
// mandatory in it (DConseilObligatoire). It is computed for the one place
// read, inside the session's places: a council placed outside them conflicts
// with nothing.
#pragma once

#include <cstdint>

#include "school/model/grading/Type_DiagnosticConseil.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// The byte of the row of a person convoked to the council under AGenre, at
// the council's place, AND AMasque; 0 when the council's course is not
// placed or the person is not convoked under that kind.
uint8_t ConflitSiObligatoire(TBaseXiSco* ABase, TypeGenreConvocationConseil AGenre,
                             uint32_t APersonne, const TypeDiagnosticsConseil& AMasque,
                             uint32_t AConseil);

// The same for a course resource (teacher, class, room) of the council,
// whether or not it is on the council's course yet: its row's byte does not
// depend on its own relation to the council, so no relation is written.
uint8_t ConflitSiObligatoireProfesseur(TBaseXiSco* ABase, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDiagnosticsConseil& AMasque,
                                       uint32_t AConseil);

// The council's place already holds the session's maximum of councils:
// the other placed councils of the session that meet its interval reach
// NbMaxConseils (never for a maximum of 0 or an unplaced council).
bool DepassementNbMaxConseils(TBaseXiSco* ABase, uint32_t AConseil);

}  // namespace tessaron
