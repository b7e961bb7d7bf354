// The value that several pupils share at one place (the motive or the
// length of their absence or lateness there), as the entry of absences
// shows it for a selection of pupils.
#pragma once

#include <cstdint>
#include <span>

namespace tessaron {

// AValeur(pupil) gives the pupil's value, -1 when he has none. False for no
// pupil and at the first difference (AResultat 0); true when all agree,
// AResultat then the value when positive, else 0.
template <class F>
bool ValeurCommuneEleves(std::span<const uint32_t> AEleves, F AValeur, uint32_t& AResultat) {
  AResultat = 0;
  if (AEleves.empty()) return false;
  const int64_t LPremiere = AValeur(AEleves[0]);
  for (size_t i = 1; i < AEleves.size(); ++i)
    if (AValeur(AEleves[i]) != LPremiere) return false;
  if (LPremiere > 0) AResultat = static_cast<uint32_t>(LPremiere);
  return true;
}

}  // namespace tessaron
