// The script tokenizer as a table of texts and the tokens they give, the
// whitespace carried before tokens, the encodings of a loaded stream, and the
// line and column operations of the string list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "web/ParseurCodeJavascript.h"

namespace tessaron {
namespace test_parseur_js {
namespace {

using G = TypeGenreTokenJs;

struct Jeton {
  G Genre;
  std::u16string Texte;
  friend bool operator==(const Jeton&, const Jeton&) = default;
};

void PrintTo(const Jeton& j, std::ostream* os) {
  *os << int(j.Genre) << ":" << VersUtf8(j.Texte);
}

std::vector<Jeton> Jetons(UStringView ATexte) {
  TParseurCodeJs p;
  p.SetChaine(ATexte);
  std::vector<Jeton> r;
  while (p.Avancer()) r.push_back({p.GenreToken(), p.Token()});
  return r;
}

struct CasJetons {
  const char16_t* Texte;
  std::vector<Jeton> Attendus;
};

TEST(ParseurCodeJs, GenresDesJetons) {
  const CasJetons Cas[] = {
      {u"a = b / c",
       {{G::IDENT, u"a"},
        {G::SYMBOLE, u"="},
        {G::IDENT, u"b"},
        {G::SYMBOLE, u"/"},
        {G::IDENT, u"c"}}},
      {u"a = /x/g", {{G::IDENT, u"a"}, {G::SYMBOLE, u"="}, {G::EXPREG, u"/x/"}, {G::IDENT, u"g"}}},
      {u"f(/a\\/b/)",
       {{G::IDENT, u"f"}, {G::SYMBOLE, u"("}, {G::EXPREG, u"/a\\/b/"}, {G::SYMBOLE, u")"}}},
      {u"a /= 2", {{G::IDENT, u"a"}, {G::OPERATEURMUL, u"/="}, {G::NOMBRE, u"2"}}},
      {u"x = (a) /= 2",
       {{G::IDENT, u"x"},
        {G::SYMBOLE, u"="},
        {G::SYMBOLE, u"("},
        {G::IDENT, u"a"},
        {G::SYMBOLE, u")"},
        {G::OPERATEURMUL, u"/="},
        {G::NOMBRE, u"2"}}},
      {u"x !== y", {{G::IDENT, u"x"}, {G::OPERATEURMUL, u"!=="}, {G::IDENT, u"y"}}},
      {u"a===b>>>c!=d",
       {{G::IDENT, u"a"},
        {G::OPERATEURMUL, u"==="},
        {G::IDENT, u"b"},
        {G::OPERATEURMUL, u">>>"},
        {G::IDENT, u"c"},
        {G::OPERATEURMUL, u"!="},
        {G::IDENT, u"d"}}},
      {u"+=-=*=%=++--==<=>=||&&<<>>",
       {{G::OPERATEURMUL, u"+="},
        {G::OPERATEURMUL, u"-="},
        {G::OPERATEURMUL, u"*="},
        {G::OPERATEURMUL, u"%="},
        {G::OPERATEURMUL, u"++"},
        {G::OPERATEURMUL, u"--"},
        {G::OPERATEURMUL, u"=="},
        {G::OPERATEURMUL, u"<="},
        {G::OPERATEURMUL, u">="},
        {G::OPERATEURMUL, u"||"},
        {G::OPERATEURMUL, u"&&"},
        {G::OPERATEURMUL, u"<<"},
        {G::OPERATEURMUL, u">>"}}},
      {u"'it\\'s'", {{G::CHAINE, u"'it\\'s'"}}},
      {u"\"a\\\\\" b", {{G::CHAINE, u"\"a\\\\\""}, {G::IDENT, u"b"}}},
      {u"'a\"b' \"c'd\"", {{G::CHAINE, u"'a\"b'"}, {G::CHAINE, u"\"c'd\""}}},
      {u"1..5", {{G::NOMBRE, u"1"}, {G::SYMBOLE, u"."}, {G::SYMBOLE, u"."}, {G::NOMBRE, u"5"}}},
      {u"0xFF 1.5e-3 2E+4 3e7 0.5",
       {{G::NOMBRE, u"0xFF"},
        {G::NOMBRE, u"1.5e-3"},
        {G::NOMBRE, u"2E+4"},
        {G::NOMBRE, u"3e7"},
        {G::NOMBRE, u"0.5"}}},
      {u"$a #b", {{G::SYMBOLE, u"$"}, {G::IDENT, u"a"}, {G::SYMBOLE, u"#"}, {G::IDENT, u"b"}}},
      {u"élève_1 œuf", {{G::IDENT, u"élève_1"}, {G::IDENT, u"œuf"}}},
      {u"a // fin\nb", {{G::IDENT, u"a"}, {G::COMMENTAIRE, u"// fin"}, {G::IDENT, u"b"}}},
      {u"a /* x\r\n y */ b",
       {{G::IDENT, u"a"}, {G::COMMENTAIRE, u"/* x\r\n y */"}, {G::IDENT, u"b"}}},
      {u"/*/ x */", {{G::COMMENTAIRE, u"/*/ x */"}}},
      {u"'a\nb'", {{G::CHAINE, u"'a\r\nb'"}}},
      // Unclosed: the token never comes out.
      {u"a 'bc", {{G::IDENT, u"a"}}},
      {u"a /* bc\nd", {{G::IDENT, u"a"}}},
      {u"x = /ab", {{G::IDENT, u"x"}, {G::SYMBOLE, u"="}}},
      {u"", {}},
  };
  for (const CasJetons& c : Cas) EXPECT_EQ(Jetons(c.Texte), c.Attendus) << VersUtf8(c.Texte);
}

struct JetonComplet {
  G Genre;
  std::u16string Texte, PreToken;
  int32_t NbPreLignes;
  bool PremierDeLigne;
  friend bool operator==(const JetonComplet&, const JetonComplet&) = default;
};

void PrintTo(const JetonComplet& j, std::ostream* os) {
  *os << int(j.Genre) << ":[" << VersUtf8(j.PreToken) << "]" << VersUtf8(j.Texte)
      << " nl=" << j.NbPreLignes << " premier=" << j.PremierDeLigne;
}

TEST(ParseurCodeJs, BlancsEtLignesAvantLesJetons) {
  TParseurCodeJs p;
  p.SetChaine(u"a  \r\n\r\n  x !== y;\t\nz");
  std::vector<JetonComplet> r;
  while (p.Avancer())
    r.push_back({p.GenreToken(), p.Token(), p.PreToken(), p.NbPreLignes(), p.EstPremierDeLigne()});
  const std::vector<JetonComplet> Attendus = {
      {G::IDENT, u"a", u"", 0, true},
      {G::VIDE, u"", u"  ", 0, false},
      {G::VIDE, u"", u"", 1, true},
      {G::IDENT, u"x", u"  ", 1, true},
      {G::OPERATEURMUL, u"!==", u" ", 0, false},
      {G::IDENT, u"y", u" ", 0, false},
      {G::SYMBOLE, u";", u"", 0, false},
      {G::VIDE, u"", u"\t", 0, false},
      {G::IDENT, u"z", u"", 1, true},
  };
  EXPECT_EQ(r, Attendus);
  EXPECT_EQ(p.GenreToken(), G::FIN);
  EXPECT_FALSE(p.Avancer());
}

TEST(ParseurCodeJs, ContexteSauveEtRestaure) {
  TParseurCodeJs p;
  p.SetChaine(u"a b\nc d");
  ASSERT_TRUE(p.AllerAuDebut());
  ASSERT_TRUE(p.Avancer());
  auto LContexte = p.ContexteCourant();
  p.SauverContexte(*LContexte);
  EXPECT_EQ(LContexte->FToken, u"b");
  EXPECT_EQ(LContexte->FNomFichier, u"ENCHAINE");
  while (p.Avancer()) {
  }
  p.RestaurerContexte(*LContexte);
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), u"c");
  EXPECT_EQ(p.LigneCourante(), 1);
  EXPECT_EQ(p.ColonneCourante(), 2);
}

TEST(ParseurCodeJs, ModifierLeTexteRechargeLaLigne) {
  TParseurCodeJs p;
  p.SetChaine(u"abc def");
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), u"abc");
  p.Buffer()->SupprimerSection(0, 5, 0, 6);
  EXPECT_TRUE(p.Buffer()->FModifie);
  ASSERT_TRUE(p.Avancer());
  EXPECT_EQ(p.Token(), u"ef");
}

