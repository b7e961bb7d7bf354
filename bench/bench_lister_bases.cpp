// The listing of base files by the directory manager over a tree of 10,000
// files (100 bases and 20 zip archives holding one, the rest other files, in
// 100 folders of two levels), beside a plain std::filesystem walk of the
// same tree that only matches the extensions: the cost of the times, the
// archives, the code substitution and the XML.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/files/GestionnaireRepertoire.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_lister_bases {
namespace {

void EcrireArchive(const std::string& AChemin) {
  int e = 0;
  zip_t* z = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
  if (!z) std::abort();
  static const std::string LContenu(4096, 'b');
  zip_file_add(z, "lisez.txt", zip_source_buffer(z, "l", 1, 0), 0);
  zip_file_add(z, "base.kiv", zip_source_buffer(z, LContenu.data(), LContenu.size(), 0), 0);
  if (zip_close(z) != 0) std::abort();
}

// The tree, made once: folder i/j holds 100 files.
const std::string& Arbre() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-bases-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    int LFichier = 0;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        const std::string d = m + "/" + std::to_string(i) + "/" + std::to_string(j);
        std::filesystem::create_directories(d);
        for (int k = 0; k < 100; ++k, ++LFichier) {
          const std::string n = d + "/f" + std::to_string(k);
          if (LFichier % 100 == 0) {
            std::ofstream(n + ".kiv") << "base";
          } else if (LFichier % 500 == 1) {
            EcrireArchive(n + ".zip");
          } else {
            std::ofstream(n + ".txt") << "x";
          }
        }
      }
    return m;
  }();
  return LDossier;
}

void BM_ListerBases(benchmark::State& s) {
  auto g = Nouveau<TGestionnaireRepertoire>(u".kiv", std::vector<UString>{u".zip", u".hqrv"},
                                            std::vector<UString>{u".sauv", u".arch"}, nullptr);
  g->DefinirRepertoire(u"BASECOURANTE", u"Bases", DepuisUtf8(Arbre()), true);
  UString LXml;
  for (auto _ : s) {
    g->ListerBases({u"Bases"}, LXml);
    benchmark::DoNotOptimize(LXml.data());
  }
  s.SetItemsProcessed(s.iterations() * 10000);
}
BENCHMARK(BM_ListerBases)->Unit(benchmark::kMillisecond);

void BM_ParcoursFilesystem(benchmark::State& s) {
  const std::string& LArbre = Arbre();
  for (auto _ : s) {
    size_t n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(LArbre)) {
      if (!e.is_regular_file()) continue;
      const std::string x = e.path().extension().string();
      n += x == ".kiv" || x == ".zip";
    }
    benchmark::DoNotOptimize(n);
  }
  s.SetItemsProcessed(s.iterations() * 10000);
}
BENCHMARK(BM_ParcoursFilesystem)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_lister_bases
}  // namespace tessaron
