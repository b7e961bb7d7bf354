// Competences: an item whose 500 pupils' results move with it to an element
// of another pillar (each pupil's pillar result of the new pillar made once
// per (pupil, pillar, service, stage) in the call), beside the same records
// rewritten straight in the tables; and the date bounds of one pupil's 2,000
// evaluation results over 10 classes, beside a walk of his results reading
// the same dates. The association services are the competence tests'
// doubles, which write the tables as the real services do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/teaching/tests/CompetencesEssai.h"

namespace tessaron {
namespace banc_competences_deplacement {
namespace {

using namespace essai_competences;

constexpr int KEleves = 500;

// An item of pillar P with every pupil's result under his pillar result of
// P, and an element of pillar Q to move it to.
struct TEcoleDeplacement {
  TEcoleDeplacement() {
    InscrireDoublesCompetences(E);
    const uint32_t P = C.Pilier(1), Q = C.Pilier(2), A = C.Palier(1);
    Item = C.Item(C.Element(P, A, 1), 1);
    VersQ = C.Element(Q, A, 1);
    for (int k = 0; k < KEleves; ++k) {
      const uint32_t e = C.Eleve();
      const uint32_t p = C.Creer(E.Base->XiRelationElevePilierDeCompetence(),
                                 [&](TypeRelationElevePilierDeCompetence& r) {
                                   r.NumeroEleve = e;
                                   r.NumeroPilierDeCompetence = P;
                                   r.NumeroPalier = A;
                                 });
      C.Creer(E.Base->XiRelationEleveCompetence(), [&](TypeRelationEleveCompetence& r) {
        r.NumeroEleve = e;
        r.NumeroCompetence = Item;
        r.NumeroRelationElevePilier = p;
      });
    }
  }
  TEcoleEssai E;
  TCadreEssai C{E};
  uint32_t Item = 0, VersQ = 0;
};

void BM_CompetenceDeplacerVersUnAutrePilier(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<TEcoleDeplacement>();
    IPtr<IServiceCompetence> S = e->E.Service<IServiceCompetence>();
    TypeCompetence r = e->E.Base->XiCompetence()->Article(e->Item);
    r.NumeroElementPilierDeCompetence = e->VersQ;
    s.ResumeTiming();
    S->ModifierSurModele(e->Item, r);
    s.PauseTiming();
    S = nullptr;
    e.reset();
    s.ResumeTiming();
  }
  s.counters["resultats"] = KEleves;
}
BENCHMARK(BM_CompetenceDeplacerVersUnAutrePilier)->Unit(benchmark::kMillisecond);

// The baseline: each pupil's new pillar result created and his item result
// pointed at it, then the item moved, straight in the tables.
void BM_CompetenceDeplacerReecriture(benchmark::State& s) {
  for (auto _ : s) {
    s.PauseTiming();
    auto e = std::make_unique<TEcoleDeplacement>();
    TBaseXiSco* B = &*e->E.Base;
    const TypeElementPilierDeCompetence LVers = B->XiElementPilierDeCompetence()->Article(e->VersQ);
    s.ResumeTiming();
    TXiRelationEleveCompetence* t = B->XiRelationEleveCompetence();
    TXiRelationElevePilierDeCompetence* p = B->XiRelationElevePilierDeCompetence();
    for (uint32_t n : t->ListerRelationsDeLaCompetence(e->Item)) {
      TypeRelationEleveCompetence x = t->Article(n);
      TypeRelationElevePilierDeCompetence q;
      p->ValeursParDefaut(q);
      q.NumeroEleve = x.NumeroEleve;
      q.NumeroPilierDeCompetence = LVers.NumeroPilierDeCompetence;
      q.NumeroPalier = LVers.NumeroPalier;
      x.NumeroRelationElevePilier = p->CreerArticle(q);
      t->Modifier(n, x);
    }
    TypeCompetence c = B->XiCompetence()->Article(e->Item);
    c.NumeroElementPilierDeCompetence = e->VersQ;
    B->XiCompetence()->Modifier(e->Item, c);
    s.PauseTiming();
    e.reset();
    s.ResumeTiming();
  }
  s.counters["resultats"] = KEleves;
}
BENCHMARK(BM_CompetenceDeplacerReecriture)->Unit(benchmark::kMillisecond);

constexpr int KResultats = 2'000;
constexpr int KClasses = 10;
constexpr double KPremiere = 46000, KDerniere = 46100;

// One pupil, 2,000 evaluations of the item over 10 classes validated on
// dates spread across the bounds, each with his result.
struct TEcoleDates {
  TEcoleDates() {
    const uint32_t P = C.Pilier(1), A = C.Palier(1);
    const uint32_t LItem = C.Item(C.Element(P, A, 1), 1);
    const uint32_t LAcquis = C.Creer(E.Base->XiNiveauDAcquisition(), [](TypeNiveauDAcquisition& n) {
      n.OrigineCreation = OCNDA_Acquis;
      n.Ordre = 1;
      n.Libelle = u"A";
    });
    Eleve = C.Eleve();
    for (int k = 0; k < KClasses; ++k)
      Classes.push_back(
          C.Creer(E.Base->XiClasse(), [&](TypeClasse& c) { c.Nom = u"K" + U(std::to_string(k)); }));
    for (int k = 0; k < KResultats; ++k) {
      const uint32_t v = C.Creer(E.Base->XiEvaluation(), [&](TypeEvaluation& r) {
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = Classes[k % KClasses];
        r.DateValidation = KPremiere - 50 + (k * 200.0) / KResultats;
      });
      const uint32_t LEntree =
          C.Creer(E.Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
            r.GenreEvaluation = tGE_Evaluation;
            r.NumeroEvaluation = v;
            r.NumeroCompetence = LItem;
          });
      C.Creer(E.Base->XiRelationEvaluationEleve(), [&](TypeRelationEvaluationEleve& r) {
        r.NumeroRelationEvaluationSousItem = LEntree;
        r.NumeroEleve = Eleve;
        r.NumeroNiveauDAcquisition = LAcquis;
      });
    }
  }
  TEcoleEssai E;
  TCadreEssai C{E};
  uint32_t Eleve = 0;
  std::vector<uint32_t> Classes;
};

TEcoleDates& Dates() {
  static TEcoleDates LEcole;
  return LEcole;
}

void BM_CompetenceBornesDeDates(benchmark::State& s) {
  TEcoleDates& e = Dates();
  TRequetesCompetenceEleve* q = e.E.Base->RequetesCompetenceEleve();
  for (auto _ : s) {
    benchmark::DoNotOptimize(
        q->DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
            e.Eleve, e.Classes, TypeGenreRessource::Classe, KPremiere, KDerniere));
    benchmark::DoNotOptimize(q->DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(
        e.Eleve, KPremiere, KDerniere));
  }
  s.counters["resultats"] = KResultats;
}
BENCHMARK(BM_CompetenceBornesDeDates)->Unit(benchmark::kMicrosecond);

