// Week sets against the same bit operations on a plain uint64_t: union,
// intersection, NombreSemaines, Contient, DecomposerDomaineEnIntervalles
// (and DecouperEnIntervalles), and the week-set operations RangSemaine,
// Etendre and EstEnQuinzaine beside a loop over the bits of the number, in
// ns per operation over a ring of 256 week sets drawn at random (about half
// of the weeks each, as runs of 1 to 6 weeks). The baselines mask the result
// to weeks 1..52 as the week sets do.
#include <benchmark/benchmark.h>

#include <bit>
#include <random>
#include <vector>

#include "valeurs/Domaine.h"
#include "valeurs/MethodesDomaine.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_domaine {
namespace {

constexpr size_t KNombre = 256;  // a power of two: the ring index is masked

std::vector<TypeDomaine> Domaines() {
  std::mt19937 g(32);
  std::uniform_int_distribution<int> LLongueur(1, 6);
  std::vector<TypeDomaine> r(KNombre);
  for (TypeDomaine& d : r) {
    bool LDedans = g() & 1;
    for (int s = 1; s <= 52;) {
      const int n = LLongueur(g);
      if (LDedans) d.AjouterIntervalle(s, s + n - 1);
      s += n;
      LDedans = !LDedans;
    }
  }
  return r;
}

std::vector<uint64_t> Valeurs(const std::vector<TypeDomaine>& ADomaines) {
  std::vector<uint64_t> r;
  for (const TypeDomaine& d : ADomaines) r.push_back(d.ValeurBrute());
  return r;
}

void BM_Domaine_Union(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    TypeDomaine r = d[i & (KNombre - 1)] + d[(i + 1) & (KNombre - 1)];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Union);

void BM_Domaine_Union_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    uint64_t r = (v[i & (KNombre - 1)] | v[(i + 1) & (KNombre - 1)]) & TypeDomaine::Masque;
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Union_uint64);

void BM_Domaine_Intersection(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    TypeDomaine r = d[i & (KNombre - 1)] * d[(i + 1) & (KNombre - 1)];
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Intersection);

void BM_Domaine_Intersection_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    uint64_t r = (v[i & (KNombre - 1)] & v[(i + 1) & (KNombre - 1)]) & TypeDomaine::Masque;
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Intersection_uint64);

void BM_Domaine_NombreSemaines(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(d[i & (KNombre - 1)].NombreSemaines());
    ++i;
  }
}
BENCHMARK(BM_Domaine_NombreSemaines);

void BM_Domaine_NombreSemaines_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(std::popcount(v[i & (KNombre - 1)] & TypeDomaine::Masque));
    ++i;
  }
}
BENCHMARK(BM_Domaine_NombreSemaines_uint64);

void BM_Domaine_Contient(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(d[i & (KNombre - 1)].Contient(int32_t(i % 52) + 1));
    ++i;
  }
}
BENCHMARK(BM_Domaine_Contient);

void BM_Domaine_Contient_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize((v[i & (KNombre - 1)] >> (i % 52 + 1)) & 1);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Contient_uint64);

void BM_Domaine_Decomposer(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    TDomaineDynArray r = DecomposerDomaineEnIntervalles(d[i & (KNombre - 1)]);
    benchmark::DoNotOptimize(r.data());
    ++i;
  }
}
BENCHMARK(BM_Domaine_Decomposer);

// The runs as bit masks into a fixed array: the same walk without the
// array's allocation.
void BM_Domaine_Decomposer_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  uint64_t LIntervalles[26];
  for (auto _ : AEtat) {
    uint64_t x = v[i & (KNombre - 1)] & TypeDomaine::Masque;
    int n = 0;
    while (x != 0) {
      const int p = std::countr_zero(x);
      const int l = std::countr_one(x >> p);
      const uint64_t LIntervalle = ((l == 64 ? ~uint64_t(0) : (uint64_t(1) << l) - 1)) << p;
      LIntervalles[n++] = LIntervalle;
      x &= ~LIntervalle;
    }
    benchmark::DoNotOptimize(LIntervalles);
    benchmark::DoNotOptimize(n);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Decomposer_uint64);

