// Stored base: a whole base of 200,000 articles (2,000 classes with a unique
// index on their name, 198,000 pupils referencing their class by Ident)
// written to its file through the stored base (container image, temporary
// file, fsyncs, rename) and read back whole (copy of the locked file in
// memory, tables, indexes and references rebuilt), beside a plain copy of a
// file of the same size with an fsync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "essais/NetBaseEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_net_base {

using essai::TBaseNBXi;
using essai::TNetBaseNB;
using essai::TPersonnalisationNB;

namespace {

constexpr int KClasses = 2000;
constexpr int KEleves = 198000;

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_net_base_" + std::to_string(getpid());
}

struct TBase {
  IPtr<TBaseNBXi> Xi;
  IPtr<TNetBaseNB> Net;  // refers to Xi: released first
  TBase() {
    Xi = Nouveau<TBaseNBXi>();
    Net = Nouveau<TNetBaseNB>(0u, Xi.get(), 0u, Nouveau<TPersonnalisationNB>(), nullptr);
  }
};

// The base of the benchmark, created once in its file.
const UString& FichierBase() {
  static const UString LFichier = [] {
    std::filesystem::create_directories(Dossier());
    const UString f = DepuisUtf8(Dossier() + "/base.nbe");
    TBase b;
    IPtr<IErreur> e;
    b.Net->TerminerLecture(nullptr, true, e);
    std::vector<uint32_t> LClasses;
    for (int i = 0; i < KClasses; ++i) {
      essai::TypeClasseNB c;
      c.Nom = DepuisUtf8("Classe " + std::to_string(i));
      b.Xi->Classes->CreerArticle(c);
      LClasses.push_back(c.Ident);
    }
    for (int i = 0; i < KEleves; ++i) {
      essai::TypeEleveNB p;
      p.Nom = DepuisUtf8("Élève numéro " + std::to_string(i));
      p.NumeroClasse = LClasses[static_cast<size_t>(i % KClasses)];
      b.Xi->Eleves->CreerArticle(p);
    }
    b.Net->CreerBase(f, {}, e, {}, nullptr);
    return f;
  }();
  return LFichier;
}

int64_t TailleBase() {
  return static_cast<int64_t>(std::filesystem::file_size(VersUtf8(FichierBase())));
}

void BM_NetBase_EcritureComplete(benchmark::State& AEtat) {
  TBase b;
  IPtr<IErreur> e;
  b.Net->LireBaseDepuisFichiers(FichierBase(), {}, e, nullptr, nullptr, {}, nullptr);
  for (auto _ : AEtat) b.Net->EnregistrerBase({}, e, 0, nullptr);
  AEtat.SetBytesProcessed(AEtat.iterations() * TailleBase());
  AEtat.counters["octets_fichier"] = static_cast<double>(TailleBase());
}
BENCHMARK(BM_NetBase_EcritureComplete)->Unit(benchmark::kMillisecond);

void BM_NetBase_LectureComplete(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBase>();
    AEtat.ResumeTiming();
    IPtr<IErreur> e;
    b->Net->LireBaseDepuisFichiers(FichierBase(), {}, e, nullptr, nullptr, {}, nullptr);
    AEtat.PauseTiming();
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * TailleBase());
}
BENCHMARK(BM_NetBase_LectureComplete)->Unit(benchmark::kMillisecond);

// Baseline: the same bytes read from one file and written to another, synced.
void BM_CopieFichierSimple(benchmark::State& AEtat) {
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
BENCHMARK(BM_CopieFichierSimple)->Unit(benchmark::kMillisecond);

const bool KNettoyage = banc::ApresLesMesures([] {
  std::error_code e;
  std::filesystem::remove_all(Dossier(), e);
});

}  // namespace
}  // namespace banc_net_base
}  // namespace tessaron
