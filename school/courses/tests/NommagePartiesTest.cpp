/*
 * Exercises the naming of class parts, partitions and groups, from the cutting of text fragments
 * up to the names built from rows of a test base. The early tests call the text functions alone.
 * The later ones first store classes, subjects, parts or groups through the fixture, since the
 * names depend on what is already stored. A pattern ending in a marker becomes a final name once
 * the marker is replaced by a number or a letter that makes it unique. Failures are checked by the
 * exact text of the exception.
 */
#include <gtest/gtest.h>

#include <vector>

#include "school/base/NommageParties.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"

namespace tessaron {
namespace essai_nommage_parties {

// A base with a few classes, their partitions and parts, and subjects.
class NommagePartiesTest : public ::testing::Test {
 protected:
  uint32_t Niveau(const UString& ALibelle) {
    TypeNiveau n;
    B->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = ALibelle;
    return Refs.Creer(B->XiNiveau(), n);
  }
  // A zero ANiveau keeps the level set by ValeursParDefaut. The suffix matters only to tests whose
  // group pattern uses class suffixes.
  uint32_t Classe(const UString& ANom, uint32_t ANiveau = 0, const UString& ASuffixe = {}) {
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    if (ANiveau) c.NumeroNiveau = ANiveau;
    c.SuffixePourGroupe = ASuffixe;
    return Refs.Creer(B->XiClasse(), c);
  }
  uint32_t Partition(uint32_t AClasse, const UString& ANom) {
    TypePartition p;
    B->XiPartition()->ValeursParDefaut(p);
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    return Refs.Creer(B->XiPartition(), p);
  }
  // The name is stored as given, so a test can occupy a name without going through the unique-name
  // search.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const UString& ANom,
                  TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun) {
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.Nom = ANom;
    p.GenerationAutomatique = AGenre;
    return Refs.Creer(B->XiPartieDeClasse(), p);
  }
  uint32_t Matiere(const UString& ACode, const UString& ALibelle) {
    TypeMatiere m;
    B->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return Refs.Creer(B->XiMatiere(), m);
  }
  uint32_t Groupe(const UString& AKIV, const UString& AMALVERO) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = AKIV;
    g.NomMALVERO = AMALVERO;
    return Refs.Creer(B->XiGroupe(), g);
  }
  // Classes and parts go into separate sets indexed by resource kind, so a part given here does
  // not bring its class in as a resource of its own.
  static TypeEnsemblesRessources Ressources(std::initializer_list<uint32_t> AClasses,
                                            std::initializer_list<uint32_t> AParties) {
    TypeEnsemblesRessources r;
    for (uint32_t c : AClasses) r[TypeGenreRessource::Classe].Add(c);
    for (uint32_t p : AParties) r[TypeGenreRessource::PartieDivision].Add(p);
    return r;
  }
  // Each call uses a new TFactNomGroupes, so a proposal cannot depend on the one before it.
  UString Proposer(const TypeEnsemblesRessources& AR, const UString& AMatiere) {
    TFactNomGroupes f;
    return f.ProposerNomGroupe(*B, AR, AMatiere);
  }

  TBaseScoEssai B;
  TReferencesRequisesEssai Refs;
};

