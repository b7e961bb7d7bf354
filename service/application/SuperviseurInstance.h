// The detached supervisor of an instance, where the service manager runs the
// instances itself (no systemd): a process in a session of its own that runs
// the recorded argument vector under the run-as account, writes its pid and
// its server's into the instance's folder, restarts the server after a crash
// as the failure actions say, and ends with its server on SIGTERM.
#pragma once

#include <string>

#include "service/application/InstancesService.h"

namespace tessaron {

// Starts the supervisor of the instance whose folder is ADossierInstance: the
// "execution" folder handed to the run-as account, the status "start pending"
// written, the supervisor detached; waits for its pid file. False (errno set)
// when the account is unknown, another account is asked by a caller who is
// not root, or a folder or file cannot be written.
bool DemarrerInstanceService(const std::string& ADossierInstance,
                             const TypeEnregistrementInstance& AEnregistrement);

}  // namespace tessaron
