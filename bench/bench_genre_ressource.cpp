// Sets of resource references and week sets by resource against their plain
// standard counterparts: union and intersection of two sorted sets of 50,000
// references (each drawing about half of the kinds x numbers space, so half
// of each is in the other) beside std::set_union / std::set_intersection on
// std::vector, and Ajouter then Enlever of the weeks of 10,000 resources in a
// TDomaineParRessource beside the same on std::unordered_map<uint64_t,
// uint64_t>. The figures of sets of record numbers are bench_ensembles'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <unordered_map>
#include <vector>

#include "valeurs/GenreRessource.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_genre_ressource {
namespace {

constexpr int32_t KReferences = 50000;
constexpr int32_t KRessources = 10000;

// n distinct references, sorted, drawn over 5 kinds x 2n/5 numbers.
std::vector<TypeGenreRessourceEtNumero> Tirer(int32_t n, uint32_t AGraine) {
  std::mt19937 g(AGraine);
  std::uniform_int_distribution<uint32_t> LGenre(0, 4), LNumero(1, uint32_t(2 * n / 5));
  std::vector<TypeGenreRessourceEtNumero> v;
  while (int32_t(v.size()) < n) {
    while (int32_t(v.size()) < n)
      v.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource(LGenre(g)), LNumero(g)));
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  return v;
}

struct TDonnees {
  std::vector<TypeGenreRessourceEtNumero> a = Tirer(KReferences, 1), b = Tirer(KReferences, 2);
  TypeEnsembleGenreRessourceEtNumero A, B;
  TDonnees() {
    A.Assign(a);
    B.Assign(b);
  }
};
const TDonnees& Donnees() {
  static const TDonnees d;
  return d;
}

void BM_GenreRessource_Union(benchmark::State& state) {
  const TDonnees& d = Donnees();
  for (auto _ : state) {
    TypeEnsembleGenreRessourceEtNumero r = d.A + d.B;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 2 * KReferences);
}
BENCHMARK(BM_GenreRessource_Union);

void BM_GenreRessource_Union_std(benchmark::State& state) {
  const TDonnees& d = Donnees();
  for (auto _ : state) {
    std::vector<TypeGenreRessourceEtNumero> r;
    r.reserve(d.a.size() + d.b.size());
    std::set_union(d.a.begin(), d.a.end(), d.b.begin(), d.b.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(state.iterations() * 2 * KReferences);
}
BENCHMARK(BM_GenreRessource_Union_std);

void BM_GenreRessource_Intersection(benchmark::State& state) {
  const TDonnees& d = Donnees();
  for (auto _ : state) {
    TypeEnsembleGenreRessourceEtNumero r = d.A * d.B;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 2 * KReferences);
}
BENCHMARK(BM_GenreRessource_Intersection);

void BM_GenreRessource_Intersection_std(benchmark::State& state) {
  const TDonnees& d = Donnees();
  for (auto _ : state) {
    std::vector<TypeGenreRessourceEtNumero> r;
    r.reserve(std::max(d.a.size(), d.b.size()));
    std::set_intersection(d.a.begin(), d.a.end(), d.b.begin(), d.b.end(), std::back_inserter(r));
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(state.iterations() * 2 * KReferences);
}
BENCHMARK(BM_GenreRessource_Intersection_std);

// Each resource gets weeks 1..26 then 20..40, and loses 1..40.
TypeDomaine Intervalle(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}
const TypeDomaine& Semaines(int k) {
  static const std::array<TypeDomaine, 3> LSemaines = {Intervalle(1, 26), Intervalle(20, 40),
                                                       Intervalle(1, 40)};
  return LSemaines[size_t(k)];
}

void BM_GenreRessource_DomaineParRessource(benchmark::State& state) {
  for (auto _ : state) {
    TDomaineParRessource d;
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n)
      d.Ajouter(TypeGenreRessource(n % 5), n, Semaines(0));
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n)
      d.Ajouter(TypeGenreRessource(n % 5), n, Semaines(1));
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n)
      d.Enlever(TypeGenreRessource(n % 5), n, Semaines(2));
    benchmark::DoNotOptimize(d.size());
  }
  state.SetItemsProcessed(state.iterations() * 3 * KRessources);
}
BENCHMARK(BM_GenreRessource_DomaineParRessource);

void BM_GenreRessource_DomaineParRessource_std(benchmark::State& state) {
  const uint64_t a = Semaines(0).Valeur(), b = Semaines(1).Valeur(), c = Semaines(2).Valeur();
  for (auto _ : state) {
    std::unordered_map<uint64_t, uint64_t> d;
    auto Cle = [](uint32_t n) { return uint64_t(n % 5) | (uint64_t(n) << 8); };
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n) d[Cle(n)] |= a;
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n) d[Cle(n)] |= b;
    for (uint32_t n = 0; n < uint32_t(KRessources); ++n) {
      auto p = d.find(Cle(n));
      if (p == d.end()) continue;
      p->second &= ~c;
      if (!p->second) d.erase(p);
    }
    benchmark::DoNotOptimize(d.size());
  }
  state.SetItemsProcessed(state.iterations() * 3 * KRessources);
}
BENCHMARK(BM_GenreRessource_DomaineParRessource_std);

}  // namespace
}  // namespace banc_genre_ressource
}  // namespace tessaron