struct CasEncodage {
  std::string Octets;
  TEncodage::TypeCodage Codage;
  std::u16string Premiere;
};

TEST(ParseurCodeJs, EncodageDuFlux) {
  const CasEncodage Cas[] = {
      {"\xEF\xBB\xBF"
       "var \xC3\xA9;\r\nx",
       TEncodage::ecUTF8, u"var é;"},
      {std::string("\xFF\xFE"
                   "a\0=\0"
                   "1\0",
                   8),
       TEncodage::ecUnicode, u"a=1"},
      {std::string("\xFE\xFF\0a\0=\0"
                   "2",
                   8),
       TEncodage::ecBigEndianUnicode, u"a=2"},
      {"var \xE9\x80;", TEncodage::ecANSI, u"var é€;"},
      {"", TEncodage::ecANSI, u""},
  };
  for (const CasEncodage& c : Cas) {
    TMemoryStream f(std::vector<uint8_t>(c.Octets.begin(), c.Octets.end()));
    TParseurCodeJs p;
    p.SetFichier(u"x.js", &f);
    ASSERT_TRUE(p.EncodageOrigine().has_value());
    EXPECT_EQ(p.EncodageOrigine()->Codage(), c.Codage) << c.Octets;
    EXPECT_EQ(p.Buffer()->Count() ? (*p.Buffer())[0] : UString(), c.Premiere) << c.Octets;
    EXPECT_EQ(p.NomFichier(), u"x.js");
  }
}

