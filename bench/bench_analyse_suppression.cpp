// The analysis of resources before deletion over a generated school of
// 20,000 courses: 500 teachers, classes, class parts, groups and rooms (and
// 60 subjects) analysed in one call per kind, collecting and not, beside a
// walk of the same resources' course relations that reads each relation's
// course (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/base/AnalyseSuppressionRessources.h"

namespace tessaron {
namespace banc_analyse_suppression {
namespace {

constexpr uint32_t KParGenre = 500;
// 20,000 courses with 100,000 relations; 500 of each resource kind at
// least (the classes' 4 parts each make 2,000 parts).
constexpr banc::TTailleEcole KEcole{20000, 520,    500,  4,    500,  500,
                                    60,    100000, 2026, 6000, 2000, 2000};

// The kinds analysed, in the order of the benchmarks' argument.
enum TGenreBanc : int { bgProfesseur, bgClasse, bgPartie, bgGroupe, bgSalle, bgMatiere };

banc::TEcoleGenereeSco& Ecole() {
  static banc::TEcoleGenereeSco LEcole(KEcole);
  return LEcole;
}

std::vector<uint32_t> Premiers(const std::vector<uint32_t>& ANumeros) {
  return {ANumeros.begin(), ANumeros.begin() + std::min<size_t>(KParGenre, ANumeros.size())};
}

TypeGenreRessource GenreDe(int AGenre) {
  switch (AGenre) {
    case bgClasse:
      return TypeGenreRessource::Classe;
    case bgPartie:
      return TypeGenreRessource::PartieDivision;
    case bgGroupe:
      return TypeGenreRessource::Groupe;
    case bgSalle:
      return TypeGenreRessource::Salle;
    default:
      return TypeGenreRessource::Professeur;
  }
}

std::vector<uint32_t> Ressources(int AGenre) {
  banc::TEcoleGenereeSco& e = Ecole();
  if (AGenre == bgMatiere) return e.Matieres;
  return Premiers(e.Ressources[GenreDe(AGenre)]);
}

void Analyser(int AGenre, std::span<const uint32_t> ARessources,
              TypeResultatAnalyseSuppression& AResultat,
              const TypeReglagesAnalyseSuppression& AReglages) {
  TBaseXiSco& b = *Ecole().Base;
  switch (AGenre) {
    case bgClasse:
      AnalyserSuppressionClasses(b, ARessources, AResultat, AReglages);
      break;
    case bgPartie:
      AnalyserSuppressionPartiesDeClasse(b, ARessources, AResultat, AReglages);
      break;
    case bgGroupe:
      AnalyserSuppressionGroupes(b, ARessources, AResultat, AReglages);
      break;
    case bgSalle:
      AnalyserSuppressionSalles(b, ARessources, AResultat, AReglages);
      break;
    case bgMatiere:
      AnalyserSuppressionMatieres(b, ARessources, AResultat, AReglages);
      break;
    default:
      AnalyserSuppressionProfesseurs(b, ARessources, AResultat, AReglages);
      break;
  }
}

// Arguments: the kind, then 1 to collect. Every data kind looked at, the
// pupils test and every course category blocking.
void BM_AnalyseSuppression_Analyser(benchmark::State& AEtat) {
  const int LGenre = int(AEtat.range(0));
  const std::vector<uint32_t> LRessources = Ressources(LGenre);
  TypeReglagesAnalyseSuppression r;
  r.MasqueBloquant = 0x3FFFF;
  r.ToutCollecter = AEtat.range(1) != 0;
  TypeResultatAnalyseSuppression LResultat;
  for (auto _ : AEtat) {
    Analyser(LGenre, LRessources, LResultat, r);
    benchmark::DoNotOptimize(LResultat.RessourcesSupprimables.Count());
  }
  AEtat.counters["supprimables"] = double(LResultat.RessourcesSupprimables.Count());
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(LRessources.size()));
}
BENCHMARK(BM_AnalyseSuppression_Analyser)
    ->ArgsProduct({{bgProfesseur, bgClasse, bgPartie, bgGroupe, bgSalle, bgMatiere}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The baseline: each resource's relations (a subject's courses) and their
// courses' statuses.
void BM_AnalyseSuppression_ParcoursRelations(benchmark::State& AEtat) {
  const int LGenre = int(AEtat.range(0));
  const std::vector<uint32_t> LRessources = Ressources(LGenre);
  TBaseXiSco& b = *Ecole().Base;
  TXiRelationCoursRessource& t = *b.XiRelationCoursRessource();
  TXiCours& c = *b.XiCours();
  for (auto _ : AEtat) {
    uint64_t LSomme = 0;
    for (uint32_t n : LRessources) {
      if (LGenre == bgMatiere) {
        for (uint32_t x : c.ListerCoursDeMatiere(n)) LSomme += uint64_t(c.Article(x).StatutCours);
        continue;
      }
      for (uint32_t r : t.ListerRelationsParRessource(n, GenreDe(LGenre)))
        LSomme += uint64_t(c.GetStatutCours(t.Article(r).NumeroCours));
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(LRessources.size()));
}
BENCHMARK(BM_AnalyseSuppression_ParcoursRelations)
    ->DenseRange(bgProfesseur, bgMatiere)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_analyse_suppression
}  // namespace tessaron
