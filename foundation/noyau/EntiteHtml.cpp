// HTML to plain text and the HTML entity table.
#include "foundation/noyau/EntiteHtml.h"

#include <array>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

// Turns HTML held as UTF-16 text into plain text or into mark-up whose codes open with a slash and
// close with a backslash, by searching for tags rather than building a tree. Both tag strippers
// share one template that first collapses tables, then deletes tags, and differ only in the list
// of tags that leave a line break. The mark-up conversion rewrites known elements in place, strips
// the remaining tags, then decodes entities, in that order. Searches are case-sensitive, so tags
// match in lower case, and an unclosed tag or table ends the scan with the rest of the text kept.
struct TEntiteHtmlNommee {
  uint32_t Code;
  // Bare name, without the ampersand and semicolon, which the table's constructor adds. Case
  // counts: "dagger" and "Dagger" are different entries.
  const char16_t* Nom;
};

// HTML 4.01: the Latin-1, symbol and special sets, beside the four of SGML.
constexpr TEntiteHtmlNommee KEntitesHtml401[] = {
    {160, u"nbsp"},    {161, u"iexcl"},    {162, u"cent"},    {163, u"pound"},   {164, u"curren"},
    {165, u"yen"},     {166, u"brvbar"},   {167, u"sect"},    {168, u"uml"},     {169, u"copy"},
    {170, u"ordf"},    {171, u"laquo"},    {172, u"not"},     {173, u"shy"},     {174, u"reg"},
    {175, u"macr"},    {176, u"deg"},      {177, u"plusmn"},  {178, u"sup2"},    {179, u"sup3"},
    {180, u"acute"},   {181, u"micro"},    {182, u"para"},    {183, u"middot"},  {184, u"cedil"},
    {185, u"sup1"},    {186, u"ordm"},     {187, u"raquo"},   {188, u"frac14"},  {189, u"frac12"},
    {190, u"frac34"},  {191, u"iquest"},   {192, u"Agrave"},  {193, u"Aacute"},  {194, u"Acirc"},
    {195, u"Atilde"},  {196, u"Auml"},     {197, u"Aring"},   {198, u"AElig"},   {199, u"Ccedil"},
    {200, u"Egrave"},  {201, u"Eacute"},   {202, u"Ecirc"},   {203, u"Euml"},    {204, u"Igrave"},
    {205, u"Iacute"},  {206, u"Icirc"},    {207, u"Iuml"},    {208, u"ETH"},     {209, u"Ntilde"},
    {210, u"Ograve"},  {211, u"Oacute"},   {212, u"Ocirc"},   {213, u"Otilde"},  {214, u"Ouml"},
    {215, u"times"},   {216, u"Oslash"},   {217, u"Ugrave"},  {218, u"Uacute"},  {219, u"Ucirc"},
    {220, u"Uuml"},    {221, u"Yacute"},   {222, u"THORN"},   {223, u"szlig"},   {224, u"agrave"},
    {225, u"aacute"},  {226, u"acirc"},    {227, u"atilde"},  {228, u"auml"},    {229, u"aring"},
    {230, u"aelig"},   {231, u"ccedil"},   {232, u"egrave"},  {233, u"eacute"},  {234, u"ecirc"},
    {235, u"euml"},    {236, u"igrave"},   {237, u"iacute"},  {238, u"icirc"},   {239, u"iuml"},
    {240, u"eth"},     {241, u"ntilde"},   {242, u"ograve"},  {243, u"oacute"},  {244, u"ocirc"},
    {245, u"otilde"},  {246, u"ouml"},     {247, u"divide"},  {248, u"oslash"},  {249, u"ugrave"},
    {250, u"uacute"},  {251, u"ucirc"},    {252, u"uuml"},    {253, u"yacute"},  {254, u"thorn"},
    {255, u"yuml"},    {402, u"fnof"},     {913, u"Alpha"},   {914, u"Beta"},    {915, u"Gamma"},
    {916, u"Delta"},   {917, u"Epsilon"},  {918, u"Zeta"},    {919, u"Eta"},     {920, u"Theta"},
    {921, u"Iota"},    {922, u"Kappa"},    {923, u"Lambda"},  {924, u"Mu"},      {925, u"Nu"},
    {926, u"Xi"},      {927, u"Omicron"},  {928, u"Pi"},      {929, u"Rho"},     {931, u"Sigma"},
    {932, u"Tau"},     {933, u"Upsilon"},  {934, u"Phi"},     {935, u"Chi"},     {936, u"Psi"},
    {937, u"Omega"},   {945, u"alpha"},    {946, u"beta"},    {947, u"gamma"},   {948, u"delta"},
    {949, u"epsilon"}, {950, u"zeta"},     {951, u"eta"},     {952, u"theta"},   {953, u"iota"},
    {954, u"kappa"},   {955, u"lambda"},   {956, u"mu"},      {957, u"nu"},      {958, u"xi"},
    {959, u"omicron"}, {960, u"pi"},       {961, u"rho"},     {962, u"sigmaf"},  {963, u"sigma"},
    {964, u"tau"},     {965, u"upsilon"},  {966, u"phi"},     {967, u"chi"},     {968, u"psi"},
    {969, u"omega"},   {977, u"thetasym"}, {978, u"upsih"},   {982, u"piv"},     {8226, u"bull"},
    {8230, u"hellip"}, {8242, u"prime"},   {8243, u"Prime"},  {8254, u"oline"},  {8260, u"frasl"},
    {8472, u"weierp"}, {8465, u"image"},   {8476, u"real"},   {8482, u"trade"},  {8501, u"alefsym"},
    {8592, u"larr"},   {8593, u"uarr"},    {8594, u"rarr"},   {8595, u"darr"},   {8596, u"harr"},
    {8629, u"crarr"},  {8656, u"lArr"},    {8657, u"uArr"},   {8658, u"rArr"},   {8659, u"dArr"},
    {8660, u"hArr"},   {8704, u"forall"},  {8706, u"part"},   {8707, u"exist"},  {8709, u"empty"},
    {8711, u"nabla"},  {8712, u"isin"},    {8713, u"notin"},  {8715, u"ni"},     {8719, u"prod"},
    {8721, u"sum"},    {8722, u"minus"},   {8727, u"lowast"}, {8730, u"radic"},  {8733, u"prop"},
    {8734, u"infin"},  {8736, u"ang"},     {8743, u"and"},    {8744, u"or"},     {8745, u"cap"},
    {8746, u"cup"},    {8747, u"int"},     {8756, u"there4"}, {8764, u"sim"},    {8773, u"cong"},
    {8776, u"asymp"},  {8800, u"ne"},      {8801, u"equiv"},  {8804, u"le"},     {8805, u"ge"},
    {8834, u"sub"},    {8835, u"sup"},     {8836, u"nsub"},   {8838, u"sube"},   {8839, u"supe"},
    {8853, u"oplus"},  {8855, u"otimes"},  {8869, u"perp"},   {8901, u"sdot"},   {8968, u"lceil"},
    {8969, u"rceil"},  {8970, u"lfloor"},  {8971, u"rfloor"}, {9001, u"lang"},   {9002, u"rang"},
    {9674, u"loz"},    {9824, u"spades"},  {9827, u"clubs"},  {9829, u"hearts"}, {9830, u"diams"},
    {338, u"OElig"},   {339, u"oelig"},    {352, u"Scaron"},  {353, u"scaron"},  {376, u"Yuml"},
    {710, u"circ"},    {732, u"tilde"},    {8194, u"ensp"},   {8195, u"emsp"},   {8201, u"thinsp"},
    {8204, u"zwnj"},   {8205, u"zwj"},     {8206, u"lrm"},    {8207, u"rlm"},    {8211, u"ndash"},
    {8212, u"mdash"},  {8216, u"lsquo"},   {8217, u"rsquo"},  {8218, u"sbquo"},  {8220, u"ldquo"},
    {8221, u"rdquo"},  {8222, u"bdquo"},   {8224, u"dagger"}, {8225, u"Dagger"}, {8240, u"permil"},
    {8249, u"lsaquo"}, {8250, u"rsaquo"},  {8364, u"euro"},
};

