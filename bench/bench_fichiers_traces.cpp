// Costs of the file-name layer, the named traces, the key store and XPath
// reads: the mask matching of listings, names found without case, one trace
// line (open, lock, append, close) against a plain write, a cached key-store
// read, and a value read by XPath.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Nettoyages.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/TraceSimple.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_fichiers_traces {
namespace {

// A folder of the bench's own, removed after the benchmarks.
const std::string& Dossier() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/bench-XXXXXX";
    if (!::mkdtemp(m.data())) std::abort();
    ::setenv("XDG_CONFIG_HOME", (m + "/config").c_str(), 1);
    ::setenv("TESSARON_HOME", (m + "/donnees").c_str(), 1);
    banc::ApresLesMesures([m] { std::filesystem::remove_all(m); });
    return m;
  }();
  return LDossier;
}

void BM_Correspondent(benchmark::State& s) {
  const UString n = u"Sauvegarde_2014_07_14_10h30.sauv";
  for (auto _ : s)
    benchmark::DoNotOptimize(TPath::Correspondent(n, u"*.txt;*.log;Sauvegarde*.sauv"));
}
BENCHMARK(BM_Correspondent);

void BM_ExistsNomExact(benchmark::State& s) {
  std::ofstream(Dossier() + "/Fichier.TXT") << "x";
  const UString n = DepuisUtf8(Dossier() + "/Fichier.TXT");
  for (auto _ : s) benchmark::DoNotOptimize(TFile::Exists(n));
}
BENCHMARK(BM_ExistsNomExact);

void BM_ExistsAutreCasse(benchmark::State& s) {
  std::ofstream(Dossier() + "/Fichier.TXT") << "x";
  for (int i = 0; i < s.range(0); ++i) std::ofstream(Dossier() + "/autre" + std::to_string(i));
  const UString n = DepuisUtf8(Dossier() + "/fichier.txt");
  for (auto _ : s) benchmark::DoNotOptimize(TFile::Exists(n));
}
BENCHMARK(BM_ExistsAutreCasse)->Arg(10)->Arg(1000);

void BM_EcritureBruteTraces(benchmark::State& s) {
  int fd = ::open((Dossier() + "/brut.trace").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0640);
  const std::string l = "14/07/2014 10:30:00:000 : connexion du poste 12 (niveau 2)\r\n";
  for (auto _ : s) benchmark::DoNotOptimize(::write(fd, l.data(), l.size()));
  ::close(fd);
}
BENCHMARK(BM_EcritureBruteTraces);

void BM_TraceSimpleLigne(benchmark::State& s) {
  TTraceSimple t(u"Bench", DepuisUtf8(Dossier() + "/Debug/.Bench.traces"), true, 9, false);
  t.Activer(static_cast<int32_t>(s.range(0)));
  for (auto _ : s) t.FormatterEtTracer(u"connexion du poste %d (niveau %d)", {12, 2}, 2);
}
BENCHMARK(BM_TraceSimpleLigne)->Arg(0)->Arg(2);

void BM_MagasinClesLecture(benchmark::State& s) {
  TValeurRegistre v;
  v.Type = rdInteger;
  v.Entier = 2;
  TMagasinCles::EcrireValeur(HKEY_CURRENT_USER, u"Software\\Corvalis\\Traces", u"Reseau", v);
  for (auto _ : s) {
    TValeurRegistre r;
    benchmark::DoNotOptimize(
        TMagasinCles::LireValeur(HKEY_CURRENT_USER, u"Software\\Corvalis\\Traces", u"Reseau", r));
  }
}
BENCHMARK(BM_MagasinClesLecture);

void BM_LireEntierXml(benchmark::State& s) {
  TDocumentXML d;
  d.ChargerTexte(u"<config><Serveur><Reseau><Port>8080</Port></Reseau></Serveur></config>");
  TNoeudXML r = d.DocumentElement();
  for (auto _ : s) benchmark::DoNotOptimize(LireEntierXml(r, u"Serveur/Reseau/Port", 0));
}
BENCHMARK(BM_LireEntierXml);

}  // namespace
}  // namespace banc_fichiers_traces
}  // namespace tessaron
