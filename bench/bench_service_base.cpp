// Round trips through a generic proxy and two interlocutors joined back to
// back with article parameters: an article number (an Ident on the wire,
// converted on both sides) and a whole class record (in its stored form),
// beside the same call with a plain Cardinal. The two bases hold the same 60
// classes numbered in opposite orders. Each reports the allocations one call
// makes ("allocations/appel").
#include <benchmark/benchmark.h>

#include "bench/CompteurAllocations.h"
#include "bench/ServicesBenchArticles.h"
#include "database/NetXi.h"
#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_service_base {
namespace {

// Times calls made on an interface pointer that is really the client's proxy, so each one passes
// through both linked interlocutors to a service that merely echoes its arguments. Each benchmark
// builds its own channel of two bases, two interlocutors, a service and a proxy before reading the
// allocation count, so setup stays out of the figures. Descriptions are built per base, since the
// serializers they carry are tied to that base's table of classes.
constexpr int KNombreClasses = 60;

// A base of the tests' kind holding KNombreClasses classes.
struct TBaseBanc {
  explicit TBaseBanc(bool AOrdreInverse) {
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<essai::TNetBaseNB>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
        &Notifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    for (int k = 0; k < KNombreClasses; ++k) {
      // Both orders give the Idents 1 to 60, only inserted differently. If numbers follow
      // insertion from 1, the client's seventh class has Ident 60 - 6 = 54, which the server holds
      // under number 54.
      const uint32_t LIdent =
          AOrdreInverse ? static_cast<uint32_t>(KNombreClasses - k) : static_cast<uint32_t>(k + 1);
      essai::TypeClasseNB c;
      c.Ident = LIdent;
      c.Nom = u"Classe " + U(std::to_string(LIdent));
      Net->GetNetTableParNom(u"CLASSES")->AppliquerModification(&c, 0, e, LIdent);
    }
  }
  // A copy would destroy the same Xi twice, and its Net would still point at the first object's
  // Notifications.
  TBaseBanc(const TBaseBanc&) = delete;
  TBaseBanc& operator=(const TBaseBanc&) = delete;
  ~TBaseBanc() {
    // Net was built on the raw Xi pointer, so it is released first. Xi is not reference counted
    // and has to be destroyed by hand.
    Net = nullptr;
    Xi->Detruire();
  }
  TGestionnaireInvocateursMultiples Notifications;
  essai::TBaseNBXi* Xi;
  IPtr<essai::TNetBaseNB> Net;
};

// Client and server each need their own description: the same Ident must resolve to a different
// number in each table. Valeur gets no serializer here, which keeps it the plain case.
IPtr<IInfoServiceInvocable> DescriptionBanc(TBaseBanc& ABase) {
  auto LInfo = InfoServiceInvocable<IServiceBenchArticles>();
  TXiClientServeur_* t = ABase.Xi->Classes;
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"ANumero", t);
  DeclarerSerialisateurNumeroArticle(LInfo.get(), u"NumeroClasse", u"Result", t);
  DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"AClasse", t);
  DeclarerSerialisateurArticle(LInfo.get(), u"CopierClasse", u"ACopie", t);
  return LInfo;
}

class TServiceBancArticles : public TServiceNebrix, public virtual IServiceBenchArticles {
 public:
  TS_CLASSE(TServiceBancArticles, TServiceNebrix)
  TS_INTERFACES(IServiceBenchArticles)
  TServiceBancArticles(TListeProxiesServicesInvocables* AListe, TBaseBanc& ABase)
      : TServiceNebrix(AListe, ABase.Net.get(), ABase.Xi), FBaseBanc(ABase) {}
  uint32_t Valeur(uint32_t AValeur) override { return AValeur; }
  // The number received is already the server's own. Returning it unchanged makes the reply go
  // through the reverse conversion.
  uint32_t NumeroClasse(uint32_t ANumero) override { return ANumero; }
  void CopierClasse(const TypeClasseNB& AClasse, TypeClasseNB& ACopie) override {
    ACopie = AClasse;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(DescriptionBanc(FBaseBanc), false,
                                                           KTousTypesDeClient));
  }

 private:
  // Held by reference, so the base must outlive the service.
  TBaseBanc& FBaseBanc;
};

