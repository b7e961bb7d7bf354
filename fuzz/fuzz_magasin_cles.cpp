// Fuzz target: the reader of key-store hive files. A text that reads as a hive
// is written back in stored form, which must read again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/systeme/MagasinCles.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  std::string LTexte;
  try {
    LTexte = TMagasinCles::RecrireTexteRuche(
        std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const ERegistryException&) {
    return 0;
  }
  // The written form refused (an exception escapes) or read to another text stops the run.
  if (TMagasinCles::RecrireTexteRuche(LTexte) != LTexte) std::abort();
  return 0;
}
