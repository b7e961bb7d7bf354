// Serialisable arrays of texts: self-sorting and duplicates, searches forward
// and backward (linear and by bisection), moves that would lose an element,
// the serialised form read back through the binary formatter and the XML
// form through a document's text, hostile counts, the trace form and the
// links between element types and array classes.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;

// The deleter calls Detruire instead of delete. It takes the base class TCustomArray, so it serves
// both PTableau and the unique_ptr<TCustomArray> that holds a clone in AssignerClonerEtTableaux.
struct DetruireTableau {
  void operator()(TCustomArray* t) const { t->Detruire(); }
};
// An array from an instanciator, which its caller frees.
using PTableau = std::unique_ptr<TArrayOfString, DetruireTableau>;

// Appends the texts in the order given with an increment of 100, so the array starts unsorted
// unless the texts happen to be in order. The result is counted: a temporary such as
// Tableau({u"A", u"C"}).get() lives until the end of the statement that uses it.
IPtr<TArrayOfString> Tableau(std::initializer_list<const char16_t*> ATextes, int32_t ATaille = 0) {
  auto t = Nouveau<TArrayOfString>(ATaille, 100);
  for (auto s : ATextes) t->Ajouter(s);
  return t;
}

// Walks the array through its enumerator, so each test that compares with V{...} also checks that
// the enumerator gives the texts in index order and stops at the count.
std::vector<UString> Textes(const TArrayOfString& t) {
  std::vector<UString> r;
  auto it = t.GetEnumerator();
  while (it.MoveNext()) r.push_back(it.Current());
  return r;
}

using V = std::vector<UString>;

TEST(ArrayOfString, CreationEtTriPermanent) {
  auto t = Tableau({});
  // An empty array counts as sorted; the append of "a" behind "b" below is what makes Trie fall to
  // false.
  EXPECT_TRUE(t->Trie());
  EXPECT_TRUE(t->DoublonsAutorises());
  EXPECT_FALSE(t->ToujoursTrie());
  EXPECT_EQ(t->GetTaille(), 0);
  EXPECT_EQ(t->Ajouter(u"b"), 0);
  EXPECT_EQ(t->Ajouter(u"a"), 1);
  EXPECT_EQ(Textes(*t), (V{u"b", u"a"}));
  EXPECT_FALSE(t->Trie());
  // The first append takes the capacity from 0 to 100 at one go, by the increment that Tableau
  // passes, not to the 2 texts held.
  EXPECT_EQ(t->GetTaille(), 100);
  // Turning permanent sorting on sorts what is already there at once, without a call to Trier.
  t->SetToujoursTrie(true);
  EXPECT_EQ(Textes(*t), (V{u"a", u"b"}));
  EXPECT_TRUE(t->Trie());
  // Additions go to their sorted place; positional writes are refused.
  EXPECT_EQ(t->Ajouter(u"ab"), 1);
  // Both refusals are silent: no exception is raised, and the unchanged list below is the one sign
  // that the calls had no effect.
  t->SetElement(0, u"z");
  t->Inserer(u"z", 0);
  EXPECT_EQ(Textes(*t), (V{u"a", u"ab", u"b"}));
  // Once permanent sorting is off, positions can be written again. Putting "z" in front of "ab"
  // and "b" breaks the order, so Trie must be false afterwards.
  t->SetToujoursTrie(false);
  t->SetElement(0, u"z");
  EXPECT_EQ(t->GetElement(0), u"z");
  EXPECT_FALSE(t->Trie());
}

