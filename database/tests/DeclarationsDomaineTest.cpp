// Week-set fields of records: compared by the latest differing week, written
// as 8 little-endian bytes by the formatter, shown as their bracket text.
#include <gtest/gtest.h>

#include <vector>

#include "database/DeclarationsDomaine.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

// Numero gives the comparison a second key, and its place before Domaine puts the set's text at
// index 1 of the record's texts.
struct TypeCoursDomaineEssai {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypeCoursDomaineEssai, (Numero, Domaine))

namespace declarations_domaine_test {

TypeDomaine SemainesDecl(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// Finds the field by its described name, so renaming the member means changing this string too.
const TInfoChamp& ChampDomaine() {
  const TInfoChamp* c =
      TInfosChamps::De(InfoType<TypeCoursDomaineEssai>()).GetInfoChamp(u"Domaine");
  EXPECT_NE(c, nullptr);
  return *c;
}

TEST(DeclarationsDomaine, ComparaisonDesEnregistrements) {
  TComparateurChamps c;
  c.CreerDepuisChamps({u"Domaine", u"Numero"}, TInfosChamps::De(InfoType<TypeCoursDomaineEssai>()));
  TypeCoursDomaineEssai a, b;
  a.Domaine = SemainesDecl({1, 52});
  b.Domaine = SemainesDecl({2});
  // The numbers run against the sets: 1 is below 9, so a result of 1 can come only from Domaine
  // being compared first.
  a.Numero = 1;
  b.Numero = 9;
  EXPECT_EQ(c.ComparerArticles(&a, &b, 0), 1);  // week 52 weighs more than week 2
  EXPECT_EQ(c.ComparerArticles(&b, &a, 0), -1);
  b.Domaine = a.Domaine;
  EXPECT_EQ(c.ComparerArticles(&a, &b, 0), -1);  // then by number
}

TEST(DeclarationsDomaine, SerialisationSurHuitOctets) {
  const TInfoChamp& c = ChampDomaine();
  ASSERT_NE(c.Serialiseur(), nullptr);
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  TypeCoursDomaineEssai a;
  a.Domaine = SemainesDecl({1, 9, 52});
  // Given the address of the field, not of the record, so the four bytes of Numero are not among
  // the eight.
  c.Serialiseur()(mSerialise, c.Adresse(&a), f.get());
  ASSERT_EQ(LFlux.GetSize(), 8);
  std::vector<uint8_t> o(8);
  LFlux.SetPosition(0);
  LFlux.Read(o.data(), 8);
  // Week n is bit n: 1 -> byte 0 bit 1, 9 -> byte 1 bit 1, 52 -> byte 6 bit 4.
  EXPECT_EQ(o, (std::vector<uint8_t>{0x02, 0x02, 0, 0, 0, 0, 0x10, 0}));

  // The read above left the position at 8; the formatter reads from the same stream, so it goes
  // back to the start.
  LFlux.SetPosition(0);
  TypeCoursDomaineEssai b;
  // Week 30 is not in the written set: equality below shows that reading replaces the old content
  // instead of adding to it.
  b.Domaine = SemainesDecl({30});
  c.Serialiseur()(mDeserialise, c.Adresse(&b), f.get());
  EXPECT_EQ(b.Domaine, a.Domaine);
}

TEST(DeclarationsDomaine, TexteDuChamp) {
  TypeCoursDomaineEssai a;
  // Weeks 1 to 3 follow one another and join as 1..3; week 4 is missing, so 5 stands alone.
  a.Domaine = SemainesDecl({1, 2, 3, 5});
  UString t;
  ChampDomaine().StrContenuChamp(&a, t);
  EXPECT_EQ(t, u"[1..3,5]");
  const auto LTextes = TInfosChamps::De(InfoType<TypeCoursDomaineEssai>()).StrContenu(&a, true);
  ASSERT_GE(LTextes.size(), 2u);
  EXPECT_EQ(LTextes[1], u"Domaine:[1..3,5]");
}

}  // namespace declarations_domaine_test
}  // namespace tessaron
