// Table indexes: unique keys refused with the table's codes, lazy placement of
// non-unique entries, filters on Boolean fields, rollback of both lists,
// walks over a changing index, duplicates and switching between unique and
// non-unique, and a randomised run against a multimap; French names in the
// collator's order, found under their variants, with their sort keys kept
// exact through rollbacks, and searched in large lists between changes; bulk
// loads (unique keys told apart by fingerprints) against the same changes
// made article by article; names equal by the collator refused in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "database/IndexXi.h"
#include "database/OptionsLibrairies.h"
#include "database/Xi.h"
#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {

struct TypeNomEssai {
  uint32_t Ident = 0;
  UString Nom;
  bool Archive = false;
  uint32_t Groupe = 0;
  TDateTime Date;
};
TS_DECRIRE_RECORD(TypeNomEssai, (Ident, Nom, Archive, Groupe, Date))

// A table with an Ident index (unique, or not), a unique name index, a
// non-unique group index, a unique date index that leaves archived records
// out, a unique index of group and date and a non-unique index of the names
// in reverse order.
class TXiChargementEssai : public TXiClientServeur<TypeNomEssai> {
 public:
  TS_CLASSE(TXiChargementEssai, TXiClientServeur<TypeNomEssai>)
  // AEnBloc: the first three indexes, which can take creations in bulk, a
  // non-unique group index of the archived records with an even Ident (the
  // others left out), and a non-unique index of names, whose keys a run
  // computes for its articles.
  explicit TXiChargementEssai(bool AIdentsRepetes, bool AEnBloc = false)
      : FIdentsRepetes(AIdentsRepetes) {
    DeclarerIndex(true, {u"Nom"});
    DeclarerIndex(false, {u"Groupe"});
    DeclarerIndexFiltre({u"Date"}, CreerFiltreIndex(u"!Archive", true));
    if (AEnBloc) {
      TFiltreIndex LPairsArchives;
      LPairsArchives.Fonction = [](const void*, const void* AEnregistrement) {
        const auto& r = *static_cast<const TypeNomEssai*>(AEnregistrement);
        return r.Archive && r.Ident % 2 == 0 ? modeNonUnique : modeNonIndexe;
      };
      DeclarerIndexFiltre({u"Groupe"}, LPairsArchives);
      DeclarerIndex(false, {u"!Nom"});
      return;
    }
    // Unique keys whose exact part (the group) is shared by many.
    DeclarerIndex(true, {u"Groupe", u"Date"});
    DeclarerIndex(false, {u"!Nom"});
  }
  int32_t GenreIndexIdent() const override { return FIdentsRepetes ? 2 : 1; }
  // The load's work taken and not yet done.
  std::vector<std::shared_ptr<TTravailChargement>> Travaux;

 private:
  bool FIdentsRepetes;
};

namespace {

using TRec = TypeNomEssai;
using TTable = TXiClientServeur<TRec>;

struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
using TPtr = std::unique_ptr<TTable, TDetruire>;

TPtr NouvelleTable() {
  return TPtr(CreerNonCompte<TTable>());
}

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

// Which indexes a change leaves alone: those whose key fields keep their
// values (a text exactly, not only for the comparer) and whose filter gives
// the record the same mode; never an index on a comparison function, whose
// fields are not known.
TEST(IndexXi, ModificationSansEffetSelonCleEtMode) {
  auto t = NouvelleTable();
  TIndexComparaison_* LNom = t->DeclarerIndex(true, {u"Nom"});
  TIndexComparaison_* LGroupe = t->DeclarerIndex(false, {u"Groupe", u"!Date"});
  TIndexComparaison_* LDate =
      t->DeclarerIndexFiltre({u"Date"}, t->CreerFiltreIndex(u"!Archive", true));
  TIndexComparaison_* LFonction = TIndexComparaison_::CreateParFonction(
      t.get(), DeclIndex(false),
      [](const void*, const void* A, const void* B, int) {
        return int(static_cast<const TRec*>(A)->Groupe) - int(static_cast<const TRec*>(B)->Groupe);
      },
      nullptr, {});
  TRec LAncien = Rec(u"Martin", 3);
  LAncien.Date = 10;
  struct TCas {
    const char* Nom;
    void (*Changer)(TRec&);
    bool Nom_, Groupe_, Date_;
  };
  const TCas LCas[] = {
      {"rien", [](TRec&) {}, true, true, true},
      {"groupe", [](TRec& r) { r.Groupe = 4; }, true, false, true},
      {"casse du nom", [](TRec& r) { r.Nom = u"MARTIN"; }, false, true, true},
      {"accent du nom", [](TRec& r) { r.Nom = u"Martín"; }, false, true, true},
      {"date", [](TRec& r) { r.Date = 11; }, true, false, false},
      {"archive (mode)", [](TRec& r) { r.Archive = true; }, true, true, false},
  };
  for (const TCas& c : LCas) {
    TRec LNouveau = LAncien;
    c.Changer(LNouveau);
    EXPECT_EQ(LNom->ModificationSansEffet(&LAncien, &LNouveau), c.Nom_) << c.Nom;
    EXPECT_EQ(LGroupe->ModificationSansEffet(&LAncien, &LNouveau), c.Groupe_) << c.Nom;
    EXPECT_EQ(LDate->ModificationSansEffet(&LAncien, &LNouveau), c.Date_) << c.Nom;
    EXPECT_FALSE(LFonction->ModificationSansEffet(&LAncien, &LNouveau)) << c.Nom;
  }
}

// Changes outside a key leave the entries where they are; a key or mode
// that changes still moves them, a duplicate is still refused with the
// table unchanged, and a rollback gives every list back.
TEST(IndexXi, ModificationHorsCleLaisseLesEntrees) {
  OptionsLibrairies().xi.verifindexes = true;
  auto t = NouvelleTable();
  TIndexComparaison_* LNom = t->DeclarerIndex(true, {u"Nom"});
  TIndexComparaison_* LGroupe = t->DeclarerIndex(false, {u"Groupe"});
  TIndexComparaison_* LDate =
      t->DeclarerIndexFiltre({u"Date"}, t->CreerFiltreIndex(u"!Archive", true));
  for (const char16_t* n : {u"Durand", u"Martin", u"Abel", u"Zoé"}) {
    TRec r = Rec(n, 2);
    r.Date = double(t->NbArticles() + 1);
    Creer_(*t, r);
  }
  auto Listes = [&] {
    return std::vector<std::vector<uint32_t>>{LNom->ListeNumeros(), LGroupe->ListeNumeros(),
                                              LDate->ListeNumeros()};
  };
  const auto LAvant = Listes();
  const auto Modifier = [&](uint32_t n, auto AChanger) {
    TRec r = t->Article(n);
    AChanger(r);
    return t->DoModifier(n, &r);
  };
  t->DebutTransaction();
  // The same values again.
  ASSERT_TRUE(Modifier(2, [](TRec& r) {
    r.Groupe = 2;
    r.Nom = u"Martin";
  }));
  EXPECT_EQ(Listes(), LAvant);
  ASSERT_TRUE(Modifier(1, [](TRec& r) { r.Groupe = 3; }));
  EXPECT_EQ(LNom->ListeNumeros(), LAvant[0]);
  EXPECT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{2, 3, 4, 1}));
  EXPECT_EQ(LDate->ListeNumeros(), LAvant[2]);
  ASSERT_TRUE(Modifier(4, [](TRec& r) { r.Nom = u"Aaron"; }));
  EXPECT_EQ(Noms(*t, LNom), (std::vector<UString>{u"Aaron", u"Abel", u"Durand", u"Martin"}));
  ASSERT_TRUE(Modifier(3, [](TRec& r) { r.Archive = true; }));
  EXPECT_EQ(LDate->ListeNumeros(), (std::vector<uint32_t>{1, 2, 4}));
  EXPECT_FALSE(Modifier(2, [](TRec& r) {
    r.Nom = u"DURAND";
    r.Groupe = 9;
  }));
  EXPECT_EQ(t->HookRefusant(), LNom);
  EXPECT_EQ(t->Article(2).Nom, u"Martin");
  EXPECT_EQ(t->Article(2).Groupe, 2u);
  EXPECT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{2, 3, 4, 1}));
  t->Rollback();
  EXPECT_EQ(Listes(), LAvant);
  EXPECT_NO_THROW(LNom->VerifierTri());
  OptionsLibrairies().xi.verifindexes = false;
}

