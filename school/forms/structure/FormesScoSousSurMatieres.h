// The stored forms of the sub-subjects and super-subjects: their stored
// records and declarations.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

struct TypeNetSousMatiere {
  uint32_t Ident = 0;
  uint32_t IdentMatiereMere = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSousMatiere, (Ident, IdentMatiereMere, Libelle))

struct TypeNetSurMatiere {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetSurMatiere, (Ident, Libelle))

const TDeclarationTableStockee& DeclarationSousMatiere();
const TDeclarationTableStockee& DeclarationSurMatiere();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsSousSurMatieres(TListeDeclarationsTables& AListe);

}  // namespace tessaron
