// Objects stored in an XML element under their meta-information name and
// recreated from it.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/serialisation/SerialisationXml.h"

namespace tessaron {

// A class that stores itself as attributes and a child element.
class TCoordonneesXml : public TObjetSerialisable, public virtual IFSSerialisableXml {
 public:
  TS_CLASSE(TCoordonneesXml, TObjetSerialisable)
  TS_INTERFACES(IFSSerialisableXml)
  explicit TCoordonneesXml(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // FX becomes an attribute and FNom the text of a child element. pugixml takes char text here,
  // hence the conversion to UTF-8.
  void SerialiserDansXml(pugi::xml_node ANoeud) override {
    ANoeud.append_attribute("x").set_value(FX);
    ANoeud.append_child("Nom").text().set(VersUtf8(FNom).c_str());
  }
  void DeserialiserDepuisXml(pugi::xml_node ANoeud) override {
    // A missing attribute or child gives an empty pugixml handle, so FX falls back to 0 and FNom
    // to an empty text without an error.
    FX = ANoeud.attribute("x").as_int();
    FNom = DepuisUtf8(ANoeud.child("Nom").text().as_string());
  }
  int FX = 0;
  UString FNom;
};
TS_DECLARER_CLASSE_SERIALISABLE(TCoordonneesXml);

// Serialisable, but not in XML.
class TSansXml : public TObjetSerialisable {
 public:
  TS_CLASSE(TSansXml, TObjetSerialisable)
  explicit TSansXml(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
};
// Declared on purpose: the name can be found, so a refusal must come from the lack of
// IFSSerialisableXml and not from an unknown class.
TS_DECLARER_CLASSE_SERIALISABLE(TSansXml);

namespace {

TEST(SerialisationXml, AllerRetourEgal) {
  auto LObjet = Nouveau<TCoordonneesXml>(true);
  LObjet->FX = 42;
  LObjet->FNom = u"Élève";
  pugi::xml_document LDocument;
  pugi::xml_node LNoeud = LDocument.append_child("Objet");
  TFSSerialisationXml::SerialiserDansXml(LNoeud, LObjet.get());
  // The attribute holds the upper-case name that the reader uses to choose the class.
  EXPECT_STREQ(LNoeud.attribute("metainfo").as_string(), "TCOORDONNEESXML");

  // Through the text of the document, as a settings file would hold it.
  std::ostringstream LTexte;
  LDocument.save(LTexte);
  pugi::xml_document LRelu;
  ASSERT_TRUE(LRelu.load_string(LTexte.str().c_str()));
  auto LCopie = TFSSerialisationXml::DeserialiserDepuisXml(LRelu.child("Objet"));
  auto* c = dynamic_cast<TCoordonneesXml*>(LCopie.get());
  ASSERT_NE(c, nullptr);
  // A different address proves that the reader built a new object rather than handing back the
  // first.
  EXPECT_NE(c, LObjet.get());
  EXPECT_EQ(c->FX, 42);
  EXPECT_EQ(c->FNom, u"Élève");
}

TEST(SerialisationXml, NilEtElementSansMetaInfo) {
  pugi::xml_document LDocument;
  pugi::xml_node LNoeud = LDocument.append_child("Objet");
  TFSSerialisationXml::SerialiserDansXml(LNoeud, nullptr);
  // Nil is stored as an untouched element, and an element without "metainfo" reads back as null.
  EXPECT_FALSE(LNoeud.first_attribute());
  EXPECT_FALSE(LNoeud.first_child());
  EXPECT_EQ(TFSSerialisationXml::DeserialiserDepuisXml(LNoeud), nullptr);
}

TEST(SerialisationXml, ConversionsRefusees) {
  pugi::xml_document LDocument;
  pugi::xml_node LNoeud = LDocument.append_child("Objet");
  IPtr<IInterface> LSansXml = Nouveau<TSansXml>(true);
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(LNoeud, LSansXml.get()), EInvalidCast);

  // The first name is unknown, the second is a declared class without XML support; both end in the
  // same exception type.
  for (const char* LNom : {"INCONNUE_XML", "TSANSXML"}) {
    // Appending would otherwise add a second attribute of the same name, and pugixml's lookup
    // returns the first. Removing an absent one does no harm.
    LNoeud.remove_attribute("metainfo");
    LNoeud.append_attribute("metainfo").set_value(LNom);
    EXPECT_THROW(TFSSerialisationXml::DeserialiserDepuisXml(LNoeud), EInvalidCast) << LNom;
  }
}

}  // namespace
}  // namespace tessaron
