// The XML writer of the table export: the exact lines of a table, the value
// forms, the element names, escaping and the characters XML forbids (the file
// read back by xmllint), and the choice of writer by format.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/exchange/ExportTableXML.h"

namespace tessaron {
namespace {

// A stream that isn't held in memory gives an empty string, which makes the comparison fail
// instead of crashing the test.
std::string OctetsFlux(const IPtr<IFluxImportExport>& AFlux) {
  auto* m = dynamic_cast<TMemoryStream*>(AFlux->GetStream());
  return m ? std::string(m->Octets().begin(), m->Octets().end()) : std::string();
}

// The file opens with the UTF-8 byte order mark, and its lines end with CR LF on every platform.
const std::string KEnteteXml =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

IPtr<IFluxImportExport> TerminerTable(IExportTable& ATable) {
  IPtr<IFluxImportExport> f;
  ATable.Terminer(f);
  return f;
}

TEST(ExportTableXML, TableSansArticleEtCompteurRepartAUn) {
  auto t = Nouveau<TExportTableXML>(u"KIV_MATIERE.XML");
  t->AjouterChampChaine(u"CODE", 8, u"le code");
  t->Commencer();
  const auto f = TerminerTable(*t);
  // The table's name loses its .XML extension, and a table without records still gets its opening
  // and closing lines.
  EXPECT_EQ(OctetsFlux(f), KEnteteXml + "<TABLE nom=\"KIV_MATIERE\">\r\n</TABLE>\r\n");
  EXPECT_EQ(f->GetNom(), u"KIV_MATIERE.XML");
  EXPECT_EQ(f->GetDate(), 0);
  // The description has a heading and then a line per column. KIV_ and the extension are left out
  // of the name at its head, so KIV_MATIERE.XML becomes MATIERE.
  EXPECT_EQ(f->GetDescription(),
            u"MATIERE; Nom; Genre; Description\r\n; CODE; Chaîne de Caractère; le code\r\n");
  // Once the table is finished, neither a record nor a second end is accepted.
  EXPECT_THROW(t->EcrireArticle(), EInvalidOperation);
  EXPECT_THROW(TerminerTable(*t), EInvalidOperation);

  // The next table numbers its records from 1 again, and so does a table
  // started over.
  auto u = Nouveau<TExportTableXML>(u"KIV_SALLE.XML");
  auto LNom = u->AjouterChampChaine(u"NOM", 8, u"");
  // A record may be opened without calling Commencer first.
  u->NouvelArticle();
  LNom->AffecterValeur(u"B12", false);
  u->EcrireArticle();
  // Starting over throws away the record already written and its value: only one record remains,
  // it has number 1, and B12 is nowhere in it.
  u->Commencer();
  u->NouvelArticle();
  u->EcrireArticle();
  EXPECT_EQ(OctetsFlux(TerminerTable(*u)), KEnteteXml +
                                               "<TABLE nom=\"KIV_SALLE\">\r\n"
                                               "<KIV_SALLE numero=\"1\">\r\n<NOM/>\r\n"
                                               "</KIV_SALLE>\r\n</TABLE>\r\n");
}

TEST(ExportTableXML, ArticlesEchappementEtNomsDElements) {
  // Spaces become underscores in both places, but the parentheses stay in the nom attribute and go
  // from element names, where XML doesn't allow them.
  auto t = Nouveau<TExportTableXML>(u"KIV_TABLE (ESSAI).XML");
  auto LLibelle = t->AjouterChampChaine(u"LIBELLE COURT (1)", 20, u"");
  auto LVide = t->AjouterChampChaine(u"VIDE", 20, u"");
  // Two decimals are written even when the value has fewer: 12.5 comes out as 12.50.
  auto LNote = t->AjouterChampNumerique(u"NOTE", 6, u"", 2);
  t->Commencer();
  t->NouvelArticle();
  // In element text only <, & and > are escaped; both kinds of quote stay as they are, and é is
  // written in UTF-8.
  LLibelle->AffecterValeur(u"a<b & c>d \"e\" 'f' é", true);
  LNote->AffecterValeur(12.5);
  t->EcrireArticle();
  t->NouvelArticle();  // every value emptied
  LVide->AffecterValeur(u"x", false);
  t->EcrireArticle();
  EXPECT_EQ(OctetsFlux(TerminerTable(*t)),
            KEnteteXml +
                "<TABLE nom=\"KIV_TABLE_(ESSAI)\">\r\n"
                "<KIV_TABLE_ESSAI numero=\"1\">\r\n"
                "<LIBELLE_COURT_1>a&lt;b &amp; c&gt;d \"e\" 'f' \xC3\xA9</LIBELLE_COURT_1>\r\n"
                "<VIDE/>\r\n<NOTE>12.50</NOTE>\r\n</KIV_TABLE_ESSAI>\r\n"
                "<KIV_TABLE_ESSAI numero=\"2\">\r\n"
                "<LIBELLE_COURT_1/>\r\n<VIDE>x</VIDE>\r\n<NOTE/>\r\n</KIV_TABLE_ESSAI>\r\n"
                "</TABLE>\r\n");
}

TEST(ExportTableXML, FormesDesValeurs) {
  // 28 December 2026 at 13:05:09.25. With the time, the text ends in milliseconds, so .25 becomes
  // 250.
  const double LDate = EncoderDate(2026, 12, 28) + (13 * 3600 + 5 * 60 + 9.25) / 86400.0;
  struct TCas {
    const char* Nom;
    std::function<void(IExportTable&)> Affecter;
    const char* Attendu;
  } LCas[] = {
      {"date", [&](IExportTable& t) { t.AjouterChampDate(u"D", 8, u"")->AffecterDate(LDate); },
       "20261228"},
      {"date et heure",
       [&](IExportTable& t) { t.AjouterChampDate(u"D", 8, u"")->AffecterDateHeure(LDate); },
       "20261228130509250"},
      {"date nulle", [](IExportTable& t) { t.AjouterChampDate(u"D", 8, u"")->AffecterDate(0); },
       ""},
      {"vrai", [](IExportTable& t) { t.AjouterChampBooleen(u"D", 1, u"")->AffecterValeur(true); },
       "1"},
      {"faux", [](IExportTable& t) { t.AjouterChampBooleen(u"D", 1, u"")->AffecterValeur(false); },
       "0"},
      {"entier",
       [](IExportTable& t) { t.AjouterChampNumerique(u"D", 3, u"", 0)->AffecterValeur(-42); },
       "-42"},
      {"chaîne non coupée",
       [](IExportTable& t) {
         // The declared length of 2 doesn't cut the text, and the spaces around it are kept.
         t.AjouterChampChaine(u"D", 2, u"")->AffecterValeur(u"  plus long  ", false);
       },
       "  plus long  "},
  };
  for (const TCas& c : LCas) {
    auto t = Nouveau<TExportTableXML>(u"KIV_V.XML");
    // The field is set after NouvelArticle, as fillers do.
    t->Commencer();
    t->NouvelArticle();
    c.Affecter(*t);
    t->EcrireArticle();
    const std::string o = OctetsFlux(TerminerTable(*t));
    // An empty value is expected as a self-closing element, not as an opening and closing pair.
    const std::string a = *c.Attendu ? "<D>" + std::string(c.Attendu) + "</D>" : "<D/>";
    // The line ends on both sides make the match cover a whole line, so extra text around the
    // element would fail.
    EXPECT_NE(o.find("\r\n" + a + "\r\n"), std::string::npos) << c.Nom << "\n" << o;
  }
}

class ExportTableXMLFichier : public essai::DossierEssai {};

TEST_F(ExportTableXMLFichier, CaracteresInterditsRetiresEtXmllintAccepte) {
  // The same name is treated in two ways: escaped in the attribute, quote included, and stripped
  // of these characters in the element name, which becomes KIV_ABC.
  auto t = Nouveau<TExportTableXML>(u"KIV_A&B\"<C>.XML");
  auto c = t->AjouterChampChaine(u"TEXTE", 40, u"");
  t->NouvelArticle();
  // The literal is cut after \x01 because a hexadecimal escape takes every hex digit that follows,
  // and the b would become part of it.
  UString v =
      u"a\x01"
      u"b\x1F\tc\r\nd";
  v += char16_t(0xFFFE);
  v += char16_t(0xD800);  // a lone surrogate
  v += u"e\U0001F600";    // a pair kept
  c->AffecterValeur(v, false);
  t->EcrireArticle();
  const std::string o = OctetsFlux(TerminerTable(*t));
  EXPECT_NE(o.find("<TABLE nom=\"KIV_A&amp;B&quot;&lt;C&gt;\">\r\n<KIV_ABC numero=\"1\">"),
            std::string::npos)
      << o;
  // Tab, CR and LF are the control characters that XML allows, so they stay. The valid surrogate
  // pair becomes one four-byte UTF-8 character.
  EXPECT_NE(o.find("<TEXTE>ab\tc\r\nde\xF0\x9F\x98\x80</TEXTE>"), std::string::npos) << o;
  Ecrire("t.xml", o);
  // No schema here: xmllint only checks that the file is well formed, which a forbidden character
  // left in would break.
  EXPECT_EQ(essai::LancerOutil({"xmllint", "--noout", Chemin("t.xml")}, Chemin()).Code, 0);
}

// Format 1 gives the XML writer; 0 and 2 both give the other one.
TEST(CreerExportTable, XmlPourLeFormatUnDBaseSinon) {
  struct TCas {
    uint8_t Format;
    const char16_t* Nom;
    bool Xml;
  } LCas[] = {{1, u"KIV_MATIERE.XML", true},
              {0, u"KIV_MATIERE.DBF", false},
              {2, u"KIV_MATIERE.DBF", false}};
  for (const TCas& c : LCas) {
    IPtr<IExportTable> t;
    CreerExportTable(u"KIV_MATIERE", c.Format, t);
    ASSERT_TRUE(t);
    EXPECT_EQ(dynamic_cast<TExportTableXML*>(t.get()) != nullptr, c.Xml) << int(c.Format);
    t->AjouterChampChaine(u"CODE", 4, u"");
    t->Commencer();
    // The name was given without an extension, so the .XML or .DBF seen here was added according
    // to the format.
    EXPECT_EQ(TerminerTable(*t)->GetNom(), c.Nom);
  }
}

}  // namespace
}  // namespace tessaron
