// The records of the administration port types of security, users, journal,
// statistics and monitoring.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The daily export of a hosted server's HTTP logs: Heure in minutes after
// midnight, Destination a folder. The port type's declaration names it
// through the alias (a name of the form T<Capital> reads as an object there).
struct TParametresExportLog {
  bool Actif = false;
  uint32_t Heure = 0;
  UString Destination;
};
TS_DECRIRE_RECORD(TParametresExportLog, (Actif, Heure, Destination))
using TypeParametresExportLogSW = TParametresExportLog;

}  // namespace tessaron