// A filter that reads only its key (SurLesCles) is not asked on a change
// that keeps the key; its index still follows a key change that changes
// the mode and still refuses a duplicate. A filter declared so that reads
// another field is caught when the indexes are verified, the table
// unchanged.
TEST(IndexXi, FiltreSurLesClesSuitLaCle) {
  auto t = NouvelleTable();
  TFiltreIndex LSurLeGroupe;
  LSurLeGroupe.Fonction = [](const void*, const void* r) {
    return static_cast<const TRec*>(r)->Groupe != 0 ? modeUnique : modeNonIndexe;
  };
  LSurLeGroupe.SurLesCles = true;
  TIndexComparaison_* LGroupe = t->DeclarerIndexFiltre({u"Groupe"}, LSurLeGroupe);
  TFiltreIndex LAutreChamp;
  LAutreChamp.Fonction = [](const void*, const void* r) {
    return static_cast<const TRec*>(r)->Archive ? modeNonIndexe : modeNonUnique;
  };
  LAutreChamp.SurLesCles = true;
  TIndexComparaison_* LNom = t->DeclarerIndexFiltre({u"Nom"}, LAutreChamp);
  Creer_(*t, Rec(u"A", 1));
  Creer_(*t, Rec(u"B", 0));
  Creer_(*t, Rec(u"C", 2));
  ASSERT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{1, 3}));
  ASSERT_EQ(LNom->ListeNumeros(), (std::vector<uint32_t>{1, 2, 3}));
  const auto Modifier = [&](uint32_t n, auto AChanger) {
    TRec r = t->Article(n);
    AChanger(r);
    return t->DoModifier(n, &r);
  };
  ASSERT_TRUE(Modifier(2, [](TRec& r) { r.Groupe = 3; }));
  EXPECT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{1, 3, 2}));
  ASSERT_TRUE(Modifier(1, [](TRec& r) { r.Groupe = 0; }));
  EXPECT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{3, 2}));
  EXPECT_FALSE(Modifier(3, [](TRec& r) { r.Groupe = 3; }));
  EXPECT_EQ(t->HookRefusant(), LGroupe);
  EXPECT_EQ(t->Article(3).Groupe, 2u);
  ASSERT_TRUE(Modifier(3, [](TRec& r) { r.Nom = u"D"; }));
  EXPECT_EQ(LGroupe->ListeNumeros(), (std::vector<uint32_t>{3, 2}));
  OptionsLibrairies().xi.verifindexes = true;
  EXPECT_THROW(Modifier(1, [](TRec& r) { r.Archive = true; }), Exception);
  OptionsLibrairies().xi.verifindexes = false;
  EXPECT_FALSE(t->Article(1).Archive);
  EXPECT_EQ(LNom->ListeNumeros(), (std::vector<uint32_t>{1, 2, 3}));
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
  EXPECT_THROW(TIndexComparaison_::PasserIndexEnUnique(i, nullptr, nullptr),
               EExceptionDetectionDoublon);
  EXPECT_FALSE(i->EstUniformeUnique());
  TIndexComparaison_::PasserIndexEnUnique(i, &Corriger, t.get());
  EXPECT_TRUE(i->EstUniformeUnique());
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"a", u"A1", u"a2"}));
  EXPECT_EQ(Creer_(*t, Rec(u"A2")), 0u);
  TIndexComparaison_* f =
      t->DeclarerIndexFiltre({u"Groupe"}, t->CreerFiltreIndex(u"Archive", true));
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
  TIndexComparaison_* LNoms =
      t->DeclarerIndexFiltre({u"Nom"}, t->CreerFiltreIndex(u"!Archive", true));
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
      for (const auto& [n, x] : m)
        LConflit |= n != it->first && !x.Archive && !r.Archive && x.Nom == r.Nom;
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
    ASSERT_EQ(LGroupes->NbEgaux(&LCle, 1), std::count_if(m.begin(), m.end(), [&](const auto& e) {
                return e.second.Groupe == LCle.Groupe;
              }));
    for (uint32_t n : LGroupes->ListeNumeros())
      ASSERT_EQ(LGroupes->NumeroDeRang(LGroupes->RangDeNumero(n)), n);
  }
  OptionsLibrairies().xi.verifindexes = false;
}

// Names under the index's comparison (the French collation ignoring case):
// each group holds names equal to its first one, and no name equals another
// group's.
const std::vector<std::vector<UString>>& GroupesDeNoms() {
  static const std::vector<std::vector<UString>> LGroupes = {
      {u"Côté", u"CÔTÉ", u"côté"},
      {u"Cote", u"COTE", u"cote"},
      {u"Côte", u"CÔTE"},
      {u"Coté", u"coté"},
      {u"Jean-Pierre", u"JEAN-PIERRE", u"jean-pierre"},
      {u"Jeanpierre", u"JEANPIERRE"},
      {u"Jean Pierre", u"jean pierre"},
      {u"Jeanne"},
      {u"d'Artagnan", u"D'Artagnan", u"D'ARTAGNAN"},
      {u"Dartagnan"},
      {u"Œuvre", u"œuvre", u"ŒUVRE"},
      {u"Oeuvre", u"OEUVRE"},
      {u"Lætitia", u"LÆTITIA"},
      {u"Laetitia"},
      {u"Élève", u"élève", u"e\u0301le\u0300ve", u"ÉLÈVE"},
      {u"Eleve", u"ELEVE"},
      {u"Dupont2"},
      {u"Dupont10"},
      {u"Dupont 2", u"DUPONT 2"},
      {u"Ça va", u"ÇA VA"},
      {u""},
  };
  return LGroupes;
}

// The names of the index in order, and a lookup of every name under each of
// its variants.
TEST(IndexXi, NomsFrancaisDansLOrdreDuCollateur) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  TIndexComparaison_* LInverse = t->DeclarerIndex(false, {u"!Nom"});
  std::vector<uint32_t> LNumeros;
  std::vector<UString> LAttendus;
  for (const auto& g : GroupesDeNoms()) {
    LNumeros.push_back(Creer_(*t, Rec(g[0].c_str())));
    ASSERT_NE(LNumeros.back(), 0u) << VersUtf8(g[0]);
    LAttendus.push_back(g[0]);
    for (size_t k = 1; k < g.size(); ++k)
      EXPECT_EQ(Creer_(*t, Rec(g[k].c_str())), 0u) << VersUtf8(g[k]);  // a duplicate
  }
  std::stable_sort(LAttendus.begin(), LAttendus.end(), [](const UString& a, const UString& b) {
    return ComparerSelonLocale(a, b, NORM_IGNORECASE) < 0;
  });
  EXPECT_EQ(Noms(*t, i), LAttendus);
  EXPECT_EQ(Noms(*t, LInverse), std::vector<UString>(LAttendus.rbegin(), LAttendus.rend()));
  for (size_t k = 0; k < GroupesDeNoms().size(); ++k) {
    for (const UString& n : GroupesDeNoms()[k]) {
      TRec LCle;
      LCle.Nom = n;
      EXPECT_EQ(i->Chercher(&LCle, 0), LNumeros[k]) << VersUtf8(n);
    }
  }
  TRec LCle;
  LCle.Nom = u"Jean-Paul";
  bool LTrouve = true;
  const int32_t p = i->ChercherPosition(&LCle, 0, LTrouve);
  EXPECT_FALSE(LTrouve);
  EXPECT_LT(ComparerSelonLocale(LCle.Nom, t->Article(i->NumeroDeRang(p)).Nom, NORM_IGNORECASE), 0);
  EXPECT_GT(ComparerSelonLocale(LCle.Nom, t->Article(i->NumeroDeRang(p - 1)).Nom, NORM_IGNORECASE),
            0);
}

