// Fuzz target: the reader of a base's identity card (current, "KIV16" and
// "Mv12" formats) from its XML text, and the same bytes read in order
// through the XML formatter. A card read is written again and must read
// back to the same counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/FormateurXml.h"
#include "school/base/CarteIdentiteSco.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string LTexte(reinterpret_cast<const char*>(AOctets), ATaille);
  auto LCarte = Nouveau<TCarteIdentiteSco>();
  LCarte->LireDepuisTexte(DepuisUtf8(LTexte));
  {
    auto* f = new TMemoryStream();
    auto x = Nouveau<TFormateurXml>(f, UString(), true);
    try {
      LCarte->EcrireElements(x.get());
    } catch (const Exception&) {
      return 0;  // a date read outside the years that a text can hold
    }
    auto LRelue = Nouveau<TCarteIdentiteSco>();
    LRelue->LireDepuisTexte(DepuisUtf8(std::string(f->Octets().begin(), f->Octets().end())));
    if (LRelue->NBMATIERES != LCarte->NBMATIERES || LRelue->NBCAHIERTEXTE != LCarte->NBCAHIERTEXTE)
      std::abort();
  }
  auto LFormateur = Nouveau<TFormateurXml>(
      new TMemoryStream(std::vector<uint8_t>(AOctets, AOctets + ATaille)), UString(), true);
  auto LLue = Nouveau<TCarteIdentiteSco>();
  try {
    LLue->DeserialiserElements(LFormateur.get(), nullptr);
  } catch (const Exception&) {
  }
  return 0;
}
