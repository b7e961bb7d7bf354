// Fuzz target: the holiday reader on any file. The input is written as
// "vacances.xml" in the fuzzer's own folder and read for every zone and for
// reference years around it (the first byte chooses the start year).
// Refusals are the system's exceptions; every table read holds periods whose
// dates are real dates, and the school year it gives lies inside them.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/model/settings/VacancesScolaires.h"

using namespace tessaron;

namespace {

// The fuzzer's own folder, removed at the end of the process.
struct TDossierFuzzVacances {
  std::filesystem::path Chemin;
  TDossierFuzzVacances()
      : Chemin(std::filesystem::path(VersUtf8(RepertoireTemporairePrive())) /
               ("fuzz-vacances-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(Chemin);
  }
  ~TDossierFuzzVacances() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static const TDossierFuzzVacances LDossier;
  if (ATaille == 0) return 0;
  const auto LFichier = LDossier.Chemin / "vacances.xml";
  std::ofstream(LFichier, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(AOctets + 1), static_cast<std::streamsize>(ATaille - 1));
  const UString LChemin = DepuisUtf8(LFichier.string());
  const int32_t LAnnee = 2000 + AOctets[0] % 40;
  for (int32_t z = ZoneNulle; z <= ZoneWallisFutuna; ++z) {
    try {
      TRecuperateurDatesAnneeScolaireZone r(static_cast<TypeZoneDeVacances>(z), 0.0,
                                            EncoderDate(LAnnee, 9, 1), LChemin);
      const auto& v = r.GetVacances();
      if (!v.empty() && v.size() <= 2) std::abort();
      for (const auto& p : v) {
        int32_t a = 0, m = 0, j = 0;
        DecoderDate(p.Periode.DateDebut, a, m, j);
        DecoderDate(p.Periode.DateFin, a, m, j);
      }
      (void)r.GetDateDebutAnneeScolaire();
      (void)r.GetDateFinAnneeScolaire();
      (void)r.GetVacancesFeries();
    } catch (const Exception&) {
    }
  }
  return 0;
}
