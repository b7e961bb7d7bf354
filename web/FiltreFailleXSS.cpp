/*
 * Each whitelist filter builds its set of allowed ASCII characters once, then passes the text to
 * FiltrerXss, which copies what is allowed and writes the replacement for the rest. Two of them
 * first turn slashes into backslashes, and the set then decides whether those survive. HTMLEncode
 * stands apart: it escapes characters and uses no set.
 */
#include "web/FiltreFailleXSS.h"

#include <bitset>
#include <string_view>

#include "foundation/noyau/FluxTexte.h"

namespace tessaron {

namespace {

using TypeAutorisesXss = std::bitset<128>;

constexpr std::string_view KLettresXss = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view KChiffresXss = "0123456789";
// What "\s" stands for in a class of a non-UCP pattern.
constexpr std::string_view KBlancsXss = " \t\n\v\f\r";

// The parts must be pure ASCII, since bitset::set raises for a position of 128 or more.
TypeAutorisesXss AutorisesXss(std::initializer_list<std::string_view> AParties) {
  TypeAutorisesXss r;
  for (std::string_view p : AParties)
    for (char c : p) r.set(static_cast<unsigned char>(c));
  return r;
}

// Each code point (a surrogate pair counts one, as PCRE2 matches it) outside
// the allowed ASCII set becomes the replacement.
UString FiltrerXss(UStringView ATexte, UStringView ARemplacement,
                   const TypeAutorisesXss& AAutorises) {
  UString r;
  // Only a first estimate: a replacement longer than one character can make the result outgrow the
  // source.
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    // The range test must come first, as bitset::test raises past 127. It also means that no
    // character outside ASCII is ever kept.
    if (c < 128 && AAutorises.test(c)) {
      r += c;
      continue;
    }
    // Skips the second half of a valid pair, so that "a", an emoji and "b" with "_" give "a_b" and
    // not "a__b". A lone surrogate is replaced by itself, and the bound check covers one at the
    // end of the text.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 &&
        ATexte[i + 1] <= 0xDFFF)
      ++i;
    r += ARemplacement;
  }
  return r;
}

// The literal holds two backslashes after C++ unescaping, so each slash makes the text one
// character longer.
UString BarresEnAntiBarresXss(UStringView ATexte) {
  UString r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    if (c == u'/')
      r += u"\\\\";
    else
      r += c;
  }
  return r;
}

}  // namespace

UString TFiltreFailleXSS::AutoriserNumerique(UStringView aTexteAFiltrer,
                                             UStringView aRemplacement) {
  // Built at the first call and then only read; C++ makes the initialisation of a local static
  // happen once even with several threads.
  static const TypeAutorisesXss a = AutorisesXss({KChiffresXss});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::AutoriserAlphabetique(UStringView aTexteAFiltrer,
                                                UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::AutoriserAlphaNumerique(UStringView aTexteAFiltrer,
                                                  UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrerURL(UStringView aTexteAFiltrer, UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss, ":-._?,'/\\+&%$#=~"});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrerURIPourLog(UStringView aTexteAFiltrer, UStringView aRemplacement) {
  // The backslash is in the set, so converted slashes stay: "/a?b" with "_" gives two backslashes
  // followed by "a_b".
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss, ".\\"});
  return FiltrerXss(BarresEnAntiBarresXss(aTexteAFiltrer), aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrerAdresseIP(UStringView aTexteAFiltrer, UStringView aRemplacement) {
  // The backslash is not in this set, so each slash ends up as two replacements: "a/b" with "_"
  // gives "a__b".
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss, "_;-."});
  return FiltrerXss(BarresEnAntiBarresXss(aTexteAFiltrer), aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(UStringView aTexteAFiltrer,
                                                       UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss, ",_\"", KBlancsXss});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrerXForwardedForPourLog(UStringView aTexteAFiltrer,
                                                      UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KChiffresXss, ".[]", KBlancsXss});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(UStringView aTexteAFiltrer,
                                                                   UStringView aRemplacement) {
  static const TypeAutorisesXss a = AutorisesXss({KLettresXss, KChiffresXss, ".;:"});
  return FiltrerXss(aTexteAFiltrer, aRemplacement, a);
}

UString TFiltreFailleXSS::HTMLEncode(UStringView aTexte) {
  return EchapperTexteXml(aTexte, true);
}

}  // namespace tessaron
