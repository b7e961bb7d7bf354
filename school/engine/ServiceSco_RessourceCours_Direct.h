// The calculator week domain: the weeks the engine evaluates. Weeks that fall
// in exactly the same calendar periods behave alike, so of each such group it
// keeps the first week A and the first week B, and pairs them as twins (a
// group with weeks of one kind only points its first week to itself).
//
// The last result is kept per thread, keyed by the base's calculation
// identity: a number given to the base at its first computation and never
// reused, so a base freed and another made at the same address computes
// afresh. A base whose periods or fortnights change gets a fresh domain only
// through a forced computation.
#pragma once

#include <array>
#include <cstdint>

#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

// For a week of the domain (index week - 1), the other week of its group's
// fortnight, the week itself without one; 0 for weeks outside the domain.
using TypeJumellesCalculateur = std::array<int32_t, 52>;

// The domain and twins of ABase: the thread's last result when it is for
// ABase and AForcer is false, otherwise computed and kept as the last result.
void CalculerDomaineCalculateur(TBaseXiSco& ABase, bool AForcer, TypeDomaine& ADomaine,
                                TypeJumellesCalculateur& AJumelles);
// The domain alone, through the same cache.
void DomaineCalculateur(TBaseXiSco& ABase, TypeDomaine& ADomaine);

// How many computations this thread made (traces and tests).
uint64_t NombreCalculsDomaineCalculateur();

// The identity under which the cache knows ABase (given at first request).
uint64_t IdentiteCalculBase(TBaseXiSco& ABase);

}  // namespace tessaron
