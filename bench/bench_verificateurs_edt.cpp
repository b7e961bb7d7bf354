// The timetable's verifiers over the generated school (EcoleGenereeSco.h,
// standard size, with the services a served base creates): the overlap
// rule of the resource absences over its 2,000 absences (teachers, classes
// and rooms in rounds of 200 places), and the subject and room verifiers,
// each a pass that only checks, beside one walk reading every record of the
// same tables: the ratio is the cost of the rules over the reading of what
// they judge.
//
// As generated, an accompanying teacher's absence widened over its round's
// 200 places meets the next round's absence of the same teacher (directly
// or across a weekend), which the rule reports (its detection repairs the
// resource in a simulation rolled back). The overlap case's argument 0 runs
// it on the school made clean (each widened absence over the round's first
// 150 places, still covering the absence it accompanies), 1 on the school
// as generated.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/PassesVerificateursBanc.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"

namespace tessaron {
namespace banc_verificateurs_edt {

const char16_t* const KAbsences[] = {u"TVerificateurAbsenceRessource"};
const char16_t* const KMatiereSalle[] = {u"TVerificateurMatiere", u"TVerificateurSalle"};

struct TEcoleServie {
  banc::TEcoleGenereeSco Ecole;
  banc::TBaseServicesBanc Services{&*Ecole.Base, true};
  TBaseXiSco* B() { return &*Ecole.Base; }

  // Clean: the widened absences (200 places from a round's start) over
  // the round's first 150 places; else as generated.
  void AbsencesPropres(bool APropres) {
    TXiAbsenceRessource* t = B()->XiAbsenceRessource();
    for (uint32_t n : Ecole.Absences) {
      TypeAbsenceRessource a = t->Article(n);
      if (a.NumeroMotif != Ecole.MotifAccompagnement || a.PlaceDebut % 200 != 0) continue;
      const uint32_t LFin = a.PlaceDebut + (APropres ? 149 : 199);
      if (a.PlaceFin == LFin) continue;
      a.PlaceFin = LFin;
      t->Modifier(n, a);
    }
  }
};

// Clean unless a case asks otherwise for its run.
TEcoleServie& Ecole() {
  static TEcoleServie* e = [] {
    auto* r = new TEcoleServie();
    r->AbsencesPropres(true);
    return r;
  }();
  return *e;
}

UString PasseSuperpositions(TBaseXiSco* ABase) {
  return banc::PasseVerifications(ABase, u"TVerificateurAbsenceRessource",
                                  {u"TVerificateurSuperpositionDAbsenceRessource"});
}

// The faults of a resource reported (a title each).
size_t Signalements(const UString& ARapport) {
  size_t n = 0;
  for (size_t p = ARapport.find(u"Des absences "); p != UString::npos;
       p = ARapport.find(u"Des absences ", p + 1))
    ++n;
  return n;
}

// "rapport" is the length of what the pass reported (0: the school is
// clean for these rules), "signalements" the faults of a resource in it.
void BM_SuperpositionAbsencesRessource(benchmark::State& AEtat) {
  TEcoleServie& e = Ecole();
  e.AbsencesPropres(AEtat.range(0) == 0);
  UString LRapport = PasseSuperpositions(e.B());
  if (AEtat.range(0) == 0) banc::SignalerRapport("BM_SuperpositionAbsencesRessource", LRapport);
  for (auto _ : AEtat) LRapport = PasseSuperpositions(e.B());
  e.AbsencesPropres(true);
  AEtat.counters["absences"] = double(e.B()->XiAbsenceRessource()->NbArticles());
  AEtat.counters["rapport"] = double(LRapport.size());
  AEtat.counters["signalements"] = double(Signalements(LRapport));
}
BENCHMARK(BM_SuperpositionAbsencesRessource)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LectureAbsencesRessource(benchmark::State& AEtat) {
  TEcoleServie& e = Ecole();
  const std::vector<TXiClientServeur_*> LTables = banc::TablesVerifiees(e.B(), KAbsences);
  for (auto _ : AEtat) benchmark::DoNotOptimize(banc::LectureTables(LTables));
  AEtat.counters["absences"] = double(e.B()->XiAbsenceRessource()->NbArticles());
}
BENCHMARK(BM_LectureAbsencesRessource)->Unit(benchmark::kMillisecond);

void BM_VerificateursMatiereSalle(benchmark::State& AEtat) {
  TEcoleServie& e = Ecole();
  UString LRapport = banc::PasseVerificateurs(e.B(), KMatiereSalle);
  banc::SignalerRapport("BM_VerificateursMatiereSalle", LRapport);
  for (auto _ : AEtat) LRapport = banc::PasseVerificateurs(e.B(), KMatiereSalle);
  AEtat.counters["matieres"] = double(e.B()->XiMatiere()->NbArticles());
  AEtat.counters["salles"] = double(e.B()->XiSalle()->NbArticles());
  AEtat.counters["rapport"] = double(LRapport.size());
}
BENCHMARK(BM_VerificateursMatiereSalle)->Unit(benchmark::kMicrosecond);

void BM_LectureMatiereSalle(benchmark::State& AEtat) {
  TEcoleServie& e = Ecole();
  const std::vector<TXiClientServeur_*> LTables = banc::TablesVerifiees(e.B(), KMatiereSalle);
  for (auto _ : AEtat) benchmark::DoNotOptimize(banc::LectureTables(LTables));
  AEtat.counters["matieres"] = double(e.B()->XiMatiere()->NbArticles());
  AEtat.counters["salles"] = double(e.B()->XiSalle()->NbArticles());
}
BENCHMARK(BM_LectureMatiereSalle)->Unit(benchmark::kMicrosecond);

}  // namespace banc_verificateurs_edt
}  // namespace tessaron
