// Round trips to the built server program, started on a data root of its
// own and serving its default base: logged clients whose frames are
// encrypted both ways each send the connection test command (with one
// value) through interlocutor 1 and wait for its acknowledgement; 1, 8, 64
// and 256 clients, each on a thread of its own and each from a loopback
// address of its own (127.0.x.y), as the machines of a school would be.
//
// The baseline, measured in the same run right after: a plain TCP echo over
// loopback (bench/EchoTcp.h) with as many clients and the request and
// answer sizes measured on the wire. Reported: requests per second of
// wall-clock time ("requetes/s"), the echo's ("echo/s"), their ratio
// ("rapport", echo over program: 1 is the loopback's own cost), the sizes,
// and the clients that failed to log in or timed out ("echecs": the run is
// then skipped, naming the first failure). Also the CPU time of the
// program's main thread per request ("us_cpu_serveur"), which a loaded
// machine changes far less than the rates, and that of all its threads
// ("us_cpu_programme": the main thread's and what its socket writer and the
// other threads took from it).
//
// The program is TESSARON_PROGRAMME when set, else server/Tessaron of the
// build folder holding this benchmark.
#include <benchmark/benchmark.h>
#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/EchoTcp.h"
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

// The CPU time the main thread of a process has run, in nanoseconds (the
// first field of its schedstat); 0 when unknown.
uint64_t CpuNsThreadPrincipal(pid_t APid) {
  std::ifstream f("/proc/" + std::to_string(APid) + "/schedstat");
  uint64_t n = 0;
  return f >> n ? n : 0;
}

// The CPU time all threads of a process have run, in nanoseconds; 0 when
// unknown.
uint64_t CpuNsProgramme(pid_t APid) {
  uint64_t LSomme = 0;
  std::error_code e;
  for (const auto& t :
       std::filesystem::directory_iterator("/proc/" + std::to_string(APid) + "/task", e)) {
    std::ifstream f(t.path() / "schedstat");
    uint64_t n = 0;
    if (f >> n) LSomme += n;
  }
  return LSomme;
}

// The loopback address of client k: 127.0.0.2 onwards, 250 a block.
UString BpsAdresseClient(int k) {
  return DepuisUtf8("127.0." + std::to_string(k / 250) + "." + std::to_string(k % 250 + 2));
}

