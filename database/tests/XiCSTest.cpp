// Client/server tables: a parent table with a unique case-insensitive name
// index filtered on "!Archive", a child table referencing it by number, by
// Ident and by genre (and itself), Ident given back by a rolled-back
// creation, checked operations and their messages, forbidden values, the
// persistence delegate, current articles and the per-thread last result, and
// searches by Ident that stay exact through changes and levels; the genre
// map's entries by value; a write's Idents by number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "database/IdentsEcriture.h"
#include "database/OptionsLibrairies.h"
#include "database/Xi.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_xi_c_s {

enum TypeGenreCibleEssai : uint8_t { GCE_Parent, GCE_Autre, GCE_SansTable };
TS_DECRIRE_ENUM(TypeGenreCibleEssai, GCE_Parent, GCE_Autre, GCE_SansTable)

struct TypeParentEssai {
  uint32_t Ident = 0;
  UString Nom;
  bool Archive = false;
};
TS_DECRIRE_RECORD(TypeParentEssai, (Ident, Nom, Archive))

struct TypeEnfantEssai {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t NumeroParent = 0;
  uint32_t IdentParent = 0;
  TypeGenreCibleEssai Genre = GCE_Parent;
  uint32_t NumeroCible = 0;
  uint32_t NumeroEnfant = 0;
  uint32_t Rang = 0;
};
TS_DECRIRE_RECORD(TypeEnfantEssai, (Ident, Libelle, NumeroParent, IdentParent, Genre, NumeroCible,
                                    NumeroEnfant, Rang))

struct TypeSigneEssai {
  int32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeSigneEssai, (Ident, Nom))

class TXiParentsEssai : public TXiClientServeur<TypeParentEssai> {
 public:
  TS_CLASSE(TXiParentsEssai, TXiClientServeur<TypeParentEssai>)
  TXiParentsEssai() {
    FIndexNom = DeclarerIndexFiltre({u"Nom"}, CreerFiltreIndex(u"!Archive", true));
  }
  TIndexComparaison_* FIndexNom;
};

class TXiAutresEssai : public TXiClientServeur<TypeParentEssai> {
 public:
  TS_CLASSE(TXiAutresEssai, TXiClientServeur<TypeParentEssai>)
};

// A child's references: its parent by number and by Ident, a target by kind,
// another child.
class TXiEnfantsReferencesEssai : public TXiClientServeur<TypeEnfantEssai> {
 public:
  TXiParentsEssai* FParents = nullptr;
  void DeclarerReferencements() override {
    DeclarerReference({u"NumeroParent"}, FParents, false);
    DeclarerReferenceParIdent({u"IdentParent"}, FParents, true);
    DeclarerReferenceParGenre(InfoType<TypeGenreCibleEssai>(), false, true, u"Genre",
                              {u"NumeroCible"});
    DeclarerReference({u"NumeroEnfant"}, this, true);
  }
};

class TXiEnfantsEssai : public TXiEnfantsReferencesEssai {
 public:
  TS_CLASSE(TXiEnfantsEssai, TXiEnfantsReferencesEssai)
  TXiEnfantsEssai() { FIndexRang = DeclarerIndex(false, {u"Rang"}); }
  TIndexComparaison_* FIndexRang;
  void ValeursParDefaut(TypeEnfantEssai& r) override {
    TXiClientServeur::ValeursParDefaut(r);
    r.Libelle = u"(nouveau)";
  }
};

namespace {

struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
template <class T>
using TPtr = std::unique_ptr<T, TDetruire>;

// The tables as a base builds them: tables, genres, then references.
struct TBaseEssai {
  TPtr<TXiParentsEssai> Parents{CreerNonCompte<TXiParentsEssai>()};
  TPtr<TXiAutresEssai> Autres{CreerNonCompte<TXiAutresEssai>()};
  TPtr<TXiEnfantsEssai> Enfants{CreerNonCompte<TXiEnfantsEssai>()};
  TAssocParGenreValeurEtTable Genres;
  TBaseEssai() {
    Genres.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_Parent, Parents.get());
    Genres.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_Autre, Autres.get());
    Enfants->FParents = Parents.get();
    for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(Parents.get()),
                                 static_cast<TXiClientServeur_*>(Autres.get()),
                                 static_cast<TXiClientServeur_*>(Enfants.get())})
      t->SetAssocGenre(&Genres);
    Parents->DeclarerReferencements();
    Autres->DeclarerReferencements();
    Enfants->DeclarerReferencements();
  }
  ~TBaseEssai() {
    // References go before any table.
    Enfants->DetruireReferencements();
  }
  uint32_t Parent(const char16_t* ANom, bool AArchive = false) {
    TypeParentEssai r;
    r.Nom = ANom;
    r.Archive = AArchive;
    return Parents->CreerArticle(r);
  }
  uint32_t Enfant(uint32_t AParent, uint32_t ARang = 0) {
    TypeEnfantEssai r;
    r.NumeroParent = AParent;
    r.Rang = ARang;
    return Enfants->CreerArticle(r);
  }
};

template <class E, class F>
UString MessageDe(F AFonction) {
  try {
    AFonction();
  } catch (const E& e) {
    return e.Message();
  }
  return u"(pas d'exception)";
}

TEST(XiCS, DoublonRefuseAvecLesCodes) {
  TBaseEssai b;
  b.Parent(u"Dupont");
  b.Parent(u"Durand");
  TypeParentEssai r;
  r.Nom = u"DUPONT";
  r.Ident = b.Parents->IdentProchain();
  EXPECT_EQ(b.Parents->DoCreer(&r), 0u);
  EXPECT_EQ(b.Parents->DernierResultat(), CResultatCreationRefusee);
  EXPECT_EQ(TXiCourant::DernierResultat(), CResultatCreationRefusee);
  EXPECT_EQ(b.Parents->HookRefusant(), b.Parents->FIndexNom);
  r.Nom = u"dupont";
  EXPECT_EQ(MessageDe<EExceptionCreationImpossible>([&] { b.Parents->CreerArticle(r); }),
            u"Erreur : création de l'article impossible");
  TypeParentEssai m = b.Parents->Article(2);
  m.Nom = u"dupONT";
  EXPECT_FALSE(b.Parents->DoModifier(2, &m));
  EXPECT_EQ(b.Parents->DernierResultat(), CResultatModificationRefusee);
  EXPECT_THROW(b.Parents->Modifier(2, m), EExceptionModificationImpossible);
  // An archived parent is outside the name index: its name may repeat.
  EXPECT_NE(b.Parent(u"Dupont", true), 0u);
  OptionsLibrairies().debug = true;
  EXPECT_EQ(MessageDe<EExceptionCreationImpossible>([&] { b.Parents->CreerArticle(r); }),
            u"Erreur : création de l'article impossible\n\rTXiParentsEssai");
  OptionsLibrairies().debug = false;
}

