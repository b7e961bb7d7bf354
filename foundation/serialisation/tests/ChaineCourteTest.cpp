#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ChaineCourte.h"

namespace tessaron {
namespace {

// The raw bytes of a value, as a record holding it is sent or stored.
template <class T>
std::vector<uint8_t> OctetsDe(const T& AValeur) {
  std::vector<uint8_t> r(sizeof(T));
  std::memcpy(r.data(), &AValeur, sizeof(T));
  return r;
}

template <class T>
void VerifierDisposition(size_t ATaille) {
  SCOPED_TRACE(ATaille);
  const T c(u"Aé");
  const std::vector<uint8_t> o = OctetsDe(c);
  ASSERT_EQ(o.size(), ATaille);
  std::vector<uint8_t> LAttendu(ATaille, 0);
  LAttendu[0] = 2;     // length, little-endian
  LAttendu[2] = u'A';  // UTF-16LE
  LAttendu[4] = 0xE9;
  EXPECT_EQ(o, LAttendu);  // unused characters zero
}

TEST(ChaineCourte, DispositionDeChaqueCapacite) {
  VerifierDisposition<TypeChaineCourte60>(122);
  VerifierDisposition<TypeChaineCourte128>(258);
  VerifierDisposition<TypeChaineCourte200>(402);
  VerifierDisposition<TypeChaineCourte255>(512);
  EXPECT_EQ(InfoType<TypeChaineCourte128>()->Taille32, 258u);
}

TEST(ChaineCourte, TexteCoupeALaCapaciteEtTexteVide) {
  const UString LLong(61, u'x');
  const TypeChaineCourte60 c(LLong);
  EXPECT_EQ(c.FLongueur, 60);
  EXPECT_EQ(c.Texte(), LLong.substr(0, 60));

  // A shorter text over a longer one leaves no character of the longer behind.
  TypeChaineCourte60 d(u"abcdef");
  DepuisTexte(d, u"");
  EXPECT_EQ(d.FLongueur, 0);
  EXPECT_EQ(d.Texte(), u"");
  EXPECT_EQ(OctetsDe(d), std::vector<uint8_t>(122, 0));
}

TEST(ChaineCourte, EgaliteDesOctetsEtEgaliteDuTexte) {
  const TypeChaineCourte128 a(u"Salle 12");
  EXPECT_TRUE(a == TypeChaineCourte128(u"Salle 12"));
  // The same text with different bytes behind it: not equal as records.
  TypeChaineCourte128 b = a;
  b.FCaracteres[100] = u'z';
  EXPECT_EQ(b.Texte(), a.Texte());
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);

  // Case-insensitive comparison, case-sensitive equality with a text.
  const TypeChaineCourte128 x(u"abc"), y(u"ABC");
  EXPECT_EQ(ComparerChaineCourte(x, y), 0);
  EXPECT_LT(ComparerChaineCourte(x, TypeChaineCourte128(u"abd")), 0);
  EXPECT_TRUE(x == u"abc");
  EXPECT_FALSE(x == u"ABC");
  EXPECT_EQ(x + u"-1", u"abc-1");
  EXPECT_EQ(u"0-" + y, u"0-ABC");
}

TEST(ChaineCourte, LongueurAuDelaDeLaCapaciteRefusee) {
  TypeChaineCourte128 c(u"abc");
  c.FLongueur = 129;
  try {
    (void)c.Texte();
    FAIL() << "a length of 129 was read";
  } catch (const ERangeError& e) {
    EXPECT_EQ(
        e.Message(),
        u"Une chaîne courte de taille 129 ne peut être traitée en tant que TypeChaineCourte128");
  }
  c.FLongueur = 128;
  EXPECT_EQ(c.Texte().size(), 128u);
}

TEST(ChaineCourte, FormeAnsi) {
  TShortString<10> a;
  a.Octets.fill(0x55);
  DepuisTexteAnsi(a, u"Zoé et Léa, 2024");  // cut to 10 bytes of code page 1252
  EXPECT_EQ(a.Longueur, 10);
  EXPECT_EQ(a.Octets[2], 0xE9);
  EXPECT_EQ(VersTexteAnsi(a), u"Zoé et Léa");
  DepuisTexteAnsi(a, u"ab");
  EXPECT_EQ(a.Octets[2], 0);  // unused bytes zeroed
  EXPECT_EQ(VersTexteAnsi(a), u"ab");

  a.Longueur = 11;
  EXPECT_THROW((void)VersTexteAnsi(a), ERangeError);

  TShortString<255> f;
  f.SetTexte(u"Collège Jean Moulin");
  EXPECT_EQ(TypeChaineCourte200::DepuisChaineFixeAnsi(f).Texte(), u"Collège Jean Moulin");
}

}  // namespace
}  // namespace tessaron
