// The deletion of the generated school's 150 teachers (3,000 courses)
// through the teacher service's array, every service of the base served,
// each pass rolled back. The grading services (and their marks) go first to
// one teacher kept out of the deletion: the grading services' own array
// deletion is not served, so that a teacher holding one refuses. Beside it,
// the same teachers deleted table by table: the rows that refer to each
// (one level), the teacher, his constraints and logins, straight in the
// tables. Reported per pass: the time, the allocations and the growth of
// the process's peak resident memory.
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
#include "school/model/grading/TableSco_Service.h"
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
    TypeProfesseur r;
    p->ValeursParDefaut(r);
    r.Nom = u"GARDIEN";
    const uint32_t LGardien = Ecole.Refs.Creer(p, r);
    TXiService* s = B()->XiService();
    for (uint32_t n : s->GetNumerosArticles()) {
      TypeService x = s->Article(n);
      x.NumeroProfesseur = LGardien;
      s->Modifier(n, x);
    }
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

// The baseline: each teacher's referring rows, then the teacher and what
// hung on him, deleted in the tables without any service.
void BM_SuppressionProfesseurs_TableParTable(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleSuppression& e) {
    TXiProfesseur* t = e.B()->XiProfesseur();
    const auto Effacer = [](TXiClientServeur_* x, uint32_t n) {
      if (n == 0 || !x->ArticleExiste(n)) return;
      try {
        x->Supprimer(n);
      } catch (const Exception&) {
      }
    };
    for (uint32_t p : e.Professeurs) {
      for (TReferencement* r : t->ReferencementsEntrants()) {
        auto* i = dynamic_cast<TImplReferencement*>(r);
        if (!i || i->Owner() == t) continue;
        for (uint32_t n : r->ListeNumerosReferencant(t, p, true)) Effacer(i->Owner(), n);
      }
      const TypeProfesseur x = t->Article(p);
      Effacer(t, p);
      Effacer(e.B()->XiContraintesProfesseur(), x.NumeroContraintes);
      for (uint32_t a : {x.NumeroAuthentifiant, x.NumeroAuthentifiantENT,
                         x.NumeroAuthentifiantTulvanex, x.NumeroAuthentifiantCAS})
        Effacer(e.B()->XiAuthentifiant(), a);
    }
  });
}
BENCHMARK(BM_SuppressionProfesseurs_TableParTable)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace banc_suppression_professeurs
}  // namespace tessaron
