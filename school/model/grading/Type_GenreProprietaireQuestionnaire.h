// The kind of the author or owner of a questionnaire. Stored as its ordinal; the base gives each
// value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreProprietaireQuestionnaire : uint8_t { GPQ_Professeur, GPQ_Personnel, GPQ_Editeur };
TS_DECRIRE_ENUM(TypeGenreProprietaireQuestionnaire, GPQ_Professeur, GPQ_Personnel, GPQ_Editeur)

}  // namespace tessaron
