// Type descriptions built from the annotations.
#include <gtest/gtest.h>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Describes small sample types through the annotation macros and checks what InfoType returns for
// them: kinds, names, sizes, and the fields with two offsets, one into the C++ record and one into
// a 32-bit layout. The descriptions point to one another, from a record to the types of its fields
// or from a set to its enumeration. Sets, short strings, enumeration-indexed arrays and ordinal
// accessors are then tried on real values, down to the bytes they hold.
enum TypeCouleurEssai : uint8_t { CE_Rouge, CE_Vert, CE_Bleu };
TS_DECRIRE_ENUM(TypeCouleurEssai, CE_Rouge, CE_Vert, CE_Bleu)

struct TypeInterneEssai {
  int32_t A = 0;
  UString B;
};
TS_DECRIRE_RECORD(TypeInterneEssai, (A, B))

struct TypeEssaiInfo {
  uint32_t Ident = 0;
  bool Actif = false;
  Extended Reel = 0;
  TypeCouleurEssai Couleur = CE_Rouge;
  TypeInterneEssai Interne;
  std::vector<int16_t> Liste;
  TEnsemble<TypeCouleurEssai, 0, 2> Couleurs;
  TGUID Guid;
};
TS_DECRIRE_RECORD(TypeEssaiInfo, (Ident, Actif, Reel, Couleur, Interne, Liste, Couleurs, Guid))

namespace {

TEST(InfoType, RecordDecrit) {
  const TInfoType* t = InfoType<TypeEssaiInfo>();
  ASSERT_EQ(t->Genre, tkRecord);
  EXPECT_EQ(t->Nom, u"TypeEssaiInfo");
  ASSERT_EQ(t->Champs.size(), 8u);
  EXPECT_EQ(t->Champs[0].Nom, u"Ident");
  EXPECT_EQ(t->Champs[0].Type->Nom, u"Cardinal");
  EXPECT_EQ(t->Champs[3].Type->Genre, tkEnumeration);
  EXPECT_EQ(t->Champs[3].Type->NomsEnumeration,
            (std::vector<UString>{u"CE_Rouge", u"CE_Vert", u"CE_Bleu"}));
  EXPECT_EQ(t->Champs[3].Type->Taille32, 1u);
  EXPECT_EQ(t->Champs[4].Type->Champs[1].Type->Genre, tkUString);
  EXPECT_EQ(t->Champs[5].Type->Genre, tkDynArray);
  EXPECT_EQ(t->Champs[5].Type->TypeElement->Nom, u"SmallInt");
  EXPECT_EQ(t->Champs[6].Type->Genre, tkSet);
  // Pointers are compared, so a type must have a single shared description; a second copy with
  // equal content would fail here.
  EXPECT_EQ(t->Champs[6].Type->TypeBase, InfoType<TypeCouleurEssai>());
  EXPECT_EQ(t->Champs[7].Type->Nom, u"TGUID");
  EXPECT_EQ(t->Champs[7].Type->Taille32, 16u);

  // Offsets reach the fields of a real record.
  TypeEssaiInfo r;
  r.Interne.B = u"x";
  auto* p = reinterpret_cast<unsigned char*>(&r);
  // The offset of B is relative to Interne, so reaching it from the start of the record takes the
  // sum of both offsets.
  EXPECT_EQ(reinterpret_cast<UString*>(p + t->Champs[4].OffsetCpp +
                                       t->Champs[4].Type->Champs[1].OffsetCpp)
                ->size(),
            1u);
  // The original 32-bit layout: Ident 0, Actif 4, Reel 8 (10 bytes), Couleur 18.
  EXPECT_EQ(t->Champs[1].Offset32, 4u);
  EXPECT_EQ(t->Champs[2].Offset32, 8u);
  EXPECT_EQ(t->Champs[3].Offset32, 18u);
}

TEST(InfoType, Ensemble) {
  enum E : uint8_t { e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10 };
  TEnsemble<E, 3, 10> s{e3, e10};
  EXPECT_EQ(s.NombreOctets, 2u);
  // A bit's place comes from the value itself, not from its distance to the lower bound 3: e3 is
  // bit 3 of byte 0 (0x08), and e10 is bit 10 - 8 = 2 of byte 1 (0x04).
  EXPECT_EQ(s.Octets()[0], 0x08);
  EXPECT_EQ(s.Octets()[1], 0x04);
  EXPECT_TRUE(s.Contient(e10));
  EXPECT_FALSE(s.Contient(e2));
  s.Exclure(e10);
  EXPECT_EQ((s + TEnsemble<E, 3, 10>{e4}), (TEnsemble<E, 3, 10>{e3, e4}));
}

TEST(InfoType, TableauParEnumerationEtChaineCourte) {
  using TTableau = TTableauEnum<TypeCouleurEssai, uint16_t>;
  const TInfoType* t = InfoType<TTableau>();
  EXPECT_EQ(t->Genre, tkArray);
  EXPECT_EQ(t->TypeIndice, InfoType<TypeCouleurEssai>());
  EXPECT_EQ(t->NombreElements, 3u);
  // Three elements of two bytes each.
  EXPECT_EQ(t->Taille32, 6u);
  TTableau a;
  a[CE_Bleu] = 4;
  EXPECT_EQ(a.Elements[2], 4);
  const TInfoType* s = InfoType<TShortString<20>>();
  EXPECT_EQ(s->Genre, tkString);
  // Room for 20 characters plus one length byte.
  EXPECT_EQ(s->Taille32, 21u);
  TShortString<20> c;
  c.SetTexte(u"Clé €");
  EXPECT_EQ(c.Longueur, 5);
  // Each character takes one byte, é as 0xE9 and € as 0x80, as in Windows-1252; UTF-8 would need 8
  // bytes for these 5 characters.
  EXPECT_EQ(c.Octets[2], 0xE9);
  EXPECT_EQ(c.Octets[4], 0x80);
  EXPECT_EQ(c.Texte(), u"Clé €");
}

TEST(InfoType, Ordinaux) {
  int16_t v = -5;
  EXPECT_EQ(InfoType<int16_t>()->LireOrdinal(&v), -5);
  uint32_t w = 0;
  InfoType<uint32_t>()->EcrireOrdinal(&w, 0xFFFFFFFF);
  EXPECT_EQ(w, 0xFFFFFFFFu);
  EXPECT_EQ(InfoType<bool>()->Nom, u"Boolean");
  // The lookup ignores case: the declared spelling is CE_Vert.
  EXPECT_EQ(InfoType<TypeCouleurEssai>()->IndiceEnumeration(u"ce_vert"), 1);
}

}  // namespace
}  // namespace tessaron
