// Fuzz target: the stored path of a photo read for its person's kind and
// Ident (the verifier of the external files), as a stored base or a client
// brings it. The input's bytes, two by two, are the path's UTF-16 units.
// Nothing may crash or overrun; an Ident read is the decimal text between
// the first backslash and the first full stop, and the first kind found is
// the first of the kinds listed.
#include <cstdint>
#include <cstdlib>

#include "school/verification/CheminPhoto.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  UString LChemin;
  for (size_t k = 0; k + 1 < ATaille; k += 2)
    LChemin.push_back(static_cast<char16_t>(AOctets[k] | (AOctets[k + 1] << 8)));
  const uint32_t LIdent = IdentPersonneDePhoto(LChemin);
  if (LIdent != 0) {
    const size_t LBarre = LChemin.find(u'\\');
    const size_t LDebut = LBarre == UString::npos ? 0 : LBarre + 1;
    const size_t LPoint = LChemin.find(u'.', LDebut);
    const UString LTexte =
        LChemin.substr(LDebut, LPoint == UString::npos ? UString::npos : LPoint - LDebut);
    uint64_t v = 0;
    for (char16_t c : LTexte) {
      if (c < u'0' || c > u'9') std::abort();
      v = v * 10 + static_cast<uint64_t>(c - u'0');
      if (v > UINT32_MAX) std::abort();
    }
    if (v != LIdent) std::abort();
  }
  const auto LGenres = GenresPersonneDePhoto(LChemin);
  const auto LPremier = GenrePersonneDePhoto(LChemin);
  if (LGenres.empty() != !LPremier || (LPremier && *LPremier != LGenres.front())) std::abort();
  if (LGenres.size() > 3) std::abort();
  return 0;
}
