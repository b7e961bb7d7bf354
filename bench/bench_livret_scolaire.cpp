// The report-book reference file over a generated list of the official
// list's size (40 courses of study, each 3 kinds of 8 teachings of 10
// items: 9,600 items): the file read alone, the load into a base that has
// the courses of study, and the load again over the base that holds it
// (every teaching found, every item refused by its rank, nothing created).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/BaseServicesBanc.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/teaching/LivretsXml.h"

namespace tessaron {
namespace banc_livret_scolaire {

namespace {

constexpr int KFilieres = 40;

std::string LivretsGeneres() {
  const char* const LGenres[] = {"Commun", "Spécialité", "LV"};
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<livrets>\n";
  for (int f = 1; f <= KFilieres; ++f) {
    x += "<filiere nom=\"F" + std::to_string(f) + "\">";
    for (const char* g : LGenres) {
      x += std::string("<genre genre=\"") + g + "\">";
      for (int e = 1; e <= 8; ++e) {
        x += "<enseignement nom=\"MATIERE " + std::string(g) + " " + std::to_string(e) + "\">";
        for (int i = 1; i <= 10; ++i)
          x += "<item>Compétence " + std::to_string(i) + " de la matière " + std::to_string(e) +
               "</item>";
        x += "</enseignement>";
      }
      x += "</genre>";
    }
    x += "</filiere>\n";
  }
  return x + "</livrets>\n";
}

const std::string& Livrets() {
  static const std::string LTexte = LivretsGeneres();
  return LTexte;
}

// The file written once where the load reads it.
void PreparerFichier() {
  static const bool LPret = [] {
    const std::string LChemin = VersUtf8(RepertoireTemporairePrive()) + "/livrets-banc-" +
                                std::to_string(::getpid()) + ".xml";
    std::ofstream(LChemin, std::ios::binary) << Livrets();
    FichierLivretsEssai() = DepuisUtf8(LChemin);
    return true;
  }();
  (void)LPret;
}

struct TBaseLivretsBanc {
  TBaseLivretsBanc() : Services(&*Base, true) {
    for (int f = 1; f <= KFilieres; ++f) {
      TypeFiliere x;
      Base->XiFiliere()->InitialiserArticle(&x);
      x.LibelleCourt = u"F" + U(std::to_string(f));
      Base->XiFiliere()->CreerArticle(x);
    }
  }
  void Charger() {
    Services.Proxies.GetService<IServiceLivretScolaire>()->SynchroniserBaseDepuisXml();
  }
  TBaseScoEssai Base;
  banc::TBaseServicesBanc Services;
};

void BM_LivretsFichierLu(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(LireLivrets(Livrets()));
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * Livrets().size()));
}
BENCHMARK(BM_LivretsFichierLu)->Unit(benchmark::kMillisecond);

void BM_LivretsChargementBaseSansLivret(benchmark::State& s) {
  PreparerFichier();
  for (auto _ : s) {
    s.PauseTiming();
    {
      TBaseLivretsBanc b;
      s.ResumeTiming();
      b.Charger();
      s.PauseTiming();
    }
    s.ResumeTiming();
  }
}
BENCHMARK(BM_LivretsChargementBaseSansLivret)->Unit(benchmark::kMillisecond);

void BM_LivretsRechargement(benchmark::State& s) {
  PreparerFichier();
  TBaseLivretsBanc b;
  b.Charger();
  for (auto _ : s) b.Charger();
}
BENCHMARK(BM_LivretsRechargement)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace banc_livret_scolaire
}  // namespace tessaron