TEST(XiCS, IdentRenduParUnRollback) {
  TBaseEssai b;
  EXPECT_EQ(b.Parents->GetIdent(b.Parent(u"a")), 1u);
  EXPECT_EQ(b.Parents->GetIdent(b.Parent(u"b")), 2u);
  b.Parents->DebutTransaction();
  uint32_t n = b.Parent(u"c");
  EXPECT_EQ(b.Parents->GetIdent(n), 3u);
  b.Parents->Rollback();
  EXPECT_EQ(b.Parents->DernierIdent(), 2u);
  n = b.Parent(u"d");
  EXPECT_EQ(b.Parents->GetIdent(n), 3u);
  EXPECT_EQ(b.Parents->GetNumeroParIdent(3), n);
  EXPECT_EQ(b.Parents->GetNumeroParIdent(9), 0u);
  EXPECT_THROW(b.Parents->GetNumeroParIdentExistant(9), EExceptionArticleInexistant);
  // A refused creation gives its Ident back too.
  TypeParentEssai r;
  r.Nom = u"A";
  EXPECT_THROW(b.Parents->CreerArticle(r), EExceptionCreationImpossible);
  EXPECT_EQ(b.Parents->DernierIdent(), 3u);
  // The Ident index is consulted first.
  EXPECT_EQ(b.Parents->Hooks().front().get(), b.Parents->IndexIdent());
  // Changing the Ident is refused.
  TypeParentEssai m = b.Parents->Article(1);
  m.Ident = 7;
  EXPECT_EQ(MessageDe<EExceptionModificationIdent>([&] { b.Parents->Modifier(1, m); }),
            u"Tentative de modification d'un champ protégé (ident)");
}

TEST(XiCS, DernierIdentPossibleNeRepartPasAZero) {
  TBaseEssai b;
  b.Parents->SetDernierIdent(UINT32_MAX - 1);
  const uint32_t n = b.Parent(u"dernier");
  EXPECT_EQ(b.Parents->GetIdent(n), UINT32_MAX);
  // Every Ident is taken: refused, nothing created, the last Ident kept.
  EXPECT_THROW(b.Parents->IdentProchain(), EExceptionCreationImpossible);
  TypeParentEssai r;
  r.Nom = u"de trop";
  EXPECT_THROW(b.Parents->CreerArticle(r), EExceptionCreationImpossible);
  EXPECT_EQ(b.Parents->DernierIdent(), UINT32_MAX);
  EXPECT_EQ(b.Parents->NbArticles(), 1);
  EXPECT_EQ(b.Parents->GetNumeroParIdent(0), 0u);
}

TEST(XiCS, IdentSigneSansIndex) {
  TPtr<TXiClientServeur<TypeSigneEssai>> t(CreerNonCompte<TXiClientServeur<TypeSigneEssai>>());
  EXPECT_EQ(t->IndexIdent(), nullptr);
  TypeSigneEssai r;
  t->CreerArticle(r);
  t->CreerArticle(r);
  EXPECT_EQ(r.Ident, 0);
  EXPECT_EQ(t->NbArticles(), 2);
}

TEST(XiCS, References) {
  TBaseEssai b;
  const uint32_t p1 = b.Parent(u"P1");
  const uint32_t p2 = b.Parent(u"P2");
  TypeEnfantEssai e;
  e.NumeroParent = 9;
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { b.Enfants->CreerArticle(e); }),
            u"Erreur de référencement");
  OptionsLibrairies().debug = true;
  e.NumeroParent = 0;  // not accepted
  e.IdentParent = 77;
  EXPECT_EQ(MessageDe<EExceptionReferencementInvalide>([&] { b.Enfants->CreerArticle(e); }),
            u"Erreur de référencement : TXiEnfantsEssai : NumeroParent -> TXiParentsEssai, "
            u"TXiEnfantsEssai : (par_ident, null_ok) IdentParent -> TXiParentsEssai");
  OptionsLibrairies().debug = false;
  e.NumeroParent = p1;
  e.IdentParent = b.Parents->GetIdent(p2);
  e.Genre = GCE_Parent;
  e.NumeroCible = p2;
  const uint32_t c1 = b.Enfants->CreerArticle(e);
  EXPECT_EQ(b.Enfants->Article(c1).Ident, 1u);
  // By genre: no article 5 in the other table; a genre without table is
  // always valid.
  e.Genre = GCE_Autre;
  e.NumeroCible = 5;
  EXPECT_THROW(b.Enfants->CreerArticle(e), EExceptionReferencementInvalide);
  e.Genre = GCE_SansTable;
  const uint32_t c2 = b.Enfants->CreerArticle(e);

  EXPECT_TRUE(b.Parents->EstReference(p1));
  EXPECT_TRUE(b.Parents->EstReference(p2));       // by Ident and by genre
  EXPECT_EQ(b.Parents->NbReferencements(p2), 3);  // c1 twice, c2 by Ident
  EXPECT_EQ(b.Parents->ListeReferencants(p1, b.Enfants.get()), (std::vector<uint32_t>{c1, c2}));
  EXPECT_TRUE(b.Parents->EstReferenceParTable(p1, b.Enfants.get()));
  const TXiClientServeur_* LEnfants[] = {b.Enfants.get()};
  EXPECT_FALSE(b.Parents->EstReferenceHorsTables(p1, LEnfants));
  EXPECT_TRUE(b.Parents->EstReferenceParTables(p1, LEnfants));

  EXPECT_EQ(
      MessageDe<EExceptionReferencementArticleSurSuppression>([&] { b.Parents->Supprimer(p1); }),
      u"Tentative de suppression d'un article référencé");
  OptionsLibrairies().debug = true;
  EXPECT_EQ(
      MessageDe<EExceptionReferencementArticleSurSuppression>([&] { b.Parents->Supprimer(p2); }),
      u"Tentative de suppression d'un article référencé : "
      u"TXiEnfantsEssai : (par_ident, null_ok) IdentParent -> TXiParentsEssai[1, 2], "
      u"TXiEnfantsEssai : (null_ok) NumeroCible -> Table du genre Genre[1]");
  OptionsLibrairies().debug = false;
  EXPECT_TRUE(b.Parents->ArticleExiste(p1));

  // A self-reference does not stop a deletion.
  TypeEnfantEssai s = b.Enfants->Article(c2);
  s.NumeroEnfant = c2;
  b.Enfants->Modifier(c2, s);
  EXPECT_FALSE(b.Enfants->EstReference(c2));
  b.Enfants->Supprimer(c2);

  // Only changed references are checked: one left pointing at a parent
  // deleted without checks is accepted, a new invalid one is not.
  const uint32_t p3 = b.Parent(u"P3");
  e = b.Enfants->Article(c1);
  e.NumeroParent = p3;
  b.Enfants->Modifier(c1, e);
  b.Parents->DoSupprimer(p3);
  e.Libelle = u"changé";
  EXPECT_TRUE(b.Enfants->Modifier(c1, e));
  e.IdentParent = 99;
  EXPECT_THROW(b.Enfants->Modifier(c1, e), EExceptionReferencementInvalide);
  b.Enfants->Supprimer(c1);
  EXPECT_TRUE(b.Parents->Supprimer(p1));
  EXPECT_TRUE(b.Parents->Supprimer(p2));
  EXPECT_THROW(b.Parents->Supprimer(p1), EExceptionArticleInexistant);
}