TEST(ArrayOfString, DoublonsRefuses) {
  auto t = Tableau({u"b", u"a", u"c"});
  // Refusing duplicates turns permanent sorting on by itself, since b, a, c come out as a, b, c
  // with no call to SetToujoursTrie.
  t->SetAvecDoublons(false);
  EXPECT_TRUE(t->ToujoursTrie());
  EXPECT_FALSE(t->DoublonsAutorises());
  // "B" equals "b" without case: its position, nothing added.
  EXPECT_EQ(t->Ajouter(u"B"), 1);
  EXPECT_EQ(Textes(*t), (V{u"a", u"b", u"c"}));

  // Already holding two equal texts: duplicates stay allowed.
  auto u = Tableau({u"x", u"y", u"X"});
  // "x" and "X" are equal under mode 0, so the refusal cannot take effect. The sorting it brings
  // stays on all the same, and no text is dropped.
  u->SetAvecDoublons(false);
  EXPECT_TRUE(u->ToujoursTrie());
  EXPECT_TRUE(u->DoublonsAutorises());
  // The sorted array holds the two equal texts at 0 and 1 and "y" at 2. A further "x" is accepted
  // at the front of its equals, position 0, and the count goes from 3 to 4.
  EXPECT_EQ(u->Ajouter(u"x"), 0);
  EXPECT_EQ(u->GetNombreElements(), 4);
  // Turning the sort off allows duplicates again.
  t->SetToujoursTrie(false);
  EXPECT_TRUE(t->DoublonsAutorises());
}

TEST(ArrayOfString, ContientDoublons) {
  // The equal texts stand at positions 0 and 2 and the array is unsorted, so a test of neighbours
  // alone would miss them.
  auto t = Tableau({u"a", u"b", u"A"});
  EXPECT_TRUE(t->ContientDoublons(0, nullptr));
  auto u = Tableau({u"a", u"b", u"c"});
  EXPECT_FALSE(u->ContientDoublons(0, nullptr));
  EXPECT_FALSE(Tableau({u"a"})->ContientDoublons(0, nullptr));
  // Sorted: only neighbours are compared.
  t->Trier(0, nullptr);
  // Only position 2 is checked, because the order that sorting leaves between "a" and "A" is not
  // something this test relies on. With "b" last, the two equals have become neighbours.
  EXPECT_EQ(t->GetElement(2), u"b");
  EXPECT_TRUE(t->ContientDoublons(0, nullptr));
  u->SetAvecDoublons(false);
  EXPECT_FALSE(u->ContientDoublons(0, nullptr));
}

TEST(ArrayOfString, TriDescendantEtElementsEgaux) {
  auto t = Tableau({u"b", u"d", u"a", u"c"});
  // Mode 1 is the descending order. The array remembers the mode of its last sort, which
  // ModeComparaison gives back and which later searches without a mode argument use.
  t->Trier(1, nullptr);
  EXPECT_EQ(Textes(*t), (V{u"d", u"c", u"b", u"a"}));
  EXPECT_EQ(t->ModeComparaison(), 1);
  // Sorting meets the equal elements and allows duplicates again.
  auto u = Nouveau<TArrayOfString>(0, 100);
  // This gives 1,000 texts of each form, all equal without case, then one smaller text added last.
  // The sort must carry "avant" from position 2000 to 0 and keep all 2,001 texts in spite of the
  // long run of equals.
  for (int i = 0; i < 2000; ++i) u->Ajouter(i % 2 ? u"même" : u"MÊME");
  u->Ajouter(u"avant");
  u->SetAvecDoublons(false);
  EXPECT_TRUE(u->DoublonsAutorises());
  EXPECT_EQ(u->GetElement(0), u"avant");
  EXPECT_EQ(u->GetNombreElements(), 2001);
}

TEST(ArrayOfString, HorsDesElements) {
  auto t = Tableau({u"a", u"", u"c"});
  // Reading outside the elements gives an empty text and does not raise, on either side of the
  // range.
  EXPECT_EQ(t->GetElement(-1), u"");
  EXPECT_EQ(t->GetElement(3), u"");
  // An element is null when its position is past the end and also when its text is empty, as at
  // position 1, so EstElementNul alone cannot tell the two apart.
  EXPECT_TRUE(t->EstElementNul(3));
  EXPECT_TRUE(t->EstElementNul(1));
  EXPECT_FALSE(t->EstElementNul(0));
  // With 3 elements, position 3 is out of range for SetElement but is the append position for
  // Inserer, accepted further down. Inserer at 4 or -1, Supprimer at 7 and Echanger with 9 change
  // nothing and do not raise.
  t->SetElement(3, u"x");
  t->Inserer(u"x", 4);
  t->Inserer(u"x", -1);
  t->Supprimer(7);
  t->Echanger(0, 9);
  EXPECT_EQ(Textes(*t), (V{u"a", u"", u"c"}));
  t->Inserer(u"d", 3);
  EXPECT_EQ(t->GetElement(3), u"d");
}