// Compared as prefixes of the text after the opening bracket, so "p" also matches a paragraph tag
// that carries attributes. The closing paragraph tag is not listed: a paragraph breaks the line
// where it opens.
constexpr std::array<UStringView, 10> KBalisesSautTexte = {u"br /", u"ol", u"/ol", u"ul",   u"/ul",
                                                           u"/li",  u"p",  u"div", u"/div", u"br/"};
// For text whose block elements have already received their line breaks from the mark-up
// rewriting; listing them here would break those lines twice.
constexpr std::array<UStringView, 2> KBalisesSautSeules = {u"br /", u"br/"};

// Each "<table" ... "/table>" becomes the table text. The replacement holds
// no "<table", so one pass gives what searching again from it would.
UString RemplacerTablesHtml(UStringView AHtml) {
  static constexpr UStringView KTableau = u"\r\n\r\n[TABLEAU]\r\n\r\n";
  UString r;
  size_t i = 0;
  for (;;) {
    const size_t LDebut = AHtml.find(u"<table", i);
    if (LDebut == UStringView::npos) break;
    // The first closing tag ends the table. With a table nested in another, what follows the inner
    // closing tag stays in the text, and the outer closing tag is left for the tag stripper to
    // delete.
    const size_t LFin = AHtml.find(u"/table>", LDebut + 6);
    if (LFin == UStringView::npos) break;
    r.append(AHtml.substr(i, LDebut - i));
    r.append(KTableau);
    // Skips the 7 characters of the closing tag; its opening bracket and slash mark lie before or
    // at the match, so nothing of it remains.
    i = LFin + 7;
  }
  r.append(AHtml.substr(i));
  return r;
}

