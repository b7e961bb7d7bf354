// A base archive of 2,000 attached documents of 30 KB (about 59 MB, text
// that compresses as documents do) built into a file and extracted into a
// fresh folder, beside a plain copy of the same files and zlib at level 6
// over the same bytes in memory: the ratios of the throughputs are the cost
// of the zip, of the checked joins and of the temporary files synced and
// renamed.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "school/base/ConfigurationFichierExterne.h"

namespace tessaron {
namespace banc_archives {
namespace {

// Measures four ways of handling the same documents: archiving, extracting, copying and
// compressing in memory. They share one set of files, written to a temporary folder by the first
// call of Documents() and removed after the measures. Construction and extraction also share Info,
// whose Donnees names the data folder: extraction points it at dst/ while it runs, then back at
// src/ for whatever runs later. Each rate counts uncompressed document bytes, so the four can be
// compared directly.
constexpr int CNombre = 2000;
// 30u << 10 is 30,720 bytes; times 2,000 documents that is 61,440,000 bytes, or 58.6 MiB, the 59
// Mo of the benchmark names.
constexpr size_t CTaille = 30u << 10;

struct TDocuments {
  TDocuments() {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-archives-XXXXXX";
    // mkdtemp writes the chosen name over the XXXXXX in m itself, so Dossier can be taken only
    // after it.
    if (!::mkdtemp(m.data())) std::abort();
    Dossier = m;
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    Info = Nouveau<essai::TInformationArchivesEssai>(DepuisUtf8(Dossier + "/src/"),
                                                     TypeVersion{7, 1, 3});
    TInscriptionExtensions LInscription(IInformationApplication::IID, Info);
    // 42 is also the number that Construire passes to the archive builder, so the two must change
    // together.
    const std::string LSous =
        VersUtf8(TConfigurationFichierExterneSCO::SousRepertoire(GFEX_DocumentJoint, 42));
    Documents = Dossier + "/src/" + LSous;
    std::filesystem::create_directories(Documents);
    std::filesystem::create_directories(Dossier + "/src/bases");
    std::ofstream(Dossier + "/src/bases/Lycee.kiv") << "base";
    static const char* const KMots[] = {"emploi ", "du ",         "temps ", "classe ",
                                        "salle ",  "professeur ", "cours ", "lundi ",
                                        "2014 ",   "devoir ",     "note ",  "eleve "};
    // A nonzero xorshift state never becomes zero. The fixed seed gives the same texts at every
    // run, and x runs on from one document to the next, so each starts at another point of the
    // sequence.
    uint32_t x = 2463534242u;
    for (int k = 0; k < CNombre; ++k) {
      std::string c;
      while (c.size() < CTaille) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c += KMots[x % 12];
        if (x % 7 == 0) c += std::to_string(x);
      }
      // The loop may overshoot 30,720 bytes by part of a word or number; the cut gives each
      // document the exact size that the rates assume.
      c.resize(CTaille);
      Contenus.push_back(c);
      std::ofstream(Documents + "/doc" + std::to_string(k) + ".pdf", std::ios::binary) << c;
    }
  }
  UString U(const std::string& ANom) const { return DepuisUtf8(Dossier + "/" + ANom); }

  std::string Dossier, Documents;
  std::vector<std::string> Contenus;
  IPtr<essai::TInformationArchivesEssai> Info;
};

TDocuments& Documents() {
  static TDocuments* d = [] {
    auto* r = new TDocuments;
    banc::ApresLesMesures([r] { delete r; });
    return r;
  }();
  return *d;
}

void Construire(TDocuments& d) {
  TConstructeurArchiveBaseComplete c(d.U("src/bases/Lycee.kiv"), {FAA_DocumentsJoints}, 42);
  c.LancerConstruction(d.U("archive.zip"));
}

void BM_ArchiveConstruction59Mo(benchmark::State& s) {
  TDocuments& d = Documents();
  TInscriptionExtensions LInscription(IInformationApplication::IID, d.Info);
  for (auto _ : s) Construire(d);
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CNombre * CTaille));
}
BENCHMARK(BM_ArchiveConstruction59Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArchiveExtraction59Mo(benchmark::State& s) {
  TDocuments& d = Documents();
  TInscriptionExtensions LInscription(IInformationApplication::IID, d.Info);
  // Built here, outside the timed loop, so that this benchmark also works when a filter runs it
  // alone.
  Construire(d);
  d.Info->Donnees = d.U("dst/");
  for (auto _ : s) {
    s.PauseTiming();
    std::filesystem::remove_all(d.Dossier + "/dst");
    s.ResumeTiming();
    TExtracteurArchiveBaseComplete x(d.U("dst/bases"), nullptr, u"", u"", {FAA_DocumentsJoints});
    x.Extraire(d.U("archive.zip"));
    // The 2,000 documents and the base file make 2,001 extracted files.
    if (x.NombreExtraits() != CNombre + 1) s.SkipWithError("extraction");
  }
  d.Info->Donnees = d.U("src/");
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CNombre * CTaille));
}
BENCHMARK(BM_ArchiveExtraction59Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baselines: the files copied one by one, and zlib level 6 over their bytes.
void BM_CopieSimple59Mo(benchmark::State& s) {
  TDocuments& d = Documents();
  for (auto _ : s) {
    s.PauseTiming();
    std::filesystem::remove_all(d.Dossier + "/copie");
    s.ResumeTiming();
    std::filesystem::copy(d.Documents, d.Dossier + "/copie");
  }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CNombre * CTaille));
}
BENCHMARK(BM_CopieSimple59Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Zlib6_59Mo(benchmark::State& s) {
  TDocuments& d = Documents();
  // compressBound gives the largest output possible for 30,720 bytes, so one buffer serves every
  // document without running out of room.
  std::vector<Bytef> LSortie(compressBound(CTaille));
  for (auto _ : s)
    for (const std::string& c : d.Contenus) {
      // n is the buffer's capacity on entry and the compressed size on return, so it is set anew
      // for each document.
      uLongf n = static_cast<uLongf>(LSortie.size());
      compress2(LSortie.data(), &n, reinterpret_cast<const Bytef*>(c.data()), c.size(), 6);
      benchmark::DoNotOptimize(n);
    }
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * CNombre * CTaille));
}
BENCHMARK(BM_Zlib6_59Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace banc_archives
}  // namespace tessaron
