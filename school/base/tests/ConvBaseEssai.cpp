// A conversion library for the compaction tests. It converts the files of
// product 1 at version 22 (at 21 it answers with the low byte clear); the
// compacted file is "COMPACTE:" followed by the file. A file starting with
// "ECHEC" fails, "NUL" succeeds without buffer, "NEG" gives a negative size.
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
int32_t GLiberations = 0;
}

extern "C" {

__attribute__((visibility("default"))) int32_t VersionEstGeree(uint32_t AProduit,
                                                               uint32_t AVersion1, uint32_t,
                                                               uint32_t, uint32_t) {
  if (AProduit == 1 && AVersion1 == 21) return 0x100;
  return AProduit == 1 && AVersion1 == 22 ? 1 : 0;
}

__attribute__((visibility("default"))) int32_t Convertir(const void* AOctets, int64_t ATaille,
                                                         void** ATampon, int32_t* ATailleTampon) {
  const char* p = static_cast<const char*>(AOctets);
  auto Debute = [&](const char* m) {
    const size_t n = std::strlen(m);
    return ATaille >= static_cast<int64_t>(n) && std::memcmp(p, m, n) == 0;
  };
  if (Debute("ECHEC")) return 0;
  if (Debute("NUL")) return 1;
  const char KEntete[] = "COMPACTE:";
  const size_t LTaille = sizeof(KEntete) - 1 + static_cast<size_t>(ATaille);
  char* r = static_cast<char*>(std::malloc(LTaille));
  std::memcpy(r, KEntete, sizeof(KEntete) - 1);
  if (ATaille > 0) std::memcpy(r + sizeof(KEntete) - 1, p, static_cast<size_t>(ATaille));
  *ATampon = r;
  *ATailleTampon = Debute("NEG") ? -1 : static_cast<int32_t>(LTaille);
  return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void* ATampon) {
  ++GLiberations;
  std::free(ATampon);
}

__attribute__((visibility("default"))) int32_t NombreLiberations() {
  return GLiberations;
}
}
