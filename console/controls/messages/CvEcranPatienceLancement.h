// Programs launched by the console's shell and waited for within a time
// limit, and folders opened in the system's file manager. A program gets an
// argument vector, never a command line: no shell reads its arguments.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

class QWidget;

namespace tessaron {

struct IAttenteRetourAsynchrone;

// The exit code given to a program stopped at the end of its time.
inline constexpr uint32_t KCodeSortieDelaiDepasse = 1460;
// The time-out that never expires.
inline constexpr uint32_t KDelaiInfini = 0xFFFFFFFF;

// Launches AFichier (searched on PATH when it holds no '/') with AParametres
// as its arguments, in ARepertoire (empty: the current folder), and waits
// for its end; ACodeSortie is 0 until the exit code is known (128 + the
// signal for a program killed by one). AVerbe is empty or "open"; any other
// ("runas" included: no elevated run here) fails the launch. AModeAffichage
// and AFenetre are the platform's show mode and parent window, unused here.
// Without AAttente: waits at most ADelaiMs (KDelaiInfini: no limit) on the
// current clock (foundation/systeme/Horloge.h); true when the program ended
// in time; a program still running is left running. With AAttente: begins
// its wait (DesactiverAutresFenetres(true)) before the launch, performs its
// wait steps until the program ends, each woken by that end, and ends its
// wait in every case; ADelaiMs 0 or KDelaiInfini is no limit; past the time
// since the launch the program is killed, ACodeSortie is 1460 and the result
// false; when a step raises (the user interrupted, the application closes)
// the program is killed and the error propagates. False when the launch
// fails.
bool ExecuterEtAttendre(UStringView AFichier, const std::vector<UString>& AParametres,
                        UStringView ARepertoire, UStringView AVerbe, int32_t AModeAffichage,
                        uint32_t& ACodeSortie, QWidget* AFenetre,
                        IAttenteRetourAsynchrone* AAttente, uint32_t ADelaiMs);

// Asks the system's file manager to show the folder AChemin (its canonical
// path when it exists); no result.
void OuvrirDansExplorateur(UStringView AChemin);

}  // namespace tessaron
