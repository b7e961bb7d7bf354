// Round trips to the built server program, started on a data root of its
// own and serving its default base: logged clients whose frames are
// encrypted both ways each send the connection test command (with one
// value) through interlocutor 1 and wait for its acknowledgement; 1 and 8
// clients, each on a thread of its own. The plain TCP echo of
// BM_EchoTcpBoucleLocaleMemesTailles (bench_serveur) is the loopback's own
// cost: run both in one program (--benchmark_filter=Programme|Echo).
//
// The program is TESSARON_PROGRAMME when set, else server/Tessaron of the
// build folder holding this benchmark. Reported: requests per second of
// wall-clock time ("requetes/s").
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "school/files/ModuleScoServeurDonnees.h"

namespace tessaron {
namespace banc_programme_serveur {
namespace {

std::string BpsProgramme() {
  if (const char* p = std::getenv("TESSARON_PROGRAMME")) return p;
  std::error_code e;
  const std::filesystem::path LBanc = std::filesystem::read_symlink("/proc/self/exe", e);
  return (LBanc.parent_path().parent_path() / "server" / "Tessaron").string();
}

void BM_ProgrammeServeurAllerRetourClientsLogues(benchmark::State& AEtat) {
  const int LNbClients = static_cast<int>(AEtat.range(0));
  std::unique_ptr<essai::TServeurLanceEssai> LServeur;
  try {
    LServeur = std::make_unique<essai::TServeurLanceEssai>(BpsProgramme());
  } catch (const std::exception& e) {
    return AEtat.SkipWithError(e.what());
  }
  if (!LServeur->Demarrer()) return AEtat.SkipWithError("le programme ne sert pas");
  auto LCommande = Nouveau<TCommandeTestConnexion>(true);
  LCommande->NombreValeurs = 1;
  const UString LNom = LCommande->GetNomOrdre();
  std::atomic<int> LPrets{0}, LErreurs{0};
  std::atomic<bool> LArret{false};
  std::atomic<int64_t> LFaits{0};
  std::vector<std::thread> LClients;
  for (int k = 0; k < LNbClients; ++k)
    LClients.emplace_back([&] {
      try {
        TClientProtocole c(TClientProtocole::ConnecterTcp(u"127.0.0.1", LServeur->PortTcp, false));
        c.EnvoyerHost(GP_Client, u"poste");
        c.Ouvrir(essai::TServeurLanceEssai::KLogin, essai::TServeurLanceEssai::KMotDePasse,
                 LServeur->ServeurDonnees);
        // Each thread serialises its own request (the serialiser's state is
        // per thread).
        auto o = Nouveau<TCommandeTestConnexion>(true);
        o->NombreValeurs = 1;
        const std::vector<uint8_t> LRequete = SerialiserOrdreRequete(*o, true, nullptr);
        c.EnvoyerOrdre(LNom, LRequete, 0, 1, true);
        ++LPrets;
        while (!LArret) {
          c.EnvoyerOrdre(LNom, LRequete, 0, 1, true);
          ++LFaits;
        }
      } catch (...) {
        ++LErreurs;
        ++LPrets;
      }
    });
  while (LPrets < LNbClients) std::this_thread::yield();
  const int64_t LDebut = LFaits;
  const auto LT0 = std::chrono::steady_clock::now();
  for (auto _ : AEtat) {
    const int64_t LCible = LFaits + LNbClients;
    while (LFaits < LCible && LErreurs == 0) std::this_thread::yield();
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - LT0).count();
  AEtat.counters["requetes/s"] = s > 0 ? static_cast<double>(LFaits - LDebut) / s : 0.0;
  LArret = true;
  for (auto& t : LClients) t.join();
  LServeur->Arreter();
  if (LErreurs > 0) AEtat.SkipWithError("un client a échoué");
}

BENCHMARK(BM_ProgrammeServeurAllerRetourClientsLogues)
    ->Arg(1)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_programme_serveur
}  // namespace tessaron
