// The school base as a whole: creating and destroying an empty base (its 27
// parameter sets, 373 tables and 179 query objects), beside the same base
// without its query objects and beside creating and freeing 373 empty tables
// of one simple record type in a plain base; opening and rolling back a
// transaction level on the base, with and without its lock counters; the purge of
// unreferenced records over 20,000 addresses of which 15,000 are referred to
// by head offices; the end of a reading over 2,000 courses. The last two run
// beside a plain loop reading the same records. Last, the school base
// through its school file base and container: a new school base with 200,000
// civilities written whole to its file (temporary file, fsync, rename) and
// read back, in MB/s beside those of bench_fichier_net_base, and beside
// copying the same file as cp does and writing it as dd conv=fsync does.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/CompteurAllocations.h"
#include "bench/CopiesFichier.h"
#include "bench/EcritureBaseEcole.h"
#include "bench/Nettoyages.h"
#include "bench/TempsProcessus.h"
#include "database/BaseXi.h"
#include "database/Xi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/people/TableSco_Civilite.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_base_sco {
namespace {

// Heap memory in use now, in megabytes (freed blocks that the allocator
// keeps do not count).
double TasUtiliseMo() {
  return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Peak resident memory of the process so far, in megabytes.
double RssPicMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The memory one base holds while it lives, and the process's peak.
void CompterMemoire(benchmark::State& AEtat, double AAvant, double APendant) {
  AEtat.counters["Mo_base"] = APendant - AAvant;
  AEtat.counters["Mo_pic"] = RssPicMo();
}

// The allocations of one creation and destruction, from the second on (the
// first also builds the record types' descriptions, once for the process).
void CompterAllocations(benchmark::State& AEtat, uint64_t AAvant) {
  const uint64_t LPasses = AEtat.iterations();
  AEtat.counters["allocations/base"] =
      LPasses > 1 ? static_cast<double>(banc::AllocationsDuFil() - AAvant) /
                        static_cast<double>(LPasses - 1)
                  : 0.0;
}

void BM_BaseSco_CreerDetruire(benchmark::State& AEtat) {
  double LAvant = 0, LPendant = 0;
  bool LMesure = false;
  uint64_t LAllocations = 0;
  for (auto _ : AEtat) {
    if (!LMesure) LAvant = TasUtiliseMo();
    auto* b = CreerNonCompte<TBaseXiSco>();
    if (!LMesure) LPendant = TasUtiliseMo();
    benchmark::DoNotOptimize(b);
    b->Detruire();
    if (!LMesure) LAllocations = banc::AllocationsDuFil();
    LMesure = true;
  }
  CompterMemoire(AEtat, LAvant, LPendant);
  CompterAllocations(AEtat, LAllocations);
}
BENCHMARK(BM_BaseSco_CreerDetruire)->Unit(benchmark::kMicrosecond);

// The school base without its query objects.
class TBaseScoSansRequetesBanc : public TBaseXiSco {
 public:
  TS_CLASSE(TBaseScoSansRequetesBanc, TBaseXiSco)
  void CreerRequetes() override {}
  void CreerRequetesVisu() override {}

 protected:
  ~TBaseScoSansRequetesBanc() override = default;
};

void BM_BaseSco_CreerDetruireSansRequetes(benchmark::State& AEtat) {
  double LAvant = 0, LPendant = 0;
  bool LMesure = false;
  uint64_t LAllocations = 0;
  for (auto _ : AEtat) {
    if (!LMesure) LAvant = TasUtiliseMo();
    auto* b = CreerNonCompte<TBaseScoSansRequetesBanc>();
    if (!LMesure) LPendant = TasUtiliseMo();
    benchmark::DoNotOptimize(b);
    b->Detruire();
    if (!LMesure) LAllocations = banc::AllocationsDuFil();
    LMesure = true;
  }
  CompterMemoire(AEtat, LAvant, LPendant);
  CompterAllocations(AEtat, LAllocations);
}
BENCHMARK(BM_BaseSco_CreerDetruireSansRequetes)->Unit(benchmark::kMicrosecond);

// A level opened on the 373 tables and rolled back, with the lock counters
// registered (argument 1) or not (0).
void BM_BaseSco_NiveauTransaction(benchmark::State& AEtat) {
  auto* b = CreerNonCompte<TBaseXiSco>();
  if (AEtat.range(0) != 0)
    CreerNonCompte<TCompteursVerrouillagesNebrix>(b,
                                                  std::make_unique<TGestionCompteurVerrouillage>(),
                                                  std::make_unique<TGestionCompteurVerrouillage>());
  for (auto _ : AEtat) {
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransaction(b, t);
    t.Rollback();
  }
  b->Detruire();
}
BENCHMARK(BM_BaseSco_NiveauTransaction)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct TypeSimpleBancSco {
  uint32_t Ident = 0;
  uint32_t Valeur = 0;
};
TS_DECRIRE_RECORD(TypeSimpleBancSco, (Ident, Valeur))

// A base of 373 tables of one simple record type.
class TBaseSimpleBancSco : public TBaseXi {
 public:
  TS_CLASSE(TBaseSimpleBancSco, TBaseXi)
  TBaseSimpleBancSco() : TBaseXi(0) {}
  void CreerTables() override {
    for (int32_t i = 0; i < 373; ++i)
      AjouterTable(CreerNonCompte<TXiClientServeur<TypeSimpleBancSco>>());
  }

 protected:
  ~TBaseSimpleBancSco() override = default;
};

void BM_BaseSco_373TablesSimples(benchmark::State& AEtat) {
  double LAvant = 0, LPendant = 0;
  bool LMesure = false;
  for (auto _ : AEtat) {
    if (!LMesure) LAvant = TasUtiliseMo();
    auto* b = CreerNonCompte<TBaseSimpleBancSco>();
    if (!LMesure) LPendant = TasUtiliseMo();
    LMesure = true;
    benchmark::DoNotOptimize(b);
    b->Detruire();
  }
  CompterMemoire(AEtat, LAvant, LPendant);
}
BENCHMARK(BM_BaseSco_373TablesSimples)->Unit(benchmark::kMicrosecond);

constexpr uint32_t KAdresses = 20000;
constexpr uint32_t KAdressesReferencees = 15000;

// A school base holding 20,000 addresses, the first 15,000 referred to by
// one head office each.
struct TBaseAdressesBancSco {
  TBaseXiSco* Base = CreerNonCompte<TBaseXiSco>();
  TBaseAdressesBancSco() {
    Base->InitialiserBaseVide();
    CompleterAdresses();
    TypeSiegeSocial s;
    for (uint32_t n = 1; n <= KAdressesReferencees; ++n) {
      s.NumeroCoordonnees = n;
      Base->XiSiegeSocial()->CreerArticle(s);
    }
  }
  ~TBaseAdressesBancSco() { Base->Detruire(); }
  TBaseAdressesBancSco(const TBaseAdressesBancSco&) = delete;
  TBaseAdressesBancSco& operator=(const TBaseAdressesBancSco&) = delete;
  // Creates addresses until the table holds 20,000 again.
  void CompleterAdresses() {
    TXiCoordonnees* t = Base->XiCoordonnees();
    TypeCoordonnees c;
    t->ValeursParDefaut(c);
    while (static_cast<uint32_t>(t->NbArticles()) < KAdresses) t->CreerArticle(c);
  }
};

void BM_BaseSco_Purge(benchmark::State& AEtat) {
  TBaseAdressesBancSco b;
  for (auto _ : AEtat) {
    b.Base->PurgerArticlesNonReferences();
    AEtat.PauseTiming();
    b.CompleterAdresses();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KAdresses);
}
BENCHMARK(BM_BaseSco_Purge)->Unit(benchmark::kMillisecond);

// The same addresses read once each, and whether any table refers to each.
void BM_BaseSco_PurgeBoucleSimple(benchmark::State& AEtat) {
  TBaseAdressesBancSco b;
  TXiCoordonnees* t = b.Base->XiCoordonnees();
  for (auto _ : AEtat) {
    uint32_t LReferencees = 0;
    for (uint32_t n : *t) {
      benchmark::DoNotOptimize(t->Article(n));
      LReferencees += t->NbReferencements(n) != 0;
    }
    benchmark::DoNotOptimize(LReferencees);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KAdresses);
}
BENCHMARK(BM_BaseSco_PurgeBoucleSimple)->Unit(benchmark::kMillisecond);

constexpr int32_t KCours = 2000;

// A school base of 2,000 courses, one in ten cancelled, with flags to set;
// their required references name one alternation, subject, modality and
// weighting.
struct TBaseCoursBancSco {
  TBaseXiSco* Base = CreerNonCompte<TBaseXiSco>();
  TBaseCoursBancSco() {
    Base->InitialiserBaseVide();
    TypeCours c;
    Base->XiCours()->ValeursParDefaut(c);
    c.NumeroAlternance = CreerDefaut(Base->XiAlternance(), u"S");
    c.NumeroMatiere = CreerDefaut(Base->XiMatiere());
    c.NumeroModalite = CreerDefaut(Base->XiModalite());
    c.NumeroPonderation = CreerDefaut(Base->XiPonderation());
    for (int32_t i = 0; i < KCours; ++i) {
      c.StatutCours =
          i % 10 == 0 ? TypeStatutCours::EnseignementAnnule : TypeStatutCours::EnseignementNormal;
      c.DansDomaine = true;
      Base->XiCours()->CreerArticle(c);
    }
  }
  ~TBaseCoursBancSco() { Base->Detruire(); }
  // A record of the table's defaults, with the code ACode when one is given.
  template <class TTable>
  static uint32_t CreerDefaut(TTable* ATable, const char16_t* ACode = nullptr) {
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    if constexpr (requires { r.Code; })
      if (ACode) r.Code = ACode;
    return ATable->CreerArticle(r);
  }
  TBaseCoursBancSco(const TBaseCoursBancSco&) = delete;
  TBaseCoursBancSco& operator=(const TBaseCoursBancSco&) = delete;
};

// After the first pass every course is right: the steady cost of a reading's
// end is that of the reads and the alternation queries.
void BM_BaseSco_TerminerLecture(benchmark::State& AEtat) {
  TBaseCoursBancSco b;
  for (auto _ : AEtat) b.Base->TerminerLecture();
  AEtat.SetItemsProcessed(AEtat.iterations() * KCours);
}
BENCHMARK(BM_BaseSco_TerminerLecture)->Unit(benchmark::kMicrosecond);

void BM_BaseSco_TerminerLectureBoucleSimple(benchmark::State& AEtat) {
  TBaseCoursBancSco b;
  TXiCours* t = b.Base->XiCours();
  for (auto _ : AEtat) {
    uint32_t LFaux = 0;
    for (uint32_t n : *t) {
      const TypeCours& c = t->Article(n);
      LFaux += c.DansDomaine != (c.StatutCours == TypeStatutCours::EnseignementNormal);
    }
    benchmark::DoNotOptimize(LFaux);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * KCours);
}
BENCHMARK(BM_BaseSco_TerminerLectureBoucleSimple)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_base_sco
}  // namespace tessaron

namespace tessaron {
namespace banc_base_sco_fichier {
namespace {

std::string DossierBSF() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_base_sco_" + std::to_string(getpid());
}
UString FichierBSF() {
  return DepuisUtf8(DossierBSF() + "/ecole.kiv");
}

// A new school base (its initial records) with 200,000 civilities, its
// stored base in the school's own layout at the program's version (as the
// server writes it) and its file, written once (the base then read back
// from it, as a creation does).
constexpr int32_t KCivilitesBSF = 200000;

struct TEcoleFichierBSF {
  TEcoleFichierBSF() {
    ::mkdir(DossierBSF().c_str(), 0700);
    Ecriture.Lier(&*Base);
    TypeCivilite c;
    Base->XiCivilite()->ValeursParDefaut(c);
    for (int32_t i = 0; i < KCivilitesBSF; ++i) {
      c.Nom = u"Civilité " + DepuisUtf8(std::to_string(i));
      Base->XiCivilite()->CreerArticle(c);
    }
    if (const IPtr<IErreur> e = Ecriture.Creer(VersUtf8(FichierBSF())); e && e->EstErreur())
      std::abort();
    Net = Ecriture.Net;
    struct stat s {};
    if (::stat(VersUtf8(FichierBSF()).c_str(), &s) != 0) std::abort();
    Taille = s.st_size;
    for (TXiClientServeur_* t : Base->Tables())
      if (t) Articles += t->NbArticles();
  }
  ~TEcoleFichierBSF() { Net = nullptr; }
  TBaseScoEssai Base;
  banc::TEcritureBaseEcole Ecriture;
  IPtr<TNetBaseSco> Net;
  int64_t Taille = 0;
  int64_t Articles = 0;
};

TEcoleFichierBSF* GEcoleBSF = nullptr;
TEcoleFichierBSF& EcoleBSF() {
  if (!GEcoleBSF) GEcoleBSF = new TEcoleFichierBSF();
  return *GEcoleBSF;
}

void BM_NetBaseSco_Ecrire(benchmark::State& AEtat) {
  TEcoleFichierBSF& b = EcoleBSF();
  banc::TApplicationEcole LApplication;
  const banc::TTempsProcessus LTemps;
  for (auto _ : AEtat) {
    IPtr<IErreur> e;
    b.Net->Ecrire(nullptr, nullptr, e);
    if (e) AEtat.SkipWithError("écriture en erreur");
  }
  LTemps.Compter(AEtat);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
  AEtat.counters["articles"] = double(b.Articles);
  AEtat.counters["Mo_fichier"] = double(b.Taille) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NetBaseSco_Ecrire)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NetBaseSco_Lire(benchmark::State& AEtat) {
  TEcoleFichierBSF& b = EcoleBSF();
  banc::TApplicationEcole LApplication;
  const banc::TTempsProcessus LTemps;
  for (auto _ : AEtat) {
    IPtr<IErreur> e;
    b.Net->LireBaseDepuisFichiers(FichierBSF(), {}, e, nullptr, nullptr, {}, nullptr);
    if (e) AEtat.SkipWithError("lecture en erreur");
  }
  LTemps.Compter(AEtat);
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
  AEtat.counters["articles"] = double(b.Articles);
}
BENCHMARK(BM_NetBaseSco_Lire)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baselines of the same file: copied to another file as cp does (read,
// write, no sync), and written from memory then synced as dd conv=fsync.
std::string LireFichierBSF() {
  return banc::LireFichierEntier(VersUtf8(FichierBSF()));
}
bool EcrireFichierBSF(const std::string& AOctets, bool ASynchroniser) {
  return banc::EcrireFichierEntier(DossierBSF() + "/copie.kiv", AOctets, ASynchroniser);
}

void BM_NetBaseSco_LireCp(benchmark::State& AEtat) {
  TEcoleFichierBSF& b = EcoleBSF();
  for (auto _ : AEtat)
    if (!EcrireFichierBSF(LireFichierBSF(), false)) AEtat.SkipWithError("copie en erreur");
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_NetBaseSco_LireCp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NetBaseSco_EcrireDdFsync(benchmark::State& AEtat) {
  TEcoleFichierBSF& b = EcoleBSF();
  const std::string LOctets = LireFichierBSF();
  for (auto _ : AEtat)
    if (!EcrireFichierBSF(LOctets, true)) AEtat.SkipWithError("écriture en erreur");
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * b.Taille);
}
BENCHMARK(BM_NetBaseSco_EcrireDdFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool KNettoyageBSF = banc::ApresLesMesures([] {
  delete GEcoleBSF;
  GEcoleBSF = nullptr;
  const std::string d = DossierBSF();
  ::unlink((d + "/ecole.kiv").c_str());
  ::unlink((d + "/ecole.kiv.tmp").c_str());
  ::unlink((d + "/copie.kiv").c_str());
  ::rmdir(d.c_str());
});

}  // namespace
}  // namespace banc_base_sco_fichier
}  // namespace tessaron
