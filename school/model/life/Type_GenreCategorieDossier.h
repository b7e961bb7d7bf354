// The categories of dossiers and of their objects; a set of them in one
// byte.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreCategorieDossier : uint8_t {
  CD_Comportement,
  CD_Absenteisme,
  CD_Sante,
  CD_Social,
  CD_Divers,
  CD_Stage,
  CD_Aucun
};
TS_DECRIRE_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social,
                CD_Divers, CD_Stage, CD_Aucun)
using TypeCategoriesDossier = TEnsemble<TypeGenreCategorieDossier, 0, 7>;

}  // namespace tessaron
