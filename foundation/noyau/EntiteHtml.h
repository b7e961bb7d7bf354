// HTML fragments written by teachers (quiz questions and answers) turned into
// plain text, and the table of HTML 4.01 character entities.
//
// The conversions are not sanitisers: they drop or rewrite tags by plain text
// search, and their output is never to be sent back as HTML. Each runs in one
// pass over the text (time in proportion to its length), with the results of
// the repeated search-and-replace that they stand for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/EntiteSgml.h"

namespace tessaron {

TS_RESOURCESTRING(RS_HtmlTropLong, u"Texte HTML trop long : %d caractères pour %d au plus");

// The SGML table and the 248 other character entities of HTML 4.01, from
// "&nbsp;" (160) to "&euro;" (8364).
class TEntitesHtml : public TEntitesSgml {
 public:
  TEntitesHtml();
};

// Every named entity of the table becomes its numeric form, then every numeric
// form "&#code;" the character of that code; with AGarderAscii, numeric forms
// below 128 stay and are given back their names. EConvertError as
// TEntitesSgml::RemplacerNomsEntitesParCodes (an "&" without ";", an unknown
// name, an invalid number).
UString DecoderEntites(UStringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii);

// Plain text: each table becomes CR LF CR LF "[TABLEAU]" CR LF CR LF; each tag
// that opens with "br /", "ol", "/ol", "ul", "/ul", "/li", "p", "div", "/div"
// or "br/" and has at least seven characters after its ">" becomes CR LF;
// every other tag is deleted. A "<" without ">" ends the rewriting.
UString ConvertirHtmlEnTexte(UStringView AHtml);
// The same over UTF-8 text, for HTML that comes as bytes: characters are
// counted as above (invalid sequences become U+FFFD).
std::string ConvertirHtmlEnTexte(std::string_view AHtmlUtf8);
// The same, with only "br /" and "br/" as line breaks.
UString SupprimerBalisesHtml(UStringView AHtml);

// The default bound of ConvertirHtmlEnBalisage's input, in characters: each
// element rewritten is a search over the whole text.
inline constexpr size_t KTailleMaxHtmlBalisage = 64 * 1024;

// The system's simple mark-up: the elements "ol" and "ul" (with their "li"),
// "em", "strong", "span", "div", "a", "p", "sub" and "sup" rewritten, in this
// order, into slash codes ("/B" bold ... "\B", "/C" and a colour ... "\C",
// "/-" list ... "\-", "/*" or "/x" item, links underlined in 16711680); then
// SupprimerBalisesHtml and the entities decoded. An element whose opening
// tag does not close before its closing tag stops the rewriting of its kind.
// EConvertError for a text longer than ATailleMax characters or an invalid
// entity.
UString ConvertirHtmlEnBalisage(UStringView AHtml, bool ADoubleSautParagraphe,
                                size_t ATailleMax = KTailleMaxHtmlBalisage);

// Trimmed of every character up to the space at both ends; each run of
// spaces then cut to one space.
UString ReduireEspaces(UStringView ATexte);

}  // namespace tessaron