// The server's base, the client's, the interlocutors and the client's proxy.
class TCanalBanc {
 public:
  TCanalBanc() : FServeurBase(false), FClientBase(true) {
    FServeur = Nouveau<TInterlocuteurBoucle>(0);
    FClient = Nouveau<TInterlocuteurBoucle>(KTypeDeClientAdministration);
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    FServeur->SetContexteSerialisation(
        Nouveau<TContexteSerialisationNetBase>(FServeurBase.Net.get()));
    FClient->SetContexteSerialisation(
        Nouveau<TContexteSerialisationNetBase>(FClientBase.Net.get()));
    // The service is not kept in a member; it is reached through the server's proxy list, which
    // the destructor empties.
    Nouveau<TServiceBancArticles>(FServeur->GetListeProxies(), FServeurBase);
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(DescriptionBanc(FClientBase), false,
                                                      KTousTypesDeClient);
    FProxy->SetInvocateurService(Nouveau<TNetInvocateurService>(
        FClient, KTypeDeClientAdministration, KIdentifiantListeProxiesPropre));
    Service = As<IServiceBenchArticles>(FProxy);
  }
  // Drops the interface pointer, then unhooks the invoker, which was given FClient, before letting
  // go of the proxy. The server's list is emptied while the bases still exist, because the service
  // refers to FServeurBase.
  ~TCanalBanc() {
    Service = nullptr;
    FProxy->SetInvocateurService(nullptr);
    FProxy = nullptr;
    FServeur->GetListeProxies()->Vider();
  }
  essai::TXiClassesNB& ClassesClient() { return *FClientBase.Xi->Classes; }

 private:
  // Declared first so that they are destroyed last, after the interlocutors whose serialization
  // contexts were built on them.
  TBaseBanc FServeurBase, FClientBase;
  IPtr<TInterlocuteurBoucle> FServeur, FClient;
  IPtr<IProxyServiceInvocable> FProxy;

 public:
  IPtr<IServiceBenchArticles> Service;
};

// Call it after the loop, with the count read just before it: 500 more allocations over 100
// iterations report 5. Zero iterations report 0 instead of dividing by zero.
void CompterAllocations(benchmark::State& AEtat, uint64_t AAvant) {
  const auto LIterations = static_cast<double>(AEtat.iterations());
  AEtat.counters["allocations/appel"] =
      LIterations > 0 ? static_cast<double>(banc::AllocationsDuFil() - AAvant) / LIterations : 0.0;
}

void BM_AllerRetourCardinal(benchmark::State& AEtat) {
  TCanalBanc c;
  uint32_t v = 0;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) benchmark::DoNotOptimize(c.Service->Valeur(++v));
  CompterAllocations(AEtat, LAvant);
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_AllerRetourNumeroArticle(benchmark::State& AEtat) {
  TCanalBanc c;
  uint32_t n = 0;
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    // Cycles through 1 to 60 without ever giving 0: 0 becomes 1, 59 becomes 60, and 60 wraps to 1.
    n = n % KNombreClasses + 1;
    if (c.Service->NumeroClasse(n) != n) {
      AEtat.SkipWithError("numéro incorrect");
      // SkipWithError does not leave a range-based loop by itself, hence the break.
      break;
    }
  }
  CompterAllocations(AEtat, LAvant);
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_AllerRetourArticleEntier(benchmark::State& AEtat) {
  TCanalBanc c;
  TypeClasseNB LClasse, LCopie;
  // The record is read once from the client's table, outside the count; 7 can be any number from 1
  // to 60.
  c.ClassesClient().Lire(7, LClasse);
  const uint64_t LAvant = banc::AllocationsDuFil();
  for (auto _ : AEtat) {
    c.Service->CopierClasse(LClasse, LCopie);
    benchmark::DoNotOptimize(LCopie.Ident);
  }
  CompterAllocations(AEtat, LAvant);
  // Compared after the loop so that the string comparison is not timed; it checks the last copy
  // received.
  if (LCopie.Nom != LClasse.Nom) AEtat.SkipWithError("article incorrect");
  AEtat.SetItemsProcessed(AEtat.iterations());
}

BENCHMARK(BM_AllerRetourCardinal);
BENCHMARK(BM_AllerRetourNumeroArticle);
BENCHMARK(BM_AllerRetourArticleEntier);

}  // namespace
}  // namespace banc_service_base
}  // namespace tessaron
