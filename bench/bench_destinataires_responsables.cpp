// The recipients of the generated school's 1,500 pupils derived again from
// their 3,000 responsible links (two legal responsibles a pupil; every
// second pupil's responsibles share one address written with other case,
// accents and blanks) beside one scan of the same links that reads each
// responsible's address: the ratio is the cost of the derivation over the
// reading of the rows it comes from.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/EcoleGenereeSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {
namespace banc_destinataires_responsables {

class TResponsablesGeneres {
 public:
  TResponsablesGeneres() : Ecole(banc::KEcoleStandard) {
    TBaseXiSco* b = &*Ecole.Base;
    TSetupBaseXi::SetListeProxies(b, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, b);
    Service = Proxies.GetService<IServiceRelationEleveResponsable>();
    for (size_t k = 0; k < Ecole.Eleves.size(); ++k) {
      const std::u16string LRue = u"rue " + U(std::to_string(k));
      const bool LMemeAdresse = k % 2 == 0;
      for (uint32_t LRang : {1u, 2u}) {
        TypeCoordonnees c;
        b->XiCoordonnees()->ValeursParDefaut(c);
        c.Adresse1 = LRang == 1 || LMemeAdresse ? u"3 " + LRue : u"8 avenue " + LRue;
        if (LRang == 2 && LMemeAdresse) c.Adresse1 = u" 3 RUE " + U(std::to_string(k)) + u" ";
        c.CodePostal = u"75011";
        TypeResponsable r;
        b->XiResponsable()->ValeursParDefaut(r);
        r.Nom = u"Responsable " + U(std::to_string(2 * k + LRang));
        r.NumeroCoordonnees = Ecole.Refs.Creer(b->XiCoordonnees(), c);
        TypeRelationEleveResponsable l;
        b->XiRelationEleveResponsable()->ValeursParDefaut(l);
        l.NumeroEleve = Ecole.Eleves[k];
        l.NumeroResponsable = Ecole.Refs.Creer(b->XiResponsable(), r);
        l.ResponsableLegal = LRang;
        Ecole.Refs.Creer(b->XiRelationEleveResponsable(), l);
      }
    }
  }
  ~TResponsablesGeneres() {
    Service = nullptr;
    TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr);
    Proxies.Vider();
  }

  banc::TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceRelationEleveResponsable> Service;
};

TResponsablesGeneres& Responsables() {
  static TResponsablesGeneres* r = new TResponsablesGeneres();
  return *r;
}

// Each pass reads every link and address and writes the flags of every
// group of links again.
void BM_DeriverDestinataires(benchmark::State& AEtat) {
  TResponsablesGeneres& g = Responsables();
  for (auto _ : AEtat) g.Service->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  AEtat.counters["liens"] = double(g.Ecole.Base->XiRelationEleveResponsable()->NbArticles());
}
BENCHMARK(BM_DeriverDestinataires)->Unit(benchmark::kMillisecond);

// The baseline: every link read once with its responsible's first address
// line.
void BM_ParcoursLiensEtAdresses(benchmark::State& AEtat) {
  TResponsablesGeneres& g = Responsables();
  TBaseXiSco* b = &*g.Ecole.Base;
  TXiRelationEleveResponsable* t = b->XiRelationEleveResponsable();
  for (auto _ : AEtat) {
    size_t LTotal = 0;
    for (uint32_t n : *t)
      LTotal += b->XiResponsable()->GetCoordonnees(t->Article(n).NumeroResponsable).Adresse1.size();
    benchmark::DoNotOptimize(LTotal);
  }
}
BENCHMARK(BM_ParcoursLiensEtAdresses)->Unit(benchmark::kMillisecond);

}  // namespace banc_destinataires_responsables
}  // namespace tessaron
