// Value methods of the simple types: comparisons under a mode, null values,
// the exact bytes each one writes, and arrays whose count the stream cannot
// satisfy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;

// Arrays compare item by item, and length decides only when one is a prefix of the other: {1, 2}
// comes before {1, 2, 0}, but {2} comes after {1, 255} because the first items already differ. Two
// empty arrays are equal.
TEST(MethodesValeurs, ComparaisonDesTableaux) {
  struct Cas {
    TByteDynArray A, B;
    int Attendu;
  };
  const Cas LCas[] = {
      {{1, 2}, {1, 2, 0}, -1}, {{2}, {1, 255}, 1},      {{}, {}, 0},
      {{}, {0}, -1},           {{7, 255}, {7, 255}, 0},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(TMethodesByteArray::Comparer(c.A, c.B, 0, nullptr), c.Attendu);
    // The third argument is the mode: 1 reverses the order, while 0 and 2 give the same sign here.
    // Equality stays 0 in each of them.
    EXPECT_EQ(TMethodesByteArray::Comparer(c.A, c.B, 1, nullptr), -c.Attendu);
    EXPECT_EQ(TMethodesByteArray::Comparer(c.A, c.B, 2, nullptr), c.Attendu);
  }
  // Items of integer arrays are signed.
  EXPECT_EQ(TMethodesIntegerArray::Comparer({-1}, {0}, 0, nullptr), -1);
  EXPECT_EQ(TMethodesIntegerArray::Comparer({5, -3}, {5}, 0, nullptr), 1);
}

TEST(MethodesValeurs, ComparaisonDesScalaires) {
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0, nullptr), -1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 1, nullptr), 1);
  // The comparison must be unsigned: the same 32 bits taken as an Integer are -1 and would sort
  // before 1.
  EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1, 0, nullptr), 1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0, nullptr), -1);
  // The natural order gives -1 and mode 1 turns it into 1. INT64_MIN has no positive counterpart,
  // so the reversal has to act on the sign of the comparison, not on a negated operand.
  EXPECT_EQ(TMethodesInt64::Comparer(INT64_MIN, 0, 1, nullptr), 1);
  EXPECT_EQ(TMethodesReal::Comparer(1.5, 1.5, 0, nullptr), 0);
  EXPECT_EQ(TMethodesDateTime::Comparer(TDateTime(2.0), TDateTime(1.0), 0, nullptr), 1);
  // Texts: without case, in the French order.
  EXPECT_EQ(TMethodesString::Comparer(u"Élève", u"éLÈVE", 0, nullptr), 0);
  // Case is ignored but accents still count: the unaccented word comes first instead of being
  // equal.
  EXPECT_EQ(TMethodesString::Comparer(u"eleve", u"élève", 0, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer(u"b", u"A", 0, nullptr), 1);
  EXPECT_EQ(TMethodesString::Comparer(u"b", u"A", 1, nullptr), -1);
}

TEST(MethodesValeurs, ValeursNullesEtVides) {
  const double LNan = std::numeric_limits<double>::quiet_NaN();
  // Zero and false are ordinary values for these types. For reals and dates the null value is NaN,
  // and for texts and arrays it is the empty one, so a text of one space is not null.
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(LNan));
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(LNan)));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  EXPECT_FALSE(TMethodesString::EstValeurNulle(u" "));
  EXPECT_TRUE(TMethodesByteArray::EstValeurNulle({}));

  UString s = u"x";
  TMethodesString::Vider(s, true);
  EXPECT_EQ(s, u"");
  TIntegerDynArray t{1, 2};
  TMethodesIntegerArray::Vider(t, false);
  EXPECT_TRUE(t.empty());
  double r = 3;
  // A cleared real becomes 0.0, which EstValeurNulle does not report as null; clearing and being
  // null are separate notions for this type.
  TMethodesReal::Vider(r, false);
  EXPECT_EQ(r, 0.0);
}

TEST(MethodesValeurs, NomsDesTypes) {
  struct Cas {
    // A pointer to the static declaring function of each type, so that one loop can call them all,
    // and call each of them again.
    IPtr<IMetaInfo> (*Declarer)();
    const char16_t* Nom;
    std::vector<const char16_t*> Alias;
  };
  const Cas LCas[] = {
      {&TMethodesBooleen::DeclarerMetaInfo, u"BOOLEAN", {}},
      {&TMethodesByteArray::DeclarerMetaInfo, u"TBYTEDYNARRAY", {u"TBYTES"}},
      {&TMethodesCardinal::DeclarerMetaInfo, u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"}},
      {&TMethodesDateTime::DeclarerMetaInfo, u"TDateTime", {}},
      {&TMethodesInt64::DeclarerMetaInfo, u"INT64", {}},
      {&TMethodesInteger::DeclarerMetaInfo, u"INTEGER", {u"LONGINT"}},
      {&TMethodesIntegerArray::DeclarerMetaInfo, u"TINTEGERDYNARRAY", {}},
      {&TMethodesReal::DeclarerMetaInfo, u"REAL", {u"DOUBLE"}},
      {&TMethodesString::DeclarerMetaInfo, u"STRING", {}},
  };
  for (const auto& c : LCas) {
    auto m = c.Declarer();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetNom(), c.Nom);
    // Declaring again must return the object already registered, not a second one; the lookups by
    // name and by alias below must reach that same object.
    EXPECT_EQ(c.Declarer().get(), m.get());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.Nom).get(), m.get());
    for (auto a : c.Alias) EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(a).get(), m.get());
  }
}