TEST(ArrayOfString, Enlever) {
  auto t = Tableau({u"x", u"y", u"x", u"x"});
  // The second argument is the greatest number of removals, not a position, and the result is the
  // number made. Removing 2 from x, y, x, x takes the first two "x" and leaves y, x.
  EXPECT_EQ(t->Enlever(u"x", 2), 2);
  EXPECT_EQ(Textes(*t), (V{u"y", u"x"}));
  // EnleverTout compares without case and answers whether it removed something, so the second
  // call, with no "x" left, gives false.
  EXPECT_TRUE(t->EnleverTout(u"X"));
  EXPECT_FALSE(t->EnleverTout(u"x"));
  EXPECT_EQ(Textes(*t), (V{u"y"}));
  // A limit of 0 removes nothing even though "y" is present; a limit of -1, used in
  // ParametresTextes, removes all the equals.
  EXPECT_EQ(t->Enlever(u"y", 0), 0);
}

TEST(ArrayOfString, RechercheLineaire) {
  auto t = Tableau({u"c", u"a", u"b", u"a"});
  int32_t p = 0;
  // The arguments are the text, the mode, the direction, the start, the position found and the
  // comparison parameter. c, a, b, a is not sorted, so the search goes through it one by one from
  // the start, which is itself included.
  EXPECT_TRUE(t->Chercher(u"A", 0, true, 0, p, nullptr));
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(t->Chercher(u"a", 0, true, 2, p, nullptr));
  EXPECT_EQ(p, 3);
  EXPECT_TRUE(t->Chercher(u"a", 0, false, 2, p, nullptr));
  EXPECT_EQ(p, 1);
  // A miss also sets the position, to where the walk ended: the count, 4, when going forward and
  // -1 when going backward.
  EXPECT_FALSE(t->Chercher(u"z", 0, true, 0, p, nullptr));
  EXPECT_EQ(p, 4);
  EXPECT_FALSE(t->Chercher(u"z", 0, false, 3, p, nullptr));
  EXPECT_EQ(p, -1);
  EXPECT_FALSE(t->Chercher(u"a", 0, true, 4, p, nullptr));
  EXPECT_EQ(p, 4);
  // A start of -1 is not brought back to 0. The search fails although "a" is present, and the
  // position is -1.
  EXPECT_FALSE(t->Chercher(u"a", 0, true, -1, p, nullptr));
  EXPECT_EQ(p, -1);
}

TEST(ArrayOfString, RechercheParBisection) {
  auto t = Tableau({u"a", u"b", u"b", u"b", u"d", u"f"});
  t->Trier(0, nullptr);
  struct Cas {
    const char16_t* Valeur;
    bool VersLaFin;
    int32_t Debut;
    bool Trouve;
    int32_t Position;
  };
  // Forward, a hit is the first equal text at or after the start, and a miss gives the place where
  // the text would go: "c" gives 4, where "d" stands. Backward, a hit is the last equal at or
  // before the start, and a miss gives the place just below: "c" gives 3, the last "b". The case
  // that starts at 2 lies inside the run of "b" at 1 to 3 and must answer 2, not 1.
  const Cas LCas[] = {
      {u"b", true, 0, true, 1},   // the first equal
      {u"B", false, 5, true, 3},  // the last equal
      {u"b", true, 2, true, 2},  {u"c", true, 0, false, 4},   {u"c", false, 5, false, 3},
      {u"z", true, 0, false, 6}, {u"0", false, 5, false, -1}, {u"a", false, 0, true, 0},
      {u"e", true, 5, false, 5},
  };
  for (const auto& c : LCas) {
    // No case expects 99, so a search that forgets to set the position is noticed.
    int32_t p = 99;
    EXPECT_EQ(t->Chercher(c.Valeur, 0, c.VersLaFin, c.Debut, p, nullptr), c.Trouve)
        << VersUtf8(c.Valeur);
    EXPECT_EQ(p, c.Position) << VersUtf8(c.Valeur) << " " << c.VersLaFin;
  }
  // Another mode: not sorted under it, so a linear search.
  int32_t p = 0;
  // The linear miss gives the count, 6, where the bisection under mode 0 gave 4 for the same text.
  EXPECT_FALSE(t->Chercher(u"c", 1, true, 0, p, nullptr));
  EXPECT_EQ(p, 6);
  // Descending, by bisection.
  t->Trier(1, nullptr);
  // The order is now f, d, b, b, b, a. Trouver takes no mode and follows that of the array: "d" is
  // at 1, and the missing "c" would go to 2, in front of the first "b".
  EXPECT_TRUE(t->Trouver(u"d", p, true, 0));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(t->Trouver(u"c", p, true, 0));
  EXPECT_EQ(p, 2);
}

