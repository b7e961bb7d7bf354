// The records of the SOAP backup and archive port type, in their wire field
// order and names. The port type's declaration names them through the
// "Type…SW" aliases (a name of the form T<Capital> reads as an object there).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "web/ValeursSoapDecrites.h"

namespace tessaron {

struct TInfosSauvegarde {
  bool Active = false;
  uint32_t Frequence = 0;  // backups per day
  UString Destination;
};
TS_DECRIRE_RECORD(TInfosSauvegarde, (Active, Frequence, Destination))

struct TInfosArchivage {
  bool Actif = false;
  TypeHeureSoap Heure;  // time of day of the daily archive
  uint32_t NbArchives = 0;
  bool AvecPhotos = false;
  bool AvecLettresTypes = false;
  bool AvecDocumentsJoints = false;
  UString Destination;
};
TS_DECRIRE_RECORD(TInfosArchivage, (Actif, Heure, NbArchives, AvecPhotos, AvecLettresTypes,
                                    AvecDocumentsJoints, Destination))

struct TInfosSauvegardeArchivage {
  TInfosSauvegarde Sauvegarde;
  TInfosArchivage Archivage;
};
TS_DECRIRE_RECORD(TInfosSauvegardeArchivage, (Sauvegarde, Archivage))

struct TModeleSauvegarde {
  uint32_t Frequence = 0;
  UString Destination;
  uint32_t PointInitial = 0;  // seconds after midnight
};
TS_DECRIRE_RECORD(TModeleSauvegarde, (Frequence, Destination, PointInitial))

struct TModeleArchivage {
  uint32_t Heure = 0;  // minutes after midnight
  uint32_t NbArchives = 0;
  bool AvecPhotos = false;
  bool AvecLettresTypes = false;
  bool AvecDocumentsJoints = false;
  UString Destination;
};
TS_DECRIRE_RECORD(TModeleArchivage, (Heure, NbArchives, AvecPhotos, AvecLettresTypes,
                                     AvecDocumentsJoints, Destination))

using TypeInfosSauvegardeSW = TInfosSauvegarde;
using TypeInfosArchivageSW = TInfosArchivage;
using TypeInfosSauvegardeArchivageSW = TInfosSauvegardeArchivage;
using TypeModeleSauvegardeSW = TModeleSauvegarde;
using TypeModeleArchivageSW = TModeleArchivage;

}  // namespace tessaron
