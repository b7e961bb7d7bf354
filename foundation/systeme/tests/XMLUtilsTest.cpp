// XML reads and writes, the saved form, and the layouts of TXMLFormateur.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "essais/Textes.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {
namespace {

using essai::S;

// Parses a fixture. Malformed text throws EXMLDocError out of the test, so a badly typed fixture
// shows as a failure and not as an empty document. White space between tags is kept, which the
// layout tests below depend on.
TDocumentXML Document(const char16_t* ATexte) {
  TDocumentXML d;
  d.ChargerTexte(ATexte);
  return d;
}

// The serialisation of an element alone.
std::string X(const TNoeudXML& n) {
  // Gives the element without the XML declaration and without the final CR LF that d.Xml() adds,
  // so the expected strings below hold only the element's own layout.
  return S(n.Xml());
}

TEST(XMLUtils, LecturesAvecDefauts) {
  // The order of the children matters to the position checks further down: n, m, g, b, y, e, s, l.
  // The element s holds a text node followed by a CDATA section, so that the two can be read
  // apart.
  TDocumentXML d = Document(
      u"<r><n>12</n><m>12a</m><g> -7</g><b>TRUE</b><y>yes</y><e></e><s "
      u"a=\"x\">texte<![CDATA[c<d]]></s>"
      u"<l><i>1</i><i>2</i><i>3</i></l></r>");
  TNoeudXML r = d.DocumentElement();
  EXPECT_EQ(LireEntierXml(r, u"n", 5), 12);
  // The whole text must be a number: "12a" gives the default 5, not the leading 12. The leading
  // space of " -7" on the next line is accepted.
  EXPECT_EQ(LireEntierXml(r, u"m", 5), 5);
  EXPECT_EQ(LireEntierXml(r, u"g", 5), -7);
  EXPECT_EQ(LireEntierXml(r, u"absent", 5), 5);
  EXPECT_EQ(LireEntierXml(r, u"e", 5), 5);
  // Each default is the opposite of the expected value where the text decides. "TRUE" is accepted
  // whatever its case, and "yes" reads as false even with a default of true: only an absent or
  // empty element falls back to the default.
  EXPECT_TRUE(LireBooleenXml(r, u"b", false));
  EXPECT_FALSE(LireBooleenXml(r, u"y", true));
  EXPECT_TRUE(LireBooleenXml(r, u"e", true));
  EXPECT_FALSE(LireBooleenXml(r, u"absent", false));
  // Only the text node is returned; the CDATA content "c<d" is not joined to it and has to be read
  // through LireNoeudCDATA.
  EXPECT_EQ(LireChaineXml(r, u"s", u"d"), u"texte");
  EXPECT_EQ(LireChaineXml(r, u"absent", u"d"), u"d");
  EXPECT_EQ(LireChaineXml(r, u"s/@a", u"d"), u"x");
  EXPECT_EQ(LireValeurNoeud(r, u"s/@a"), u"x");
  EXPECT_EQ(LireValeurNoeud(r, u"s"), u"");
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(r, u"s"), u"a"), u"x");
  EXPECT_EQ(LireAttributXml(SelectionnerNoeud(r, u"s"), u"b"), u"");
  EXPECT_EQ(LireNoeudCDATA(r, u"s").Valeur(), u"c<d");
  EXPECT_TRUE(LireNoeudCDATA(r, u"n").EstNil());
  EXPECT_EQ(LireNoeudCDATA(SelectionnerNoeud(r, u"s"), u"").TypeNoeud(), CDATA_SECTION_NODE);
  EXPECT_TRUE(ExisteNoeud(r, u"l/i[2]"));
  EXPECT_FALSE(ExisteNoeud(r, u"l/i[4]"));
  EXPECT_EQ(SelectionnerNoeuds(r, u"l/i").size(), 3u);
  TNoeudXML LTrouve;
  EXPECT_TRUE(ChercherNoeud(r, u"//i[. = '3']", LTrouve));
  EXPECT_EQ(LireTexteNoeud(LTrouve), u"3");
  // With true only siblings of the same name are counted, with false all of them: e is the sixth
  // child of r but the first one named e, hence 6 and then 1 below.
  EXPECT_EQ(PositionNoeud(LTrouve, true), 3);
  EXPECT_EQ(PositionNoeud(SelectionnerNoeud(r, u"e"), false), 6);
  EXPECT_EQ(PositionNoeud(SelectionnerNoeud(r, u"e"), true), 1);
  // LTrouve still holds the node of the earlier search. A failed search must reset it to nil, or a
  // caller that ignores the result would go on with a stale node.
  EXPECT_FALSE(ChercherNoeud(r, u"absent", LTrouve));
  EXPECT_TRUE(LTrouve.EstNil());
  // A malformed XPath is an error, not a search without result, so it throws where an absent node
  // would give nil.
  EXPECT_THROW(SelectionnerNoeud(r, u"l/i["), EXMLDocError);
  // A nil starting node is accepted and gives the default, so reads can be chained on a node that
  // was not found.
  EXPECT_EQ(LireChaineXml(TNoeudXML(), u"x", u"d"), u"d");
}

