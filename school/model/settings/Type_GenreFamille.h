// The kind of an element filed in a family. Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreFamille : uint8_t {
  FAM_Aucun,
  FAM_Classe,
  FAM_Eleve,
  FAM_Matiere,
  FAM_Professeur,
  FAM_Groupe,
  FAM_Salle,
  FAM_Cours
};
TS_DECRIRE_ENUM(TypeGenreFamille, FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur,
                FAM_Groupe, FAM_Salle, FAM_Cours)

}  // namespace tessaron
