// TRegistre: the small registry reader of trace levels and debugging
// switches: 32-bit values under a root path of the current user's hive. It
// never raises: a missing key or value, or a hive that cannot be read, gives
// the default and leaves a message in its error state.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TRegistre {
 public:
  TRegistre() = default;
  explicit TRegistre(UString ARacine) : FRacine(std::move(ARacine)) {}

  // Key path under the current user's root, without leading "\".
  const UString& Racine() const { return FRacine; }
  void SetRacine(UString ARacine) { FRacine = std::move(ARacine); }

  // The 32-bit value ANom of the key Racine, or ADefaut. AVue (0 default, 1
  // the 32-bit view, 2 the 64-bit view) names a single store on Linux.
  int32_t LireEntier(UStringView ANom, int32_t ADefaut, int32_t AVue = 0);

  bool EnErreur() const { return FEnErreur; }
  const UString& MessageErreur() const { return FMessageErreur; }

 private:
  UString FRacine;
  bool FEnErreur = false;
  UString FMessageErreur;
};

}  // namespace tessaron
