// A setter and its 1,000-element array variant called through the service's
// interface in process, served by the service frame from a declaration and
// by the hand-written service it replaces (the same checks: the article
// exists and may be modified; each element in its own level, the array in
// one). Calls per second; the hand-written service is the baseline of the
// ratio (frame / hand-written, at least 1 wanted).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bench/ServicesBenchCadre.h"
#include "database/PorteeTransaction.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_service_declare {
namespace {

constexpr int KNombreAlternances = 1000;

TXiClientServeur_* Alternances(TBaseXiSco* b) {
  return b->XiAlternance();
}

const TDeclarationService& DeclarationBanc() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceBenchCadre",
      .Interface = IServiceBenchCadre::IID,
      .Table = &Alternances,
      .Operations = {{.Methode = u"ModifierNumerateur", .Genre = Modification},
                     {.Methode = u"ModifierNumerateurTableau",
                      .Genre = Modification,
                      .Tableau = true}},
  };
  return d;
}

class TServiceBancManuel : public TServiceNebrix, public virtual IServiceBenchCadre {
 public:
  TS_CLASSE(TServiceBancManuel, TServiceNebrix)
  TS_INTERFACES(IServiceBenchCadre)
  TServiceBancManuel(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceNebrix(AListe, nullptr, ABase), FBaseXiSco(ABase) {}
  void ModifierNumerateur(uint32_t ANumero, uint32_t ANumerateur) override {
    TXiAlternance* t = FBaseXiSco->XiAlternance();
    ControlerArticleModifiable(t, ANumero);
    TypeAlternance r = t->Article(ANumero);
    r.Numerateur = ANumerateur;
    t->Modifier(ANumero, r);
  }
  IPtr<IResultat> ModifierNumerateurTableau(std::span<const uint32_t> AElements,
                                            uint32_t ANumerateur,
                                            const TypeOptionOperationTableau& AOption) override {
    TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r = ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(0), FBaseXiSco->XiAlternance(), AElements,
        AOption, [&](uint32_t n) {
          TPorteeTransaction LElement(FBaseXiSco, 0, TypeRepliTransaction::Tables);
          ModifierNumerateur(n, ANumerateur);
          LElement.Valider();
        });
    LPortee.Valider();
    return r;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceBenchCadre::IID, nullptr));
  }

 private:
  TBaseXiSco* FBaseXiSco;
};

// A base of KNombreAlternances alternations and the service under test.
struct TBanc {
  explicit TBanc(bool ADeclare) {
    for (int k = 0; k < KNombreAlternances; ++k) {
      TypeAlternance a;
      Base->XiAlternance()->ValeursParDefaut(a);
      a.Code = u"A" + U(std::to_string(k));
      Numeros.push_back(Base->XiAlternance()->CreerArticle(a));
    }
    if (ADeclare)
      Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, DeclarationBanc());
    else
      Nouveau<TServiceBancManuel>(&Proxies, &*Base);
    Service = Proxies.GetService<IServiceBenchCadre>();
  }
  ~TBanc() {
    Service = nullptr;
    Proxies.Vider();
  }
  TBanc(const TBanc&) = delete;
  TBanc& operator=(const TBanc&) = delete;
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceBenchCadre> Service;
  std::vector<uint32_t> Numeros;
};

// Argument 1: the declared service; 0: the hand-written one.
void BM_ServiceDeclareSetter(benchmark::State& AEtat) {
  TBanc b(AEtat.range(0) != 0);
  uint32_t v = 0;
  for (auto _ : AEtat) {
    ++v;
    b.Service->ModifierNumerateur(b.Numeros[v % KNombreAlternances], v);
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ServiceDeclareSetter)->Arg(0)->Arg(1);

void BM_ServiceDeclareSetterTableau(benchmark::State& AEtat) {
  TBanc b(AEtat.range(0) != 0);
  uint32_t v = 0;
  for (auto _ : AEtat) {
    ++v;
    benchmark::DoNotOptimize(
        b.Service->ModifierNumerateurTableau(b.Numeros, v, OOT_AnnulerSiErreur));
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_ServiceDeclareSetterTableau)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_service_declare
}  // namespace tessaron
