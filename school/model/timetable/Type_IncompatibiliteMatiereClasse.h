// The kinds of subject constraints of a class (how two subjects, or one
// subject with itself, may be placed relative to each other), the forms of
// an imposed succession, and which kind of constraint excludes which for the
// same class and subjects. Stored as their ordinals.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeIncompatibiliteMatiereClasse : uint8_t {
  MemeDemiJournee,
  MemeJournee,
  DeuxJours,
  SuccessionInterdite,
  MaxHDemiJournee,
  MaxHJournee,
  OrdreHebdo,
  SuccessionImposee,
  Rien
};
TS_DECRIRE_ENUM(TypeIncompatibiliteMatiereClasse, MemeDemiJournee, MemeJournee, DeuxJours,
                SuccessionInterdite, MaxHDemiJournee, MaxHJournee, OrdreHebdo, SuccessionImposee,
                Rien)
using TypeIncompatibilitesMatiereClasse = TEnsemble<TypeIncompatibiliteMatiereClasse, 0, 8>;

enum TypeGenreSuccessionImposee : uint8_t { gsiAucune, gsiDemiJournee, gsiJplus1 };
TS_DECRIRE_ENUM(TypeGenreSuccessionImposee, gsiAucune, gsiDemiJournee, gsiJplus1)

// The kinds whose meaning depends on which subject comes first.
inline constexpr TypeIncompatibilitesMatiereClasse CIncompatibilitesOrientees{
    SuccessionInterdite, OrdreHebdo, SuccessionImposee};
// The only kinds for which MaxHeures means something.
inline constexpr TypeIncompatibilitesMatiereClasse CIncompatibilitesAvecMaximum{MaxHDemiJournee,
                                                                                MaxHJournee};

namespace detail {
// Row A, column B: a constraint of kind A excludes one of kind B.
inline constexpr std::array<std::array<bool, 9>, 9> KIncompatibiliteExclut = {{
    //  MDJ    MJ     2J     SI     MHDJ   MHJ    OH     SImp   Rien
    {{false, true, true, true, true, false, false, false, true}},       // MemeDemiJournee
    {{true, false, true, true, true, true, false, false, true}},        // MemeJournee
    {{true, true, false, true, true, true, false, true, true}},         // DeuxJours
    {{true, true, true, false, false, false, false, false, true}},      // SuccessionInterdite
    {{true, true, true, false, false, false, false, false, true}},      // MaxHDemiJournee
    {{false, true, true, false, false, false, false, false, true}},     // MaxHJournee
    {{false, false, false, false, false, false, false, true, false}},   // OrdreHebdo
    {{false, false, true, false, false, false, true, false, false}},    // SuccessionImposee
    {{false, false, false, false, false, false, false, false, false}},  // Rien
}};
}  // namespace detail

// A constraint of kind A excludes a constraint of kind B for the same class
// and subjects (not symmetric: the kinds up to MaxHJournee exclude Rien, Rien
// excludes nothing). False for a value outside the enumeration.
constexpr bool IncompatibiliteExclut(TypeIncompatibiliteMatiereClasse A,
                                     TypeIncompatibiliteMatiereClasse B) {
  const auto a = static_cast<size_t>(A), b = static_cast<size_t>(B);
  return a < 9 && b < 9 && detail::KIncompatibiliteExclut[a][b];
}

}  // namespace tessaron
