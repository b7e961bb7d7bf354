// The course verifiers over the generated school (EcoleGenereeSco.h) grown
// to 3,000 placed courses with 15,000 course-resource relations over its
// forty worked weeks, with every registered service: the superposition
// search alone (TrouverSuperpositionCours, its transaction rolled back),
// the whole course verifier's check-only pass (its references, 28 article
// rules and 2 table rules, the search among them) and the course-resource
// relations' verifier, beside one walk that reads each course and each of
// its relations: the ratio is the cost of the checks over the reading of
// what they judge.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/BaseCourante.h"
#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "database/OptionsVerification.h"
#include "database/VerificateurTable.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/SuperpositionCours.h"

namespace tessaron {
namespace banc_verificateurs_cours {
namespace {

banc::TTailleEcole Taille() {
  banc::TTailleEcole t = banc::KEcoleStandard;
  t.Cours = 3000;
  t.Relations = 15000;
  return t;
}

struct TEcoleCours {
  TEcoleCours() : Ecole(Taille()), Services(&*Ecole.Base, true) {}
  TBaseXiSco* B() { return &*Ecole.Base; }

  // The declared verifier's check-only pass (options 4 + 8); the report's
  // length.
  size_t Passe(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    const IPtr<IOptionsVerification> o =
        CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle);
    size_t LTexte = TexteCompletErreur(v->VerifierReferencements(o, nullptr)).size();
    LTexte += TexteCompletErreur(v->VerifierSpecifiques(o, nullptr)).size();
    return LTexte;
  }
  // Each course and each of its relations read; the records read.
  size_t Lecture() {
    TXiCours* c = B()->XiCours();
    TXiRelationCoursRessource* r = B()->XiRelationCoursRessource();
    size_t LLus = 0;
    for (uint32_t n : c->GetNumerosArticles()) {
      LLus += c->TrouverArticle(n) != nullptr;
      for (uint32_t m : r->ListerRelationsDuCours(n)) LLus += r->TrouverArticle(m) != nullptr;
    }
    return LLus;
  }

  banc::TEcoleGenereeSco Ecole;
  banc::TBaseServicesBanc Services;
};

TEcoleCours& Ecole() {
  return banc::BaseCourante<TEcoleCours>();
}

void Compter(benchmark::State& AEtat, TEcoleCours& e) {
  AEtat.counters["cours"] = double(e.B()->XiCours()->NbArticles());
  AEtat.counters["relations"] = double(e.B()->XiRelationCoursRessource()->NbArticles());
}

// "trouvees" counts the clashes found (the random timetable has some);
// only the first 200 are reported, as in a pass.
void BM_VerificateursCours_Superposition(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  int32_t LNombre = 0;
  for (auto _ : AEtat) {
    TSuperpositionsCours LTrouvees;
    IPtr<IErreur> LErreur;
    LNombre = 0;
    TrouverSuperpositionCours(e.B(), 200, LTrouvees, LErreur, LNombre, false);
  }
  AEtat.counters["trouvees"] = double(LNombre);
  Compter(AEtat, e);
}
BENCHMARK(BM_VerificateursCours_Superposition)->Unit(benchmark::kMillisecond)->Iterations(1);

// "rapport" is the report's length.
void BM_VerificateursCours_VerificateurCours(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  size_t LTexte = 0;
  for (auto _ : AEtat) LTexte = e.Passe(u"TVerificateurCours");
  AEtat.counters["rapport"] = double(LTexte);
  Compter(AEtat, e);
}
BENCHMARK(BM_VerificateursCours_VerificateurCours)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VerificateursCours_RelationCoursRessource(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  size_t LTexte = 0;
  for (auto _ : AEtat) LTexte = e.Passe(u"TVerificateurRelationCoursRessource");
  AEtat.counters["rapport"] = double(LTexte);
  Compter(AEtat, e);
}
BENCHMARK(BM_VerificateursCours_RelationCoursRessource)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The baseline: each course and its relations through the course index.
void BM_VerificateursCours_Lecture(benchmark::State& AEtat) {
  TEcoleCours& e = Ecole();
  for (auto _ : AEtat) benchmark::DoNotOptimize(e.Lecture());
  Compter(AEtat, e);
}
BENCHMARK(BM_VerificateursCours_Lecture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_verificateurs_cours
}  // namespace tessaron
