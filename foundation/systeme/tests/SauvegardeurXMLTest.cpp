// The XML form of property trees: each kind written and read back, the
// example layout, and the faults of a file (unknown tag, bad value, a name
// twice, too deep) with what is kept of the target.
#include <gtest/gtest.h>

#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace sauvegardeur_xml_test {

// The tree is written under a root element "Options", and only that element is turned into text,
// so the result has no XML declaration and can be compared directly.
UString EcrireSX(const TProprietes& p) {
  TDocumentXML d;
  TSauvegardeurXML::EcrireXML(p, d.Nouveau(u"Options"));
  return d.DocumentElement().Xml();
}

// Reads AXml into p from the root element, whatever its name. Faults of the XML or of a value
// reach the caller as exceptions, with p left partly filled.
void LireSX(TProprietes& p, const UString& AXml) {
  TDocumentXML d;
  d.ChargerTexte(AXml);
  TSauvegardeurXML::LireXML(p, d.DocumentElement());
}

}  // namespace sauvegardeur_xml_test

using namespace sauvegardeur_xml_test;

TEST(SauvegardeurXML, FormeEcrite) {
  TProprietes p;
  p.Ajouter(u"debug", false);
  // The dot separates levels: the part before it becomes a nested Proprietes element and the part
  // after it the name of the value inside.
  p.Ajouter(u"tracetacheauto.niveauarchivagebase", 1);
  EXPECT_EQ(
      EcrireSX(p),
      u"<Options><Boolean nom=\"debug\" val=\"0\"/><Proprietes nom=\"tracetacheauto\"><Integer "
      u"nom=\"niveauarchivagebase\" val=\"1\"/></Proprietes></Options>");
  TProprietes s;
  TProprietes::TypeByteSet e{};
  // The first and last of the 32 bytes are set to fix the order of the text: "01", then 30 zero
  // bytes as 60 digits, then "80".
  e[0] = 1;
  e[31] = 0x80;
  s.Ajouter(u"e", e);
  const UString x = EcrireSX(s);
  EXPECT_NE(x.find(u">01" + UString(60, u'0') + u"80<"), UString::npos) << VersUtf8(x);
}

TEST(SauvegardeurXML, ChaqueGenreRelu) {
  TProprietes p;
  p.Ajouter(u"i", int32_t(-7));
  // 4000000000 is beyond a signed 32-bit integer (at most 2147483647), so it comes back intact
  // only if the unsigned kind is kept.
  p.Ajouter(u"c", uint32_t(4000000000u));
  p.Ajouter(u"g", int64_t(-9000000000));
  p.Ajouter(u"x", 1.5e300L);
  // The C++ type picks the kind: a double is stored as a TDateTime, a long double, as on the line
  // above, as an Extended.
  p.Ajouter(u"d", 45000.25);
  p.Ajouter(u"t", u"a<&>\"b\r\nc\nd");
  p.Ajouter(u"b", true);
  // The length is given because the first byte is zero and would end a C string.
  p.AjouterBlob(u"o", "\x00\xFF", 2);
  p.AjouterBlob(u"vide", nullptr, 0);
  p.AjouterSet(u"s.e", "\x05", 1);
  TProprietes r;
  LireSX(r, EcrireSX(p));
  EXPECT_EQ(r.Get(u"i", 0), -7);
  EXPECT_EQ(r.Get(u"c", 0u), 4000000000u);
  EXPECT_EQ(r.Get(u"g", int64_t(0)), -9000000000);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.Get(u"x", 0.0L)), 1.5e300);
  EXPECT_EQ(r.Get(u"d", 0.0), 45000.25);
  // The lone line feed comes back as CR LF while the existing CR LF is not doubled, so a text with
  // bare line feeds is not returned exactly as given.
  EXPECT_EQ(r.Get(u"t", u""), u"a<&>\"b\r\nc\r\nd");
  EXPECT_TRUE(r.Get(u"b", false));
  EXPECT_EQ(r.GetBlob(u"o"), (TProprietes::TypeBlob{0, 0xFF}));
  EXPECT_TRUE(r.GetBlob(u"vide").empty());
  uint8_t e = 0;
  // The buffer size matches the single byte stored. The value 5 has bits 0 and 2 set.
  EXPECT_TRUE(r.GetSet(u"s.e", &e, 1));
  EXPECT_EQ(e, 5);
}

