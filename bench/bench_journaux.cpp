// The main-loop registry of scheduled tasks and the HTML event journal.
// Registry: one queue-empty pass of the main loop with 0, 10 and 100 idle
// tasks registered (active, not due: one clock read and one comparison each)
// beside the same pass with no service at all. Journal: one event written to
// the HTML journal (escaping, its stamp, one write) beside a plain append of a
// line of the same size to a file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "journal/JournalEvenements.h"
#include "service/application/ServiceTachesPlanifiees.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_journaux {
namespace {

class TTacheInactiveBanc : public TCustomTachePlanifiee {
 public:
  TS_CLASSE(TTacheInactiveBanc, TCustomTachePlanifiee)
  TTacheInactiveBanc() : TCustomTachePlanifiee(true) {}
  void Executer() override {}
};

std::string DossierBanc() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_journaux_" + std::to_string(::getpid());
}

void BM_PasseBoucleSansService(benchmark::State& AEtat) {
  TSingletonTachesPlanifiees::Finaliser();
  TServicesApplication::Finaliser();
  for (auto _ : AEtat) benchmark::DoNotOptimize(TServicesApplication::Invoquer(dsiBouclePrincApp));
}
BENCHMARK(BM_PasseBoucleSansService);

void BM_PasseRegistreTaches(benchmark::State& AEtat) {
  TSingletonTachesPlanifiees::Finaliser();
  TServicesApplication::Finaliser();
  TSingletonTachesPlanifiees::SetServiceActif(true);
  std::vector<IPtr<TTacheInactiveBanc>> LTaches;
  for (int64_t i = 0; i < AEtat.range(0); ++i) {
    LTaches.push_back(Nouveau<TTacheInactiveBanc>());
    // A start far ahead: each pass finds the task not due.
    LTaches.back()->SetDebut(EncoderDate(2100, 1, 1));
    LTaches.back()->SetPeriode(TypeDuree(1.0));
    LTaches.back()->SetActive(true);
  }
  for (auto _ : AEtat) benchmark::DoNotOptimize(TServicesApplication::Invoquer(dsiBouclePrincApp));
  LTaches.clear();
  TSingletonTachesPlanifiees::Finaliser();
  TServicesApplication::Finaliser();
}
BENCHMARK(BM_PasseRegistreTaches)->Arg(0)->Arg(10)->Arg(100);

void BM_EvenementJournalHTML(benchmark::State& AEtat) {
  const std::string LDossier = DossierBanc() + "/html/";
  std::filesystem::create_directories(LDossier);
  {
    auto j = Nouveau<TJournalEvenementsHTML>(DepuisUtf8(LDossier));
    j->SetTailleMax(int64_t(1) << 40);  // no rotation inside the measure
    j->DeclarerCategorie(u"Base", u"Base de données", u"", 2, true, 1, 1);
    for (auto _ : AEtat)
      j->EcrireEvenement(u"Base", u"Anomalie", u"GererChargementBaseAuDemarrage",
                         u"Échec lors de l'ouverture de la base \"Tessaron.kiv\" <*/srv/Bases*>",
                         1);
    AEtat.SetItemsProcessed(AEtat.iterations());
  }
  std::filesystem::remove_all(DossierBanc());
}
BENCHMARK(BM_EvenementJournalHTML);

void BM_AjoutLigneSimple(benchmark::State& AEtat) {
  std::filesystem::create_directories(DossierBanc());
  const std::string LFichier = DossierBanc() + "/simple.log";
  const int fd = ::open(LFichier.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0640);
  const std::string LLigne =
      "<SCRIPT>AjouterEvenement (\"12345\", \"Base de donn\xC3\xA9"
      "es\", \"Anomalie\", "
      "\"GererChargementBaseAuDemarrage\", \"\xC3\x89"
      "chec lors de l\\'ouverture de la base "
      "\\\"Tessaron.kiv\\\" \\x3C*/srv/Bases*\\x3E\", \"08/03/2026\", "
      "\"09:05:00:0\");</SCRIPT>\r\n";
  for (auto _ : AEtat) benchmark::DoNotOptimize(::write(fd, LLigne.data(), LLigne.size()));
  AEtat.SetItemsProcessed(AEtat.iterations());
  ::close(fd);
  std::filesystem::remove_all(DossierBanc());
}
BENCHMARK(BM_AjoutLigneSimple);

}  // namespace
}  // namespace banc_journaux
}  // namespace tessaron