TEST(XMLUtils, DocumentInvalideErreurClaire) {
  TDocumentXML d;
  try {
    d.ChargerTexte(u"<r><a></r>");
    ADD_FAILURE();
  } catch (const EXMLDocError& e) {
    // Only the prefix is compared, because what follows it is the detail of the particular fault.
    EXPECT_THAT(S(e.Message()), ::testing::StartsWith("Document XML invalide : "));
  }
  // After a failed load the document has no root: the part read before the fault is not kept.
  EXPECT_TRUE(d.DocumentElement().EstNil());
}

TEST(XMLUtils, LigneDeLaFauteDuDocument) {
  TDocumentXML d;
  // Starts at a value that neither outcome gives, so both checks prove that the call wrote it: 3
  // for the closing tag that does not match, on the third line, then 0 after a successful load.
  int32_t LLigne = -1;
  EXPECT_THROW(d.ChargerOctets("<r>\n  <a>\n  </b>\n</r>", &LLigne), EXMLDocError);
  EXPECT_EQ(LLigne, 3);
  d.ChargerOctets("<r>\n</r>", &LLigne);
  EXPECT_EQ(LLigne, 0);
}

TEST(XMLUtils, EcrituresEtAttributs) {
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"Parametres");
  AjouterElementXml(r, u"Nom", u"Lycée <Hugo> & Cie");
  AjouterElementXml(r, u"Vide", u"");
  AjouterElementXmlBooleen(r, u"Actif", true);
  AjouterElementXmlEntier(r, u"Port", -8080);
  // 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way would change the digits
  // in the expected text.
  TNoeudXML g = AjouterElementXmlInt64(r, u"Taille", 5000000000ll);
  AffecterAttributXml(g, u"Unite", UString(u"o"));
  AffecterAttributXml(g, u"N", int64_t(3));
  // A null value removes the attribute: N was written as 3 on the line before and is missing from
  // the expected Taille element.
  AffecterAttributXml(g, u"N", std::nullopt);
  AffecterAttributXml(g.PremierFils(), u"Ignore", UString(u"x"));  // a text node: nothing
  EXPECT_EQ(S(d.Xml()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parametres><Nom>Lycée &lt;Hugo&gt; "
            "&amp; Cie</Nom>"
            "<Vide/><Actif>true</Actif><Port>-8080</Port><Taille Unite=\"o\">5000000000</Taille>"
            "</Parametres>\r\n");
}

TEST(XMLUtils, EnregistrerAvecMarque) {
  TDocumentXML d = Document(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"é\"><v/></r>");
  TMemoryStream f;
  EnregistrerDocumentXml(d, f);
  const std::string LCorps =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r a=\"é\"><v/></r>\r\n";
  // The three bytes EF BB BF are the UTF-8 byte-order mark, expected because the stream was at
  // position 0. The first save leaves the position at the end, so the next one appends.
  EXPECT_EQ(std::string(f.Octets().begin(), f.Octets().end()), "\xEF\xBB\xBF" + LCorps);
  EnregistrerDocumentXml(d, f, u"utf-8");  // not at position 0: no mark
  EXPECT_EQ(std::string(f.Octets().begin(), f.Octets().end()), "\xEF\xBB\xBF" + LCorps + LCorps);
  TMemoryStream g;
  EnregistrerDocumentXml(d, g, u"UTF-16");
  // Stops the test here if the stream is too short, since the four checks below index its bytes
  // directly: the little-endian mark FF FE, then '<' in two bytes, low byte first.
  ASSERT_GE(g.GetSize(), 4);
  EXPECT_EQ(g.Octets()[0], 0xFF);
  EXPECT_EQ(g.Octets()[1], 0xFE);
  EXPECT_EQ(g.Octets()[2], '<');
  EXPECT_EQ(g.Octets()[3], 0);
  TMemoryStream h;
  EXPECT_THROW(EnregistrerDocumentXml(d, h, u"EBCDIC"), EXMLDocError);

  // What is read back is what was saved, the mark included.
  TMemoryStream u;
  EnregistrerDocumentXml(d, u);
  // Reading starts at the current position, which the save left at the end of the stream; without
  // this the load would find nothing to read.
  u.SetPosition(0);
  TDocumentXML r;
  r.ChargerFlux(u);
  EXPECT_EQ(S(r.Xml()), LCorps);
  // Two documents one after the other are not one document.
  f.SetPosition(0);
  // The stream holds the mark and then the same body twice, so a second declaration and a second
  // root follow the first root, which XML does not allow.
  EXPECT_THROW(r.ChargerFlux(f), EXMLDocError);
}