// Fragments give up text from the lowest non-negative priority upwards, each down to its minimum,
// until the total fits. With a maximum of 7, TERMINALE, ANGLAIS and PR hold 18 units: the class
// gives 7 and stops at TE, the subject gives the other 4 and becomes ANG, and PR stays whole.
TEST_F(NommagePartiesTest, AssemblageCoupeSelonLesPriorites) {
  struct Cas {
    const char* Nom;
    int32_t Maximum;
    std::vector<TypeFragment> Fragments;
    UString Attendu;
  };
  const std::vector<Cas> cas = {
      {"tient sans coupe",
       16,
       {{u"6A", 2, 1}, {u"ANG", 2, 2}, {u"P", 1, 3}, {u"&#", -1, -1}},
       u"6AANGP&#"},
      // 1-character class below its minimum gives nothing; the subject pays.
      {"classe sous son minimum", 6, {{u"A", 2, 1}, {u"ANGLAIS", 2, 2}, {u"P", 1, 3}}, u"AANGLP"},
      // The class gives first, then the subject, then the prefix.
      {"ordre des priorites",
       7,
       {{u"TERMINALE", 2, 1}, {u"ANGLAIS", 2, 2}, {u"PR", 1, 3}},
       u"TEANGPR"},
      // Same priority: only the later is cut.
      {"meme priorite", 6, {{u"ABCD", 1, 1}, {u"WXYZ", 1, 1}}, u"ABCDWX"},
      // Every fragment at its minimum: the result stays too long.
      {"minimums atteints", 3, {{u"ABCD", 2, 1}, {u"&#", -1, -1}, {u"XYZ", 2, 2}}, u"AB&#XY"},
      {"priorite negative jamais coupee", 2, {{u"ABCD", 0, -1}, {u"XY", 0, 0}}, u"ABCD"},
  };
  // The case name is added to the message because a failure inside the loop would not otherwise
  // say which row it came from.
  for (const Cas& c : cas)
    EXPECT_EQ(AssemblerFragments(c.Maximum, c.Fragments), c.Attendu) << c.Nom;
}

TEST_F(NommagePartiesTest, CoupeEnUnitesUtf16) {
  // "Éé" are one unit each; U+1D11E is two units (a surrogate pair).
  const UString classe = u"Éé\U0001D11Exyz";
  ASSERT_EQ(classe.size(), 7u);
  // The class and P make 8 units. A maximum of 5 removes 3, which leaves É, é and the whole pair;
  // a maximum of 4 removes one more and keeps only the first half of the pair, 0xD834.
  const TypeFragment f[] = {{classe, 2, 1}, {u"P", 1, 3}};
  EXPECT_EQ(AssemblerFragments(5, f), classe.substr(0, 4) + u"P");
  const UString coupe{u'É', u'é', static_cast<char16_t>(0xD834), u'P'};
  EXPECT_EQ(AssemblerFragments(4, f), coupe);
  UString base = classe;
  EXPECT_EQ(Desambiguiser(base, 2, true, 5), classe.substr(0, 4) + u"2");
}

// A marker counts only as the last two characters, so P&#x is all body. Both fragments come back
// even when empty, with fixed settings: the body can be cut down to one unit, after class and
// subject, while -1 keeps the marker from being cut.
TEST_F(NommagePartiesTest, MarqueursEnFinDeTexteSeulement) {
  struct Cas {
    UString Patron, Corps, Marqueur;
  };
  for (const Cas& c : std::vector<Cas>{{u"P&#", u"P", u"&#"},
                                       {u"P&&", u"P", u"&&"},
                                       {u"P&#x", u"P&#x", u""},
                                       {u"&#", u"", u"&#"},
                                       {u"P&", u"P&", u""},
                                       {u"", u"", u""}}) {
    auto [corps, marqueur] = DecouperMarqueur(c.Patron);
    EXPECT_EQ(corps.Str, c.Corps);
    EXPECT_EQ(corps.Min, 1);
    EXPECT_EQ(corps.PrioriteTroncage, 3);
    EXPECT_EQ(marqueur.Str, c.Marqueur);
    EXPECT_EQ(marqueur.Min, -1);
    EXPECT_EQ(marqueur.PrioriteTroncage, -1);
  }
}

