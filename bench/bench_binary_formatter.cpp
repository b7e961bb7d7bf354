// The binary formatter on 1,000,000 records of four scalars and a text of 20
// characters, written then read through TBinaryFormatter on a memory stream,
// beside a plain memcpy of the same bytes and a decoding of them by hand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_binary_formatter {
namespace {

constexpr int KNombreEnregistrements = 1'000'000;
const UString KNom = u"DUPONT Jean-Baptiste";  // 20 characters

struct TypeEnregistrement {
  int32_t Numero;
  int64_t Ident;
  double Note;
  uint8_t Genre;
  UString Nom;
};

void Ecrire(IFormatter* f) {
  for (int i = 0; i < KNombreEnregistrements; ++i) {
    f->EcrireLongInt(i);
    f->EcrireInt64(int64_t(i) * 7919);
    f->EcrireDouble(i * 0.25);
    f->EcrireByte(static_cast<uint8_t>(i));
    f->EcrireString(KNom);
  }
}

void Lire(IFormatter* f) {
  TypeEnregistrement e;
  for (int i = 0; i < KNombreEnregistrements; ++i) {
    f->LireLongInt(e.Numero);
    f->LireInt64(e.Ident);
    f->LireDouble(e.Note);
    f->LireByte(e.Genre);
    f->LireString(e.Nom);
    benchmark::DoNotOptimize(e);
  }
}

void Compter(benchmark::State& AEtat, int64_t AOctets) {
  AEtat.SetItemsProcessed(AEtat.iterations() * KNombreEnregistrements);
  AEtat.SetBytesProcessed(AEtat.iterations() * AOctets);
  AEtat.counters["octets"] = static_cast<double>(AOctets);
}

// The stream is written once before timing, so that its growth is not
// counted: the memcpy baseline copies between buffers allocated beforehand.
void BM_TBinaryFormatter_Ecriture(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  Ecrire(f.get());
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    Ecrire(f.get());
    benchmark::ClobberMemory();
  }
  Compter(AEtat, LFlux.GetSize());
}

void BM_TBinaryFormatter_Lecture(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  Ecrire(f.get());
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    Lire(f.get());
  }
  Compter(AEtat, LFlux.GetSize());
}

void BM_TBinaryFormatter_EcritureLecture(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  Ecrire(f.get());
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    Ecrire(f.get());
    LFlux.SetPosition(0);
    Lire(f.get());
  }
  Compter(AEtat, LFlux.GetSize());
}

// Baseline: the same bytes copied out of a buffer and back, one memcpy each way.
void BM_Memcpy_EcritureLecture(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  Ecrire(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get());
  std::vector<uint8_t> LSource = LFlux.Octets(), LFlux2(LSource.size()), LRetour(LSource.size());
  for (auto _ : AEtat) {
    std::memcpy(LFlux2.data(), LSource.data(), LSource.size());
    benchmark::ClobberMemory();
    std::memcpy(LRetour.data(), LFlux2.data(), LFlux2.size());
    benchmark::ClobberMemory();
  }
  Compter(AEtat, static_cast<int64_t>(LSource.size()));
}

// Baseline: the same records taken from the bytes by hand, field by field
// (no formatter, no bounds checks): what a record stream costs beyond a
// memcpy before any call through the formatter.
void BM_DecodageALaMain_Lecture(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  Ecrire(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get());
  const std::vector<uint8_t>& LOctets = LFlux.Octets();
  TypeEnregistrement e;
  for (auto _ : AEtat) {
    const uint8_t* p = LOctets.data();
    for (int i = 0; i < KNombreEnregistrements; ++i) {
      std::memcpy(&e.Numero, p, 4);
      std::memcpy(&e.Ident, p + 4, 8);
      std::memcpy(&e.Note, p + 12, 8);
      e.Genre = p[20];
      int32_t LCompte;
      std::memcpy(&LCompte, p + 21, 4);
      p += 25;
      e.Nom.resize(static_cast<size_t>(LCompte));
      for (int32_t k = 0; k < LCompte; ++k) e.Nom[static_cast<size_t>(k)] = p[k];
      p += LCompte;
      benchmark::DoNotOptimize(e);
    }
  }
  Compter(AEtat, LFlux.GetSize());
}

BENCHMARK(BM_TBinaryFormatter_Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TBinaryFormatter_Lecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TBinaryFormatter_EcritureLecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy_EcritureLecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodageALaMain_Lecture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_binary_formatter
}  // namespace tessaron
