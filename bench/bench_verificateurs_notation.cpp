// The grading verifiers (services, tests and their service relations,
// pupils' marks) over the generated school without courses (1,500 pupils in
// 60 classes, 150 teachers, 40 subjects) and a grading layer grown to 2,000
// services, 20,000 tests and 400,000 marks (NotationGenereeBanc.h), with
// the services a served base creates: a pass that only checks, beside one
// walk reading every record of the same tables (the marks most of them):
// the ratio is the cost of the rules over the reading of what they judge.
// The argument is the marks asked; the smaller one keeps the services and
// the tests.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/NotationGenereeBanc.h"
#include "bench/PassesVerificateursBanc.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {
namespace banc_verificateurs_notation {

const char16_t* const KVerificateurs[] = {u"TVerificateurService", u"TVerificateurDevoir",
                                          u"TVerificateurRelationDevoirService",
                                          u"TVerificateurNoteDEleve"};

banc::TTailleEcole Taille() {
  banc::TTailleEcole t;
  t.Cours = 0;
  t.Relations = 0;
  t.CoursSubstitutsEtHistoriques = 0;
  t.Absences = 0;
  t.Matieres = 40;
  return t;
}

struct TNotationServie {
  explicit TNotationServie(uint32_t ANotes) : Notation(Ecole, {2000, 20000, ANotes}) {}
  banc::TEcoleGenereeSco Ecole{Taille()};
  banc::TNotationGeneree Notation;
  banc::TBaseServicesBanc Services{&*Ecole.Base, true};
  TBaseXiSco* B() { return &*Ecole.Base; }
};

TNotationServie& Notation(uint32_t ANotes) {
  static auto* LNotations = new std::map<uint32_t, TNotationServie*>();
  TNotationServie*& n = (*LNotations)[ANotes];
  if (n == nullptr) n = new TNotationServie(ANotes);
  return *n;
}

void Compter(benchmark::State& AEtat, TNotationServie& n) {
  AEtat.counters["services"] = double(n.B()->XiService()->NbArticles());
  AEtat.counters["devoirs"] = double(n.B()->XiDevoir()->NbArticles());
  AEtat.counters["notes"] = double(n.B()->XiNoteDEleve()->NbArticles());
}

// Check-only: the base is the same at every pass. "rapport" is the length
// of what the pass reported (0 on the clean layer).
void BM_VerificateursNotation(benchmark::State& AEtat) {
  TNotationServie& n = Notation(uint32_t(AEtat.range(0)));
  UString LRapport = banc::PasseVerificateurs(n.B(), KVerificateurs);
  banc::SignalerRapport("BM_VerificateursNotation", LRapport);
  for (auto _ : AEtat) LRapport = banc::PasseVerificateurs(n.B(), KVerificateurs);
  Compter(AEtat, n);
  AEtat.counters["rapport"] = double(LRapport.size());
}
BENCHMARK(BM_VerificateursNotation)->Arg(400000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The baseline: every record of the verified tables read once.
void BM_LectureTablesNotation(benchmark::State& AEtat) {
  TNotationServie& n = Notation(uint32_t(AEtat.range(0)));
  const std::vector<TXiClientServeur_*> LTables = banc::TablesVerifiees(n.B(), KVerificateurs);
  for (auto _ : AEtat) benchmark::DoNotOptimize(banc::LectureTables(LTables));
  Compter(AEtat, n);
}
BENCHMARK(BM_LectureTablesNotation)->Arg(400000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace banc_verificateurs_notation
}  // namespace tessaron