TEST_F(NommagePartiesTest, DesambiguiserLettresEtNombres) {
  // Desambiguiser writes the underscore back into its argument. The calls below share this
  // variable, so their order matters: the second one starts from X_ and gives X_Z, without a
  // second underscore.
  UString base = u"X";
  EXPECT_EQ(Desambiguiser(base, 1, true, 16), u"X_1");
  EXPECT_EQ(base, u"X_");
  EXPECT_EQ(Desambiguiser(base, 26, false, 16), u"X_Z");
  // Letters are counted from A by code point, so 27 gives the one just after Z, which is [.
  EXPECT_EQ(Desambiguiser(base, 27, false, 16), u"X_[");
  // A negative index adds no suffix; the text is still cut to the maximum, which removes the
  // underscore.
  EXPECT_EQ(Desambiguiser(base, -1, true, 1), u"X");
  // The number is kept whole and the base pays for it: three digits out of 4 leave one place, for
  // X. With a maximum of 2 the digits alone do not fit, hence the exception below.
  EXPECT_EQ(Desambiguiser(base, 123, true, 4), u"X123");
  try {
    Desambiguiser(base, 123, true, 2);
    // FAIL records the failure and returns from the test, so a missing exception is not passed
    // over in silence.
    FAIL();
  } catch (const ENommagePartie& e) {
    EXPECT_EQ(e.Message(), u"Pas assez de place pour désambiguïser un nom");
  }
}

TEST_F(NommagePartiesTest, NomsAutomatiquesDesParties) {
  const uint32_t c6a = Classe(u"6A");
  const uint32_t ang = Matiere(u"ANG", u"ANGLAIS LV1");
  const uint32_t sansCode = Matiere(u"", u"HISTOIRE-GEO");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPDedoublement, {}, false, 0), u"6AP.&#");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPMatiere, {}, false, ang), u"6AANGP&#");
  // The flag selects the label instead of the code, shortened to six characters: ANGLAIS LV1 gives
  // ANGLAI. A subject with an empty code falls back on its label in the same way, as HISTOI shows
  // below.
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPMatiere, {}, true, ang), u"6AANGLAIP&#");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPMatiere, {}, false, sansCode), u"6AHISTOIP&#");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPAutre, u"Latin", false, 0), u"6ALatinP&#");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPUnTiersDeuxTiers, {}, false, 0), u"");
  EXPECT_EQ(CodeMatierePourNom(*B, 999), u"");
  EXPECT_EQ(LibelleCourtMatiere(*B, 999), u"");

  // The checks above rely on the default settings, so these changes must come after them. The
  // first setting removes the class from halving names only: the subject part below still starts
  // with 6A.
  B->ParametresRessources()->SetPrefixerPartiesDblAvecClasse(false);
  B->ParametresRessources()->SetPrefixerPartieAvecMatiere(false);
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPFillesGarcons, {}, false, 0), u"P.&#");
  EXPECT_EQ(NomAutomatiquePartie(*B, c6a, GAPMatiere, {}, false, ang), u"6AP&#");

  // A long class name is cut first, then the subject; the marker stays whole.
  B->ParametresRessources()->SetPrefixerPartieAvecMatiere(true);
  // The full text would be 18 + 6 + 1 + 2 = 27 units for a limit of 16. The class alone gives the
  // 11 in excess and keeps its first 7 letters, TERMINA.
  const uint32_t longue = Classe(u"TERMINALE-SCIENCES");
  EXPECT_EQ(NomAutomatiquePartie(*B, longue, GAPMatiere, {}, true, ang), u"TERMINAANGLAIP&#");
}

