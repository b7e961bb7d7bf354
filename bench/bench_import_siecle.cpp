// The national pupil import (TransfererSIECLE) of one establishment for
// 500, 1,000 and 2,000 staging pupils with two staging responsibles each,
// every pupil and responsible new, through the import's test doubles
// (school/exchange/tests/TraitementImportEssai.h), which write the memory
// tables as the services will. Beside it, the index lookups the transfer
// makes per pupil alone (its pupil by staging number, its staging
// relations, each responsible by name), over the same base once
// transferred. The counter "eleves_par_s" is the pupils per second: between
// sizes the time per pupil should stay near constant (no step scans a table
// per record).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/exchange/tests/TraitementImportEssai.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_import_siecle {
namespace {

using namespace essai_import;

UString NomBanc(const char16_t* APrefixe, uint32_t AIndice) {
  UString r = APrefixe;
  for (char c : std::to_string(AIndice)) r.push_back(char16_t(c));
  return r;
}

// A base whose establishment stages ANombre pupils, each with two
// responsibles of its own.
std::unique_ptr<TImportEssai> EcoleSIECLE(uint32_t ANombre) {
  auto f = std::make_unique<TImportEssai>();
  TBaseXiSco* B = &*f->Base;
  B->ParametresAnnee()->SetPremiereDate(45170);
  B->ParametresAnnee()->SetDerniereDate(45480);
  for (uint32_t i = 0; i < ANombre; ++i) {
    TypeEleveGEP g;
    B->XiEleveGEP()->ValeursParDefaut(g);
    g.Nom = NomBanc(u"Eleve", i);
    g.Prenom = u"Léa";
    g.NumeroNational = NomBanc(u"N", i);
    g.InfoNaissance.Date = 40000 + i % 700;
    g.NumeroEtablissementBase = f->E1;
    const uint32_t e = f->Refs.Creer(B->XiEleveGEP(), g);
    for (uint32_t k = 1; k <= 2; ++k) {
      TypeResponsableGEP r;
      B->XiResponsableGEP()->ValeursParDefaut(r);
      r.Nom = NomBanc(u"Parent", i);
      r.Prenoms = k == 1 ? u"Anne" : u"Marc";
      r.Adresse1 = NomBanc(u"rue ", i);
      r.IdPrv = i * 2 + k;
      const uint32_t p = f->Refs.Creer(B->XiResponsableGEP(), r);
      TypeRelationEleveGEPResponsableGEP l;
      B->XiRelationEleveGEPResponsableGEP()->ValeursParDefaut(l);
      l.NumeroEleveGEP = e;
      l.NumeroResponsableGEP = p;
      l.ResponsableLegal = k;
      Ligne(B->XiRelationEleveGEPResponsableGEP(), l);
    }
  }
  return f;
}

void Transferer(TImportEssai& f) {
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  TypeEnsembleCardinal LErreurs;
  t.TransfererSIECLE(TOptionsImportSCLImp{}, {f.E1}, TypeGenreImportSIECLE::iSCL_Eleve, LErreurs);
  f.Journal.Appels.clear();
}

void CompterEleves(benchmark::State& state, uint32_t ANombre) {
  state.counters["eleves_par_s"] =
      benchmark::Counter(double(ANombre), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ImportSIECLE_Transfert(benchmark::State& state) {
  const uint32_t n = uint32_t(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TImportEssai> f = EcoleSIECLE(n);
    state.ResumeTiming();
    Transferer(*f);
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  CompterEleves(state, n);
}
BENCHMARK(BM_ImportSIECLE_Transfert)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ImportSIECLE_RecherchesSeules(benchmark::State& state) {
  const uint32_t n = uint32_t(state.range(0));
  std::unique_ptr<TImportEssai> f = EcoleSIECLE(n);
  Transferer(*f);
  TBaseXiSco* B = &*f->Base;
  const TCardinalDynArray LEleves = B->XiEleveGEP()->ListerParEtablissementBase(f->E1);
  TXiRelationEleveGEPResponsableGEP* RG = B->XiRelationEleveGEPResponsableGEP();
  size_t LTrouves = 0;
  for (auto _ : state) {
    for (uint32_t g : LEleves) {
      TypeEleve LEleve;
      LTrouves += B->XiEleve()->TrouverParEleveGEP(g, LEleve) != 0;
      for (uint32_t rel : RG->ListerParEleveGEP(g)) {
        const TypeResponsableGEP& r =
            B->XiResponsableGEP()->Article(RG->Article(rel).NumeroResponsableGEP);
        LTrouves += B->XiResponsable()->ListerParNomEtPrenoms(r.Nom, r.Prenoms, false).size();
      }
    }
  }
  benchmark::DoNotOptimize(LTrouves);
  CompterEleves(state, n);
}
BENCHMARK(BM_ImportSIECLE_RecherchesSeules)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_import_siecle
}  // namespace tessaron
