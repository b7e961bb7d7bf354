// Table indexes: unique keys refused with the table's codes, lazy placement of
// non-unique entries, filters on Boolean fields, rollback of both lists,
// walks over a changing index, duplicates and switching between unique and
// non-unique, and a randomised run against a multimap.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "database/IndexXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Xi.h"

namespace tessaron {

struct TypeNomEssai {
  uint32_t Ident = 0;
  UString Nom;
  bool Archive = false;
  uint32_t Groupe = 0;
  TDateTime Date;
};
TS_DECRIRE_RECORD(TypeNomEssai, (Ident, Nom, Archive, Groupe, Date))

namespace {

using TRec = TypeNomEssai;
using TTable = TXiClientServeur<TRec>;

struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
using TPtr = std::unique_ptr<TTable, TDetruire>;

TPtr NouvelleTable() { return TPtr(CreerNonCompte<TTable>()); }

TRec Rec(const char16_t* ANom, uint32_t AGroupe = 0, bool AArchive = false) {
  TRec r;
  r.Nom = ANom;
  r.Groupe = AGroupe;
  r.Archive = AArchive;
  return r;
}

// Unchecked creation, with the next Ident so that the Ident index accepts it.
uint32_t Creer_(TTable& t, TRec r) {
  r.Ident = t.IdentProchain();
  return t.DoCreer(&r);
}

std::vector<UString> Noms(TTable& t, TIndexXi* i) {
  std::vector<UString> r;
  for (uint32_t n : i->ListeNumeros()) r.push_back(t.Article(n).Nom);
  return r;
}

TEST(IndexXi, CleUniqueSansCasse) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  const uint32_t a = Creer_(*t, Rec(u"Martin"));
  Creer_(*t, Rec(u"Durand"));
  EXPECT_EQ(Creer_(*t, Rec(u"MARTIN")), 0u);
  EXPECT_EQ(t->DernierResultat(), CResultatCreationRefusee);
  EXPECT_EQ(t->HookRefusant(), i);
  TRec r = t->Article(2);
  r.Nom = u"martin";
  EXPECT_FALSE(t->DoModifier(2, &r));
  EXPECT_EQ(t->DernierResultat(), CResultatModificationRefusee);
  r = t->Article(a);
  r.Groupe = 4;  // the name does not change
  EXPECT_TRUE(t->DoModifier(a, &r));
  r.Nom = u"MARTIN";  // equal for the comparer: no move, accepted
  EXPECT_TRUE(t->DoModifier(a, &r));
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"Durand", u"MARTIN"}));
  EXPECT_EQ(i->ToString(), u"TIndexComparaison_ [Nom]");
  EXPECT_EQ(t->IndexIdent()->ToString(), u"TIndexComparaison_ [Ident]");
}

TEST(IndexXi, MilleEntreesNonUniquesPlaceesALaPremiereLecture) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(false, {u"Groupe"});
  for (uint32_t k = 0; k < 1000; ++k) Creer_(*t, Rec(u"x", k % 3));
  EXPECT_EQ(i->NbEnAttente(), 1000);
  TRec LCle;
  LCle.Groupe = 1;
  auto LNumeros = i->ChercherNumeros(&LCle, 0);
  EXPECT_EQ(i->NbEnAttente(), 0);
  ASSERT_EQ(LNumeros.size(), 333u);
  for (size_t k = 0; k < LNumeros.size(); ++k) EXPECT_EQ(LNumeros[k], 2 + 3 * k);
  EXPECT_EQ(i->NbEgaux(&LCle, 0), 333);
  EXPECT_EQ(i->Chercher(&LCle, 0), 2u);
  bool LTrouve = false;
  LCle.Groupe = 7;
  EXPECT_EQ(i->ChercherPosition(&LCle, 0, LTrouve), 1001);
  EXPECT_FALSE(LTrouve);
  EXPECT_EQ(i->ListeDoublons().size(), 3u);
}

TEST(IndexXi, FiltreSurChampInverse) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndexFiltre({u"Nom"}, t->CreerFiltreIndex(u"!Archive", true));
  const uint32_t a = Creer_(*t, Rec(u"b"));
  Creer_(*t, Rec(u"a"));
  Creer_(*t, Rec(u"c", 0, true));
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a", u"b"}));
  EXPECT_NE(Creer_(*t, Rec(u"C", 0, true)), 0u);  // archived ones are not indexed
  TRec r = t->Article(a);
  r.Archive = true;
  t->DoModifier(a, &r);
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a"}));
  r.Archive = false;
  t->DoModifier(a, &r);
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a", u"b"}));
  EXPECT_THROW(t->CreerFiltreIndex(u"Absent", true), EExceptionErreurCreationIndex);
}

