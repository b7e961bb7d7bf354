// The distribution country of the build and its two-letter code, carried by
// the server's host record and read by the defaults of a new base.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum class TypePaysDistribution : int32_t {
  FRANCE,
  ITALIE,
  BELGIQUE,
  SUISSE,
  PAYSBAS,
  ALLEMAGNE,
  ANGLETERRE,
  MAROC
};
TS_DECRIRE_ENUM(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE,
                ANGLETERRE, MAROC)

// The country of this build: set once at start-up, never changed.
TypePaysDistribution GetPaysDistribution();
// "fr", "it", "be", "ch", "nl", "al", "en", "ar"; empty outside the eight.
UString CodePaysDistribution(TypePaysDistribution APays);
UString CodePaysDistributionCourant();

}  // namespace tessaron