// Tags deleted, break tags turned into CR LF. A replacement holds no "<",
// and what follows a tag is still the original text, so one pass gives what
// the repeated search from the tag's place would.
template <size_t N>
UString ConvertirBalisesHtml(UStringView AHtml, const std::array<UStringView, N>& ASauts) {
  const UString LTexte = RemplacerTablesHtml(AHtml);
  const UStringView t = LTexte;
  UString r;
  // Enough for the whole result: a break is 2 characters and replaces a tag of at least 3, so the
  // output never outgrows the input.
  r.reserve(t.size());
  size_t i = 0;
  for (;;) {
    const size_t LOuvrant = t.find(u'<', i);
    if (LOuvrant == UStringView::npos) break;
    const size_t LFermant = t.find(u'>', LOuvrant);
    if (LFermant == UStringView::npos) break;
    r.append(t.substr(i, LOuvrant - i));
    bool LSaut = false;
    // A break is written only when at least 7 characters follow the tag, which avoids an empty
    // line at the end. A br/ tag followed by "abc" is just deleted; followed by "abcdefg" it gives
    // CR LF.
    if (t.size() - (LFermant + 1) >= 7) {
      // Six characters cover the longest name in the lists. The length is also limited to the
      // inside of the tag, so the text after it cannot match.
      const UStringView LNom = t.substr(LOuvrant + 1, std::min<size_t>(LFermant - LOuvrant - 1, 6));
      for (UStringView s : ASauts) LSaut = LSaut || LNom.starts_with(s);
    }
    if (LSaut) r.append(u"\r\n");
    i = LFermant + 1;
  }
  r.append(t.substr(i));
  return r;
}

// ---- The simple mark-up -------------------------------------------------------

// The presentation codes of an opening tag: opening and closing.
struct TCodesBalisage {
  UString Ouvrants, Fermants;
};

// Six hexadecimal digits RRGGBB, a colour name or a decimal number, as the
// Windows colour value (red in the low byte); 0 when unreadable.
uint32_t LireCouleurHtml(UStringView t) {
  // The marked form must be exactly 7 characters long, so a three-digit short form gives 0. As 0
  // is also black, a caller cannot tell the two apart.
  if (!t.empty() && (t[0] == u'#' || t[0] == u'x')) {
    if (t.size() != 7) return 0;
    uint32_t v = 0;
    for (char16_t c : t.substr(1)) {
      int h = c >= u'0' && c <= u'9'   ? c - u'0'
              : c >= u'a' && c <= u'f' ? c - u'a' + 10
              : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                       : -1;
      if (h < 0) return 0;
      v = v * 16 + uint32_t(h);
    }
    // Swaps the red and blue bytes and leaves green in place: "#FF8000" is read as 0xFF8000 and
    // returned as 0x0080FF, that is 33023.
    return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }
  struct TNomCouleur {
    UStringView Nom;
    uint32_t Rgb;  // 0xRRGGBB
  };
  static constexpr TNomCouleur KNoms[] = {
      {u"black", 0x000000},  {u"silver", 0xC0C0C0}, {u"gray", 0x808080},   {u"white", 0xFFFFFF},
      {u"maroon", 0x800000}, {u"red", 0xFF0000},    {u"purple", 0x800080}, {u"fuchsia", 0xFF00FF},
      {u"green", 0x008000},  {u"lime", 0x00FF00},   {u"olive", 0x808000},  {u"yellow", 0xFFFF00},
      {u"navy", 0x000080},   {u"blue", 0x0000FF},   {u"teal", 0x008080},   {u"aqua", 0x00FFFF},
  };
  for (const auto& n : KNoms)
    if (n.Nom == t) return ((n.Rgb >> 16) & 0xFF) | (n.Rgb & 0xFF00) | ((n.Rgb & 0xFF) << 16);
  uint32_t v = 0;
  // At most 9 digits, so the largest value, 999999999, fits in 32 bits. A decimal number is taken
  // as already having red in the low byte and is not swapped.
  if (t.empty() || t.size() > 9) return 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + uint32_t(c - u'0');
  }
  return v;
}

