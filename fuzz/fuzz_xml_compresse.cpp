// Fuzz target: a compressed XML buffer from a base or the wire turned into a
// document. Buffers that do not inflate, inflate beyond the bound or do not
// hold XML fail with EXMLDocError; nothing may crash or allocate beyond the
// bound. A document read is written back and read again.
#include <cstdint>
#include <cstdlib>

#include "foundation/systeme/TypeXMLCompresse.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TypeXMLCompresse x;
  x.FBuffer.assign(AOctets, AOctets + ATaille);
  try {
    TDocumentXML d = x.VersDocument(1u << 20);
    TypeXMLCompresse y;
    y.DepuisDocument(d);
    if (d.DocumentElement() && !y.VersDocument(4u << 20).DocumentElement()) std::abort();
  } catch (const EXMLDocError&) {
  }
  return 0;
}
