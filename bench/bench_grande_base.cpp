// The built server program on a large start-up base, of two kinds (the
// benchmarks' argument): 0, a new school base with 200,000 civilities (that
// of bench_base_sco); 1, the generated school of realistic size
// (EcoleGenereeSco.h, KEcoleRealiste: 2,400 pupils, 150 teachers, 2,000
// courses with their relations, a year of absences). Each is written once
// through the school's own layout and copied in place as the start-up base
// of a data root of the program's own before each start.
// - BM_GrandeBase_Demarrage: from the program's start to its listening,
//   beside BM_GrandeBase_LireFichier, the same file read into memory, and
//   beside the start-up on the program's default base (argument 2);
// - BM_GrandeBase_Memoire: the resident memory of the program serving that
//   base ("Mo_rss") beside the file's size ("Mo_fichier") and the resident
//   memory of the program serving its default base ("Mo_rss_vide"), with the
//   ratios "rss_sur_fichier" and "rss_sur_vide";
// - BM_GrandeBase_Ecrire, BM_GrandeBase_Lire: the realistic school's base
//   written and read in this process by its stored base, beside the same
//   bytes written and synced (BM_GrandeBase_EcrireDdFsync, dd conv=fsync) and
//   the file copied (BM_GrandeBase_LireCp, cp); BM_GrandeBase_LireEtPlacer,
//   the read with every index placed after it, as its first search would.
//
// The program is TESSARON_PROGRAMME when set, else server/Tessaron of the
// build folder holding this benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/CopiesFichier.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "bench/Nettoyages.h"
#include "bench/TempsProcessus.h"
#include "database/IndexXi.h"
#include "foundation/noyau/Exceptions.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/people/TableSco_Civilite.h"

