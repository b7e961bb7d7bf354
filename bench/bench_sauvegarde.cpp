// Scheduled backup: one backup of a stored base of 200,000 articles (2,000
// classes, 198,000 pupils) into its rotation folder, as the backup task runs
// it on the main thread (copy written beside the former backup of that
// number, synced, renamed over it, folder synced; the creation date set;
// the journals), beside a plain copy of the same bytes with one fsync. The
// backup runs whole on the main thread: its real time is the time the main
// loop is blocked.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaseNBBanc.h"
#include "bench/Nettoyages.h"
#include "essais/NetBaseEssai.h"
#include "school/tasks/SauvegardeCP.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_sauvegarde {

using essai::TBaseNBXi;
using essai::TNetBaseNB;
using essai::TPersonnalisationNB;

namespace {

constexpr int KClasses = 2000;
constexpr int KEleves = 198000;

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_sauvegarde_" + std::to_string(getpid());
}

struct TBase {
  IPtr<TBaseNBXi> Xi;
  IPtr<TNetBaseNB> Net;  // refers to Xi: released first
  TBase() {
    Xi = Nouveau<TBaseNBXi>();
    Net = Nouveau<TNetBaseNB>(0u, Xi.get(), 0u, Nouveau<TPersonnalisationNB>(), nullptr);
  }
  ~TBase() { Net = nullptr; }
};

// The base of the benchmark, created once in its file "Lycee.kiv".
const UString& FichierBase() {
  static const UString LFichier = [] {
    std::filesystem::create_directories(Dossier());
    const UString f = DepuisUtf8(Dossier() + "/Lycee.kiv");
    TBase b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    banc::RemplirClassesEleves(*b.Xi, KClasses, KEleves, [](int i) {
      return DepuisUtf8("Élève numéro " + std::to_string(i));
    });
    b.Net->CreerBase(f, {}, e, {}, nullptr);
    return f;
  }();
  return LFichier;
}

int64_t TailleBase() {
  return static_cast<int64_t>(std::filesystem::file_size(VersUtf8(FichierBase())));
}

// Four backups a day: the iterations go round Lycee01 ... Lycee04, each one
// after the fourth replacing a former backup.
void BM_Sauvegarde_Base(benchmark::State& AEtat) {
  TBase b;
  IPtr<IErreur> e;
  b.Net->LireBaseDepuisFichiers(FichierBase(), {}, e, nullptr, nullptr, {}, nullptr);
  if (e) {
    AEtat.SkipWithError("base illisible");
    return;
  }
  auto* LParametres = CreerNonCompte<TParametresSauvegarde>();
  LParametres->SetSauvegardeActive(true);
  LParametres->SetFrequenceSauvegarde(4);
  LParametres->SetRepertoireSauvegarde(DepuisUtf8(Dossier() + "/sauv"));
  {
    auto LTache = Nouveau<TTacheSauvegardeCP>(b.Net.get(), b.Xi.get(), LParametres);
    auto LTravail = Nouveau<TSauvegardeBaseCP>(LTache.get(), nullptr, nullptr);
    for (auto _ : AEtat) {
      LTache->SetCompteurExecutions(LTache->GetCompteurExecutions() + 1);
      LTravail->Sauvegarder(e);
      if (e) AEtat.SkipWithError("sauvegarde en échec");
    }
    LTravail->Detacher();
  }
  LParametres->Detruire();
  AEtat.SetBytesProcessed(AEtat.iterations() * TailleBase());
  AEtat.counters["octets_fichier"] = static_cast<double>(TailleBase());
}
BENCHMARK(BM_Sauvegarde_Base)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same bytes read from the base file and written to another, one fsync.
void BM_Sauvegarde_CopieSimple(benchmark::State& AEtat) {
  const std::string LSource = VersUtf8(FichierBase());
  const std::string LCible = Dossier() + "/copie.bin";
  std::vector<char> LTampon(1 << 20);
  for (auto _ : AEtat) {
    const int s = ::open(LSource.c_str(), O_RDONLY);
    const int c = ::open(LCible.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (ssize_t n; (n = ::read(s, LTampon.data(), LTampon.size())) > 0;)
      if (::write(c, LTampon.data(), static_cast<size_t>(n)) != n) AEtat.SkipWithError("write");
    ::fsync(c);
    ::close(c);
    ::close(s);
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * TailleBase());
}
BENCHMARK(BM_Sauvegarde_CopieSimple)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool KNettoyageSauvegarde = banc::ApresLesMesures([] {
  std::error_code e;
  std::filesystem::remove_all(Dossier(), e);
});

}  // namespace
}  // namespace banc_sauvegarde
}  // namespace tessaron
