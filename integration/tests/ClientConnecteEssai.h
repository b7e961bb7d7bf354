// A desktop client logged on the server a whole-system test launched.
#pragma once

#include <cstdint>

#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"

namespace tessaron::essai {

// Connected to the server's TCP port, announced as the desktop client of
// station APoste and logged in with those credentials (the modifying user
// "lea" unless told) with the login status AStatut; raises when the login
// fails.
class TClientConnecte : public TClientProtocole {
 public:
  explicit TClientConnecte(const TServeurLanceEssai& AServeur,
                           const UString& ALogin = TServeurLanceEssai::KLogin,
                           const UString& AMotDePasse = TServeurLanceEssai::KMotDePasse,
                           const UString& APoste = u"poste", uint8_t AStatut = 3)
      : TClientProtocole(TClientProtocole::ConnecterTcp(u"127.0.0.1", AServeur.PortTcp, false)) {
    EnvoyerHost(GP_Client, APoste);
    Ouvrir(ALogin, AMotDePasse, AServeur.ServeurDonnees, AStatut);
  }
};

}  // namespace tessaron::essai