// A change of any one field of a reference, alone, checks that reference
// again (the kind of a reference by kind too: it chooses the target table);
// a refused change leaves the article as it was.
TEST(XiCS, ReferenceVerifieeQuandUnDeSesChampsChange) {
  TBaseEssai b;
  const uint32_t p1 = b.Parent(u"P1");
  TypeEnfantEssai e;
  e.NumeroParent = p1;
  e.IdentParent = b.Parents->GetIdent(p1);
  e.Genre = GCE_Parent;
  e.NumeroCible = p1;
  const uint32_t c = b.Enfants->CreerArticle(e);
  const struct {
    const char* Nom;
    void (*Changer)(TypeEnfantEssai&);
  } KInvalides[] = {
      {"number", [](TypeEnfantEssai& r) { r.NumeroParent = 9; }},
      {"by Ident", [](TypeEnfantEssai& r) { r.IdentParent = 99; }},
      {"number of a reference by kind", [](TypeEnfantEssai& r) { r.NumeroCible = 5; }},
      {"kind alone, the other table empty", [](TypeEnfantEssai& r) { r.Genre = GCE_Autre; }},
      {"to the table itself", [](TypeEnfantEssai& r) { r.NumeroEnfant = 42; }},
  };
  for (const auto& x : KInvalides) {
    TypeEnfantEssai r = b.Enfants->Article(c);
    x.Changer(r);
    EXPECT_THROW(b.Enfants->Modifier(c, r), EExceptionReferencementInvalide) << x.Nom;
    const TypeEnfantEssai& LApres = b.Enfants->Article(c);
    EXPECT_EQ(LApres.NumeroParent, e.NumeroParent) << x.Nom;
    EXPECT_EQ(LApres.IdentParent, e.IdentParent) << x.Nom;
    EXPECT_EQ(LApres.Genre, e.Genre) << x.Nom;
    EXPECT_EQ(LApres.NumeroCible, e.NumeroCible) << x.Nom;
    EXPECT_EQ(LApres.NumeroEnfant, e.NumeroEnfant) << x.Nom;
  }
  // The other table holding the number, the kind alone may change.
  TypeParentEssai a;
  a.Nom = u"A1";
  ASSERT_EQ(b.Autres->CreerArticle(a), p1);
  TypeEnfantEssai r = b.Enfants->Article(c);
  r.Genre = GCE_Autre;
  EXPECT_TRUE(b.Enfants->Modifier(c, r));
  EXPECT_EQ(b.Autres->ListeReferencants(p1, b.Enfants.get()), (std::vector<uint32_t>{c}));
}

TEST(XiCS, ValeursInterdites) {
  TBaseEssai b;
  const uint32_t p1 = b.Parent(u"P1");
  const uint32_t p2 = b.Parent(u"P2");
  b.Enfants->AjouterValeurInterdite(u"numeroparent", p2);
  b.Enfants->AjouterValeurInterditeParGenre(u"NumeroCible", GCE_Parent, p1);
  EXPECT_THROW(b.Enfant(p2), EExceptionReferencementInvalide);
  TypeEnfantEssai e;
  e.NumeroParent = p1;
  e.NumeroCible = p1;
  EXPECT_THROW(b.Enfants->CreerArticle(e), EExceptionReferencementInvalide);
  e.NumeroCible = p2;
  EXPECT_NE(b.Enfants->CreerArticle(e), 0u);
  EXPECT_EQ(MessageDe<Exception>([&] { b.Enfants->AjouterValeurInterdite(u"Absent", 1); }),
            u"Reference champ invalide : Absent");
  EXPECT_EQ(MessageDe<Exception>([&] { b.Enfants->AjouterValeurInterdite(u"Rang", 1); }),
            u"Referencement non declare sur champ : Rang");
}

TEST(XiCS, IndexDeRechercheDesReferences) {
  TBaseEssai b;
  auto* r = static_cast<const TImplReferencement*>(b.Enfants->Referencements()[0].get());
  EXPECT_EQ(r->IndexRecherche()->ToString(),
            u"IndexReferencement : TIndexComparaisonInterne_ [NumeroParent]");
  auto* g = static_cast<const TImplReferencement*>(b.Enfants->Referencements()[2].get());
  EXPECT_EQ(g->IndexRecherche()->ToString(),
            u"IndexReferencement : TIndexComparaisonInterne_ [Genre, NumeroCible]");
}

