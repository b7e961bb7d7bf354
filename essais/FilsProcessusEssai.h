// The threads of this process, as the system lists them (/proc/self/task).
#pragma once

#include <dirent.h>

#include <cstddef>

namespace tessaron::essai {

// The count of the process's threads, 0 when the list cannot be read.
inline size_t NombreFilsProcessus() {
  DIR* d = ::opendir("/proc/self/task");
  if (!d) return 0;
  size_t n = 0;
  while (const dirent* e = ::readdir(d))
    if (e->d_name[0] != '.') ++n;
  ::closedir(d);
  return n;
}

}  // namespace tessaron::essai
