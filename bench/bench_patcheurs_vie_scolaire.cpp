// The login-kind repair of a read base (CorrigerGenresAuthentifiants) over
// a school of 1,500 pupils, their 1,500 parents and 120 teachers (about
// 4,700 logins), through a login service that writes the table: every
// login of the wrong kinds (a write each), then every login already right
// (the walk alone); beside it, a loop that only decrypts the same logins,
// the floor of any walk that must read them in clear.
#include <benchmark/benchmark.h>

#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron::banc {
namespace {

// Stands in for the login service during the repair: a Modifier call lands directly in the login
// table, and the third argument is ignored. The proxy below carries it, and the school registers
// that proxy with the base before any repair runs.
class TServiceAuthentifiantBanc : public TObjetInterfacable,
                                  public TNonApplicable_IServiceAuthentifiant {
 public:
  TS_CLASSE(TServiceAuthentifiantBanc, TObjetInterfacable)
  TS_INTERFACES(IServiceAuthentifiant)
  explicit TServiceAuthentifiantBanc(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Modifier(uint32_t n, TypeAuthentifiant& r, bool) override {
    FBase->XiAuthentifiant()->Modifier(n, r);
  }

 private:
  // Not owned. The base must outlive the service, which the member order of TEcoleAuthentifiants
  // ensures.
  TBaseXiSco* FBase;
};

class TProxyBancAuthentifiant : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyBancAuthentifiant, TProxyServiceInvocable)
  TProxyBancAuthentifiant()
      : TProxyServiceInvocable(IServiceAuthentifiant::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // A serialised call does nothing here; the writes come from the service object given to
  // SetService.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

struct TEcoleAuthentifiants {
  // Members are destroyed in reverse order, so the proxies go before the base that the registered
  // service points to.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  std::vector<uint32_t> Logins;

  TEcoleAuthentifiants() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyBancAuthentifiant>();
    p->SetService(IPtr<IInterface>(Nouveau<TServiceAuthentifiantBanc>(&*Base)));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    for (int i = 0; i < 1500; ++i) {
      TypeEleve e;
      Base->XiEleve()->ValeursParDefaut(e);
      e.Nom = u"E" + U(std::to_string(i));
      // The login is created first because the person's record stores its number. Pupil 7 gets
      // "eleve7", and the parent of the same turn gets both "parent7" and "parent.ent7".
      e.NumeroAuthentifiant = Login(u"eleve", i);
      Base->XiEleve()->DoCreer(&e);
      TypeResponsable r;
      Base->XiResponsable()->ValeursParDefaut(r);
      r.Nom = u"R" + U(std::to_string(i));
      r.NumeroAuthentifiant = Login(u"parent", i);
      r.NumeroAuthentifiantENT = Login(u"parent.ent", i);
      Base->XiResponsable()->DoCreer(&r);
    }
    // Two logins per teacher bring the total to 1,500 × 3 + 120 × 2 = 4,740.
    for (int i = 0; i < 120; ++i) {
      TypeProfesseur t;
      Base->XiProfesseur()->ValeursParDefaut(t);
      t.NumeroAuthentifiant = Login(u"prof", i);
      t.NumeroAuthentifiantENT = Login(u"prof.ent", i);
      Base->XiProfesseur()->DoCreer(&t);
    }
  }
  // Runs before the members are destroyed, so the base never keeps a pointer to a dead proxy list.
  ~TEcoleAuthentifiants() { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  uint32_t Login(const char16_t* APrefixe, int i) {
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->ValeursParDefaut(a);
    a.Login.SetEnClair(UString(APrefixe) + U(std::to_string(i)));
    const uint32_t n = Base->XiAuthentifiant()->CreerArticle(a);
    // Kept so that Deranger and the decrypting loop can reach every login without going through
    // the persons.
    Logins.push_back(n);
    return n;
  }

  // Every login of kinds that no person field expects.
  void Deranger() {
    for (uint32_t n : Logins) {
      // Works on a copy of the whole record, so the write changes the two kinds and keeps the
      // login text.
      TypeAuthentifiant a = Base->XiAuthentifiant()->Article(n);
      a.GenreAuthentifiant = GAut_ImportENT;
      a.GenreConnexion = GConnex_Academie;
      Base->XiAuthentifiant()->Modifier(n, a);
    }
  }
  void Corriger() {
    // A new list for each run, so no errors carry over from the previous one; building it is part
    // of the measured time.
    auto l = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_MALVERO, TypeVersion{24, 0, 5, 20});
    l->CorrigerGenresAuthentifiants();
    benchmark::DoNotOptimize(l->Erreurs().get());
  }
};

void BM_CorrigerGenresAuthentifiants_TousFaux(benchmark::State& AEtat) {
  TEcoleAuthentifiants e;
  for (auto _ : AEtat) {
    // Corriger leaves the logins corrected, so they must be disturbed again before each pass,
    // outside the timing.
    AEtat.PauseTiming();
    e.Deranger();
    AEtat.ResumeTiming();
    e.Corriger();
  }
  AEtat.counters["logins"] = double(e.Logins.size());
}
BENCHMARK(BM_CorrigerGenresAuthentifiants_TousFaux)->Unit(benchmark::kMillisecond);

void BM_CorrigerGenresAuthentifiants_TousJustes(benchmark::State& AEtat) {
  TEcoleAuthentifiants e;
  // An untimed first pass corrects the kinds left by creation, so the timed passes find nothing to
  // write.
  e.Corriger();
  for (auto _ : AEtat) e.Corriger();
  AEtat.counters["logins"] = double(e.Logins.size());
}
BENCHMARK(BM_CorrigerGenresAuthentifiants_TousJustes)->Unit(benchmark::kMillisecond);

void BM_Reference_DechiffrerLesLogins(benchmark::State& AEtat) {
  TEcoleAuthentifiants e;
  for (auto _ : AEtat)
    for (uint32_t n : e.Logins) {
      // Reads neither the persons nor the kinds, and writes nothing: the cost is the record access
      // and the decryption.
      UString t = e.Base->XiAuthentifiant()->Article(n).Login.GetEnClair();
      benchmark::DoNotOptimize(t.data());
    }
  AEtat.counters["logins"] = double(e.Logins.size());
}
BENCHMARK(BM_Reference_DechiffrerLesLogins)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaron::banc
