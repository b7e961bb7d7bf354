// The content codings that a client accepts, read from its Accept-Encoding
// header: each coding with its weight, in decreasing order of weight (equal
// weights in the header's order), with the implicit "identity" added when
// the client names neither it nor "*" among its first
// KFormatsCompressionMax codings.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TFormatCompressionHttp {
 public:
  TFormatCompressionHttp(UString ANom, long double APoids)
      : FNom(std::move(ANom)), FPoids(APoids) {}
  const UString& Nom() const { return FNom; }  // as the client wrote it
  long double Poids() const { return FPoids; }

 private:
  UString FNom;
  long double FPoids;
};

class TListeFormatsCompressionHttp {
 public:
  size_t Count() const { return FFormats.size(); }
  const TFormatCompressionHttp& operator[](size_t i) const { return *FFormats[i]; }
  // Whether a coding has that name (without case).
  bool Contient(UStringView aNomFormat) const;
  // Before the first coding of a strictly smaller weight.
  void Inserer(std::unique_ptr<TFormatCompressionHttp> AFormat);

 private:
  std::vector<std::unique_ptr<TFormatCompressionHttp>> FFormats;
};

// The codings of an Accept-Encoding header that are read: those after are
// ignored, so that a hostile header costs no more than this many.
inline constexpr size_t KFormatsCompressionMax = 32;

// The accepted codings of an Accept-Encoding header; a new list, owned by the
// caller. An empty header gives "identity" alone, weight 0.5.
std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes(
    UStringView ARequestAcceptEncoding);

}  // namespace tessaron