// Names that the collation makes equal or tells apart: case, accents
// composed and decomposed, ligatures, signs, names longer than the sort
// keys' own coder takes and other scripts, whose keys the collator writes.
// Created one by one and in a bulk load, a name is refused exactly when an
// accepted one compares equal to it by the collator; the index holds the
// accepted ones in its order and finds each name under every variant.
TEST(IndexXi, NomsEgauxSelonLeCollateurRefusesEnChargementGroupe) {
  const UString LLong(70, u'x');
  const std::vector<UString> LNoms = {
      u"Noël",
      u"NOËL",
      u"Noe\u0308l",
      u"noel",
      u"Noel",
      u"Élève",
      u"e\u0301le\u0300ve",
      u"ÉLÈVE",
      u"eleve",
      u"Eleve",
      u"Œuvre",
      u"œuvre",
      u"OEuvre",
      u"oeuvre",
      u"Lætitia",
      u"LAETITIA",
      u"LÆTITIA",
      u"straße",
      u"STRASSE",
      u"strasse",
      u"\uFF21bc",
      u"abc",
      u"ABC",
      u"àbc",
      u"Jean-Pierre",
      u"JEAN-PIERRE",
      u"Jean Pierre",
      u"Jeanpierre",
      u"Jean--Pierre",
      u"jean pierre",
      u"d'Artagnan",
      u"D'ARTAGNAN",
      u"Dartagnan",
      u"d Artagnan",
      u"Civilité 1",
      u"CIVILITÉ 1",
      u"Civilite 1",
      u"Civilité 10",
      u"Civilité 2",
      u"Civilité\u00A01",
      LLong,
      LLong + u"é",
      u"X" + LLong.substr(1),
      LLong + u"É",
      u"Ελένη",
      u"ΕΛΈΝΗ",
      u"Ελενη",
      u"",
      u"Çà",
      u"ça",
      u"CA",
  };
  for (const bool LGroupe : {false, true}) {
    auto t = NouvelleTable();
    TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
    if (LGroupe) t->DebutChargement(static_cast<int32_t>(LNoms.size()));
    std::vector<UString> LAcceptes;
    std::vector<uint32_t> LNumeros;
    auto Egal = [&](const UString& n) {
      return std::find_if(LAcceptes.begin(), LAcceptes.end(), [&](const UString& a) {
        return ComparerSelonLocale(n, a, NORM_IGNORECASE) == 0;
      });
    };
    for (const UString& n : LNoms) {
      const bool LDoublon = Egal(n) != LAcceptes.end();
      const uint32_t LNumero = Creer_(*t, Rec(n.c_str()));
      EXPECT_EQ(LNumero == 0, LDoublon) << LGroupe << " " << VersUtf8(n);
      if (LNumero == 0) continue;
      LAcceptes.push_back(n);
      LNumeros.push_back(LNumero);
    }
    if (LGroupe) t->FinChargement();
    std::vector<UString> LAttendus = LAcceptes;
    std::stable_sort(LAttendus.begin(), LAttendus.end(), [](const UString& a, const UString& b) {
      return ComparerSelonLocale(a, b, NORM_IGNORECASE) < 0;
    });
    EXPECT_EQ(Noms(*t, i), LAttendus) << LGroupe;
    EXPECT_NO_THROW(i->VerifierTri());
    for (const UString& n : LNoms) {
      TRec LCle;
      LCle.Nom = n;
      const auto e = Egal(n);
      ASSERT_NE(e, LAcceptes.end()) << VersUtf8(n);
      EXPECT_EQ(i->Chercher(&LCle, 0), LNumeros[static_cast<size_t>(e - LAcceptes.begin())])
          << LGroupe << " " << VersUtf8(n);
    }
  }
}

// A text key followed by a reversed number: searches on the text alone or on
// both.
TEST(IndexXi, CleTextePuisChampInverse) {
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(false, {u"Nom", u"!Groupe"});
  const uint32_t a = Creer_(*t, Rec(u"Jean-Pierre", 1));
  const uint32_t b = Creer_(*t, Rec(u"JEAN-PIERRE", 3));
  const uint32_t c = Creer_(*t, Rec(u"jean-pierre", 2));
  const uint32_t d = Creer_(*t, Rec(u"Jeanpierre", 5));
  const uint32_t e = Creer_(*t, Rec(u"Jean Pierre", 4));
  const uint32_t f = Creer_(*t, Rec(u"élève", 1));
  const uint32_t g = Creer_(*t, Rec(u"Élève", 1));
  // "Jean Pierre" < "Jean-Pierre" (hyphen set aside: "JeanPierre") < "Jeanpierre".
  EXPECT_EQ(i->ListeNumeros(), (std::vector<uint32_t>{f, g, e, b, c, a, d}));
  TRec LCle = Rec(u"jean-PIERRE", 2);
  EXPECT_EQ(i->ChercherNumeros(&LCle, 1), (std::vector<uint32_t>{b, c, a}));
  EXPECT_EQ(i->NbEgaux(&LCle, 1), 3);
  EXPECT_EQ(i->ChercherNumeros(&LCle, 0), (std::vector<uint32_t>{c}));
  // Into a buffer: what it held goes, the same numbers come.
  std::vector<uint32_t> LTampon{d, e, f, g};
  i->ChercherNumeros(&LCle, 1, LTampon);
  EXPECT_EQ(LTampon, (std::vector<uint32_t>{b, c, a}));
  LCle.Groupe = 7;
  i->ChercherNumeros(&LCle, 0, LTampon);
  EXPECT_TRUE(LTampon.empty());
  EXPECT_EQ(i->Chercher(&LCle, 0), 0u);
  EXPECT_EQ(i->Chercher(&LCle, 1), b);
  i->VerifierTri();
}

std::vector<UString> NomsDeListe(TTable& t, const std::vector<uint32_t>& ANumeros) {
  std::vector<UString> r;
  for (uint32_t n : ANumeros) r.push_back(t.Article(n).Nom);
  return r;
}

// Changes of names in nested levels, a clear, then rollbacks: every name is
// found again under its own key, and the restored articles move by it.
TEST(IndexXi, ClesDesNomsRestaureesParRollback) {
  OptionsLibrairies().xi.verifindexes = true;
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  const uint32_t a = Creer_(*t, Rec(u"Côté"));
  const uint32_t b = Creer_(*t, Rec(u"Jean-Pierre"));
  const uint32_t c = Creer_(*t, Rec(u"Dupont"));
  auto Trouve = [&](const char16_t* ANom) {
    TRec LCle;
    LCle.Nom = ANom;
    return i->Chercher(&LCle, 0);
  };
  t->DebutTransaction();
  TRec r = t->Article(a);
  r.Nom = u"Zoé";
  ASSERT_TRUE(t->DoModifier(a, &r));
  EXPECT_NE(Creer_(*t, Rec(u"Côte")), 0u);
  t->DoSupprimer(b);
  const uint32_t e = Creer_(*t, Rec(u"Œuvre"));  // takes the freed number
  EXPECT_EQ(e, b);
  t->DebutTransaction();
  r = t->Article(c);
  r.Nom = u"Abel";
  ASSERT_TRUE(t->DoModifier(c, &r));
  t->Commit();
  t->DebutTransaction();
  t->Vider();
  EXPECT_EQ(Trouve(u"ZOÉ"), 0u);
  t->Rollback();
  EXPECT_EQ(NomsDeListe(*t, i->ListeNumeros()),
            (std::vector<UString>{u"Abel", u"Côte", u"Œuvre", u"Zoé"}));
  t->Rollback();
  EXPECT_EQ(t->NbArticles(), 3);
  EXPECT_EQ(Trouve(u"CÔTÉ"), a);
  EXPECT_EQ(Trouve(u"jean-pierre"), b);
  EXPECT_EQ(Trouve(u"dupont"), c);
  for (const char16_t* n : {u"Zoé", u"Côte", u"Œuvre", u"Abel"})
    EXPECT_EQ(Trouve(n), 0u) << VersUtf8(n);
  for (uint32_t n : {a, b, c}) EXPECT_EQ(i->NumeroDeRang(i->RangDeNumero(n)), n);
  // The restored articles are found where their names place them.
  r = t->Article(a);
  r.Nom = u"Aaron";
  ASSERT_TRUE(t->DoModifier(a, &r));
  ASSERT_TRUE(t->DoSupprimer(c));
  EXPECT_NE(Creer_(*t, Rec(u"ZOÉ")), 0u);
  EXPECT_EQ(Creer_(*t, Rec(u"JEAN-PIERRE")), 0u);
  EXPECT_EQ(NomsDeListe(*t, i->ListeNumeros()),
            (std::vector<UString>{u"Aaron", u"Jean-Pierre", u"ZOÉ"}));
  OptionsLibrairies().xi.verifindexes = false;
}

