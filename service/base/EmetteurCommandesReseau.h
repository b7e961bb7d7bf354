// The emitter of change commands of the server: each broadcast of a
// transactional base becomes a TNotificationsReseau order sent without
// waiting to the interlocutor registered under number 1 (on the server, the
// connected clients). Without manager or interlocutor nothing is sent.
#pragma once

#include <cstdint>
#include <vector>

#include "database/NetBaseTrans.h"

namespace tessaron {

// The number under which the interlocutor of the connected clients is registered.
inline constexpr uint32_t KInterlocuteurDiffusionCommandes = 1;

class TEmetteurCommandesReseau : public TObjetInterfacable,
                                 public virtual IEmetteurCommandesReseau {
 public:
  TS_CLASSE(TEmetteurCommandesReseau, TObjetInterfacable)
  TS_INTERFACES(IEmetteurCommandesReseau)
  TEmetteurCommandesReseau() : TObjetInterfacable(true) {}
  // A send that fails (connection closed) is dropped: the clients that miss
  // it reload the base.
  void EmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                        int32_t AAutorisationsSpeciales) override;
};

}  // namespace tessaron
