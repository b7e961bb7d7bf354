// Random texts and settings texts: a 60-character session key drawn from the
// secure generator (one authentication answer draws two), an 8-character
// password with obligatory classes, and a settings text of 200 fields cut
// and read back field by field.
#include <benchmark/benchmark.h>

#include "database/Codage.h"
#include "network/ConversionChaine.h"
#include "network/MessagesConnexionServeur.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_codage {
namespace {

void BM_CleSession(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(TirerCleSession());
}
BENCHMARK(BM_CleSession);

void BM_MotDePasseAvecObligatoires(benchmark::State& AEtat) {
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(
        TCustomCodage::GetRandomString(8, true, {tcMin}, {tcNum, tcMaj, tcSpe}));
}
BENCHMARK(BM_MotDePasseAvecObligatoires);

void BM_DecodeTexte200Champs(benchmark::State& AEtat) {
  UString LTexte;
  for (int k = 0; k < 200; ++k)
    LTexte += u"Reglage" + U(std::to_string(k)) + u":" + U(std::to_string(k * 37)) + u";";
  for (auto _ : AEtat) {
    UString t = LTexte;
    uint32_t LSomme = 0;
    while (!t.empty()) {
      UString LLigne = TMethodesConversionChaine::DecodeTexte(t, u";");
      TMethodesConversionChaine::DecodeTexte(LLigne, u":");
      uint32_t v = 0;
      if (TMethodesConversionChaine::DecodeCardinal(LLigne, u":", v)) LSomme += v;
    }
    benchmark::DoNotOptimize(LSomme);
  }
}
BENCHMARK(BM_DecodeTexte200Champs);

}  // namespace
}  // namespace banc_codage
}  // namespace tessaron
