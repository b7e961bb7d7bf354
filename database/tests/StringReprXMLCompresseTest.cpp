// The text form of a compressed XML field: the document's text, the
// declaration alone for an empty buffer, and an error for a damaged buffer;
// records holding such a field print it through that form.
#include <gtest/gtest.h>

#include "database/Ressources.h"
#include "database/StringReprXMLCompresse.h"

namespace tessaron {

struct TypeReponsesXmlEssai {
  uint32_t Ident = 0;
  TypeXMLCompresse Reponses;
};
TS_DECRIRE_RECORD(TypeReponsesXmlEssai, (Ident, Reponses))

namespace {

TEST(StringReprXMLCompresse, TexteDuDocument) {
  const TStringReprXMLCompresse LRepr;
  TDocumentXML d;
  d.ChargerTexte(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"é\"><e> x </e></r>");
  TypeXMLCompresse x;
  x.DepuisDocument(d);
  UString t;
  LRepr.ToStringRepr(&x, t);
  EXPECT_EQ(t, d.Xml());

  x.Clear();
  LRepr.ToStringRepr(&x, t);
  EXPECT_EQ(t.find(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0u);
  EXPECT_EQ(t.find(u"<r"), UString::npos);

  x.FBuffer = {0x78, 0x9C, 0x01};
  EXPECT_THROW(LRepr.ToStringRepr(&x, t), EXMLDocError);
  UString LTexte;
  EXPECT_FALSE(LRepr.FromStrinRepr(&x, LTexte));
}

TEST(StringReprXMLCompresse, TexteDuChampDUnEnregistrement) {
  const TInfosChamps& LChamps = TInfosChamps::De(InfoType<TypeReponsesXmlEssai>());
  const TInfoChamp* c = LChamps.GetInfoChamp(u"Reponses");
  ASSERT_NE(c, nullptr);
  TDocumentXML d;
  d.ChargerTexte(u"<reponses><q n=\"1\">oui</q></reponses>");
  TypeReponsesXmlEssai a;
  a.Reponses.DepuisDocument(d);
  UString t;
  c->StrContenuChamp(&a, t);
  EXPECT_EQ(t, d.Xml());

  // A damaged buffer prints as an invalid value; the record's other fields still print.
  a.Ident = 7;
  a.Reponses.FBuffer = {0x78, 0x9C, 0x01};
  c->StrContenuChamp(&a, t);
  EXPECT_EQ(t, Charger(RS_StrContenuChampInvalide));
  const auto LTextes = LChamps.StrContenu(&a, true);
  ASSERT_GE(LTextes.size(), 1u);
  EXPECT_EQ(LTextes[0], u"Ident:7");
}

}  // namespace
}  // namespace tessaron
