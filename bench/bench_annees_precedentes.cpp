// The list of the previous years' bases read back: 20 ".bap" files of 50 MB
// (TESSARON_BANC_ANNEES_MO sets another size) listed in their list file,
// read by a new manager (digests computed from every file's bytes), read
// again by the same manager (digests from the cache, the files only
// stated), beside one MD5 pass over the same files' bytes. The ratios to
// the MD5 pass are the cost of the list and of the cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "server/GestionBasesAnneesPrecedentes.h"

namespace tessaron {
namespace banc_annees_precedentes {
namespace {

constexpr int CNombreAnnees = 20;

struct TAnnees {
  TAnnees() {
    const char* t = std::getenv("TESSARON_BANC_ANNEES_MO");
    const size_t LTaille = static_cast<size_t>(t ? std::atoi(t) : 50) << 20;
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-annees-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    Dossier = m;
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    std::filesystem::create_directories(Dossier + "/AnneePrecedente");
    std::string LListe =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ROOT><BASESANNEESPRECEDENTES "
        "VERSION=\"1\">";
    std::string c(LTaille, '\0');
    uint32_t x = 2463534242u;
    for (int k = 0; k < CNombreAnnees; ++k) {
      for (size_t i = 0; i < c.size(); i += 4) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c[i] = static_cast<char>(x);
      }
      char g[64];
      std::snprintf(g, sizeof g, "{%08X-0000-4000-8000-%012X}", k + 1, k + 1);
      const std::string f = Dossier + "/AnneePrecedente/" + g + ".bap";
      std::ofstream(f, std::ios::binary) << c;
      Fichiers.push_back(f);
      LListe +=
          std::string("<BASE><IDENTIFIANTBASE>") + g + "</IDENTIFIANTBASE><NOM>" +
          std::to_string(2000 + k) +
          "</NOM><VERSION>24</VERSION><SOUSVERSION>1</SOUSVERSION><RELEASE>0</RELEASE></BASE>";
    }
    LListe += "</BASESANNEESPRECEDENTES></ROOT>\r\n";
    std::ofstream(Dossier + "/AnneePrecedente/BasesAnneesPrecedentes.xml", std::ios::binary)
        << LListe;
  }
  IPtr<TGestionBasesAnneesPrecedentes> Gestion() const {
    return Nouveau<TGestionBasesAnneesPrecedentes>(TypeVersion{24, 1, 0}, nullptr, nullptr, nullptr,
                                                   DepuisUtf8(Dossier));
  }
  std::string Dossier;
  std::vector<std::string> Fichiers;
};

const TAnnees& Annees() {
  static const TAnnees LAnnees;
  return LAnnees;
}

void BM_ListeAnneesPrecedentesCacheFroid(benchmark::State& AEtat) {
  const TAnnees& a = Annees();
  for (auto _ : AEtat) {
    auto g = a.Gestion();
    benchmark::DoNotOptimize(g->GetListeBases().size());
  }
}
BENCHMARK(BM_ListeAnneesPrecedentesCacheFroid)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListeAnneesPrecedentesCacheChaud(benchmark::State& AEtat) {
  const TAnnees& a = Annees();
  auto g = a.Gestion();
  for (auto _ : AEtat) {
    // Year 0: the list read again.
    g->DeclarerBasePreparationAnneeSuivante(0, false);
    benchmark::DoNotOptimize(g->GetListeBases().size());
  }
}
BENCHMARK(BM_ListeAnneesPrecedentesCacheChaud)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListeAnneesPrecedentesMD5Seul(benchmark::State& AEtat) {
  const TAnnees& a = Annees();
  for (auto _ : AEtat) {
    for (const std::string& f : a.Fichiers) {
      std::string c;
      LireFichierEntier(f, c);
      benchmark::DoNotOptimize(CalculerMD5(c.data(), c.size()));
    }
  }
}
BENCHMARK(BM_ListeAnneesPrecedentesMD5Seul)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_annees_precedentes
}  // namespace tessaron
