// Photos of 3000 x 2000 (a gradient with grain, JPEG quality 90) reduced
// into the named photos' box (233 x 300, 40,960 bytes), beside one plain
// decode and encode of the same photos by libjpeg-turbo. The counter
// "photos" is a rate per second; the ratio of the two is the figure.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/Image.h"

namespace tessaron {
namespace banc_photos {
namespace {

constexpr int KPhotos = 4;  // distinct photos, taken in turn

const std::vector<std::vector<uint8_t>>& Photos() {
  static const std::vector<std::vector<uint8_t>> LPhotos = [] {
    std::vector<std::vector<uint8_t>> r;
    uint32_t x = 99;
    for (int p = 0; p < KPhotos; ++p) {
      TImageRVB i;
      i.Largeur = 3000;
      i.Hauteur = 2000;
      i.Pixels.resize(size_t(3000) * 2000 * 3);
      for (int y = 0; y < 2000; ++y)
        for (int c = 0; c < 3000; ++c) {
          uint8_t* o = &i.Pixels[(size_t(y) * 3000 + size_t(c)) * 3];
          x = x * 1103515245u + 12345u;
          const int g = int(x >> 28);  // grain
          o[0] = uint8_t((c * 255 / 3000 + g + p * 20) & 0xFF);
          o[1] = uint8_t((y * 255 / 2000 + g) & 0xFF);
          o[2] = uint8_t(((c + y) * 255 / 5000 + g) & 0xFF);
        }
      r.push_back(EncoderJPEG(i, 90));
    }
    return r;
  }();
  return LPhotos;
}

void Compter(benchmark::State& AEtat) {
  AEtat.counters["photos"] =
      benchmark::Counter(double(AEtat.iterations()), benchmark::Counter::kIsRate);
}

void BM_ReduirePhotoJPEG(benchmark::State& AEtat) {
  const auto& LPhotos = Photos();
  size_t k = 0;
  for (auto _ : AEtat) {
    auto p = ChargerPhotoEnJPEGDepuisOctets(LPhotos[k++ % KPhotos], u".jpg");
    int64_t LTaille = 0;
    benchmark::DoNotOptimize(ReduirePhotoJPEG(*p, 300, 233, LTaille, 40960));
  }
  Compter(AEtat);
}
BENCHMARK(BM_ReduirePhotoJPEG)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

void BM_DecoderEncoderJPEGSeul(benchmark::State& AEtat) {
  const auto& LPhotos = Photos();
  size_t k = 0;
  for (auto _ : AEtat) {
    const auto& o = LPhotos[k++ % KPhotos];
    benchmark::DoNotOptimize(EncoderJPEG(DecoderJPEG(o.data(), o.size()), 90));
  }
  Compter(AEtat);
}
BENCHMARK(BM_DecoderEncoderJPEGSeul)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

}  // namespace
}  // namespace banc_photos
}  // namespace tessaron
