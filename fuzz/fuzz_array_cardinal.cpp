// Fuzz target: an array of numbers read by the binary formatter from bytes of
// outside, as clients and base files bring it, then edited. A read may fail
// with the system's exceptions, keeping nothing; it must never crash, leak,
// overrun or allocate for a capacity or count that the bytes do not hold.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ArrayOfNumero.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the class; the rest is the stream.
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  IPtr<TArrayOfCardinal> t = (AOctets[0] & 1) ? IPtr<TArrayOfCardinal>(Nouveau<TArrayOfNumero>())
                                              : Nouveau<TArrayOfCardinal>(0, 100);
  try {
    t->Deserialiser(LFormateur.get(), TFSTout::Instance());
  } catch (const Exception&) {
    if (t->GetNombreElements() != 0) std::abort();  // a failed read keeps nothing
    return 0;
  }
  // The elements read are never more than the bytes could hold.
  if (size_t(t->GetNombreElements()) * 4 > ATaille) std::abort();
  for (uint32_t v : {0u, 7u, 0xFFFFFFFFu}) {
    t->Ajouter(v);
    int32_t p = 0;
    t->TrouverSelonTri(v, p, false, t->GetNombreElements() - 1);
  }
  t->Enlever(7, -1);
  return 0;
}
