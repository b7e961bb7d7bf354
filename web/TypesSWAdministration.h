// The records of the administration port types of security, users, journal,
// statistics and monitoring.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The daily export of a hosted server's HTTP logs (TParametresExportLog):
// Heure in minutes after midnight, Destination a folder.
struct TypeParametresExportLog {
  bool Actif = false;
  uint32_t Heure = 0;
  UString Destination;
};
TS_DECRIRE_RECORD(TypeParametresExportLog, (Actif, Heure, Destination))

}  // namespace tessaron
