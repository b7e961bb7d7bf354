// bench_moteur's permutable searches over substitute-like courses: the
// first 20 placed replacement and history courses of the generated school
// that have a teacher, each over its own weeks (one week), through the
// engine tests' course facade (bench/ServicesSubstitutsBanc.h: each change
// the least table change it stands for, in transactions rolled back).
// - the courses that can swap with each (TInfosPermutables::
//   ChercherPermutablesCours, a finder per search), beside one evaluation
//   of each through a finder (the baseline: the ratio is the cost of a
//   search in evaluations); counters: allocations, nested transactions and
//   candidates per search;
// - the substitute builder's table for each (TCoursPermutables::
//   ConstruireCoursSubstitutsPermutables, the course's teacher); counters:
//   candidates, nested transactions and allocations per table, allocations
//   per candidate.
// The label and the reference line "permutables_substituts": the answers
// (candidates, whether each goes without rooms, whether its diagnostics
// exist) and the tables' checksum (candidates, places, flags, diagnostics).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench/BancMoteur.h"
#include "bench/BaseServicesBanc.h"
#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeMoteur.h"
#include "bench/ServicesSubstitutsBanc.h"
#include "school/engine/CoursPermutables.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/InfosPermutables.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/TransfertCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron::banc::bench_moteur {

// bench_moteur.cpp's.
TEcoleGenereeMoteur& Ecole();
std::string Hexa(uint64_t AValeur);
TJeuDeContraintesCours& JeuDeCours();
uint64_t SommeTablePermutation(const TCoursPermutables& APermutables);

namespace {

struct TSourceCommeSubstitut {
  uint32_t Cours;
  uint32_t Professeur;
  TypeDomaine Semaines;
};

constexpr size_t KNbSourcesCommeSubstituts = 20;

std::vector<TSourceCommeSubstitut> SourcesCommeSubstituts() {
  TEcoleGenereeMoteur& e = Ecole();
  TXiCours* tc = e.Base->XiCours();
  TXiRelationCoursRessource* relations = e.Base->XiRelationCoursRessource();
  std::vector<TSourceCommeSubstitut> r;
  for (uint32_t k : tc->GetNumerosArticles()) {
    const TypeCours& c = tc->Article(k);
    if (!EstStatutCommeSubstitut(c.StatutCours) || c.Parente != TypeParenteCours::CoursSimple ||
        (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose) ||
        c.DomaineCours.EstVide())
      continue;
    const std::vector<uint32_t> profs =
        relations->ListerRelationsDuCoursDeGenre(k, TypeGenreRessource::Professeur);
    if (profs.empty()) continue;
    r.push_back({k, relations->Article(profs.front()).NumeroRessource, c.DomaineCours});
    if (r.size() == KNbSourcesCommeSubstituts) break;
  }
  return r;
}

struct TBancCommeSubstituts {
  TBancCommeSubstituts()
      : Services(&*Ecole().Base),
        Cours(Nouveau<TServicesSubstitutsBanc>(&Services.Proxies, &*Ecole().Base)),
        Permutables(&*Ecole().Base, &JeuDeCours()),
        Sources(SourcesCommeSubstituts()) {}

  int32_t TransactionsFermees() const {
    return Services.Transactions->Validations + Services.Transactions->Annulations;
  }
  // The facade's journal of calls, which would grow with every pass.
  void ViderJournal() {
    Cours->Permutations.clear();
    Cours->Modifications.clear();
    Cours->Places.clear();
    Cours->Deposes.clear();
    Cours->Annules.clear();
    Cours->Duplicatas.clear();
  }