TEST(XMLUtils, LaMiseEnPageLueEstGardee) {
  const char16_t* LTexte =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- en-tête -->\r\n<Serveurs>\r\n\t<!-- "
      u"premier -->\r\n"
      u"\t<Serveur "
      u"Nom=\"a\">\r\n\t\t<Port>8080</Port>\r\n\t</Serveur>\r\n\t<Vide></Vide>\r\n</Serveurs>\r\n";
  TDocumentXML d = Document(LTexte);
  // The one difference allowed is the empty element written in its short form: the 13 characters
  // of "<Vide></Vide>" become "<Vide/>". Comments, TABs and line breaks must come back as they
  // were read.
  EXPECT_EQ(S(d.Xml()),
            S(UString(LTexte)).replace(S(UString(LTexte)).find("<Vide></Vide>"), 13, "<Vide/>"));
}

TEST(XMLUtils, ParametreDeRapportDErreur) {
  TDocumentXML d = Document(u"<r><x/></r>");
  TNoeudXML r = d.DocumentElement();
  bool v = true;
  EXPECT_FALSE(LireParamRapportErreur(v, r));
  EcrireParamRapportErreur(true, r);
  EXPECT_EQ(X(r), "<r><x/><TypeParamRapportErreur ActiveAuto=\"True\"/></r>");
  // Set to the opposite of the stored value, so that the check on v proves that the read assigned
  // it.
  v = false;
  EXPECT_TRUE(LireParamRapportErreur(v, r));
  EXPECT_TRUE(v);
  // The second write updates the existing element: the expected text still has a single
  // TypeParamRapportErreur, now with "False".
  EcrireParamRapportErreur(false, r);
  EXPECT_EQ(X(r), "<r><x/><TypeParamRapportErreur ActiveAuto=\"False\"/></r>");
  EXPECT_TRUE(LireParamRapportErreur(v, r));
  EXPECT_FALSE(v);
  // A value that is present but not a boolean must throw and not pass for false or for a missing
  // setting.
  SelectionnerNoeud(r, u"TypeParamRapportErreur").SetAttribut(u"ActiveAuto", u"oui");
  try {
    LireParamRapportErreur(v, r);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(S(e.Message()), "'oui' is not a valid boolean value");
  }
}

// ---- TXMLFormateur --------------------------------------------------------------------

TEST(TXMLFormateur, AjouterElementIndenteUneTabulationParNiveau) {
  TDocumentXML d = Document(u"<r></r>");
  TNoeudXML r = d.DocumentElement();
  EXPECT_EQ(TXMLFormateur::Indentation(r), 0);
  // Position -1 appends. As r was empty, the call adds both the line break and TAB before the new
  // element and the line break that puts the closing tag on its own line.
  TNoeudXML a = TXMLFormateur::AjouterElement(r, u"a", -1);
  EXPECT_EQ(X(r), "<r>\r\n\t<a/>\r\n</r>");
  EXPECT_EQ(TXMLFormateur::Indentation(a), 1);
  // A position beyond the last child also appends, before the line break that precedes the closing
  // tag.
  TXMLFormateur::AjouterElement(r, u"c", u"3", 99);
  EXPECT_EQ(X(r), "<r>\r\n\t<a/>\r\n\t<c>3</c>\r\n</r>");
  TXMLFormateur::AjouterElement(r, u"b", u"", SelectionnerNoeud(r, u"c"));
  EXPECT_EQ(X(r), "<r>\r\n\t<a/>\r\n\t<b></b>\r\n\t<c>3</c>\r\n</r>");
  TXMLFormateur::AjouterElement(r, u"debut", 1);  // positions count every child: 1 is <a/>
  EXPECT_EQ(X(r), "<r>\r\n\t<debut/>\r\n\t<a/>\r\n\t<b></b>\r\n\t<c>3</c>\r\n</r>");
  // The layout follows the depth of the parent: a is at level 1, so its children get two TABs and
  // its closing tag gets one.
  TXMLFormateur::AjouterElement(a, u"x", -1);
  TXMLFormateur::AjouterElement(a, u"y", -1);
  EXPECT_EQ(X(a), "<a>\r\n\t\t<x/>\r\n\t\t<y/>\r\n\t</a>");
  // An element of another document is copied, one of this document moved.
  TDocumentXML autre = Document(u"<z><w k=\"1\"><v/></w></z>");
  // A nil reference node means at the end. The copy keeps its own inner layout: v stays on the
  // same line as w and is not indented again.
  TXMLFormateur::AjouterElement(r, SelectionnerNoeud(autre.DocumentElement(), u"w"), TNoeudXML());
  EXPECT_TRUE(ExisteNoeud(autre.DocumentElement(), u"w"));
  EXPECT_THAT(X(r), ::testing::EndsWith("\r\n\t<c>3</c>\r\n\t<w k=\"1\"><v/></w>\r\n</r>"));
  EXPECT_THROW(TXMLFormateur::AjouterElement(a, r, TNoeudXML()), EXMLDocError);  // into itself
}

