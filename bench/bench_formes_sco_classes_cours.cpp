// The stored form of the courses: writing and reading 2,000 and 50,000
// courses (seven references, four week domains, the after-read hook per
// course), and the status-and-domain converter of older bases over 10,000
// to 50,000 courses with five course-resource relations each (250,000 at
// the top) and a historical cancellation on one course in ten, through
// services that write the records directly. Compare with bench_net_table's
// raw stored table and bench_formes_stockees' generic form.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/tests/FormesScoClassesCoursServicesEssai.inl"

namespace tessaron {
namespace banc_formes_sco_classes_cours {

using namespace essai;

// A school base declaring the courses, with the courses' required targets.
struct TBaseCours {
  TBaseFormesScoEssai b{{&DeclarationCours()}};
  TypeCours Modele;
  TBaseCours() {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    Modele = b.Sco.CoursValide();
  }
  void Creer(int32_t ANombre) {
    for (int32_t i = 0; i < ANombre; ++i) {
      TypeCours c = Modele;
      c.Place = static_cast<uint32_t>(i % 40);
      c.Duree = 2;
      c.IdentifiantCours = static_cast<uint32_t>(i + 1);
      c.DomaineCours.AjouterIntervalle(1, 30 + i % 20);
      c.DomainePotentiel.AjouterIntervalle(1, 52);
      InsererCC(b.Xi()->XiCours(), c);
    }
  }
  std::vector<uint8_t> Serialiser() {
    TMemoryStream f;
    b.Net->GetNetTableParNom(u"COURS")->Serialiser(
        Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    return std::move(f.Octets());
  }
};

void BM_EcritureCours(benchmark::State& AEtat) {
  TBaseCours d;
  d.Creer(static_cast<int32_t>(AEtat.range(0)));
  size_t LOctets = 0;
  for (auto _ : AEtat) {
    auto o = d.Serialiser();
    LOctets = o.size();
    benchmark::DoNotOptimize(o);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LOctets));
}
BENCHMARK(BM_EcritureCours)->Arg(2000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LectureCours(benchmark::State& AEtat) {
  const int32_t LNombre = static_cast<int32_t>(AEtat.range(0));
  std::vector<uint8_t> LOctets;
  {
    TBaseCours d;
    d.Creer(LNombre);
    LOctets = d.Serialiser();
  }
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto d = std::make_unique<TBaseCours>();
    TMemoryStream f(LOctets);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    AEtat.ResumeTiming();
    d->b.Net->GetNetTableParNom(u"COURS")->Deserialiser(LFormateur.get(), nullptr);
    if (d->b.Xi()->XiCours()->NbArticles() != LNombre) std::abort();
    AEtat.PauseTiming();
    LFormateur = nullptr;
    d.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LOctets.size()));
}
BENCHMARK(BM_LectureCours)->Arg(2000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Five relations a course, a historical cancellation on one course in ten.
void BM_ConvertisseurStatutEtDomaineCours(benchmark::State& AEtat) {
  const int32_t LNombre = static_cast<int32_t>(AEtat.range(0));
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto d = std::make_unique<TBaseCours>();
    d->Creer(LNombre);
    TBaseXiSco* x = d->b.Xi();
    for (int32_t i = 1; i <= LNombre; ++i) {
      const uint32_t c = x->XiCours()->NumeroDeRang(i);
      for (uint32_t k = 0; k < 5; ++k) {
        TypeRelationCoursRessource r;
        r.NumeroCours = c;
        r.NumeroRessource = k + 1;
        r.DomaineRelation.AjouterIntervalle(1, 52);
        InsererCC(x->XiRelationCoursRessource(), r);
      }
      if (i % 10 == 0) {
        TypeDomaine a;
        a.AjouterIntervalle(25, 30);
        InsererCC(x->XiAnnulationCours(), TypeAnnulationCours{0, c, cacHistorique, 0, a});
      }
    }
    auto s = std::make_unique<TServicesClassesCoursEssai>(x);
    s->J.Journaliser = false;
    auto k = Nouveau<TConvertisseurStatutEtDomaineCoursAvantQRV24>(x, true);
    IPtr<IErreur> e;
    AEtat.ResumeTiming();
    k->Convertir(TXiAnnulationCours::ClasseStatique(), e);
    k->Convertir(TXiRelationCoursRessource::ClasseStatique(), e);
    if (e || x->XiCours()->ListerCoursDeStatut(TypeStatutCours::EnseignementNormal).size() != 0)
      std::abort();
    AEtat.PauseTiming();
    k = nullptr;
    s.reset();
    d.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * LNombre);
  AEtat.SetComplexityN(LNombre);
}
BENCHMARK(BM_ConvertisseurStatutEtDomaineCours)
    ->RangeMultiplier(5)
    ->Range(2000, 50000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace banc_formes_sco_classes_cours
}  // namespace tessaron
