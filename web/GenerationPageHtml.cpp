// The fixed pieces of the web pages.
#include "web/GenerationPageHtml.h"

#include <string>

#include "database/OptionsLibrairies.h"
#include "web/Ressources.h"

namespace tessaron {

namespace {

// Builds HTML by plain string concatenation, with no state kept between calls except the two lists
// of TypeParametresStartHtml. A page's parameters are first collected through Add, which turns
// each value into a script literal, and GetBodyEspaces then writes them as the single argument of
// Start in the body's onload attribute. If Start throws, that attribute calls messageErreur, the
// function GetScriptEspaces defines, so a page using this body needs that script as well.
// GetPageErreur stands apart: it is a complete document with its own styles.
constexpr const char16_t* KFinLignePage = u"\r\n";

// Goes through std::to_string, so the digits carry no thousands separator: 1234 gives "1234", fit
// for a URL or a script number.
UString EntierPage(uint32_t AValeur) {
  return U(std::to_string(AValeur));
}

}  // namespace

// Each character is examined once, so an escape that has been written is not escaped again. For
// example, l'an "A&B" becomes l\'an &quot;A\x26B&quot;.
UString TypeParametresStartHtml::EchapperValeur(UStringView AValeur) {
  UString r;
  // The 8 extra units leave room for a few escapes; a value that needs more makes the string grow.
  r.reserve(AValeur.size() + 8);
  for (char16_t c : AValeur) {
    switch (c) {
      case u'\\':
        r += u"\\\\";
        break;
      case u'\'':
        r += u"\\'";
        break;
      case u'\r':
        r += u"\\r";
        break;
      case u'\n':
        r += u"\\n";
        break;
      // Script engines before ECMAScript 2019 take U+2028 and U+2029 for line ends, which would
      // cut the quoted string in two.
      case u'\u2028':
        r += u"\\u2028";
        break;
      case u'\u2029':
        r += u"\\u2029";
        break;
      // "<" would let "</script>" or "<!--" through; "&" would let the
      // attribute decode an entity into a quote.
      case u'<':
        r += u"\\x3C";
        break;
      case u'&':
        r += u"\\x26";
        break;
      case u'"':
        // The browser decodes the entity before the script runs. The script then sees a plain
        // double quote, harmless inside an apostrophe-quoted string.
        r += u"&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// Both lists are emptied together, because Ajouter fills them in step: entry i of one describes
// entry i of the other.
void TypeParametresStartHtml::Clear() {
  FParametres.Clear();
  FCommentaireParametres.Clear();
}

// AValeur must already be a script literal, since it is copied unchanged, and so is the name,
// which has to be a valid object key. The typed Add overloads prepare the literal.
void TypeParametresStartHtml::Ajouter(UStringView AName, const UString& AValeur,
                                      UStringView ACommentaire) {
  FParametres.Append(UString(AName) + u":" + AValeur);
  FCommentaireParametres.Append(UString(AName) + u" : " + UString(ACommentaire) + KFinLignePage);
}

void TypeParametresStartHtml::Add(UStringView AName, UStringView AValeur,
                                  UStringView ACommentaire) {
  // The apostrophes are added after the escaping; otherwise they would be escaped too and the
  // string would have no delimiters.
  Ajouter(AName, u"'" + EchapperValeur(AValeur) + u"'", ACommentaire);
}

void TypeParametresStartHtml::Add(UStringView AName, bool AValeur, UStringView ACommentaire) {
  Ajouter(AName, AValeur ? u"true" : u"false", ACommentaire);
}

void TypeParametresStartHtml::Add(UStringView AName, uint32_t AValeur, UStringView ACommentaire) {
  Ajouter(AName, EntierPage(AValeur), ACommentaire);
}

UString TypeParametresStartHtml::GetParametres() const {
  UString r = u"{";
  for (int32_t i = 0; i < FParametres.Count(); ++i) {
    // The comma precedes every entry but the first, so no parameters give "{}" and two give, for
    // instance, "{a:'x',b:true}".
    if (i > 0) r += u',';
    r += FParametres[i];
  }
  return r + u"}";
}

UString TypeParametresStartHtml::GetCommentaireParametres() const {
  UString r = u"<!-- Commentaires debug : detail des parametres : \r\n";
  for (int32_t i = 0; i < FCommentaireParametres.Count(); ++i) r += FCommentaireParametres[i];
  return r + u"--!>\r\n";
}

UString TGenerationPageHtml::GetDoctype(TypeDoctypeHttp ADoctype) {
  switch (ADoctype) {
    case HTML_401_Transitionnal:
      return u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             u"\"http://www.w3.org/TR/html4/loose.dtd\">\r\n";
    case XHTML_10_Transitionnal:
      return u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
             u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
    case XHTML_10_Strict:
      return u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
             u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n";
    case HTML_5:
      return u"<!DOCTYPE html>\r\n";
  }
  // Reached when a number outside the enumeration was cast to TypeDoctypeHttp; the page then
  // starts without a declaration.
  return {};
}

// Space 3 with checksum "1A2B" gives "E_3_C_1A2B". Another checksum makes another URL, so a
// browser cache treats the file as a different one.
UString TGenerationPageHtml::GetPrefixeDeclarationTraductions(uint32_t ANumeroEspace,
                                                              UStringView ACRC32) {
  return u"E_" + EntierPage(ANumeroEspace) + u"_C_" + UString(ACRC32);
}

UString TGenerationPageHtml::GetDeclarationFichierJs(uint32_t ANumeroEspace, UStringView ACRC32,
                                                     UStringView Url) {
  // The URL is relative to the page, and the slash is added here, so Url comes without a leading
  // one.
  return u"<script type=\"text/javascript\" src=\"" +
         GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + u"/" + UString(Url) +
         u"\"></script>\r\n";
}

UString TGenerationPageHtml::GetDeclarationFichierCss(uint32_t ANumeroEspace, UStringView ACRC32,
                                                      UStringView Url, UStringView AMedia) {
  UString r = u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
              GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + u"/" + UString(Url) + u"\"";
  // The blank before media belongs to this piece, so leaving the attribute out leaves no stray
  // space in the tag.
  if (!AMedia.empty()) r += u" media=\"" + UString(AMedia) + u"\"";
  return r + u"/>\r\n";
}

// Gives the lines that go inside the head element; the caller writes the head tags themselves.
UString TGenerationPageHtml::GetEntete(UStringView ATitle, UStringView AMetaDescription,
                                       UStringView AMetaKeyWords, bool APourMobiles) {
  UString r = u" <title>" + UString(ATitle) + u"</title>\r\n";
  r += u" <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  r += u" <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n";
  r += u" <meta http-equiv=\"expires\" content=\"0\"/>\r\n";
  r += u" <meta http-equiv=\"pragma\" content=\"no-cache\"/>\r\n";
  r += u" <meta http-equiv=\"cache-control\" content=\"no-cache\"/>\r\n";
  r += u" <meta name=\"description\" content=\"" + UString(AMetaDescription) + u"\" />\r\n";
  r += u" <meta name=\"keywords\" content=\"" + UString(AMetaKeyWords) + u"\" />\r\n";
  r += u" <meta name=\"robots\" content=\"index\" />\r\n";
  if (APourMobiles) {
    r += u" <meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
         u"width=device-width\" />\r\n";
    r += u" <meta name=\"apple-mobile-web-app-capable\" content=\"yes\" />\r\n";
  }
  r += u" <link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"./images/favicon.ico\" />\r\n";
  r += u" <link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />\r\n";
  return r;
}

UString TGenerationPageHtml::GetScriptEspaces(bool AAvecRedimensionnementCarde) {
  UString r = u" <script type=\"text/javascript\">\r\n";
  // Runs as soon as the script is read and leaves just the middle row of the parent's frameset
  // visible. It needs a parent element with the id "Cadres". The line break ends this statement,
  // which has no semicolon, before the function that follows.
  if (AAvecRedimensionnementCarde)
    r += u"parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"\r\n";
  // The function relies on jQuery's $, so that library must be loaded before an error is reported.
  r += u"function messageErreur (e) {\r\n";
  r += u"$.get(\"erreur/\" + e).error(function (){}); alert (\"" +
       Charger(RS_ErreurChargementPage) + u"\")}\r\n";
  r += u" </script>\r\n";
  return r;
}

UString TGenerationPageHtml::GetBodyEspaces(const TypeParametresStartHtml& AParametresStartHtml,
                                            bool AAvecZoneImpression, bool AAvecZoneBloquer,
                                            bool AAvecXiTi, UStringView AHtml) {
  UString r;
  if (OptionsLibrairies().debug) r += AParametresStartHtml.GetCommentaireParametres();
  // The attribute is delimited by double quotes, which is why EchapperValeur writes a value's own
  // quotes as entities.
  r += u" <body id=\"id_body\" role=\"application\" onload=\"try { Start (" +
       AParametresStartHtml.GetParametres() + u") } catch (e) { messageErreur (e) } \">\r\n";
  r += u" <noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">" +
       Charger(RS_JavascriptNonActive) + u"</noscript>\r\n";
  if (AAvecZoneImpression)
    r += u"  <div id=\"zone_impression\" class=\"Masquer_Screen FondBlanc\" "
         u"style=\"width:100%\"></div>\r\n";
  if (AAvecZoneBloquer)
    r += u"  <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
         u"style=\"display:none;\"><table "
         u"class=\"Table\" border=\"0\" cellspacing=\"0\" "
         u"cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n";
  if (AAvecXiTi)
    r += u"  <div id=\"xiti\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; height: "
         u"1px\"></div>\r\n";
  r += u"  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>\r\n";
  // The caller's markup follows the fixed blocks, so the elements above already exist when a
  // script inside it runs.
  r += AHtml;
  r += u" </body>\r\n";
  return r;
}

// Depends on no outside style sheet or script, so it can be shown when the application's own files
// cannot be served.
UString TGenerationPageHtml::GetPageErreur(UStringView ATitre, UStringView AMessage,
                                           UStringView ANomEtablissement, bool APourENT) {
  UString r = GetDoctype(XHTML_10_Transitionnal);
  r += u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">\r\n";
  r += u" <head>\r\n";
  r += u"  <style>\r\n";
  r += u"    head, body {width: 100%; height: 100%; margin: 0px 0px 0px 0px;}\r\n";
  r += u"   .texte {\r\nfont-family : Arial, Verdana, Geneva, Helvetica, "
       u"sans-serif;\r\ntext-transform : none;\r\n}\r\n";
  r += u"   .conteneur {\r\nposition:relative;\r\ntop:100px; border: 2px solid black;\r\n"
       u"border-radius: 8px; margin:auto; text-align: center;\r\n"
       u"min-width:200px; max-width:800px; width:50%; padding:10px;\r\n}\r\n";
  r += u"  </style>\r\n";
  if (APourENT)
    r += u"<script "
         u"type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"</"
         u"script>\r\n";
  r += u" </head>\r\n";
  r += u" <body style=\"border: 0px; background-color: white\">\r\n";
  r += u"<div style=\"height:100%\">";
  // An empty establishment name leaves out the whole corner block, not just its text.
  if (!ANomEtablissement.empty())
    r += u"<div class=\"texte\" style=\"font-size:20px; padding:5px;\"><div "
         u"style=\"position:absolute; top:5px; "
         u"right:5px\">" +
         UString(ANomEtablissement) + u"</div></div>\r\n";
  r += u"<div class=\"conteneur\"><div class=\"texte\" "
       u"style=\"padding-bottom:5px;font-weight:bold;font-size:14px;\">" +
       UString(ATitre) + u"</div>\r\n<div class=\"texte\" style=\"font-size:12px;\">" +
       UString(AMessage) + u"</div>\r\n</div>";
  r += u"</div>";
  r += u" </body>\r\n";
  r += u"</html>\r\n";
  return r;
}

}  // namespace tessaron
