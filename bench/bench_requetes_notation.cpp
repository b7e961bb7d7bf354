// The grading queries over the generated school: the services of every
// pupil over the year; the teaching team of every class with durations;
// a pupil's latest graded assessment week by week over 52 weeks with 300
// grades, read once and sorted, beside the week-by-week statement (one scan
// of his grades a week) in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/grading/RequetesDevoir.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_requetes_notation {
namespace {

constexpr uint32_t KNotes = 300;

struct TEcoleNotation {
  // The first pupil of the first class gets 300 more grades in its first
  // service, spread over the 52 weeks.
  TEcoleNotation() {
    TBaseXiSco* b = &*Ecole.Base;
    Eleve = Ecole.ElevesDeClasse[0][0];
    const uint32_t LService = Ecole.ServicesNotation[0];
    for (uint32_t k = 0; k < KNotes; ++k) {
      TypeDevoir d;
      b->XiDevoir()->InitialiserArticle(&d);
      d.NumeroService = LService;
      d.DateDevoir = banc::TEcoleGenereeSco::PremierJour() + double(k * 364 / KNotes) + 0.5;
      const uint32_t n = Ecole.Refs.Creer(b->XiDevoir(), d);
      TypeRelationDevoirService r;
      b->XiRelationDevoirService()->InitialiserArticle(&r);
      r.NumeroDevoir = n;
      r.NumeroService = LService;
      Ecole.Refs.Creer(b->XiRelationDevoirService(), r);
      TypeNoteDEleve x;
      b->XiNoteDEleve()->InitialiserArticle(&x);
      x.NumeroDevoir = n;
      x.NumeroEleve = Eleve;
      x.Note = uint16_t(k % 20);
      Ecole.Refs.Creer(b->XiNoteDEleve(), x);
    }
    Semaines.AjouterIntervalle(1, 52);
  }
  banc::TEcoleGenereeSco Ecole;
  uint32_t Eleve = 0;
  TypeDomaine Semaines;
};

TEcoleNotation& Ecole() {
  static TEcoleNotation* LEcole = new TEcoleNotation;
  return *LEcole;
}

void BM_Notation_ServicesDeChaqueEleve(benchmark::State& AEtat) {
  TEcoleNotation& e = Ecole();
  TRequetesServiceNotation* q = e.Ecole.Base->RequetesServiceNotation();
  const double LDebut = e.Ecole.PremierJour(), LFin = e.Ecole.FinAnnee() - 1;
  for (auto _ : AEtat) {
    size_t n = 0;
    for (uint32_t x : e.Ecole.Eleves)
      n += size_t(q->EnsembleServicesDeLEleve(x, false, LDebut, LFin).Count());
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["eleves"] = double(e.Ecole.Eleves.size());
}
BENCHMARK(BM_Notation_ServicesDeChaqueEleve)->Unit(benchmark::kMillisecond);

void BM_Notation_EquipeDeChaqueClasseAvecDurees(benchmark::State& AEtat) {
  TEcoleNotation& e = Ecole();
  TRequetesEquipePedagogique* q = e.Ecole.Base->RequetesEquipePedagogique();
  const TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal};
  for (auto _ : AEtat) {
    size_t n = 0;
    for (uint32_t c : e.Ecole.Ressources[TypeGenreRessource::Classe]) {
      TListeMatiereDureeParRessource LDurees;
      n += size_t(q->EnsembleEquipePedagogique(TypeGenreRessource::Classe, c, {cacManuelle},
                                               LStatuts, &LDurees, true, true, false, true, true,
                                               e.Ecole.SemainesTravaillees)
                      .Count());
    }
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Notation_EquipeDeChaqueClasseAvecDurees)->Unit(benchmark::kMillisecond);

// The statement: each week asks the pupil's grades between its days.
double DernierDevoirParSemaineDirect(TEcoleNotation& e) {
  TRequetesNotation* q = e.Ecole.Base->RequetesNotation();
  TParametresAnnee* an = e.Ecole.Base->ParametresAnnee();
  const std::vector<uint32_t> LGroupes{0};
  double r = 0;
  for (int32_t w = 1; w <= 55; ++w)
    if (e.Semaines.Contient(w))
      r = std::max(r, double(q->DateDernierDevoirNoteDansGroupes(
                          e.Eleve, LGroupes, an->DateFinSemaine(w), an->DateDebutSemaine(w))));
  return r;
}

void BM_Notation_DernierDevoirParSemaine(benchmark::State& AEtat) {
  TEcoleNotation& e = Ecole();
  TRequetesNotation* q = e.Ecole.Base->RequetesNotation();
  if (double(q->DateDernierDevoirNoteParSemaine(e.Eleve, 0, e.Semaines)) !=
      DernierDevoirParSemaineDirect(e))
    std::abort();
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(q->DateDernierDevoirNoteParSemaine(e.Eleve, 0, e.Semaines));
}
BENCHMARK(BM_Notation_DernierDevoirParSemaine)->Unit(benchmark::kMicrosecond);

void BM_Notation_DernierDevoirParSemaineDirect(benchmark::State& AEtat) {
  TEcoleNotation& e = Ecole();
  for (auto _ : AEtat) benchmark::DoNotOptimize(DernierDevoirParSemaineDirect(e));
}
BENCHMARK(BM_Notation_DernierDevoirParSemaineDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_requetes_notation
}  // namespace tessaron