  // The search of the source; its answers in ASomme, their count returned.
  size_t Rechercher(const TSourceCommeSubstitut& ASource, TSomme& ASomme) {
    TInfosPermutables infos(&*Ecole().Base, ASource.Semaines);
    const TCardinalDynArray r =
        infos.ChercherPermutablesCours(ASource.Cours, DiagnosticsAcceptablesPourSubstituts(),
                                       DiagnosticsAcceptablesPourSubstituts());
    ASomme.Ajouter(uint64_t(ASource.Cours) << 32 | r.size());
    for (uint32_t k : r) {
      TDiagnostics *ds = nullptr, *dc = nullptr;
      bool initialSansSalle = false, candidatSansSalle = false;
      infos.GetDiagPermutable(k, ds, dc, initialSansSalle, candidatSansSalle);
      ASomme.Ajouter(uint64_t(k) << 4 | uint64_t(initialSansSalle) << 3 |
                     uint64_t(candidatSansSalle) << 2 | uint64_t(ds != nullptr) << 1 |
                     uint64_t(dc != nullptr));
    }
    return r.size();
  }

  // The builder's table of the source; its candidates and table in ASomme,
  // their count returned.
  size_t Construire(const TSourceCommeSubstitut& ASource, TSomme& ASomme) {
    const TCardinalDynArray candidats = Permutables.ConstruireCoursSubstitutsPermutables(
        TypeGenreRessource::Professeur, ASource.Professeur, ASource.Cours, 0, ASource.Semaines);
    for (uint32_t k : candidats) ASomme.Ajouter(k);
    ASomme.Ajouter(SommeTablePermutation(Permutables));
    return candidats.size();
  }

  TBaseServicesBanc Services;
  IPtr<TServicesSubstitutsBanc> Cours;
  TCoursPermutables Permutables;
  const std::vector<TSourceCommeSubstitut> Sources;
};

uint64_t SommePermutablesSubstituts() {
  TBancCommeSubstituts b;
  TSomme s;
  s.Ajouter(b.Sources.size());
  for (const TSourceCommeSubstitut& x : b.Sources) b.Rechercher(x, s);
  for (const TSourceCommeSubstitut& x : b.Sources) b.Construire(x, s);
  b.ViderJournal();
  return s.Valeur;
}

// Argument: 0 the searches, 1 one evaluation of each source (baseline), 2
// the builder's tables.
void BM_PermutablesSubstituts(benchmark::State& state) {
  TBancCommeSubstituts b;
  const int64_t mode = state.range(0);
  TSomme somme;
  uint64_t candidats = 0, allocations = 0, appels = 0;
  const auto passe = [&](bool ACompter) {
    somme = {};
    for (const TSourceCommeSubstitut& x : b.Sources) {
      const uint64_t a0 = AllocationsDuFil();
      size_t n = 0;
      if (mode == 0) {
        n = b.Rechercher(x, somme);
      } else if (mode == 1) {
        TInfosPermutables infos(&*Ecole().Base, x.Semaines);
        infos.Evaluer(x.Cours);
      } else {
        n = b.Construire(x, somme);
      }
      if (!ACompter) continue;
      allocations += AllocationsDuFil() - a0;
      candidats += n;
      ++appels;
    }
    b.ViderJournal();
  };
  passe(false);  // buffers grown
  const int32_t t0 = b.TransactionsFermees();
  for (auto _ : state) passe(true);
  const double n = double(std::max<uint64_t>(appels, 1));
  state.counters["sources"] = double(b.Sources.size());
  state.counters["allocations/appel"] = double(allocations) / n;
  state.counters["transactions/appel"] = double(b.TransactionsFermees() - t0) / n;
  if (mode != 1) {
    state.counters["candidats/appel"] = double(candidats) / n;
    state.counters["allocations/candidat"] =
        double(allocations) / double(std::max<uint64_t>(candidats, 1));
    state.SetLabel(Hexa(somme.Valeur));
  }
}
BENCHMARK(BM_PermutablesSubstituts)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

std::map<std::string, uint64_t (*)()> CasPermutablesSubstituts() {
  return {{"permutables_substituts", &SommePermutablesSubstituts}};
}

}  // namespace tessaron::banc::bench_moteur