// Children whose declared indexes hold the referenced fields in other
// places: a reference takes a uniform index whose first key fields are its
// own (in any order), a unique one first; none gives an internal index.
class TXiEnfantsIndexesEssai : public TXiEnfantsReferencesEssai {
 public:
  TS_CLASSE(TXiEnfantsIndexesEssai, TXiEnfantsReferencesEssai)
  TXiEnfantsIndexesEssai() {
    FRangParent = DeclarerIndex(true, {u"Rang", u"NumeroParent"});
    FParent = DeclarerIndex(false, {u"NumeroParent"});
    FParentRang = DeclarerIndex(true, {u"NumeroParent", u"Rang"});
    FIdentParent = DeclarerIndex(false, {u"IdentParent", u"Rang"});
    FCibleGenre = DeclarerIndex(true, {u"NumeroCible", u"Genre"});
    FRangEnfant = DeclarerIndex(false, {u"Rang", u"NumeroEnfant"});
  }
  TIndexComparaison_ *FRangParent, *FParent, *FParentRang, *FIdentParent, *FCibleGenre,
      *FRangEnfant;
};

TEST(XiCS, IndexDeclaresPrisParLesReferences) {
  TPtr<TXiParentsEssai> LParents{CreerNonCompte<TXiParentsEssai>()};
  TPtr<TXiAutresEssai> LAutres{CreerNonCompte<TXiAutresEssai>()};
  TPtr<TXiEnfantsIndexesEssai> LEnfants{CreerNonCompte<TXiEnfantsIndexesEssai>()};
  TAssocParGenreValeurEtTable LGenres;
  LGenres.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_Parent, LParents.get());
  LGenres.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_Autre, LParents.get());
  LGenres.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_SansTable, LAutres.get());
  LEnfants->SetAssocGenre(&LGenres);
  LEnfants->FParents = LParents.get();
  LEnfants->DeclarerReferencements();
  const auto Index = [&](size_t k) {
    return static_cast<const TImplReferencement*>(LEnfants->Referencements()[k].get())
        ->IndexRecherche();
  };
  EXPECT_EQ(Index(0), LEnfants->FParentRang);
  EXPECT_EQ(Index(1), LEnfants->FIdentParent);
  EXPECT_EQ(Index(2), LEnfants->FCibleGenre);
  EXPECT_EQ(Index(3)->ToString(), u"IndexReferencement : TIndexComparaisonInterne_ [NumeroEnfant]");
  // Each reference is listed once by each table it may name, a table named
  // by two kinds included; dropped, by none.
  EXPECT_EQ(LParents->ReferencementsEntrants().size(), 3u);
  EXPECT_EQ(LAutres->ReferencementsEntrants().size(), 1u);
  EXPECT_EQ(LEnfants->ReferencementsEntrants().size(), 1u);
  LEnfants->DetruireReferencements();
  EXPECT_TRUE(LParents->ReferencementsEntrants().empty());
  EXPECT_TRUE(LAutres->ReferencementsEntrants().empty());
  EXPECT_TRUE(LEnfants->ReferencementsEntrants().empty());
}

// Tables that go together drop their references at once: their own lists
// lose only the references of the tables that go, a table that stays loses
// theirs and keeps the others'.
TEST(XiCS, ReferencesDeTablesQuiPartentEnsemble) {
  TBaseEssai b;
  TPtr<TXiEnfantsEssai> LAutresEnfants{CreerNonCompte<TXiEnfantsEssai>()};
  LAutresEnfants->FParents = b.Parents.get();
  LAutresEnfants->SetAssocGenre(&b.Genres);
  LAutresEnfants->DeclarerReferencements();
  const auto Declarantes = [](const TXiClientServeur_* t) {
    std::vector<const TXiClientServeur_*> r;
    for (const TReferencement* x : t->ReferencementsEntrants()) r.push_back(x->TableDeclarante());
    return r;
  };
  const TXiClientServeur_* e = b.Enfants.get();
  const TXiClientServeur_* a = LAutresEnfants.get();
  using V = std::vector<const TXiClientServeur_*>;
  ASSERT_EQ(Declarantes(b.Parents.get()), (V{e, e, e, a, a, a}));
  ASSERT_EQ(Declarantes(b.Autres.get()), (V{e, a}));
  TXiClientServeur_* const LPartent[] = {b.Parents.get(), b.Enfants.get()};
  TXiClientServeur_::DetruireReferencementsDe(LPartent);
  EXPECT_TRUE(b.Enfants->Referencements().empty());
  EXPECT_TRUE(b.Enfants->ReferencementsEntrants().empty());
  EXPECT_EQ(Declarantes(b.Parents.get()), (V{a, a, a}));
  EXPECT_EQ(Declarantes(b.Autres.get()), V{a});
  EXPECT_EQ(Declarantes(a), V{a});
  EXPECT_EQ(LAutresEnfants->Referencements().size(), 4u);
  // Freed again alone, as a table does when it goes: nothing left to drop.
  b.Enfants->DetruireReferencements();
  LAutresEnfants->DetruireReferencements();
  EXPECT_TRUE(b.Parents->ReferencementsEntrants().empty());
  EXPECT_TRUE(b.Autres->ReferencementsEntrants().empty());
}

TEST(XiCS, MilleEnfantsNonUniquesDansLOrdreDesArticles) {
  TBaseEssai b;
  const uint32_t p = b.Parent(u"P");
  for (uint32_t k = 0; k < 1000; ++k) b.Enfant(p, k % 2);
  TypeEnfantEssai LCle;
  LCle.Rang = 1;
  auto n = b.Enfants->FIndexRang->ChercherNumeros(&LCle, 0);
  ASSERT_EQ(n.size(), 500u);
  for (size_t k = 0; k < n.size(); ++k) EXPECT_EQ(n[k], 2 * k + 2);
  EXPECT_EQ(b.Parents->NbReferencements(p), 1000);
}

TEST(XiCS, TablesDetruitesDansLeDesordre) {
  auto* p = CreerNonCompte<TXiParentsEssai>();
  auto* e = CreerNonCompte<TXiEnfantsEssai>();
  e->FParents = p;
  e->DeclarerReferencements();
  p->Detruire();  // the child's references forget it
  TypeEnfantEssai r;
  r.NumeroParent = 3;
  EXPECT_NE(e->CreerArticle(r), 0u);
  e->Detruire();
}