TEST(IndexXi, RollbackRestaureListeEtEnAttente) {
  auto t = NouvelleTable();
  TIndexComparaison_* u = t->DeclarerIndex(true, {u"Nom"});
  TIndexComparaison_* n = t->DeclarerIndex(false, {u"Groupe", u"!Date"});
  Creer_(*t, Rec(u"a", 1));
  Creer_(*t, Rec(u"b", 2));
  Creer_(*t, Rec(u"c", 1));
  n->NbNumeros();  // placed
  Creer_(*t, Rec(u"d", 0));
  ASSERT_EQ(n->NbEnAttente(), 1);
  const auto LU = u->ListeNumeros();
  t->DebutTransaction();
  Creer_(*t, Rec(u"e", 1));
  t->DoSupprimer(1);
  TRec r = t->Article(2);
  r.Nom = u"z";
  r.Groupe = 0;
  t->DoModifier(2, &r);
  EXPECT_EQ(n->ListeNumeros(), (std::vector<uint32_t>{2, 4, 3, 5}));
  t->Rollback();
  EXPECT_EQ(n->NbEnAttente(), 1);
  EXPECT_EQ(u->ListeNumeros(), LU);
  EXPECT_EQ(n->ListeNumeros(), (std::vector<uint32_t>{4, 1, 3, 2}));
}

TEST(IndexXi, ParcoursPendantUneModification) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  for (const char16_t* n : {u"a", u"b", u"c", u"d", u"e"}) Creer_(*t, Rec(n));
  // The current article moves forward: the walk goes on after its new place.
  TParcoursIndex p;
  p.InitDebut(i);
  std::vector<UString> LVus;
  while (p.Suivant()) {
    LVus.push_back(t->Article(p.NumeroCourant).Nom);
    if (t->Article(p.NumeroCourant).Nom == u"b") {
      TRec r = t->Article(p.NumeroCourant);
      r.Nom = u"d2";
      t->DoModifier(p.NumeroCourant, &r);
    }
  }
  EXPECT_EQ(LVus, (std::vector<UString>{u"a", u"b", u"e"}));
  // Backward: the walk ends.
  p.InitDebut(i);
  LVus.clear();
  while (p.Suivant()) {
    LVus.push_back(t->Article(p.NumeroCourant).Nom);
    if (t->Article(p.NumeroCourant).Nom == u"d") {
      TRec r = t->Article(p.NumeroCourant);
      r.Nom = u"0";
      t->DoModifier(p.NumeroCourant, &r);
    }
  }
  EXPECT_EQ(LVus, (std::vector<UString>{u"a", u"c", u"d"}));
  // From a key, reading each record.
  TRec LCle;
  LCle.Nom = u"C";
  EXPECT_TRUE(p.InitSurCle(i, &LCle, 0));
  TRec r;
  ASSERT_TRUE(p.SuivantEtLire(&r));
  EXPECT_EQ(r.Nom, u"c");
  ASSERT_TRUE(p.SuivantEtLire(&r));
  EXPECT_EQ(r.Nom, u"d2");
  EXPECT_TRUE(p.SuivantEtLire(&r));
  EXPECT_FALSE(p.SuivantEtLire(&r));
  EXPECT_TRUE(r.Nom.empty());
  EXPECT_FALSE(p.Suivant());
}

void Corriger(void* AContexte, const TypeTableauDoublons& ADoublons) {
  auto* t = static_cast<TTable*>(AContexte);
  for (const auto& g : ADoublons)
    for (size_t k = 1; k < g.size(); ++k) {
      TRec r = t->Article(g[k]);
      r.Nom += U(std::to_string(k));
      t->DoModifier(g[k], &r);
    }
}

TEST(IndexXi, PassageUniqueEtNonUnique) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  Creer_(*t, Rec(u"a"));
  TIndexComparaison_::PasserIndexEnNonUnique(i);
  EXPECT_NE(Creer_(*t, Rec(u"A")), 0u);
  Creer_(*t, Rec(u"a"));
  EXPECT_THROW(TIndexComparaison_::PasserIndexEnUnique(i, nullptr, nullptr), EExceptionDetectionDoublon);
  EXPECT_FALSE(i->EstUniformeUnique());
  TIndexComparaison_::PasserIndexEnUnique(i, &Corriger, t.get());
  EXPECT_TRUE(i->EstUniformeUnique());
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a", u"A1", u"a2"}));
  EXPECT_EQ(Creer_(*t, Rec(u"A2")), 0u);
  TIndexComparaison_* f = t->DeclarerIndexFiltre({u"Groupe"}, t->CreerFiltreIndex(u"Archive", true));
  EXPECT_THROW(TIndexComparaison_::PasserIndexEnNonUnique(f), Exception);
}

