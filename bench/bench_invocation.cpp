// Calls through the generated code of service interfaces, beside the direct
// virtual calls they stand for: a call through a stub and the concentrator's
// dispatch (a local proxy), a broadcast to 10 subscribers through a
// multi-invoker (interface and method pointer), and the encoding and decoding
// of one call's parameters through their serialisers beside the same values
// written and read by hand.
#include <benchmark/benchmark.h>

#include "bench/ServicesBench.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/ConcentrateurDInterface.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_invocation {

class TServiceBench : public TObjetInterfacable,
                      public virtual IServiceBench,
                      public virtual INotificationBench {
 public:
  TS_CLASSE(TServiceBench, TObjetInterfacable)
  TS_INTERFACES(IServiceBench, INotificationBench)
  TServiceBench() : TObjetInterfacable(true) {}
  void Deplacer(uint32_t ANumero, const TypeCoursBench& ACours, int32_t& AResultat) override {
    AResultat += static_cast<int32_t>(ANumero) + ACours.Jour;
  }
  void SurChangement(int32_t ANumero) override { FSomme += ANumero; }
  void Sur(int32_t ANumero) { FSomme += ANumero; }
  int64_t FSomme = 0;
};

namespace {

class TProxyLocalBench : public TConcentrateurDInterface {
 public:
  explicit TProxyLocalBench(IServiceBench* AService)
      : TConcentrateurDInterface(true), FService(AService) {}
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override {
    if (AIndice < 3) return TConcentrateurDInterface::Invoquer(AIndice, ACadre);
    DeleguerAppel(FService.get(), AIndice, ACadre);
  }

 private:
  IPtr<IServiceBench> FService;
};

const TypeCoursBench KCours{12, 3, 9, u"Mathématiques"};

void BM_AppelDirect(benchmark::State& AEtat) {
  IPtr<IServiceBench> s = Nouveau<TServiceBench>();
  int32_t r = 0;
  for (auto _ : AEtat) {
    s->Deplacer(7, KCours, r);
    benchmark::DoNotOptimize(r);
  }
}

void BM_AppelParSoucheEtConcentrateur(benchmark::State& AEtat) {
  IPtr<IServiceBench> LService = Nouveau<TServiceBench>();
  auto c = Nouveau<TProxyLocalBench>(LService.get());
  c->DefinirInfoServiceInvocable(InfoServiceInvocable<IServiceBench>());
  auto s = As<IServiceBench>(c);
  int32_t r = 0;
  for (auto _ : AEtat) {
    s->Deplacer(7, KCours, r);
    benchmark::DoNotOptimize(r);
  }
}

constexpr int KAbonnes = 10;

void BM_BoucleDirecte_10(benchmark::State& AEtat) {
  std::vector<IPtr<INotificationBench>> LAbonnes;
  for (int i = 0; i < KAbonnes; ++i) LAbonnes.emplace_back(Nouveau<TServiceBench>());
  for (auto _ : AEtat)
    for (auto& a : LAbonnes) a->SurChangement(1);
}

void BM_DiffusionInterface_10(benchmark::State& AEtat) {
  TGestionnaireInvocateursMultiples LGestionnaire;
  auto m = LGestionnaire.GetInvocateurMultipleType<INotificationBench>();
  for (int i = 0; i < KAbonnes; ++i) m->Abonner(Nouveau<TServiceBench>());
  auto LDiffusion = m->GetInvocateur();
  for (auto _ : AEtat) LDiffusion->SurChangement(1);
}

void BM_DiffusionPtrMethode_10(benchmark::State& AEtat) {
  TGestionnaireInvocateursMultiples LGestionnaire;
  auto m = LGestionnaire.GetInvocateurMultipleType<TPtrMethode<int32_t>>();
  std::vector<IPtr<INotificationBench>> LGardes;
  for (int i = 0; i < KAbonnes; ++i) {
    auto s = Nouveau<TServiceBench>();
    LGardes.emplace_back(s);
    m->Abonner(PtrMethode<&TServiceBench::Sur>(s.get()));
  }
  auto LDiffusion = m->GetInvocateur();
  for (auto _ : AEtat) LDiffusion(1);
}

// The in parameters of Deplacer written, then read back as a serving side
// reads them, through the holders of their descriptions.
void BM_ParametresParSerialiseurs(benchmark::State& AEtat) {
  auto LInfo = InfoServiceInvocable<IServiceBench>();
  auto* m = LInfo->GetInfoMethodeDIndice(3);
  uint32_t LNumero = 7;
  TypeCoursBench LCours = KCours;
  int32_t LResultat = 5;
  void* LValeurs[] = {&LNumero, &LCours, &LResultat};
  TCadreAppel LCadre{nullptr, LValeurs, 3};
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    for (auto* p : m->FInfoParametres.FInfoParametres) {
      TConteneurTemporaire c(*p, false);
      p->CopierMemoireEx(p->GetAdresseValeurSurPile(LCadre), c->FAdresseValeur, false);
      p->ConteneurVersFormateurEx(c.get(), f.get(), false);
    }
    LFlux.SetPosition(0);
    for (auto* p : m->FInfoParametres.FInfoParametres) {
      TConteneurTemporaire c(*p, true);
      p->FormateurVersConteneurEx(c.get(), f.get(), false);
      benchmark::DoNotOptimize(c->FAdresseValeur);
    }
  }
}

// Baseline: the same bytes written and read by hand.
void BM_ParametresALaMain(benchmark::State& AEtat) {
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    f->EcrireCardinal(7);
    f->EcrireLongInt(KCours.Numero);
    f->EcrireSmallInt(KCours.Jour);
    f->EcrireSmallInt(KCours.Heure);
    f->EcrireString(KCours.Matiere);
    f->EcrireLongInt(5);
    LFlux.SetPosition(0);
    uint32_t n;
    TypeCoursBench c;
    int32_t r;
    f->LireCardinal(n);
    f->LireLongInt(c.Numero);
    f->LireSmallInt(c.Jour);
    f->LireSmallInt(c.Heure);
    f->LireString(c.Matiere);
    f->LireLongInt(r);
    benchmark::DoNotOptimize(c);
  }
}

BENCHMARK(BM_AppelDirect);
BENCHMARK(BM_AppelParSoucheEtConcentrateur);
BENCHMARK(BM_BoucleDirecte_10);
BENCHMARK(BM_DiffusionInterface_10);
BENCHMARK(BM_DiffusionPtrMethode_10);
BENCHMARK(BM_ParametresALaMain);
BENCHMARK(BM_ParametresParSerialiseurs);

}  // namespace
}  // namespace banc_invocation
}  // namespace tessaron
