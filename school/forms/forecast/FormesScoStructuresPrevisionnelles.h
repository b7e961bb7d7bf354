// The stored forms of the forecast class and teaching structures: their
// stored records and declarations.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "valeurs/Duree.h"

namespace tessaron {

// Describes how forecast class structures and teaching structures are laid out when stored, with
// their links held as Ident values that the forms translate by field name.
struct TypeNetStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentDiscipline = 0;
  // Signed, unlike EffectifReel in TypeNetStructurePRV, so the two head counts do not have the
  // same range.
  int32_t Effectif = 0;
  uint8_t GenreDuree = 0;
  uint32_t NombreStructures = 0;
};
TS_DECRIRE_RECORD(TypeNetStructureClassePrev,
                  (Ident, IdentDiscipline, Effectif, GenreDuree, NombreStructures))

struct TypeNetStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  // Refers to the same subjects table as IdentMatiere, since a sub-subject is a row of that table
  // too.
  uint32_t IdentSousMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  uint8_t GenreDuree = 0;
  uint8_t Modalite = 0;
};
// The list follows the order of the members, and a new member has to be added to it as well.
TS_DECRIRE_RECORD(TypeNetStructurePRV, (Ident, IdentNiveau, IdentMatiere, IdentSousMatiere,
                                        IdentDiscipline, IdentPonderation, DureeMEF, EffectifReel,
                                        NombreClasses, NombreGroupes, GenreDuree, Modalite))

const TDeclarationTableStockee& DeclarationStructureClassePrev();
const TDeclarationTableStockee& DeclarationStructurePRV();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsStructuresPrevisionnelles(TListeDeclarationsTables& AListe);

}  // namespace tessaron