// The baseline: the pupil's results walked twice, each reading its entry's
// evaluation, its class and its date.
void BM_CompetenceBornesDeDatesParcours(benchmark::State& s) {
  TEcoleDates& e = Dates();
  TBaseXiSco* B = &*e.E.Base;
  TXiRelationEvaluationEleve* t = B->XiRelationEvaluationEleve();
  const std::vector<uint32_t> LResultats = t->GetNumerosArticles();
  for (auto _ : s) {
    double LDerniere = 0, LPremiere = 9223372036854775808.0;
    for (int passe = 0; passe < 2; ++passe)
      for (uint32_t n : LResultats) {
        const TypeRelationEvaluationEleve& r = t->Article(n);
        if (r.NumeroEleve != e.Eleve) continue;
        const TypeRelationEvaluationSousItem& x =
            B->XiRelationEvaluationSousItem()->Article(r.NumeroRelationEvaluationSousItem);
        const TypeEvaluation& v = B->XiEvaluation()->Article(x.NumeroEvaluation);
        if (v.DateValidation < KPremiere || v.DateValidation > KDerniere) continue;
        if (passe == 0 &&
            std::find(e.Classes.begin(), e.Classes.end(), v.NumeroRessource) == e.Classes.end())
          continue;
        if (passe == 0)
          LDerniere = std::max<double>(LDerniere, v.DateValidation);
        else
          LPremiere = std::min<double>(LPremiere, v.DateValidation);
      }
    benchmark::DoNotOptimize(LDerniere);
    benchmark::DoNotOptimize(LPremiere);
  }
  s.counters["resultats"] = KResultats;
}
BENCHMARK(BM_CompetenceBornesDeDatesParcours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_competences_deplacement
}  // namespace tessaron