TEST(ArrayOfString, DeplacerSansPerte) {
  auto t = Tableau({u"a", u"b", u"c", u"d"});
  // The second argument is the position the text has once the move is done: "a" ends at 2, and "b"
  // and "c" go down by one.
  t->Deplacer(0, 2);
  EXPECT_EQ(Textes(*t), (V{u"b", u"c", u"a", u"d"}));
  t->Deplacer(3, 0);
  EXPECT_EQ(Textes(*t), (V{u"d", u"b", u"c", u"a"}));
  t->Deplacer(1, 1);
  // The target must be the position of an existing element. The count itself, 4, is refused here,
  // unlike Inserer, which accepts it.
  EXPECT_THROW(t->Deplacer(0, 4), EListError);
  EXPECT_THROW(t->Deplacer(-1, 0), EListError);
  EXPECT_EQ(Textes(*t), (V{u"d", u"b", u"c", u"a"}));

  t->SetToujoursTrie(true);
  try {
    // Under permanent sorting an insertion at a position is refused, so a move made of a removal
    // and an insertion would lose the text. The check has to come before the removal, and the four
    // texts verified at the end show that it does.
    t->Deplacer(0, 3);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(),
              u"Déplacement impossible : le tableau se garde trié, l'élément serait perdu.");
  }
  EXPECT_EQ(Textes(*t), (V{u"a", u"b", u"c", u"d"}));
}

TEST(ArrayOfString, AssignerClonerEtTableaux) {
  auto t = Tableau({u"b", u"a"});
  // 7 differs from the 100 that Tableau sets, so the clone can have it only by copying the
  // settings as well as the texts.
  t->SetIncrementTaille(7);
  t->SetAvecDoublons(false);
  std::unique_ptr<TCustomArray, DetruireTableau> c(t->Cloner());
  auto* LClone = dynamic_cast<TArrayOfString*>(c.get());
  ASSERT_TRUE(LClone);
  EXPECT_EQ(Textes(*LClone), (V{u"a", u"b"}));
  EXPECT_EQ(LClone->IncrementTaille(), 7);
  EXPECT_TRUE(LClone->ToujoursTrie());
  EXPECT_FALSE(LClone->DoublonsAutorises());
  // The clone has storage of its own: adding to it leaves the source at 2 texts.
  LClone->Ajouter(u"c");
  EXPECT_EQ(t->GetNombreElements(), 2);

  // The source still refuses duplicates, so of a, b, c only "c" comes in.
  t->AjouterTableau(LClone);
  EXPECT_EQ(Textes(*t), (V{u"a", u"b", u"c"}));
  auto u = Tableau({u"x"});
  // When an array is added to itself, the number of texts to copy must be fixed before the first
  // append; a loop over the growing count would not end.
  u->AjouterTableau(u.get());
  EXPECT_EQ(Textes(*u), (V{u"x", u"x"}));
  t->EnleverTableau(Tableau({u"A", u"C"}).get());
  EXPECT_EQ(Textes(*t), (V{u"b"}));
  // Assigning an array to itself must keep its texts. Emptying the target before the copy would
  // lose them.
  t->Assigner(t.get());
  EXPECT_EQ(Textes(*t), (V{u"b"}));
}

// ---------------------------------------------------------------------------