// A persistence delegate that records the calls and creates through the
// table's own operations.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceXi {
 public:
  TS_CLASSE(TPersistanceEssai, TObjetInterfacable)
  TS_INTERFACES(IPersistanceXi)
  explicit TPersistanceEssai(TXiParentsEssai* t) : TObjetInterfacable(false), FTable(t) {}
  TXiParentsEssai* FTable;
  std::vector<UString> FAppels;
  uint32_t CreerArticle(void* r) override {
    FAppels.push_back(u"C");
    auto* p = static_cast<TypeParentEssai*>(r);
    p->Ident = FTable->DernierIdent() + 1;
    const uint32_t n = FTable->DoCreer(p);
    FTable->SetDernierIdent(p->Ident);
    return n;
  }
  bool ModifierArticle(uint32_t n, void* r) override {
    FAppels.push_back(u"M");
    return FTable->DoModifier(n, r);
  }
  bool SupprimerArticle(uint32_t n) override {
    FAppels.push_back(u"S");
    return FTable->DoSupprimer(n);
  }
  UString GetNomPersistance() override { return u"PARENTS"; }
};

TEST(XiCS, DelegueDePersistance) {
  TBaseEssai b;
  auto d = Nouveau<TPersistanceEssai>(b.Parents.get());
  IPtr<IXiClientServeur> LInterface =
      Supports<IXiClientServeur>(static_cast<TXiClientServeur_*>(b.Parents.get()));
  ASSERT_TRUE(LInterface);
  LInterface->SetPersistance(d.get());
  const uint32_t n = b.Parent(u"a");
  TypeParentEssai r = b.Parents->Article(n);
  EXPECT_EQ(r.Ident, 1u);
  r.Nom = u"b";
  b.Parents->Modifier(n, r);
  b.Parents->Supprimer(n);
  EXPECT_EQ(d->FAppels, (std::vector<UString>{u"C", u"M", u"S"}));
  LInterface->SetPersistance(nullptr);
}

// Local articles: numbers from -1 down, the first free one reused; read,
// indexed, referenced and rolled back like the others, never handed to the
// persistence delegate, neither counted nor enumerated with the ordinary
// ones; collated keys of an index kept for them too.
TEST(XiCS, ArticlesLocaux) {
  TBaseEssai b;
  auto d = Nouveau<TPersistanceEssai>(b.Parents.get());
  b.Parents->SetPersistance(d.get());
  const uint32_t p = b.Parent(u"ordinaire");
  TypeParentEssai r;
  r.Nom = u"l1";
  const uint32_t l1 = b.Parents->CreerArticleLocal(&r);
  r.Nom = u"l2";
  const uint32_t l2 = b.Parents->CreerArticleLocal(&r);
  EXPECT_EQ(l1, 0xFFFFFFFFu);
  EXPECT_EQ(l2, 0xFFFFFFFEu);
  EXPECT_TRUE(EstNumeroLocal(l1) && !EstNumeroLocal(p));
  EXPECT_EQ(b.Parents->Article(l1).Ident, l1);
  EXPECT_EQ(b.Parents->Article(l2).Nom, u"l2");
  EXPECT_EQ(b.Parents->NbArticles(), 1);
  EXPECT_EQ(b.Parents->GetNumerosArticles(), std::vector<uint32_t>{p});
  EXPECT_EQ(b.Parents->GetNumerosLocaux(), (std::vector<uint32_t>{l2, l1}));
  // The name index holds them in the order of their names; a duplicate
  // name is refused as for any article.
  EXPECT_EQ(b.Parents->FIndexNom->ListeNumeros(), (std::vector<uint32_t>{l1, l2, p}));
  r.Nom = u"ordinaire";
  EXPECT_THROW(b.Parents->CreerArticleLocal(&r), Exception);
  // A child may point at a local parent, which then cannot go.
  const uint32_t e = b.Enfant(l1);
  EXPECT_THROW(b.Parents->SupprimerLocal(l1), EExceptionReferencementArticleSurSuppression);
  b.Enfants->Supprimer(e);
  r = b.Parents->Article(l1);
  r.Nom = u"l1bis";
  b.Parents->ModifierLocal(l1, &r);
  r.Nom = u"l1ter";
  b.Parents->Modifier(l1, r);
  EXPECT_EQ(b.Parents->Article(l1).Nom, u"l1ter");
  b.Parents->SupprimerLocal(l1);
  EXPECT_FALSE(b.Parents->ArticleExiste(l1));
  EXPECT_THROW(b.Parents->SupprimerLocal(p), EExceptionArticleInexistant);
  // The persistence delegate saw the ordinary creation only.
  EXPECT_EQ(d->FAppels, std::vector<UString>{u"C"});
  b.Parents->SetPersistance(nullptr);

  // Levels: a rollback takes back the locals created and deleted in it.
  b.Parents->DebutTransaction();
  r.Nom = u"l1ter";
  EXPECT_EQ(b.Parents->CreerArticleLocal(&r), l1);
  b.Parents->SupprimerLocal(l2);
  b.Parents->Rollback();
  EXPECT_FALSE(b.Parents->ArticleExiste(l1));
  EXPECT_EQ(b.Parents->Article(l2).Nom, u"l2");
  EXPECT_EQ(b.Parents->FIndexNom->ListeNumeros(), (std::vector<uint32_t>{l2, p}));
  b.Parents->DebutTransaction();
  b.Parents->CreerArticleLocal(&r);
  b.Parents->Commit();
  EXPECT_EQ(b.Parents->GetNumerosLocaux(), (std::vector<uint32_t>{l2, l1}));
  b.Parents->Vider();
  EXPECT_TRUE(b.Parents->GetNumerosLocaux().empty());
}

