// Collation sort keys against the collation itself: for every pair of a
// table of French names and every set of comparison flags, the keys order
// the names as ComparerSelonLocale does, and keys are equal bytes exactly
// when the names compare equal; so do a search's keys, which leave the whole
// texts to decide between equal first parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {
// Names of this file apart from those of the other tests.
namespace comparaison_locale_essai {

const std::vector<UString>& Noms() {
  static const std::vector<UString> LNoms = {
      u"", u"a", u"A", u"à", u"Â", u"b",
      u"cote", u"Cote", u"coté", u"côte", u"côté", u"CÔTÉ",
      u"élève", u"Élève", u"eleve", u"e\u0301le\u0300ve",  // decomposed accents
      u"Noël", u"Noel", u"NOËL",
      u"Jean", u"Jeanne", u"Jean-Pierre", u"jean-pierre", u"Jeanpierre", u"Jean Pierre", u"Jean--Pierre",
      u"d'Artagnan", u"D'ARTAGNAN", u"Dartagnan", u"d Artagnan", u"d-Artagnan",
      u"co-op", u"coop", u"co'op", u"-", u"'", u"-a", u"a-", u"' '",
      u"Le Roy", u"Leroy", u"Lebrun", u"LE ROY",
      u"œuvre", u"Œuvre", u"oeuvre", u"OEUVRE", u"Lætitia", u"Laetitia", u"LÆTITIA", u"æ", u"ae",
      u"Dupont", u"Dupont2", u"Dupont10", u"Dupont 2", u"DUPONT-2", u"1er", u"2e", u"10",
      u"Ça", u"ça", u"ca", u"Çà",
      u"Müller", u"Muller", u"Ångström", u"straße", u"strasse",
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
          ADD_FAILURE() << "flags " << f << ": " << VersUtf8(LNoms[i]) << " / " << VersUtf8(LNoms[j])
                        << ": collator " << LAttendu << ", keys " << LCles2;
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

}  // namespace comparaison_locale_essai
}  // namespace tessaron
