// School base layouts: the registry's choice of a file's layout and the read
// of its version and product, over 1,000 files of one kind in memory (the
// kind is the argument: the current layout, a layout before the base
// header, a version-only layout tried late in the list, and a file that no
// layout takes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "school/files/ListeNetFormatterClassSco.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_formats_base_sco {

void Entier(std::vector<uint8_t>& o, int32_t v) {
  for (int i = 0; i < 4; ++i)
    o.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// The first bytes of a file of kind AGenre, version numbers varied by ARang.
std::vector<uint8_t> Fichier(int64_t AGenre, int32_t ARang) {
  std::vector<uint8_t> o;
  const auto LMineure = static_cast<uint8_t>(ARang % 10);
  switch (AGenre) {
    case 0:  // current layout, header variant 3
      o = {0x53, 0x16, 1, 3};
      Entier(o, 1);
      Entier(o, 4);
      for (int32_t n : {24, 0, int32_t(LMineure), ARang % 256}) Entier(o, n);
      o.resize(o.size() + 48);
      break;
    case 1:  // KIV 10: a block read at offset 20
      o = {0xED, 0xBD};
      o.resize(276);
      for (int32_t n : {9, int32_t(LMineure), 0, 7}) Entier(o, n);
      break;
    case 2:  // old QRV: every signature tried, then the old-version test
      o = {9, 0, LMineure, 0, 12, 0, 0, 0};
      o.resize(10);
      break;
    default:  // no layout takes it
      o = {0x34, 0x12, 1, 3};
      o.resize(64);
  }
  return o;
}

void BM_ChoixFormatEtVersion(benchmark::State& AEtat) {
  IPtr<IListeNetFormatterClass> LListe = Nouveau<TListeNetFormatterClassSco>();
  std::vector<std::unique_ptr<TMemoryStream>> LFlux;
  std::vector<IPtr<TBinaryFormatter>> LFormateurs;
  for (int32_t i = 0; i < 1000; ++i) {
    LFlux.push_back(std::make_unique<TMemoryStream>(Fichier(AEtat.range(0), i)));
    LFormateurs.push_back(Nouveau<TBinaryFormatter>(ENC_UTF8, false, LFlux.back().get()));
  }
  for (auto _ : AEtat) {
    for (const auto& f : LFormateurs) {
      TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
      TypeVersion LVersion;
      TNetFormatterClass LClasse = nullptr;
      benchmark::DoNotOptimize(
          LListe->LireVersionFlux(f.get(), u".kiv", LProduit, LVersion, LClasse));
      benchmark::DoNotOptimize(LVersion);
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * 1000);
}
BENCHMARK(BM_ChoixFormatEtVersion)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace banc_formats_base_sco
}  // namespace tessaron
