// The values of a letter header: its origin, the alignment of its text and
// the five text lines with their options and fonts.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
TS_DECRIRE_ENUM(TypeOrigineCreationEntete, OCE_Utilisateur, OCE_Pre_Principal)

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
TS_DECRIRE_ENUM(TypeAlignementTexte, at_Gauche, at_Centre, at_Droit)

using TypeLogoTexte = std::array<UString, 5>;
using TypeLogoAutorisationTexte = std::array<bool, 5>;
using TypeLogoPolice = std::array<UString, 2>;
using TypeLogoTaille = std::array<uint16_t, 5>;
using TypeLogoStyle = std::array<uint16_t, 5>;
using TypeLogoCouleur = std::array<int32_t, 5>;

}  // namespace tessaron
