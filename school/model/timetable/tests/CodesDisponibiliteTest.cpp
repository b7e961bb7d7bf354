// The packed codes of the availability computation and its buffers.
#include <gtest/gtest.h>

#include "school/model/timetable/CodesDisponibilite.h"

namespace tessaron {

namespace codes_disponibilite_test {

TEST(CodesDisponibilite, DecoderCode) {
  const struct {
    uint32_t Code, Genre;
    bool Drapeau;
    uint32_t Numero;
  } LCas[] = {
      {0x00000000u, 0, false, 0},
      {0x05ABCDEFu, 0x05000000u, false, 0xABCDEFu},
      // The flag stays in the kind part.
      {0x13000042u, 0x13000000u, true, 0x42u},
      {0x10FFFFFFu, 0x10000000u, true, 0xFFFFFFu},
      // Bit 31 belongs to neither part.
      {0xFF000001u, 0x7F000000u, true, 1u},
  };
  for (const auto& c : LCas) {
    uint32_t g = 9, n = 9;
    bool d = !c.Drapeau;
    EXPECT_EQ(DecoderCode(c.Code, g, d, n), c.Drapeau) << std::hex << c.Code;
    EXPECT_EQ(g, c.Genre) << std::hex << c.Code;
    EXPECT_EQ(d, c.Drapeau) << std::hex << c.Code;
    EXPECT_EQ(n, c.Numero) << std::hex << c.Code;
    SeparerCode(c.Code, n, g);
    EXPECT_EQ(g, c.Genre);
    EXPECT_EQ(n, c.Numero);
  }
}

TEST(CodesDisponibilite, CodingAndReplacing) {
  uint32_t c = 0;
  CoderAvecDrapeau(0x02000000u, true, 0x1234u, c);
  EXPECT_EQ(c, 0x12001234u);
  CoderAvecDrapeau(0x02000000u, false, 0x1234u, c);
  EXPECT_EQ(c, 0x02001234u);
  CombinerCode(0x77u, 0x05000000u, c);
  EXPECT_EQ(c, 0x05000077u);
  // The kind part (flag included) is kept whatever the old number.
  c = 0x15FFFFFFu;
  RemplacerNumero(c, 3);
  EXPECT_EQ(c, 0x15000003u);
  uint32_t k = 41;
  Incrementer(k);
  EXPECT_EQ(k, 42u);
}

#ifdef NDEBUG
TEST(CodesDisponibilite, ReplacingByAWideNumberKeepsTheKind) {
  uint32_t c = 0x15000000u;
  RemplacerNumero(c, (1u << 24) | 5u);
  EXPECT_EQ(c, 0x15000005u);
}
#else
TEST(CodesDisponibiliteDeathTest, ReplacingByAWideNumberIsAFault) {
  uint32_t c = 0x15000000u;
  EXPECT_DEATH(RemplacerNumero(c, 1u << 24), "24 bits");
}
#endif

TEST(CodesDisponibilite, Buffers) {
  std::vector<uint8_t> t = AllouerTamponZero(16);
  EXPECT_EQ(t, std::vector<uint8_t>(16, 0));
  std::fill(t.begin(), t.end(), uint8_t(7));
  MettreAZeroPlage(t, 4, 12);
  EXPECT_EQ(t, (std::vector<uint8_t>{7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  MettreAZeroPlage(t, 16, 0);
  // A range leaving the buffer, even by one byte or by wrapping around, is
  // refused and writes nothing.
  std::fill(t.begin(), t.end(), uint8_t(7));
  for (const auto& [o, n] :
       {std::pair<size_t, size_t>{4, 13}, {17, 1}, {1, SIZE_MAX}, {SIZE_MAX, 2}}) {
    EXPECT_THROW(MettreAZeroPlage(t, o, n), EExceptionPlageTampon) << o << " " << n;
    EXPECT_EQ(t, std::vector<uint8_t>(16, 7));
  }
  std::vector<uint8_t> LVide;
  MettreAZeroPlage(LVide, 0, 0);
  EXPECT_THROW(MettreAZeroPlage(LVide, 0, 1), EExceptionPlageTampon);
  LibererTampon(t);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.capacity(), 0u);
}

}  // namespace codes_disponibilite_test

}  // namespace tessaron
