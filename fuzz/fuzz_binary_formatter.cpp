// Fuzz target: an object envelope read by the binary formatters (with and
// without sizes) from bytes of outside, as frames, pipe messages and base
// files bring them. A read may fail with the system's exceptions; it must
// never crash, leak or overrun.
#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the formatter; the rest is the stream.
  const bool LAvecTaille = AOctets[0] & 1;
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  IPtr<TBinaryFormatter> LFormateur =
      LAvecTaille
          ? IPtr<TBinaryFormatter>(Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &LFlux))
          : Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    IPtr<IInterface> LObjet = LFormateur->LireInterface(TFSTout::Instance());
    // Whatever follows is read as a second object.
    if (LObjet && LFlux.Restant() > 0) LFormateur->LireInterface(TFSTout::Instance());
  } catch (const Exception&) {
  }
  return 0;
}