TEST_F(NommagePartiesTest, NomsUniquesDesParties) {
  const uint32_t c6a = Classe(u"6A");
  const uint32_t dbl = Partition(c6a, u"Dédoublement");
  const UString patron = NomAutomatiquePartie(*B, c6a, GAPDedoublement, {}, false, 0);
  const UString p1 = NomPartieUnique(*B, patron, dbl);
  EXPECT_EQ(p1, u"6AP.1");
  // Storing the part is what makes 6AP.1 taken; the next search then moves on to 2.
  Partie(c6a, dbl, p1, GAPDedoublement);
  EXPECT_EQ(NomPartieUnique(*B, patron, dbl), u"6AP.2");
  // Another partition does not count.
  EXPECT_EQ(NomPartieUnique(*B, patron, Partition(c6a, u"Autre")), u"6AP.1");

  const uint32_t tiers = Partition(c6a, u"UnTiersDeuxTiers");
  // This kind has an empty pattern. Its numbering starts with the very first name, so the part
  // stored below takes _1 and the next gets _2.
  const UString vide = NomAutomatiquePartie(*B, c6a, GAPUnTiersDeuxTiers, {}, false, 0);
  Partie(c6a, tiers, NomPartieUnique(*B, vide, tiers));
  EXPECT_EQ(NomPartieUnique(*B, vide, tiers), u"_2");

  const uint32_t x = Partition(c6a, u"X");
  // A pattern without a marker is tried as it stands first, and numbered only once that name is
  // taken.
  EXPECT_EQ(NomPartieUnique(*B, u"X", x), u"X");
  Partie(c6a, x, u"X");
  EXPECT_EQ(NomPartieUnique(*B, u"X", x), u"X_1");
  Partie(c6a, x, u"X_1");
  EXPECT_EQ(NomPartieUnique(*B, u"X", x), u"X_2");

  // Letters past Z go on with the next code points.
  const uint32_t l = Partition(c6a, u"L");
  for (char16_t c = u'A'; c <= u'Z'; ++c) Partie(c6a, l, UString(u"P") + c);
  EXPECT_EQ(NomPartieUnique(*B, u"P&&", l), u"P[");
}

TEST_F(NommagePartiesTest, AuDelaDeMilleCandidatsLeTexteEstLeve) {
  int32_t essais = 0;
  try {
    // The callback answers true when a name is taken. Here it refuses everything, so the search
    // ends by calling the last argument, which chooses the exception; the counter shows that
    // exactly 1000 names were tried.
    NomUniqueSelon(
        u"P&#", 16, true, false, [&essais](const UString&) { return ++essais > 0; },
        [] { throw ENommagePartie(u"Impossibilite répétée de créer des parties"); });
    FAIL();
  } catch (const ENommagePartie& e) {
    EXPECT_EQ(e.Message(), u"Impossibilite répétée de créer des parties");
  }
  EXPECT_EQ(essais, 1000);
  // The 1000th candidate is still tried.
  int32_t n = 0;
  EXPECT_EQ(NomUniqueSelon(
                u"P&#", 16, true, false, [&n](const UString&) { return ++n < 1000; }, [] {}),
            u"P1000");
}

TEST_F(NommagePartiesTest, NomsUniquesDesPartitionsEtDesGroupes) {
  const uint32_t c = Classe(u"6A");
  Partition(c, u"Dédoublement");
  // Partition names hold 12 units and Dédoublement fills them all, so the digit replaces the last
  // letter and no underscore fits. Uniqueness is per class: the same name is free in 6B.
  EXPECT_EQ(NomPartitionUnique(*B, u"Dédoublement", c), u"Dédoublemen1");
  EXPECT_EQ(NomPartitionUnique(*B, u"UnTiersDeuxTiers", c), u"UnTiersDeuxT");
  EXPECT_EQ(NomPartitionUnique(*B, u"Dédoublement", Classe(u"6B")), u"Dédoublement");

  // Both name fields of a group count as taken, whichever one holds the name: 1 is found in the
  // first, 2 in the second, so 3 is the first free number.
  Groupe(u"6AGR.1", u"G-MAL");
  Groupe(u"AUTRE", u"6AGR.2");
  EXPECT_EQ(NomGroupeUnique(*B, u"6AGR.&#"), u"6AGR.3");
  EXPECT_EQ(NomGroupeUnique(*B, u"G-MAL"), u"G-MAL_1");
  EXPECT_EQ(NomGroupeUnique(*B, u"UN NOM DE GROUPE BIEN TROP LONG"), u"UN NOM DE GROUPE BIE");
  // A group's first candidate is cut, marker patterns included; a part's is not.
  EXPECT_EQ(NomGroupeUnique(*B, u"ABCDEFGHIJKLMNOPQRST&#"), u"ABCDEFGHIJKLMNOPQRST");
  // Seventeen letters and the digit make 18 units, beyond the 16 at which automatic part names are
  // cut, and the name comes back whole.
  EXPECT_EQ(NomPartieUnique(*B, u"ABCDEFGHIJKLMNOPQ&#", Partition(c, u"Longue")),
            u"ABCDEFGHIJKLMNOPQ1");
  try {
    NomUniqueSelon(
        u"G", 20, true, true, [](const UString&) { return true; },
        [] { throw ENommageRessource(u"Impossibilite répétée de créer des groupes"); });
    FAIL();
  } catch (const ENommageRessource& e) {
    EXPECT_EQ(e.Message(), u"Impossibilite répétée de créer des groupes");
  }
}

