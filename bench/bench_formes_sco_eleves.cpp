// The pupils' stored form over the generated school's 1,500 pupils: the
// table's section written (conversion and formatting), and one pupil's
// record converted to its stored record and back (the widest record of the
// base, its sub-records through plans of their own).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/EcoleGenereeSco.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/life/FormesScoElevesEntetes.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron {
namespace banc_formes_sco_eleves {

using namespace essai;

namespace {

struct TEleves {
  banc::TEcoleGenereeSco Ecole;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
  TEleves() {
    Net = Nouveau<TNetBaseFormesSco>(0u, &*Ecole.Base, 0u,
                                     IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
                                     &Notifications);
    // The forms of the program's version over the generated tables.
    Net->SetProduit(PCV_NEBRIX);
    Net->SetVersion(TypeVersion(), false);
    Net->SetVersion(TNetBaseFormesSco::VersionProgrammeSco(), false);
    // The references the stored form requires: the school's exit regime
    // (its one empty code) and two logins per pupil.
    TBaseXiSco* b = &*Ecole.Base;
    const uint32_t LNumeroRegime = Ecole.RegimeSortie;
    TypeAuthentifiant a;
    b->XiAuthentifiant()->ValeursParDefaut(a);
    for (uint32_t n : Ecole.Eleves) {
      TypeEleve r;
      b->XiEleve()->Lire(n, r);
      r.ScolariteActive.NumeroRegimeSortie = LNumeroRegime;
      r.NumeroAuthentifiant = b->XiAuthentifiant()->CreerArticle(a);
      r.NumeroAuthentifiantENT = b->XiAuthentifiant()->CreerArticle(a);
      b->XiEleve()->Modifier(n, r);
    }
  }
  ~TEleves() { Net = nullptr; }
};

TEleves& Eleves() {
  static TEleves* LEleves = new TEleves();
  return *LEleves;
}

void BM_SectionElevesEcrite(benchmark::State& s) {
  TNetXi* f = Eleves().Net->GetNetTableParNom(u"ELEVE");
  size_t LOctets = 0;
  for (auto _ : s) {
    TMemoryStream LFlux;
    try {
      f->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux).get(), nullptr);
    } catch (const Exception&) {
      s.SkipWithError("écriture");
      break;
    }
    LOctets = LFlux.Octets().size();
  }
  s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(LOctets));
  s.counters["eleves"] = static_cast<double>(Eleves().Ecole.Eleves.size());
}
BENCHMARK(BM_SectionElevesEcrite)->Unit(benchmark::kMillisecond);

void BM_EleveConvertiEtRelu(benchmark::State& s) {
  TEleves& e = Eleves();
  TNetXi* f = e.Net->GetNetTableParNom(u"ELEVE");
  TXiEleve* t = e.Ecole.Base->XiEleve();
  size_t i = 0;
  for (auto _ : s) {
    const uint32_t n = e.Ecole.Eleves[i++ % e.Ecole.Eleves.size()];
    TypeEleve m;
    t->Lire(n, m);
    TypeNetEleve r;
    IPtr<IErreur> x;
    f->ConvertirEnStockage(&m, &r, x, n, 1);
    TypeEleve l;
    f->ConvertirEnMemoire(&r, &l, x, 0);
    if (x) {
      s.SkipWithError("références");
      break;
    }
    benchmark::DoNotOptimize(l);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(BM_EleveConvertiEtRelu);

}  // namespace
}  // namespace banc_formes_sco_eleves
}  // namespace tessaron
