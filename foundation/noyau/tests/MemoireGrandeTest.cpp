// Large blocks: zeroed, aligned, writable to their last byte whatever their
// size about the huge-page boundary, and given back; the standard allocator
// over them in a vector.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "foundation/noyau/MemoireGrande.h"

namespace tessaron {
namespace {

TEST(MemoireGrande, BlocsZerosAlignesEcrivablesJusquAuDernierOctet) {
  const size_t KPage = KTailleMemoireGrande;
  for (const size_t LTaille :
       {size_t(0), size_t(1), size_t(100), KPage - 1, KPage, KPage + 1, 3 * KPage + 4096}) {
    auto* p = static_cast<unsigned char*>(AllouerMemoireGrande(LTaille));
    ASSERT_NE(p, nullptr) << LTaille;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u) << LTaille;
    const size_t n = std::max<size_t>(LTaille, 1);
    EXPECT_TRUE(std::all_of(p, p + n, [](unsigned char c) { return c == 0; })) << LTaille;
    p[0] = 1;
    p[n - 1] = 2;
    EXPECT_EQ(p[n - 1], 2) << LTaille;
    LibererMemoireGrande(p, LTaille);
  }
  LibererMemoireGrande(nullptr, KPage);
}

// Blocks given back and taken again, as a table emptied then read again:
// every new block starts zeroed.
TEST(MemoireGrande, BlocRenduPuisRepris) {
  const size_t LTaille = 2 * KTailleMemoireGrande + 123;
  for (int k = 0; k < 3; ++k) {
    auto* p = static_cast<unsigned char*>(AllouerMemoireGrande(LTaille));
    EXPECT_EQ(p[LTaille / 2], 0) << k;
    std::fill(p, p + LTaille, static_cast<unsigned char>(0xAB));
    LibererMemoireGrande(p, LTaille);
  }
}

// Faulted in ahead on several threads, a block is resident, still zeroed and
// writable; below a few huge pages nothing is done, and no size is refused.
TEST(MemoireGrande, BlocPeupleDAvance) {
  const long LPageSysteme = ::sysconf(_SC_PAGESIZE);
  ASSERT_GT(LPageSysteme, 0);
  for (const size_t LTaille : {size_t(0), size_t(100), 5 * KTailleMemoireGrande + 12345}) {
    SCOPED_TRACE(LTaille);
    auto* p = static_cast<unsigned char*>(AllouerMemoireGrande(LTaille));
    PeuplerMemoireGrande(p, LTaille);
    if (LTaille >= 4 * KTailleMemoireGrande) {
      const size_t LPages = (LTaille + size_t(LPageSysteme) - 1) / size_t(LPageSysteme);
      std::vector<unsigned char> LPresentes(LPages);
      ASSERT_EQ(::mincore(p, LTaille, LPresentes.data()), 0);
      EXPECT_TRUE(std::all_of(LPresentes.begin(), LPresentes.end(),
                              [](unsigned char c) { return (c & 1) != 0; }));
    }
    const size_t n = std::max<size_t>(LTaille, 1);
    EXPECT_TRUE(std::all_of(p, p + n, [](unsigned char c) { return c == 0; }));
    p[n - 1] = 3;
    EXPECT_EQ(p[n - 1], 3);
    LibererMemoireGrande(p, LTaille);
  }
  PeuplerMemoireGrande(nullptr, 8 * KTailleMemoireGrande);
}

// Zeroed over what was written there, the bytes are zero to the last and
// those around them untouched, on one thread or several.
TEST(MemoireGrande, EffaceeSurCeQuiEtaitEcrit) {
  constexpr size_t KMarge = 64;
  for (const size_t LTaille : {size_t(0), size_t(1), size_t(100), KTailleMemoireGrande - 1,
                               3 * KTailleMemoireGrande + 4096 + 7}) {
    SCOPED_TRACE(LTaille);
    const size_t LBloc = LTaille + 2 * KMarge;
    auto* p = static_cast<unsigned char*>(AllouerMemoireGrande(LBloc));
    std::fill(p, p + LBloc, static_cast<unsigned char>(0xAB));
    EffacerMemoireGrande(p + KMarge, LTaille);
    const auto Vaut = [](unsigned char v) { return [v](unsigned char c) { return c == v; }; };
    EXPECT_TRUE(std::all_of(p, p + KMarge, Vaut(0xAB)));
    EXPECT_TRUE(std::all_of(p + KMarge, p + KMarge + LTaille, Vaut(0)));
    EXPECT_TRUE(std::all_of(p + KMarge + LTaille, p + LBloc, Vaut(0xAB)));
    LibererMemoireGrande(p, LBloc);
  }
  EffacerMemoireGrande(nullptr, 8 * KTailleMemoireGrande);
}

// An array whose elements are made without a value holds its room's bytes:
// zero in a new block, zero again where its owner zeroed the room that
// removed elements left; copies and moves are made as usual.
TEST(MemoireGrande, VecteurSansValeurSurSaPlace) {
  struct TPaire {
    const uint64_t* Adresse;
    uint64_t Valeur;
  };
  using TVecteur = std::vector<TPaire, TAllocateurMemoireGrandeSansValeur<TPaire>>;
  const size_t LNombre = 3 * KTailleMemoireGrande / sizeof(TPaire);
  const auto Nul = [](const TPaire& e) { return e.Adresse == nullptr && e.Valeur == 0; };
  TVecteur v(LNombre);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), Nul));
  for (size_t k = 0; k < LNombre; ++k) v[k] = {&v[k].Valeur, k};
  const TVecteur LCopie = v;
  v.resize(LNombre / 3);
  EffacerMemoireGrande(v.data() + v.size(), (LNombre - v.size()) * sizeof(TPaire));
  v.resize(LNombre);
  EXPECT_TRUE(std::all_of(v.begin() + LNombre / 3, v.end(), Nul));
  EXPECT_EQ(v[LNombre / 3 - 1].Valeur, LNombre / 3 - 1);
  ASSERT_EQ(LCopie.size(), LNombre);
  for (size_t k = 0; k < LNombre; k += 997) EXPECT_EQ(LCopie[k].Valeur, k) << k;
  v.push_back({nullptr, 5});
  EXPECT_EQ(v.back().Valeur, 5u);
  EXPECT_TRUE(std::all_of(v.begin() + LNombre / 3, v.end() - 1, Nul));
}

// A vector growing across the boundary keeps its elements; a copy holds its own.
TEST(MemoireGrande, VecteurQuiFranchitLeSeuil) {
  std::vector<uint64_t, TAllocateurMemoireGrande<uint64_t>> v;
  const size_t LNombre = KTailleMemoireGrande / sizeof(uint64_t) * 3;
  for (size_t k = 0; k < LNombre; ++k) v.push_back(k * 7);
  std::vector<uint64_t, TAllocateurMemoireGrande<uint64_t>> LCopie = v;
  v.assign(v.size(), 0);
  EXPECT_EQ(std::accumulate(v.begin(), v.end(), uint64_t{0}), 0u);
  for (size_t k = 0; k < LNombre; k += 4099) EXPECT_EQ(LCopie[k], k * 7) << k;
  EXPECT_EQ(LCopie.back(), (LNombre - 1) * 7);
  EXPECT_THROW((void)v.get_allocator().allocate(SIZE_MAX / 4), std::bad_array_new_length);
}

}  // namespace
}  // namespace tessaron