TEST(TXMLFormateur, Commentaires) {
  TDocumentXML d = Document(u"<?xml version=\"1.0\"?><r></r>");
  TNoeudXML r = d.DocumentElement();
  // XML forbids "--" inside a comment and "-" at its end, so the dashes are replaced by "=" and
  // the text keeps its length.
  TNoeudXML c = TXMLFormateur::AjouterCommentaire(r, u"a--b-");
  EXPECT_EQ(c.Valeur(), u"a==b=");
  TXMLFormateur::SupprimerElement(c);
  EXPECT_EQ(X(r), "<r>\r\n</r>");
  // A title is three comments of equal width, the middle one padded with spaces. The width shrinks
  // by 4 for each level: 89 at the document, 85 under the root, 81 one level deeper. "  Réseau  "
  // counts as 10 characters, so 75 spaces follow; é is one character there, although it takes two
  // bytes in UTF-8.
  TXMLFormateur::AjouterCommentaireTitre(r, u"Réseau", TNoeudXML());
  TNoeudXML p = TXMLFormateur::AjouterElement(r, u"Port", -1);
  TXMLFormateur::AjouterCommentaire(p, u"*");
  const std::string L85(85, '*');
  EXPECT_EQ(X(r), "<r>\r\n\t<!--" + L85 + "-->\r\n\t<!--  Réseau  " + std::string(85 - 10, ' ') +
                      "-->\r\n\t<!--" + L85 + "-->\r\n\t<Port>\r\n\t\t<!--" + std::string(81, '*') +
                      "-->\r\n\t</Port>\r\n</r>");
  // At the document's level the width is 89; the document keeps no text.
  TXMLFormateur::AjouterCommentaire(d.Document(), u"*", r);
  EXPECT_THAT(S(d.Xml()), ::testing::StartsWith("<?xml version=\"1.0\"?>\r\n<!--" +
                                                std::string(89, '*') + "-->\r\n<r>\r\n"));
}

TEST(TXMLFormateur, AjouterXML) {
  TDocumentXML d = Document(u"<r>\r\n\t<p/>\r\n</r>");
  TNoeudXML r = d.DocumentElement();
  // The fragment may have several top-level nodes. Its own white space between them is dropped and
  // each node is laid out on a line at the level of r.
  TXMLFormateur::AjouterXML(r, u"<a x=\"1\"/>\n  <!--note--><b>t</b>");
  EXPECT_EQ(X(r), "<r>\r\n\t<p/>\r\n\t<a x=\"1\"/>\r\n\t<!--note-->\r\n\t<b>t</b>\r\n</r>");
  const int32_t LFils = r.NombreFils();
  // The fragment starts with a valid element on purpose: inserting nodes before the whole fragment
  // has been parsed would leave c behind.
  EXPECT_THROW(TXMLFormateur::AjouterXML(r, u"<c/><a>"), EXMLDocError);
  EXPECT_EQ(r.NombreFils(), LFils);  // nothing added by the failed fragment
}