// Trims spaces and every control character below them, such as tabs and line ends, but not the
// no-break space (160). The result is a view into the caller's text and lasts no longer than that
// text.
UStringView SansEspacesHtml(UStringView t) {
  while (!t.empty() && t.front() <= u' ') t.remove_prefix(1);
  while (!t.empty() && t.back() <= u' ') t.remove_suffix(1);
  return t;
}

// Derives the codes from the whole text of an opening tag, name and attributes alike, so a strong
// element and a bold style both give B. The tag is taken by value because the colour search erases
// parts of it.
TCodesBalisage CodesDeLaBalise(UString ABalise) {
  TCodesBalisage r;
  const std::pair<UStringView, char16_t> KStyles[] = {{u"strong", u'B'},    {u"em", u'I'},
                                                      {u"underline", u'U'}, {u"line-through", u'S'},
                                                      {u"bold", u'B'},      {u"italic", u'I'}};
  // One flag for each letter of KLettres, so that two words for the same style give one code, and
  // the codes come out in the order B, I, U, S. Each letter in KStyles must occur in KLettres,
  // since its position there is the index.
  bool LActifs[4] = {};
  constexpr UStringView KLettres = u"BIUS";
  for (const auto& [LMot, LLettre] : KStyles)
    if (ABalise.find(LMot) != UString::npos) LActifs[KLettres.find(LLettre)] = true;
  for (size_t i = 0; i < 4; ++i)
    if (LActifs[i]) {
      r.Ouvrants += UString(u"/") + KLettres[i];
      r.Fermants += UString(u"\\") + KLettres[i];
    }
  // The order matters: "background-color:" contains "color:", so it is searched first and erased
  // before the text colour is looked for. From "background-color:#FFFF00;color:red;" come /#65535
  // and then /C255.
  const std::pair<UStringView, char16_t> KCouleurs[] = {
      {u"background-color:", u'#'}, {u"color:", u'C'}, {u"border:", u'R'}};
  for (const auto& [LPropriete, LLettre] : KCouleurs) {
    const size_t p = ABalise.find(LPropriete);
    if (p == UString::npos) continue;
    const size_t LDebut = p + LPropriete.size();
    const size_t LFin = ABalise.find(u';', LDebut);
    // A value counts only if a semicolon ends it within 9 characters, spaces included. Longer
    // values, such as a border with width, style and colour, give no code.
    if (LFin != UString::npos && LFin - LDebut <= 9) {
      const uint32_t LCouleur =
          LireCouleurHtml(SansEspacesHtml(UStringView(ABalise).substr(LDebut, LFin - LDebut)));
      r.Ouvrants += UString(u"/") + LLettre + U(std::to_string(LCouleur));
      r.Fermants += UString(u"\\") + LLettre;
    }
    // Erased even when no code was produced, so that a rejected background colour is not found
    // again as a text colour. The view used above is no longer needed by now.
    ABalise.erase(p, LPropriete.size());
  }
  return r;
}

