// Fuzz target: the check of the console's login challenges. The input is
// presented as a challenge, as is, within and past the validity, and as the
// tail of a genuine one; no forged challenge may pass, nothing may crash.
#include <stdlib.h>

#include <cstdint>
#include <vector>

#include "service/administration/AuthentificationAS.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static uint32_t LTicks = 0xFFFFFF00u;
  static TDefisAuthentificationAS LDefis([] { return LTicks; });
  static const std::vector<uint8_t> LVrai = LDefis.Nouveau();
  const std::vector<uint8_t> LEntree(AOctets, AOctets + ATaille);
  for (uint32_t t : {0xFFFFFF00u, 0x000002E8u, 0x00010000u}) {
    LTicks = t;
    if (LEntree != LVrai && LDefis.EstValide(LEntree)) abort();
  }
  // A genuine challenge with the input over its last bytes.
  std::vector<uint8_t> LMele = LVrai;
  for (size_t i = 0; i < ATaille && i < LMele.size(); ++i)
    LMele[LMele.size() - 1 - i] ^= AOctets[i];
  LTicks = 0xFFFFFF00u;
  if (LMele != LVrai && LDefis.EstValide(LMele)) abort();
  return 0;
}
