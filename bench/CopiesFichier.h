// The baselines of a base file's read and write: the file read whole as cp
// reads it, and bytes written as cp (no sync) or dd conv=fsync (synced) write
// them, in writes of 1 MiB.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace tessaron::banc {

// The file's bytes; empty when it cannot be opened.
inline std::string LireFichierEntier(const std::string& AChemin) {
  std::string r;
  const int f = ::open(AChemin.c_str(), O_RDONLY);
  if (f < 0) return r;
  char b[1 << 16];
  for (ssize_t n; (n = ::read(f, b, sizeof b)) > 0;) r.append(b, size_t(n));
  ::close(f);
  return r;
}

// AOctets into AChemin, replaced; false when a step fails.
inline bool EcrireFichierEntier(const std::string& AChemin, const std::string& AOctets,
                                bool ASynchroniser) {
  const int f = ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (f < 0) return false;
  bool r = true;
  for (size_t p = 0; r && p < AOctets.size();) {
    const ssize_t n = ::write(f, AOctets.data() + p, std::min<size_t>(AOctets.size() - p, 1 << 20));
    r = n > 0;
    p += size_t(n > 0 ? n : 0);
  }
  if (ASynchroniser) r = r && ::fsync(f) == 0;
  return ::close(f) == 0 && r;
}

}  // namespace tessaron::banc
