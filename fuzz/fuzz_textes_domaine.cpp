// Fuzz target: the week-set texts that imports and clients send. The same
// bytes are read as a bracket text ("[1..3,5]"), as a bracketed list of
// school weeks and of calendar weeks ("[50..2]", the first day of the year
// taken from the input's first bytes as well as a fixed Monday), and as a
// string of 52 flags. Every reading must end, never crash, and give a set of
// weeks 1..52 only; a set read is written back and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "foundation/noyau/FormatDate.h"
#include "valeurs/Domaine.h"
#include "valeurs/MethodesDomaine.h"

using namespace tessaron;

namespace {

// Weeks 1..52 only, last byte 0, and the bracket text reads back to it.
void VerifierDomaine(const TypeDomaine& ADomaine) {
  if (ADomaine.FEmpty != 0 || ADomaine.ValeurBrute() != ADomaine.Valeur()) std::abort();
  TypeDomaine e;
  if (!e.FromString(ADomaine.ToString()) || e.ValeurBrute() != ADomaine.ValeurBrute()) std::abort();
  if (TMethodesDomaine::CreerDepuisStrDomaine(ADomaine.ToString(), false, 0) != ADomaine)
    std::abort();
  if (TMethodesDomaine::CreerDepuisString(TMethodesDomaine::ToStringWithoutBracket(ADomaine)) !=
      ADomaine)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  const UString LTexte = DepuisUtf8(LOctets);

  TypeDomaine d;
  (void)d.FromString(LTexte);
  if (d.FEmpty != 0 || d.ValeurBrute() != d.Valeur()) std::abort();
  VerifierDomaine(d);

  VerifierDomaine(TMethodesDomaine::CreerDepuisString(LTexte));
  VerifierDomaine(TMethodesDomaine::CreerDepuisStrDomaine(LTexte, false, 0));
  VerifierDomaine(TMethodesDomaine::CreerDepuisStrDomaine(LTexte, true, EncoderDate(2014, 9, 1)));
  // Any first day, NaN and infinities included.
  double LPremiere = 0;
  if (ATaille >= sizeof LPremiere) std::memcpy(&LPremiere, AOctets, sizeof LPremiere);
  const TypeDomaine c = TMethodesDomaine::CreerDepuisStrDomaine(LTexte, true, LPremiere);
  VerifierDomaine(c);
  (void)TMethodesDomaine::ToStrDomaine(c, true, LPremiere);
  return 0;
}
