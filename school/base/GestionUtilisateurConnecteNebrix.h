// TGestionUtilisateurConnecteNebrix: the server's user of the current request
// (service/base/GestionUtilisateurConnecte.h) that also describes that user in a
// school base, for the journals of the base: the login in clear for a user
// of the users base, the display name (last name then first name) of the
// teacher's or staff member's record for the others.
//
// Registered by the server in place of TGestionUtilisateurConnecte; same
// constructor. Main thread only.
#pragma once

#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {

class TGestionUtilisateurConnecteNebrix : public TGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TGestionUtilisateurConnecteNebrix, TGestionUtilisateurConnecte)
  using TGestionUtilisateurConnecte::TGestionUtilisateurConnecte;

 protected:
  // ABase: the school base (TBaseXiSco); any other object, or none, gives
  // an empty text for teachers and staff.
  UString Description(IInterface* ABase) override;
};

}  // namespace tessaron
