// Two timetable repairs of a read base over the generated school on a real
// school base (2,000 courses and 10,000 course-resource relations, and the
// school five times as large: argument 1): the ghost courses (every course's
// father and kinship from the course relations, none found) and the
// renumbering of the Idents of the courses, their resource relations and
// the precision rights (a raw write per record, twice). Beside them, plain
// loops over the same records: one that reads each course and relation,
// one that writes each back as it stands.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/EcoleGenereeSco.h"
#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron::banc {
namespace {

// Refuses every deletion, so that the school stays as generated.
class TServiceCoursBancPatcheurs : public TObjetInterfacable, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TServiceCoursBancPatcheurs, TObjetInterfacable)
  TS_INTERFACES(IServiceCours)
  TServiceCoursBancPatcheurs() : TObjetInterfacable(true) {}
  TypeRefus SupprimerCours(const TypeDateEffet&, uint32_t,
                           const TypeOptionsSuppressionCours&) override {
    return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
  }
};

class TProxyBancPatcheurs : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyBancPatcheurs, TProxyServiceInvocable)
  TProxyBancPatcheurs() : TProxyServiceInvocable(IServiceCours::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

struct TEcolePatcheurs {
  TEcoleGenereeSco Ecole;
  TListeProxiesServicesInvocables Proxies;

  explicit TEcolePatcheurs(const TTailleEcole& ATaille) : Ecole(ATaille) {
    // The generated sons have their course relations already.
    TBaseXiSco* B = &*Ecole.Base;
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyBancPatcheurs>();
    p->SetService(IPtr<IInterface>(Nouveau<TServiceCoursBancPatcheurs>()));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(B, &Proxies);
  }
  ~TEcolePatcheurs() { TSetupBaseXi::SetListeProxies(&*Ecole.Base, nullptr); }

  IPtr<TListePatcheursNetBaseNebrix> Liste() {
    return Nouveau<TListePatcheursNetBaseNebrix>(&*Ecole.Base, PCV_KIV, TypeVersion{});
  }
  void Compter(benchmark::State& AEtat) {
    AEtat.counters["cours"] = double(Ecole.Base->XiCours()->NbArticles());
    AEtat.counters["relations"] = double(Ecole.Base->XiRelationCoursRessource()->NbArticles());
  }
};

const TTailleEcole& TaillePatcheurs(const benchmark::State& AEtat) {
  return AEtat.range(0) ? KGrandeEcole : KEcoleStandard;
}

void BM_SupprimerCoursFantomes(benchmark::State& AEtat) {
  TEcolePatcheurs e(TaillePatcheurs(AEtat));
  for (auto _ : AEtat) {
    auto l = e.Liste();
    l->SupprimerCoursFantomes();
    benchmark::DoNotOptimize(l->Erreurs().get());
  }
  e.Compter(AEtat);
}
BENCHMARK(BM_SupprimerCoursFantomes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenumeroterIdentsSiSaturation(benchmark::State& AEtat) {
  TEcolePatcheurs e(TaillePatcheurs(AEtat));
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    e.Ecole.Base->XiPrecisionDroit()->SetDernierIdent(4294967195u);
    auto l = e.Liste();
    AEtat.ResumeTiming();
    l->RenumeroterIdentsSiSaturation();
    benchmark::DoNotOptimize(l->Erreurs().get());
  }
  e.Compter(AEtat);
}
BENCHMARK(BM_RenumeroterIdentsSiSaturation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Reference_LireCoursEtRelations(benchmark::State& AEtat) {
  TEcolePatcheurs e(TaillePatcheurs(AEtat));
  TXiCours* LCours = e.Ecole.Base->XiCours();
  TXiRelationCours* LRelations = e.Ecole.Base->XiRelationCours();
  for (auto _ : AEtat) {
    uint64_t s = 0;
    for (int32_t i = 1; i <= LRelations->NbArticles(); ++i)
      s += LRelations->Article(LRelations->NumeroDeRang(i)).NumeroCoursPere;
    for (int32_t i = 1; i <= LCours->NbArticles(); ++i)
      s += LCours->Article(LCours->NumeroDeRang(i)).NumeroCoursPere;
    benchmark::DoNotOptimize(s);
  }
  e.Compter(AEtat);
}
BENCHMARK(BM_Reference_LireCoursEtRelations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <class T>
void ReecrireTableBanc(TXiClientServeur<T>* AXi) {
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) {
    const uint32_t n = AXi->NumeroDeRang(i);
    T r = AXi->Article(n);
    AXi->DoModifier(n, &r);
  }
}

void BM_Reference_EcrireCoursEtRelations(benchmark::State& AEtat) {
  TEcolePatcheurs e(TaillePatcheurs(AEtat));
  for (auto _ : AEtat) {
    ReecrireTableBanc(e.Ecole.Base->XiCours());
    ReecrireTableBanc(e.Ecole.Base->XiRelationCoursRessource());
    ReecrireTableBanc(e.Ecole.Base->XiPrecisionDroit());
  }
  e.Compter(AEtat);
}
BENCHMARK(BM_Reference_EcrireCoursEtRelations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaron::banc
