// The replaceable random source over the system's secure generator.
#include "database/SourceAleatoire.h"

#include <atomic>
#include <cstring>

#include "database/NombreAleatoire.h"

namespace tessaron {

namespace {

class TSourceSure final : public ISourceAleatoire {
 public:
  void Remplir(uint8_t* AOctets, size_t ATaille) override {
    while (ATaille > 0) {
      const uint32_t v = NombreAleatoire();
      const size_t n = ATaille < sizeof v ? ATaille : sizeof v;
      std::memcpy(AOctets, &v, n);
      AOctets += n;
      ATaille -= n;
    }
  }
};

TSourceSure SaSourceSure;
std::atomic<ISourceAleatoire*> SaSourceCourante{&SaSourceSure};

}  // namespace

void TirerOctetsAleatoires(void* AOctets, size_t ATaille) {
  if (ATaille == 0) return;
  SaSourceCourante.load()->Remplir(static_cast<uint8_t*>(AOctets), ATaille);
}

uint32_t TirerEntierAleatoire(uint32_t ABorne) {
  if (ABorne <= 1) return 0;
  // The fewest bytes whose range holds the bound; values at or above the
  // largest multiple of the bound in that range are drawn again.
  size_t LOctets = 1;
  uint64_t LEtendue = 256;
  while (LEtendue < ABorne) {
    ++LOctets;
    LEtendue <<= 8;
  }
  const uint64_t LLimite = LEtendue - LEtendue % ABorne;
  for (;;) {
    uint8_t b[4] = {};
    TirerOctetsAleatoires(b, LOctets);
    uint64_t x = 0;
    for (size_t k = 0; k < LOctets; ++k) x = x << 8 | b[k];
    if (x < LLimite) return static_cast<uint32_t>(x % ABorne);
  }
}

TSourceAleatoireRemplacee::TSourceAleatoireRemplacee(ISourceAleatoire& ASource)
    : FPrecedente(SaSourceCourante.exchange(&ASource)) {}

TSourceAleatoireRemplacee::~TSourceAleatoireRemplacee() {
  SaSourceCourante.store(FPrecedente);
}

}  // namespace tessaron