// A text parameter of the test's own.
class TParametreTexteEssai : public TObjetInterfacable, public virtual IParametreString {
 public:
  TS_CLASSE(TParametreTexteEssai, TObjetInterfacable)
  TS_INTERFACES(ICustomParametre, IParametreString)
  TParametreTexteEssai() : TObjetInterfacable(true) {}
  // Only GetValeur and SetValeur carry data. The name, ownership and assignment methods are there
  // because the interface requires them, and do nothing.
  UString GetNom() override { return {}; }
  void SetNom(const UString&) override {}
  bool GetLibererValeur() override { return false; }
  void SetLibererValeur(bool) override {}
  void Assigner(ICustomParametre*) override {}
  UString GetValeur() override { return FValeur; }
  void SetValeur(const UString& AValeur) override { FValeur = AValeur; }
  UString FValeur;
};

// Implements ICustomParametre without IParametreString, which lets it through the method
// signatures of the array but not through its request for a text.
class TParametreNonTexte : public TObjetInterfacable, public virtual ICustomParametre {
 public:
  TS_CLASSE(TParametreNonTexte, TObjetInterfacable)
  TS_INTERFACES(ICustomParametre)
  TParametreNonTexte() : TObjetInterfacable(true) {}
  UString GetNom() override { return {}; }
  void SetNom(const UString&) override {}
  bool GetLibererValeur() override { return false; }
  void SetLibererValeur(bool) override {}
  void Assigner(ICustomParametre*) override {}
};

TEST(ArrayOfString, ParametresTextes) {
  auto t = Tableau({u"a", u"b"});
  auto p = Nouveau<TParametreTexteEssai>();
  t->LireElementParametre(1, p.get());
  EXPECT_EQ(p->FValeur, u"b");
  // Position 5 holds no element, yet the parameter is written: the "b" of the previous read is
  // replaced by an empty text.
  t->LireElementParametre(5, p.get());
  EXPECT_EQ(p->FValeur, u"");
  p->SetValeur(UString(1, u'z'));
  // The steps are a, b, then z, b by overwriting, then z, b, z by appending at 2, then z, z, b, z
  // by inserting at 0.
  t->EcrireElementParametre(0, p.get());
  EXPECT_EQ(t->AjouterParametre(p.get()), 2);
  t->InsererParametre(p.get(), 0);
  EXPECT_EQ(Textes(*t), (V{u"z", u"z", u"b", u"z"}));
  int32_t LPos = 0;
  EXPECT_TRUE(t->ChercherParametre(p.get(), 0, false, 3, LPos, nullptr));
  EXPECT_EQ(LPos, 3);
  EXPECT_EQ(t->EnleverParametre(p.get(), -1), 3);
  auto n = Nouveau<TParametreNonTexte>();
  EXPECT_THROW(t->AjouterParametre(n.get()), EInvalidCast);
  // A null parameter gives the same EInvalidCast as one of the wrong kind, although position 0 is
  // valid.
  EXPECT_THROW(t->LireElementParametre(0, nullptr), EInvalidCast);
}

// ---------------------------------------------------------------------------

// A second array class, over integers, to check classes and links.
class TArrayOfEntiersEssai : public TCustomArray {
 public:
  TS_CLASSE_ARRAY(TArrayOfEntiersEssai, TCustomArray)
  using TCustomArray::TCustomArray;
  // Names the element type of the class. LiensEntreTypesEtClasses follows this link from the class
  // to INTEGER and back.
  static IPtr<IMetaInfo> DeclarerMetaInfoElements() { return TMethodesInteger::DeclarerMetaInfo(); }
  int32_t GetNombreElements() const override { return static_cast<int32_t>(F.size()); }
  void SetNombreElements(int32_t n) override { F.resize(static_cast<size_t>(n)); }
  // The capacity is simply the number of elements, which is why SetTaille has nothing to do.
  int32_t GetTaille() const override { return static_cast<int32_t>(F.size()); }
  void SetTaille(int32_t) override {}
  void LibererElement(int32_t) override {}
  // The mode and the parameter change places here: the array method takes the parameter first,
  // while Comparer takes the mode first.
  int ComparerElements(int32_t i, int32_t j, IInterface* p, int32_t m) override {
    return TMethodesInteger::Comparer(F[size_t(i)], F[size_t(j)], m, p);
  }
  int32_t SerialiserElement(int32_t i, IFormatter* f, TCustomFormatSerialisation*) override {
    return f->EcrireInteger(F[size_t(i)]);
  }
  int32_t DeserialiserElement(int32_t i, IFormatter* f, TCustomFormatSerialisation*) override {
    return f->LireInteger(F[size_t(i)]);
  }
  // From here on, except for Echanger, the methods are empty: the tests need a class that can be
  // created and described, not one that edits its elements.
  void Supprimer(int32_t) override {}
  bool EstElementNul(int32_t) override { return false; }
  void AjouterTableau(TCustomArray*) override {}
  void EnleverTableau(TCustomArray*) override {}
  void Echanger(int32_t i, int32_t j) override { std::swap(F[size_t(i)], F[size_t(j)]); }
  void Deplacer(int32_t, int32_t) override {}
  void LireElementParametre(int32_t, ICustomParametre*) override {}
  void EcrireElementParametre(int32_t, ICustomParametre*) override {}
  void InsererParametre(ICustomParametre*, int32_t) override {}
  int32_t AjouterParametre(ICustomParametre*) override { return 0; }
  int32_t EnleverParametre(ICustomParametre*, int32_t) override { return 0; }
  bool ChercherParametre(ICustomParametre*, int32_t, bool, int32_t, int32_t&,
                         IInterface*) override {
    return false;
  }
  std::vector<int32_t> F;
};

