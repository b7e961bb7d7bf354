// The lunch-service fill that the substitute service of a base gives, for
// code that cannot include the service's declaration (the constraint
// engine, whose evaluation types share names with the course services').
#pragma once

#include <array>
#include <cstdint>

#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

// Fill of each lunch service 0..3, week 1..52 (index week - 1), working day
// 0..6.
using TypeRemplissageServicesDP = std::array<std::array<std::array<int32_t, 7>, 52>, 4>;

// IServiceSubstitut.GetRemplissageServices(ADomaine, AIgnorantCours) of the
// base; raises "Service non recensé" when the base has no such service.
void RemplissageServicesSubstitut(const TBaseXiSco& ABase, const TypeDomaine& ADomaine,
                                  uint32_t AIgnorantCours, TypeRemplissageServicesDP& ARemplissage);

}  // namespace tessaron
