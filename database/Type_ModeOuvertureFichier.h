// The modes in which a base file and its companions are opened: the access
// asked for and what other openers are allowed meanwhile (TFichierReseau).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Access and sharing of each mode:
//   GOF_LectureSeule              read;            others may read and write
//   GOF_LectureEcriture           read and write;  others may read
//   GOF_LectureEcritureExclusive  read and write;  others may do nothing
//   GOF_LectureSeuleExclusive     read;            others may read
//   GOF_Aucun                     read;            others may read
enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,
  GOF_LectureSeule,
  GOF_LectureEcriture,
  GOF_LectureEcritureExclusive,
  GOF_LectureSeuleExclusive
};
TS_DECRIRE_ENUM(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
                GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive)

// The modes to try in turn when a base is opened.
using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

}  // namespace tessaron
