/*
 * Checks the character filters twice: first on a few hand-written cases, then against PCRE2
 * running the equivalent regular expression on the same texts. Each row of the comparison table
 * pairs a filter with its pattern and says whether slashes must be turned into backslashes before
 * the pattern runs. Texts are built in UTF-16, as the filters take them, and both results are
 * compared in UTF-8. The HTML encoder has only fixed cases, as it escapes characters instead of
 * replacing them with a given text.
 */
#include "web/FiltreFailleXSS.h"

// Must come before pcre2.h: it makes the generic pcre2_ names stand for the 8-bit library, which
// is why the texts are converted to UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <gtest/gtest.h>
#include <pcre2.h>

#include <random>
#include <string>

namespace tessaron {
namespace {

using F = TFiltreFailleXSS;
using TypeFiltre = UString (*)(UStringView, UStringView);

TEST(FiltreFailleXSS, CasDuSysteme) {
  EXPECT_EQ(F::AutoriserAlphabetique(u"HttpVerbPUT", u"?"), u"HttpVerbPUT");
  EXPECT_EQ(F::AutoriserAlphabetique(u"GET2", u"?"), u"GET?");
  EXPECT_EQ(F::FiltrerURIPourLog(u"/log.html", u"?"), u"\\\\log.html");
  EXPECT_EQ(F::FiltrerXForwardedForPourLog(u"10.0.0.1, 10.0.0.2", u"?"), u"10.0.0.1? 10.0.0.2");
  EXPECT_EQ(F::AutoriserNumerique(u"a1b2", u""), u"12");
  // One replacement per character, an astral one included.
  EXPECT_EQ(F::AutoriserAlphaNumerique(u"é\U0001F600<", u"_"), u"___");
  // The slash becomes two backslashes first, and each of these is then refused, so one "/" gives
  // "--" just as "::" does.
  EXPECT_EQ(F::FiltrerAdresseIP(u"fe80::1/64", u"-"), u"fe80--1--64");
  EXPECT_EQ(F::FiltrerSuiviConnexionPourLog(u"a \"b\",\t<c>", u""), u"a \"b\",\tc");
  EXPECT_EQ(F::FiltrePourParametreSecuriteClientServeur(u"1.2;a:b c", u""), u"1.2;a:bc");
  EXPECT_EQ(F::FiltrerURL(u"http://h/p?a=1&b=%20#x <script>", u""),
            u"http://h/p?a=1&b=%20#xscript");
}

TEST(FiltreFailleXSS, HTMLEncode) {
  EXPECT_EQ(F::HTMLEncode(u"a<b"), u"a&lt;b");
  EXPECT_EQ(F::HTMLEncode(u"\""), u"&quot;");
  EXPECT_EQ(F::HTMLEncode(u"<a href=\"x&y\">'</a>"),
            u"&lt;a href=&quot;x&amp;y&quot;&gt;'&lt;/a&gt;");
  // An entity already in the text is encoded again, so encoding twice is not the same as encoding
  // once.
  EXPECT_EQ(F::HTMLEncode(u"&amp;"), u"&amp;amp;");
}

// The patterns as the system writes them, run by PCRE2 in UTF mode with a
// global literal replacement.
class Pcre2Essai {
 public:
  // A pattern that does not compile leaves FCode null; Valide must be checked before Remplacer is
  // called.
  explicit Pcre2Essai(const char* AMotif) {
    int LErreur = 0;
    PCRE2_SIZE LPosition = 0;
    FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(AMotif), PCRE2_ZERO_TERMINATED, PCRE2_UTF,
                          &LErreur, &LPosition, nullptr);
  }
  ~Pcre2Essai() { pcre2_code_free(FCode); }
  bool Valide() const { return FCode != nullptr; }

  std::string Remplacer(const std::string& ATexte, const std::string& ARemplacement) const {
    // Large enough for the worst case, each byte replaced: 3 bytes of text with a 2-byte
    // replacement get 3 * 6 + 16 = 34 bytes. The 16 leaves room for the final zero when the text
    // is empty.
    std::string r(ATexte.size() * (ARemplacement.size() + 4) + 16, '\0');
    // Holds the buffer's capacity on the way in and the length written, without the final zero, on
    // the way out.
    PCRE2_SIZE LTaille = r.size();
    const int n =
        pcre2_substitute(FCode, reinterpret_cast<PCRE2_SPTR>(ATexte.data()), ATexte.size(), 0,
                         PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL, nullptr, nullptr,
                         reinterpret_cast<PCRE2_SPTR>(ARemplacement.data()), ARemplacement.size(),
                         reinterpret_cast<PCRE2_UCHAR*>(r.data()), &LTaille);
    // Zero only means that nothing matched and the text was copied as it is; an error comes back
    // as text so that the comparison fails and shows its code.
    if (n < 0) return "<erreur " + std::to_string(n) + ">";
    r.resize(LTaille);
    return r;
  }

