// Frames of the client/server protocol: an order of 1 KB or 1 MB packed into
// a frame (compressed, and encrypted for an encrypted connection) and decoded
// from a connection's queue fed in reads of 1 byte (1 KB only) or 64 KB;
// MB/s of parameters and allocations per frame, beside bare zlib and bare
// AES-128-CBC of the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "foundation/systeme/Chiffrement.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"

namespace tessaron {
namespace {

constexpr uint32_t KOrdreBanc = 0x50001;

// Parameters that compress about as a serialised order does: text-like
// bytes with repetitions.
const std::vector<uint8_t>& Parametres(size_t ATaille) {
  static std::vector<uint8_t> LDonnees = [] {
    std::mt19937 g(7);
    std::vector<uint8_t> d(1 << 20);
    for (size_t k = 0; k < d.size(); ++k)
      d[k] = static_cast<uint8_t>(g() % 7 == 0 ? g() : 'a' + k % 23);
    return d;
  }();
  static std::vector<uint8_t> LPetit(LDonnees.begin(), LDonnees.begin() + 1024);
  return ATaille == 1024 ? LPetit : LDonnees;
}

TypeFormatFluxDonnees Format(bool AChiffre) {
  TypeFormatFluxDonnees f;
  if (AChiffre) {
    f.Genre = GFD_Cryptees;
    f.Cle = u"clé de session du banc d'essai, soixante caractères au plus";
  }
  return f;
}

class TCommunicationBanc : public TCommunicationIp {
 public:
  TCommunicationBanc() {
    DefinirOrdreReseau(
        KOrdreBanc, u"BANC", 0, -1,
        [this](const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t t) {
          Recus += t;
          return true;
        });
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }
  uint64_t Recus = 0;
};

void Compteurs(benchmark::State& AEtat, uint64_t AAllocations, size_t ATaille) {
  const auto n = static_cast<double>(AEtat.iterations());
  AEtat.counters["MB"] =
      benchmark::Counter(n * static_cast<double>(ATaille) / 1e6, benchmark::Counter::kIsRate);
  AEtat.counters["allocations/trame"] = n > 0 ? static_cast<double>(AAllocations) / n : 0;
}

// Range 0: parameter size; range 1: encrypted.
void BM_Trame_Emission(benchmark::State& AEtat) {
  const auto& p = Parametres(static_cast<size_t>(AEtat.range(0)));
  const TypeFormatFluxDonnees f = Format(AEtat.range(1) != 0);
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    auto t = TCommunicationIp::AdapterTrameAuFormat(
        TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {1, GE_Unique}, p), f);
    benchmark::DoNotOptimize(t.data());
  }
  Compteurs(AEtat, banc::AllocationsDuFil() - LAvant, p.size());
}
BENCHMARK(BM_Trame_Emission)->ArgsProduct({{1024, 1 << 20}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Range 0: parameter size; range 1: encrypted; range 2: bytes per read.
void BM_Trame_Reception(benchmark::State& AEtat) {
  const auto& p = Parametres(static_cast<size_t>(AEtat.range(0)));
  const TypeFormatFluxDonnees f = Format(AEtat.range(1) != 0);
  const auto LLecture = static_cast<size_t>(AEtat.range(2));
  const auto t = TCommunicationIp::AdapterTrameAuFormat(
      TCommunicationIp::ConstruireTrame(KOrdreBanc, 1, {1, GE_Unique}, p), f);
  TCommunicationBanc c;
  TBufferDynamique q;
  sockaddr_in a{};
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    for (size_t k = 0; k < t.size(); k += LLecture) {
      q.Put(t.data() + k, std::min(LLecture, t.size() - k));
      c.TraiterDonneesRecues(q, a, f, u"banc", 1);
    }
  }
  Compteurs(AEtat, banc::AllocationsDuFil() - LAvant, p.size());
  if (c.Recus != p.size() * AEtat.iterations()) AEtat.SkipWithError("trames perdues");
}
BENCHMARK(BM_Trame_Reception)
    ->Args({1024, 0, 1})
    ->Args({1024, 1, 1})
    ->Args({1024, 0, 65536})
    ->Args({1024, 1, 65536})
    ->Args({1 << 20, 0, 65536})
    ->Args({1 << 20, 1, 65536})
    ->Unit(benchmark::kMicrosecond);

// Bare zlib (deflate then inflate) and bare AES-128-CBC of the same bytes.
void BM_Trame_ZlibNu(benchmark::State& AEtat) {
  const auto& p = Parametres(static_cast<size_t>(AEtat.range(0)));
  std::vector<uint8_t> c(compressBound(p.size())), d(p.size());
  for (auto _ : AEtat) {
    uLongf n = c.size(), m = d.size();
    compress2(c.data(), &n, p.data(), p.size(), Z_DEFAULT_COMPRESSION);
    uncompress(d.data(), &m, c.data(), n);
  }
  Compteurs(AEtat, 0, p.size());
}
BENCHMARK(BM_Trame_ZlibNu)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_Trame_AESNu(benchmark::State& AEtat) {
  const auto& p = Parametres(static_cast<size_t>(AEtat.range(0)));
  TChiffreurAES128 c(u"clé du banc d'essai", CRYPT_MODE_CBC);
  std::vector<uint8_t> s(TChiffreurAES128::TailleAvecPadding(p.size()));
  for (auto _ : AEtat) {
    c.Chiffrer(p.data(), p.size(), s.data(), s.size());
    benchmark::ClobberMemory();
  }
  Compteurs(AEtat, 0, p.size());
}
BENCHMARK(BM_Trame_AESNu)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaron
