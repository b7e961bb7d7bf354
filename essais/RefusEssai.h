// The refusal of a call, as the tests read it: the message of the Exception
// it raises.
#pragma once

#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron::essai {

// The message AAppel raises; ASansRefus when it raises nothing.
template <class F>
std::string MessageOu(F&& AAppel, std::string ASansRefus) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return ASansRefus;
}

// The message AAppel raises; "(rien)" when it raises nothing.
template <class F>
std::string Refus(F&& AAppel) {
  return MessageOu(AAppel, "(rien)");
}

// The same, empty when it raises nothing.
template <class F>
std::string MessageLeve(F&& AAppel) {
  return MessageOu(AAppel, {});
}

}  // namespace tessaron::essai