TEST(XiCS, ArticleCourant) {
  TBaseEssai b;
  for (const char16_t* n : {u"c", u"a", u"b"}) b.Parent(n);
  auto* g = b.Parents->Courant();
  auto* i = b.Parents->FIndexNom;
  EXPECT_TRUE(g->AccederAuPremier(i));
  EXPECT_EQ(g->Contenu.Nom, u"a");
  EXPECT_EQ(TXiCourant::DernierResultat(), 2);  // the window held another key
  EXPECT_TRUE(g->Acceder(3));
  EXPECT_EQ(TXiCourant::DernierResultat(), 1);  // no index involved
  EXPECT_TRUE(g->AccederAuPremier(i));
  EXPECT_TRUE(g->Avancer(i));
  EXPECT_EQ(g->Contenu.Nom, u"b");
  g->Sauver();
  EXPECT_TRUE(g->Reculer(i));
  EXPECT_EQ(g->Contenu.Nom, u"a");
  EXPECT_FALSE(g->Reculer(i));  // before the first: no article
  EXPECT_EQ(TXiCourant::DernierResultat(), 0);
  EXPECT_EQ(g->NumeroArticleCourant(), 0u);
  EXPECT_TRUE(g->Restaurer());
  EXPECT_EQ(g->Contenu.Nom, u"b");
  EXPECT_FALSE(g->Restaurer());  // empty stack: nothing changes
  EXPECT_EQ(g->Contenu.Nom, u"b");
  // A search for a missing key reaches the next one (result 2).
  g->Contenu.Nom = u"AB";
  EXPECT_EQ(g->Chercher(i), 2);
  EXPECT_EQ(g->Contenu.Nom, u"b");
  EXPECT_EQ(TXiCourant::DernierResultat(), 2);
  g->Contenu.Nom = u"B";
  g->Chercher(i);
  EXPECT_EQ(TXiCourant::DernierResultat(), 1);
  // Edits of the window, then cancelled.
  OptionsLibrairies().xi.verifximodifie = true;
  g->Contenu.Nom = u"zz";
  EXPECT_FALSE(g->NonModifie());
  g->AnnulerModifications();
  EXPECT_TRUE(g->NonModifie());
  OptionsLibrairies().xi.verifximodifie = false;
  // A modification from another buffer reaches the window; a deletion
  // clears it; a rollback brings the restored record back.
  const uint32_t LCourant = g->NumeroArticleCourant();
  b.Parents->DebutTransaction();
  TypeParentEssai r = b.Parents->Article(LCourant);
  r.Nom = u"bb";
  b.Parents->Modifier(LCourant, r);
  EXPECT_EQ(g->Contenu.Nom, u"bb");
  b.Parents->Supprimer(LCourant);
  EXPECT_EQ(g->NumeroArticleCourant(), 0u);
  EXPECT_TRUE(g->Contenu.Nom.empty());
  g->Contenu.Nom = u"x";
  const uint32_t n = g->CreerEtAcceder();
  EXPECT_EQ(g->NumeroArticleCourant(), n);
  b.Parents->Rollback();
  EXPECT_FALSE(b.Parents->ArticleExiste(n) && b.Parents->Article(n).Nom == u"x");
  // A new thread starts with a last result of 0.
  int32_t LAutre = -1;
  std::thread([&] { LAutre = TXiCourant::DernierResultat(); }).join();
  EXPECT_EQ(LAutre, 0);
}

TEST(XiCS, TableVideEtDefauts) {
  TBaseEssai b;
  b.Parent(u"a");
  TPtr<TXiClientServeur_> v(b.Parents->CreerTableVide());
  EXPECT_EQ(UString(v->ClassName()), u"TXiParentsEssai");
  EXPECT_EQ(v->NbArticles(), 0);
  EXPECT_EQ(v->Hooks().size(), 1u);  // its Ident index only
  TypeParentEssai r;
  r.Nom = u"A";
  EXPECT_NE(v->CreerArticle(&r), 0u);
  EXPECT_NE(v->CreerArticle(&r), 0u);  // no name index there
  TypeEnfantEssai e;
  b.Enfants->InitialiserArticle(&e);
  EXPECT_EQ(e.Libelle, u"(nouveau)");
  EXPECT_EQ(UString(TXiClientServeur<TypeParentEssai>::ClasseStatique().Nom),
            u"TXiClientServeur<TypeParentEssai>");
}

// A table whose Ident index is not unique: several articles may share an
// Ident, which then designates the lowest of their numbers.
class TXiIdentsRepetesEssai : public TXiClientServeur<TypeParentEssai> {
 public:
  TS_CLASSE(TXiIdentsRepetesEssai, TXiClientServeur<TypeParentEssai>)
  int32_t GenreIndexIdent() const override { return 2; }
};

