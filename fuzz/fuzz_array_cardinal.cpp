// Fuzz target: an array of numbers read from bytes of outside, as clients and
// base files bring it (binary form) or as a document holds it (XML form), then
// edited. A read may fail with the system's exceptions, keeping nothing; it
// must never crash, leak, overrun or allocate for a capacity or count that the
// bytes do not hold. What the XML form reads, it writes back identically.
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ArrayOfNumero.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace tessaron;

namespace {

// The class that the first byte chooses.
IPtr<TArrayOfCardinal> NouveauTableau(uint8_t AChoix) {
  if (AChoix & 1) return IPtr<TArrayOfCardinal>(Nouveau<TArrayOfNumero>());
  return Nouveau<TArrayOfCardinal>(0, 100);
}

std::string TexteXml(const pugi::xml_node ANoeud) {
  std::ostringstream o;
  ANoeud.print(o, "", pugi::format_raw);
  return o.str();
}

// Reads the document element's form; false when it is refused.
bool LireXml(TArrayOfCardinal& ATableau, uint8_t AChoix, const uint8_t* AOctets, size_t ATaille) {
  pugi::xml_document LDocument;
  if (!LDocument.load_buffer(AOctets, ATaille)) return false;
  pugi::xml_node LRacine = LDocument.document_element();
  try {
    ATableau.DeserialiserDepuisXml(LRacine);
  } catch (const Exception&) {
    if (ATableau.GetNombreElements() != 0) std::abort();  // a failed read keeps nothing
    return false;
  }
  // The elements read are never more than the document holds.
  if (size_t(ATableau.GetNombreElements()) > ATaille) std::abort();
  // Written and read back, the form is the same.
  pugi::xml_document LSortie;
  pugi::xml_node n = LSortie.append_child("T");
  ATableau.SerialiserDansXml(n);
  IPtr<TArrayOfCardinal> LCopie = NouveauTableau(AChoix);
  LCopie->DeserialiserDepuisXml(n);
  pugi::xml_document LSortie2;
  pugi::xml_node n2 = LSortie2.append_child("T");
  LCopie->SerialiserDansXml(n2);
  if (TexteXml(n) != TexteXml(n2)) std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // The first byte chooses the class (bit 0) and the form (bit 1: XML); the
  // rest is the stream or the document.
  IPtr<TArrayOfCardinal> t = NouveauTableau(AOctets[0]);
  if (AOctets[0] & 2) {
    if (!LireXml(*t, AOctets[0], AOctets + 1, ATaille - 1)) return 0;
  } else {
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    try {
      t->Deserialiser(LFormateur.get(), TFSTout::Instance());
    } catch (const Exception&) {
      if (t->GetNombreElements() != 0) std::abort();  // a failed read keeps nothing
      return 0;
    }
    // The elements read are never more than the bytes could hold.
    if (size_t(t->GetNombreElements()) * 4 > ATaille) std::abort();
  }
  for (uint32_t v : {0u, 7u, 0xFFFFFFFFu}) {
    t->Ajouter(v);
    int32_t p = 0;
    t->TrouverSelonTri(v, p, false, t->GetNombreElements() - 1);
  }
  t->Enlever(7, -1);
  return 0;
}
