// Weeks grouped by a key that a constraint computes from a week's
// occupation, so that a rule which depends only on that occupation runs
// once per distinct occupation and acts on all its weeks at once (64-bit
// week words). At most 52 groups, held inline: nothing is allocated.
//
// Internal to the engine's constraints.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "valeurs/Domaine.h"

namespace tessaron {

struct TypeGroupeSemaines {
  uint64_t Cle = 0;
  uint64_t Semaines = 0;  // week w at bit w
  TypeDomaine Domaine() const { return TypeDomaine::DepuisValeur(Semaines); }
};

class TGroupesSemaines {
 public:
  void Vider() { FNombre = 0; }
  // The week joins the group of its key (a new group when none has it).
  void Ajouter(uint64_t ACle, int32_t ASemaine) {
    const uint64_t bit = uint64_t(1) << ASemaine;
    for (size_t g = 0; g < FNombre; ++g)
      if (FGroupes[g].Cle == ACle) {
        FGroupes[g].Semaines |= bit;
        return;
      }
    FGroupes[FNombre++] = {ACle, bit};
  }
  std::span<const TypeGroupeSemaines> Groupes() const { return {FGroupes.data(), FNombre}; }

 private:
  std::array<TypeGroupeSemaines, 53> FGroupes{};
  size_t FNombre = 0;
};

}  // namespace tessaron
