// The stored forms of the internship types and infirmary intervention types:
// their stored records and declarations.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"

namespace tessaron {

struct TypeNetTypeDeStage {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetTypeDeStage, (Ident, OrigineCreation, Libelle))

struct TypeNetTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetTypeInterventionInfirmerie, (Ident, OrigineCreation, Libelle))

const TDeclarationTableStockee& DeclarationTypeDeStage();
const TDeclarationTableStockee& DeclarationTypeInterventionInfirmerie();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsTypesStagesInterventions(TListeDeclarationsTables& AListe);

}  // namespace tessaron
