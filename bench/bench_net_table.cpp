// Stored tables: writing and reading 100,000 articles of 150 stored bytes
// through a file, beside a plain write()/read() of the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "database/NetXi.h"
#include "database/Xi.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_net_table {

struct TypeArticleBench {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
};
TS_DECRIRE_RECORD(TypeArticleBench, (Ident, Nom, Valeur))

class TXiArticlesBench : public TXiClientServeur<TypeArticleBench> {
 public:
  TS_CLASSE(TXiArticlesBench, TXiClientServeur<TypeArticleBench>)
};

class TNetXiBench : public TNetXi {
 public:
  TS_CLASSE(TNetXiBench, TNetXi)
  explicit TNetXiBench(TXiClientServeur_* ATable) : TNetXi(nullptr, 0, nullptr, nullptr, u"BENCH", ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleBench>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleBench*>(AMemoire) = *static_cast<const TypeArticleBench*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t, int32_t) override {
    *static_cast<TypeArticleBench*>(AStocke) = *static_cast<const TypeArticleBench*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

namespace {

constexpr int KArticles = 100000;

std::string CheminTemporaire() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_net_table_" + std::to_string(getpid());
}

void EcrireFichier(const std::string& AChemin, const std::vector<uint8_t>& AOctets) {
  const int fd = ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (::write(fd, AOctets.data(), AOctets.size()) != static_cast<ssize_t>(AOctets.size())) std::abort();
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
  IPtr<TXiArticlesBench> Table = Nouveau<TXiArticlesBench>();
  IPtr<TNetXiBench> NetXi = Nouveau<TNetXiBench>(Table.get());  // released before its table
  std::vector<uint8_t> Octets;
  TDonnees() {
    // 4 (Ident) + 4 + 138 (Nom) + 4 (Valeur) = 150 stored bytes.
    for (int i = 0; i < KArticles; ++i) {
      TypeArticleBench a{0, UString(138, u'a' + i % 26), i};
      Table->Creer(a);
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
    auto t = Nouveau<TXiArticlesBench>();
    auto n = Nouveau<TNetXiBench>(t.get());
    TMemoryStream f(LireFichier(c, d.Octets.size()));
    n->Deserialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    if (t->NbArticles() != KArticles) std::abort();
    n.reset();
    t.reset();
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
