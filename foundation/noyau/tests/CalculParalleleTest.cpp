// Work split over threads: every index handled once by contiguous slices of
// the asked minimum, whatever the count of threads, and a slice's exception
// raised again once every slice is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "foundation/noyau/CalculParallele.h"

namespace tessaron {
namespace {

TEST(CalculParallele, ChaqueIndexUneFoisParTranchesContigues) {
  EXPECT_GE(NombreProcesseursUtilisables(), 1u);
  struct TCas {
    size_t Nombre, Minimum, FilsMax;
  };
  const TCas LCas[] = {{0, 1, 0}, {1, 1, 0}, {7, 100, 0}, {1000, 1, 0}, {1000, 300, 0}, {100000, 1024, 3}, {5, 1, 2}};
  for (const TCas& c : LCas) {
    std::vector<std::atomic<int>> LVus(c.Nombre);
    std::atomic<size_t> LTranches{0};
    std::atomic<bool> LTropPetite{false};
    PourTranches(
        c.Nombre, c.Minimum,
        [&](size_t d, size_t f) {
          ++LTranches;
          if (f - d < c.Minimum && f - d != c.Nombre) LTropPetite = true;
          for (size_t k = d; k < f; ++k) ++LVus[k];
        },
        c.FilsMax);
    for (size_t k = 0; k < c.Nombre; ++k) ASSERT_EQ(LVus[k], 1) << c.Nombre << " " << k;
    EXPECT_FALSE(LTropPetite) << c.Nombre;
    EXPECT_LE(LTranches, c.FilsMax ? c.FilsMax : NombreProcesseursUtilisables()) << c.Nombre;
    EXPECT_EQ(LTranches == 0, c.Nombre == 0) << c.Nombre;
  }
}

TEST(CalculParallele, ExceptionDUneTrancheRelanceeALaFin) {
  std::atomic<size_t> LFaits{0};
  auto Lancer = [&] {
    PourTranches(4, 1, [&](size_t d, size_t f) {
      if (d == 0) throw std::runtime_error("tranche");
      LFaits += f - d;
    });
  };
  EXPECT_THROW(Lancer(), std::runtime_error);
  // The other slices ran to their end all the same; the first is [0, 4 / threads).
  const size_t LFils = std::min<size_t>(4, NombreProcesseursUtilisables());
  EXPECT_EQ(LFaits, 4 - 4 / LFils);
}

}  // namespace
}  // namespace tessaron