TEST(TXMLFormateur, UnFichierEditeSEnregistreAvecSaMiseEnPage) {
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"ListeServeurs");
  TXMLFormateur::AjouterCommentaireTitre(r, u"Serveurs", TNoeudXML());
  TNoeudXML l = TXMLFormateur::AjouterElement(r, u"Serveurs", -1);
  for (const char16_t* LNom : {u"Lycée", u"Collège", u"Annexe -- provisoire"}) {
    TXMLFormateur::AjouterCommentaire(l, u"serveur " + UString(LNom));
    TNoeudXML s = TXMLFormateur::AjouterElement(l, u"Serveur", -1);
    // Keeps the name up to the first space: "Annexe -- provisoire" gives "Annexe". Without a space
    // find returns npos and substr takes the whole name.
    s.SetAttribut(u"Nom", UString(LNom).substr(0, UString(LNom).find(u' ')));
    TXMLFormateur::AjouterElement(s, u"Port", u"49300", -1);
  }
  // The comment "serveur Lycée" goes too, because the next Serveur has a comment of its own.
  TXMLFormateur::SupprimerElement(SelectionnerNoeud(l, u"Serveur[@Nom='Lycée']"));
  // Collège and Annexe are left, in that order, so the sort must swap them and return true. Each
  // takes its comment along, as the saved text shows.
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(l, u"Nom"));
  TMemoryStream f;
  EnregistrerDocumentXml(d, f);
  const std::string L85(85, '*');
  EXPECT_EQ(std::string(f.Octets().begin(), f.Octets().end()),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ListeServeurs>\r\n"
            "\t<!--" +
                L85 +
                "-->\r\n"
                "\t<!--  Serveurs  " +
                std::string(85 - 12, ' ') +
                "-->\r\n"
                "\t<!--" +
                L85 +
                "-->\r\n"
                "\t<Serveurs>\r\n"
                "\t\t<!--serveur Annexe == provisoire-->\r\n"
                "\t\t<Serveur Nom=\"Annexe\">\r\n\t\t\t<Port>49300</Port>\r\n\t\t</Serveur>\r\n"
                "\t\t<!--serveur Collège-->\r\n"
                "\t\t<Serveur Nom=\"Collège\">\r\n\t\t\t<Port>49300</Port>\r\n\t\t</Serveur>\r\n"
                "\t</Serveurs>\r\n"
                "</ListeServeurs>\r\n");
}

// One deletion: the document before, the path of the element to delete relative to the root, and
// the root's expected serialisation, in UTF-8.
struct CasSuppression {
  const char16_t* Avant;
  const char16_t* XPath;
  const char* Apres;
};

TEST(TXMLFormateur, SupprimerElement) {
  const CasSuppression LCas[] = {
      // The only child: CR LF and the parent's TABs remain.
      {u"<r>\r\n\t<a/>\r\n</r>", u"a", "<r>\r\n</r>"},
      {u"<r>\r\n\t<p>\r\n\t\t<a/>\r\n\t</p>\r\n</r>", u"p/a", "<r>\r\n\t<p>\r\n\t</p>\r\n</r>"},
      {u"<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>", u"b", "<r>\r\n\t<a/>\r\n\t<c/>\r\n</r>"},
      // The last child without text after it.
      {u"<r>\r\n\t<a/>\r\n\t<b/></r>", u"b", "<r>\r\n\t<a/>\r\n</r>"},
      // A comment before the element goes with it when the next element has its own.
      {u"<r>\r\n\t<!--A-->\r\n\t<a/>\r\n\t<!--B-->\r\n\t<b/>\r\n</r>", u"a",
       "<r>\r\n\t<!--B-->\r\n\t<b/>\r\n</r>"},
      // ... and stays, heading what follows, when the next element has none.
      {u"<r>\r\n\t<!--A-->\r\n\t<a/>\r\n\t<b/>\r\n</r>", u"a",
       "<r>\r\n\t<!--A-->\r\n\t<b/>\r\n</r>"},
      // A comment after a first element without text before it goes with it.
      {u"<r><a/>\r\n\t<!--B-->\r\n\t<b/>\r\n</r>", u"a", "<r>\r\n\t<b/>\r\n</r>"},
  };
  for (const auto& c : LCas) {
    // Each case parses its own document, since the deletion changes the tree; the text before is
    // printed with a failure to tell which case it was.
    TDocumentXML d = Document(c.Avant);
    TXMLFormateur::SupprimerElement(SelectionnerNoeud(d.DocumentElement(), c.XPath));
    EXPECT_EQ(X(d.DocumentElement()), c.Apres) << S(c.Avant);
  }
}

