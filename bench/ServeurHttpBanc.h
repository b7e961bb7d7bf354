// The main loop of the benchmarks' HTTP servers: serves until a stop signal
// and prints the listening port on standard output once it is known (the
// benchmark script reads it there).
#pragma once

#include <cstdio>

#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ServiceCorva.h"
#include "web/ServeurHttp.h"

namespace tessaron::banc {

// 0 after a stop signal, 1 when the server stops on its own.
inline int ServirJusquALArret(TBoucleMessages& ABoucle, TServeurHttp& AServeur) {
  bool LPortAnnonce = false;
  while (!ABoucle.EstTermine()) {
    ABoucle.AttendreMessage();
    while (ABoucle.TraiterMessage()) {
    }
    TServicesApplication::Invoquer(dsiIdle);
    if (!AServeur.GetServiceActif()) {
      std::fprintf(stderr, "le serveur s'est arrêté\n");
      return 1;
    }
    if (!LPortAnnonce && AServeur.PortEcoute() != 0) {
      std::printf("%u\n", static_cast<unsigned>(AServeur.PortEcoute()));
      std::fflush(stdout);
      LPortAnnonce = true;
    }
  }
  AServeur.Fermer();
  return 0;
}

}  // namespace tessaron::banc
