// The generic stored forms: writing and reading 100,000 toys (references
// direct and by kind, enumeration, set, week domain, string, dynamic array)
// through the current form, with the allocations per article. Compare with
// bench_net_table's raw stored table (a stored record equal to the memory
// record) for the cost of the generic copy and the reference translation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/core/tests/FormesStockeesEssai.h"

namespace tessaron {
namespace banc_formes_stockees {

using namespace essai;

namespace {

constexpr int KArticles = 100000;

// A new base with one class and one room, the references' targets.
void Cibles(TBaseJouetsEssai& b, uint32_t& AClasse, uint32_t& ASalle) {
  b.Nouvelle();
  TypeClasseNB c{0, u"6A"};
  AClasse = b.Xi->Classes->CreerArticle(c);
  TypeSalleJ s{0, u"B12"};
  ASalle = b.Xi->Salles->CreerArticle(s);
}

struct TDonnees {
  TBaseJouetsEssai b;
  std::vector<uint8_t> Octets;
  TDonnees() {
    uint32_t LClasse = 0, LSalle = 0;
    Cibles(b, LClasse, LSalle);
    for (int i = 0; i < KArticles; ++i) {
      TypeJouet j;
      b.Xi->Jouets->ValeursParDefaut(j);
      j.Libelle = u"jouet numéro " + DepuisUtf8(std::to_string(i));
      j.NumeroClasse = LClasse;
      j.NumeroSalle = i % 2 ? LSalle : 0;
      j.GenreAuteur = i % 3 ? GAJ_Classe : GAJ_Salle;
      j.NumeroAuteur = i % 3 ? LClasse : LSalle;
      j.Couleur = static_cast<TypeCouleurJ>(i % 3);
      j.Jours.Inclure(static_cast<TypeJourJ>(i % 7));
      j.Domaine.AjouterIntervalle(1 + i % 40, 10 + i % 40);
      j.Notes = {i, i + 1};
      b.Xi->Jouets->CreerArticle(j);
    }
    Octets = Serialiser();
  }
  std::vector<uint8_t> Serialiser() {
    TMemoryStream f;
    b.Net->GetNetTableParNom(u"JOUETS")->Serialiser(
        Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    return std::move(f.Octets());
  }
};

TDonnees& Donnees() {
  static TDonnees d;
  return d;
}

void BM_EcritureFormeGenerique(benchmark::State& AEtat) {
  auto& d = Donnees();
  uint64_t LAllocations = 0;
  for (auto _ : AEtat) {
    const uint64_t a = banc::AllocationsDuFil();
    benchmark::DoNotOptimize(d.Serialiser());
    LAllocations += banc::AllocationsDuFil() - a;
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
  AEtat.counters["allocations/article"] =
      double(LAllocations) / double(AEtat.iterations()) / KArticles;
}
BENCHMARK(BM_EcritureFormeGenerique)->Unit(benchmark::kMillisecond);

void BM_LectureFormeGenerique(benchmark::State& AEtat) {
  auto& d = Donnees();
  uint64_t LAllocations = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseJouetsEssai>();
    uint32_t LClasse = 0, LSalle = 0;
    Cibles(*b, LClasse, LSalle);
    TMemoryStream f(d.Octets);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    AEtat.ResumeTiming();
    const uint64_t a = banc::AllocationsDuFil();
    b->Net->GetNetTableParNom(u"JOUETS")->Deserialiser(LFormateur.get(), nullptr);
    LAllocations += banc::AllocationsDuFil() - a;
    // The initial toy joins them once the table is read.
    if (b->Xi->Jouets->NbArticles() != KArticles + 1) std::abort();
    AEtat.PauseTiming();
    LFormateur = nullptr;
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(d.Octets.size()));
  AEtat.counters["allocations/article"] =
      double(LAllocations) / double(AEtat.iterations()) / KArticles;
}
BENCHMARK(BM_LectureFormeGenerique)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_formes_stockees
}  // namespace tessaron