class ParseurCodeJsFichier : public essai::DossierEssai {};

TEST_F(ParseurCodeJsFichier, FichierLuOuErreur) {
  Ecrire("a.js",
         "\xEF\xBB\xBF"
         "un\ndeux");
  TParseurCodeJs p;
  p.SetFichier(CheminU("a.js"));
  EXPECT_EQ(p.Buffer()->SaveToString(), u"un\r\ndeux");
  EXPECT_THROW(p.SetFichier(CheminU("absent.js")), EStreamError);
}

// TCvStringList

struct CasSection {
  int32_t l1, c1, l2, c2;
  int32_t Retires;
  std::u16string Reste;
};

TEST(CvStringList, SupprimerSection) {
  const CasSection Cas[] = {
      {0, 2, 0, 4, 2, u"ad\r\nefgh\r\nij"},    // within a line
      {0, 3, 1, 2, 3, u"abfgh\r\nij"},         // across one break
      {0, 2, 2, 2, 8, u"aj"},                  // whole line in between
      {1, 3, 9, 1, 4, u"abcd\r\nef"},          // end past the last line
      {0, 1, 0, 1, 0, u"abcd\r\nefgh\r\nij"},  // empty range
      {1, 3, 0, 2, 0, u"abcd\r\nefgh\r\nij"},  // end before start
      {5, 1, 6, 1, 0, u"abcd\r\nefgh\r\nij"},  // start past the end
  };
  for (const CasSection& c : Cas) {
    TCvStringList l;
    l.LoadFromString(u"abcd\r\nefgh\r\nij");
    EXPECT_EQ(l.SupprimerSection(c.l1, c.c1, c.l2, c.c2), c.Retires)
        << c.l1 << "," << c.c1 << "-" << c.l2 << "," << c.c2;
    EXPECT_EQ(l.SaveToString(), c.Reste) << c.l1 << "," << c.c1 << "-" << c.l2 << "," << c.c2;
  }
}

struct CasDistance {
  int32_t l1, c1, l2, c2, Distance;
};

TEST(CvStringList, DistanceEntrePositions) {
  TCvStringList l;
  l.LoadFromString(u"abcd\r\n\r\nefg");
  const CasDistance Cas[] = {
      {0, 1, 0, 3, 2}, {0, 3, 2, 2, 3}, {2, 2, 0, 3, -3},
      {1, 1, 2, 1, 0}, {0, 1, 9, 1, 7}, {2, 4, 2, 4, 0},
  };
  for (const CasDistance& c : Cas)
    EXPECT_EQ(l.DistanceEntrePositions(c.l1, c.c1, c.l2, c.c2), c.Distance)
        << c.l1 << "," << c.c1 << "-" << c.l2 << "," << c.c2;
}

