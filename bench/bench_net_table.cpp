// Stored tables: writing and reading 100,000 articles of 150 stored bytes
// through a file, beside a plain write()/read() of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "essais/ArticlesEssai.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_net_table {

using essai::TNetXiArticlesEssai;
using essai::TXiArticlesEssai;
using essai::TypeArticleEssai;

namespace {

constexpr int KArticles = 100000;

std::string CheminTemporaire() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_net_table_" + std::to_string(getpid());
}

void EcrireFichier(const std::string& AChemin, const std::vector<uint8_t>& AOctets) {
  const int fd = ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (::write(fd, AOctets.data(), AOctets.size()) != static_cast<ssize_t>(AOctets.size()))
    std::abort();
  ::close(fd);
}
std::vector<uint8_t> LireFichier(const std::string& AChemin, size_t ATaille) {
  std::vector<uint8_t> o(ATaille);
  const int fd = ::open(AChemin.c_str(), O_RDONLY);
  if (::read(fd, o.data(), o.size()) != static_cast<ssize_t>(o.size())) std::abort();
  ::close(fd);
  return o;
}

struct TDonnees {
  IPtr<TXiArticlesEssai> Table = Nouveau<TXiArticlesEssai>();
  IPtr<TNetXiArticlesEssai> NetXi =
      Nouveau<TNetXiArticlesEssai>(Table.get());  // released before its table
  std::vector<uint8_t> Octets;
  TDonnees() {
    // 4 (Ident) + 4 + 138 (Nom) + 4 (Valeur) = 150 stored bytes.
    for (int i = 0; i < KArticles; ++i) {
      TypeArticleEssai a{0, UString(138, u'a' + i % 26), i};
      Table->CreerArticle(a);
    }
    Octets = Serialiser();
  }
  std::vector<uint8_t> Serialiser() {
    TMemoryStream f;
    NetXi->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    return std::move(f.Octets());
  }
};

TDonnees& Donnees() {
  static TDonnees d;
  return d;
}

void BM_EcritureTableStockee(benchmark::State& AEtat) {
  auto& d = Donnees();
  const std::string c = CheminTemporaire();
  for (auto _ : AEtat) EcrireFichier(c, d.Serialiser());
  ::unlink(c.c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
}
BENCHMARK(BM_EcritureTableStockee)->Unit(benchmark::kMillisecond);

void BM_EcritureBrute(benchmark::State& AEtat) {
  auto& d = Donnees();
  const std::string c = CheminTemporaire();
  for (auto _ : AEtat) EcrireFichier(c, d.Octets);
  ::unlink(c.c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
}
BENCHMARK(BM_EcritureBrute)->Unit(benchmark::kMillisecond);

void BM_LectureTableStockee(benchmark::State& AEtat) {
  auto& d = Donnees();
  const std::string c = CheminTemporaire();
  EcrireFichier(c, d.Octets);
  for (auto _ : AEtat) {
    auto t = Nouveau<TXiArticlesEssai>();
    auto n = Nouveau<TNetXiArticlesEssai>(t.get());
    TMemoryStream f(LireFichier(c, d.Octets.size()));
    n->Deserialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    if (t->NbArticles() != KArticles) std::abort();
    // Freeing the table is no part of the read.
    AEtat.PauseTiming();
    n.reset();
    t.reset();
    AEtat.ResumeTiming();
  }
  ::unlink(c.c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
}
BENCHMARK(BM_LectureTableStockee)->Unit(benchmark::kMillisecond);

void BM_LectureBrute(benchmark::State& AEtat) {
  auto& d = Donnees();
  const std::string c = CheminTemporaire();
  EcrireFichier(c, d.Octets);
  for (auto _ : AEtat) benchmark::DoNotOptimize(LireFichier(c, d.Octets.size()));
  ::unlink(c.c_str());
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
}
BENCHMARK(BM_LectureBrute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_net_table
}  // namespace tessaron
