// The skeleton manager of a base in service, over a base file of about
// 50 MB (five tables of 1,000 articles of 10,000 characters, in the tests'
// walkable layout) in a temporary folder: the rebuild of its skeleton (file
// read, 32 KiB blocks, SHA-256), the answer to a client whose copy differs
// in about 1 % of the blocks (minimal stream: time, and its bytes beside the
// complete stream's), the complete stream itself, all beside an MD5 of the
// same file bytes in memory. MB/s of the base file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/SqueletteEssai.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/files/GestionSqueletteNetBase.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_squelette_net_base {
namespace {

constexpr int KTables = 5;
constexpr int KArticles = 1000;
constexpr int KTailleArticle = 10000;
// One article in this many differs in the client's copy: about 1 % of the
// 32 KiB blocks (three articles a block).
constexpr int KPasModification = 300;

class TPersonnalisationBanc : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationBanc, TPersonnalisationNetBase)
  TPersonnalisationBanc() : TPersonnalisationNetBase(Nouveau<essai::TListeSqueletteEssai>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier =
        Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                 TBinaryFormatterClass::De<TBinaryFormatter>(), UString(u".ess"));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// The image; with AModifiee, one article in KPasModification has another
// letter (same size, so that the other blocks stay where they were).
std::vector<uint8_t> ImageBanc(bool AModifiee) {
  std::vector<essai::TTableImageEssai> LTables;
  for (int t = 0; t < KTables; ++t) {
    essai::TTableImageEssai LTable{u"T" + DepuisUtf8(std::to_string(t)), {}};
    for (int32_t i = 0; i < KArticles; ++i) {
      const bool LChange = AModifiee && (t * KArticles + i) % KPasModification == 0;
      LTable.second.emplace_back(
          i, UString(KTailleArticle, static_cast<char16_t>(LChange ? u'Z' : u'a' + (i + t) % 26)));
    }
    LTables.push_back(std::move(LTable));
  }
  return essai::ImageBaseEssai(LTables);
}

struct TServeurBanc {
  std::string Dossier;
  std::vector<uint8_t> Fichier;
  std::vector<uint8_t> EmpreintesClient;
  IPtr<TNetBase> Base;
  IPtr<TGestionSqueletteNetBase> Gestion;
  size_t TailleComplet = 0;

  TServeurBanc() {
    const char* t = std::getenv("TMPDIR");
    Dossier = std::string(t ? t : "/tmp") + "/tessaron_bench_squelette_" + std::to_string(getpid());
    std::filesystem::create_directories(Dossier);
    Fichier = ImageBanc(false);
    const std::string LChemin = Dossier + "/base.ess";
    std::FILE* f = std::fopen(LChemin.c_str(), "wb");
    if (!f || std::fwrite(Fichier.data(), 1, Fichier.size(), f) != Fichier.size()) std::abort();
    std::fclose(f);
    Base = Nouveau<TNetBase>(0u, nullptr, 0u, Nouveau<TPersonnalisationBanc>(), nullptr);
    if (!Base->SetChemin(DepuisUtf8(LChemin), false)) std::abort();
    IPtr<IErreur> e;
    Base->GetFichierNetBase()->Ouvrir(GOF_LectureSeule, false, e);
    if (e) std::abort();
    Gestion = Nouveau<TGestionSqueletteNetBase>(Base.get());
    Gestion->ReconstruireSquelette();
    if (!Gestion->Squelette()) std::abort();
    EmpreintesClient = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*essai::SqueletteEssai(
        ImageBanc(true), TDecoupeurDonneesBrutesStandard::KTailleBlocServeur));
    std::vector<uint8_t> r;
    bool LComplet = false;
    Gestion->FabriquerFlux({}, {}, r, nullptr, LComplet);
    TailleComplet = r.size();
  }
  ~TServeurBanc() {
    Gestion = nullptr;
    Base = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

TServeurBanc* GServeurBanc = nullptr;
TServeurBanc& ServeurBanc() {
  if (!GServeurBanc) {
    GServeurBanc = new TServeurBanc();
    banc::ApresLesMesures([] {
      delete GServeurBanc;
      GServeurBanc = nullptr;
    });
  }
  return *GServeurBanc;
}

void OctetsDuFichier(benchmark::State& AEtat) {
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * ServeurBanc().Fichier.size()));
}

void BM_SqueletteNetBase_Reconstruire(benchmark::State& AEtat) {
  TServeurBanc& s = ServeurBanc();
  for (auto _ : AEtat) s.Gestion->ReconstruireSquelette();
  if (!s.Gestion->Squelette()) AEtat.SkipWithError("pas de squelette");
  OctetsDuFichier(AEtat);
}
BENCHMARK(BM_SqueletteNetBase_Reconstruire)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqueletteNetBase_FluxMinimalUnPourcent(benchmark::State& AEtat) {
  TServeurBanc& s = ServeurBanc();
  std::vector<uint8_t> r;
  bool LComplet = true;
  for (auto _ : AEtat) {
    s.Gestion->FabriquerFlux(s.EmpreintesClient, {}, r, nullptr, LComplet);
    benchmark::DoNotOptimize(r.data());
  }
  if (LComplet) AEtat.SkipWithError("flux complet au lieu du minimal");
  AEtat.counters["octets_minimal"] = static_cast<double>(r.size());
  AEtat.counters["octets_complet"] = static_cast<double>(s.TailleComplet);
  AEtat.counters["part_du_complet_pct"] =
      100.0 * static_cast<double>(r.size()) / static_cast<double>(s.TailleComplet);
  OctetsDuFichier(AEtat);
}
BENCHMARK(BM_SqueletteNetBase_FluxMinimalUnPourcent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqueletteNetBase_FluxComplet(benchmark::State& AEtat) {
  TServeurBanc& s = ServeurBanc();
  std::vector<uint8_t> r;
  bool LComplet = false;
  for (auto _ : AEtat) {
    s.Gestion->FabriquerFlux({}, {}, r, nullptr, LComplet);
    benchmark::DoNotOptimize(r.data());
  }
  AEtat.counters["octets_complet"] = static_cast<double>(r.size());
  OctetsDuFichier(AEtat);
}
BENCHMARK(BM_SqueletteNetBase_FluxComplet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqueletteNetBase_MD5(benchmark::State& AEtat) {
  TServeurBanc& s = ServeurBanc();
  for (auto _ : AEtat) benchmark::DoNotOptimize(CalculerMD5(s.Fichier.data(), s.Fichier.size()));
  OctetsDuFichier(AEtat);
}
BENCHMARK(BM_SqueletteNetBase_MD5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_squelette_net_base
}  // namespace tessaron