 private:
  pcre2_code* FCode = nullptr;
};

UString BarresEnAntiBarres(UStringView ATexte) {
  UString r;
  for (char16_t c : ATexte) r += c == u'/' ? UString(u"\\\\") : UString(1, c);
  return r;
}

// Random texts of ASCII (controls included), accented letters and astral
// characters.
UString TexteAleatoire(std::mt19937& AGenerateur) {
  // Several of these are Unicode spaces. The patterns are compiled without PCRE2_UCP, so \s does
  // not take them and the filters must replace them too.
  static const char32_t KAutres[] = {U'é',          U'É',      U'ß',      U'œ',
                                     U'\u00A0',     U'\u2028', U'\u3000', U'\U0001F600',
                                     U'\U00010348', U'\uFFFD', U'\u0085', U'ǅ'};
  std::uniform_int_distribution<int> LLongueur(0, 24), LGenre(0, 9), LAscii(0, 127),
      LAutre(0, std::size(KAutres) - 1);
  UString r;
  for (int i = LLongueur(AGenerateur); i > 0; --i) {
    const char32_t c = LGenre(AGenerateur) < 8 ? static_cast<char32_t>(LAscii(AGenerateur))
                                               : KAutres[LAutre(AGenerateur)];
    if (c == 0)
      continue;  // pcre2 takes the text with its length; kept out for the readability of failures
    if (c > 0xFFFF) {
      // U+1F600 gives 0xF600 once 0x10000 is taken off, hence the pair D83D DE00.
      r += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      r += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      r += static_cast<char16_t>(c);
    }
  }
  return r;
}

TEST(FiltreFailleXSS, EgalAPcre2SurDesTextesAleatoires) {
  const struct {
    const char* Nom;
    TypeFiltre Filtre;
    const char* Motif;
    bool BarresAvant;
  } KFiltres[] = {
      {"AutoriserNumerique", &F::AutoriserNumerique, "[^0-9]", false},
      {"AutoriserAlphabetique", &F::AutoriserAlphabetique, "[^a-zA-Z]", false},
      {"AutoriserAlphaNumerique", &F::AutoriserAlphaNumerique, "[^a-zA-Z0-9]", false},
      {"FiltrerURL", &F::FiltrerURL, R"([^a-zA-Z0-9\:\-\._\?\,\'/\\\+&%\$#\=~])", false},
      {"FiltrerURIPourLog", &F::FiltrerURIPourLog, R"([^0-9a-zA-Z.\\])", true},
      {"FiltrerAdresseIP", &F::FiltrerAdresseIP, R"([^0-9_a-zA-Z\;\-\.])", true},
      {"FiltrerSuiviConnexionPourLog", &F::FiltrerSuiviConnexionPourLog, R"([^0-9a-zA-Z,_"\s])",
       false},
      {"FiltrerXForwardedForPourLog", &F::FiltrerXForwardedForPourLog, R"([^0-9.\s\[\]])", false},
      {"FiltrePourParametreSecuriteClientServeur", &F::FiltrePourParametreSecuriteClientServeur,
       "[^0-9a-zA-Z.;:]", false},
  };
  // A fixed seed, so that a failing text comes back on the next run.
  std::mt19937 LGenerateur(20261217);
  std::vector<UString> LTextes;
  // Every ASCII character alone, then random texts.
  for (char16_t c = 1; c < 128; ++c) LTextes.push_back(UString(1, c) + u"a/" + UString(1, c));
  for (int i = 0; i < 2000; ++i) LTextes.push_back(TexteAleatoire(LGenerateur));
  for (const auto& f : KFiltres) {
    Pcre2Essai LMotif(f.Motif);
    ASSERT_TRUE(LMotif.Valide()) << f.Nom;
    // The last replacement is longer than one character and not ASCII: it must go in once per
    // character and not be filtered in its turn.
    for (const char16_t* LRemplacement : {u"?", u"", u"«»"}) {
      for (const UString& t : LTextes) {
        const std::string LAttendu = LMotif.Remplacer(
            VersUtf8(f.BarresAvant ? BarresEnAntiBarres(t) : t), VersUtf8(LRemplacement));
        ASSERT_EQ(VersUtf8(f.Filtre(t, LRemplacement)), LAttendu)
            << f.Nom << " sur " << VersUtf8(t);
      }
    }
  }
}

}  // namespace
}  // namespace tessaron
