// Described types of the tests' SOAP port: an enumeration, and a record
// holding one with an array.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeCouleurEssai { ceRouge, ceVert, ceBleu };
TS_DECRIRE_ENUM(TypeCouleurEssai, ceRouge, ceVert, ceBleu)

struct TypeCoupleEssai {
  UString Nom;
  int32_t Nombre = 0;
  TypeCouleurEssai Couleur = ceRouge;
  std::vector<double> Mesures;
};
TS_DECRIRE_RECORD(TypeCoupleEssai, (Nom, Nombre, Couleur, Mesures))

}  // namespace tessaron
