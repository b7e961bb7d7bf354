// The change of school year over the generated school, its courses not
// kept, through the service a served base has, on the stored base that
// writes the base file, with the served base's services (its transactions
// journal every record the change touches until the commit), beside a plain save of the same base:
// time and the peak resident memory each adds. Argument: the school's size, 1 for 20,000 courses,
// 100,000 relations, 50,000 absences and a year of marks, 2 for twice that.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "bench/Nettoyages.h"
#include "bench/TempsProcessus.h"
#include "database/PorteeTransaction.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"

namespace tessaron {
namespace banc_changement_annee {
namespace {

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_changement_annee_" +
         std::to_string(getpid());
}
[[maybe_unused]] const bool KNettoyage = banc::ApresLesMesures([] {
  std::error_code e;
  std::filesystem::remove_all(Dossier(), e);
});

// The process's resident memory in megabytes: its peak ("VmHWM") or now
// ("VmRSS").
double RssMo(const char* AChamp) {
  std::ifstream f("/proc/self/status");
  std::string l;
  const std::string p = std::string(AChamp) + ":";
  while (std::getline(f, l))
    if (l.rfind(p, 0) == 0) return std::stod(l.substr(p.size())) / 1024.0;
  return 0;
}
// The peak brought down to the resident memory of now.
void RemettrePic() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

banc::TTailleEcole Taille(int64_t AFacteur) {
  const uint32_t k = uint32_t(AFacteur);
  return {20000 * k, 150 * k,    80 * k, 4,        60 * k,  80 * k,
          40,        100000 * k, 2026,   2400 * k, 800 * k, 50000 * k};
}

// The school written once to its base file by its stored base, with the
// services of a served base on its list.
struct TEcoleChangement {
  explicit TEcoleChangement(int64_t AFacteur) {
    std::filesystem::create_directories(Dossier());
    Ecole = std::make_unique<banc::TEcoleGenereeSco>(Taille(AFacteur),
                                                     [&](TBaseXiSco* b) { Ecriture.Lier(b); });
    B = &*Ecole->Base;
    const std::string f = Dossier() + "/ecole" + std::to_string(AFacteur) + ".kiv";
    std::filesystem::remove(f);
    if (const IPtr<IErreur> e = Ecriture.Creer(f); e && e->EstErreur())
      throw Exception(DepuisUtf8(banc::TexteErreur(e)));
    // The served base's container, which the stored base holds (its
    // transactions put it on the base).
    Proxies = new TProxiesServicesLocauxSco(B, Ecriture.Net.get());
    Ecriture.Net->SetListeProxies(Proxies);
    for (int32_t i = 0; i < B->NbTables(); ++i) Articles += B->GetTableFromIndex(i)->NbArticles();
  }
  ~TEcoleChangement() {
    Proxies->Vider();
    Ecriture.Net = nullptr;
  }
  TEcoleChangement(const TEcoleChangement&) = delete;
  TEcoleChangement& operator=(const TEcoleChangement&) = delete;

  TypeChangementAnneeScolaire Parametres() const {
    TypeChangementAnneeScolaire P;
    P.DateDebut = B->ParametresAnnee()->GetPremiereDate().Valeur + 364;
    P.ForcerDateFin = true;
    P.ConserverLesPeriodes = true;
    P.ConserverLesEleves = true;
    P.TransfererInfosScolariteEleves = true;
    P.DateLimiteSuppressionLettresEnvoyes = P.DateDebut;
    return P;
  }

  banc::TEcritureBaseEcole Ecriture;
  std::unique_ptr<banc::TEcoleGenereeSco> Ecole;
  TBaseXiSco* B = nullptr;
  TListeProxiesServicesInvocables* Proxies = nullptr;
  int64_t Articles = 0;
};

// One measure of AOperation on a new school: its time alone, and what
// it adds to the resident memory at its peak.
template <class F>
void Mesurer(benchmark::State& AEtat, F&& AOperation) {
  double LPic = 0;
  int64_t LArticles = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto e = std::make_unique<TEcoleChangement>(AEtat.range(0));
    LArticles = e->Articles;
    RemettrePic();
    const double LAvant = RssMo("VmRSS");
    AEtat.ResumeTiming();
    const bool LFait = AOperation(*e);
    AEtat.PauseTiming();
    LPic = RssMo("VmHWM") - LAvant;
    e.reset();
    if (!LFait) {
      AEtat.SkipWithError("opération en erreur");
      break;
    }
    AEtat.ResumeTiming();
  }
  AEtat.counters["articles"] = double(LArticles);
  AEtat.counters["Mo_pic_ajoute"] = LPic;
}

void BM_ChangementAnnee(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleChangement& e) {
    const TypeChangementAnneeScolaire P = e.Parametres();
    std::vector<TypePartiesAvecDatesDEleve> r;
    try {
      e.Proxies->GetService<IServiceGestionChangementAnneeScolaire>()
          ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
    } catch (const Exception& x) {
      std::fprintf(stderr, "%s\n", VersUtf8(x.Message()).c_str());
      return false;
    }
    return e.B->ParametresAnnee()->GetPremiereDate().Valeur == P.DateDebut.Valeur;
  });
}
BENCHMARK(BM_ChangementAnnee)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

// The rollback journal's part: the records the change empties from the
// year's largest tables that nothing else refers to (grades, pupil and
// resource absences) deleted at table level in one transaction of the
// stored base, committed.
void BM_SuppressionTablesEnTransaction(benchmark::State& AEtat) {
  int64_t LSupprimes = 0;
  Mesurer(AEtat, [&](TEcoleChangement& e) {
    TBaseXiSco* B = e.B;
    TPorteeTransaction LTransaction(B, 0, TypeRepliTransaction::Tables);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             B->XiNoteDEleve(), B->XiAbsenceEleve(), B->XiRelationAbsenceRessourceProf(),
             B->XiAbsenceRessource()})
      for (uint32_t n : t->GetNumerosArticles()) {
        t->Supprimer(n);
        ++LSupprimes;
      }
    LTransaction.Valider();
    return B->XiAbsenceRessource()->NbArticles() == 0;
  });
  AEtat.counters["supprimes"] = double(LSupprimes);
}
BENCHMARK(BM_SuppressionTablesEnTransaction)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The baseline: the same base written to its file.
void BM_SauvegardeSimple(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcoleChangement& e) {
    banc::TApplicationEcole LApplication;
    IPtr<IErreur> x;
    e.Ecriture.Net->Ecrire(nullptr, nullptr, x);
    return !x;
  });
}
BENCHMARK(BM_SauvegardeSimple)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace banc_changement_annee
}  // namespace tessaron