// Applies one change: "c" creates (next Ident; "c*N" N times), "dN" deletes
// article N, "iN=V" gives article N the Ident V (unchecked), "v" empties the
// table, "[" opens a level, "+" commits it, "-" rolls it back.
void Appliquer(TXiClientServeur<TypeParentEssai>& t, const std::string& AJeton) {
  const auto LValeur = [&](size_t ADe) {
    return static_cast<uint32_t>(std::stoul(AJeton.substr(ADe)));
  };
  switch (AJeton[0]) {
    case 'c': {
      const uint32_t LFois = AJeton.size() > 2 ? LValeur(2) : 1;
      for (uint32_t k = 0; k < LFois; ++k) {
        TypeParentEssai r;
        t.CreerArticle(r);
      }
      break;
    }
    case 'd':
      ASSERT_TRUE(t.DoSupprimer(LValeur(1)));
      break;
    case 'i': {
      const uint32_t n = LValeur(1);
      TypeParentEssai r = t.Article(n);
      r.Ident = LValeur(AJeton.find('=') + 1);
      ASSERT_TRUE(t.DoModifier(n, &r));
      break;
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
    default:
      FAIL() << AJeton;
  }
}

// Each Ident up to two past the highest names the lowest number holding it
// in the records, as the sorted Ident index does; the others name none.
void VerifierRechercheParIdent(TXiClientServeur<TypeParentEssai>& t, const std::string& AApres) {
  std::map<uint32_t, uint32_t> LPremiers;
  for (uint32_t n : t) LPremiers.emplace(t.Article(n).Ident, n);
  uint32_t LPlusHaut = t.DernierIdent();
  if (!LPremiers.empty()) LPlusHaut = std::max(LPlusHaut, LPremiers.rbegin()->first);
  TypeParentEssai LCle;
  for (uint32_t i = 0; i <= LPlusHaut + 2; ++i) {
    auto it = LPremiers.find(i);
    LCle.Ident = i;
    EXPECT_EQ(t.GetNumeroParIdent(i), it == LPremiers.end() ? 0u : it->second)
        << AApres << ", Ident " << i;
    EXPECT_EQ(t.GetNumeroParIdent(i), t.IndexIdent()->Chercher(&LCle, 0))
        << AApres << ", Ident " << i;
  }
  EXPECT_EQ(t.IndexHache()->Count(), t.NbArticles()) << AApres;
}

TEST(XiCS, RechercheParIdentExacteAuFilDesChangements) {
  struct TCas {
    const char* Nom;
    bool IdentsRepetes;
    const char* Changements;
  };
  const TCas LCas[] = {
      {"creations and deletions", false, "c c c c c d2 d4 c c d5 c d1 d3"},
      {"committed level", false, "c c c [ c d1 i2=40 c + d3 c"},
      {"rolled-back level reusing numbers", false, "c c c c [ d1 c i2=40 d4 c c - c"},
      {"nested levels", false, "c c c c [ i1=30 [ d1 c i3=31 - d2 [ i3=32 d3 + c - c"},
      {"pending levels", false, "c c [ [ [ c d1 + + - c"},
      {"emptied in a level", false, "c c c [ i2=20 d3 [ v c c - c - c"},
      {"slots growing in a rolled-back level", false, "c*40 [ c*300 d7 d200 - d8 [ c*100 + c"},
      {"shared Idents", true, "c c c c i3=1 i4=1 d1 [ i2=1 d3 c - d3 i2=0 c"},
      {"exchanged Idents", true, "c c c [ i1=3 i3=1 + [ i1=1 i3=3 d2 - i2=3"},
  };
  for (const TCas& c : LCas) {
    TPtr<TXiClientServeur<TypeParentEssai>> t(c.IdentsRepetes
                                                  ? static_cast<TXiClientServeur<TypeParentEssai>*>(
                                                        CreerNonCompte<TXiIdentsRepetesEssai>())
                                                  : CreerNonCompte<TXiAutresEssai>());
    std::istringstream LFlux(c.Changements);
    std::string LApres = c.Nom;
    for (std::string LJeton; LFlux >> LJeton;) {
      LApres += " " + LJeton;
      Appliquer(*t, LJeton);
      VerifierRechercheParIdent(*t, LApres);
    }
    while (t->EnTransaction()) t->Rollback();
  }
}

// An Ident index that leaves records out (a filter on a field): the search
// by Ident answers as that index does, not finding the records left out.
TEST(XiCS, RechercheParIdentSousUnIndexFiltre) {
  TPtr<TXiAutresEssai> t(CreerNonCompte<TXiAutresEssai>());
  t->IndexIdent()->SetFiltre(t->CreerFiltreIndex(u"!Archive", true));
  TypeParentEssai r;
  r.Archive = true;
  t->CreerArticle(r);
  r.Archive = false;
  t->CreerArticle(r);
  EXPECT_EQ(t->GetNumeroParIdent(1), 0u);
  EXPECT_EQ(t->GetNumeroParIdent(2), 2u);
}

// --- Genre map: one entry per value from the enumeration's lowest ordinal.

enum TypeGenreSansTableEssai : uint8_t { GST_Un, GST_Deux };
TS_DECRIRE_ENUM(TypeGenreSansTableEssai, GST_Un, GST_Deux)

TEST(AssocParGenre, ChaqueValeurDonneSaTableEtRienHorsDeLEnumeration) {
  TBaseEssai b;
  TAssocParGenreValeurEtTable g;
  g.Associer(GCE_Parent, b.Parents.get());
  g.Associer(GCE_Autre, b.Parents.get());
  g.Associer(GCE_Autre, b.Autres.get());  // replaces in place
  EXPECT_EQ(g.Table(GCE_Parent), b.Parents.get());
  EXPECT_EQ(g.Table(GCE_Autre), b.Autres.get());
  EXPECT_EQ(g.Table(GCE_SansTable), nullptr);
  EXPECT_EQ(g.Table(static_cast<TypeGenreCibleEssai>(3)), nullptr);
  EXPECT_EQ(g.Table(static_cast<TypeGenreCibleEssai>(255)), nullptr);
  const std::vector<TXiClientServeur_*> LTables = g.Tables(InfoType<TypeGenreCibleEssai>());
  EXPECT_EQ(LTables, (std::vector<TXiClientServeur_*>{b.Parents.get(), b.Autres.get(), nullptr}));
  EXPECT_EQ(g.Genres(), std::vector<const TInfoType*>{InfoType<TypeGenreCibleEssai>()});

  // An enumeration never associated: nil for every value, no array.
  EXPECT_EQ(g.Table(GST_Un), nullptr);
  EXPECT_EQ(g.Table(GST_Deux), nullptr);
  EXPECT_TRUE(g.Tables(InfoType<TypeGenreSansTableEssai>()).empty());
}

TEST(AssocParGenre, UneValeurHorsDeLEnumerationNeChangeRien) {
  TBaseEssai b;
  TAssocParGenreValeurEtTable g;
  for (int64_t v : {int64_t(-1), int64_t(3), int64_t(1) << 40}) {
    g.Declarer(InfoType<TypeGenreCibleEssai>(), v, b.Parents.get());
    EXPECT_EQ(g.Table(InfoType<TypeGenreCibleEssai>(), v), nullptr) << v;
  }
  EXPECT_TRUE(g.Genres().empty());
  g.Declarer(InfoType<TypeGenreCibleEssai>(), GCE_SansTable, b.Autres.get());
  g.Declarer(InfoType<TypeGenreCibleEssai>(), -1, b.Parents.get());
  EXPECT_EQ(g.Tables(InfoType<TypeGenreCibleEssai>()),
            (std::vector<TXiClientServeur_*>{nullptr, nullptr, b.Autres.get()}));
}

TEST(AssocParGenre, IndexeParLOrdinalMoinsLePlusBas) {
  // An enumeration described from -2 to 1.
  TInfoType LType;
  LType.Genre = tkEnumeration;
  LType.Min = -2;
  LType.Max = 1;
  TBaseEssai b;
  TAssocParGenreValeurEtTable g;
  g.Declarer(&LType, -2, b.Parents.get());
  g.Declarer(&LType, 1, b.Autres.get());
  EXPECT_EQ(g.Tables(&LType),
            (std::vector<TXiClientServeur_*>{b.Parents.get(), nullptr, nullptr, b.Autres.get()}));
  const struct {
    int64_t Valeur;
    TXiClientServeur_* Attendue;
  } LCas[] = {{-3, nullptr}, {-2, b.Parents.get()}, {-1, nullptr},
              {0, nullptr},  {1, b.Autres.get()},   {2, nullptr}};
  for (const auto& c : LCas) EXPECT_EQ(g.Table(&LType, c.Valeur), c.Attendue) << c.Valeur;
}

// A write's Idents by number: the same answers as the articles' records,
// for every kind of number, while the scope is open, on several threads,
// and after the table changed between two scopes.
std::vector<uint32_t> IdentsVus(const TXiClientServeur_& ATable, uint32_t ADernier) {
  std::vector<uint32_t> r;
  for (uint32_t n = 0; n <= ADernier + 2; ++n) r.push_back(IdentEcrit(&ATable, n));
  for (uint32_t n : {0x7FFFFFFFu, 0xFFFFFFFFu}) r.push_back(IdentEcrit(&ATable, n));
  return r;
}

std::vector<uint32_t> IdentsDesArticles(const TXiClientServeur_& ATable, uint32_t ADernier) {
  std::vector<uint32_t> r;
  for (uint32_t n = 0; n <= ADernier + 2; ++n) r.push_back(ATable.GetIdent(n));
  for (uint32_t n : {0x7FFFFFFFu, 0xFFFFFFFFu}) r.push_back(ATable.GetIdent(n));
  return r;
}

TEST(IdentsEcriture, CommeLesArticlesPourChaqueNumero) {
  TBaseEssai b;
  std::vector<uint32_t> LNumeros;
  for (int i = 0; i < 50; ++i)
    LNumeros.push_back(b.Parent(DepuisUtf8("p" + std::to_string(i)).c_str()));
  // Holes: numbers whose article is gone.
  for (size_t k = 3; k < LNumeros.size(); k += 7) b.Parents->Supprimer(LNumeros[k]);
  const uint32_t LDernier = LNumeros.back();
  const std::vector<uint32_t> LAttendus = IdentsDesArticles(*b.Parents, LDernier);
  ASSERT_NE(LAttendus[1], 0u);
  ASSERT_EQ(LAttendus[4], 0u);
  EXPECT_EQ(IdentsVus(*b.Parents, LDernier), LAttendus);
  {
    const TIdentsEcriture LPortee({b.Parents.get(), b.Autres.get(), b.Enfants.get()});
    EXPECT_EQ(IdentsVus(*b.Parents, LDernier), LAttendus);
    // The write's threads share the arrays.
    std::vector<std::thread> LFils;
    std::vector<std::vector<uint32_t>> LVus(4);
    for (auto& v : LVus)
      LFils.emplace_back([&b, &v, LDernier] { v = IdentsVus(*b.Parents, LDernier); });
    for (std::thread& f : LFils) f.join();
    for (const auto& v : LVus) EXPECT_EQ(v, LAttendus);
    EXPECT_EQ(IdentsVus(*b.Autres, 3), IdentsDesArticles(*b.Autres, 3));
  }
  EXPECT_EQ(IdentsVus(*b.Parents, LDernier), LAttendus);
  // Changed once no scope is open: the thread's memo of the closed one is
  // not taken for the articles.
  b.Parents->Supprimer(LNumeros[1]);
  EXPECT_EQ(IdentEcrit(b.Parents.get(), LNumeros[1]), 0u);
  EXPECT_EQ(IdentsVus(*b.Parents, LDernier), IdentsDesArticles(*b.Parents, LDernier));
}

// More tables in one scope than a thread's memo has places, looked up in
// turn as a record's references are: each gives its own articles' Idents,
// whichever place it was given.
TEST(IdentsEcriture, ChaqueTableDUnePorteeNombreuseDonneSesIdents) {
  constexpr int KBases = 200;
  std::vector<std::unique_ptr<TBaseEssai>> LBases;
  std::vector<TXiClientServeur_*> LTables;
  for (int k = 0; k < KBases; ++k) {
    auto& b = *LBases.emplace_back(std::make_unique<TBaseEssai>());
    // Tables of different lengths, their Idents apart.
    uint32_t LPremier = 0;
    for (int i = 0; i <= k % 7; ++i) {
      const uint32_t n =
          b.Parent(DepuisUtf8("p" + std::to_string(k) + "_" + std::to_string(i)).c_str());
      if (i == 0) LPremier = n;
    }
    if (k % 3 == 0) b.Parents->Supprimer(LPremier);
    TypeParentEssai LAutre;
    b.Autres->CreerArticle(LAutre);
    LTables.insert(LTables.end(), {b.Parents.get(), b.Autres.get(), b.Enfants.get()});
  }
  std::vector<std::vector<uint32_t>> LAttendus;
  for (const TXiClientServeur_* t : LTables) LAttendus.push_back(IdentsDesArticles(*t, 8));
  const TIdentsEcriture LPortee(LTables);
  for (int LTour = 0; LTour < 2; ++LTour)
    for (size_t k = 0; k < LTables.size(); ++k)
      ASSERT_EQ(IdentsVus(*LTables[k], 8), LAttendus[k]) << "table " << k << ", tour " << LTour;
}

TEST(IdentsEcriture, UnePorteeFermeeOublieSesTables) {
  TBaseEssai a, b;
  const uint32_t a1 = a.Parent(u"a1");
  const uint32_t a2 = a.Parent(u"a2");
  const uint32_t b1 = b.Parent(u"b1");
  const uint32_t LIdentA2 = a.Parents->GetIdent(a2);
  const TIdentsEcriture LPorteeA({a.Parents.get()});
  EXPECT_EQ(IdentEcrit(a.Parents.get(), a2), LIdentA2);
  for (int k = 0; k < 2; ++k) {
    const uint32_t LIdentB1 = b.Parents->GetIdent(b1);
    {
      const TIdentsEcriture LPorteeB({b.Parents.get()});
      EXPECT_EQ(IdentEcrit(b.Parents.get(), b1), LIdentB1);
    }
    // Changed once its scope closed, while another is open: the change is
    // seen, in the next scope too.
    b.Parents->Supprimer(b1);
    EXPECT_EQ(IdentEcrit(b.Parents.get(), b1), 0u);
    {
      const TIdentsEcriture LPorteeB({b.Parents.get()});
      EXPECT_EQ(IdentEcrit(b.Parents.get(), b1), 0u);
    }
    // The number taken again, by an article of another Ident.
    ASSERT_EQ(b.Parent(u"b1"), b1);
    ASSERT_NE(b.Parents->GetIdent(b1), LIdentB1);
    EXPECT_EQ(IdentEcrit(b.Parents.get(), b1), b.Parents->GetIdent(b1));
  }
  // A table already held stays its first scope's.
  { const TIdentsEcriture LAutre({a.Parents.get()}); }
  EXPECT_EQ(IdentEcrit(a.Parents.get(), a1), a.Parents->GetIdent(a1));
  EXPECT_EQ(IdentEcrit(a.Parents.get(), a2), LIdentA2);
}

}  // namespace
}  // namespace test_xi_c_s
}  // namespace tessaron