TEST(ArrayOfString, AssignerDUneAutreClasseNeVidePas) {
  auto t = Tableau({u"a"});
  auto e = Nouveau<TArrayOfEntiersEssai>(0, 100);
  // The class of the source must be checked before the target is emptied; the "a" still present
  // below shows that a refused assignment changes nothing.
  EXPECT_THROW(t->Assigner(e.get()), EInvalidCast);
  EXPECT_THROW(t->AjouterTableau(e.get()), EInvalidCast);
  EXPECT_EQ(Textes(*t), (V{u"a"}));
}

TEST(ArrayOfString, LiensEntreTypesEtClasses) {
  auto LClasse = TSingletonMetaInfo::GetMetaInfoClasse(&TArrayOfString::ClasseStatique());
  auto LVersType = Supports<IAvecMetaInfoTypeElements>(LClasse);
  ASSERT_TRUE(LVersType);
  auto LType = LVersType->GetMetaInfoTypeElements();
  EXPECT_EQ(LType->GetNom(), u"STRING");
  auto LVersClasse = Supports<IAvecClasseArray>(LType);
  ASSERT_TRUE(LVersClasse);
  // The links are followed both ways, from the class to the element type STRING and back, and must
  // end on the very same description object, hence the comparison of pointers.
  EXPECT_EQ(LVersClasse->GetMetaInfoClasseArray(), LClasse.get());

  auto LInstanciateur = Supports<IInstanciateurArray>(LClasse);
  ASSERT_TRUE(LInstanciateur);
  // The array comes back as a raw pointer that the caller owns, so PTableau takes it at once. The
  // arguments 5 and 3 are the capacity and the increment.
  PTableau t(dynamic_cast<TArrayOfString*>(LInstanciateur->InstancierArray(5, 3)));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetTaille(), 5);
  EXPECT_EQ(t->IncrementTaille(), 3);
  // Creation through the general instanciator takes no arguments and falls back on an increment of
  // 100.
  auto LInterface = As<IInstanciateur>(LClasse)->InstancierInterface();
  EXPECT_EQ(dynamic_cast<TArrayOfString*>(LInterface.get())->IncrementTaille(), 100);

  // A class over another element type, tied on its first description.
  auto e = Nouveau<TArrayOfEntiersEssai>(0, 100);
  auto LClasseEntiers = e->GetMetaInfoClasse();
  EXPECT_EQ(As<IAvecMetaInfoTypeElements>(LClasseEntiers)->GetMetaInfoTypeElements()->GetNom(),
            u"INTEGER");
  // DeclarerMetaInfo is called once more here and must lead to the description that already
  // carries the link to the array class, not to a fresh one.
  EXPECT_EQ(As<IAvecClasseArray>(TMethodesInteger::DeclarerMetaInfo())->GetMetaInfoClasseArray(),
            LClasseEntiers.get());
  for (auto n : {u"IInstanciateurArray", u"IAvecMetaInfoTypeElements", u"IAvecClasseArray"})
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(n)) << VersUtf8(n);
}

