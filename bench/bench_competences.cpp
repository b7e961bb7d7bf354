// The competence framework file over a generated framework (8 pillars, each
// at 3 levels with 4 elements of 6 competences of 5 sub-items: 2,880
// sub-items): the file read, the whole import into an empty base, and the
// whole import again over the base that holds it (every record found and
// compared, nothing created).
#include <benchmark/benchmark.h>

#include <string>

#include "school/base/tests/BaseScoEssai.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"
#include "school/forms/tests/ServicesCompetencesEssai.h"

namespace tessaron {
namespace banc_competences {

namespace {

// Generates an XML framework text in nested loops and uses it to time the parser alone, an import
// into a fresh base, and an import repeated over one base. Fichier builds the text at its first
// call and hands the same string to all three benchmarks. TFichierCompetences::Lire turns it into
// the object that TImportateurCompetences imports through ImporterTout; in both import benchmarks
// the parsing is done before the timed loop.
std::string FichierGenere() {
  std::string x = "<Socle>";
  for (int p = 1; p <= 3; ++p)
    x += "<Palier IDPalier=\"P" + std::to_string(p) + "\" Libelle=\"Palier " + std::to_string(p) +
         "\" Ordre=\"" + std::to_string(p) + "\"/>";
  // Runs over the whole file without restarting, so the identifiers go from S1 to S2880 (8 x 3 x 4
  // x 6 x 5).
  int LSousItem = 0;
  for (int c = 1; c <= 8; ++c) {
    const std::string LCode = c == 1 ? "INFCOM" : "PIL" + std::to_string(c);
    x += "<PilierDeCompetence Code=\"" + LCode + "\" Libelle=\"Pilier\" Ordre=\"" +
         std::to_string(c) + "\">";
    for (int p = 1; p <= 3; ++p) {
      x += "<Lien IDPalier=\"P" + std::to_string(p) + "\">";
      for (int e = 1; e <= 4; ++e) {
        x += "<Element Ordre=\"" + std::to_string(e) + "\" Libelle=\"Element\">";
        for (int k = 1; k <= 6; ++k) {
          // The four loop indexes together make the identifier unique: pillar 2, stage 1, element
          // 3, competence 4 gives PIL2-1-3-4.
          const std::string LId =
              LCode + "-" + std::to_string(p) + "-" + std::to_string(e) + "-" + std::to_string(k);
          x += "<Competence ID=\"" + LId + "\" Ordre=\"" + std::to_string(k) +
               "\" LibelleEtendu=\"Competence " + LId + "\">";
          for (int s = 1; s <= 5; ++s) {
            ++LSousItem;
            // Code is written for odd s only, so 3 of the 5 sub-items of a competence have one and
            // the input holds both forms.
            x += "<SousItem Libelle=\"Sous-item " + std::to_string(LSousItem) + "\" Ordre=\"" +
                 std::to_string(s) + "\" ID=\"S" + std::to_string(LSousItem) + "\"" +
                 (s % 2 ? " Code=\"K" + std::to_string(LSousItem) + "\"" : std::string()) + "/>";
          }
          x += "</Competence>";
        }
        x += "</Element>";
      }
      x += "</Lien>";
    }
    x += "</PilierDeCompetence>";
  }
  return x + "</Socle>";
}

const std::string& Fichier() {
  static const std::string LFichier = FichierGenere();
  return LFichier;
}

void BM_CompetencesFichierLu(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(TFichierCompetences::Lire(Fichier()));
  s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * Fichier().size()));
}
BENCHMARK(BM_CompetencesFichierLu)->Unit(benchmark::kMillisecond);

void BM_CompetencesImportDansBaseVide(benchmark::State& s) {
  const TFichierCompetences f = TFichierCompetences::Lire(Fichier());
  for (auto _ : s) {
    s.PauseTiming();
    {
      // The inner block ends while the timer is paused, so building and destroying the base, the
      // services and the importer stay out of the measure.
      TBaseScoEssai LBase;
      essai::TServicesCompetencesBase LServices(&*LBase);
      IPtr<TImportateurCompetences> i = Nouveau<TImportateurCompetences>(&*LBase, f);
      s.ResumeTiming();
      i->ImporterTout(3, true, 0);
      s.PauseTiming();
    }
    s.ResumeTiming();
  }
}
BENCHMARK(BM_CompetencesImportDansBaseVide)->Unit(benchmark::kMillisecond);

void BM_CompetencesReimport(benchmark::State& s) {
  TBaseScoEssai LBase;
  essai::TServicesCompetencesBase LServices(&*LBase);
  IPtr<TImportateurCompetences> i =
      Nouveau<TImportateurCompetences>(&*LBase, TFichierCompetences::Lire(Fichier()));
  // Fills the base before the timed loop, so even the first timed pass meets existing records.
  i->ImporterTout(3, true, 0);
  for (auto _ : s) i->ImporterTout(3, true, 0);
}
BENCHMARK(BM_CompetencesReimport)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace banc_competences
}  // namespace tessaron
