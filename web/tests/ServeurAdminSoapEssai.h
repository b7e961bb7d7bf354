// The loop of the tests' administration servers: the connection server on a
// loopback port (0 for any) under "/kiv/administration/serveur/", routed by
// AAiguilleur. Prints "ready <port>" once listening, hands the listener's
// calls over until ABoucle ends (a call may end it), then lets the answers
// already handed over leave (their clients close once answered, within 5 s)
// before the listener stops.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "foundation/systeme/BoucleMessages.h"
#include "web/AiguilleurHttp.h"
#include "web/CompresseursHttp.h"
#include "web/ServeurConnexionHttp.h"

namespace tessaron::essai {

inline void ServirAdminSoapEssai(int APort, TAiguilleurHttp* AAiguilleur,
                                 TBoucleMessages& ABoucle) {
  TGestionnaireCompresseursHttp LCompresseurs;
  auto S = Nouveau<TServeurConnexionHttp>(
      u"http://127.0.0.1:" + DepuisUtf8(std::to_string(APort)) + u"/kiv/administration/serveur/",
      nullptr, false, AAiguilleur, &LCompresseurs);
  S->SetRacineServeur(u"/kiv/administration/serveur");
  S->SetServiceActif(true);
  bool LPret = false;
  while (!ABoucle.EstTermine()) {
    ABoucle.AttendreMessage();
    while (ABoucle.TraiterMessage()) {
    }
    if (S->EntrerInvocation()) {
      S->Invoquer();
      S->SortirInvocation();
    }
    if (!LPret && S->PortEcoute() != 0) {
      LPret = true;
      std::printf("ready %d\n", static_cast<int>(S->PortEcoute()));
      std::fflush(stdout);
    }
  }
  for (int i = 0; i < 500 && S->Compteurs() && S->Compteurs()->ConnexionsOuvertes.load() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  S->SetServiceActif(false);
}

}  // namespace tessaron::essai
