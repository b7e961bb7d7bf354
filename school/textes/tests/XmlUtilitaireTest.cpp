// Reading and building XML documents: iteration by name, typed attributes
// with their defaults, node texts, one-line node texts, and saving under
// the data folder only.
#include <gtest/gtest.h>

#include <filesystem>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/textes/XmlUtilitaire.h"

namespace tessaron {
namespace {

using X = TXmlUtilitaire;

// Failures compared in UTF-8 print as readable text.
std::string TexteXU(UStringView s) {
  return VersUtf8(s);
}

// The three nom nodes are not neighbours, and the text of texte mixes a bare line feed with a
// carriage return and line feed pair; the tests below depend on both.
const char16_t* KDocument =
    u"<racine>\n"
    u"  <nom v=\"1\"/>\n"
    u"  <autre/>\n"
    u"  <nom v=\"2\"/>\n"
    u"  <texte a=\"12\" b=\"-3\" c=\"TRUE\" d=\"x\">ligne 1\nligne 2\r\nligne 3</texte>\n"
    u"  <vide/>\n"
    u"  <nom v=\"3\"/>\n"
    u"</racine>";

TEST(XmlUtilitaire, ParcoursParNom) {
  TXmlUtilitaireDonnee d(KDocument);
  TNoeudXML LRacine;
  // GetRacine answers false when it found a root.
  ASSERT_FALSE(d.GetRacine(LRacine));
  std::vector<UString> LVus;
  TNoeudXML n;
  // GetNext moves n to the next child of that name, passing over autre, texte and vide, and leaves
  // it nil after the last one, which ends the loop.
  for (X::GetFirst(n, LRacine, u"nom"); n; X::GetNext(n, LRacine, u"nom"))
    LVus.push_back(n.Attribut(u"v"));
  EXPECT_EQ(LVus, (std::vector<UString>{u"1", u"2", u"3"}));
  X::GetFirst(n, TNoeudXML(), u"nom");
  EXPECT_TRUE(n.EstNil());
  X::GetFirst(n, LRacine, u"Nom");  // names are exact
  EXPECT_TRUE(n.EstNil());

  EXPECT_EQ(X::GetNbrNoeuds(LRacine, u"nom"), 3);
  // An empty name matches children of any name: three nom, autre, texte and vide make 6.
  EXPECT_EQ(X::GetNbrNoeuds(LRacine, u""), 6);  // blank texts do not count
  EXPECT_EQ(X::GetNbrNoeuds(TNoeudXML(), u""), 0);
  EXPECT_TRUE(X::Existe(LRacine, u"autre"));
  EXPECT_TRUE(X::Existe(LRacine, u""));
  EXPECT_FALSE(X::Existe(LRacine, u"absent"));
  // Existe asks only whether the node is there, ExisteContenu whether it holds something: vide is
  // present but has no content.
  EXPECT_TRUE(X::ExisteContenu(LRacine, u"texte"));
  EXPECT_FALSE(X::ExisteContenu(LRacine, u"vide"));
  EXPECT_TRUE(X::ExisteNoeudsEnfants(LRacine));
  TNoeudXML LVide;
  ASSERT_TRUE(X::GetNoeud(LVide, LRacine, u"vide"));
  EXPECT_FALSE(X::ExisteNoeudsEnfants(LVide));

  UString LTexte = u"avant";
  EXPECT_TRUE(X::GetNoeudTexte(LTexte, LRacine, u"texte"));
  // The bare line feed after "ligne 1" comes out as a pair, and the pair after "ligne 2" is not
  // doubled.
  EXPECT_EQ(LTexte, u"ligne 1\r\nligne 2\r\nligne 3");
  // A failed read also empties the output, so no earlier text survives in it.
  EXPECT_FALSE(X::GetNoeudTexte(LTexte, LRacine, u"absent"));
  EXPECT_EQ(LTexte, u"");
}

TEST(XmlUtilitaire, AttributsTypes) {
  TXmlUtilitaireDonnee d(KDocument);
  TNoeudXML r;
  d.GetRacine(r);
  // The result of a getter tells whether the attribute is present, not whether its text converts:
  // d="x" returns true with 0 and false as values. "-3" reads as 0 for a cardinal and -3 for an
  // integer, and "TRUE" is accepted in capitals.
  const struct {
    const char16_t* Noeud;
    const char16_t* Attribut;
    bool Present;
    uint32_t Cardinal;
    int32_t Integer;
    bool Booleen;
  } LCas[] = {
      {u"texte", u"a", true, 12, 12, false},    {u"texte", u"b", true, 0, -3, false},
      {u"texte", u"c", true, 0, 0, true},       {u"texte", u"d", true, 0, 0, false},
      {u"texte", u"absent", false, 0, 0, true},  // a missing Boolean is true
      {u"absent", u"a", false, 0, 0, true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(TexteXU(UString(c.Noeud) + u"@" + c.Attribut));
    // The outputs start from values that differ from the expected ones (77, the opposite Boolean),
    // so a getter that left its output untouched would fail the test.
    uint32_t n = 77;
    int32_t i = 77;
    bool b = !c.Booleen;
    UString s = u"avant";
    EXPECT_EQ(X::GetAttribut(s, r, c.Noeud, c.Attribut), c.Present);
    if (!c.Present) {
      EXPECT_EQ(s, u"");
    }
    EXPECT_EQ(X::GetCardinalAttribut(n, r, c.Noeud, c.Attribut), c.Present);
    EXPECT_EQ(n, c.Cardinal);
    EXPECT_EQ(X::GetIntegerAttribut(i, r, c.Noeud, c.Attribut), c.Present);
    EXPECT_EQ(i, c.Integer);
    EXPECT_EQ(X::GetBooleanAttribut(b, r, c.Noeud, c.Attribut), c.Present);
    EXPECT_EQ(b, c.Booleen);
  }
}

TEST(XmlUtilitaire, ConstructionEtTexteSurUneLigne) {
  TXmlUtilitaireDonnee d(u"");
  TNoeudXML r;
  EXPECT_TRUE(d.GetRacine(r));  // no root: true
  EXPECT_EQ(d.NoeudToStr(u"x"), u"");
  r = d.CreerRacine(u"Racine");
  TNoeudXML LEnfant = X::AjouterNoeud(r, u"enfant");
  // With a name, the attribute goes to the child of r so named; with an empty name, as for b
  // below, it goes to the node itself.
  EXPECT_TRUE(X::AjouterAttribut(r, u"enfant", u"n", TValeurAttributXml(int64_t(5))));
  EXPECT_TRUE(X::AjouterAttribut(r, u"enfant", u"d", TValeurAttributXml(2.5)));
  EXPECT_TRUE(X::AjouterAttribut(LEnfant, u"", u"b", TValeurAttributXml(true)));
  EXPECT_TRUE(X::AjouterAttribut(r, u"enfant", u"t", TValeurAttributXml(UString(u"a<b"))));
  // A missing child is not created for the attribute; the call returns false.
  EXPECT_FALSE(X::AjouterAttribut(r, u"absent", u"n", TValeurAttributXml(int64_t(1))));
  X::CreerNoeudTexte(LEnfant, u"t", u"x & y");
  X::CreerNoeudCDATA(LEnfant, u"c", u"<brut>");
  // AjouterNoeud returns the node it adds, so the inner call makes n1 and the outer one puts n2
  // inside it.
  TNoeudXML LImbrique = X::AjouterNoeud(X::AjouterNoeud(LEnfant, u"n1"), u"n2");
  X::CreerNoeudTexte(LImbrique, u"n3", u"");
  X::AjouterNoeud(r, u"autre");
  // Attributes keep the order in which they were added, and 2.5 is written with a decimal comma.
  // Text is escaped while CDATA is kept raw, and the empty n3 is written with both its tags.
  EXPECT_EQ(
      TexteXU(d.NoeudToStr(u"enfant")),
      "<enfant n=\"5\" d=\"2,5\" b=\"true\" t=\"a&lt;b\"><t>x &amp; y</t><c><![CDATA[<brut>]]></c>"
      "<n1><n2><n3></n3></n2></n1></enfant>");
  EXPECT_EQ(d.NoeudToStr(u"absent"), u"");

  X::DetruireNoeud(r, u"autre");
  EXPECT_FALSE(X::Existe(r, u"autre"));
  // An empty name destroys the node itself, here n2 with its n3, which leaves n1 without children.
  X::DetruireNoeud(LImbrique, u"");
  TNoeudXML n1;
  ASSERT_TRUE(X::GetNoeud(n1, LEnfant, u"n1"));
  EXPECT_FALSE(X::ExisteNoeudsEnfants(n1));

  // The whole document, and a parse of it.
  TXmlUtilitaireDonnee LRelu(d.Str());
  // The saved text parses back to the same enfant node, so the escapes and the CDATA section
  // survive a round trip.
  EXPECT_EQ(LRelu.NoeudToStr(u"enfant"), d.NoeudToStr(u"enfant"));
}

TEST(XmlUtilitaire, CaracteresDeControleRetiresAvantLAnalyse) {
  // The null character is added on its own because a string built from a literal ends at the first
  // null. The \x01 must also end its literal: a following c would be read as another hexadecimal
  // digit.
  const UString LTexte = UString(u"<a>b\x01") + char16_t(0) + u"c\x7F</a>";
  TXmlUtilitaireDonnee d(LTexte);
  TNoeudXML r;
  ASSERT_FALSE(d.GetRacine(r));
  UString s;
  X::GetNoeudTexte(s, r, u"");
  EXPECT_EQ(s, u"bc");
  // Badly nested tags raise from the constructor, so no document object results.
  EXPECT_THROW(TXmlUtilitaireDonnee(u"<a><b></a>"), EXMLDocError);
  // No entity of a document type is expanded.
  TXmlUtilitaireDonnee LEntite(u"<!DOCTYPE a [<!ENTITY e \"EXPANSE\">]><a>&e;</a>");
  // The document type does not prevent the parse: the root is there, only the entity's text is
  // absent from the content.
  ASSERT_FALSE(LEntite.GetRacine(r));
  X::GetNoeudTexte(s, r, u"");
  EXPECT_EQ(s.find(u"EXPANSE"), UString::npos);
}

TEST(XmlUtilitaire, TailleCorrecte) {
  // A negative maximum selects the default: -1 with 5 cuts to "abcde". A maximum of 0 means no
  // limit, and 20 exceeds the 8 characters, so both leave the text whole. The result is true even
  // when the text was cut.
  const struct {
    int32_t Max;
    int32_t Defaut;
    const char16_t* Attendu;
  } LCas[] = {{3, 5, u"abc"}, {-1, 5, u"abcde"}, {0, 2, u"abcdefgh"}, {20, 2, u"abcdefgh"}};
  for (const auto& c : LCas) {
    UString s = u"abcdefgh";
    EXPECT_TRUE(X::EstTailleCorrecte(s, c.Max, c.Defaut));
    EXPECT_EQ(s, c.Attendu);
  }
}

// Minimal application information whose useful answer is the data folder, the one under which
// Sauver writes.
class TInformationXU : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationXU, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  explicit TInformationXU(UString ADossier)
      : TObjetInterfacable(true), FDossier(std::move(ADossier)) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
  UString GetRepertoireDonnees() override { return FDossier; }

 private:
  UString FDossier;
};

class XmlUtilitaireSauver : public essai::DossierEssai {};

TEST_F(XmlUtilitaireSauver, DansLeDossierDeDonneesSeulement) {
  // Must be registered before Sauver is called, since the document itself is given only a relative
  // folder.
  TInscriptionExtensions LInfo(
      IInformationApplication::IID,
      IPtr<IInterface>(Nouveau<TInformationXU>(CheminU("donnees") + u"/")));
  TXmlUtilitaireDonnee d(u"<Liste><a/></Liste>");
  d.Sauver(u"sous/dossier");
  // The file takes its name from the root element, Liste, and the missing folders are created. The
  // content starts with a UTF-8 byte order mark and ends with a line break pair.
  EXPECT_EQ(Lire("donnees/sous/dossier/Liste.xml"), "\xEF\xBB\xBF<Liste><a/></Liste>\r\n");
  // A step up, an absolute path, and a path that first enters a folder and then climbs above the
  // start. Sauver raises nothing for them.
  for (const char16_t* LRefuse : {u"../dehors", u"/tmp/absolu", u"a/../../dehors"}) {
    SCOPED_TRACE(TexteXU(LRefuse));
    d.Sauver(LRefuse);
  }
  EXPECT_FALSE(Existe("dehors"));
  EXPECT_FALSE(Existe("dehors/Liste.xml"));
  // No root: nothing written.
  TXmlUtilitaireDonnee(u"").Sauver(u"vide");
  // Even the target folder is not created.
  EXPECT_FALSE(Existe("donnees/vide"));
}

TEST_F(XmlUtilitaireSauver, DocumentLuDUnFichier) {
  Ecrire("f.xml", "<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?><r><x/></r>");
  // With true, the text starts with a declaration of version 1.0 and UTF-8, which replaces the 1.1
  // and ISO-8859-1 of the file.
  TXmlUtilitaireDonnee LDeclare(CheminU("f.xml"), true);
  EXPECT_EQ(TexteXU(LDeclare.Str()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r><x/></r>\r\n");
  TXmlUtilitaireDonnee LTel(CheminU("f.xml"), false);
  EXPECT_EQ(TexteXU(LTel.NoeudToStr(u"x")), "<x/>");
  // A file that does not exist raises nothing: the document merely has no root, and CreerRacine
  // can then start it.
  TXmlUtilitaireDonnee LAbsent(CheminU("absent.xml"), true);
  TNoeudXML r;
  EXPECT_TRUE(LAbsent.GetRacine(r));
  LAbsent.CreerRacine(u"Neuf");
  EXPECT_EQ(TexteXU(LAbsent.Str()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Neuf/>\r\n");
}

}  // namespace
}  // namespace tessaron
