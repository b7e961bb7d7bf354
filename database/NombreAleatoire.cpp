// Random values from the system's secure generator.
#include "database/NombreAleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

void OctetsAleatoires(void* AOctets, size_t ATaille) {
  auto* b = static_cast<uint8_t*>(AOctets);
  size_t n = 0;
  while (n < ATaille) {
    ssize_t r = ::getrandom(b + n, ATaille - n, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw EOSError(Format(RS_AleaIndisponible, {DepuisUtf8(std::strerror(errno))}));
    }
    n += static_cast<size_t>(r);
  }
}

// A value drawn uniformly from 0 .. ABorne - 1 (ABorne at least 1).
uint32_t Tirer(uint32_t ABorne) {
  // Values at or above the largest multiple of ABorne are drawn again.
  const uint32_t LRejet = static_cast<uint32_t>((uint64_t(1) << 32) % ABorne);
  for (;;) {
    uint32_t x = NombreAleatoire();
    if (x >= LRejet) return x % ABorne;
  }
}

}  // namespace

uint32_t NombreAleatoire() {
  uint32_t r = 0;
  OctetsAleatoires(&r, sizeof r);
  return r;
}

std::vector<int32_t> PermutationAleatoire(int32_t ANombre) {
  std::vector<int32_t> r;
  if (ANombre <= 0) return r;
  r.resize(static_cast<size_t>(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) r[static_cast<size_t>(i)] = i;
  // Position i receives one of the values not drawn yet (those from i on).
  for (int32_t i = 0; i + 1 < ANombre; ++i) {
    uint32_t j = static_cast<uint32_t>(i) + Tirer(static_cast<uint32_t>(ANombre - i));
    std::swap(r[static_cast<size_t>(i)], r[j]);
  }
  return r;
}

}  // namespace tessaron
