// The blocking-data analysis of resource deletions over a generated school
// of 3,000 courses, 100 teachers and 30 classes of about 35 pupils, with
// 20 grading services per class: a class with 10,000 marks analysed refused
// (stopping at its first mark) and complete, and the 100 teachers over
// about 50,000 marks complete; beside one plain pass over the marks table
// (the baseline of the ratios). Time and allocations per analysis.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeSco.h"
#include "school/administration/DonneesBloquantesSuppression.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace banc_donnees_bloquantes {
namespace {

using namespace suppression_ressources;
using G = TypeGenreRessource;

constexpr banc::TTailleEcole KEcole{3000, 100, 30, 4, 40, 60, 30, 15000, 2026, 1050, 300, 0};
constexpr uint32_t KServicesParClasse = 20;
// Assessments per service: the first class's make 10,000 marks or so, the
// others' about 40,000 more.
constexpr uint32_t KDevoirsPremiereClasse = 15;
constexpr uint32_t KDevoirsAutresClasses = 2;
constexpr TypesDonneesBloquantesSR KIgnorees = (1u << 10) | (1u << 12) | (1u << 14) | (1u << 16);

struct TEcoleNotee {
  banc::TEcoleGenereeSco Ecole{KEcole};
  uint32_t PremiereClasse = 0;
  uint32_t Notes = 0;

  TEcoleNotee() {
    TBaseXiSco& b = *Ecole.Base;
    const std::vector<uint32_t>& LClasses = Ecole.Ressources[G::Classe];
    const std::vector<uint32_t>& LProfs = Ecole.Ressources[G::Professeur];
    PremiereClasse = LClasses.front();
    for (size_t k = 0; k < LClasses.size(); ++k) {
      TypeTableauNumeros LEleves;
      b.RequetesEleve()->ElevesDeClasse(LClasses[k], false, 0, 2958465.0, LEleves);
      for (uint32_t j = 0; j < KServicesParClasse; ++j) {
        TypeService s;
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = Ecole.Matieres[j % Ecole.Matieres.size()];
        s.NumeroClasse = LClasses[k];
        s.NumeroProfesseur = LProfs[(k * KServicesParClasse + j) % LProfs.size()];
        // The school's own grading services may hold the key: they are used.
        uint32_t n = b.XiService()->IndexCle()->Chercher(&s, 5);
        if (n == 0) {
          n = Ecole.Refs.Creer(b.XiService(), s);
          TypeService x = b.XiService()->Article(n);
          x.IdentServicePere = x.Ident;
          b.XiService()->Modifier(n, x);
        }
        const uint32_t LDevoirs = k == 0 ? KDevoirsPremiereClasse : KDevoirsAutresClasses;
        for (uint32_t d = 0; d < LDevoirs; ++d) {
          TypeDevoir v;
          b.XiDevoir()->InitialiserArticle(&v);
          v.NumeroService = n;
          v.DateDevoir = Ecole.PremierJour() + double(d * 7);
          const uint32_t LDevoir = b.XiDevoir()->CreerArticle(v);
          for (uint32_t e : LEleves) {
            TypeNoteDEleve m;
            m.NumeroDevoir = LDevoir;
            m.NumeroEleve = e;
            m.Note = uint16_t(e % 20);
            b.XiNoteDEleve()->CreerArticle(m);
            ++Notes;
          }
        }
      }
    }
  }
};

TEcoleNotee& Ecole() {
  static TEcoleNotee LEcole;
  return LEcole;
}

void Compter(benchmark::State& AEtat, uint64_t AAvant) {
  AEtat.counters["allocations"] = benchmark::Counter(double(banc::AllocationsDuFil() - AAvant),
                                                     benchmark::Counter::kAvgIterations);
  AEtat.counters["notes"] = double(Ecole().Notes);
}

// Argument: 1 for the complete analysis.
void BM_DonneesBloquantes_Classe(benchmark::State& AEtat) {
  TEcoleNotee& e = Ecole();
  const std::vector<uint32_t> LClasse{e.PremiereClasse};
  TCardinalDynArray s, i;
  TypeListesDonneesBloquantesSR l;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    AnalyserSuppressionClasses(*e.Ecole.Base, LClasse, KIgnorees, DonneesProtegeesSR({}), {},
                               AEtat.range(0) != 0, s, l, i);
    benchmark::DoNotOptimize(s.size());
  }
  Compter(AEtat, LAvant);
  AEtat.counters["notes_listees"] = double(l[DBSR_Notes].size());
}
BENCHMARK(BM_DonneesBloquantes_Classe)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DonneesBloquantes_ProfesseursComplete(benchmark::State& AEtat) {
  TEcoleNotee& e = Ecole();
  const std::vector<uint32_t>& LProfs = e.Ecole.Ressources[G::Professeur];
  TCardinalDynArray s, i, c;
  TypeListesDonneesBloquantesSR l;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    AnalyserSuppressionProfesseurs(*e.Ecole.Base, LProfs, KIgnorees, DonneesProtegeesSR({}), {},
                                   true, s, l, i, c);
    benchmark::DoNotOptimize(s.size());
  }
  Compter(AEtat, LAvant);
  AEtat.counters["notes_listees"] = double(l[DBSR_Notes].size());
}
BENCHMARK(BM_DonneesBloquantes_ProfesseursComplete)->Unit(benchmark::kMicrosecond);

// The baseline: one pass over the marks table reading each mark.
void BM_DonneesBloquantes_ParcoursNotes(benchmark::State& AEtat) {
  TXiNoteDEleve& t = *Ecole().Ecole.Base->XiNoteDEleve();
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    uint64_t LSomme = 0;
    for (uint32_t n : t) LSomme += t.Article(n).Note;
    benchmark::DoNotOptimize(LSomme);
  }
  Compter(AEtat, LAvant);
}
BENCHMARK(BM_DonneesBloquantes_ParcoursNotes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_donnees_bloquantes
}  // namespace tessaron
