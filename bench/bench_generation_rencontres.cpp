// The generation of a meeting session's meetings on the generated school
// (EcoleGenereeSco.h): its 1,500 pupils, each with two legal parents, in 60
// classes all invited to one session of the year's whole period, at a
// Monday of the tenth worked week. IServiceRencontreDirect.ActualiserDeSession
// over the empty session (every pupil's team asked, every meeting created
// with its subject and parents through the services), each pass rolled back
// after its timing, beside a plain walk of the pupils' pupil-parent
// relations (the baseline of the ratio).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/PassesAnnulees.h"
#include "foundation/noyau/Chaine.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace banc_generation_rencontres {
namespace {

class TEcoleRencontres {
 public:
  TEcoleRencontres() : B(&*Ecole.Base), Services(B, true) {
    for (size_t k = 0; k < Ecole.Eleves.size(); ++k)
      for (uint32_t LRang : {1u, 2u}) {
        TypeResponsable r;
        B->XiResponsable()->ValeursParDefaut(r);
        r.Nom = u"PARENT";
        r.Prenoms = U("P" + std::to_string(2 * k + LRang));
        const uint32_t p = Ecole.Refs.Creer(B->XiResponsable(), r);
        TypeRelationEleveResponsable x;
        B->XiRelationEleveResponsable()->ValeursParDefaut(x);
        x.NumeroEleve = Ecole.Eleves[k];
        x.NumeroResponsable = p;
        x.ResponsableLegal = LRang;
        Ecole.Refs.Creer(B->XiRelationEleveResponsable(), x);
      }
    TypePeriodeCalendrier p;
    B->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = u"Année";
    p.OrigineCreation = OCPC_Pre_AnneeComplete;
    p.DomainePeriode = Ecole.SemainesTravaillees;
    const uint32_t LPeriode = Ecole.Refs.Creer(B->XiPeriodeCalendrier(), p);
    B->XiPeriodeCalendrier()->SetNumeroAnneeComplete(LPeriode);
    const std::vector<int32_t> LSemaines = Ecole.SemainesTravaillees.ToDynArray();
    TypeSessionRencontre s;
    B->XiSessionRencontre()->ValeursParDefaut(s);
    s.Libelle = u"Rencontres parents-professeurs";
    s.Jour = B->RequetesPlaces()->DateDeJourEtSemaine(0, LSemaines[9]);
    s.NumeroPeriodeCalendrier = LPeriode;
    s.DebutSession = 1020;
    s.Duree = 180;
    s.DureeRencontreParDefaut = 10;
    Session = Ecole.Refs.Creer(B->XiSessionRencontre(), s);
    for (uint32_t c : Ecole.Ressources[TypeGenreRessource::Classe]) {
      TypeRelationClasseSessionRencontre r;
      r.NumeroClasse = c;
      r.NumeroSession = Session;
      B->XiRelationClasseSessionRencontre()->CreerArticle(r);
    }
  }

  banc::TEcoleGenereeSco Ecole;
  TBaseXiSco* B;
  banc::TBaseServicesBanc Services;
  uint32_t Session = 0;
};

TEcoleRencontres& Ecole() {
  static TEcoleRencontres LEcole;
  return LEcole;
}

void BM_Rencontres_ActualiserDeSession(benchmark::State& AEtat) {
  TEcoleRencontres& e = Ecole();
  IPtr<IServiceRencontreDirect> s = e.Services.Proxies.GetService<IServiceRencontreDirect>();
  size_t LRencontres = 0, LMatieres = 0, LParents = 0;
  banc::PassesAnnulees(AEtat, e.B, [&] {
    s->ActualiserDeSession(e.Session);
    LRencontres = e.B->XiRencontre()->NbArticles();
    LMatieres = e.B->XiRelationRencontreMatiere()->NbArticles();
    LParents = e.B->XiRelationRencontreResponsable()->NbArticles();
  });
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ecole.Eleves.size()));
  AEtat.counters["rencontres"] = double(LRencontres);
  AEtat.counters["matieres"] = double(LMatieres);
  AEtat.counters["parents"] = double(LParents);
}
BENCHMARK(BM_Rencontres_ActualiserDeSession)->Unit(benchmark::kMillisecond);

// The baseline: every pupil's parent relations read, the legal ones kept.
void BM_Rencontres_ParcoursResponsablesEleves(benchmark::State& AEtat) {
  TEcoleRencontres& e = Ecole();
  TXiRelationEleveResponsable* t = e.B->XiRelationEleveResponsable();
  int64_t LLegaux = 0;
  for (auto _ : AEtat) {
    LLegaux = 0;
    for (uint32_t x : e.Ecole.Eleves)
      for (uint32_t r : t->ListerParEleve(x)) LLegaux += t->Article(r).ResponsableLegal != 0;
    benchmark::DoNotOptimize(LLegaux);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * int64_t(e.Ecole.Eleves.size()));
  AEtat.counters["legaux"] = double(LLegaux);
}
BENCHMARK(BM_Rencontres_ParcoursResponsablesEleves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_generation_rencontres
}  // namespace tessaron
