// HTML fragments to plain text (tables, break tags and the seven-character
// rule, malformed tags), space reduction, and the HTML entity table and its
// decoding.
#include <gtest/gtest.h>

#include "foundation/noyau/EntiteHtml.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

TEST(EntiteHtml, ConversionsEnTexte) {
  struct Cas {
    const char16_t* Html;
    const char16_t* Texte;
    const char16_t* SansBalises;  // SupprimerBalisesHtml
  };
  const Cas LCas[] = {
      {u"a<b>b</b>c", u"abc", u"abc"},
      {u"un<br />deux et plus", u"un\r\ndeux et plus", u"un\r\ndeux et plus"},
      // Fewer than seven characters after the tag: deleted.
      {u"un<br />deux", u"undeux", u"undeux"},
      {u"un<br/>1234567", u"un\r\n1234567", u"un\r\n1234567"},
      // Characters are counted, not bytes of UTF-8 (six here).
      {u"un<br />été et", u"unété et", u"unété et"},
      {u"un<br />été et.", u"un\r\nété et.", u"un\r\nété et."},
      {u"<p>premier</p>second", u"\r\npremiersecond", u"premiersecond"},
      // Case-sensitive, and the start of at most six characters.
      {u"<P>premier", u"premier", u"premier"},
      {u"<pre>abcdefgh", u"\r\nabcdefgh", u"abcdefgh"},
      {u"x<table><tr><td>1</td></tr></table>y", u"x\r\n\r\n[TABLEAU]\r\n\r\ny",
       u"x\r\n\r\n[TABLEAU]\r\n\r\ny"},
      {u"<table>a</table>b<table>c</table>", u"\r\n\r\n[TABLEAU]\r\n\r\nb\r\n\r\n[TABLEAU]\r\n\r\n",
       u"\r\n\r\n[TABLEAU]\r\n\r\nb\r\n\r\n[TABLEAU]\r\n\r\n"},
      // A table never closed stays; its tags are still removed.
      {u"<table>1<td>2", u"12", u"12"},
      // A "<" without ">" ends the rewriting there.
      {u"a<i>b</i> < c", u"ab < c", u"ab < c"},
      // A "<" pairs with the next ">", whatever lies between.
      {u"a < c <b>d", u"a d", u"a d"},
      {u"a > b<", u"a > b<", u"a > b<"},
      {u"", u"", u""},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(ConvertirHtmlEnTexte(c.Html), c.Texte) << VersUtf8(c.Html);
    EXPECT_EQ(ConvertirHtmlEnTexte(std::string_view(VersUtf8(c.Html))), VersUtf8(c.Texte))
        << VersUtf8(c.Html);
    EXPECT_EQ(SupprimerBalisesHtml(c.Html), c.SansBalises) << VersUtf8(c.Html);
  }
}

TEST(EntiteHtml, GrandNombreDeBalisesEnTempsLineaire) {
  // Two hundred thousand tags: a repeated search from the start would not end.
  UString LHtml;
  for (int i = 0; i < 200000; ++i) LHtml += u"<b>x";
  const UString r = ConvertirHtmlEnTexte(LHtml);
  EXPECT_EQ(r, UString(200000, u'x'));
}

