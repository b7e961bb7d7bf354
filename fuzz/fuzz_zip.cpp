// Fuzz target: a zip archive of outside (an archive sent for restoring or
// importing) opened from its bytes, listed, each entry read, then extracted
// into a scratch folder removed after each input. Nothing may crash, leak,
// or be written outside that folder.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/CompresseurLibZip.h"

using namespace tessaron;

namespace {

// The scratch folder, and a sibling that an escaping entry would reach.
struct TDossiersFuzzZip {
  std::filesystem::path Base, Sortie, Voisin;
  TDossiersFuzzZip() {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-zip-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    Base = LModele;
    Sortie = Base / "sortie";
    Voisin = Base / "voisin";
    std::filesystem::create_directories(Voisin);
  }
  ~TDossiersFuzzZip() {
    std::error_code e;
    std::filesystem::remove_all(Base, e);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossiersFuzzZip LDossiers;
  TDecompresseurLibZip LArchive;
  try {
    LArchive.OuvrirOctets(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille),
                          u"fuzz.zip");
    const std::vector<TypeEntreeZip> LEntrees = LArchive.Entrees();
    for (size_t i = 0; i < LEntrees.size() && i < 64; ++i) {
      try {
        LArchive.LireEntree(i);
      } catch (const Exception&) {
      }
    }
    LArchive.Extraire(DepuisUtf8(LDossiers.Sortie.string()), 4 << 20);
  } catch (const Exception&) {
  }
  std::error_code e;
  if (!std::filesystem::is_empty(LDossiers.Voisin, e) || e) std::abort();  // written outside
  std::filesystem::remove_all(LDossiers.Sortie, e);
  return 0;
}
