// Stream transfers and the minimal base stream on 100 MB: a compressed
// download produced and read in 1 MB pieces, beside zlib's compress2 of the
// same bytes; the skeleton of a base file (32 KiB blocks, SHA-256), beside
// one SHA-256 pass over it; the minimal stream when 1 % of the blocks
// changed. All in MB/s of the 100 MB.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include "essais/SqueletteEssai.h"
#include "foundation/systeme/CryptographieMS.h"
#include "protocol/TransfertFlux.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_flux {

constexpr size_t KTaille = 100u * 1000 * 1000;

// Bytes that compress about as a base does (small values, repeats).
const std::vector<uint8_t>& Contenu() {
  static const std::vector<uint8_t> LContenu = [] {
    std::vector<uint8_t> r(KTaille);
    uint32_t x = 1;
    for (size_t i = 0; i < r.size(); ++i) {
      x = x * 1103515245 + 12345;
      r[i] = static_cast<uint8_t>((x >> 26) + (i % 64 == 0 ? i / 64 : 0));
    }
    return r;
  }();
  return LContenu;
}

// A base image of about 100 MB: ten tables of 1,000 articles of 10,000 characters.
const std::vector<uint8_t>& Image() {
  static const std::vector<uint8_t> LImage = [] {
    std::vector<essai::TTableImageEssai> LTables;
    for (int t = 0; t < 10; ++t) {
      essai::TTableImageEssai LTable{u"T" + DepuisUtf8(std::to_string(t)), {}};
      for (int32_t i = 0; i < 1000; ++i)
        LTable.second.emplace_back(i, UString(10000, static_cast<char16_t>(u'a' + (i + t) % 26)));
      LTables.push_back(std::move(LTable));
    }
    return essai::ImageBaseEssai(LTables);
  }();
  return LImage;
}

class TGestionBanc : public TGestionFlux {
 public:
  TS_CLASSE(TGestionBanc, TGestionFlux)
  bool PeutTraiter(TInfosFlux*, TypeTraitementFlux) override { return true; }
  void Produire(TInfosFlux*, TStream* AFlux, IPtr<TInfosFlux>&) override {
    AFlux->WriteBuffer(Contenu().data(), static_cast<int64_t>(Contenu().size()));
  }
};

void BM_FluxTelechargementCompresse(benchmark::State& AEtat) {
  TVueServeurDonnees LServeur(u"banc", PCV_KIV, u"1", u"2", 2);
  LServeur.AjouterClientConnecte({1, 0, 0, 0}, TypeVersion{1});
  auto g = Nouveau<TGestionnaireTransfertFluxServeur>(LServeur);
  g->AjouterGestionFlux(Nouveau<TGestionBanc>());
  std::vector<uint8_t> LPiece(1 << 20);
  for (auto _ : AEtat) {
    IPtr<TInfosFlux> LProduit;
    int64_t LTaille = 0;
    const uint32_t n = g->DemanderInfosFlux(1, Nouveau<TInfosFlux>(true, false), LProduit, LTaille);
    for (int64_t p = 0; p < LTaille; p += 1 << 20)
      g->DemanderFlux(1, n, static_cast<uint32_t>(p), LPiece.data(), 1 << 20);
    g->TerminerTransfert(1, n, true);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * KTaille));
}
BENCHMARK(BM_FluxTelechargementCompresse)->Unit(benchmark::kMillisecond);

void BM_FluxCompress2(benchmark::State& AEtat) {
  std::vector<uint8_t> LSortie(compressBound(KTaille));
  for (auto _ : AEtat) {
    uLongf n = LSortie.size();
    compress2(LSortie.data(), &n, Contenu().data(), Contenu().size(), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(n);
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * KTaille));
}
BENCHMARK(BM_FluxCompress2)->Unit(benchmark::kMillisecond);

void BM_FluxSquelette(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(essai::SqueletteEssai(Image(), 32768));
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Image().size()));
}
BENCHMARK(BM_FluxSquelette)->Unit(benchmark::kMillisecond);

void BM_FluxSHA256(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(CalculerSHA256(Image().data(), Image().size()));
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Image().size()));
}
BENCHMARK(BM_FluxSHA256)->Unit(benchmark::kMillisecond);

void BM_FluxMinimalUnPourcent(benchmark::State& AEtat) {
  auto s = essai::SqueletteEssai(Image(), 32768);
  TMemoryStream f(TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*s));
  auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
  uint32_t LTailleEmpreinte = 0;
  auto LClient = TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(b.get(), LTailleEmpreinte);
  int64_t k = 0;
  for (auto& e : LClient)
    for (auto& LEmpreinte : e.Empreintes)
      if (k++ % 100 == 0) LEmpreinte[0] ^= 1;
  TMemoryStream LFichier(Image());
  auto LSource = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFichier);
  for (auto _ : AEtat) {
    TMemoryStream LSortie;
    auto LDest = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
    TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(LDest.get(), LSource.get(), nullptr, {},
                                                          {}, LClient, *s);
    benchmark::DoNotOptimize(LSortie.GetSize());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Image().size()));
}
BENCHMARK(BM_FluxMinimalUnPourcent)->Unit(benchmark::kMillisecond);

}  // namespace banc_flux
}  // namespace tessaron
