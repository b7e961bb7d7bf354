// Fuzz target: version numbers read from their XML text (the element
// "TypeVersion" holding one "Numero" element a number), as a document of
// outside brings them. A read may fail with the system's exceptions; it must
// never crash, leak or overrun, and a version read is written back and read
// again unchanged.
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/TypeVersion.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  pugi::xml_document LDocument;
  if (!LDocument.load_buffer(AOctets, ATaille)) return 0;
  // The version of the document's element, then of each of its children.
  pugi::xml_node LRacine = LDocument.document_element();
  for (pugi::xml_node n = LRacine; n; n = n == LRacine ? LRacine.first_child() : n.next_sibling()) {
    TypeVersion LVersion;
    try {
      LVersion.DeserialiserDepuisXml(n);
    } catch (const Exception&) {
      continue;
    }
    (void)LVersion.EnChaine();
    pugi::xml_document LCopie;
    LVersion.SerialiserDansXml(LCopie.append_child("Copie"));
    TypeVersion LRelue{9};
    LRelue.DeserialiserDepuisXml(LCopie.child("Copie"));
    if (LRelue != LVersion) std::abort();
  }
  return 0;
}
