// The served school base beside a plain one, on the generated school of
// EcoleGenereeSco.h written once to a base file:
// - 200 transaction levels of the served base (TNetBaseClientServeurSco:
//   the lock counters', computed fields', caches', violation manager's and
//   course weights' rollback records) beside those of the plain school file
//   base (TNetBaseSco), each level holding one course edit and rolled back
//   or committed into an outer level; counter: allocations per level (the
//   served base here has the owner of an auxiliary base, which skips only
//   its moment hook, never met by a transaction);
// - the read of the base file with the calculation caches subscribed to the
//   file base's events (the calculation objects built and the caches
//   invalidated at the end of the read, as the served base does) beside the
//   same read without them, and that work of the caches alone.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "bench/FichierEcoleGenereeBanc.h"
#include "database/I_TransactionBase.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/engine/CachesCalculSco.h"
#include "school/files/NetBaseClientServeurSco.h"

namespace tessaron {
namespace banc_base_servie {
namespace {

const banc::TFichierEcoleGeneree& FichierEcoleBS() {
  static const banc::TFichierEcoleGeneree LFichier("base_servie");
  return LFichier;
}
std::string FichierBS() {
  return FichierEcoleBS().Fichier();
}

// A school base read from the file through a plain file base, or through a
// served one (AServie); with the calculation caches subscribed to its
// events when asked (before the read). Both have the lock counters a
// served base has; only the served base gives their records to its levels.
struct TBaseLueBS {
  explicit TBaseLueBS(bool AServie, bool AAvecCaches = false) {
    FichierEcoleBS();
    CreerNonCompte<TCompteursVerrouillagesNebrix>(&*Base,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
    {
      banc::TApplicationEcole LApplication;
      if (AServie)
        Net = Nouveau<TNetBaseClientServeurSco>(
            0u, &*Base, 0u,
            IPtr<IPersonnalisationNetBase>(Nouveau<banc::TInstanciateurEcritureEcole>()),
            &Notifications, 1);
      else
        Net = Nouveau<TNetBaseSco>(
            0u, &*Base, 0u,
            IPtr<IPersonnalisationNetBase>(Nouveau<banc::TInstanciateurEcritureEcole>()),
            &Notifications);
      IPtr<IErreur> e;
      Net->TerminerLecture(nullptr, true, e);
    }
    if (AAvecCaches) {
      Caches = CreerNonCompte<TScoCachesCalcul>(&*Base, true);
      Caches->AbonnerEvenementsNetBase(Net.get());
    }
    if (!Lire()) std::abort();
  }
  ~TBaseLueBS() { Net = nullptr; }

  bool Lire() {
    banc::TApplicationEcole LApplication;
    IPtr<IErreur> e;
    Net->LireBaseDepuisFichiers(DepuisUtf8(FichierBS()), {}, e, nullptr, nullptr, {}, nullptr);
    if (e && e->EstErreur()) {
      std::fprintf(stderr, "bench_base_servie: %s\n", banc::TexteErreur(e).c_str());
      return false;
    }
    return true;
  }

  TBaseScoEssai Base;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseSco> Net;
  TScoCachesCalcul* Caches = nullptr;  // the base frees it
};

constexpr size_t KNiveauxBS = 200;

// Argument 0: served (0) or plain (1); argument 1: each level rolled back
// (0) or committed into the outer level (1).
void BM_BaseServie_Transaction(benchmark::State& state) {
  TBaseLueBS b(state.range(0) == 0);
  TXiCours& tc = *b.Base->XiCours();
  std::vector<uint32_t> cours;
  for (uint32_t k : tc.GetNumerosArticles()) {
    cours.push_back(k);
    if (cours.size() == KNiveauxBS) break;
  }
  const bool valider = state.range(1) == 1;
  uint64_t allocations = 0, niveaux = 0;
  for (auto _ : state) {
    state.PauseTiming();
    IPtr<ITransactionBase> externe = b.Base->DebuterTransaction(0);
    state.ResumeTiming();
    const uint64_t a0 = banc::AllocationsDuFil();
    for (uint32_t k : cours) {
      IPtr<ITransactionBase> t = b.Base->DebuterTransaction(0);
      TypeCours c = tc.Article(k);
      c.AnciennePlace = c.AnciennePlace + 1;
      tc.Modifier(k, c);
      if (valider)
        t->Commit();
      else
        t->Rollback();
    }
    allocations += banc::AllocationsDuFil() - a0;
    niveaux += cours.size();
    state.PauseTiming();
    externe->Rollback();
    externe = nullptr;
    state.ResumeTiming();
  }
  state.counters["niveaux"] = double(cours.size());
  state.counters["allocations/niveau"] =
      double(allocations) / double(std::max<uint64_t>(niveaux, 1));
}
BENCHMARK(BM_BaseServie_Transaction)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// Argument: the read with the calculation caches (0), without them (1), the
// caches' own work at the end of a read alone (2: the calculation objects
// built again and the caches invalidated, on the base read).
void BM_BaseServie_Lecture(benchmark::State& state) {
  TBaseLueBS b(false, state.range(0) != 1);
  for (auto _ : state) {
    if (state.range(0) == 2) {
      b.Caches->CreerObjetsCalcul();
      b.Caches->InvaliderCaches();
    } else if (!b.Lire()) {
      state.SkipWithError("lecture en erreur");
    }
  }
  state.counters["cours"] = double(b.Base->XiCours()->NbArticles());
  state.counters["objets_calcul"] = JeuDeContraintesDeLaBase(*b.Base) != nullptr ? 1 : 0;
}
BENCHMARK(BM_BaseServie_Lecture)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace banc_base_servie
}  // namespace tessaron
