// The skin's recolouring: a picture drawn in the design set "Olive" (the
// size of the skin's largest picture, 242 x 120, its tints shaded into one
// another, magenta where transparent, grey text) recoloured to each of the
// twenty-two sets by a fresh engine, as a colour-set change does, beside a
// plain copy of the same pixels (the baseline). And 1,000,000 colours to HSV
// and back beside the same colours swapped to pixel form and back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "console/controls/modeles/BitmapChangeColor.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/Image32.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_couleurs {
namespace {

using U = TUtilitairesCouleur;

uint32_t Pixel(TColor AColor) {
  return static_cast<uint32_t>(U::GetRGB(AColor)) | 0xFF000000u;
}

TColor Melange(TColor A, TColor B, int32_t APoids, int32_t ATotal) {
  auto c = [&](int k) {
    return (((A >> k) & 0xFF) * (ATotal - APoids) + ((B >> k) & 0xFF) * APoids) / ATotal;
  };
  return U::SetRGB(c(0), c(8), c(16));
}

const TImage32& ImageOlive() {
  static const TImage32 LImage = [] {
    const TJeuxCouleurs o = JeuCouleursOlive();
    TImage32 r(242, 120);
    for (int32_t y = 0; y < r.Hauteur; ++y)
      for (int32_t x = 0; x < r.Largeur; ++x) {
        // Bands of 30 columns shading each tint into the next, row by row.
        const auto a = static_cast<TypeEnumFlagCouleurs>((x / 30) % 6);
        const auto b = static_cast<TypeEnumFlagCouleurs>(a + 1);
        TColor c = Melange(o.Couleur(a), o.Couleur(b), y % 24, 24);
        if (x % 30 < 2) c = clFuchsia;
        if (y % 13 == 6 && x % 30 > 8 && x % 30 < 20) c = y % 2 ? 0x333333 : clWhite;
        r.Pixel(x, y) = Pixel(c);
      }
    return r;
  }();
  return LImage;
}

void BM_CopiePixels(benchmark::State& AEtat) {
  const TImage32& s = ImageOlive();
  TImage32 d(s.Largeur, s.Hauteur);
  for (auto _ : AEtat) {
    for (size_t i = 0; i < s.Pixels.size(); ++i) d.Pixels[i] = s.Pixels[i];
    benchmark::DoNotOptimize(d.Pixels.data());
    benchmark::ClobberMemory();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * s.Pixels.size()));
}
BENCHMARK(BM_CopiePixels);

// Argument: the target set's declaration number.
void BM_RecolorationOlive(benchmark::State& AEtat) {
  const TImage32& s = ImageOlive();
  const TJeuxCouleurs LOlive = JeuCouleursOlive();
  const TJeuxCouleurs LCible = JeuCouleursDeclare(static_cast<int32_t>(AEtat.range(0)));
  TImage32 d(s.Largeur, s.Hauteur);
  for (auto _ : AEtat) {
    d.Pixels = s.Pixels;
    TBitmapChangeColor m;
    PreparerRecoloration(m, LOlive, LCible);
    if (!m.ChangeImage(d)) AEtat.SkipWithError("ChangeImage");
    benchmark::DoNotOptimize(d.Pixels.data());
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * s.Pixels.size()));
  AEtat.SetLabel(VersUtf8(LCible.Nom));
}
BENCHMARK(BM_RecolorationOlive)->DenseRange(0, KNombreJeuxCouleurs - 1);

constexpr int32_t KCouleurs = 1000000;

// Colours spread over the whole cube.
TColor CouleurNumero(int32_t i) {
  return static_cast<TColor>((static_cast<uint32_t>(i) * 2654435761u) & 0xFFFFFF);
}

void BM_PermutationMillion(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    uint32_t LSomme = 0;
    for (int32_t i = 0; i < KCouleurs; ++i)
      LSomme += static_cast<uint32_t>(U::GetRGB(U::GetRGB(CouleurNumero(i))));
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(int64_t{AEtat.iterations()} * KCouleurs);
}
BENCHMARK(BM_PermutationMillion)->Unit(benchmark::kMillisecond);

void BM_HSVAllerRetourMillion(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    uint32_t LSomme = 0;
    for (int32_t i = 0; i < KCouleurs; ++i) {
      double h, s, v;
      U::RGBtoHSV(CouleurNumero(i), h, s, v);
      LSomme += static_cast<uint32_t>(U::HSVtoRGB(h, s, v));
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(int64_t{AEtat.iterations()} * KCouleurs);
}
BENCHMARK(BM_HSVAllerRetourMillion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_couleurs
}  // namespace tessaron