TEST(EntiteHtml, ConversionsEnBalisage) {
  struct Cas {
    const char16_t* Html;
    bool Double;
    const char16_t* Balisage;
  };
  const Cas LCas[] = {
      {u"<strong>gras</strong>", false, u"/Bgras\\B"},
      {u"<span style=\"color:#FF0000;\">rouge</span>", false, u"/C255rouge\\C"},
      // "color:" is not read again inside "background-color:".
      {u"<span style=\"background-color:#0000FF;\">fond</span>", false, u"/#16711680fond\\#"},
      {u"<span style=\"font-weight:bold;font-style:italic;text-decoration:underline line-through;"
       u"color:red;\">x</span>",
       false, u"/B/I/U/S/C255x\\B\\I\\U\\S\\C"},
      {u"<span style=\"color:nimporte;\">x</span>", false, u"/C0x\\C"},
      {u"<ul><li>un</li><li>deux</li></ul>", false, u"\r\n/-/*un\r\n/*deux\r\n\\-\r\n"},
      {u"<ol><li>un</li><li><em>deux</em></li></ol>", false,
       u"\r\n/-/xun\r\n/x/Ideux\\I\r\n\\-\r\n"},
      {u"<a href=\"http://x\">lien</a>", false, u"/U/C16711680lien\\U\\C"},
      {u"<p>un</p><p>deux</p>", false, u"un\r\ndeux"},
      {u"<p>un</p><p>deux</p>", true, u"un\r\n\r\ndeux"},
      {u"<div>a</div>b", false, u"ab"},
      {u"<div>a</div>bcdefgh", false, u"a\r\nbcdefgh"},
      {u"H<sub>2</sub>O x<sup>2</sup>", false, u"H/_2\\_O x/^2\\^"},
      {u"&eacute;t&eacute; &amp; hiver", false, u"été & hiver"},
      // Malformed: the kind stops, the others go on, the tags are removed.
      {u"<em x</em>y> <strong>z</strong>", false, u"y> /Bz\\B"},
      {u"<em>jamais fermé <strong>z</strong>", false, u"jamais fermé /Bz\\B"},
      // Nested lists end without reading outside the text.
      {u"<ul><li>a<ul><li>b</li></ul></li></ul>", false,
       u"\r\n/-/*a\r\n/-/*b\r\n\\-\r\n\r\n\\-\r\n"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(ConvertirHtmlEnBalisage(c.Html, c.Double), c.Balisage) << VersUtf8(c.Html);

  // Beyond the bound, a clear error; an invalid entity too.
  EXPECT_THROW(ConvertirHtmlEnBalisage(UString(11, u'x'), false, 10), EConvertError);
  EXPECT_EQ(ConvertirHtmlEnBalisage(UString(10, u'x'), false, 10), UString(10, u'x'));
  EXPECT_THROW(ConvertirHtmlEnBalisage(u"a & b", false), EConvertError);
}

TEST(EntiteHtml, BalisageALaBorneEnTempsBorne) {
  // As many elements as the bound allows, each one rewritten.
  UString LHtml;
  while (LHtml.size() + 16 <= KTailleMaxHtmlBalisage) LHtml += u"<em>x</em><p>";
  const UString r = ConvertirHtmlEnBalisage(LHtml, false);
  EXPECT_EQ(r.find(u'<'), UString::npos);
  EXPECT_EQ(r.substr(0, 8), u"/Ix\\I/Ix");
}

TEST(EntiteHtml, ReduireEspaces) {
  const std::pair<const char16_t*, const char16_t*> LCas[] = {
      {u"  a  b   c ", u"a b c"}, {u"", u""},       {u" \t\r\n ", u""},
      {u"\ta\t\tb\n", u"a\t\tb"}, {u"a b", u"a b"},
  };
  for (const auto& [e, s] : LCas) EXPECT_EQ(ReduireEspaces(e), s) << VersUtf8(e);
}

TEST(EntiteHtml, TableEtDecodage) {
  const TEntitesHtml LTable;
  struct Cas {
    const char16_t* Entite;
    uint32_t Code;
  };
  for (const Cas& c :
       {Cas{u"&nbsp;", 160}, Cas{u"&eacute;", 233}, Cas{u"&Omega;", 937}, Cas{u"&euro;", 8364},
        Cas{u"&amp;", 38}, Cas{u"&yuml;", 255}, Cas{u"&Yuml;", 376}}) {
    uint32_t LCode = 0;
    EXPECT_TRUE(LTable.CodeDeLEntite(c.Entite, LCode)) << VersUtf8(c.Entite);
    EXPECT_EQ(LCode, c.Code) << VersUtf8(c.Entite);
  }
  uint32_t LCode = 0;
  EXPECT_FALSE(LTable.CodeDeLEntite(u"&apos;", LCode));

  EXPECT_EQ(DecoderEntites(u"&eacute;t&eacute; &amp; hiver", LTable, false), u"été & hiver");
  EXPECT_EQ(DecoderEntites(u"&#8364;&#65;&lt;", LTable, false), u"€A<");
  // Keeping ASCII: the numeric forms below 128 get their names back.
  EXPECT_EQ(DecoderEntites(u"&eacute;&#38;&lt;&#65;", LTable, true), u"é&amp;&lt;&#65;");
  for (const char16_t* LMauvais : {u"a & b", u"&inconnu;", u"&#70000;", u"&#;"})
    EXPECT_THROW(DecoderEntites(LMauvais, LTable, false), EConvertError) << VersUtf8(LMauvais);
}

}  // namespace
}  // namespace tessaron