namespace tessaron {
namespace banc_grande_base {
namespace {

namespace fs = std::filesystem;

std::string ProgrammeBGB() {
  if (const char* p = std::getenv("TESSARON_PROGRAMME")) return p;
  std::error_code e;
  const fs::path LBanc = fs::read_symlink("/proc/self/exe", e);
  return (LBanc.parent_path().parent_path() / "server" / "Tessaron").string();
}

fs::path DossierBGB() {
  const char* d = std::getenv("TMPDIR");
  return fs::path(d ? d : "/tmp") / ("tessaron_bench_grande_base_" + std::to_string(getpid()));
}

// The kinds of base.
constexpr int KCivilitesBGB = 0;
constexpr int KEcoleRealisteBGB = 1;
// No start-up base: the program creates its default base.
constexpr int KBaseParDefautBGB = 2;

fs::path FichierBGB(int AGenre) {
  return DossierBGB() / (AGenre == KEcoleRealisteBGB ? "ecole_realiste.kiv" : "ecole.kiv");
}

fs::path EcrireCivilitesBGB() {
  TBaseScoEssai LBase;
  banc::TEcritureBaseEcole LEcriture;
  LEcriture.Lier(&*LBase);
  TypeCivilite c;
  LBase->XiCivilite()->ValeursParDefaut(c);
  for (int32_t i = 0; i < 200000; ++i) {
    c.Nom = u"Civilité " + DepuisUtf8(std::to_string(i));
    LBase->XiCivilite()->CreerArticle(c);
  }
  const IPtr<IErreur> e = LEcriture.Creer(FichierBGB(KCivilitesBGB).string());
  LEcriture.Net = nullptr;
  return e && e->EstErreur() ? fs::path() : FichierBGB(KCivilitesBGB);
}

fs::path EcrireEcoleRealisteBGB() {
  // Destroyed after the writer, which lets go of the base first.
  std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
  banc::TEcritureBaseEcole LEcriture;
  LEcole = std::make_unique<banc::TEcoleGenereeSco>(banc::KEcoleRealiste,
                                                    [&](TBaseXiSco* b) { LEcriture.Lier(b); });
  const IPtr<IErreur> e = LEcriture.Creer(FichierBGB(KEcoleRealisteBGB).string());
  LEcriture.Net = nullptr;
  return e && e->EstErreur() ? fs::path() : FichierBGB(KEcoleRealisteBGB);
}

// The base file of that kind, written at the first call; empty when it
// could not be.
const fs::path& BaseBGB(int AGenre) {
  static const fs::path LCivilites = [] {
    fs::create_directories(DossierBGB());
    return EcrireCivilitesBGB();
  }();
  if (AGenre != KEcoleRealisteBGB) return LCivilites;
  static const fs::path LEcole = [] {
    fs::create_directories(DossierBGB());
    try {
      return EcrireEcoleRealisteBGB();
    } catch (const Exception&) {
      return fs::path();
    }
  }();
  return LEcole;
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// A data root whose start-up base is the large base of that kind (AVide:
// none, the program creates its default base).
std::unique_ptr<essai::TServeurLanceEssai> Preparer(int AGenre, bool AVide) {
  auto s = std::make_unique<essai::TServeurLanceEssai>(ProgrammeBGB());
  if (!AVide) {
    fs::create_directories(s->Instance / "Bases");
    fs::copy_file(BaseBGB(AGenre), s->Instance / "Bases/Tessaron.kiv");
  }
  return s;
}

// The resident memory of a process, in megabytes (0: unknown).
double RssMo(pid_t APid) {
  std::ifstream f("/proc/" + std::to_string(APid) + "/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind("VmRSS:", 0) == 0) return std::stod(l.substr(6)) / 1024.0;
  return 0;
}

void BM_GrandeBase_Demarrage(benchmark::State& AEtat) {
  const int LGenre = static_cast<int>(AEtat.range(0));
  const bool LParDefaut = LGenre == KBaseParDefautBGB;
  if (!LParDefaut && BaseBGB(LGenre).empty()) return AEtat.SkipWithError("base non écrite");
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto s = Preparer(LGenre, LParDefaut);
    AEtat.ResumeTiming();
    if (!s->Demarrer()) return AEtat.SkipWithError("le programme ne sert pas la base");
    AEtat.PauseTiming();
    s->Arreter();
    s.reset();
    AEtat.ResumeTiming();
  }
  if (!LParDefaut)
    AEtat.counters["Mo_fichier"] = double(fs::file_size(BaseBGB(LGenre))) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GrandeBase_Demarrage)
    ->Arg(KCivilitesBGB)
    ->Arg(KEcoleRealisteBGB)
    ->Arg(KBaseParDefautBGB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_GrandeBase_LireFichier(benchmark::State& AEtat) {
  const fs::path& LBase = BaseBGB(static_cast<int>(AEtat.range(0)));
  if (LBase.empty()) return AEtat.SkipWithError("base non écrite");
  for (auto _ : AEtat) benchmark::DoNotOptimize(Lire(LBase));
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(fs::file_size(LBase)));
}
BENCHMARK(BM_GrandeBase_LireFichier)
    ->Arg(KCivilitesBGB)
    ->Arg(KEcoleRealisteBGB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GrandeBase_Memoire(benchmark::State& AEtat) {
  const int LGenre = static_cast<int>(AEtat.range(0));
  if (BaseBGB(LGenre).empty()) return AEtat.SkipWithError("base non écrite");
  double LRss = 0, LVide = 0;
  for (auto _ : AEtat) {
    for (bool LSansBase : {false, true}) {
      auto s = Preparer(LGenre, LSansBase);
      if (!s->Demarrer()) return AEtat.SkipWithError("le programme ne sert pas");
      // Served once: a presence answer.
      s->DemanderPresence();
      (LSansBase ? LVide : LRss) = RssMo(s->Pid);
      s->Arreter();
    }
  }
  const double LFichier = double(fs::file_size(BaseBGB(LGenre))) / (1024.0 * 1024.0);
  AEtat.counters["Mo_rss"] = LRss;
  AEtat.counters["Mo_rss_vide"] = LVide;
  AEtat.counters["Mo_fichier"] = LFichier;
  AEtat.counters["rss_sur_fichier"] = LRss / LFichier;
  AEtat.counters["rss_sur_vide"] = LVide > 0 ? LRss / LVide : 0;
}
BENCHMARK(BM_GrandeBase_Memoire)
    ->Arg(KCivilitesBGB)
    ->Arg(KEcoleRealisteBGB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The generated school of realistic size kept with its stored base and its
// file, written once, for its read and write in this process.
struct TEcoleRealisteBGB {
  TEcoleRealisteBGB() {
    fs::create_directories(DossierBGB());
    try {
      Ecole = std::make_unique<banc::TEcoleGenereeSco>(banc::KEcoleRealiste,
                                                       [&](TBaseXiSco* b) { Ecriture.Lier(b); });
    } catch (const Exception&) {
      Ecriture.Net = nullptr;
      return;
    }
    const std::string LFichier = (DossierBGB() / "ecole_realiste_lue.kiv").string();
    if (const IPtr<IErreur> e = Ecriture.Creer(LFichier); e && e->EstErreur()) return;
    Fichier = LFichier;
    Taille = int64_t(fs::file_size(Fichier));
  }
  // Destroyed after the writer, which lets go of the base first.
  std::unique_ptr<banc::TEcoleGenereeSco> Ecole;
  banc::TEcritureBaseEcole Ecriture;
  // Empty when the base could not be written.
  std::string Fichier;
  int64_t Taille = 0;
};

TEcoleRealisteBGB* GEcoleBGB = nullptr;
TEcoleRealisteBGB& EcoleBGB() {
  if (!GEcoleBGB) GEcoleBGB = new TEcoleRealisteBGB();
  return *GEcoleBGB;
}

// The realistic school's base written to its file by its stored base, beside
// the same bytes written and synced (dd conv=fsync); read back from its file,
// beside the file copied (cp: read, written, not synced).
void BM_GrandeBase_Ecrire(benchmark::State& AEtat) {
  TEcoleRealisteBGB& b = EcoleBGB();
  if (b.Fichier.empty()) return AEtat.SkipWithError("base non écrite");
  banc::TApplicationEcole LApplication;
  const banc::TTempsProcessus LTemps;
  for (auto _ : AEtat) {
    IPtr<IErreur> e;
    b.Ecriture.Net->Ecrire(nullptr, nullptr, e);
    if (e && e->EstErreur()) return AEtat.SkipWithError("écriture en erreur");
  }
  LTemps.Compter(AEtat);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_GrandeBase_Ecrire)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrandeBase_Lire(benchmark::State& AEtat) {
  TEcoleRealisteBGB& b = EcoleBGB();
  if (b.Fichier.empty()) return AEtat.SkipWithError("base non écrite");
  const banc::TTempsProcessus LTemps;
  for (auto _ : AEtat)
    if (const IPtr<IErreur> e = b.Ecriture.Lire(b.Fichier); e && e->EstErreur())
      return AEtat.SkipWithError("lecture en erreur");
  LTemps.Compter(AEtat);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_GrandeBase_Lire)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same read, then every index of every table placed as its first search
// places it: the sorts that the read leaves to each index's first use.
void BM_GrandeBase_LireEtPlacer(benchmark::State& AEtat) {
  TEcoleRealisteBGB& b = EcoleBGB();
  if (b.Fichier.empty()) return AEtat.SkipWithError("base non écrite");
  const banc::TTempsProcessus LTemps;
  for (auto _ : AEtat) {
    if (const IPtr<IErreur> e = b.Ecriture.Lire(b.Fichier); e && e->EstErreur())
      return AEtat.SkipWithError("lecture en erreur");
    for (TXiClientServeur_* t : b.Ecole->Base->Tables())
      for (const auto& h : t->Hooks())
        if (auto* i = dynamic_cast<TIndexComparaison_*>(h.get())) i->PlacerEnAttente();
  }
  LTemps.Compter(AEtat);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_GrandeBase_LireEtPlacer)->Unit(benchmark::kMillisecond)->UseRealTime();

bool EcrireCopieBGB(const std::string& AOctets, bool ASynchroniser) {
  return banc::EcrireFichierEntier((DossierBGB() / "copie.kiv").string(), AOctets, ASynchroniser);
}

void BM_GrandeBase_EcrireDdFsync(benchmark::State& AEtat) {
  TEcoleRealisteBGB& b = EcoleBGB();
  if (b.Fichier.empty()) return AEtat.SkipWithError("base non écrite");
  const std::string LOctets = banc::LireFichierEntier(b.Fichier);
  for (auto _ : AEtat)
    if (!EcrireCopieBGB(LOctets, true)) return AEtat.SkipWithError("écriture en erreur");
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_GrandeBase_EcrireDdFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrandeBase_LireCp(benchmark::State& AEtat) {
  TEcoleRealisteBGB& b = EcoleBGB();
  if (b.Fichier.empty()) return AEtat.SkipWithError("base non écrite");
  for (auto _ : AEtat)
    if (!EcrireCopieBGB(banc::LireFichierEntier(b.Fichier), false))
      return AEtat.SkipWithError("copie en erreur");
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_GrandeBase_LireCp)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool KNettoyageBGB = banc::ApresLesMesures([] {
  delete GEcoleBGB;
  GEcoleBGB = nullptr;
  std::error_code e;
  fs::remove_all(DossierBGB(), e);
});

}  // namespace
}  // namespace banc_grande_base
}  // namespace tessaron
