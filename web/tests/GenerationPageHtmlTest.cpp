// The page pieces as golden strings, and the start-up parameters' values
// against hostile texts: node evaluates the object taken out of its
// attribute, must get each text back and run nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/OptionsLibrairies.h"
#include "essais/DossierEssai.h"
#include "essais/ReglagesEssai.h"
#include "web/GenerationPageHtml.h"

namespace tessaron {
namespace test_generation_page {
namespace {

using G = TGenerationPageHtml;

TEST(GenerationPageHtml, Doctypes) {
  EXPECT_EQ(G::GetDoctype(HTML_401_Transitionnal),
            u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
            u"\"http://www.w3.org/TR/html4/loose.dtd\">\r\n");
  EXPECT_EQ(G::GetDoctype(XHTML_10_Transitionnal),
            u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n");
  EXPECT_EQ(G::GetDoctype(XHTML_10_Strict),
            u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n");
  EXPECT_EQ(G::GetDoctype(HTML_5), u"<!DOCTYPE html>\r\n");
  // A value outside the enumeration gives an empty text, without even the line end.
  EXPECT_EQ(G::GetDoctype(static_cast<TypeDoctypeHttp>(9)), u"");
}

// The space's number is written in decimal and joined to the second argument as E_3_C_77; a file's
// path follows after a slash. The media attribute is left out altogether when its text is empty.
TEST(GenerationPageHtml, DeclarationsDeFichiers) {
  EXPECT_EQ(G::GetPrefixeDeclarationTraductions(0, u"123"), u"E_0_C_123");
  EXPECT_EQ(G::GetDeclarationFichierJs(3, u"77", u"script/a.js"),
            u"<script type=\"text/javascript\" src=\"E_3_C_77/script/a.js\"></script>\r\n");
  EXPECT_EQ(G::GetDeclarationFichierCss(0, u"9", u"css/b.css", u""),
            u"<link rel=\"stylesheet\" type=\"text/css\" href=\"E_0_C_9/css/b.css\"/>\r\n");
  EXPECT_EQ(G::GetDeclarationFichierCss(255, u"9", u"css/b.css", u"print"),
            u"<link rel=\"stylesheet\" type=\"text/css\" href=\"E_255_C_9/css/b.css\" "
            u"media=\"print\"/>\r\n");
}

// The last argument only inserts the two mobile lines between the common metas and the icons;
// everything around them must stay identical, which is why the expected text is cut in three.
TEST(GenerationPageHtml, Entete) {
  const UString LDebut =
      u" <title>T</title>\r\n"
      u" <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
      u" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n"
      u" <meta http-equiv=\"expires\" content=\"0\"/>\r\n"
      u" <meta http-equiv=\"pragma\" content=\"no-cache\"/>\r\n"
      u" <meta http-equiv=\"cache-control\" content=\"no-cache\"/>\r\n"
      u" <meta name=\"description\" content=\"D\" />\r\n"
      u" <meta name=\"keywords\" content=\"K\" />\r\n"
      u" <meta name=\"robots\" content=\"index\" />\r\n";
  const UString LMobiles =
      u" <meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
      u"width=device-width\" />\r\n"
      u" <meta name=\"apple-mobile-web-app-capable\" content=\"yes\" />\r\n";
  const UString LFin =
      u" <link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"./images/favicon.ico\" />\r\n"
      u" <link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />\r\n";
  EXPECT_EQ(G::GetEntete(u"T", u"D", u"K", false), LDebut + LFin);
  EXPECT_EQ(G::GetEntete(u"T", u"D", u"K", true), LDebut + LMobiles + LFin);
}

// With true, the line that resizes the parent's "Cadres" frames comes straight after the opening
// tag, ahead of the error function.
TEST(GenerationPageHtml, ScriptEspaces) {
  const UString LErreur =
      u"function messageErreur (e) {\r\n$.get(\"erreur/\" + e).error(function (){}); alert "
      u"(\"Erreur sur le "
      u"chargement de la page. Veuillez vider le cache de votre navigateur.\")}\r\n </script>\r\n";
  EXPECT_EQ(G::GetScriptEspaces(false), u" <script type=\"text/javascript\">\r\n" + LErreur);
  EXPECT_EQ(G::GetScriptEspaces(true),
            u" <script type=\"text/javascript\">\r\n"
            u"parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"\r\n" +
                LErreur);
}

TEST(GenerationPageHtml, BodyEspaces) {
  // The option is global and changes the start of the generated text, so it is held at false for
  // the first two expectations and switched on only for the last.
  essai::TReglageTemporaire<bool> LDebug{OptionsLibrairies().debug, false};
  TypeParametresStartHtml p;
  // The third argument is a description: it shows up in the debug comment alone, never in the
  // object passed to Start.
  p.Add(u"espace", uint32_t{3}, u"le numéro");
  p.Add(u"mobile", false, u"mode");
  const UString LFin =
      u" <noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">Java "
      u"script non "
      u"activé.\r\nVeuillez le réactiver.</noscript>\r\n";
  // The parameters are written inside the double-quoted onload attribute, so their text has to be
  // valid both as HTML and as JavaScript. Names go in unquoted: espace with 3 gives espace:3.
  const UString LBody =
      u" <body id=\"id_body\" role=\"application\" onload=\"try { Start ({espace:3,mobile:false}) "
      u"} catch (e) { "
      u"messageErreur (e) } \">\r\n" +
      LFin;
  const UString LDiv =
      u"  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>\r\n";
  EXPECT_EQ(G::GetBodyEspaces(p, false, false, false, u"<p/>"), LBody + LDiv + u"<p/> </body>\r\n");
  // With the three flags set, the print zone, the blocking layer and the xiti block stand between
  // the noscript and the main div, in that order. The free text, empty here, would come after the
  // main div, as "<p/>" does above.
  EXPECT_EQ(G::GetBodyEspaces(p, true, true, true, u""),
            LBody +
                u"  <div id=\"zone_impression\" class=\"Masquer_Screen FondBlanc\" "
                u"style=\"width:100%\"></div>\r\n"
                u"  <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
                u"style=\"display:none;\"><table "
                u"class=\"Table\" border=\"0\" cellspacing=\"0\" "
                u"cellpadding=\"0\"><tr><td></td></tr></table>"
                u"</div>\r\n"
                u"  <div id=\"xiti\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; "
                u"height: "
                u"1px\"></div>\r\n" +
                LDiv + u" </body>\r\n");
  // The debug option puts the parameters' comment first.
  OptionsLibrairies().debug = true;
  EXPECT_EQ(G::GetBodyEspaces(p, false, false, false, u""),
            u"<!-- Commentaires debug : detail des parametres : \r\nespace : le numéro\r\nmobile : "
            u"mode\r\n--!>\r\n" +
                LBody + LDiv + u" </body>\r\n");
}

TEST(GenerationPageHtml, PageErreur) {
  const UString LTete =
      u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">\r\n"
      u" <head>\r\n  <style>\r\n    head, body {width: 100%; height: 100%; margin: 0px 0px 0px "
      u"0px;}\r\n"
      u"   .texte {\r\nfont-family : Arial, Verdana, Geneva, Helvetica, "
      u"sans-serif;\r\ntext-transform : none;\r\n}\r\n"
      u"   .conteneur {\r\nposition:relative;\r\ntop:100px; border: 2px solid "
      u"black;\r\nborder-radius: 8px; "
      u"margin:auto; text-align: center;\r\nmin-width:200px; max-width:800px; width:50%; "
      u"padding:10px;\r\n}\r\n"
      u"  </style>\r\n";
  // The full-height div opened here is closed by the second of the two closing tags near the end
  // of LFin, so a block added between the two must be balanced by itself.
  const UString LCorps =
      u" </head>\r\n <body style=\"border: 0px; background-color: white\">\r\n<div "
      u"style=\"height:100%\">";
  const UString LFin =
      u"<div class=\"conteneur\"><div class=\"texte\" "
      u"style=\"padding-bottom:5px;font-weight:bold;font-size:14px;"
      u"\">Titre</div>\r\n<div class=\"texte\" "
      u"style=\"font-size:12px;\">Message</div>\r\n</div></div> </body>\r\n"
      u"</html>\r\n";
  EXPECT_EQ(G::GetPageErreur(u"Titre", u"Message", u"", false), LTete + LCorps + LFin);
  // The frame script belongs in the head, after the style, while the school's name goes into the
  // body before the message box. With an empty name and false, neither leaves a trace.
  EXPECT_EQ(
      G::GetPageErreur(u"Titre", u"Message", u"Lycée", true),
      LTete +
          u"<script "
          u"type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows=\"0,*,0\""
          u"</script>\r\n" +
          LCorps +
          u"<div class=\"texte\" style=\"font-size:20px; padding:5px;\"><div "
          u"style=\"position:absolute; "
          u"top:5px; right:5px\">Lycée</div></div>\r\n" +
          LFin);
}

TEST(ParametresStartHtml, ValeursEtCommentaires) {
  TypeParametresStartHtml p;
  p.Add(u"nom", u"O'Hara \"x\"", u"c1");
  p.Add(u"ok", true, u"c2");
  p.Add(u"n", uint32_t{4294967295u}, u"c3");
  // Two escapings for two readers: the apostrophe gets a backslash because the JavaScript string
  // is in single quotes, and the double quote becomes &quot; because the whole sits in a
  // double-quoted attribute. The number is the largest a uint32_t holds and must not turn
  // negative.
  EXPECT_EQ(p.GetParametres(), u"{nom:'O\\'Hara &quot;x&quot;',ok:true,n:4294967295}");
  EXPECT_EQ(p.GetCommentaireParametres(),
            u"<!-- Commentaires debug : detail des parametres : \r\nnom : c1\r\nok : c2\r\nn : "
            u"c3\r\n--!>\r\n");
  p.Clear();
  EXPECT_EQ(p.GetParametres(), u"{}");
}

// A JSON string literal of the text (for node).
std::string Json(UStringView ATexte) {
  std::string r = "\"";
  for (char16_t c : ATexte) {
    // Six characters and the final zero make 7.
    char b[8];
    std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(c));
    r += b;
  }
  return r + "\"";
}

// Adds nothing to its base, whose Ecrire and Chemin write and locate the two files handed to node.
class ParametresHostiles : public essai::DossierEssai {};

TEST_F(ParametresHostiles, NodeRetrouveChaqueTexteSansRienExecuter) {
  // Without node the test fails here instead of being skipped, and stops before any file is
  // written.
  ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
      << "node is needed (scripts/install-deps.sh)";
  // Each text aims at one way out of the value: a backslash that would escape the closing quote, a
  // quote of either kind, line ends that a string literal may not contain, tags, and entities.
  // "&#39;" matters because the browser decodes the attribute before the script is parsed: left as
  // it is, it would become an apostrophe and close the string.
  const UString KTextes[] = {
      u"\\",
      u"\\'",
      u"\\');alert(1);//",
      u"');alert(1);//",
      u"\"",
      u"\" onmouseover=\"alert(1)",
      u"a\rb\nc\r\n",
      u"x\u2028y\u2029z",
      u"</script><script>alert(1)</script>",
      u"<!--",
      u"&#39;);alert(1);//",
      u"&apos;&quot;&amp;",
      u"O'Hara \"x\"",
      u"é€😀",
      u"",
  };
  std::string LCas = "[";
  for (const UString& t : KTextes) {
    TypeParametresStartHtml p;
    p.Add(u"v", t, u"");
    // A second parameter after the hostile one: it is found again with its value only if the text
    // neither ended the object early nor swallowed what follows.
    p.Add(u"apres", true, u"");
    const UString LAttribut = p.GetParametres();
    // The attribute's double quotes must not end early.
    EXPECT_EQ(LAttribut.find(u'"'), UString::npos) << VersUtf8(t);
    // More than the opening bracket means that a case is already there, so a comma is due.
    if (LCas.size() > 1) LCas += ",";
    // "a" is the attribute as generated and "t" the text that evaluating it must give back.
    LCas += "{\"a\":" + Json(LAttribut) + ",\"t\":" + Json(t) + "}";
  }
  LCas += "]";
  Ecrire("cas.json", LCas);
  // The attribute decoded as a browser does, then evaluated in a context
  // whose alert records a call.
  Ecrire("verifier.js",
         "const vm = require('vm'); const fs = require('fs');\n"
         "const cas = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));\n"
         "let ko = 0;\n"
         "function decoder(s) { return s.replace(/&#(\\d+);/g, (m, d) => String.fromCharCode(+d))\n"
         "  .replace(/&#x([0-9a-f]+);/gi, (m, h) => String.fromCharCode(parseInt(h, 16)))\n"
         "  .replace(/&quot;/g, '\"').replace(/&apos;/g, \"'\").replace(/&lt;/g, "
         "'<').replace(/&gt;/g, '>')\n"
         "  .replace(/&amp;/g, '&'); }\n"
         "cas.forEach((c, i) => {\n"
         "  const ctx = { appels: 0 }; ctx.alert = () => { ctx.appels++; };\n"
         "  try { vm.runInNewContext('r = (' + decoder(c.a) + ');', ctx); }\n"
         "  catch (e) { console.log('KO ' + i + ' ' + e.message); ko++; return; }\n"
         "  if (ctx.appels !== 0 || !ctx.r || ctx.r.v !== c.t || ctx.r.apres !== true ||\n"
         "      Object.keys(ctx.r).length !== 2) { console.log('KO ' + i + ' ' + "
         "JSON.stringify(ctx.r)); ko++; }\n"
         "});\n"
         "process.exit(ko ? 1 : 0);\n");
  // The script exits with 1 as soon as one case differs, raises, calls alert or has other than two
  // keys, and prints that case's index in KTextes. Its decoder replaces &amp; last, so that
  // "&amp;#39;" gives back "&#39;" and not an apostrophe.
  EXPECT_EQ(std::system(("node " + Chemin("verifier.js") + " " + Chemin("cas.json")).c_str()), 0);
}

}  // namespace
}  // namespace test_generation_page
}  // namespace tessaron
