// The averaging query over arrays of 30 grades for 1,500 pupils in 15
// services each (coefficients, bonus and optional grades, the above-half
// flag, the deviations), the grades taken in turn from the generated
// school's grading layer; beside a plain weighted mean in doubles of the
// same numbers, with its deviations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"

namespace tessaron {
namespace {

constexpr uint32_t KEleves = 1500, KServices = 15, KNotes = 30;

struct TMoyennesBanc {
  TMoyennesBanc() {
    std::vector<uint16_t> LNotes;
    TXiNoteDEleve* t = Ecole.Base->XiNoteDEleve();
    for (uint32_t n : t->GetNumerosArticles()) LNotes.push_back(t->Article(n).Note);
    TRequetesCPCalculMoyenne* q = Requetes();
    static constexpr uint16_t KCoefficients[] = {0x0100, 0x0200, 0x0032, 0x0300};
    size_t k = 0;
    Tableaux.resize(size_t(KEleves) * KServices);
    for (TypeTableauDeNotes& a : Tableaux) {
      a.InitialiserTableau();
      Reels.emplace_back();
      for (uint32_t i = 0; i < KNotes; ++i, ++k) {
        const uint16_t g = LNotes[k % LNotes.size()];
        const uint16_t c = KCoefficients[k % 4];
        q->AjouterNote(g, c, a, false, 0x1400, k % 13 == 0, k % 9 == 0, k % 7 == 0);
        if (note::EstUneNote(g))
          Reels.back().push_back({note::NoteEnReel(g), note::QuantiteEnReel(c)});
      }
    }
  }
  TRequetesCPCalculMoyenne* Requetes() { return Ecole.Base->RequetesCalculMoyenne(); }

  banc::TEcoleGenereeSco Ecole;
  std::vector<TypeTableauDeNotes> Tableaux;
  struct TNoteReelle {
    double Note, Coefficient;
  };
  std::vector<std::vector<TNoteReelle>> Reels;
};

TMoyennesBanc* GMoyennes = nullptr;

TMoyennesBanc& Moyennes() {
  if (!GMoyennes) GMoyennes = new TMoyennesBanc;
  return *GMoyennes;
}

void BM_Moyennes_Requete(benchmark::State& AEtat) {
  TMoyennesBanc& b = Moyennes();
  TRequetesCPCalculMoyenne* q = b.Requetes();
  for (auto _ : AEtat)
    for (const TypeTableauDeNotes& a : b.Tableaux) {
      const uint16_t m = q->CalculerMoyenne(a, true, note::PasDArrondi, 0x0100, 0x0200);
      uint16_t LSup = 0, LInf = 0;
      q->CalculerEcarts(a, LSup, note::PasDArrondi, m, LInf);
      benchmark::DoNotOptimize(m);
      benchmark::DoNotOptimize(LSup);
      benchmark::DoNotOptimize(LInf);
    }
  AEtat.counters["moyennes"] = double(b.Tableaux.size());
}
BENCHMARK(BM_Moyennes_Requete)->Unit(benchmark::kMillisecond);

// The baseline: sum of grade x coefficient over the sum of coefficients,
// then the mean distances above and below it.
void BM_Moyennes_ReelsPonderes(benchmark::State& AEtat) {
  TMoyennesBanc& b = Moyennes();
  for (auto _ : AEtat)
    for (const auto& a : b.Reels) {
      double p = 0, c = 0;
      for (const auto& n : a) {
        p += n.Note * n.Coefficient;
        c += n.Coefficient;
      }
      const double m = c != 0 ? p / c : 0;
      double s = 0, i = 0;
      int ns = 0, ni = 0;
      for (const auto& n : a) {
        if (n.Note > m) {
          s += n.Note - m;
          ++ns;
        } else if (n.Note < m) {
          i += m - n.Note;
          ++ni;
        }
      }
      benchmark::DoNotOptimize(m);
      benchmark::DoNotOptimize(ns ? s / ns : 0);
      benchmark::DoNotOptimize(ni ? i / ni : 0);
    }
  AEtat.counters["moyennes"] = double(b.Reels.size());
}
BENCHMARK(BM_Moyennes_ReelsPonderes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaron
