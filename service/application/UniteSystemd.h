// The unit file of an installed instance for systemd and the unit's name.
// Pure text: written by the service manager when it installs an instance
// where systemd runs.
#pragma once

#include <string>

#include "foundation/noyau/Chaine.h"
#include "service/application/InstancesService.h"

namespace tessaron {

// The unit file of an instance for systemd: ExecStart from the argument vector
// (each argument quoted, never a shell line), Restart from the failure
// actions, User from the run-as account; Type=notify when ANotify.
std::string TexteUniteSystemd(const TypeEnregistrementInstance& AEnregistrement, bool ANotify);

// "tessaron-" and the instance name, bytes outside [A-Za-z0-9:_.-] as \xhh,
// then ".service".
std::string NomUniteSystemd(UStringView AIdent);

}  // namespace tessaron