// Rewrites every element ANom of t (with its items AInterne), until none is
// left or one is malformed. Each search for the next element starts where an
// opening tag could first have been formed by the last replacement: the text
// before it is unchanged.
void RecrireElementsHtml(UString& t, UStringView ANom, UStringView AInterne, bool ADouble) {
  // Has no closing bracket, so that tags with attributes are found too.
  const UString LOuvrant = u"<" + UString(ANom);
  const UString LFermant = u"</" + UString(ANom) + u">";
  size_t LDepart = 0;
  for (;;) {
    const size_t p = t.find(LOuvrant, LDepart);
    if (p == UString::npos) return;
    // The nearest closing tag is taken, so with nested elements of one name the outer opening tag
    // pairs with the inner closing tag. The inner opening tag is then found on a later turn and
    // takes the closing tag that is left.
    const size_t c = t.find(LFermant, p + 1);
    if (c == UString::npos) return;
    const size_t g = t.find(u'>', p);
    // Also covers a missing closing bracket, as npos is above any position. Returning leaves this
    // and later elements of the name as they are, for the tag stripper.
    if (g >= c) return;
    const UString LBalise = t.substr(p, g - p);
    const UString LContenu = t.substr(g + 1, c - g - 1);
    UString LPrefixe, LSuffixe;
    bool LNumerote = false;
    if (LBalise.find(u"href") != UString::npos) {
      // Links are underlined and blue: 16711680 is 0xFF0000, with blue in the high byte. The
      // link's own styles are ignored.
      LPrefixe = u"/U/C16711680";
      LSuffixe = u"\\U\\C";
    } else {
      const TCodesBalisage LCodes = CodesDeLaBalise(LBalise);
      LPrefixe = LCodes.Ouvrants;
      LSuffixe = LCodes.Fermants;
      // The count includes the rest of the closing tag: 5 characters for div, so at least 2 must
      // follow it; 3 for p, so at least 4. It is taken before the replacement below moves the
      // positions.
      const bool LReste = t.size() - c - 1 > 6;  // after the "<" of the closing tag
      if (ANom == u"div") {
        if (LReste) LSuffixe += u"\r\n";
      } else if (ANom == u"p") {
        if (LReste) LSuffixe += ADouble ? u"\r\n\r\n" : u"\r\n";
      } else if (ANom == u"ol" || ANom == u"ul") {
        LPrefixe = u"\r\n" + LPrefixe + u"/-";
        LSuffixe += u"\\-\r\n";
        LNumerote = ANom == u"ol";
      } else if (LBalise.find(u"sup") != UString::npos) {
        LPrefixe += u"/^";
        LSuffixe += u"\\^";
      } else if (LBalise.find(u"sub") != UString::npos) {
        LPrefixe += u"/_";
        LSuffixe += u"\\_";
      }
    }
    UString LElement = LPrefixe + LContenu + LSuffixe;
    t.replace(p, c + LFermant.size() - p, LElement);
    // Steps back by one character less than the opening text, because characters before p may join
    // the new text to form a tag. For "ol" the opening text is 3 long, so a replacement at 10
    // resumes the search at 8.
    LDepart = p >= LOuvrant.size() ? p - LOuvrant.size() + 1 : 0;
    if (AInterne.empty()) continue;
    // The items, bounded by the rewritten element.
    const UString LItem = u"<" + UString(AInterne);
    const UString LFinItem = u"</" + UString(AInterne) + u">";
    // End of the rewritten list in t; items beyond it belong to other lists. It must follow each
    // change of length made below.
    size_t LBorne = p + LElement.size();
    size_t LDepuis = p;
    for (;;) {
      const size_t i = t.find(LItem, LDepuis);
      if (i == UString::npos || i >= LBorne) break;
      const size_t f = t.find(LFinItem, i + 1);
      if (f == UString::npos || f + LFinItem.size() > LBorne) break;
      const size_t gi = t.find(u'>', i);
      if (gi >= f) break;
      const TCodesBalisage LCodes = CodesDeLaBalise(t.substr(i, gi - i));
      const UString LPrefixeItem = LCodes.Ouvrants + (LNumerote ? u"/x" : u"/*");
      // The line end comes before the closing codes, so the item's styles still cover it.
      const UString LNouveau =
          LPrefixeItem + t.substr(gi + 1, f - gi - 1) + u"\r\n" + LCodes.Fermants;
      const size_t LAncien = f + LFinItem.size() - i;
      t.replace(i, LAncien, LNouveau);
      LBorne = LBorne - LAncien + LNouveau.size();
      // Resumes just after the new prefix rather than after the item, so that items nested in its
      // content are rewritten too.
      LDepuis = i + LPrefixeItem.size();
    }
  }
}

}  // namespace

TEntitesHtml::TEntitesHtml() {
  // Stored in full written form, for example 233 as the entity "eacute" between its ampersand and
  // semicolon.
  for (const auto& e : KEntitesHtml401) SetVal(e.Code, u"&" + UString(e.Nom) + u";");
}

