// Cost of reloading a key-store hive whose key holds many sibling values and
// keys (the duplicate checks of the reading), once per changed file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/MagasinCles.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_magasin_cles {
namespace {

const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    std::filesystem::create_directories(m + "/tessaron");
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

// Points the user's configuration folder at this bench's folder while it runs.
class TConfigurationBanc {
 public:
  TConfigurationBanc() {
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) FAncienne = v;
    ::setenv("XDG_CONFIG_HOME", Dossier().c_str(), 1);
  }
  ~TConfigurationBanc() {
    if (FAncienne)
      ::setenv("XDG_CONFIG_HOME", FAncienne->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }

 private:
  std::optional<std::string> FAncienne;
};

void BM_RelectureRucheVoisins(benchmark::State& s) {
  TConfigurationBanc LConfiguration;
  const int n = static_cast<int>(s.range(0));
  std::string LTexte = "<Registre><Cle Nom=\"Voisins\">";
  for (int i = 0; i < n; ++i)
    LTexte += "<Valeur Nom=\"v" + std::to_string(i) + "\" Type=\"REG_DWORD\" Donnee=\"" +
              std::to_string(i) + "\"/>";
  for (int i = 0; i < n; ++i) LTexte += "<Cle Nom=\"c" + std::to_string(i) + "\"/>";
  LTexte += "</Cle></Registre>";
  const std::string LFichier = Dossier() + "/tessaron/HKEY_CURRENT_USER.xml";
  bool LEspace = false;
  for (auto _ : s) {
    // A file of another size each time: the hive is read again.
    s.PauseTiming();
    LEspace = !LEspace;
    std::ofstream(LFichier, std::ios::binary | std::ios::trunc) << LTexte << (LEspace ? " " : "");
    s.ResumeTiming();
    benchmark::DoNotOptimize(TMagasinCles::CleExiste(HKEY_CURRENT_USER, u"Voisins\\c0"));
  }
  s.SetItemsProcessed(s.iterations() * 2 * n);
}
BENCHMARK(BM_RelectureRucheVoisins)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_magasin_cles
}  // namespace tessaron
