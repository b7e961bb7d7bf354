// Fuzz target: the element "HEBERGEMENT" of a settings file read from
// outside input (the whole input is the element's XML), and the readers'
// list split and joined back. A document that does not parse is refused.
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/hosting/InfosHebergement.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TDocumentXML d;
  try {
    d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const Exception&) {
    return 0;
  }
  const TypeInfosHebergement i = LireInfosHebergement(d.DocumentElement());
  for (const TypeMessageHebergement& m : i.MessagesHTML) {
    UString LLecteurs;
    if (!m.UsersDejaLus.TryGetEnClair(LLecteurs)) __builtin_trap();
    const std::vector<UString> l = DecouperLoginsHebergement(LLecteurs);
    if (!l.empty() && DecouperLoginsHebergement(JoindreLoginsHebergement(l)) != l) __builtin_trap();
    if (double(m.DateFinValidite) != 0) {
      TDateTime r;
      if (!DateHebergementDepuisTexte(DateHebergementVersTexte(m.DateFinValidite), r))
        __builtin_trap();
    }
  }
  return 0;
}