TEST_F(NommagePartiesTest, NomsProposesDesGroupes) {
  const uint32_t n6 = Niveau(u"6EME");
  const uint32_t n5 = Niveau(u"5EME");
  // The lower-case name shows that proposals are put in capitals: 6a comes out as 6A.
  const uint32_t c6a = Classe(u"6a", n6, u"A");
  const uint32_t c6b = Classe(u"6B", n6, u"B");
  const uint32_t c5a = Classe(u"5A", n5, u"C");
  const uint32_t d6a = Partition(c6a, u"Dédoublement");
  const uint32_t d6b = Partition(c6b, u"Dédoublement");
  const uint32_t p6a = Partie(c6a, d6a, u"6aP.1", GAPDedoublement);
  const uint32_t p6b = Partie(c6b, d6b, u"6BP.1", GAPDedoublement);
  const uint32_t latin = Partie(c6a, Partition(c6a, u"L"), u"Latin", GAPAutre);

  EXPECT_EQ(Proposer(Ressources({c6a}, {}), u"ang"), u"6A");
  EXPECT_EQ(Proposer(Ressources({}, {p6a}), u"ang"), u"6AP.1");
  EXPECT_EQ(Proposer(Ressources({}, {latin}), u"ang"), u"6A_LATIN");
  // Default pattern: class initial, subject, suffix, number marker.
  EXPECT_EQ(Proposer(Ressources({c6a, c6b}, {}), u"ang"), u"6ANGGR.&#");
  // Classes of different levels have no common initial, and M takes its place.
  EXPECT_EQ(Proposer(Ressources({c6a, c5a}, {}), u"ang"), u"MANGGR.&#");
  // Halving parts of several classes: no subject.
  EXPECT_EQ(Proposer(Ressources({}, {p6a, p6b}), u"ang"), u"6GR.&#");
  // Both parts belong to the same class, so the subject stays in the name.
  EXPECT_EQ(Proposer(Ressources({}, {p6a, latin}), u"ang"), u"6ANGGR.&#");

  auto* p = B->ParametresRessources();
  p->SetPaternNomGroupe(0, eongNum123);
  p->SetPaternNomGroupe(1, eongNiveau);
  p->SetPaternNomGroupe(2, eongNumParClasse);
  p->SetPaternNomGroupe(3, eongVide);
  // Each resource adds its class suffix, repeats included, and the order given does not matter: B
  // for 6B, A for 6a and A again for its part give AAB.
  EXPECT_EQ(Proposer(Ressources({c6b, c6a}, {p6a}), u"ang"), u"&#6AAB");
  EXPECT_EQ(Proposer(Ressources({c6b, c5a}, {}), u"ang"), u"&#MBC");
  for (int i = 0; i < 4; ++i)
    p->SetPaternNomGroupe(static_cast<TypeRangNommageGroupe>(i), eongVide);
  // With all four positions empty the proposal is a lone underscore, not an empty name.
  EXPECT_EQ(Proposer(Ressources({c6b, c5a}, {}), u"ang"), u"_");
}

}  // namespace essai_nommage_parties
}  // namespace tessaron
