// Fuzz target: clock times typed by users ("8h30", "9h", "9"), read as a
// time of day and written back as "hh:nn". The input is UTF-16, two bytes a
// character, least significant first. Nothing may raise or crash; a time
// read is finite and not negative, and its text is five characters.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "school/model/structure/TableSco_LibelleHoraire.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  UString LTexte;
  LTexte.reserve(ATaille / 2);
  for (size_t k = 0; k + 1 < ATaille; k += 2)
    LTexte.push_back(static_cast<char16_t>(AOctets[k] | (AOctets[k + 1] << 8)));
  const TDateTime h = TXiLibelleHoraire::HoraireDeTexte(LTexte);
  // At most 23 hours and 65535 minutes, or one whole day.
  if (!std::isfinite(h.Valeur) || h.Valeur < 0 || h.Valeur > (23 * 60 + 65535) / 1440.0)
    std::abort();
  UString LSortie;
  TXiLibelleHoraire::TexteDeHoraire(h, LSortie);
  if (LSortie.size() != 5 || LSortie[2] != u':') std::abort();
  return 0;
}