struct CasDeplacement {
  int32_t l, c, Delta;
  int32_t LigneAttendue, ColonneAttendue, DeltaApplique;
};

TEST(CvStringList, DeplacerPosition) {
  TCvStringList l;
  l.LoadFromString(u"abcd\r\n\r\nefg");
  const CasDeplacement Cas[] = {
      {0, 2, 1, 0, 3, 1},     // within a line
      {0, 4, 1, 2, 1, 1},     // over the empty line
      {2, 1, -1, 0, 4, -1},   // back across it
      {2, 2, 10, 2, 3, 1},    // stops at the last character
      {0, 3, -10, 0, 1, -2},  // stops at the start
      {5, 1, 3, 2, 4, 3},     // past the last line: end, unmoved, delta as given
  };
  for (const CasDeplacement& c : Cas) {
    int32_t lg = c.l, col = c.c;
    EXPECT_EQ(l.DeplacerPosition(lg, col, c.Delta), c.DeltaApplique)
        << c.l << "," << c.c << " " << c.Delta;
    EXPECT_EQ(lg, c.LigneAttendue) << c.l << "," << c.c << " " << c.Delta;
    EXPECT_EQ(col, c.ColonneAttendue) << c.l << "," << c.c << " " << c.Delta;
  }
}

TEST(CvStringList, ChaineAllerRetour) {
  TCvStringList l;
  l.LoadFromString(u"a\r\nb\nc\rd\r\n");
  EXPECT_EQ(l.Count(), 4);
  EXPECT_EQ(l.SaveToString(), u"a\r\nb\r\nc\r\nd");
  l.LoadFromString(u"\r\n\r\n");
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.SaveToString(), u"\r\n");
}

// Deletion refused FRefus times; pauses counted, never waited.
class ListeEssaisSuppression : public TCvStringList {
 public:
  int32_t FRefus = 0;
  int32_t FEssais = 0;
  int32_t FPauses = 0;

 protected:
  void Attendre(int32_t AMillisecondes) override {
    EXPECT_EQ(AMillisecondes, 100);
    ++FPauses;
  }
  bool SupprimerFichier(const UString& AFichier) override {
    ++FEssais;
    return FEssais > FRefus && TCvStringList::SupprimerFichier(AFichier);
  }
};

class CvStringListFichier : public essai::DossierEssai {};

TEST_F(CvStringListFichier, SauverEnFichierUTF8) {
  ListeEssaisSuppression l;
  l.LoadFromString(u"é\r\nb");
  Ecrire("sortie.txt", "ancien");
  ASSERT_TRUE(l.SauverEnFichierUTF8(CheminU("sortie.txt")));
  EXPECT_EQ(Lire("sortie.txt"), "\xEF\xBB\xBF\xC3\xA9\r\nb\r\n");
  EXPECT_EQ(l.FPauses, 0);

  // Refused three times, then deleted: saved after three pauses.
  l.FEssais = l.FPauses = 0;
  l.FRefus = 3;
  l.LoadFromString(u"c");
  ASSERT_TRUE(l.SauverEnFichierUTF8(CheminU("sortie.txt")));
  EXPECT_EQ(l.FPauses, 3);
  EXPECT_EQ(Lire("sortie.txt"),
            "\xEF\xBB\xBF"
            "c\r\n");

  // Never deleted: 50 tries, 49 pauses, the old file left as it was.
  l.FEssais = l.FPauses = 0;
  l.FRefus = 1000;
  l.LoadFromString(u"d");
  EXPECT_FALSE(l.SauverEnFichierUTF8(CheminU("sortie.txt")));
  EXPECT_EQ(l.FEssais, 50);
  EXPECT_EQ(l.FPauses, 49);
  EXPECT_EQ(Lire("sortie.txt"),
            "\xEF\xBB\xBF"
            "c\r\n");

  // Absent: saved at once.
  l.FEssais = 0;
  ASSERT_TRUE(l.SauverEnFichierUTF8(CheminU("neuf.txt")));
  EXPECT_EQ(l.FEssais, 0);
}

}  // namespace
}  // namespace test_parseur_js
}  // namespace tessaron
