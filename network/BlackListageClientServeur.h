// The blacklisting of client/server peers as the frame layer sees it: the
// scoring of an event of a peer's address (and machine). The scoring itself
// belongs to the server's blacklisting object.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TBlackListageClientServeur {
 public:
  virtual ~TBlackListageClientServeur() = default;
  // Scores one event: AEchec true adds its malus, false removes its bonus;
  // ARaison is journalled when the peer becomes blacklisted.
  virtual void EnregistrerResultatEvenement(const UString& ANomEvenement, const UString& AIp,
                                            const UString& AIdentifiantMachine, bool AEchec,
                                            const UString& ARaison) = 0;
};

}  // namespace tessaron