// Random changes in nested transactions over names with accents, case,
// hyphens and ligatures; the order checks of the verifindexes option run
// all along, and every article is found under a variant of its name.
TEST(IndexXi, AleatoireNomsFrancais) {
  OptionsLibrairies().xi.verifindexes = true;
  std::mt19937 g(17);
  auto t = NouvelleTable();
  TIndexComparaison_* LUnique =
      t->DeclarerIndexFiltre({u"Nom"}, t->CreerFiltreIndex(u"!Archive", true));
  TIndexComparaison_* LGroupes = t->DeclarerIndex(false, {u"Groupe", u"Nom"});
  std::vector<UString> LNoms;
  for (const auto& LGroupe : GroupesDeNoms())
    LNoms.insert(LNoms.end(), LGroupe.begin(), LGroupe.end());
  int LNiveaux = 0;
  for (int pas = 0; pas < 1500; ++pas) {
    const int op = static_cast<int>(g() % 100);
    TRec r = Rec(LNoms[g() % LNoms.size()].c_str(), g() % 3, g() % 4 == 0);
    const std::vector<uint32_t> LArticles = t->GetNumerosArticles();
    if (op < 40 || LArticles.empty()) {
      Creer_(*t, r);
    } else if (op < 65) {
      const uint32_t n = LArticles[g() % LArticles.size()];
      r.Ident = t->Article(n).Ident;
      t->DoModifier(n, &r);
    } else if (op < 78) {
      t->DoSupprimer(LArticles[g() % LArticles.size()]);
    } else if (op < 86) {
      t->DebutTransaction();
      ++LNiveaux;
    } else if (LNiveaux > 0) {
      if (op < 93)
        t->Commit();
      else
        t->Rollback();
      --LNiveaux;
    }
    int32_t LIndexes = 0;
    for (uint32_t n : t->GetNumerosArticles()) {
      const TRec& x = t->Article(n);
      TRec LCle = x;
      LCle.Nom = MinusculesLocale(x.Nom);
      const std::vector<uint32_t> LEgaux = LGroupes->ChercherNumeros(&LCle, 0);
      ASSERT_NE(std::find(LEgaux.begin(), LEgaux.end(), n), LEgaux.end()) << pas;
      if (x.Archive) continue;
      ++LIndexes;
      ASSERT_EQ(LUnique->Chercher(&LCle, 0), n) << pas << " " << VersUtf8(x.Nom);
    }
    ASSERT_EQ(LUnique->NbNumeros(), LIndexes) << pas;
    ASSERT_EQ(LGroupes->NbNumeros(), t->NbArticles()) << pas;
  }
  for (; LNiveaux > 0; --LNiveaux) t->Rollback();
  OptionsLibrairies().xi.verifindexes = false;
}

// A list of names over several blocks, many sharing their first letters,
// changed at random between searches (in place too, in nested
// transactions, emptied and restored): every article is found under a
// variant of its name after each change, and no absent name is found.
TEST(IndexXi, RecherchesEntreChangementsSurUneGrandeListe) {
  std::mt19937 g(23);
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  const std::vector<UString> LDebuts = {
      u"Dupont-Martin", u"DUPONT-MARTINEAU", u"Du Pont", u"Lefèvre",
      u"Lefebvre",      u"d'Artagnan",       u"Œuvre",   u"Élève"};
  const std::vector<UString> LPrenoms = {u"Jean", u"Jeanne", u"Jean-Pierre",
                                         u"Zoé",  u"Anaïs",  u"Éric"};
  auto NomAuHasard = [&] {
    return LDebuts[g() % LDebuts.size()] + u" " + LPrenoms[g() % LPrenoms.size()] + u" " +
           U(std::to_string(g() % 200));
  };
  for (int k = 0; k < 700; ++k) Creer_(*t, Rec(NomAuHasard().c_str()));
  ASSERT_GT(t->NbArticles(), 600);
  int LNiveaux = 0;
  for (int pas = 0; pas < 120; ++pas) {
    const int op = static_cast<int>(g() % 100);
    const std::vector<uint32_t> LArticles = t->GetNumerosArticles();
    const uint32_t n = LArticles.empty() ? 0 : LArticles[g() % LArticles.size()];
    if (op < 25 || n == 0) {
      Creer_(*t, Rec(NomAuHasard().c_str()));
    } else if (op < 45) {
      TRec r = t->Article(n);
      r.Nom = NomAuHasard();
      t->DoModifier(n, &r);
    } else if (op < 55) {
      // In place, a change that keeps the article's place: its case.
      TRec& LEnPlace = t->GetArticleExistant(n)->Enregistrement;
      LEnPlace.Nom = MajusculesLocale(LEnPlace.Nom);
      ASSERT_TRUE(t->DoModifier(n, &LEnPlace));
    } else if (op < 68) {
      t->DoSupprimer(n);
    } else if (op < 78) {
      t->DebutTransaction();
      ++LNiveaux;
    } else if (op < 80 && LNiveaux > 0) {
      t->Vider();
    } else if (LNiveaux > 0) {
      if (op < 88)
        t->Commit();
      else
        t->Rollback();
      --LNiveaux;
    }
    ASSERT_EQ(i->NbNumeros(), t->NbArticles()) << pas;
    for (uint32_t m : t->GetNumerosArticles()) {
      TRec LCle;
      LCle.Nom = MinusculesLocale(t->Article(m).Nom);
      ASSERT_EQ(i->Chercher(&LCle, 0), m) << pas << " " << VersUtf8(t->Article(m).Nom);
    }
    for (int k = 0; k < 20; ++k) {
      TRec LCle;
      LCle.Nom = NomAuHasard() + u"z";
      ASSERT_EQ(i->Chercher(&LCle, 0), 0u) << pas;
    }
  }
  for (; LNiveaux > 0; --LNiveaux) t->Rollback();
  i->VerifierTri();
}

// A name changed in the article itself, then given back to the table,
// keeps its entry's place with its new keys: the index finds it under the
// new name only, and the list's order checks hold.
TEST(IndexXi, NomChangeEnPlaceGardeSaPlaceAvecSesNouvellesCles) {
  OptionsLibrairies().xi.verifindexes = true;
  auto t = NouvelleTable();
  TIndexComparaison_* i = t->DeclarerIndex(true, {u"Nom"});
  Creer_(*t, Rec(u"Abel"));
  const uint32_t m = Creer_(*t, Rec(u"Martin"));
  Creer_(*t, Rec(u"Zoé"));
  auto Trouve = [&](const char16_t* ANom) {
    TRec LCle;
    LCle.Nom = ANom;
    return i->Chercher(&LCle, 0);
  };
  TRec& LEnPlace = t->GetArticleExistant(m)->Enregistrement;
  LEnPlace.Nom = u"Marcel";
  ASSERT_TRUE(t->DoModifier(m, &LEnPlace));
  EXPECT_NO_THROW(i->VerifierTri());
  EXPECT_EQ(Trouve(u"MARCEL"), m);
  EXPECT_EQ(Trouve(u"Martin"), 0u);
  EXPECT_NE(Creer_(*t, Rec(u"Martine")), 0u);
  EXPECT_EQ(Noms(*t, i), (std::vector<UString>{u"Abel", u"Marcel", u"Martine", u"Zoé"}));
  OptionsLibrairies().xi.verifindexes = false;
}

// One step of a script on a TXiChargementEssai: "cI" creates Ident I, named
// "NomI" ("cInK": "NomK", "cIuK": "NOMK"; "a" at the end: archived), in
// group I mod 3, dated I; "dN" deletes article N; "mN=I" gives article N the
// Ident I; "rN=K" names article N "NomK";
// "v" empties the table; "[", "+", "-" open, commit, roll back a level.
// With ABulk, "(" begins a bulk load, ")" ends it, "!" gives it up and "*"
// asks the hooks to put off their checks; without, they do nothing. Returns what the step answered.
// The record of a creation step ("cI...").
TypeNomEssai EnregistrementDeJeton(const std::string& AJeton) {
  const auto Nombre = [&](size_t ADe) {
    return static_cast<uint32_t>(std::stoul(AJeton.substr(ADe)));
  };
  TypeNomEssai r;
  r.Ident = Nombre(1);
  const size_t n = AJeton.find('n');
  const size_t u = AJeton.find('u');
  // 'l': a long name, its first letters those of all the others; 'b': a
  // name before those.
  r.Nom = n != std::string::npos   ? u"Nom" + U(std::to_string(Nombre(n + 1)))
          : u != std::string::npos ? u"NOM" + U(std::to_string(Nombre(u + 1)))
          : AJeton.back() == 'l' ? u"Élève du même établissement " + U(std::to_string(r.Ident))
          : AJeton.back() == 'b' ? u"Abbé " + U(std::to_string(r.Ident))
                                 : u"Nom" + U(std::to_string(r.Ident));
  r.Archive = AJeton.back() == 'a';
  r.Groupe = r.Ident % 3;
  r.Date = r.Ident;
  return r;
}

