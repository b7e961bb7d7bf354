// The checks that a caller may ask of a path of the server machine and the
// faults that the check finds (the server files information service and the
// server pilot). Each set is one byte, bit n for the value n.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeExisteAVerifier : uint8_t {
  eTAV_NomFichierComplet,  // the path names a file; its folder is checked
  eTAV_ExisteRepertoire,
  eTAV_ExisteFichier,
  eTAV_Local,
  eTAV_UNCOuLocalSiEnServiceWindows,
  eTAV_DroitReelDEcrire,
  eTAV_CreerRepertoire
};
TS_DECRIRE_ENUM(TypeExisteAVerifier, eTAV_NomFichierComplet, eTAV_ExisteRepertoire,
                eTAV_ExisteFichier, eTAV_Local, eTAV_UNCOuLocalSiEnServiceWindows,
                eTAV_DroitReelDEcrire, eTAV_CreerRepertoire)
using TypesExisteAVerifier = TEnsemble<TypeExisteAVerifier, 0, 7>;

enum TypeExisteCptr : uint8_t {
  eTEC_NomRepertoireVide,
  eTEC_RepertoireNotExiste,
  eTEC_FichierNotExiste,
  eTEC_NotLocal,
  eTEC_PasDroitEcriture,
  eTEC_ErreurLorsDuTraitement
};
TS_DECRIRE_ENUM(TypeExisteCptr, eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste,
                eTEC_FichierNotExiste, eTEC_NotLocal, eTEC_PasDroitEcriture,
                eTEC_ErreurLorsDuTraitement)
using TypesExisteCptr = TEnsemble<TypeExisteCptr, 0, 7>;

}  // namespace tessaron