class FormateurBinaire : public ::testing::Test {
 protected:
  // Declared before the formatter, which receives its address: members are built in this order and
  // destroyed in reverse, so the stream outlives the formatter that points to it.
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
  // Replaces the content directly, without going through the formatter. The tests read straight
  // after this call, so they count on the position being back at the first byte.
  void Charger(const Octets& AOctets) {
    FFlux.Clear();
    FFlux.Octets() = AOctets;
  }
};

TEST_F(FormateurBinaire, OctetsDeChaqueType) {
  TMethodesBooleen::Serialiser(true, FFormateur.get(), nullptr);
  // The four bytes all differ, so the expected 4, 3, 2, 1 shows that the lowest byte is written
  // first.
  TMethodesCardinal::Serialiser(0x01020304u, FFormateur.get(), nullptr);
  TMethodesInteger::Serialiser(-2, FFormateur.get(), nullptr);
  TMethodesInt64::Serialiser(1, FFormateur.get(), nullptr);
  TMethodesReal::Serialiser(1.0, FFormateur.get(), nullptr);
  TMethodesDateTime::Serialiser(TDateTime(2.0), FFormateur.get(), nullptr);
  TMethodesString::Serialiser(u"é", FFormateur.get(), nullptr);
  TMethodesByteArray::Serialiser({9, 8}, FFormateur.get(), nullptr);
  // The count in front of an integer array is in items, not bytes: {-1} gives a count of 1
  // followed by four bytes of 0xFF.
  TMethodesIntegerArray::Serialiser({-1}, FFormateur.get(), nullptr);
  const Octets LAttendu = {
      1,                                               // Boolean
      4,    3,    2,    1,                             // Cardinal
      0xFE, 0xFF, 0xFF, 0xFF,                          // Integer
      1,    0,    0,    0,    0,    0,    0,    0,     // Int64
      0,    0,    0,    0,    0,    0,    0xF0, 0x3F,  // Real
      0,    0,    0,    0,    0,    0,    0,    0x40,  // TDateTime
      2,    0,    0,    0,    0xC3, 0xA9,              // String: UTF-8 byte count, bytes
      2,    0,    0,    0,    9,    8,                 // TBytes
      1,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF,  // TIntegerDynArray
  };
  // The bytes carry no type marks and no padding between values: 1 + 4 + 4 + 8 + 8 + 8 + 6 + 6 + 8
  // = 53 bytes in all.
  EXPECT_EQ(FFlux.Octets(), LAttendu);

  // Nothing in the stream tells which type comes next, so the reads below must follow the exact
  // order of the writes; one swapped pair would shift every later value.
  FFlux.SetPosition(0);
  EXPECT_TRUE(TMethodesBooleen::Deserialiser(FFormateur.get(), nullptr));
  EXPECT_EQ(TMethodesCardinal::Deserialiser(FFormateur.get(), nullptr), 0x01020304u);
  EXPECT_EQ(TMethodesInteger::Deserialiser(FFormateur.get(), nullptr), -2);
  EXPECT_EQ(TMethodesInt64::Deserialiser(FFormateur.get(), nullptr), 1);
  EXPECT_EQ(TMethodesReal::Deserialiser(FFormateur.get(), nullptr), 1.0);
  EXPECT_EQ(TMethodesDateTime::Deserialiser(FFormateur.get(), nullptr).Valeur, 2.0);
  EXPECT_EQ(TMethodesString::Deserialiser(FFormateur.get(), nullptr), u"é");
  EXPECT_EQ(TMethodesByteArray::Deserialiser(FFormateur.get(), nullptr), (TByteDynArray{9, 8}));
  EXPECT_EQ(TMethodesIntegerArray::Deserialiser(FFormateur.get(), nullptr), (TIntegerDynArray{-1}));
}

TEST_F(FormateurBinaire, TableauDontLeCompteDepasseLeFlux) {
  // Two thousand million items announced, three present: the read fails on
  // the fourth, having allocated for what was there.
  Charger({0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
  EXPECT_THROW(TMethodesByteArray::Deserialiser(FFormateur.get(), nullptr), EReadError);
  // These bytes are -1 as a signed count and over four thousand million as an unsigned one. No
  // item follows, and in strict mode the read must raise an error, not return an empty array.
  Charger({0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(TMethodesIntegerArray::Deserialiser(FFormateur.get(), nullptr), EReadError);
  // Without strict mode what was read is kept.
  FFormateur->SetStrict(false);
  // Five items are announced and two are present.
  Charger({5, 0, 0, 0, 1, 2});
  EXPECT_EQ(TMethodesByteArray::Deserialiser(FFormateur.get(), nullptr), (TByteDynArray{1, 2}));
  // The count is -2 when read as signed, and no item follows: outside strict mode this gives an
  // empty array and no exception.
  Charger({0xFE, 0xFF, 0xFF, 0xFF});
  EXPECT_TRUE(TMethodesByteArray::Deserialiser(FFormateur.get(), nullptr).empty());
}

}  // namespace
}  // namespace tessaron
