// The systemctl driver: runs systemctl with an argument vector (never a
// shell), or the substitute a test puts in its place, and reads or changes an
// instance's unit through it. Used by the service manager where systemd runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// Runs systemctl or journalctl with AArguments (the program's name first),
// never through a shell;
// answers its exit status (-1 when it could not be run) and its standard
// output in ASortie.
using TExecuteurSystemctl =
    std::function<int(const std::vector<std::string>& AArguments, std::string& ASortie)>;

// Replaces the running of systemctl (an empty one restores the default);
// answers the previous.
TExecuteurSystemctl RemplacerExecuteurSystemctl(TExecuteurSystemctl AExecuteur);
// Runs systemctl through the executor in place.
int ExecuterSystemctl(const std::vector<std::string>& AArguments, std::string& ASortie);
// Runs "systemctl AVerbe <unit>" (or AVerbe alone without AIdent); a failure
// is journalled. True on exit status 0.
bool CommandeSystemctlInstance(std::string_view AVerbe, UStringView AIdent);
// The last lines the unit's processes wrote, from systemd's journal
// ("journalctl --unit"); empty when the journal cannot be read.
std::string SortieJournalSystemd(UStringView AIdent);
// The unit's state as the platform's value, from "systemctl show": false when
// systemctl cannot answer. ACode: the main process's exit status.
bool LireEtatUniteSystemd(UStringView AIdent, uint32_t& AEtat, uint32_t& ACode);
// Disables the unit and removes its file (AChemin); false when the file stays.
bool RetirerUniteSystemd(UStringView AIdent, const std::string& AChemin);
// systemctl start and stop wait for their job; what remains is a unit still
// activating or deactivating, waited for a bounded time (real time: the wait
// sleeps). Answers the state, 0 when systemctl cannot tell.
uint32_t AttendreEtatSystemd(UStringView AIdent, uint32_t& ACode);

}  // namespace tessaron