// ---------------------------------------------------------------------------

class TParamEssai : public TObjetSerialisable {
 public:
  TS_CLASSE(TParamEssai, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->EcrireInteger(X); }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->LireInteger(X); }
  int32_t X = 0;
};
// The comparison parameter is stored as an object under its class name, so ReglagesEtTextesRelus
// can rebuild it only if the class is declared.
TS_DECLARER_CLASSE_SERIALISABLE(TParamEssai);

class ArraySerialise : public ::testing::Test {
 protected:
  // Declared before the formatter, which keeps its address: members are destroyed in reverse
  // order, so the stream outlives the formatter.
  TMemoryStream FFlux;
  IPtr<TBinaryFormatter> FFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
};

TEST_F(ArraySerialise, OctetsDuReglageEtDesTextes) {
  auto t = Tableau({u"b", u"é"}, 3);
  t->Serialiser(FFormateur.get(), TFSTout::Instance());
  // Calling Serialiser directly writes no class name in front. The length of a text counts bytes,
  // so "é" is announced as 2. The capacity is the 3 passed to Tableau, not the 2 texts held.
  const Octets LAttendu = {
      3,   0, 0, 0,                 // capacity
      100, 0, 0, 0,                 // increment
      0,   0,                       // LibererElements, Trie
      0,   0, 0, 0,                 // mode
      3,   0, 0, 0, 'N', 'I', 'L',  // no comparison parameter
      0,   1,                       // ToujoursTrie, DoublonsAutorises
      2,   0, 0, 0,                 // count
      1,   0, 0, 0, 'b', 2,   0,   0, 0, 0xC3, 0xA9,
  };
  EXPECT_EQ(FFlux.Octets(), LAttendu);
}

TEST_F(ArraySerialise, ReglagesEtTextesRelus) {
  // The settings chosen here differ from those of a new array, so a setting that was not written
  // or not read back shows up below.
  auto t = Tableau({u"b", u"a", u"c"}, 40);
  t->SetIncrementTaille(9);
  t->SetLibererElements(true);
  IPtr<IInterface> LParam = Nouveau<TParamEssai>(true);
  dynamic_cast<TParamEssai*>(LParam.get())->X = 77;
  t->Trier(1, LParam.get());
  t->SetAvecDoublons(false);
  FFormateur->EcrireObjet(static_cast<TObjetInterfacable*>(t.get()), TFSTout::Instance());

  FFlux.SetPosition(0);
  auto LLu = FFormateur->LireInterface(TFSTout::Instance());
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  auto* r = dynamic_cast<TArrayOfString*>(LLu.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(Textes(*r), (V{u"c", u"b", u"a"}));
  EXPECT_EQ(r->GetTaille(), 40);
  EXPECT_EQ(r->IncrementTaille(), 9);
  EXPECT_TRUE(r->LibererElements());
  EXPECT_TRUE(r->Trie());
  EXPECT_EQ(r->ModeComparaison(), 1);
  EXPECT_TRUE(r->ToujoursTrie());
  EXPECT_FALSE(r->DoublonsAutorises());
  auto* LParamLu = dynamic_cast<TParamEssai*>(r->ParamComparaison().get());
  ASSERT_TRUE(LParamLu);
  EXPECT_EQ(LParamLu->X, 77);
  // The array read keeps itself sorted under what it read.
  EXPECT_EQ(r->Ajouter(u"d"), 0);
  EXPECT_EQ(r->Ajouter(u"B"), 2);
  EXPECT_EQ(r->GetNombreElements(), 4);
}

TEST_F(ArraySerialise, ComptesHostiles) {
  // Builds the 23 bytes of settings with the capacity put in the first four, then adds the count.
  // Both go lowest byte first: -5 becomes FB FF FF FF.
  auto LEntete = [](int32_t ATaille, int32_t ANombre) {
    Octets o = {0, 0, 0, 0, 100, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 'N', 'I', 'L', 0, 1};
    for (int i = 0; i < 4; ++i) o[size_t(i)] = static_cast<uint8_t>(ATaille >> (8 * i));
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(ANombre >> (8 * i)));
    return o;
  };
  auto t = Tableau({u"garde"});
  // Two thousand million texts announced, one present.
  FFlux.Octets() = LEntete(0x7FFFFFFF, 0x7FFFFFFF);
  for (int b : {1, 0, 0, 0, int('x')}) FFlux.Octets().push_back(static_cast<uint8_t>(b));
  EXPECT_THROW(t->Deserialiser(FFormateur.get(), TFSTout::Instance()), EReadError);
  // The error comes at the second text. What was read before it stays, and the former "garde" is
  // gone, so a failed read does not restore the old content.
  EXPECT_EQ(t->GetNombreElements(), 1);
  EXPECT_EQ(t->GetElement(0), u"x");
  // The announced capacity is kept as a number without reserving that many texts, which would take
  // many gigabytes.
  EXPECT_EQ(t->GetTaille(), 0x7FFFFFFF);

  // The failed read left the position at the end of the bytes, so the stream is cleared before it
  // gets new ones.
  FFlux.Clear();
  FFlux.Octets() = LEntete(-5, -1);
  EXPECT_THROW(t->Deserialiser(FFormateur.get(), TFSTout::Instance()), EReadError);
  EXPECT_EQ(t->GetNombreElements(), 0);

  FFormateur->SetStrict(false);
  FFlux.Clear();
  FFlux.Octets() = LEntete(0, 3);
  // Three texts are announced. "y" is whole, and the next length has only two of its four bytes.
  // Outside strict mode the reading stops there without raising and keeps "y".
  for (int b : {1, 0, 0, 0, int('y'), 9, 0}) FFlux.Octets().push_back(static_cast<uint8_t>(b));
  t->Deserialiser(FFormateur.get(), TFSTout::Instance());
  EXPECT_EQ(Textes(*t), (V{u"y"}));
}

