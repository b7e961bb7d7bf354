// Fuzz target: the cutting of what a pipe peer writes into messages (byte
// mode). The input's first two bytes seed the cuts, the rest is the stream;
// fed in pieces of random sizes, the stream must give exactly the messages,
// and the refusal, that it gives in one piece, and never a message above
// the frame limit.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "service/pipes/ThreadCommunication.h"

using namespace tessaron;

namespace {

// The messages, then "!" when a header was refused.
std::vector<std::string> DecouperTrames(const uint8_t* AOctets, size_t ATaille, uint32_t AGraine) {
  TDecoupeurMessages d;
  std::vector<std::string> r;
  size_t i = 0;
  while (i < ATaille) {
    AGraine = AGraine * 1103515245u + 12345u;
    const size_t LPas = AGraine == 0 ? ATaille : 1 + (AGraine >> 8) % 5000;
    const size_t n = LPas < ATaille - i ? LPas : ATaille - i;
    d.Ajouter(AOctets + i, n);
    i += n;
    for (;;) {
      std::vector<uint8_t> m;
      const auto e = d.Extraire(m);
      if (e == rdmAttendre) break;
      if (e == rdmEnteteIncorrecte) {
        r.push_back("!");
        return r;
      }
      if (m.size() > KTailleMaxMessage) std::abort();
      r.emplace_back(m.begin(), m.end());
    }
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  const uint32_t LGraine = uint32_t(AOctets[0]) << 8 | AOctets[1];
  const auto LEnMorceaux = DecouperTrames(AOctets + 2, ATaille - 2, LGraine | 1);
  const auto LDUnBloc = DecouperTrames(AOctets + 2, ATaille - 2, 0);
  if (LEnMorceaux != LDUnBloc) std::abort();
  return 0;
}
