// Costs of a base's companion files: a user's parameter file replaced
// through a synced temporary file against the former rewrite in place (with
// and without its own fsync), and the copy of a base's users' files to
// another base name against plain file copies.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "database/CheminsAnnexesBase.h"
#include "database/FichiersBase.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_fichiers_base {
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

void BM_ParametresRemplaces(benchmark::State& s) {
  const std::vector<char> LContenu(static_cast<size_t>(s.range(0)), 'p');
  const UString LNom = DepuisUtf8(Dossier() + "/A/UTILISATEURS/01_00000002_03.util");
  for (auto _ : s) TNetBaseFichiers::RemplacerContenuFichier(LNom, LContenu.data(), s.range(0));
  s.SetBytesProcessed(s.iterations() * s.range(0));
}
BENCHMARK(BM_ParametresRemplaces)->Arg(4 << 10)->Arg(256 << 10);

// The former way: the file truncated and rewritten in place.
void BM_ParametresEnPlace(benchmark::State& s) {
  const std::vector<char> LContenu(static_cast<size_t>(s.range(0)), 'p');
  std::filesystem::create_directories(Dossier() + "/P");
  const std::string LNom = Dossier() + "/P/01_00000002_03.util";
  const bool LSynchroniser = s.range(1) != 0;
  for (auto _ : s) {
    int fd = ::open(LNom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
    if (::write(fd, LContenu.data(), LContenu.size()) < 0) s.SkipWithError("write");
    if (LSynchroniser) ::fsync(fd);
    ::close(fd);
  }
  s.SetBytesProcessed(s.iterations() * s.range(0));
}
BENCHMARK(BM_ParametresEnPlace)
    ->Args({4 << 10, 0})
    ->Args({4 << 10, 1})
    ->Args({256 << 10, 0})
    ->Args({256 << 10, 1});

// A base with 100 users' files of 16 KB.
void PreparerBase() {
  static bool LFait = false;
  if (LFait) return;
  LFait = true;
  const std::string LDossier = Dossier() + "/S/UTILISATEURS";
  std::filesystem::create_directories(LDossier);
  std::ofstream(Dossier() + "/S.base") << "base";
  const std::string LContenu(16 << 10, 'u');
  for (int i = 0; i < 100; ++i)
    std::ofstream(LDossier + "/01_" + std::to_string(i) + "_00.util") << LContenu;
}

void BM_CopierFichiersBase(benchmark::State& s) {
  PreparerBase();
  const UString LSource = DepuisUtf8(Dossier() + "/S.base");
  const UString LDestination = DepuisUtf8(Dossier() + "/T.base");
  PListeFichiers LListe = TNetBaseFichiers::ListerFichiersBase(LSource, nullptr, true);
  for (auto _ : s) {
    IPtr<IErreur> e;
    TNetBaseFichiers::CopierFichiersBase(LSource, LDestination, e, true, LListe.get(), nullptr);
    if (e) s.SkipWithError("copie");
  }
  s.SetBytesProcessed(s.iterations() * 100 * (16 << 10));
}
BENCHMARK(BM_CopierFichiersBase)->Unit(benchmark::kMillisecond);

void BM_CopiesSimples(benchmark::State& s) {
  PreparerBase();
  const std::string LSource = Dossier() + "/S/UTILISATEURS";
  const std::string LDestination = Dossier() + "/U/UTILISATEURS";
  std::filesystem::create_directories(LDestination);
  for (auto _ : s)
    for (const auto& f : std::filesystem::directory_iterator(LSource))
      std::filesystem::copy_file(f.path(), LDestination + "/" + f.path().filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
  s.SetBytesProcessed(s.iterations() * 100 * (16 << 10));
}
BENCHMARK(BM_CopiesSimples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_fichiers_base
}  // namespace tessaron