// Names are first turned into numeric references, so that one loop decodes both kinds. With
// AGarderAscii, codes below 128 stay as references, which keeps an escaped bracket or ampersand
// from becoming live mark-up, and are handed to the name conversion at the end.
UString DecoderEntites(UStringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii) {
  const UString LNumeriques = AEntites.RemplacerNomsEntitesParCodes(AChaine);
  const UStringView t = LNumeriques;
  UString r;
  r.reserve(t.size());
  size_t i = 0;
  for (;;) {
    const size_t LDebut = t.find(u"&#", i);
    if (LDebut == UStringView::npos) break;
    // Checked by the conversion above: a ";" follows, with a number of at most 65535.
    const size_t LFin = t.find(u';', LDebut);
    uint32_t LCode = 0;
    bool LChiffres = LFin > LDebut + 2;
    for (size_t k = LDebut + 2; k < LFin && LChiffres; ++k) {
      // The value is tested before each multiplication, so a long run of digits stops the loop
      // well before 32 bits overflow. An empty or non-decimal number fails as well, and the
      // reference is copied unchanged.
      LChiffres = t[k] >= u'0' && t[k] <= u'9' && LCode <= 65535;
      LCode = LCode * 10 + (t[k] - u'0');
    }
    r.append(t.substr(i, LDebut - i));
    if (!LChiffres || LCode > 65535 || (AGarderAscii && LCode < 128))
      r.append(t.substr(LDebut, LFin + 1 - LDebut));
    else
      r.push_back(static_cast<char16_t>(LCode));
    // Continues after the semicolon, so a decoded character is never read again: code 38 followed
    // by "#60;" gives an ampersand and that text, not a bracket.
    i = LFin + 1;
  }
  r.append(t.substr(i));
  return AGarderAscii ? AEntites.RemplacerCodesEntitesParNoms(r) : r;
}

// Entities are not decoded here; they stay in the result as written.
UString ConvertirHtmlEnTexte(UStringView AHtml) {
  return ConvertirBalisesHtml(AHtml, KBalisesSautTexte);
}

// Goes through UTF-16 and back, so both overloads give the same text.
std::string ConvertirHtmlEnTexte(std::string_view AHtmlUtf8) {
  return VersUtf8(ConvertirHtmlEnTexte(DepuisUtf8(AHtmlUtf8)));
}

// Tables still become their placeholder, but of the other tags only the br forms with a slash
// leave a line break.
UString SupprimerBalisesHtml(UStringView AHtml) {
  return ConvertirBalisesHtml(AHtml, KBalisesSautSeules);
}

UString ConvertirHtmlEnBalisage(UStringView AHtml, bool ADoubleSautParagraphe, size_t ATailleMax) {
  // Checked before any work, because the rewriting searches and shifts the whole text again for
  // each element. The limit counts UTF-16 units, and a text of exactly ATailleMax passes.
  if (AHtml.size() > ATailleMax)
    throw EConvertError(Format(
        RS_HtmlTropLong, {static_cast<int64_t>(AHtml.size()), static_cast<int64_t>(ATailleMax)}));
  UString t(AHtml);
  // Element name and the name of its items, empty when it has none. Each pass works on the text
  // left by the one before.
  const std::pair<UStringView, UStringView> KElements[] = {
      {u"ol", u"li"}, {u"ul", u"li"}, {u"em", u""}, {u"strong", u""}, {u"span", u""},
      {u"div", u""},  {u"a", u""},    {u"p", u""},  {u"sub", u""},    {u"sup", u""}};
  for (const auto& [LNom, LInterne] : KElements)
    RecrireElementsHtml(t, LNom, LInterne, ADoubleSautParagraphe);
  // Built on the first call and then only read, so later calls share it.
  static const TEntitesHtml KEntites;
  // Entities are decoded last: escaped brackets in the source become visible text, where decoding
  // them earlier would let the stripper delete them as tags.
  return DecoderEntites(SupprimerBalisesHtml(t), KEntites, false);
}

// Trims spaces and control characters at both ends, but inside the text shortens only runs of
// spaces; tabs and line ends there are kept. A blank text gives an empty one.
UString ReduireEspaces(UStringView ATexte) {
  size_t a = 0, b = ATexte.size();
  while (a < b && ATexte[a] <= u' ') ++a;
  while (b > a && ATexte[b - 1] <= u' ') --b;
  UString r;
  r.reserve(b - a);
  for (size_t i = a; i < b; ++i)
    if (ATexte[i] != u' ' || r.empty() || r.back() != u' ') r.push_back(ATexte[i]);
  return r;
}

}  // namespace tessaron
