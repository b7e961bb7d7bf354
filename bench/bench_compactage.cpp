// The compaction task on a base of 200,000 articles (about 160 stored bytes
// each) whose file has grown to twice its compact size: the time the main
// thread is blocked by one compaction (the whole image written to a
// temporary file, fsync, rename, fsync of the folder), beside a plain copy
// of the same bytes with the same fsyncs and rename.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/BaseNBBanc.h"
#include "bench/Nettoyages.h"
#include "essais/NetBaseEssai.h"
#include "server/TacheCompactage.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_compactage {
namespace {

constexpr int KClasses = 1000;
constexpr int KEleves = 199000;

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_compactage_" + std::to_string(getpid());
}
std::string Fichier() {
  return Dossier() + "/ecole.nbe";
}

int64_t TailleFichier() {
  struct stat s {};
  return ::stat(Fichier().c_str(), &s) == 0 ? s.st_size : 0;
}

// The base in service, written once to its file, and its compaction task.
struct TBaseBanc {
  TBaseBanc() {
    ::mkdir(Dossier().c_str(), 0700);
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<essai::TNetBaseNB>(0u, Xi, 0u, Nouveau<essai::TPersonnalisationNB>(),
                                     &Notifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    banc::RemplirClassesEleves(*Xi, KClasses, KEleves, [](int i) {
      return UString(140, static_cast<char16_t>(u'a' + i % 26));
    });
    Net->CreerBase(DepuisUtf8(Fichier()), {}, e, {}, nullptr);
    if (e || !Net->EstChargee()) std::abort();
    Net->SetSqueletteActif(true);
    Compacte = TailleFichier();
    Tache = Nouveau<TTacheCompactage>(Net.get());
    Tache->SetActive(true);
  }
  ~TBaseBanc() {
    Tache->Detacher();
    Tache = nullptr;
    Net = nullptr;
    Xi->Detruire();
  }

  essai::THorlogeTaches Horloge{46000.0};
  TGestionnaireInvocateursMultiples Notifications;
  essai::TBaseNBXi* Xi = nullptr;
  IPtr<essai::TNetBaseNB> Net;
  IPtr<TTacheCompactage> Tache;
  int64_t Compacte = 0;
};

TBaseBanc* GBase = nullptr;

TBaseBanc& Base() {
  if (!GBase) GBase = new TBaseBanc;
  return *GBase;
}

void BM_CompactageBase(benchmark::State& AEtat) {
  TBaseBanc& b = Base();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    if (::truncate(Fichier().c_str(), 2 * b.Compacte) != 0) std::abort();
    AEtat.ResumeTiming();
    b.Tache->Executer();
    AEtat.PauseTiming();
    if (TailleFichier() != b.Compacte) std::abort();
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Compacte);
  AEtat.counters["octets"] = double(b.Compacte);
}
BENCHMARK(BM_CompactageBase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes copied to a temporary file, fsync, rename, fsync of the folder.
void BM_CopieCompacteAvecFsync(benchmark::State& AEtat) {
  TBaseBanc& b = Base();
  const std::string LCible = Dossier() + "/copie.nbe";
  std::vector<char> LTampon(1 << 16);
  for (auto _ : AEtat) {
    const int s = ::open(Fichier().c_str(), O_RDONLY);
    const int c = ::open((LCible + ".tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int64_t LReste = b.Compacte;
    for (ssize_t n; LReste > 0 && (n = ::read(s, LTampon.data(), LTampon.size())) > 0; LReste -= n)
      if (::write(c, LTampon.data(), size_t(n)) != n) std::abort();
    ::fsync(c);
    ::close(c);
    ::close(s);
    ::rename((LCible + ".tmp").c_str(), LCible.c_str());
    const int d = ::open(Dossier().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(d);
    ::close(d);
  }
  ::unlink(LCible.c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Compacte);
}
BENCHMARK(BM_CopieCompacteAvecFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GBase;
  GBase = nullptr;
  const std::string d = Dossier();
  ::unlink(Fichier().c_str());
  ::rmdir(d.c_str());
});

}  // namespace
}  // namespace banc_compactage
}  // namespace tessaron
