/*
 * Hashes a key to a starting case and probes a short window from it, for lookup and storage alike,
 * where only cases stamped with the current generation count as held.
 */
#include "school/engine/MemoLienStdRcr.h"

namespace tessaron {

void TMemoLienStdRcr::Vider(TypeGenreRessource AGenre, uint32_t ANumero) {
  FGenre = AGenre;
  FNumero = ANumero;
  if (++FGeneration != 0) return;
  // The generation wrapped: old cases could look current.
  for (TypeCase& c : FCases) c.Generation = 0;
  // Generation 0 stays reserved for free cases, so after the stamps are reset the count restarts
  // at 1.
  FGeneration = 1;
}

uint32_t TMemoLienStdRcr::Hacher(const TypeCleLienStdRcr& ACle) {
  uint64_t h = (uint64_t(ACle.NumeroCours) << 32 | ACle.NumeroRessource) * 0x9E3779B97F4A7C15ull;
  h ^= (uint64_t(ACle.Jour) << 8 | uint64_t(ACle.GenreRessource)) * 0xC2B2AE3D27D4EB4Full;
  h ^= ACle.Domaine.ValeurBrute() * 0x165667B19E3779F9ull;
  return uint32_t(h >> 40);
}

bool TMemoLienStdRcr::Chercher(const TypeCleLienStdRcr& ACle, TypeDomaine& AResultat) {
  ++FQuestions;
  const uint32_t debut = Hacher(ACle);
  for (uint32_t i = 0; i < KFenetre; ++i) {
    const TypeCase& c = FCases[(debut + i) & (KNombreCases - 1)];
    if (c.Generation == FGeneration && c.Cle == ACle) {
      AResultat = c.Resultat;
      ++FTrouves;
      return true;
    }
  }
  return false;
}

void TMemoLienStdRcr::Memoriser(const TypeCleLienStdRcr& ACle, const TypeDomaine& AResultat) {
  const uint32_t debut = Hacher(ACle);
  TypeCase* cible = nullptr;
  for (uint32_t i = 0; i < KFenetre && !cible; ++i) {
    TypeCase& c = FCases[(debut + i) & (KNombreCases - 1)];
    // No case becomes free within a generation, so a key already held is met before a free case
    // and is never stored twice.
    if (c.Generation != FGeneration || c.Cle == ACle) cible = &c;
  }
  if (!cible) {
    // The offset is shared by all keys and steps 0, 1, 2, 3, 0 from one eviction to the next.
    cible = &FCases[(debut + FRemplacement) & (KNombreCases - 1)];
    FRemplacement = (FRemplacement + 1) % KFenetre;
  }
  cible->Cle = ACle;
  cible->Resultat = AResultat;
  cible->Generation = FGeneration;
}

}  // namespace tessaron