TEST(SauvegardeurXML, ToutGenreAuxLimitesFaitLAllerRetour) {
  TProprietes p;
  p.Ajouter(u"n.imin", std::numeric_limits<int32_t>::min());
  p.Ajouter(u"n.imax", std::numeric_limits<int32_t>::max());
  p.Ajouter(u"n.cmax", std::numeric_limits<uint32_t>::max());
  p.Ajouter(u"n.gmin", std::numeric_limits<int64_t>::min());
  p.Ajouter(u"n.gmax", std::numeric_limits<int64_t>::max());
  p.Ajouter(u"r.x", 0.1L);
  p.Ajouter(u"r.d", 46000.5);  // a TDateTime
  p.AjouterBlob(u"o.vide", nullptr, 0);
  p.AjouterBlob(u"o.trois", "\x00\x7F\xFF", 3);
  // These characters take two, three and four bytes in UTF-8, the last being a surrogate pair in
  // UTF-16.
  p.Ajouter(u"t", u"é\u20AC😀");
  p.Ajouter(u"b", false);
  TProprietes::TypeByteSet LSet{};
  LSet[0] = 1;
  LSet[31] = 0x80;
  p.Ajouter(u"s", LSet);
  const UString LXml = EcrireSX(p);
  TProprietes r;
  LireSX(r, LXml);
  // Writing the tree that was read must give the same text again, so reading and writing agree on
  // order and form as well as on values.
  EXPECT_EQ(EcrireSX(r), LXml);
  // The walk follows the original tree, so a property lost on the way raises in GetAvecException
  // instead of being passed over.
  for (auto e = p.GetEnumerator(); e.MoveNext();)
    EXPECT_TRUE(r.GetAvecException(e.GetCurrent().PathProp) == e.GetCurrent().ValeurProp)
        << VersUtf8(e.GetCurrent().PathProp);
  // Both are plain decimal numbers in the file. The element name alone keeps the two kinds apart,
  // so it has to be honoured on reading.
  EXPECT_EQ(r.GetAvecException(u"r.x").TypeProp(), TProprietes::tvExtended);
  EXPECT_EQ(r.GetAvecException(u"r.d").TypeProp(), TProprietes::tvTDateTime);
}

// The float texts: at most 15 significant digits, "." separator, "E" only
// past the general format's switch-over points (10^15 and 10^-5).
TEST(SauvegardeurXML, TexteDesReels) {
  struct TCas {
    double Valeur;
    const char16_t* Texte;
  };
  // The rows lie on both sides of each boundary. 123456789012345 has 15 digits and stays as it is;
  // 1234567890123456 has 16, so it is rounded and takes an exponent, 1.23456789012346E15. Likewise
  // 0.0001 stays plain and 0.00001 becomes 1E-5.
  const TCas LCas[] = {
      {0.1, u"0.1"},
      {1.0 / 3, u"0.333333333333333"},
      {-2.5, u"-2.5"},
      {0, u"0"},
      {123456789012345.0, u"123456789012345"},
      {999999999999999.0, u"999999999999999"},
      {1e15, u"1E15"},
      {1234567890123456.0, u"1.23456789012346E15"},
      {0.0001, u"0.0001"},
      {0.00012345, u"0.00012345"},
      {0.00001, u"1E-5"},
      {-1.5e-7, u"-1.5E-7"},
      {1.5e300, u"1.5E300"},
      {45000.25, u"45000.25"},
  };
  for (const auto& c : LCas) {
    TProprietes p;
    // The same number is stored as both real kinds, and both must give the same text. Widening 0.1
    // to long double keeps the error of the double, which rounding to 15 digits removes.
    p.Ajouter(u"x", static_cast<long double>(c.Valeur));
    p.Ajouter(u"d", c.Valeur);
    const UString x = EcrireSX(p);
    const UString LVal = u"val=\"" + UString(c.Texte) + u"\"";
    EXPECT_NE(x.find(u"<Extended nom=\"x\" " + LVal), UString::npos) << VersUtf8(x);
    EXPECT_NE(x.find(u"<TDateTime nom=\"d\" " + LVal), UString::npos) << VersUtf8(x);
  }
}

