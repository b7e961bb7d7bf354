// How many instances of an application run on this machine: each instance
// holds a machine-wide named lock (service/VerrouNomme) for the life of the
// process, one per slot; a name taken by another process means the slot is
// taken. The holder writes its process id in the lock's file, so that a
// refused process can name it. There are no windows to bring to the front on
// a server.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_UneSeuleInstanceParPoste,
                  u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
TS_RESOURCESTRING(RS_NInstancesParPoste,
                  u"Cette application ne peut être lancée que %d fois sur ce poste.");

// True when another process holds the lock "Global\<name>" (the program's
// file name when ANom is empty), or when its lock file is another user's,
// which this one may not open. Otherwise takes it and keeps it until the
// process ends (or LibererInstancesReservees). Raises EVerrouNomme, naming
// the file and the cause, when the lock cannot be opened for another reason
// (the lock folder missing rights, or not a folder). AClasseFenetre is
// accepted and has no effect.
bool InstanceDejaLancee(UStringView ANom, UStringView AClasseFenetre = {});

// The process id that the holder of the slot ANom wrote in its lock file; 0
// when the file holds none (no holder yet, or one that has not written it).
int32_t PidDetenteurInstance(UStringView ANom);

// Takes the first free slot of ANom among AMaximum: ANom itself, then ANom
// (the program's file name when empty) followed by 2, 3... False when all
// are taken (and when AMaximum < 1).
bool ReserverInstance(UStringView ANom, UStringView AClasseFenetre, int32_t AMaximum);

// ReserverInstance; when it fails, records the stop reason
// RA_TropInstancesLancees and raises Exception with the message (empty
// unless AAfficherMessage).
void VerifierNombreInstances(bool AAfficherMessage, UStringView ANom, int32_t AMaximum,
                             UStringView AClasseFenetre = {});

// Releases every slot this process holds: at the end of a process, or of a test.
void LibererInstancesReservees();

}  // namespace tessaron