TEST(TXMLFormateur, MonterEtDescendre) {
  {
    TDocumentXML d = Document(u"<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>");
    TNoeudXML r = d.DocumentElement();
    // The first argument is the element moved, the second the one it is placed in front of;
    // DescendreElement below places it after its reference.
    TXMLFormateur::MonterElement(SelectionnerNoeud(r, u"c"), SelectionnerNoeud(r, u"a"));
    EXPECT_EQ(X(r), "<r>\r\n\t<c/>\r\n\t<a/>\r\n\t<b/>\r\n</r>");
    TXMLFormateur::DescendreElement(SelectionnerNoeud(r, u"c"), SelectionnerNoeud(r, u"b"));
    EXPECT_EQ(X(r), "<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>");
    TXMLFormateur::DescendreElement(SelectionnerNoeud(r, u"a"), SelectionnerNoeud(r, u"b"));
    EXPECT_EQ(X(r), "<r>\r\n\t<b/>\r\n\t<a/>\r\n\t<c/>\r\n</r>");
  }
  {
    // Each element with its comment: the comments move with them.
    TDocumentXML d = Document(
        u"<r>\r\n\t<!--A-->\r\n\t<a/>\r\n\t<!--B-->\r\n\t<b/>\r\n\t<!--C-->\r\n\t<c/>\r\n</r>");
    TNoeudXML r = d.DocumentElement();
    // The comment A belongs to the reference element, so c and its comment must land before A.
    // Inserting right before a would put them between A and a, and A would then head c.
    TXMLFormateur::MonterElement(SelectionnerNoeud(r, u"c"), SelectionnerNoeud(r, u"a"));
    EXPECT_EQ(
        X(r),
        "<r>\r\n\t<!--C-->\r\n\t<c/>\r\n\t<!--A-->\r\n\t<a/>\r\n\t<!--B-->\r\n\t<b/>\r\n</r>");
    TXMLFormateur::DescendreElement(SelectionnerNoeud(r, u"c"), SelectionnerNoeud(r, u"b"));
    EXPECT_EQ(
        X(r),
        "<r>\r\n\t<!--A-->\r\n\t<a/>\r\n\t<!--B-->\r\n\t<b/>\r\n\t<!--C-->\r\n\t<c/>\r\n</r>");
  }
}

TEST(TXMLFormateur, TrierNoeudsFils) {
  {
    TDocumentXML d = Document(u"<r>\r\n\t<x n=\"b\"/>\r\n\t<x n=\"A\"/>\r\n\t<x n=\"c\"/>\r\n</r>");
    TNoeudXML r = d.DocumentElement();
    EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(r, u"n"));
    EXPECT_EQ(X(r), "<r>\r\n\t<x n=\"A\"/>\r\n\t<x n=\"b\"/>\r\n\t<x n=\"c\"/>\r\n</r>");
    // The result tells whether anything moved: a second sort of the same children finds them in
    // order and returns false.
    EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(r, u"n"));
  }
  {
    TDocumentXML d = Document(
        u"<r>\r\n\t<!--B-->\r\n\t<x n=\"b\"/>\r\n\t<!--A-->\r\n\t<x "
        u"n=\"a\"/>\r\n\t<!--C-->\r\n\t<x n=\"c\"/>\r\n</r>");
    TNoeudXML r = d.DocumentElement();
    EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(r, u"n"));
    EXPECT_EQ(
        X(r),
        "<r>\r\n\t<!--A-->\r\n\t<x n=\"a\"/>\r\n\t<!--B-->\r\n\t<x n=\"b\"/>\r\n\t<!--C-->\r\n"
        "\t<x n=\"c\"/>\r\n</r>");
  }
  {
    // French order without case, accents counting; a value met twice is left in place.
    TDocumentXML d = Document(
        u"<r>\r\n\t<x n=\"f\"/>\r\n\t<x n=\"É\"/>\r\n\t<x n=\"e\"/>\r\n\t<x "
        u"n=\"E\"/>\r\n\t<y/>\r\n</r>");
    TNoeudXML r = d.DocumentElement();
    // y has no n attribute and comes first. Then e, É and f are put in order, É being distinct
    // from e. E equals e once case is ignored, so it is the repeated value: it is not moved next
    // to e and ends up last.
    EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(r, u"n"));
    EXPECT_EQ(X(r),
              "<r>\r\n\t<y/>\r\n\t<x n=\"e\"/>\r\n\t<x n=\"É\"/>\r\n\t<x n=\"f\"/>\r\n\t<x "
              "n=\"E\"/>\r\n</r>");
  }
}

}  // namespace
}  // namespace tessaron
