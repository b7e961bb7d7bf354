// Fuzz target: the parameters that the base orders of the test clients read
// from a client connection. The first byte chooses the order (modulo 3):
// the creation of the empty base (rank, cache flag, creation-parameter
// object), the stream of a base (rank, mode), the verification (rank).
#include <cstdint>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/files/OrdresBaseTests.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    switch (AOctets[0] % 3) {
      case 0:
        Nouveau<TOrdreCreerBaseVide>()->DeserialiserParametres(LFormateur.get());
        break;
      case 1:
        Nouveau<TOrdreGetStreamBase>()->DeserialiserParametres(LFormateur.get());
        break;
      default:
        Nouveau<TOrdreVerifierBase>()->DeserialiserParametres(LFormateur.get());
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