TEST(SauvegardeurXML, ValeursLues) {
  struct TCas {
    const char16_t* Xml;
    TProprietes::TypeValeurProp Attendue;
  };
  // Reading is lenient here. Any non-zero number is true, and True is accepted in any of the cases
  // shown. 4294967297 is 2^32 + 1 and keeps its low 32 bits, 1. The set "01zz" stops at the first
  // pair that is not hexadecimal, leaving the other bytes zero. In the blob "ABC" the odd last
  // digit is dropped, leaving the byte AB. A namespace prefix on the element is ignored.
  const TCas LCas[] = {
      {u"<Boolean nom=\"v\" val=\"1\"/>", true},
      {u"<Boolean nom=\"v\" val=\"True\"/>", true},
      {u"<Boolean nom=\"v\" val=\"false\"/>", false},
      {u"<Boolean nom=\"v\" val=\"-1\"/>", true},
      {u"<Cardinal nom=\"v\" val=\"4294967297\"/>", 1u},
      {u"<String nom=\"v\"/>", u""},
      {u"<Set nom=\"v\">01zz</Set>", TProprietes::TypeByteSet{1}},
      {u"<Blob nom=\"v\">ABC</Blob>", TProprietes::TypeBlob{0xAB}},
      {u"<x:Integer xmlns:x=\"urn:x\" nom=\"v\" val=\"3\"/>", 3},
  };
  for (const auto& c : LCas) {
    TProprietes r;
    LireSX(r, UString(u"<Options>") + c.Xml + u"</Options>");
    EXPECT_TRUE(r.GetAvecException(u"v") == c.Attendue) << VersUtf8(c.Xml);
  }
}

TEST(SauvegardeurXML, FautesDuFichier) {
  struct TCas {
    const char16_t* Xml;
    const char16_t* Message;
  };
  // Each row starts with a valid "a", then brings one fault. Element names depend on case, so
  // "integer" is unknown, while property names do not, so "A" repeats "a". 3000000000 is a number
  // but exceeds 2147483647, and gets the same message as "12x". A comma is not a decimal
  // separator.
  const TCas LCas[] = {
      {u"<Integer nom=\"a\" val=\"1\"/><integer nom=\"v\" val=\"1\"/>",
       u"Tag de type inconnu : integer"},
      {u"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"v\" val=\"12x\"/>",
       u"'12x' n'est pas une valeur entière correcte"},
      {u"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"v\" val=\"3000000000\"/>",
       u"'3000000000' n'est pas une valeur entière correcte"},
      {u"<Integer nom=\"a\" val=\"1\"/><Extended nom=\"v\" val=\"1,5\"/>",
       u"'1,5' n'est pas une valeur en virgule flottante correcte"},
      {u"<Integer nom=\"a\" val=\"1\"/><Boolean nom=\"v\" val=\"oui\"/>",
       u"'oui' n'est pas une valeur booléenne"},
      {u"<Integer nom=\"a\" val=\"1\"/><Integer nom=\"A\" val=\"2\"/>",
       u"La liste de chaînes n'autorise pas les doublons"},
  };
  for (const auto& c : LCas) {
    TProprietes r;
    // This property is not in the file. Its absence after the failed read shows that the target is
    // emptied before reading and not restored on a fault.
    r.Ajouter(u"ancienne", 1);
    try {
      LireSX(r, UString(u"<Options>") + c.Xml + u"</Options>");
      ADD_FAILURE() << VersUtf8(c.Xml);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    // The target was emptied first and keeps what was read before the fault.
    EXPECT_FALSE(r.ProprieteExiste(u"ancienne"));
    EXPECT_EQ(r.Get(u"a", 0), 1);
  }
  UString LProfond;
  // One hundred nested levels of well-formed XML are past the depth the reader accepts. It must
  // raise its own exception and not go on descending.
  for (int k = 0; k < 100; ++k) LProfond += u"<Proprietes nom=\"p\">";
  for (int k = 0; k < 100; ++k) LProfond += u"</Proprietes>";
  TProprietes r;
  EXPECT_THROW(LireSX(r, u"<Options>" + LProfond + u"</Options>"), EExceptionSauvegardeurXML);
}

TEST(SauvegardeurXML, MettreAJourGardeLesInconnues) {
  TProprietes LReference, LInconnues;
  // The reference tree defines which names are known. It holds "a" but not "z", so the file's "a"
  // updates it from 1 to 5 and "z" goes to the separate tree.
  LReference.Ajouter(u"a", 1);
  TDocumentXML d;
  d.ChargerTexte(
      u"<Options><Integer nom=\"a\" val=\"5\"/><Integer nom=\"z\" val=\"6\"/></Options>");
  TSauvegardeurXML::MettreAJourXML(LReference, d.DocumentElement(), &LInconnues);
  EXPECT_EQ(LReference.Get(u"a", 0), 5);
  EXPECT_FALSE(LReference.ProprieteExiste(u"z"));
  // Exactly one property: the known "a" must not be copied among the unknown ones as well.
  EXPECT_EQ(LInconnues.NbProprietes(), 1);
  EXPECT_EQ(LInconnues.Get(u"z", 0), 6);
}

}  // namespace tessaron
