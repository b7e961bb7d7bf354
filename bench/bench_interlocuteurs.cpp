// Round trips of a small call (an integer, a short text, a var integer and a
// result) through a generic proxy and two interlocutors joined back to back:
// encoding, request and reply framing, routing, decoding and dispatch on the
// serving side, then the reply decoded back; beside the direct virtual call.
// Each reports the allocations one call makes ("allocations/appel"); the text
// argument, built by the caller at every call, is one of them in both.
#include <benchmark/benchmark.h>

#include "bench/CompteurAllocations.h"
#include "bench/ServicesBenchDistant.h"
#include "essais/InterlocuteurBoucle.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_interlocuteurs {
namespace {

// The allocations per iteration of the timed loop, from the count taken before it.
void CompterAllocations(benchmark::State& AEtat, uint64_t AAvant) {
  const auto LIterations = static_cast<double>(AEtat.iterations());
  AEtat.counters["allocations/appel"] =
      LIterations > 0 ? static_cast<double>(banc::AllocationsDuFil() - AAvant) / LIterations : 0.0;
}

class TServiceBenchDistant : public TServiceInvocable, public virtual IServiceBenchDistant {
 public:
  TS_CLASSE(TServiceBenchDistant, TServiceInvocable)
  TS_INTERFACES(IServiceBenchDistant)
  using TServiceInvocable::TServiceInvocable;
  int32_t Ajouter(int32_t AValeur, const UString& ANom, int32_t& ATotal) override {
    ATotal += AValeur;
    return static_cast<int32_t>(ANom.size());
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceBenchDistant>(), false, KTousTypesDeClient));
  }
};

void BM_AppelDirectSansInterlocuteur(benchmark::State& AEtat) {
  TListeProxiesServicesInvocables LListe;
  IPtr<IServiceBenchDistant> s = Nouveau<TServiceBenchDistant>(&LListe);
  int32_t LTotal = 0;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) benchmark::DoNotOptimize(s->Ajouter(1, u"Mathématiques", LTotal));
  CompterAllocations(AEtat, LAvant);
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_AllerRetourInterlocuteursBoucle(benchmark::State& AEtat) {
  auto LServeur = Nouveau<TInterlocuteurBoucle>(0);
  auto LClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientAdministration);
  LServeur->Relier(LClient.get());
  LClient->Relier(LServeur.get());
  Nouveau<TServiceGestionProxies>(LServeur->GetListeProxies(),
                                  LServeur->GetGestionnaireInvocateursMultiples());
  Nouveau<TServiceBenchDistant>(LServeur->GetListeProxies());
  TListeProxiesServicesInvocables LRecus;
  IPtr<IInvocateurService> LInvocateur = Nouveau<TNetInvocateurService>(
      LClient, KTypeDeClientAdministration, KIdentifiantListeProxiesPropre);
  RecupererProxiesDistants(&LRecus, LInvocateur, nullptr);
  {
    IPtr<IServiceBenchDistant> s = LRecus.GetService<IServiceBenchDistant>();
    int32_t LTotal = 0;
    const uint64_t LAvant = banc::AllocationsDuFil();
    for (auto _ : AEtat) benchmark::DoNotOptimize(s->Ajouter(1, u"Mathématiques", LTotal));
    CompterAllocations(AEtat, LAvant);
    if (LTotal != static_cast<int32_t>(AEtat.iterations())) AEtat.SkipWithError("total incorrect");
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
  LRecus.Vider();  // the proxies hold the invoker, which holds the client
}

BENCHMARK(BM_AppelDirectSansInterlocuteur);
BENCHMARK(BM_AllerRetourInterlocuteursBoucle);

}  // namespace
}  // namespace banc_interlocuteurs
}  // namespace tessaron