// Counts the bytes of the last request written and of the answers read.
class TCanalCompte : public ICanalClientProtocole {
 public:
  explicit TCanalCompte(std::unique_ptr<ICanalClientProtocole> ACanal) : F(std::move(ACanal)) {}
  void Ecrire(const std::vector<uint8_t>& AOctets) override {
    DernierEcrit = AOctets.size();
    Lus = 0;
    F->Ecrire(AOctets);
  }
  bool Lire(std::vector<uint8_t>& AOctets, int ADelaiMs) override {
    const size_t LAvant = AOctets.size();
    const bool r = F->Lire(AOctets, ADelaiMs);
    Lus += AOctets.size() - LAvant;
    return r;
  }
  std::unique_ptr<ICanalClientProtocole> F;
  size_t DernierEcrit = 0, Lus = 0;
};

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
  std::mutex LVerrou;
  std::string LPremiereErreur;
  std::atomic<size_t> LTailleRequete{0}, LTailleReponse{0};
  std::vector<std::thread> LClients;
  for (int k = 0; k < LNbClients; ++k)
    LClients.emplace_back([&, k] {
      try {
        auto LCanal = std::make_unique<TCanalCompte>(TClientProtocole::ConnecterTcp(
            u"127.0.0.1", LServeur->PortTcp, false, BpsAdresseClient(k)));
        TCanalCompte* LCompte = LCanal.get();
        TClientProtocole c(std::move(LCanal));
        c.EnvoyerHost(GP_Client, u"poste" + DepuisUtf8(std::to_string(k)));
        c.Ouvrir(essai::TServeurLanceEssai::KLogin, essai::TServeurLanceEssai::KMotDePasse,
                 LServeur->ServeurDonnees);
        // Each thread serialises its own request (the serialiser's state is
        // per thread).
        auto o = Nouveau<TCommandeTestConnexion>(true);
        o->NombreValeurs = 1;
        const std::vector<uint8_t> LRequete = SerialiserOrdreRequete(*o, true, nullptr);
        c.EnvoyerOrdre(LNom, LRequete, 0, 1, true);
        if (k == 0) {
          LTailleRequete = LCompte->DernierEcrit;
          LTailleReponse = LCompte->Lus;
        }
        ++LPrets;
        while (!LArret) {
          c.EnvoyerOrdre(LNom, LRequete, 0, 1, true);
          ++LFaits;
        }
      } catch (const std::exception& e) {
        {
          std::lock_guard<std::mutex> v(LVerrou);
          if (LPremiereErreur.empty()) LPremiereErreur = VersUtf8(MessageDe(e));
        }
        ++LErreurs;
        ++LPrets;
      }
    });
  while (LPrets < LNbClients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const int64_t LDebut = LFaits;
  const uint64_t LCpu0 = CpuNsThreadPrincipal(LServeur->Pid);
  const uint64_t LCpuTout0 = CpuNsProgramme(LServeur->Pid);
  const auto LT0 = std::chrono::steady_clock::now();
  // The wait sleeps rather than yields: a spinning thread would take a core
  // from the clients and the program (the echo's own wait sleeps too).
  for (auto _ : AEtat) {
    const int64_t LCible = LFaits + LNbClients;
    while (LFaits < LCible && LErreurs == 0)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (LErreurs > 0) break;
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - LT0).count();
  const int64_t LNombre = LFaits - LDebut;
  const uint64_t LCpu1 = CpuNsThreadPrincipal(LServeur->Pid);
  const uint64_t LCpuTout1 = CpuNsProgramme(LServeur->Pid);
  const double LDebit = s > 0 ? static_cast<double>(LNombre) / s : 0.0;
  LArret = true;
  for (auto& t : LClients) t.join();
  LServeur->Arreter();
  AEtat.counters["echecs"] = static_cast<double>(LErreurs.load());
  if (LErreurs > 0) {
    // The library may keep the pointer: the text outlives the run.
    static std::string LMessage;
    LMessage = std::to_string(LErreurs.load()) + " client(s) sur " + std::to_string(LNbClients) +
               " en échec, dont : " + LPremiereErreur;
    return AEtat.SkipWithError(LMessage.c_str());
  }
  AEtat.counters["requetes/s"] = LDebit;
  if (LCpu0 != 0 && LCpu1 >= LCpu0 && LNombre > 0)
    AEtat.counters["us_cpu_serveur"] =
        static_cast<double>(LCpu1 - LCpu0) / 1000.0 / static_cast<double>(LNombre);
  if (LCpuTout0 != 0 && LCpuTout1 >= LCpuTout0 && LNombre > 0)
    AEtat.counters["us_cpu_programme"] =
        static_cast<double>(LCpuTout1 - LCpuTout0) / 1000.0 / static_cast<double>(LNombre);
  AEtat.counters["octets_requete"] = static_cast<double>(LTailleRequete);
  AEtat.counters["octets_reponse"] = static_cast<double>(LTailleReponse);
  // The baseline, right after and for about as long.
  banc::TEchoTcp LEcho(LNbClients, LTailleRequete, LTailleReponse);
  if (!LEcho.Pret()) return AEtat.SkipWithError("écho impossible");
  const auto LDuree = std::chrono::milliseconds(std::clamp(static_cast<int>(s * 1000), 200, 2000));
  const double LEchoDebit = LEcho.Debit(LDuree);
  AEtat.counters["echo/s"] = LEchoDebit;
  AEtat.counters["rapport"] = LDebit > 0 ? LEchoDebit / LDebit : 0.0;
}

BENCHMARK(BM_ProgrammeServeurAllerRetourClientsLogues)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Arg(256)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_programme_serveur
}  // namespace tessaron
