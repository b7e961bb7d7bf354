// The pupils' service in process: 1,500 creations through IServiceEleve.Creer
// (trim, two logins, the exam record, each in a level of its own), then
// ModifierRedoublantTableau over them, beside the same table writes done by
// hand (the logins, the pupil, the exam record; then one level per element
// in one level for the array). Items per second; the table writes are the
// baseline of the ratio (service / table writes).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_eleves_service {
namespace {

constexpr int KEleves = 1500;

struct TBancEleves {
  TBancEleves() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TypePalier p;
    Base->XiPalier()->ValeursParDefaut(p);
    p.Code = u"P3";
    Palier = Base->XiPalier()->CreerArticle(p);
    Eleves = Proxies.GetService<IServiceEleve>();
  }
  ~TBancEleves() {
    Eleves = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  TBancEleves(const TBancEleves&) = delete;
  TBancEleves& operator=(const TBancEleves&) = delete;

  static UString Nom(int k) { return u"ELEVE" + U(std::to_string(k)); }
  uint32_t Login(TypeGenreAuthentifiant AGenre, int k) {
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->InitialiserArticle(&a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = GConnex_Eleves;
    a.Login.SetEnClair(Nom(k) + (AGenre == GAut_ENT ? u"E" : u"N"));
    return Base->XiAuthentifiant()->CreerArticle(a);
  }
  uint32_t CreerParLesTables(int k) {
    TPorteeTransaction LPortee(&*Base, 0, TypeRepliTransaction::Tables);
    TypeEleve e;
    Base->XiEleve()->InitialiserArticle(&e);
    e.Nom = Nom(k);
    e.Prenom = u"Jean";
    e.InfoNaissance.Date = 40000;
    e.NumeroAuthentifiant = Login(GAut_Nebrix, k);
    e.NumeroAuthentifiantENT = Login(GAut_ENT, k);
    const uint32_t n = Base->XiEleve()->CreerArticle(e);
    TypeInfosBrevetEleve b;
    Base->XiInfosBrevetEleve()->ValeursParDefaut(b);
    b.NumeroEleve = n;
    b.NumeroPalier = Palier;
    Base->XiInfosBrevetEleve()->CreerArticle(b);
    LPortee.Valider();
    return n;
  }
  uint32_t CreerParLeService(int k) {
    uint32_t n = 0;
    Eleves->Creer(Nom(k), u"Jean", 40000, n);
    return n;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceEleve> Eleves;
  uint32_t Palier = 0;
};

// Argument 1: through the service; 0: the table writes.
void BM_ElevesCreer1500(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBancEleves>();
    AEtat.ResumeTiming();
    for (int k = 0; k < KEleves; ++k)
      benchmark::DoNotOptimize(AEtat.range(0) ? b->CreerParLeService(k) : b->CreerParLesTables(k));
    AEtat.PauseTiming();
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KEleves);
}
BENCHMARK(BM_ElevesCreer1500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ElevesRedoublantTableau1500(benchmark::State& AEtat) {
  TBancEleves b;
  std::vector<uint32_t> LEleves;
  for (int k = 0; k < KEleves; ++k) LEleves.push_back(b.CreerParLesTables(k));
  bool v = false;
  for (auto _ : AEtat) {
    v = !v;
    if (AEtat.range(0)) {
      benchmark::DoNotOptimize(
          b.Eleves->ModifierRedoublantTableau(LEleves, v, OOT_AnnulerSiErreur));
      continue;
    }
    TPorteeTransaction LPortee(&*b.Base, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : LEleves) {
      TPorteeTransaction LElement(&*b.Base, 0, TypeRepliTransaction::Tables);
      TypeEleve e = b.Base->XiEleve()->Article(n);
      e.ScolariteActive.Redoublant = v;
      b.Base->XiEleve()->Modifier(n, e);
      LElement.Valider();
    }
    LPortee.Valider();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KEleves);
}
BENCHMARK(BM_ElevesRedoublantTableau1500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_eleves_service
}  // namespace tessaron