// Records the element names that a trace form opens.
class TFormateurNoms : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  // Writes nothing itself, so the stream of FormePourTrace holds only the values, one after the
  // other.
  int32_t DebutElementEcriture(const UString& ANom) override {
    Noms.push_back(ANom);
    return 0;
  }
  std::vector<UString> Noms;
};

TEST(ArrayOfString, FormeXmlRelue) {
  // Mark-up characters, accents, an empty text and blanks around a text.
  auto t = Tableau({u"b", u"a <&> \"é\"", u"", u"  x  "});
  pugi::xml_document d;
  t->SerialiserDansXml(d.append_child("Tableau"));
  // The document is saved to text and parsed again, so that escaping and blanks are really put to
  // the test; reading the node tree directly would bypass both.
  std::ostringstream LTexte;
  d.save(LTexte);
  pugi::xml_document LRelu;
  ASSERT_TRUE(LRelu.load_string(LTexte.str().c_str()));
  // The target starts with a text and with permanent sorting on. Both must give way, otherwise "z"
  // would remain or the texts would come back sorted and not in the order of the document.
  auto r = Tableau({u"z"});
  r->SetToujoursTrie(true);
  r->DeserialiserDepuisXml(LRelu.child("Tableau"));
  EXPECT_EQ(Textes(*r), Textes(*t));
  EXPECT_FALSE(r->Trie());
  EXPECT_FALSE(r->ToujoursTrie());
}

TEST(ArrayOfString, FormePourTrace) {
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurNoms>(ENC_UTF8, false, &LFlux);
  auto t = Tableau({u"a", u"b"});
  t->SerialiserPourTrace(f.get(), TFSPourTrace::Instance());
  EXPECT_EQ(f->Noms, (V{u"Classe", u"NombreElements", u"Taille", u"IncrementTaille",
                        u"LibererElements", u"Trie", u"ModeComparaison", u"ToujoursTrie",
                        u"DoublonsAutorises", u"ParamComparaison", u"Objet", u"NomMetaInfo",
                        u"Elements", u"Element 0", u"Element 1"}));
  const Octets& o = LFlux.Octets();
  // The first value is the class name: 4 bytes of length, then 14 ASCII letters in bytes 4 to 17,
  // which can be widened one by one into a text.
  EXPECT_EQ(UString(o.begin() + 4, o.begin() + 18), u"TArrayOfString");
}

}  // namespace
}  // namespace tessaron
