// Digests and AES-128-CBC over 64 MiB. The counter "MB" is a rate in 10^6
// bytes per second, to compare with "openssl speed -evp md5" (and sha256,
// aes-128-cbc), which counts in 1000s of bytes per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_crypto {
namespace {

constexpr size_t KTaille = 64u << 20;

const std::vector<uint8_t>& Donnees() {
  static const std::vector<uint8_t> LDonnees = [] {
    std::vector<uint8_t> d(KTaille);
    uint32_t x = 12345;
    for (auto& b : d) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    return d;
  }();
  return LDonnees;
}

void Debit(benchmark::State& AEtat) {
  AEtat.counters["MB"] = benchmark::Counter(static_cast<double>(AEtat.iterations()) * KTaille / 1e6,
                                            benchmark::Counter::kIsRate);
}

void BM_MD5(benchmark::State& AEtat) {
  const auto& d = Donnees();
  for (auto _ : AEtat) benchmark::DoNotOptimize(CalculerMD5(d.data(), d.size()));
  Debit(AEtat);
}
BENCHMARK(BM_MD5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SHA256(benchmark::State& AEtat) {
  const auto& d = Donnees();
  for (auto _ : AEtat) benchmark::DoNotOptimize(CalculerSHA256(d.data(), d.size()));
  Debit(AEtat);
}
BENCHMARK(BM_SHA256)->Unit(benchmark::kMillisecond)->UseRealTime();

// A padded message into a caller buffer (one copy, then in place).
void BM_AES128CBC_Chiffrer(benchmark::State& AEtat) {
  const auto& d = Donnees();
  TChiffreurAES128 c(u"clé du banc d'essai", CRYPT_MODE_CBC);
  std::vector<uint8_t> LSortie(TChiffreurAES128::TailleAvecPadding(d.size()));
  for (auto _ : AEtat) {
    c.Chiffrer(d.data(), d.size(), LSortie.data(), LSortie.size());
    benchmark::ClobberMemory();
  }
  Debit(AEtat);
}
BENCHMARK(BM_AES128CBC_Chiffrer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AES128CBC_Dechiffrer(benchmark::State& AEtat) {
  const auto& d = Donnees();
  TChiffreurAES128 c(u"clé du banc d'essai", CRYPT_MODE_CBC);
  std::vector<uint8_t> LChiffre = c.Chiffrer(d.data(), d.size());
  std::vector<uint8_t> LSortie(LChiffre.size());
  for (auto _ : AEtat) {
    size_t n = 0;
    benchmark::DoNotOptimize(c.TryDechiffrer(LChiffre.data(), LSortie.data(), LChiffre.size(), n));
  }
  Debit(AEtat);
}
BENCHMARK(BM_AES128CBC_Dechiffrer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The unpadded chain, in place.
void BM_AES128CBC_PaddingMaison(benchmark::State& AEtat) {
  std::vector<uint8_t> d = Donnees();
  TChiffreurAES128 c(u"clé du banc d'essai", CRYPT_MODE_CBC);
  for (auto _ : AEtat) {
    c.ChiffrerPaddingMaison(d.data(), d.size());
    benchmark::ClobberMemory();
  }
  Debit(AEtat);
}
BENCHMARK(BM_AES128CBC_PaddingMaison)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_crypto
}  // namespace tessaron