std::string PasChargement(TXiChargementEssai& t, const std::string& AJeton, bool ABulk) {
  const auto Hook = [&] {
    const auto h = t.Hooks();
    for (size_t k = 0; k < h.size(); ++k)
      if (h[k].get() == t.HookRefusant()) return std::to_string(k);
    return std::string("-");
  };
  const auto Nombre = [&](size_t ADe) {
    return static_cast<uint32_t>(std::stoul(AJeton.substr(ADe)));
  };
  switch (AJeton[0]) {
    case 'c': {
      TRec r = EnregistrementDeJeton(AJeton);
      const uint32_t LNumero = t.DoCreer(&r);
      return std::to_string(LNumero) + "/" + std::to_string(t.DernierResultat()) + "/" + Hook();
    }
    case 'd': {
      const bool LFait = t.DoSupprimer(Nombre(1));
      return std::to_string(LFait) + "/" + Hook();
    }
    case 'm': {
      TRec r = t.Article(Nombre(1));
      r.Ident = Nombre(AJeton.find('=') + 1);
      const bool LFait = t.DoModifier(Nombre(1), &r);
      return std::to_string(LFait) + "/" + std::to_string(t.DernierResultat()) + "/" + Hook();
    }
    case 'r': {
      TRec r = t.Article(Nombre(1));
      r.Nom = u"Nom" + U(std::to_string(Nombre(AJeton.find('=') + 1)));
      const bool LFait = t.DoModifier(Nombre(1), &r);
      return std::to_string(LFait) + "/" + std::to_string(t.DernierResultat()) + "/" + Hook();
    }
    case 'g': {
      // Written again as it is: no index's key or mode changes.
      TRec r = t.Article(Nombre(1));
      const bool LFait = t.DoModifier(Nombre(1), &r);
      return std::to_string(LFait) + "/" + std::to_string(t.DernierResultat()) + "/" + Hook();
    }
    case 'v':
      t.Vider();
      break;
    case '[':
      t.DebutTransaction();
      break;
    case '+':
      t.Commit();
      break;
    case '-':
      t.Rollback();
      break;
    case '(':
      if (ABulk) t.DebutChargement(4);
      break;
    case ')':
      if (ABulk) t.FinChargement();
      break;
    case '!':
      if (ABulk) t.FinChargement(false);
      break;
    case '*':
      if (ABulk) t.DiffererControlesChargement();
      break;
    case 't': {
      // The load's work taken now, done at 'T' (as the loader's threads do
      // it while the loader creates more).
      const auto LTravaux = t.TravauxChargement();
      t.Travaux.insert(t.Travaux.end(), LTravaux.begin(), LTravaux.end());
      return std::to_string(LTravaux.size());
    }
    case 'T':
      for (const auto& w : t.Travaux) w->Avancer();
      t.Travaux.clear();
      break;
    default:
      ADD_FAILURE() << AJeton;
  }
  return "";
}

// The whole state that a reader sees: the articles, every index's list,
// and the search by Ident. Reading the indexes places what they put off.
std::string EtatChargement(TXiChargementEssai& t) {
  std::ostringstream o;
  for (uint32_t n : t) o << n << ":" << t.Article(n).Ident << " ";
  for (const auto& h : t.Hooks()) {
    auto* i = dynamic_cast<TIndexComparaison_*>(h.get());
    if (!i) continue;
    o << "|";
    for (uint32_t n : i->ListeNumeros()) o << n << " ";
    EXPECT_NO_THROW(i->VerifierTri());
  }
  o << "| Idents:";
  for (uint32_t k = 0; k <= 40; ++k) o << " " << t.GetNumeroParIdent(k);
  return o.str();
}

// The same script with and without bulk loads gives the same answers at
// every step and the same table and indexes at the end, and again once
// every open level is rolled back.
TEST(IndexXi, ChargementGroupeEgalAuChargementArticleParArticle) {
  struct TCas {
    const char* Nom;
    bool IdentsRepetes;
    std::string Script;
  };
  std::string LMelange = "c40 (";
  {
    std::mt19937 g(17);
    std::vector<uint32_t> LIdents;
    for (uint32_t k = 1; k <= 39; ++k) LIdents.push_back(k);
    for (uint32_t k = 1; k <= 39; k += 4) LIdents.push_back(k);  // repeated
    std::shuffle(LIdents.begin(), LIdents.end(), g);
    for (uint32_t i : LIdents) LMelange += " c" + std::to_string(i) + "n" + std::to_string(i % 30);
    LMelange += " )";
  }
  // Many keys of one group: their fingerprints (the exact part of the key)
  // meet until they are given up; repeated names are refused throughout.
  std::string LSemblables = "(";
  for (uint32_t k = 1; k <= 90; ++k)
    LSemblables += " c" + std::to_string(k) + (k % 7 == 0 ? "n" + std::to_string(k / 2) : "");
  LSemblables += " )";
  // Far more articles than the load announced (4): the fingerprints' table
  // grows and takes its entries again from their articles; the entries put
  // off are sorted over several merges, with many equal groups.
  std::string LAuDela = "(";
  {
    std::mt19937 g(29);
    std::vector<uint32_t> LIdents(1500);
    std::iota(LIdents.begin(), LIdents.end(), 1u);
    std::shuffle(LIdents.begin(), LIdents.end(), g);
    for (uint32_t i : LIdents) LAuDela += " c" + std::to_string(i) + "n" + std::to_string(i % 1300);
    LAuDela += " )";
  }
  // Enough Idents to be checked in order on several threads: in order, or
  // out of it once, where two slices meet (the pair of the 19,999th and the
  // 20,000th of 40,000 entries, cut in two).
  auto Suite = [](uint32_t ANombre, uint32_t AEchange) {
    std::string r = "(";
    for (uint32_t k = 1; k <= ANombre; ++k) {
      const uint32_t i = k == AEchange ? k + 1 : k == AEchange + 1 ? k - 1 : k;
      r += " c" + std::to_string(i);
    }
    return r + " )";
  };
  const TCas LCas[] = {
      {"many in Ident order", false, Suite(40000, 0)},
      {"many, two swapped", false, Suite(40000, 19999)},
      {"in Ident order", false, "( c1 c2 c3 c4 c5 ) c6"},
      {"in reverse order", false, "( c5 c4 c3 c2 c1 ) c6"},
      {"repeated Idents refused", false, "( c1 c2 c2 c3 c1 c4 ) c4"},
      {"repeated names refused", false, "( c1n1 c2n1 c3n3 c4n3 c5 )"},
      {"into a filled table", false, "c2 c4 c6 ( c5 c3 c4 c1 c7 )"},
      {"changes during the load", false, "c1 c2 ( c3 c4 d2 c5 m4=9 c9 c10 m1=10 m1=11 d5 c12 c2 )"},
      {"load in a level rolled back", false, "c1 c2 [ ( c3 c4 c2 c5 ) - c3"},
      {"load in a level committed", false, "c1 c2 [ ( c4 c3 c2 c5 ) + c6"},
      {"levels during the load", false, "( c1 c2 [ c4 c3 - c5 [ c6 d1 + [ c8 c7 )"},
      {"load given up", false, "( c3 c1 c2 ! c4 c1"},
      {"load given up, then a change of no key", false, "( c3 c1 c2 ! g1 g3 c4 c1"},
      {"checks put off, then a change of no key", false, "( * c3 c1 c2 g2 c4 ) g1 c5"},
      {"a change of no key during the load", false, "c1 ( c2 g1 c3 g2 c2 ) g3"},
      {"load given up in a level", false, "c9 [ ( c3 c1 c9 c2 ! - c4"},
      {"nested loads", false, "( c1 ( c3 c2 ) c5 c4 ) c6"},
      {"emptied during the load", false, "( c1 c2 v c3 c1 ) c2"},
      {"archived records", false, "( c1a c2 c3a c4 c5n2a )"},
      {"shared Idents", true, "( c1 c1 c2 c1 d1 c2 m2=3 ) c3"},
      {"shuffled with repeats", false, LMelange},
      {"names differing by case", false, "( c1 c2u1 c3u3 c4n3 c5u5 ) c6u5"},
      {"renamed during the load", false, "( c1 c2 r1=7 c3n1 c4n7 c5n2 r2=9 c6n2 c7n9 r3=3 c8n1 )"},
      {"deleted during the load", false, "( c1 c2 d1 c3n1 c4n2 c5n1 )"},
      {"in a level during the load", false, "( c1 c2 [ c3 c4 - c5n3 c6n4 [ c7 + c8n7 )"},
      {"keys alike", false, LSemblables},
      {"beyond the forecast", false, LAuDela},
  };
  for (const TCas& c : LCas) {
    TPtr LUn(CreerNonCompte<TXiChargementEssai>(c.IdentsRepetes));
    TPtr LGroupe(CreerNonCompte<TXiChargementEssai>(c.IdentsRepetes));
    auto& a = static_cast<TXiChargementEssai&>(*LUn);
    auto& b = static_cast<TXiChargementEssai&>(*LGroupe);
    std::istringstream LFlux(c.Script);
    std::string LApres = c.Nom;
    for (std::string LJeton; LFlux >> LJeton;) {
      LApres += " " + LJeton;
      ASSERT_EQ(PasChargement(a, LJeton, false), PasChargement(b, LJeton, true)) << LApres;
    }
    EXPECT_FALSE(b.EnChargement()) << c.Nom;
    EXPECT_EQ(EtatChargement(a), EtatChargement(b)) << c.Nom;
    while (a.EnTransaction()) a.Rollback();
    while (b.EnTransaction()) b.Rollback();
    EXPECT_EQ(EtatChargement(a), EtatChargement(b)) << c.Nom << ", rolled back";
  }
}

