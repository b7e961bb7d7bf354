// Property trees: dotted paths and their errors, names without case, kinds
// checked on read, deletion of emptied levels, the walk, arrays, the update
// from another tree, and the set texts.
#include <gtest/gtest.h>

#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

namespace proprietes_test {

// Exercises a tree of typed values addressed by dotted paths, where storing creates the levels in
// between and reading checks the stored kind against the kind of the default given. The tests
// follow the tree through storing, errors, deletion, walking, binding to variables and updating
// from another tree, then check the text form of 256-member sets. Two helpers serve them: this one
// builds the expected set from a list of members, each of which must be in 0..255 (255 is bit 7 of
// byte 31), and the other turns a raised exception into its message.
TProprietes::TypeByteSet EnsembleProp(std::initializer_list<int> AMembres) {
  TProprietes::TypeByteSet s{};
  for (int n : AMembres) s[n / 8] |= uint8_t(1u << (n % 8));
  return s;
}

// E is named by the caller and F is deduced. An exception of another type is not caught and fails
// the test, while a call that raises nothing returns a text that no expected message equals.
template <class E, class F>
UString MessageProp(F AAppel) {
  try {
    AAppel();
  } catch (const E& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

}  // namespace proprietes_test

using namespace proprietes_test;

TEST(Proprietes, CheminsPointesEtDoublons) {
  TProprietes p;
  // Creates the levels a and a.b on the way, both of kind tvProprietes.
  p.Affecter(u"a.b.c", 1);
  EXPECT_TRUE(p.ProprieteExiste(u"a.b"));
  EXPECT_EQ(p.GetAvecException(u"a").TypeProp(), TProprietes::tvProprietes);
  EXPECT_EQ(MessageProp<EListError>([&] { p.Ajouter(u"a.b.c", 2); }),
            u"La liste de chaînes n'autorise pas les doublons");
  EXPECT_EQ(p.Get(u"a.b.c", 0), 1);
  // Affecter replaces an existing value, where Ajouter has just refused the same path and left the
  // value at 1.
  p.Affecter(u"a.b.c", 3);
  EXPECT_EQ(p.Get(u"a.b.c", 0), 3);
  // Names compare without case and keep their first spelling.
  p.Ajouter(u"debug", true);
  EXPECT_TRUE(p.Get(u"Debug", false));
  EXPECT_THROW(p.Ajouter(u"DEBUG", false), EListError);
  UString LNom;
  TProprietes::TypeValeurProp v;
  // Indexes start at zero: a is 0 and debug is 1.
  p.GetPropNumero(1, LNom, v);
  EXPECT_EQ(LNom, u"debug");
  // A path ending with one dot addresses its head.
  EXPECT_TRUE(p.Get(u"debug.", false));
}

TEST(Proprietes, ErreursDeChemin) {
  TProprietes p;
  p.Ajouter(u"a", 1);
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    const char16_t* Message;
  };
  // The numbers in the messages are value kinds: 0 for a 32-bit integer, 2 for a 64-bit one, 5 for
  // a boolean and 6 for a sub-tree. A separator error quotes what is left of the path: with "b..c"
  // the level b is already taken, so the text shows ".c".
  const TCas LCas[] = {
      {"lecture sous un entier", [&] { p.Get(u"a.x", 0); },
       u"Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"},
      {"ecriture sous un entier", [&] { p.Affecter(u"a.x", 1); },
       u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"},
      {"point en tete", [&] { p.Get(u".a", 0); }, u"Séparateur \".\" mal placé dans \".a\""},
      {"deux points", [&] { p.Affecter(u"b..c", 0); }, u"Séparateur \".\" mal placé dans \".c\""},
      {"genre different", [&] { p.Get(u"a", false); }, u"Type mismatch : 5 attendu 0 trouvé"},
      {"pas d'elargissement", [&] { p.Get(u"a", int64_t(0)); },
       u"Type mismatch : 2 attendu 0 trouvé"},
      {"absente", [&] { p.GetAvecException(u"z"); }, u"Propriété non trouvée : z"},
      {"hors limites",
       [&] {
         UString n;
         TProprietes::TypeValeurProp v;
         p.GetPropNumero(5, n, v);
       },
       u"Index propriété hors limites (5)"},
  };
  // The cases run in order on the same tree, so what the failed stores leave behind is still there
  // for the count below.
  for (const auto& c : LCas)
    EXPECT_EQ(MessageProp<EExceptionPropriete>(c.Appel), c.Message) << c.Nom;
  // Asking for or deleting a path that runs through an integer answers false, where Get raises an
  // exception for the same path.
  EXPECT_FALSE(p.ProprieteExiste(u"a.x"));
  EXPECT_FALSE(p.Supprimer(u"a.x", true));
  // A failed store leaves nothing at the failing level.
  EXPECT_EQ(p.NbProprietes(), 2);  // a, and b from "b..c"
  EXPECT_EQ(p.Get(u"a", 0), 1);
}

TEST(Proprietes, SuppressionDesNiveauxVides) {
  TProprietes p;
  p.Ajouter(u"a.b.c", 1);
  p.Ajouter(u"x", 2);
  // With true, the levels that the deletion empties go too: a.b, then a. With false, as further
  // down, the empty a.b stays.
  EXPECT_TRUE(p.Supprimer(u"a.b.c", true));
  EXPECT_FALSE(p.ProprieteExiste(u"a"));
  p.Ajouter(u"a.b.c", 1);
  EXPECT_TRUE(p.Supprimer(u"a.b.c", false));
  EXPECT_TRUE(p.ProprieteExiste(u"a.b"));
  // Detaching hands the sub-tree to the caller and removes it from this tree.
  auto LFils = p.DetacherSousPropriete(u"a");
  ASSERT_TRUE(LFils);
  EXPECT_TRUE(LFils->ProprieteExiste(u"b"));
  EXPECT_FALSE(p.ProprieteExiste(u"a"));
  // x holds an integer, so there is no sub-tree to return, yet the property is removed all the
  // same.
  EXPECT_EQ(p.DetacherSousPropriete(u"x"), nullptr);
  EXPECT_FALSE(p.ProprieteExiste(u"x"));
}

TEST(Proprietes, ParcoursEnProfondeurEtTableaux) {
  TProprietes p;
  p.Ajouter(u"b", 1);
  p.Ajouter(u"a.y", 2);
  p.Ajouter(u"a.x", 3);
  p.Ajouter(u"c", std::make_shared<TProprietes>());
  std::vector<UString> LChemins;
  for (auto e = p.GetEnumerator(); e.MoveNext();) LChemins.push_back(e.GetCurrent().PathProp);
  // Names come out sorted at each level whatever the order of insertion, and the empty sub-tree c
  // contributes no path.
  EXPECT_EQ(LChemins, (std::vector<UString>{u"a.x", u"a.y", u"b"}));

  // Twelve items give indexes of two digits, so an order based on index texts, in which "10"
  // precedes "2", would show up as a shuffled result.
  const std::vector<int32_t> LEntiers{5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, -6};
  p.AjouterIntegers(u"t", LEntiers);
  EXPECT_EQ(p.GetIntegers(u"t", {}), LEntiers);
  p.AffecterStrings(u"s", {u"un", u"deux"});
  EXPECT_EQ(p.GetStrings(u"s", {}), (std::vector<UString>{u"un", u"deux"}));
  EXPECT_EQ(p.GetStrings(u"absent", {u"d"}), std::vector<UString>{u"d"});
}

TEST(Proprietes, LierEtMiseAJour) {
  TProprietes p;
  int32_t i = 4;
  uint8_t LEnum = 2;
  // With sEcrire the variable's value is stored in the tree. It is stored as an addition, so
  // binding the same path again raises the duplicate error.
  p.Lier(u"n.i", i, TProprietes::sEcrire);
  p.LierEnum(u"n.e", LEnum, TProprietes::sEcrire);
  EXPECT_EQ(p.Get(u"n.e", 0), 2);
  EXPECT_THROW(p.Lier(u"n.i", i, TProprietes::sEcrire), EListError);
  int32_t j = 9;
  // With sLire the tree's value goes to the variable; when the path is absent the variable keeps
  // its value, here 9.
  p.Lier(u"n.absent", j, TProprietes::sLire);
  EXPECT_EQ(j, 9);
  bool b = false;
  EXPECT_THROW(p.Lier(u"n.i", b, TProprietes::sLire), EExceptionProprieteTypeMismatch);

  TProprietes LSource;
  LSource.Ajouter(u"n.i", 7);
  LSource.Ajouter(u"inconnue", true);
  // Only properties already present in p take a new value, so inconnue is not added. The value
  // taken leaves the source, and so does the level n that it empties, which leaves in LSource just
  // what p did not know.
  p.Update(LSource, true);
  EXPECT_EQ(p.Get(u"n.i", 0), 7);
  EXPECT_FALSE(p.ProprieteExiste(u"inconnue"));
  EXPECT_FALSE(LSource.ProprieteExiste(u"n"));
  EXPECT_TRUE(LSource.ProprieteExiste(u"inconnue"));

  // The copy has its own levels: a change under n in the copy does not reach p.
  auto LCopie = p.CreerCopie();
  LCopie->Affecter(u"n.i", 1);
  EXPECT_EQ(p.Get(u"n.i", 0), 7);
}

TEST(Proprietes, Egalites) {
  using V = TProprietes::TypeValeurProp;
  auto t = std::make_shared<TProprietes>();
  EXPECT_TRUE(V(1) == V(1));
  // Kinds must match before values count: a signed 1 differs from an unsigned 1, as a double does
  // from a long double below.
  EXPECT_FALSE(V(1) == V(1u));
  EXPECT_FALSE(V(u"a") == V(u"A"));
  EXPECT_TRUE(V(t) == V(t));
  // Sub-trees are equal only when they are the same object; two empty trees are not.
  EXPECT_FALSE(V(t) == V(std::make_shared<TProprietes>()));
  // With an 80-bit long double, whose step just above 1 is about 1.1e-19, the two numbers differ,
  // so the equality has to allow a small gap.
  EXPECT_TRUE(V(1.0L) == V(1.0L + 1e-18L));
  EXPECT_FALSE(V(1.0) == V(1.0L));
  EXPECT_TRUE(V(EnsembleProp({0, 255})) == V(EnsembleProp({255, 0})));
}

TEST(EncodageSetOf, TexteDesEnsembles) {
  UString t;
  // Neighbouring members are joined: 3, 4 and 5 become 3..5, while 1 and 255 stand alone.
  TEncodageSetOf::EncoderSetOfEnCHaine(t, EnsembleProp({1, 3, 4, 5, 255}));
  EXPECT_EQ(t, u"[1,3..5,255]");
  TEncodageSetOf::EncoderSetOfEnCHaine(t, EnsembleProp({}));
  EXPECT_EQ(t, u"[]");
  struct TCas {
    const char16_t* Texte;
    bool Valide;
    // A list refers to an array it does not own. The arrays last as long as LCas because the table
    // is initialised directly with braces; a TCas returned from a function would be left pointing
    // to nothing.
    std::initializer_list<int> Membres;
  };
  // A range whose bounds are reversed is valid and empty. Invalid text may still leave members
  // behind: "[1,,2]" keeps the 1 read before the error.
  const TCas LCas[] = {
      {u"[ 1, 2..3 ]", true, {1, 2, 3}},
      {u"[]", true, {}},
      {u"[5..2]", true, {}},
      {u"[1,,2]", false, {1}},
      {u"[a]", false, {}},
      {u"[1..2..3]", false, {}},
      {u"1,2", false, {}},
      {u"[0,255]", true, {0, 255}},
      // Members outside 0..255 are skipped; a huge range ends at once.
      {u"[300]", true, {}},
      {u"[254..300,-3..0]", true, {0, 254, 255}},
  };
  for (const auto& c : LCas) {
    TProprietes::TypeByteSet s{};
    // Starts from a full set to show that decoding clears the target first, even when the text is
    // refused.
    s.fill(0xFF);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.Texte, s), c.Valide) << VersUtf8(c.Texte);
    EXPECT_EQ(s, EnsembleProp(c.Membres)) << VersUtf8(c.Texte);
  }
  TProprietes::TypeByteSet LTous{};
  ASSERT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(u"[0..100000000]", LTous));
  TProprietes::TypeByteSet LPlein;
  LPlein.fill(0xFF);
  EXPECT_EQ(LTous, LPlein);
  TEncodageSetOf::EncoderSetOfEnCHaine(t, LTous);
  EXPECT_EQ(t, u"[0..255]");
}

}  // namespace tessaron
