// The letters and SMS sent about or to an individual who goes: they keep
// their texts and names and lose his number, through their services.
#pragma once

#include <cstdint>

#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;

// Each service is asked only when one of its records names the individual
// as target or addressee, so a base without any needs neither service.
void OterIndividuDesEnvois(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero);

}  // namespace tessaron
