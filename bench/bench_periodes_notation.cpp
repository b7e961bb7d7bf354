// A grading period created then deleted on the generated school: through
// IServicePeriodeNotation (Creer binds it to every grading service and
// every class; Supprimer takes its relations away through their services),
// beside the same records written and deleted at table level (the
// baseline of the ratio: service / tables).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "database/PorteeTransaction.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace banc_periodes_notation {
namespace {

struct TEcolePeriodes {
  TEcolePeriodes() {
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Ecole.Base);
    Periodes = Proxies.GetService<IServicePeriodeNotation>();
  }
  ~TEcolePeriodes() {
    Periodes = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }
  TEcolePeriodes(const TEcolePeriodes&) = delete;
  TEcolePeriodes& operator=(const TEcolePeriodes&) = delete;

  // The relations the period has: those of its services, those of its
  // classes.
  int32_t Relations(uint32_t P) {
    return int32_t(
        Ecole.Base->XiRelationPeriodeNotationService()->ListerRelationsDeLaPeriode(P).size() +
        Ecole.Base->XiRelationPeriodeNotationClasse()->ListerRelationsDeLaPeriode(P).size());
  }
  uint32_t CreerParLeService() {
    uint32_t n = 0;
    Periodes->Creer(u"Bilan", u"BIL", TypeGenreNotation::Annuelle,
                    TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1,
                    true, n);
    return n;
  }
  // The same rows: the period, a relation per service that is not a group
  // part in a class, one per class.
  uint32_t CreerParLesTables() {
    TBaseXiSco* B = &*Ecole.Base;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TypePeriodeNotation p;
    B->XiPeriodeNotation()->InitialiserArticle(&p);
    p.Libelle = u"Bilan";
    p.Abreviation = u"BIL";
    p.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Annuelle;
    p.Modifiable = true;
    const uint32_t P = B->XiPeriodeNotation()->CreerArticle(p);
    for (uint32_t s : B->XiService()->GetNumerosArticles()) {
      const TypeService& x = B->XiService()->Article(s);
      if (x.NumeroClasse != 0 && x.NumeroGroupe != 0) continue;
      TypeRelationPeriodeNotationService r;
      B->XiRelationPeriodeNotationService()->InitialiserArticle(&r);
      r.NumeroService = s;
      r.NumeroPeriodeNotation = P;
      r.PeriodeActive = true;
      B->XiRelationPeriodeNotationService()->CreerArticle(r);
    }
    for (uint32_t c : B->XiClasse()->GetNumerosArticles()) {
      TypeRelationPeriodeNotationClasse r;
      B->XiRelationPeriodeNotationClasse()->InitialiserArticle(&r);
      r.NumeroClasse = c;
      r.NumeroPeriodeNotation = P;
      B->XiRelationPeriodeNotationClasse()->CreerArticle(r);
    }
    LPortee.Valider();
    return P;
  }
  void SupprimerParLesTables(uint32_t P) {
    TBaseXiSco* B = &*Ecole.Base;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDeLaPeriode(P))
      B->XiRelationPeriodeNotationService()->Supprimer(r);
    for (uint32_t r : B->XiRelationPeriodeNotationClasse()->ListerRelationsDeLaPeriode(P))
      B->XiRelationPeriodeNotationClasse()->Supprimer(r);
    B->XiPeriodeNotation()->Supprimer(P);
    LPortee.Valider();
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServicePeriodeNotation> Periodes;
};

// Argument 1: through the service; 0: the table writes. Both the creation
// and the deletion are timed.
void BM_PeriodeCreeePuisSupprimee(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcolePeriodes>();
    const int32_t LAvant = e->Ecole.Base->XiPeriodeNotation()->NbArticles();
    AEtat.ResumeTiming();
    const uint32_t P = AEtat.range(0) ? e->CreerParLeService() : e->CreerParLesTables();
    AEtat.PauseTiming();
    const int32_t LRelations = e->Relations(P);
    if (LRelations == 0) AEtat.SkipWithError("période sans relation");
    AEtat.counters["relations"] = double(LRelations);
    AEtat.ResumeTiming();
    if (AEtat.range(0))
      e->Periodes->Supprimer(P);
    else
      e->SupprimerParLesTables(P);
    AEtat.PauseTiming();
    if (e->Ecole.Base->XiPeriodeNotation()->NbArticles() != LAvant || e->Relations(P) != 0)
      AEtat.SkipWithError("période restante");
    e.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_PeriodeCreeePuisSupprimee)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_periodes_notation
}  // namespace tessaron
