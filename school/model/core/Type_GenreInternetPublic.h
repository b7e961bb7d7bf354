// The kinds of audience of a published item. Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreInternetPublic : uint8_t {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
TS_DECRIRE_ENUM(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe,
                InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve,
                InternetPublic_MaitreDeStage, InternetPublic_Inspecteur, InternetPublic_Personnel)

}  // namespace tessaron