// A load whose unique names are checked at its end (their keys computed
// there, on several threads for the large ones): without a name given twice,
// every step answers as article by article and the indexes end the same,
// changes and levels during the load included; a name given twice (or equal
// by the collation) is told at the end, and the table, emptied and loaded
// again without the checks put off, is the one made article by article.
TEST(IndexXi, ControlesDifferesCommeArticleParArticle) {
  struct TCas {
    const char* Nom;
    std::string Script;
    bool Refus;
  };
  // ASuffixe(Ident): the suffix of each token.
  auto Melange = [](uint32_t ANombre, uint32_t ARepete,
                    std::function<std::string(uint32_t)> ASuffixe = {}) {
    std::mt19937 g(41);
    std::vector<uint32_t> LIdents(ANombre);
    std::iota(LIdents.begin(), LIdents.end(), 1u);
    std::shuffle(LIdents.begin(), LIdents.end(), g);
    const auto Suffixe = [&](uint32_t i) { return ASuffixe ? ASuffixe(i) : std::string(); };
    std::string r = "( c" + std::to_string(LIdents[0]) + Suffixe(LIdents[0]) + " *";
    for (size_t k = 1; k < LIdents.size(); ++k)
      r += " c" + std::to_string(LIdents[k]) + Suffixe(LIdents[k]);
    if (ARepete != 0) r += " c" + std::to_string(ANombre + 1) + "n" + std::to_string(ARepete);
    return r + " )";
  };
  // The load's work taken every APas creations (after the first 't') and
  // done before the next is taken, as the loader's threads do it while it
  // creates more: the keys of the entries since, and the sort of the run
  // before by blocks. ASuffixe(rank, Ident): the suffix of each token.
  auto Etapes = [](uint32_t ANombre, uint32_t APas, const std::string& APremier,
                   std::function<std::string(uint32_t, uint32_t)> ASuffixe) {
    std::mt19937 g(43);
    std::vector<uint32_t> LIdents(ANombre);
    std::iota(LIdents.begin(), LIdents.end(), 1u);
    std::shuffle(LIdents.begin(), LIdents.end(), g);
    std::string r = "( c" + std::to_string(LIdents[0]) + ASuffixe(0, LIdents[0]) + " *";
    for (uint32_t k = 1; k < ANombre; ++k) {
      r += " c" + std::to_string(LIdents[k]) + ASuffixe(k, LIdents[k]);
      if (k % APas == 0) r += k == APas ? APremier : " T t";
    }
    return r + " T )";
  };
  const auto Melanges = [](uint32_t, uint32_t i) {
    return std::string(i % 10 == 3 ? "b" : i % 10 == 7 ? "" : "l");
  };
  const TCas LCas[] = {
      // Each run sorted while the next ones are created, the last one at the
      // end.
      {"many, most alike, sorted by blocks during the load", Etapes(33000, 5000, " t", Melanges),
       false},
      // The first run's keys give the prefix; the others' share another.
      {"many, the first run unlike the others",
       Etapes(33000, 6000, " t",
              [](uint32_t k, uint32_t) { return std::string(k < 6000 ? "b" : "l"); }),
       false},
      // Each block begins above the one before: nothing to merge.
      {"many, created in the names' order, sorted by blocks",
       Etapes(33000, 6000, " t",
              [](uint32_t k, uint32_t) { return "n" + std::to_string(100000 + k); }),
       false},
      {"many, sorted by blocks, a name given twice late",
       Etapes(33000, 6000, " t",
              [](uint32_t k, uint32_t i) {
                return std::string(k == 32000 ? "n" + std::to_string(i == 5 ? 6 : 5) : "");
              }),
       true},
      {"in order", "( c1 * c2 c3 c4 c5 ) c6 c7n2", false},
      {"asked before any creation", "( * c3 c1 c2 )", false},
      {"renamed during the load", "( c1 * c2 c3 r2=7 c4 c5n2 )", false},
      {"deleted during the load", "( c1 * c2 c3 d2 c4 c5n2 )", false},
      {"level rolled back during the load", "( c1 * c2 [ c3 - c4 c5n3 )", false},
      {"level committed during the load", "( c1 * c2 [ c3 c4n2 + c5n3 c6 )", false},
      {"given up", "( c1 * c3 c2 ! c4 c5n3", false},
      {"in a nested load, not put off", "( c1 ( * c2 c3n2 ) c4 )", false},
      {"many, shuffled", Melange(40000, 0), false},
      // Keys alike in their first bytes: the keys themselves order them.
      {"many, shuffled, long names alike in their first letters",
       Melange(40000, 0, [](uint32_t) { return "l"; }), false},
      // Most alike, the others before and after them.
      {"many, shuffled, most names long and alike",
       Melange(40000, 0, [](uint32_t i) { return i % 10 == 3   ? "b"
                                                 : i % 10 == 7 ? ""
                                                               : "l"; }),
       false},
      // The keys computed at a load's end share blocks: they outlive a
      // level emptied then rolled back, and a table emptied whole or
      // article by article loads again.
      {"many, emptied in a level rolled back, then emptied and loaded again",
       Melange(20000, 0) + " [ r7=3 v - [ r9=20001 + v " + Melange(20000, 0), false},
      {"many, deleted one by one, then loaded again",
       Melange(9000, 0) +
           [] {
             std::string r;
             for (uint32_t n = 1; n <= 9000; ++n) r += " d" + std::to_string(n);
             return r;
           }() +
           " " + Melange(9000, 0),
       false},
      {"a name given twice", "( c1 * c2 c3n2 c4 )", true},
      {"the first name again", "( c1 * c2 c3n1 )", true},
      {"a name differing by case", "( c1 * c2 c3u2 )", true},
      {"many, the last one repeated", Melange(5000, 17), true},
  };
  for (const TCas& c : LCas) {
    TPtr LUn(CreerNonCompte<TXiChargementEssai>(false));
    TPtr LDifferee(CreerNonCompte<TXiChargementEssai>(false));
    auto& a = static_cast<TXiChargementEssai&>(*LUn);
    auto& b = static_cast<TXiChargementEssai&>(*LDifferee);
    std::istringstream LFlux(c.Script);
    std::string LApres = c.Nom;
    for (std::string LJeton; LFlux >> LJeton;) {
      LApres += " " + LJeton;
      const std::string r = PasChargement(a, LJeton, false), q = PasChargement(b, LJeton, true);
      // The works taken are the load's own (none without one).
      if (!c.Refus && LJeton != "t") {
        ASSERT_EQ(r, q) << LApres.substr(0, 200);
      }
    }
    EXPECT_EQ(b.RefusDifferes(), c.Refus) << c.Nom;
    if (c.Refus) {
      b.Vider();
      std::istringstream LDeNouveau(c.Script);
      for (std::string LJeton; LDeNouveau >> LJeton;)
        if (LJeton != "*") PasChargement(b, LJeton, true);
      EXPECT_FALSE(b.RefusDifferes()) << c.Nom;
    }
    EXPECT_EQ(EtatChargement(a), EtatChargement(b)) << c.Nom;
  }
}

