// Fuzz target: the mount table reader. Any bytes read without fault; every
// mount read has an absolute point, a type, and fields within their bound
// holding no NUL; a path is never below its own mount point.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/controls/modeles/MontagesReseau.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets), ATaille);
  const std::vector<TMontage> montages = LireTableMontages(texte);
  for (const TMontage& m : montages) {
    if (m.PointMontage.empty() || m.PointMontage[0] != '/' || m.Type.empty()) std::abort();
    for (const std::string* champ : {&m.PointMontage, &m.Type, &m.Source})
      if (champ->size() > KLongueurMaxChampMontage || champ->find('\0') != std::string::npos)
        std::abort();
    if (MontageContenant(m.PointMontage, {m}) != nullptr) std::abort();
  }
  return 0;
}
