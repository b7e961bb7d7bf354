// Naming of class parts and groups over the generated school: for every
// class, the unique name of a new part in the partition of its first part
// (the pattern is that part's name, so one candidate is taken and the next
// is free) and the proposed name of the group of that class and of the
// class after it; beside a plain scan that compares the same names with
// every part of the class and reads the class names (the baseline).
// The time per class is the counter "s_par_classe".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/base/NommageParties.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_nommage {
namespace {

struct TEcoleNommage {
  banc::TEcoleGenereeSco Ecole;
  // Per class: the partition of its first part and that part's name.
  std::vector<uint32_t> Partitions;
  std::vector<UString> Patrons;

  TEcoleNommage() {
    for (const std::vector<uint32_t>& p : Ecole.PartiesDeClasse) {
      const TypePartieDeClasse& r = Ecole.Base->XiPartieDeClasse()->Article(p.front());
      Partitions.push_back(r.NumeroPartition);
      Patrons.push_back(r.Nom);
    }
  }
  size_t NombreClasses() const { return Partitions.size(); }
};

TEcoleNommage& Ecole() {
  static TEcoleNommage LEcole;
  return LEcole;
}

void Compter(benchmark::State& AEtat, size_t AClasses) {
  AEtat.counters["s_par_classe"] =
      benchmark::Counter(static_cast<double>(AEtat.iterations()) * static_cast<double>(AClasses),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Nommage_NomPartieUnique(benchmark::State& AEtat) {
  TEcoleNommage& e = Ecole();
  TBaseXiSco& b = *e.Ecole.Base;
  for (auto _ : AEtat)
    for (size_t k = 0; k < e.NombreClasses(); ++k)
      benchmark::DoNotOptimize(NomPartieUnique(b, e.Patrons[k], e.Partitions[k]));
  Compter(AEtat, e.NombreClasses());
}
BENCHMARK(BM_Nommage_NomPartieUnique)->Unit(benchmark::kMicrosecond);

void BM_Nommage_ProposerNomGroupe(benchmark::State& AEtat) {
  TEcoleNommage& e = Ecole();
  TBaseXiSco& b = *e.Ecole.Base;
  const std::vector<uint32_t>& classes = e.Ecole.Ressources[TypeGenreRessource::Classe];
  for (auto _ : AEtat) {
    for (size_t k = 0; k < classes.size(); ++k) {
      TypeEnsemblesRessources r;
      r[TypeGenreRessource::Classe].Add(classes[k]);
      TFactNomGroupes f;
      benchmark::DoNotOptimize(f.ProposerNomGroupe(b, r, u"ANG"));
      r[TypeGenreRessource::Classe].Add(classes[(k + 1) % classes.size()]);
      benchmark::DoNotOptimize(f.ProposerNomGroupe(b, r, u"ANG"));
    }
  }
  Compter(AEtat, classes.size());
}
BENCHMARK(BM_Nommage_ProposerNomGroupe)->Unit(benchmark::kMicrosecond);

// The baseline: the same names compared with every part of the class,
// and the two class names read, with no index and no assembling.
void BM_Nommage_Balayage(benchmark::State& AEtat) {
  TEcoleNommage& e = Ecole();
  TBaseXiSco& b = *e.Ecole.Base;
  const std::vector<uint32_t>& classes = e.Ecole.Ressources[TypeGenreRessource::Classe];
  for (auto _ : AEtat) {
    for (size_t k = 0; k < e.NombreClasses(); ++k) {
      const UString candidats[] = {e.Patrons[k], e.Patrons[k] + u"_1"};
      int32_t pris = 0;
      for (uint32_t p : e.Ecole.PartiesDeClasse[k]) {
        const TypePartieDeClasse& r = b.XiPartieDeClasse()->Article(p);
        if (r.NumeroPartition != e.Partitions[k]) continue;
        for (const UString& c : candidats) pris += r.Nom == c;
      }
      benchmark::DoNotOptimize(pris);
      benchmark::DoNotOptimize(b.XiClasse()->Article(classes[k]).Nom);
      benchmark::DoNotOptimize(b.XiClasse()->Article(classes[(k + 1) % classes.size()]).Nom);
    }
  }
  Compter(AEtat, e.NombreClasses());
}
BENCHMARK(BM_Nommage_Balayage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_nommage
}  // namespace tessaron