void BM_Domaine_DecouperEnIntervalles(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    TDomaineDynArray r = DecouperEnIntervalles(d[i & (KNombre - 1)]);
    benchmark::DoNotOptimize(r.data());
    ++i;
  }
}
BENCHMARK(BM_Domaine_DecouperEnIntervalles);

void BM_Domaine_RangSemaine(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(
        TMethodesDomaine::RangSemaine(uint32_t(i % 52) + 1, d[i & (KNombre - 1)]));
    ++i;
  }
}
BENCHMARK(BM_Domaine_RangSemaine);

// The rank by a walk over the bits up to the week.
void BM_Domaine_RangSemaine_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    const uint64_t x = v[i & (KNombre - 1)] & TypeDomaine::Masque;
    const uint32_t s = uint32_t(i % 52) + 1;
    const bool LDedans = (x >> s) & 1;
    uint32_t n = 0;
    for (uint32_t w = 1; w <= s; ++w) n += ((x >> w) & 1) == LDedans;
    benchmark::DoNotOptimize(n);
    ++i;
  }
}
BENCHMARK(BM_Domaine_RangSemaine_uint64);

void BM_Domaine_Etendre(benchmark::State& AEtat) {
  const auto d = Domaines();
  size_t i = 0;
  for (auto _ : AEtat) {
    TypeDomaine r;
    benchmark::DoNotOptimize(TMethodesDomaine::Etendre(1, 1, d[i & (KNombre - 1)], r));
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Etendre);

// Widening by one week on each side as shifts of the number (runs that meet
// merge, as in Etendre).
void BM_Domaine_Etendre_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(Domaines());
  size_t i = 0;
  for (auto _ : AEtat) {
    const uint64_t x = v[i & (KNombre - 1)] & TypeDomaine::Masque;
    uint64_t r = (x | (x << 1) | (x >> 1)) & TypeDomaine::Masque;
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_Domaine_Etendre_uint64);

// Sets that begin with a fortnightly chain of 1 to 8 weeks, followed by the
// weeks 20..52 of a random set.
std::vector<TypeDomaine> DomainesEnQuinzaine() {
  auto d = Domaines();
  for (size_t k = 0; k < KNombre; ++k) {
    TypeDomaine q;
    for (int s = 1; s <= 2 * int(k % 8) + 1; s += 2) q.AjouterSemaine(s);
    d[k] = q + d[k] * TypeDomaine::DepuisValeur(~uint64_t(0) << 20);
  }
  return d;
}

void BM_Domaine_EstEnQuinzaine(benchmark::State& AEtat) {
  const auto d = DomainesEnQuinzaine();
  size_t i = 0;
  for (auto _ : AEtat) {
    uint32_t a, b;
    bool q;
    TMethodesDomaine::EstEnQuinzaine(d[i & (KNombre - 1)], a, b, q);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(q);
    ++i;
  }
}
BENCHMARK(BM_Domaine_EstEnQuinzaine);

// The chain at the start by a walk over the bits.
void BM_Domaine_EstEnQuinzaine_uint64(benchmark::State& AEtat) {
  const auto v = Valeurs(DomainesEnQuinzaine());
  size_t i = 0;
  for (auto _ : AEtat) {
    const uint64_t x = v[i & (KNombre - 1)] & TypeDomaine::Masque;
    uint32_t a = 0, b = 0;
    if (x != 0) {
      a = b = uint32_t(std::countr_zero(x));
      while (b + 2 <= 52 && ((x >> (b + 1)) & 1) == 0 && ((x >> (b + 2)) & 1) &&
             ((x >> (b + 3)) & 1) == 0)
        b += 2;
    }
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    ++i;
  }
}
BENCHMARK(BM_Domaine_EstEnQuinzaine_uint64);

}  // namespace
}  // namespace banc_domaine
}  // namespace tessaron
