// Types of the service interfaces declared for the tests (ServicesEssai.itf).
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct TypeRec12 {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Z = 0;
  friend bool operator==(const TypeRec12&, const TypeRec12&) = default;
};
TS_DECRIRE_RECORD(TypeRec12, (X, Y, Z))

// 4 bytes, no managed field: comes back in the result register.
struct TypeCreneau {
  int16_t Jour = 0;
  int16_t Heure = 0;
  friend bool operator==(const TypeCreneau&, const TypeCreneau&) = default;
};
TS_DECRIRE_RECORD(TypeCreneau, (Jour, Heure))

struct TypeDeplacement {
  int32_t Code = 0;
  UString Message;
  friend bool operator==(const TypeDeplacement&, const TypeDeplacement&) = default;
};
TS_DECRIRE_RECORD(TypeDeplacement, (Code, Message))

enum TypeGenreRessource : uint8_t { GR_Classe, GR_Professeur, GR_Salle };
TS_DECRIRE_ENUM(TypeGenreRessource, GR_Classe, GR_Professeur, GR_Salle)

enum TypeSemaine : uint8_t {
  S_1,
  S_2,
  S_3,
  S_4,
  S_5,
  S_6,
  S_7,
  S_8,
  S_9,
  S_10,
  S_11,
  S_12,
  S_13,
  S_14,
  S_15,
  S_16,
  S_17,
  S_18,
  S_19,
  S_20
};
TS_DECRIRE_ENUM(TypeSemaine, S_1, S_2, S_3, S_4, S_5, S_6, S_7, S_8, S_9, S_10, S_11, S_12, S_13,
                S_14, S_15, S_16, S_17, S_18, S_19, S_20)
using TypeSemaines = TEnsemble<TypeSemaine, 0, 19>;  // 3 bytes, 4 in a frame

}  // namespace tessaron
