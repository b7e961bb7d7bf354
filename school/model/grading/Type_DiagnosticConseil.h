// What stands in a council's way at a session place, as one diagnostic
// byte: bit i is value i.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeDiagnosticConseil : uint8_t {
  DConseil,             // another council
  DConseilVerrouille,   // another council, locked
  DConseilObligatoire,  // the participant is mandatory in that council
  DIndisponible,
  DConseilProf,
  DCoursGenant,  // a mandatory hindering course
  DConseilAutre  // another council, as other staff
};
TS_DECRIRE_ENUM(TypeDiagnosticConseil, DConseil, DConseilVerrouille, DConseilObligatoire,
                DIndisponible, DConseilProf, DCoursGenant, DConseilAutre)
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil, 0, 6>;

// The byte of a set of diagnostics.
inline uint8_t OctetDiagnostics(const TypeDiagnosticsConseil& AEnsemble) {
  return AEnsemble.Octets()[0];
}

}  // namespace tessaron
