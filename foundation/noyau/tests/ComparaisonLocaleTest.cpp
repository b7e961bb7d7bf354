// Collation sort keys against the collation itself: for every pair of a
// table of French names and every set of comparison flags, the keys order
// the names as ComparerSelonLocale does, and keys are equal bytes exactly
// when the names compare equal; so do a search's keys, which leave the whole
// texts to decide between equal first parts. The keys that our own coder
// writes for Latin texts are the collator's bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/ComparaisonLocaleControle.h"

namespace tessaron {
// Names of this file apart from those of the other tests.
namespace comparaison_locale_essai {

const std::vector<UString>& Noms() {
  static const std::vector<UString> LNoms = {
      u"",
      u"a",
      u"A",
      u"à",
      u"Â",
      u"b",
      u"cote",
      u"Cote",
      u"coté",
      u"côte",
      u"côté",
      u"CÔTÉ",
      u"élève",
      u"Élève",
      u"eleve",
      u"e\u0301le\u0300ve",  // decomposed accents
      u"Noël",
      u"Noel",
      u"NOËL",
      u"Jean",
      u"Jeanne",
      u"Jean-Pierre",
      u"jean-pierre",
      u"Jeanpierre",
      u"Jean Pierre",
      u"Jean--Pierre",
      u"d'Artagnan",
      u"D'ARTAGNAN",
      u"Dartagnan",
      u"d Artagnan",
      u"d-Artagnan",
      u"co-op",
      u"coop",
      u"co'op",
      u"-",
      u"'",
      u"-a",
      u"a-",
      u"' '",
      u"Le Roy",
      u"Leroy",
      u"Lebrun",
      u"LE ROY",
      u"œuvre",
      u"Œuvre",
      u"oeuvre",
      u"OEUVRE",
      u"Lætitia",
      u"Laetitia",
      u"LÆTITIA",
      u"æ",
      u"ae",
      u"Dupont",
      u"Dupont2",
      u"Dupont10",
      u"Dupont 2",
      u"DUPONT-2",
      u"1er",
      u"2e",
      u"10",
      u"Ça",
      u"ça",
      u"ca",
      u"Çà",
      u"Müller",
      u"Muller",
      u"Ångström",
      u"straße",
      u"strasse",
      u"\uFDFA\uFDFA\uFDFA",  // a key far longer than its text
  };
  return LNoms;
}

std::string Cle(const UString& ANom, uint32_t AFlags) {
  std::string k;
  AjouterCleTri(ANom, AFlags, k);
  return k;
}

TEST(ClesTri, OrdreEtEgalitesDuCollateur) {
  const uint32_t LFlags[] = {0,
                             NORM_IGNORECASE,
                             NORM_IGNORENONSPACE,
                             NORM_IGNORECASE | NORM_IGNORENONSPACE,
                             SORT_STRINGSORT,
                             NORM_IGNORECASE | SORT_STRINGSORT};
  const auto& LNoms = Noms();
  for (uint32_t f : LFlags) {
    std::vector<std::string> LCles, LSondes;
    for (const UString& n : LNoms) {
      LCles.push_back(Cle(n, f));
      // A search's key without the whole text's part: its first part, then
      // an empty second one.
      std::string k;
      const bool LLaisse = AjouterCleTriSansTexteEntier(n, f, k);
      const char* LSecond = LCles.back().c_str() + std::strlen(LCles.back().c_str()) + 1;
      EXPECT_EQ(LLaisse, *LSecond != '\0') << VersUtf8(n);
      EXPECT_EQ(k, std::string(LCles.back().c_str(), LSecond) + '\0') << VersUtf8(n);
      EXPECT_EQ(FinCleTri(k.c_str()), k.c_str() + k.size());
      LSondes.push_back(std::move(k));
    }
    for (size_t i = 0; i < LNoms.size(); ++i) {
      for (size_t j = 0; j < LNoms.size(); ++j) {
        const int LAttendu = ComparerSelonLocale(LNoms[i], LNoms[j], f);
        const int LCles2 = ComparerClesTri(LCles[i].c_str(), LCles[j].c_str());
        if (LCles2 != LAttendu || (LCles2 == 0) != (LCles[i] == LCles[j]))
          ADD_FAILURE() << "flags " << f << ": " << VersUtf8(LNoms[i]) << " / "
                        << VersUtf8(LNoms[j]) << ": collator " << LAttendu << ", keys " << LCles2;
        // The search's key against a full one: first parts, then the texts.
        const int LPremieres = std::strcmp(LSondes[i].c_str(), LCles[j].c_str());
        const int LSonde = LPremieres != 0 ? (LPremieres > 0) - (LPremieres < 0)
                                           : ComparerTextesEntiers(LNoms[i], LNoms[j], f);
        if (LSonde != LAttendu)
          ADD_FAILURE() << "flags " << f << ": " << VersUtf8(LNoms[i]) << " / "
                        << VersUtf8(LNoms[j]) << ": collator " << LAttendu << ", search key "
                        << LSonde;
      }
    }
  }
}

TEST(ClesTri, ClesMisesBoutABout) {
  // The keys of several fields follow one another in one buffer; each is
  // found past the previous one and keeps its order.
  for (uint32_t f : {0u, NORM_IGNORECASE, NORM_IGNORECASE | SORT_STRINGSORT}) {
    std::string LTampon;
    std::vector<size_t> LDebuts;
    for (const UString& n : Noms()) {
      LDebuts.push_back(LTampon.size());
      AjouterCleTri(n, f, LTampon);
    }
    const char* p = LTampon.c_str();
    for (size_t k = 0; k < LDebuts.size(); ++k) {
      ASSERT_EQ(p, LTampon.c_str() + LDebuts[k]) << k;
      EXPECT_EQ(std::string(p, FinCleTri(p)), Cle(Noms()[k], f)) << k;
      p = FinCleTri(p);
    }
    EXPECT_EQ(p, LTampon.c_str() + LTampon.size());
  }
  // Appending leaves what the buffer held.
  std::string LTampon = "xyz";
  AjouterCleTri(u"Côté", 0, LTampon);
  EXPECT_EQ(LTampon.substr(0, 3), "xyz");
  EXPECT_EQ(ComparerClesTri(LTampon.c_str() + 3, Cle(u"Côté", 0).c_str()), 0);
}

// Our coder of Latin texts writes the collator's bytes: every name of the
// table and random texts over its characters (runs of one letter, long runs
// of common weights, accents, capitals, signs), under the three flag sets it
// serves (case ignored, and diacritics too: the primary level alone); texts
// it does not cover (other scripts, decomposed accents, long
// texts) are the collator's.
TEST(ClesTri, CodeurLatinEcritLesOctetsDuCollateur) {
  std::u16string LAlphabet;
  for (char16_t c = 0x20; c < 0x7F; ++c) LAlphabet += c;
  for (char16_t c = 0xA0; c < 0x180; ++c) LAlphabet += c;
  const std::u16string LCourants = u"aeiouAEIOU éèêàçôÉÈ-'0123456789";
  std::mt19937 g(31);
  std::vector<UString> LTextes = Noms();
  for (int k = 0; k < 20000; ++k) {
    UString t;
    const size_t n = g() % 70;
    const bool LRepete = g() % 8 == 0;
    for (size_t i = 0; i < n; ++i) {
      const std::u16string& a = g() % 3 == 0 ? LAlphabet : LCourants;
      t += LRepete && i > 0 && g() % 4 != 0 ? t.back() : a[g() % a.size()];
    }
    LTextes.push_back(std::move(t));
  }
  for (const uint32_t f : {0u, NORM_IGNORECASE, NORM_IGNORECASE | NORM_IGNORENONSPACE}) {
    size_t LCouverts = 0;
    for (const UString& t : LTextes) {
      if (CleTriEcriteSansCollateur(t, f)) ++LCouverts;
      std::string k;
      AjouterCleTri(t, f | SORT_STRINGSORT, k);
      ASSERT_EQ(k, CleTriDuCollateur(t, f) + '\0') << "flags " << f << ": " << VersUtf8(t);
    }
    // Most of them: those under 65 characters without a character left out.
    EXPECT_GT(LCouverts, LTextes.size() / 2) << f;
    for (const char16_t* t :
         {u"Civilité 12345", u"Jean Pierre", u"NOËL", u"Œuvre", u"Lætitia", u"", u"Ça va"})
      EXPECT_TRUE(CleTriEcriteSansCollateur(t, f)) << f << " " << VersUtf8(t);
    for (const char16_t* t : {u"e\u0301le\u0300ve", u"\uFDFA", u"日本",
                              u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
      EXPECT_FALSE(CleTriEcriteSansCollateur(t, f)) << f << " " << VersUtf8(t);
  }
  // Diacritics ignored, case kept: the case level is the collator's own.
  EXPECT_FALSE(CleTriEcriteSansCollateur(u"Noel", NORM_IGNORENONSPACE));
}

// ASCII texts take a path of their own: every ASCII character must come out
// as the locale turns it when the text also holds a letter that is not ASCII.
TEST(MinusculesLocale, AsciiCommeLaLocale) {
  UString LAscii;
  for (char16_t c = 1; c < 0x80; ++c) LAscii += c;
  const UString LMinuscules = MinusculesLocale(LAscii);
  EXPECT_EQ(u"\u00E9" + LMinuscules, MinusculesLocale(u"\u00C9" + LAscii));
  EXPECT_EQ(LMinuscules.size(), LAscii.size());
  EXPECT_EQ(MinusculesLocale(u"CodeCLASSE_2b"), u"codeclasse_2b");
  EXPECT_EQ(MinusculesLocale(u"\u00C9L\u00C8VE Noël"), u"\u00E9l\u00E8ve no\u00EBl");
  EXPECT_EQ(MinusculesLocale(u""), u"");
}

}  // namespace comparaison_locale_essai
}  // namespace tessaron
