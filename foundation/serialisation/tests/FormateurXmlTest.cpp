// The XML text formatter: the bytes it writes, the values it reads back,
// and its three failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/FormateurXml.h"

namespace tessaron {
namespace test_formateur_xml {

constexpr char KEntete[] = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Octets(TMemoryStream& AFlux) {
  return {AFlux.Octets().begin(), AFlux.Octets().end()};
}

// A reader over the bytes.
IPtr<TFormateurXml> Lecteur(const std::string& AOctets) {
  auto* f = new TMemoryStream(std::vector<uint8_t>(AOctets.begin(), AOctets.end()));
  return Nouveau<TFormateurXml>(f, UString(), true);
}

UString MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(rien)";
}

TEST(FormateurXml, EcritLesBalisesEtEchappeLesChaines) {
  auto* f = new TMemoryStream();
  auto x = Nouveau<TFormateurXml>(f, UString(), true);
  x->DebutElementEcriture(u"ROOT");
  x->EcrireString(u"a<b&c");
  x->FinElementEcriture();
  EXPECT_EQ(Octets(*f), std::string(KEntete) + "<ROOT>a&lt;b&amp;c</ROOT>");
}

TEST(FormateurXml, ValeursRelues) {
  auto* f = new TMemoryStream();
  auto x = Nouveau<TFormateurXml>(f, UString(), true);
  x->DebutElementEcriture(u"R");
  EcrireElement(x.get(), u"N", [&] { x->EcrireCardinal(4000000000u); });
  EcrireElement(x.get(), u"D", [&] { x->EcrireDateHeure(TDateTime(45000.5)); });
  EcrireElement(x.get(), u"S", [&] { x->EcrireString(u"\"l'été\" > <hiver> & co"); });
  EcrireElement(x.get(), u"V", [&] { x->EcrireString(u""); });
  EcrireElement(x.get(), u"I", [&] { x->EcrireInteger(-7); });
  x->FinElementEcriture();
  const std::string LOctets = Octets(*f);
  EXPECT_NE(LOctets.find("<D>2023-03-15T12:00:00</D>"), std::string::npos) << LOctets;
  EXPECT_NE(LOctets.find("<V></V>"), std::string::npos) << LOctets;

  auto r = Lecteur(LOctets);
  uint32_t n = 0;
  TDateTime d{};
  UString s = u"x", v = u"x";
  int32_t i = 0;
  r->DebutElementLecture(u"R");
  r->DebutElementLecture(u"N");
  r->LireCardinal(n);
  r->DebutElementLecture(u"D");
  r->LireDateHeure(d);
  r->DebutElementLecture(u"S");
  r->LireString(s);
  // An empty element reads as an empty text and leaves the next element to come.
  r->DebutElementLecture(u"V");
  r->LireString(v);
  r->DebutElementLecture(u"I");
  r->LireInteger(i);
  EXPECT_EQ(n, 4000000000u);
  EXPECT_DOUBLE_EQ(d.Valeur, 45000.5);
  EXPECT_EQ(s, u"\"l'été\" > <hiver> & co");
  EXPECT_EQ(v, u"");
  EXPECT_EQ(i, -7);
}

TEST(FormateurXml, Echecs) {
  {
    auto x = Nouveau<TFormateurXml>(nullptr, UString(), true);
    x->DebutElementEcriture(u"A");
    x->FinElementEcriture();
    EXPECT_EQ(MessageDe([&] { x->FinElementEcriture(); }),
              u"Des balises XML ouvrantes et fermantes ne concordent pas.");
  }
  {
    auto r = Lecteur("<CARTE><DATECREATION>1</DATECREATION></CARTE>");
    r->DebutElementLecture(u"CARTE");
    EXPECT_EQ(MessageDe([&] { r->DebutElementLecture(u"CHEMIN"); }), u"Type de noeud inattendu");
    // The cursor stayed: the element is still there to read.
    r->DebutElementLecture(u"DATECREATION");
    EXPECT_EQ(MessageDe([&] { r->DebutElementLecture(u"APRES"); }), u"Type de noeud inattendu");
  }
  for (const char* t : {"pas du XML", "", "<A><B></A>"}) {
    auto r = Lecteur(t);
    EXPECT_EQ(MessageDe([&] { r->DebutElementLecture(u"A"); }), u"XML mal formé") << t;
    auto s = Lecteur(t);
    UString LTexte;
    EXPECT_EQ(MessageDe([&] { s->LireString(LTexte); }), u"XML mal formé") << t;
  }
}

}  // namespace test_formateur_xml
}  // namespace tessaron
