// The values that the service of the pupils' memberships exchanges with its
// callers: why a pupil could not join a group (a 16-bit set), and the class
// parts to take pupils out of, per pupil.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
  craeg_EleveSansClasse,
  craeg_EleveOccupe,
  craeg_PasUnicitePartieDeClasse,
  craeg_CreationPartiePasAutorisee,
  craeg_CreationPartieInterditeCC,
  craeg_ClasseEntiereEleveDansGroupe,
  craeg_CoursSubstituts,
  craeg_PresenceNotes,
  craeg_Exception,
  craeg_Autre
};
TS_DECRIRE_ENUM(TypeCauseRefusAjoutEleveGroupe, craeg_EleveSansClasse, craeg_EleveOccupe,
                craeg_PasUnicitePartieDeClasse, craeg_CreationPartiePasAutorisee,
                craeg_CreationPartieInterditeCC, craeg_ClasseEntiereEleveDansGroupe,
                craeg_CoursSubstituts, craeg_PresenceNotes, craeg_Exception, craeg_Autre)
// Two bytes, bit n for value n.
using TypeCausesRefusAjoutEleveGroupe = TEnsemble<TypeCauseRefusAjoutEleveGroupe, 0, 15>;
static_assert(sizeof(TypeCausesRefusAjoutEleveGroupe) == 2);

// A pupil and class parts of his.
struct TypePartiesDEleve {
  uint32_t NumeroEleve = 0;
  std::vector<uint32_t> ListeParties;
};
TS_DECRIRE_RECORD(TypePartiesDEleve, (NumeroEleve, ListeParties))
using TypePartiesDEleveDynArray = std::vector<TypePartiesDEleve>;

}  // namespace tessaron