// Runs of records given to the table at once: it takes them where every
// index would take each one unchecked, and the answers, the checks at the
// load's end and the table and its indexes are then those of the records
// created one by one; elsewhere it takes none.
TEST(IndexXi, CreationEnBlocCommeArticleParArticle) {
  struct TCas {
    const char* Nom;
    std::string Avant;
    std::vector<std::string> Serie;
    bool Prise;
    std::string Apres;
    bool Refus;
  };
  std::vector<std::string> LArchives;
  for (uint32_t k = 2; k <= 700; ++k) LArchives.push_back("c" + std::to_string(k) + "a");
  const std::vector<std::string> LTrois = {"c2a", "c3a", "c4a"};
  const TCas LCas[] = {
      {"in a load whose checks are put off", "( c1 *", LArchives, true, ") c701n2 c702", false},
      {"keys computed ahead, the records' list grown meanwhile", "( c1 *", LArchives, true,
       "t c701a c702 T )", false},
      {"the free number taken again first", "c1 d1 ( c2 *", {"c3a", "c4a"}, true, ")", false},
      {"a name repeated, told at the end", "( c1 *", {"c2a", "c3n2a", "c4a"}, true, ")", true},
      {"an Ident repeated, told at the end", "( c1 *", {"c2a", "c2n7a"}, true, ")", true},
      {"a record that an index checks", "( c1 *", {"c2a", "c3", "c4a"}, false, ")", false},
      {"a transaction level open", "( c1 * [", LTrois, false, "+ )", false},
      {"a number free", "c10 c11 d1 d2 ( c9 *", LTrois, false, ")", false},
      {"into a table already filled", "c10 c11 ( c9 *", LTrois, false, ")", false},
      {"checks not put off", "( c1", LTrois, false, ")", false},
      {"outside a load", "c1", LTrois, false, "c5", false},
  };
  for (const TCas& c : LCas) {
    TPtr LUn(CreerNonCompte<TXiChargementEssai>(false, true));
    TPtr LBloc(CreerNonCompte<TXiChargementEssai>(false, true));
    auto& a = static_cast<TXiChargementEssai&>(*LUn);
    auto& b = static_cast<TXiChargementEssai&>(*LBloc);
    auto Script = [&](const std::string& AScript) {
      std::istringstream LFlux(AScript);
      for (std::string LJeton; LFlux >> LJeton;)
        ASSERT_EQ(PasChargement(a, LJeton, true), PasChargement(b, LJeton, true))
            << c.Nom << ": " << LJeton;
    };
    Script(c.Avant);
    std::vector<TRec> LUnParUn, LEnBloc;
    for (const std::string& j : c.Serie) {
      LUnParUn.push_back(EnregistrementDeJeton(j));
      LEnBloc.push_back(EnregistrementDeJeton(j));
    }
    std::vector<void*> LPointeurs;
    for (TRec& r : LEnBloc) LPointeurs.push_back(&r);
    const uint32_t LPremier = b.DoCreerEnBlocDeplace(LPointeurs);
    EXPECT_EQ(LPremier != 0, c.Prise) << c.Nom;
    if (LPremier == 0) {
      EXPECT_EQ(b.NbArticles(), a.NbArticles()) << c.Nom << ": nothing created";
      for (TRec& r : LEnBloc) b.DoCreerDeplace(&r);
    }
    for (size_t k = 0; k < LUnParUn.size(); ++k) {
      const uint32_t n = a.DoCreerDeplace(&LUnParUn[k]);
      if (LPremier != 0) {
        EXPECT_EQ(n, LPremier + k) << c.Nom;
        EXPECT_EQ(b.DernierResultat(), a.DernierResultat()) << c.Nom;
      }
    }
    Script(c.Apres);
    EXPECT_EQ(b.RefusDifferes(), c.Refus) << c.Nom;
    EXPECT_EQ(a.RefusDifferes(), c.Refus) << c.Nom;
    EXPECT_EQ(a.DernierIdent(), b.DernierIdent()) << c.Nom;
    // A refusal put off: the loader reads the table again one by one.
    if (!c.Refus) {
      EXPECT_EQ(EtatChargement(a), EtatChargement(b)) << c.Nom;
    }
  }
}

// A bulk load left open by a failure, then given up: the entries put off
// are placed at the next read, and the table goes on exact.
TEST(IndexXi, ChargementInterrompuPlaceALaLectureSuivante) {
  TPtr t(CreerNonCompte<TXiChargementEssai>(false));
  auto& x = static_cast<TXiChargementEssai&>(*t);
  PasChargement(x, "c5", true);
  {
    TCustomXi::TChargement LChargement(t.get(), 3);
    PasChargement(x, "c3", true);
    PasChargement(x, "c1", true);
    EXPECT_TRUE(t->EnChargement());
  }  // left without Terminer, as by an exception
  EXPECT_FALSE(t->EnChargement());
  EXPECT_EQ(t->IndexIdent()->NbEnAttente(), 2);
  EXPECT_EQ(t->IndexIdent()->ListeNumeros(), (std::vector<uint32_t>{3, 2, 1}));
  EXPECT_EQ(PasChargement(x, "c3", false), "0/-2/0");
  EXPECT_EQ(t->GetNumeroParIdent(1), 3u);
}

// Keys of integers of every width and sign, some fields reversed: the
// entries placed at the first read are in the comparer's order, ties by
// number, whether the table was loaded in bulk or article by article, and
// beside a key too wide to be packed (the comparer's own path).
struct TypeEntiersEssai {
  uint32_t Ident = 0;
  uint8_t Octet = 0;
  int8_t Petit = 0;
  uint16_t Mot = 0;
  int16_t Court = 0;
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  int64_t Long = 0;
  bool Actif = false;
};
TS_DECRIRE_RECORD(TypeEntiersEssai,
                  (Ident, Octet, Petit, Mot, Court, Entier, Cardinal, Long, Actif))

bool IndexPremierInferieur(const TypeEntiersEssai& a, const TypeEntiersEssai& b) {
  if (a.Petit != b.Petit) return a.Petit < b.Petit;
  if (a.Court != b.Court) return a.Court > b.Court;
  return a.Octet < b.Octet;
}

