// The deletion of the generated school's 150 teachers (3,000 courses) with
// their grading services, tests and marks, forced, through the teacher
// service's array, every service of the base served, each pass rolled back.
// Beside it,
// the same teachers deleted table by table: the rows that refer to each
// (one level), the teacher, his constraints and logins, straight in the
// tables. Reported per pass: the time, the allocations and the growth of
// the process's peak resident memory.
//
// The service deletes only the teachers who hold no substitute, cancelled
// or standing-in course: the generated timetable is over-full (a class's
// courses already overlap, and hardly a week and place is free of a
// substitute's room and classes), so taking a teacher out of such a
// course, which makes room for it again, is refused ("Certains cours
// gênants ne sont pas dépositionnables"); professeurs_restants counts them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/PassesMesurees.h"
#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace banc_suppression_professeurs {
namespace {

struct TEcoleSuppression {
  TEcoleSuppression() : Ecole(Taille()) {
    TSetupBaseXi::SetBaseTrans(B(), Transactions.get());
    Liste = std::make_unique<TProxiesServicesLocauxSco>(B(), nullptr);
    TSetupBaseXi::SetListeProxies(B(), Liste.get());
    banc::PlacerLesFilsSurLeurPere(B());
    TXiProfesseur* p = B()->XiProfesseur();
    Professeurs = p->GetNumerosArticles();
  }
  // The refusal of the first teacher, empty when he can be deleted: the
  // benchmark reports it rather than timing refusals.
  std::string Refus() {
    IPtr<ITransactionBase> t = B()->DebuterTransaction(0);
    std::string r;
    try {
      ServiceRequis<IServiceProfesseur>(B())->Supprimer(Professeurs.front(), ToutesForcees(), {});
    } catch (const Exception& x) {
      r = VersUtf8(x.Message());
    }
    t->Rollback();
    return r;
  }
  static TypesForcageDonneesBloquantesSR ToutesForcees() {
    return {FDBSR_Notes,          FDBSR_Appreciations,          FDBSR_Evaluations,
            FDBSR_Historiques,    FDBSR_EvaluationsHistoriques, FDBSR_Exercices,
            FDBSR_PartitionSystem};
  }
  ~TEcoleSuppression() {
    TSetupBaseXi::SetListeProxies(B(), nullptr);
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Liste->Vider();
  }
  static banc::TTailleEcole Taille() {
    banc::TTailleEcole t;
    t.Cours = 3000;
    t.Relations = 15000;
    return t;
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  banc::TEcoleGenereeSco Ecole;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Ecole.Base);
  std::unique_ptr<TProxiesServicesLocauxSco> Liste;
  std::vector<uint32_t> Professeurs;
};

TEcoleSuppression& Ecole() {
  static TEcoleSuppression* e = new TEcoleSuppression;
  return *e;
}

template <class Passe>
void Mesurer(benchmark::State& AEtat, Passe&& APasse) {
  TEcoleSuppression& e = Ecole();
  int64_t LRestants = 0;
  banc::PassesAnnuleesMesurees(AEtat, e.B(), [&] {
    APasse(e);
    LRestants = e.B()->XiProfesseur()->NbArticles();
  });
  AEtat.counters["professeurs_restants"] = double(LRestants);
  AEtat.counters["cours"] = double(e.B()->XiCours()->NbArticles());
  AEtat.counters["notes"] = double(e.B()->XiNoteDEleve()->NbArticles());
}

void BM_SuppressionProfesseurs_ParLeService(benchmark::State& AEtat) {
  if (!Service<IServiceProfesseur>(Ecole().B())) {
    AEtat.SkipWithError("teacher service not linked");
    return;
  }
  if (const std::string r = Ecole().Refus(); !r.empty()) {
    AEtat.SkipWithError(r.c_str());
    return;
  }
  Mesurer(AEtat, [](TEcoleSuppression& e) {
    IPtr<IResultat> r = ServiceRequis<IServiceProfesseur>(e.B())->SupprimerTableau(
        e.Professeurs, TEcoleSuppression::ToutesForcees(), TypeEnsembleStatut{},
        OOT_ContinuerSiErreur);
    benchmark::DoNotOptimize(r);
  });
}
BENCHMARK(BM_SuppressionProfesseurs_ParLeService)->Unit(benchmark::kMillisecond)->Iterations(2);

// A row after the rows that refer to it, down to ADegres levels; a row a
// table still refuses to lose stays.
void Effacer(TXiClientServeur_* ATable, uint32_t n, int32_t ADegres) {
  if (n == 0 || !ATable->ArticleExiste(n)) return;
  if (ADegres > 0)
    for (TReferencement* r : ATable->ReferencementsEntrants()) {
      auto* i = dynamic_cast<TImplReferencement*>(r);
      if (!i || i->Owner() == ATable) continue;
      for (uint32_t x : r->ListeNumerosReferencant(ATable, n, true))
        Effacer(i->Owner(), x, ADegres - 1);
    }
  try {
    ATable->Supprimer(n);
  } catch (const Exception&) {
  }
}

// The baseline: each teacher's referring rows (his grading services with
// their tests and marks among them), then the teacher and what hung on
// him, deleted in the tables without any service.
void BM_SuppressionProfesseurs_TableParTable(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleSuppression& e) {
    TXiProfesseur* t = e.B()->XiProfesseur();
    for (uint32_t p : e.Professeurs) {
      const TypeProfesseur x = t->Article(p);
      Effacer(t, p, 4);
      Effacer(e.B()->XiContraintesProfesseur(), x.NumeroContraintes, 0);
      for (uint32_t a : {x.NumeroAuthentifiant, x.NumeroAuthentifiantENT,
                         x.NumeroAuthentifiantTulvanex, x.NumeroAuthentifiantCAS})
        Effacer(e.B()->XiAuthentifiant(), a, 0);
    }
  });
}
BENCHMARK(BM_SuppressionProfesseurs_TableParTable)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace banc_suppression_professeurs
}  // namespace tessaron
