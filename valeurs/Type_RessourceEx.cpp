// Extended resource keys: the week sets by resource.
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {

namespace {
// Builds the key for the overloads taking a kind and a number, so that they share the code of
// those taking a key.
TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
  TypeRessourceEx r;
  r.Init(AGenre, ANumero);
  return r;
}
}  // namespace

void TDomaineParRessourceEx::Ajouter(const TypeRessourceEx& ARessource,
                                     const TypeDomaine& ADomaine) {
  // One lookup serves both cases: a new key receives ADomaine as its set, while an existing entry
  // is left as it was and merged below.
  auto [LPlace, LNouveau] = FDomaines.try_emplace(ARessource, ADomaine);
  if (!LNouveau) LPlace->second.AjouterDomaine(ADomaine);
}

void TDomaineParRessourceEx::Ajouter(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                     const TypeDomaine& ADomaine) {
  Ajouter(RessourceEx(AGenre, ANumero), ADomaine);
}

void TDomaineParRessourceEx::Enlever(const TypeRessourceEx& ARessource,
                                     const TypeDomaine& ADomaine) {
  auto LPlace = FDomaines.find(ARessource);
  if (LPlace == FDomaines.end()) return;
  LPlace->second.EnleverDomaine(ADomaine);
  // Drops the entry with its last week, so that Chercher then answers false instead of true with
  // an empty set.
  if (LPlace->second.EstVide()) FDomaines.erase(LPlace);
}

void TDomaineParRessourceEx::Enlever(TypeGenreRessourceEx AGenre, uint32_t ANumero,
                                     const TypeDomaine& ADomaine) {
  Enlever(RessourceEx(AGenre, ANumero), ADomaine);
}

bool TDomaineParRessourceEx::Chercher(const TypeRessourceEx& ARessource,
                                      TypeDomaine& ADomaine) const {
  auto LPlace = FDomaines.find(ARessource);
  // ADomaine keeps its previous content when the key is absent, so callers must test the result
  // before reading it.
  if (LPlace == FDomaines.end()) return false;
  ADomaine = LPlace->second;
  return true;
}

}  // namespace tessaron