TEST(IndexXi, ClesEntieresDansLOrdreDuComparateur) {
  using TE = TypeEntiersEssai;
  using TInferieur = bool (*)(const TE&, const TE&);
  struct TIndexCas {
    std::vector<UString> Champs;
    TInferieur Inferieur;
  };
  const TIndexCas LIndex[] = {
      {{u"Petit", u"!Court", u"Octet"}, IndexPremierInferieur},
      {{u"!Long", u"Entier"},
       [](const TE& a, const TE& b) {
         if (a.Long != b.Long) return a.Long > b.Long;
         return a.Entier < b.Entier;
       }},
      {{u"Long", u"!Cardinal", u"Mot", u"Actif"},
       [](const TE& a, const TE& b) {
         if (a.Long != b.Long) return a.Long < b.Long;
         if (a.Cardinal != b.Cardinal) return a.Cardinal > b.Cardinal;
         if (a.Mot != b.Mot) return a.Mot < b.Mot;
         return a.Actif < b.Actif;
       }},
      // 144 bits: compared by the comparer's routines.
      {{u"Long", u"!Entier", u"Mot", u"Petit", u"Court", u"Octet"},
       [](const TE& a, const TE& b) {
         if (a.Long != b.Long) return a.Long < b.Long;
         if (a.Entier != b.Entier) return a.Entier > b.Entier;
         if (a.Mot != b.Mot) return a.Mot < b.Mot;
         if (a.Petit != b.Petit) return a.Petit < b.Petit;
         if (a.Court != b.Court) return a.Court < b.Court;
         return a.Octet < b.Octet;
       }},
  };
  struct TCas {
    const char* Nom;
    uint32_t Nombre;
    bool EnBloc;
    // The order the records are created in (none: as drawn). An index finds
    // its pending entries in order only when they are.
    TInferieur Selon = nullptr;
  };
  // Orders near those of the indexes: reversed, signs or a reversal missed.
  const TInferieur LRenverse = [](const TE& a, const TE& b) { return IndexPremierInferieur(b, a); };
  const TInferieur LSansSignes = [](const TE& a, const TE& b) {
    if (a.Petit != b.Petit) return uint8_t(a.Petit) < uint8_t(b.Petit);
    if (a.Court != b.Court) return uint16_t(a.Court) > uint16_t(b.Court);
    return a.Octet < b.Octet;
  };
  const TInferieur LSansInverse = [](const TE& a, const TE& b) {
    if (a.Long != b.Long) return a.Long < b.Long;
    return a.Entier < b.Entier;
  };
  // 40,000 entries: the sort goes to several threads.
  const TCas LCas[] = {{"a few, article by article", 300, false},
                       {"a few, in bulk", 300, true},
                       {"many, in bulk", 40000, true},
                       {"in bulk, in the first index's order", 3000, true, LIndex[0].Inferieur},
                       {"in bulk, in the second index's order", 3000, true, LIndex[1].Inferieur},
                       {"in bulk, in the first index's order reversed", 3000, true, LRenverse},
                       {"in bulk, signs taken as unsigned", 3000, true, LSansSignes},
                       {"in bulk, a reversed field taken as it is", 3000, true, LSansInverse}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::mt19937 g(c.Nombre);
    // Few values, the extremes among them: many ties, every sign.
    auto Tirer = [&](auto AMin, auto AMax) {
      using T = decltype(AMin);
      const T v[] = {AMin, AMax, T(0), T(1), T(AMin + 1), T(AMax / 2)};
      return v[g() % std::size(v)];
    };
    std::vector<TE> LRecs(c.Nombre);
    for (TE& r : LRecs) {
      r.Octet = Tirer(uint8_t(0), uint8_t(255));
      r.Petit = Tirer(int8_t(-128), int8_t(127));
      r.Mot = Tirer(uint16_t(0), uint16_t(65535));
      r.Court = Tirer(int16_t(-32768), int16_t(32767));
      r.Entier = Tirer(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      r.Cardinal = Tirer(uint32_t(0), std::numeric_limits<uint32_t>::max());
      r.Long = Tirer(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
      r.Actif = g() % 2;
    }
    if (c.Selon) std::stable_sort(LRecs.begin(), LRecs.end(), c.Selon);
    std::unique_ptr<TXiClientServeur<TE>, TDetruire> t(CreerNonCompte<TXiClientServeur<TE>>());
    std::vector<TIndexComparaison_*> LIndexes;
    for (const TIndexCas& i : LIndex) LIndexes.push_back(t->DeclarerIndex(false, i.Champs));
    {
      std::optional<TCustomXi::TChargement> LChargement;
      if (c.EnBloc) LChargement.emplace(t.get(), static_cast<int32_t>(c.Nombre));
      for (uint32_t k = 0; k < c.Nombre; ++k) {
        TE r = LRecs[k];
        r.Ident = t->IdentProchain();
        ASSERT_EQ(t->DoCreer(&r), k + 1);
      }
      if (LChargement) LChargement->Terminer();
    }
    for (size_t k = 0; k < std::size(LIndex); ++k) {
      std::vector<uint32_t> LAttendus(c.Nombre);
      std::iota(LAttendus.begin(), LAttendus.end(), 1u);
      std::stable_sort(LAttendus.begin(), LAttendus.end(), [&](uint32_t a, uint32_t b) {
        return LIndex[k].Inferieur(LRecs[a - 1], LRecs[b - 1]);
      });
      EXPECT_EQ(LIndexes[k]->ListeNumeros(), LAttendus) << VersUtf8(LIndexes[k]->ToString());
    }
  }
}

// Each key field changed alone, from the lowest of three records to the
// highest: that field's index moves the record, no other index does.
template <class TE>
struct TChampChange {
  const char16_t* Champ;
  void (*Changer)(TE&);
};
template <class TE, size_t N>
void VerifierChaqueChampSeul(const TChampChange<TE> (&AChamps)[N],
                             void (*AInitialiser)(TE&, uint32_t)) {
  OptionsLibrairies().xi.verifindexes = true;
  using TTableEssai = TXiClientServeur<TE>;
  std::unique_ptr<TTableEssai, TDetruire> t(CreerNonCompte<TTableEssai>());
  std::vector<TIndexComparaison_*> LIndex;
  for (const auto& c : AChamps) LIndex.push_back(t->DeclarerIndex(false, {c.Champ}));
  for (uint32_t k = 1; k <= 3; ++k) {
    TE r;
    r.Ident = t->IdentProchain();
    AInitialiser(r, k);
    ASSERT_NE(t->DoCreer(&r), 0u);
  }
  const std::vector<uint32_t> KOrdre = {1, 2, 3}, KDeplace = {2, 3, 1};
  // Read once, so that no index has put-off work (which each then checks
  // for itself).
  for (TIndexComparaison_* i : LIndex) ASSERT_EQ(i->ListeNumeros(), KOrdre);
  for (size_t j = 0; j < N; ++j) {
    SCOPED_TRACE(VersUtf8(AChamps[j].Champ));
    t->DebutTransaction();
    TE r = t->Article(1);
    AChamps[j].Changer(r);
    ASSERT_TRUE(t->DoModifier(1, &r));
    for (size_t i = 0; i < LIndex.size(); ++i) {
      EXPECT_EQ(LIndex[i]->ListeNumeros(), i == j ? KDeplace : KOrdre)
          << VersUtf8(AChamps[i].Champ);
      EXPECT_NO_THROW(LIndex[i]->VerifierTri());
    }
    t->Rollback();
  }
  OptionsLibrairies().xi.verifindexes = false;
}

// Adjacent plain key fields are compared as one run first: a change of any
// one of them, alone, still moves the record in that field's index and in
// no other.
TEST(IndexXi, UnChampSeulChangeDansUneSuiteDeChampsAdjacents) {
  using TE = TypeEntiersEssai;
  const TChampChange<TE> KChamps[] = {
      {u"Octet", [](TE& r) { r.Octet = 200; }},
      {u"Petit", [](TE& r) { r.Petit = 100; }},
      {u"Mot", [](TE& r) { r.Mot = 60000; }},
      {u"Court", [](TE& r) { r.Court = 30000; }},
      {u"Entier", [](TE& r) { r.Entier = 1 << 30; }},
      {u"Cardinal", [](TE& r) { r.Cardinal = 4000000000u; }},
      {u"Long", [](TE& r) { r.Long = int64_t(1) << 40; }},
  };
  VerifierChaqueChampSeul<TE>(KChamps, [](TE& r, uint32_t k) {
    r.Octet = static_cast<uint8_t>(k);
    r.Petit = static_cast<int8_t>(k);
    r.Mot = static_cast<uint16_t>(k);
    r.Court = static_cast<int16_t>(k);
    r.Entier = static_cast<int32_t>(k);
    r.Cardinal = k;
    r.Long = k;
  });
}

// A record of 12 bytes: its last key bytes are compared in a word that
// ends with the record, not past it.
struct TypeCourtEssai {
  uint32_t Ident = 0;
  uint32_t Cardinal = 0;
  uint16_t Mot = 0;
  uint8_t Octet = 0;
};
TS_DECRIRE_RECORD(TypeCourtEssai, (Ident, Cardinal, Mot, Octet))

TEST(IndexXi, UnChampSeulChangeEnFinDEnregistrement) {
  using TE = TypeCourtEssai;
  static_assert(sizeof(TE) % sizeof(uint64_t) != 0);
  const TChampChange<TE> KChamps[] = {
      {u"Cardinal", [](TE& r) { r.Cardinal = 4000000000u; }},
      {u"Mot", [](TE& r) { r.Mot = 60000; }},
      {u"Octet", [](TE& r) { r.Octet = 200; }},
  };
  VerifierChaqueChampSeul<TE>(KChamps, [](TE& r, uint32_t k) {
    r.Cardinal = k;
    r.Mot = static_cast<uint16_t>(k);
    r.Octet = static_cast<uint8_t>(k);
  });
}

}  // namespace
}  // namespace tessaron
