// Where a teacher's text-book element is filed: a text book or a
// progression dossier, the one already holding the element, or what to
// create one from (the course and weeks, or the progression).
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
TS_DECRIRE_ENUM(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

struct TypeClasseurEdition {
  TypeGenreClasseurEdition Genre = GCE_CahierDeTexte;
  uint32_t NumeroClasseur = 0;  // may designate nothing
  uint32_t CoursCDT = 0;
  TypeDomaine DomaineCDT;
  uint32_t ProgressionDOS = 0;
};
TS_DECRIRE_RECORD(TypeClasseurEdition,
                  (Genre, NumeroClasseur, CoursCDT, DomaineCDT, ProgressionDOS))

}  // namespace tessaron
