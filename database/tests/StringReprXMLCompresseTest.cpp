// The text form of a compressed XML field: the document's text, the
// declaration alone for an empty buffer, and an error for a damaged buffer.
#include <gtest/gtest.h>

#include "database/StringReprXMLCompresse.h"

namespace tessaron {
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

}  // namespace
}  // namespace tessaron
