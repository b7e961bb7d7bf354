// The school base's stored forms over the generated school (2,000 courses,
// 150 teachers, 60 classes, 1,500 pupils): the whole base written to a file
// and read back through every declared form, beside a plain copy of the
// written file with fsync (the floor of any writing).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/base/tests/FormesScoEssai.h"

namespace tessaron {
namespace banc_formes_sco {

using namespace essai;

namespace {

const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

// The generated school and its stored base, written once to Fichier.
struct TEcoleStockee {
  banc::TEcoleGenereeSco Ecole;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
  UString Fichier = DepuisUtf8(Dossier() + "/ecole.nbe");
  TEcoleStockee() {
    Net = Nouveau<TNetBaseFormesSco>(0u, &*Ecole.Base, 0u,
                                     IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
                                     &Notifications);
    // Declares the stored forms over the generated tables (ending a read
    // would empty them).
    Net->SetVersion(TNetBaseFormesSco::VersionProgrammeSco(), false);
    // The generated school does not fill every reference that the stored
    // forms require: a refused write is reported by the benchmarks.
    IPtr<IErreur> e;
    try {
      Net->CreerBase(Fichier, {}, e, {}, nullptr);
      if (e) Erreur = VersUtf8(e->GetMessage());
    } catch (const Exception& x) {
      Erreur = VersUtf8(x.Message());
    }
  }
  std::string Erreur;
  ~TEcoleStockee() { Net = nullptr; }
};

TEcoleStockee& Ecole() {
  static TEcoleStockee* LEcole = new TEcoleStockee();
  return *LEcole;
}

void BM_EcoleEcrite(benchmark::State& s) {
  TEcoleStockee& LEcole = Ecole();
  if (!LEcole.Erreur.empty()) {
    s.SkipWithError(LEcole.Erreur.c_str());
    return;
  }
  for (auto _ : s) {
    IPtr<IErreur> e;
    LEcole.Net->EnregistrerBase({}, e, 0, nullptr);
    if (e) s.SkipWithError("écriture");
  }
  s.SetBytesProcessed(s.iterations() *
                      static_cast<int64_t>(std::filesystem::file_size(VersUtf8(LEcole.Fichier))));
}
BENCHMARK(BM_EcoleEcrite)->Unit(benchmark::kMillisecond);

void BM_EcoleLue(benchmark::State& s) {
  if (!Ecole().Erreur.empty()) {
    s.SkipWithError(Ecole().Erreur.c_str());
    return;
  }
  const UString LFichier = Ecole().Fichier;
  for (auto _ : s) {
    s.PauseTiming();
    auto b = std::make_unique<TBaseFormesScoEssai>();
    s.ResumeTiming();
    if (b->Lire(LFichier)) s.SkipWithError("lecture");
    s.PauseTiming();
    b.reset();
    s.ResumeTiming();
  }
  s.SetBytesProcessed(s.iterations() *
                      static_cast<int64_t>(std::filesystem::file_size(VersUtf8(LFichier))));
}
BENCHMARK(BM_EcoleLue)->Unit(benchmark::kMillisecond);

// The same bytes copied with one write and an fsync.
void BM_EcoleCopieSimple(benchmark::State& s) {
  if (!Ecole().Erreur.empty()) {
    s.SkipWithError(Ecole().Erreur.c_str());
    return;
  }
  const std::string LSource = VersUtf8(Ecole().Fichier);
  const std::string LCible = Dossier() + "/copie.nbe";
  for (auto _ : s) {
    std::filesystem::copy_file(LSource, LCible, std::filesystem::copy_options::overwrite_existing);
    const int fd = ::open(LCible.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) s.SkipWithError("fsync");
    if (fd >= 0) ::close(fd);
  }
  s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(std::filesystem::file_size(LSource)));
}
BENCHMARK(BM_EcoleCopieSimple)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_formes_sco
}  // namespace tessaron
