// The services container of a school base over the generated school of
// EcoleGenereeSco.h written once to a base file: every service the process
// registers created in the container's row order, then freed with the
// container, beside reading the same base from its file (the work a base's
// opening does before its services are made), the baseline of the ratio.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "bench/FichierEcoleGenereeBanc.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/NetBaseSco.h"
#include "school/frame/ProxiesServicesLocauxSco.h"

namespace tessaron {
namespace banc_conteneur_services {
namespace {

const banc::TFichierEcoleGeneree& FichierEcole() {
  static const banc::TFichierEcoleGeneree LFichier("conteneur");
  return LFichier;
}
std::string Fichier() {
  return FichierEcole().Fichier();
}

// The school base read from the file through its stored base.
struct TBaseLue {
  TBaseLue() {
    FichierEcole();
    {
      banc::TApplicationEcole LApplication;
      Net = Nouveau<TNetBaseSco>(
          0u, &*Base, 0u,
          IPtr<IPersonnalisationNetBase>(Nouveau<banc::TInstanciateurEcritureEcole>()),
          &Notifications);
      IPtr<IErreur> e;
      Net->TerminerLecture(nullptr, true, e);
    }
    if (!Lire()) std::abort();
  }
  ~TBaseLue() { Net = nullptr; }
  TBaseLue(const TBaseLue&) = delete;
  TBaseLue& operator=(const TBaseLue&) = delete;

  bool Lire() {
    banc::TApplicationEcole LApplication;
    IPtr<IErreur> e;
    Net->LireBaseDepuisFichiers(DepuisUtf8(Fichier()), {}, e, nullptr, nullptr, {}, nullptr);
    if (e && e->EstErreur()) {
      std::fprintf(stderr, "bench_conteneur_services: %s\n", banc::TexteErreur(e).c_str());
      return false;
    }
    return true;
  }

  TBaseScoEssai Base;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseSco> Net;
};

TBaseLue& BaseLue() {
  static TBaseLue* b = new TBaseLue();
  return *b;
}

// Every registered service created for the base, then freed.
void BM_Conteneur_CreerLiberer(benchmark::State& AEtat) {
  TBaseLue& b = BaseLue();
  size_t LProxies = 0;
  for (auto _ : AEtat) {
    std::unique_ptr<TProxiesServicesLocauxSco> c;
    try {
      c = std::make_unique<TProxiesServicesLocauxSco>(&*b.Base, b.Net.get());
    } catch (const Exception& e) {
      AEtat.SkipWithError(VersUtf8(e.Message()).c_str());
      break;
    }
    LProxies = size_t(c->Nombre());
    c->Vider();
    c.reset();
  }
  AEtat.counters["proxies"] = double(LProxies);
}
BENCHMARK(BM_Conteneur_CreerLiberer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same base read again from its file.
void BM_Conteneur_LectureBase(benchmark::State& AEtat) {
  TBaseLue& b = BaseLue();
  for (auto _ : AEtat)
    if (!b.Lire()) AEtat.SkipWithError("lecture en erreur");
  AEtat.counters["cours"] = double(b.Base->XiCours()->NbArticles());
}
BENCHMARK(BM_Conteneur_LectureBase)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_conteneur_services
}  // namespace tessaron