TEST(IndexXi, TriDesNumerosEtBornesDuTri) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndexFiltre({u"Nom"}, t->CreerFiltreIndex(u"Archive", false));
  Creer_(*t, Rec(u"c", 0, true));
  Creer_(*t, Rec(u"a", 0, true));
  Creer_(*t, Rec(u"b", 0, false));
  EXPECT_EQ(i->TrierNumeros({1, 3, 2, 9, 1}, true), (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(i->TrierNumeros({1, 2, 1}, false), (std::vector<uint32_t>{2, 1, 1}));
  std::vector<int> v{3, 1, 2};
  auto c = [](int a, int b) { return a - b; };
  EXPECT_THROW(TMergeSort::Sort(v, 2, 1, c), ERangeError);
  EXPECT_THROW(TMergeSort::Sort(v, -1, 1, c), ERangeError);
  try {
    TMergeSort::Sort(v, 0, 4, c);
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"toIndex > arrayLen");
  }
  TMergeSort::Sort(v, 0, 3, c);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
}

TEST(IndexXi, IndexCreeSurUneTableRemplie) {
  auto t = NouvelleTable();
  Creer_(*t, Rec(u"b"));
  Creer_(*t, Rec(u"a"));
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a", u"b"}));
}

// Random changes in nested transactions against a multimap of (group, name)
// keys; the order checks of the verifindexes option run all along.
TEST(IndexXi, AleatoireContreMultimap) {
  OptionsLibrairies().xi.verifindexes = true;
  std::mt19937 g(11);
  auto t = NouvelleTable();
  TIndexComparaison_* LGroupes = t->DeclarerIndex(false, {u"Groupe", u"!Nom"});
  TIndexComparaison_* LNoms = t->DeclarerIndexFiltre({u"Nom"}, t->CreerFiltreIndex(u"!Archive", true));
  using TModele = std::map<uint32_t, TRec>;
  TModele m;
  std::vector<TModele> LNiveaux;
  for (int pas = 0; pas < 3000; ++pas) {
    const int op = static_cast<int>(g() % 100);
    TRec r = Rec(u"", g() % 5, g() % 4 == 0);
    r.Nom = U(std::to_string(g() % 200));
    bool LNomPris = false;
    for (const auto& [n, x] : m) LNomPris |= !x.Archive && !r.Archive && x.Nom == r.Nom;
    if (op < 35) {
      r.Ident = t->IdentProchain();
      uint32_t n = t->DoCreer(&r);
      ASSERT_EQ(n == 0, LNomPris) << pas;
      if (n) m[n] = r;
    } else if (op < 55 && !m.empty()) {
      auto it = m.begin();
      std::advance(it, g() % m.size());
      bool LConflit = false;
      for (const auto& [n, x] : m) LConflit |= n != it->first && !x.Archive && !r.Archive && x.Nom == r.Nom;
      r.Ident = it->second.Ident;
      ASSERT_EQ(t->DoModifier(it->first, &r), !LConflit) << pas;
      if (!LConflit) it->second = r;
    } else if (op < 70 && !m.empty()) {
      auto it = m.begin();
      std::advance(it, g() % m.size());
      t->DoSupprimer(it->first);
      m.erase(it);
    } else if (op < 80) {
      t->DebutTransaction();
      LNiveaux.push_back(m);
    } else if (op < 90 && !LNiveaux.empty()) {
      t->Commit();
      LNiveaux.pop_back();
    } else if (!LNiveaux.empty()) {
      t->Rollback();
      m = LNiveaux.back();
      LNiveaux.pop_back();
    }
    if (pas % 7) continue;
    // Groups in order, names decreasing, numbers increasing.
    std::vector<std::tuple<uint32_t, UString, uint32_t>> LAttendu;
    for (const auto& [n, x] : m) LAttendu.emplace_back(x.Groupe, x.Nom, n);
    std::sort(LAttendu.begin(), LAttendu.end(), [](const auto& a, const auto& b) {
      if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
      if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
      return std::get<2>(a) < std::get<2>(b);
    });
    std::vector<uint32_t> LNumeros;
    for (const auto& e : LAttendu) LNumeros.push_back(std::get<2>(e));
    ASSERT_EQ(LGroupes->ListeNumeros(), LNumeros) << pas;
    std::multimap<UString, uint32_t> LParNom;
    for (const auto& [n, x] : m)
      if (!x.Archive) LParNom.emplace(x.Nom, n);
    ASSERT_EQ(LNoms->NbNumeros(), static_cast<int32_t>(LParNom.size())) << pas;
    TRec LCle;
    LCle.Groupe = g() % 5;
    ASSERT_EQ(LGroupes->NbEgaux(&LCle, 1),
              std::count_if(m.begin(), m.end(), [&](const auto& e) { return e.second.Groupe == LCle.Groupe; }));
    for (uint32_t n : LGroupes->ListeNumeros()) ASSERT_EQ(LGroupes->NumeroDeRang(LGroupes->RangDeNumero(n)), n);
  }
  OptionsLibrairies().xi.verifindexes = false;
}

}  // namespace
}  // namespace tessaron
