// XML documents kept compressed: the empty buffer and the document without
// root, white space kept through a round trip, the stored form (UTF-16LE in
// one zlib stream, with or without a byte-order mark), and hostile buffers:
// truncated, not zlib, odd UTF-16, and inflating beyond the bound.
#include <gtest/gtest.h>
#include <zlib.h>

#include "foundation/systeme/TypeXMLCompresse.h"

namespace tessaron {
namespace {

std::vector<uint8_t> Utf16le(UStringView t) {
  std::vector<uint8_t> r;
  for (char16_t c : t) {
    r.push_back(static_cast<uint8_t>(c & 0xFF));
    r.push_back(static_cast<uint8_t>(c >> 8));
  }
  return r;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& AOctets) {
  uLongf n = compressBound(static_cast<uLong>(AOctets.size()));
  std::vector<uint8_t> r(n);
  EXPECT_EQ(compress(r.data(), &n, AOctets.data(), static_cast<uLong>(AOctets.size())), Z_OK);
  r.resize(n);
  return r;
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& ABuffer) {
  std::vector<uint8_t> r(1 << 20);
  uLongf n = static_cast<uLongf>(r.size());
  EXPECT_EQ(uncompress(r.data(), &n, ABuffer.data(), static_cast<uLong>(ABuffer.size())), Z_OK);
  r.resize(n);
  return r;
}

TEST(TypeXMLCompresse, VideEtSansRacine) {
  TypeXMLCompresse x;
  TDocumentXML d = x.VersDocument();
  EXPECT_FALSE(d.DocumentElement());
  EXPECT_EQ(d.Xml().find(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0u);
  // A document without root gives an empty buffer.
  x.FBuffer = {1, 2, 3};
  x.DepuisDocument(d);
  EXPECT_TRUE(x.FBuffer.empty());
  x.FBuffer = {1};
  x.Clear();
  EXPECT_TRUE(x.FBuffer.empty());
}

TEST(TypeXMLCompresse, AllerRetourAvecEspaces) {
  TDocumentXML d;
  d.ChargerTexte(
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r a=\"é\">  <e>\t deux  espaces </e>\n  "
      u"</r>");
  TypeXMLCompresse x;
  x.DepuisDocument(d);
  ASSERT_FALSE(x.FBuffer.empty());
  // Stored as the document's text in UTF-16LE, in one zlib stream.
  EXPECT_EQ(Inflate(x.FBuffer), Utf16le(d.Xml()));
  const TDocumentXML r = x.VersDocument();
  EXPECT_EQ(r.Xml(), d.Xml());
  EXPECT_EQ(r.DocumentElement().PremierFils().Valeur(), u"  ");
}

TEST(TypeXMLCompresse, MarqueDOrdreEtDeclarationIgnoree) {
  // The text is UTF-16 whatever its declaration says, with or without a mark.
  for (UStringView LTexte :
       {UStringView(u"\xFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>é</r>"),
        UStringView(u"<r>é</r>")}) {
    TypeXMLCompresse x;
    x.FBuffer = Deflate(Utf16le(LTexte));
    EXPECT_EQ(x.VersDocument().DocumentElement().PremierFils().Valeur(), u"é");
  }
}

TEST(TypeXMLCompresse, TamponsHostiles) {
  const std::vector<uint8_t> LBon = Deflate(Utf16le(u"<r>texte</r>"));
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Buffer;
  };
  const Cas LCas[] = {
      {"not zlib", {1, 2, 3, 4, 5, 6}},
      {"truncated", std::vector<uint8_t>(LBon.begin(), LBon.end() - 6)},
      {"odd UTF-16", Deflate({'<', 0, 'r', 0, '/', 0, '>', 0, 'x'})},
      {"not XML", Deflate(Utf16le(u"<r>"))},
  };
  for (const auto& c : LCas) {
    TypeXMLCompresse x;
    x.FBuffer = c.Buffer;
    EXPECT_THROW(x.VersDocument(), EXMLDocError) << c.Nom;
  }
  // Sixteen megabytes of spaces in a few kilobytes: refused at the bound.
  TypeXMLCompresse LBombe;
  UString LTexte = u"<r>" + UString(8u << 20, u' ') + u"</r>";
  LBombe.FBuffer = Deflate(Utf16le(LTexte));
  EXPECT_LT(LBombe.FBuffer.size(), 100000u);
  try {
    LBombe.VersDocument();
    FAIL();
  } catch (const EXMLDocError& e) {
    EXPECT_NE(e.Message().find(u"trop grand"), UString::npos);
  }
  // Under a larger bound it is read.
  EXPECT_TRUE(LBombe.VersDocument(32u << 20).DocumentElement());
}

}  // namespace
}  // namespace tessaron
