// The stored form of the pupils' memberships over the generated school
// (1,500 pupils, each of a class over the year and one in two of a part of
// it): the section written, and read back into the same tables once the
// memberships are removed (resources by kind, the pupil, two dates).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/forms/life/FormesScoAppartenancesEleves.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron {
namespace banc_formes_sco_appartenances {

using namespace essai;

namespace {

constexpr const char16_t* KTable = u"RELATIONRESSOURCEELEVE";

struct TAppartenances {
  banc::TEcoleGenereeSco Ecole;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
  TAppartenances() {
    Net = Nouveau<TNetBaseFormesSco>(0u, &*Ecole.Base, 0u,
                                     IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
                                     &Notifications);
    Net->Declarations = {&DeclarationRelationRessourceEleve()};
    Net->SetVersion(TNetBaseFormesSco::VersionProgrammeSco(), false);
  }
  ~TAppartenances() { Net = nullptr; }
  TNetXi* Forme() const { return Net->GetNetTableParNom(KTable); }
  std::vector<uint8_t> Ecrire() const {
    TMemoryStream f;
    Forme()->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    return std::move(f.Octets());
  }
  void Vider() const {
    TXiClientServeur_* t = Forme()->GetTable();
    std::vector<uint32_t> n;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) n.push_back(t->NumeroDeRang(i));
    for (uint32_t x : n) t->DoSupprimer(x);
  }
};

TAppartenances& Appartenances() {
  static TAppartenances* LEcole = new TAppartenances();
  return *LEcole;
}

void BM_AppartenancesEcrites(benchmark::State& s) {
  TAppartenances& a = Appartenances();
  const int32_t n = a.Forme()->GetTable()->NbArticles();
  for (auto _ : s) benchmark::DoNotOptimize(a.Ecrire());
  s.SetItemsProcessed(int64_t(s.iterations()) * n);
}
BENCHMARK(BM_AppartenancesEcrites)->Unit(benchmark::kMillisecond);

void BM_AppartenancesLues(benchmark::State& s) {
  TAppartenances& a = Appartenances();
  const std::vector<uint8_t> LOctets = a.Ecrire();
  const int32_t n = a.Forme()->GetTable()->NbArticles();
  for (auto _ : s) {
    s.PauseTiming();
    a.Vider();
    TMemoryStream f(LOctets);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    s.ResumeTiming();
    a.Forme()->Deserialiser(LFormateur.get(), nullptr);
    if (a.Forme()->GetTable()->NbArticles() != n) std::abort();
  }
  s.SetItemsProcessed(int64_t(s.iterations()) * n);
}
BENCHMARK(BM_AppartenancesLues)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_formes_sco_appartenances
}  // namespace tessaron
