// Object tables: numbering with reuse of free numbers, position mapping,
// hooks that refuse, nested transactions with stamps and backups, the state
// of derived tables, sets of article numbers, rank fields, dumps, a
// randomised run against copies of the table at each level, and the hash
// index of article numbers by a field.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "database/IndexXi.h"
#include "database/ObjetTransactionnel.h"
#include "database/OptionsLibrairies.h"
#include "database/TransactionBaseXi.h"
#include "database/XiObj.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_xi_obj {

// The dump test checks the names, order and types of these fields, so renaming or moving one
// breaks it. Rang is not set by the helpers below: it receives the rank computed by TChampTri.
struct TypeArticleEssai {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Valeur = 0;
  int32_t Rang = 0;
};
TS_DECRIRE_RECORD(TypeArticleEssai, (Ident, Nom, Valeur, Rang))

namespace {

using TRec = TypeArticleEssai;

// Ident and Rang keep their zero defaults; only the name and the value are filled.
TRec Rec(const char16_t* ANom, uint32_t AValeur = 0) {
  TRec r;
  r.Nom = ANom;
  r.Valeur = AValeur;
  return r;
}

// Lets a unique_ptr end its object through Detruire instead of delete, the same call the tests
// make by hand on their hooks.
struct TDetruire {
  void operator()(TObjetInterfacable* o) const { o->Detruire(); }
};
template <class T>
using TPtr = std::unique_ptr<T, TDetruire>;

TPtr<TCustomXi> NouvelleTable() {
  return TPtr<TCustomXi>(CreerNonCompte<TCustomXi>(DescriptionEnregistrement<TRec>()));
}

// Returns a reference into the table's own record, not a copy. The number must exist:
// Enregistrement answers null for an absent one and the result is dereferenced unchecked.
const TRec& Lu(const TCustomXi& t, uint32_t n) {
  return *static_cast<const TRec*>(t.Enregistrement(n));
}

// Returns the number given to the article, or 0 when a hook refuses it.
uint32_t Creer_(TCustomXi& t, const char16_t* ANom, uint32_t AValeur = 0) {
  TRec r = Rec(ANom, AValeur);
  return t.DoCreer(&r);
}

// Works on a copy of the stored record, so DoModifier receives the old and the new contents as two
// distinct records. Changing the stored record directly takes another path, tried in
// HookSansEffetNiConsulteNiPrevenu. The article must exist, since Lu reads it first.
bool Modifier_(TCustomXi& t, uint32_t n, const char16_t* ANom) {
  TRec r = Lu(t, n);
  r.Nom = ANom;
  return t.DoModifier(n, &r);
}

// A hook that refuses what its flags say and counts what it sees.
class THookEssai : public THookXi {
 public:
  using THookXi::THookXi;
  bool FRefuserCreation = false;
  bool FRefuserSuppression = false;
  // Counts accepted creations and deletions together; a refused one leaves it unchanged.
  int FApres = 0;
  bool AvantCreation(uint32_t, const void*) override { return !FRefuserCreation; }
  void ApresCreation(uint32_t) override { ++FApres; }
  bool AvantSuppression(uint32_t, const void*) override { return !FRefuserSuppression; }
  void ApresSuppression(uint32_t) override { ++FApres; }
  // This hook has no state to give back, so it supplies no copy for a level and its Rollback and
  // Commit do nothing. FApres therefore keeps counting across levels.
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}
};

TEST(XiObj, NumerosReutilisesDuPlusBas) {
  auto t = NouvelleTable();
  EXPECT_EQ(Creer_(*t, u"a"), 1u);
  EXPECT_EQ(Creer_(*t, u"b"), 2u);
  EXPECT_EQ(Creer_(*t, u"c"), 3u);
  // Deleting 2 from 1, 2, 3 leaves a hole, which the next creation fills before the range grows to
  // 4.
  EXPECT_TRUE(t->DoSupprimer(2));
  EXPECT_EQ(Creer_(*t, u"d"), 2u);
  EXPECT_TRUE(t->DoSupprimer(3));  // the highest
  // Deleting the highest number shortens the range instead of adding a free number: with 1 and 2
  // left, the next number is simply 2 + 1 = 3.
  EXPECT_EQ(t->NbNumerosLibres(), 0);
  EXPECT_EQ(Creer_(*t, u"e"), 3u);

  auto u = NouvelleTable();
  for (int k = 0; k < 5; ++k) Creer_(*u, u"x");
  u->DoSupprimer(2);
  u->DoSupprimer(4);
  u->DoSupprimer(5);  // 3 is the highest now: 4 is dropped
  EXPECT_EQ(u->NumerosLibres(), (std::vector<uint32_t>{2}));
  // The only hole is filled first; with no free number left, the following creation takes the
  // highest plus one, 3 + 1 = 4.
  EXPECT_EQ(Creer_(*u, u"y"), 2u);
  EXPECT_EQ(Creer_(*u, u"z"), 4u);

  auto v = NouvelleTable();
  Creer_(*v, u"seul");
  // Deleting the only article brings the range back to nothing, so numbering starts again at 1.
  v->DoSupprimer(1);
  EXPECT_EQ(v->NbNumerosLibres(), 0);
  EXPECT_EQ(Creer_(*v, u"a"), 1u);
  EXPECT_EQ(v->DernierResultat(), CResultatCreation);
  EXPECT_FALSE(v->DoSupprimer(7));
  EXPECT_EQ(v->DernierResultat(), CResultatSuppressionInexistant);
  // The record passed is a valid one, so the absent number 7 alone accounts for the failure.
  EXPECT_FALSE(v->DoModifier(7, &Lu(*v, 1)));
  EXPECT_EQ(v->DernierResultat(), CResultatModificationInexistant);
}

TEST(XiObj, PositionsEtNumeros) {
  // More than seven free numbers: the mapping uses a bisection.
  auto t = NouvelleTable();
  for (int k = 0; k < 40; ++k) Creer_(*t, u"x");
  for (uint32_t n = 1; n < 40; n += 2) t->DoSupprimer(n);
  // Before this, 40 is the highest and the 20 odd numbers are free. Deleting 40 also drops 39,
  // which was free just below it, leaving 19 articles (2, 4, ... 38) and 19 free numbers (1, 3,
  // ... 37).
  t->DoSupprimer(40);
  std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
  ASSERT_EQ(static_cast<int32_t>(LNumeros.size()), t->NbArticles());
  // Positions start at 1 and the vector at 0, hence the p - 1: position 3 is LNumeros[2], number
  // 6. The mapping is checked both ways and through the creation index.
  for (int32_t p = 1; p <= t->NbArticles(); ++p) {
    EXPECT_EQ(t->NumeroDeRang(p), LNumeros[size_t(p - 1)]);
    EXPECT_EQ(t->RangDeNumero(LNumeros[size_t(p - 1)]), p);
    EXPECT_EQ(t->IndexCreation()->NumeroDeRang(p), LNumeros[size_t(p - 1)]);
  }
  // Zero means "none" in both directions: a free number has no position, and the positions just
  // before the first and just after the last have no number.
  EXPECT_EQ(t->RangDeNumero(3), 0);
  EXPECT_EQ(t->NumeroDeRang(0), 0u);
  EXPECT_EQ(t->NumeroDeRang(t->NbArticles() + 1), 0u);
  // Starting from position 0 and number 0, Suivant moves to the first article, which is number 2
  // because 1 is free.
  int32_t p = 0;
  uint32_t n = 0;
  t->IndexCreation()->Suivant(p, n);
  EXPECT_EQ(n, 2u);
}

TEST(XiObj, LectureDUnNumeroAbsent) {
  auto t = NouvelleTable();
  Creer_(*t, u"a", 5);
  // The record is filled beforehand to show that a failed read clears it rather than leaving the
  // old contents.
  TRec r = Rec(u"x", 9);
  EXPECT_FALSE(t->LireArticle(0, &r));
  EXPECT_TRUE(r.Nom.empty());
  EXPECT_EQ(r.Valeur, 0u);
  EXPECT_TRUE(t->LireArticle(1, &r));
  EXPECT_EQ(r.Nom, u"a");
  // The second argument chooses the answer for an absent number: 0 gives null, 1 throws, and 2 and
  // 3 give the same pointer as each other.
  EXPECT_EQ(t->GetArticle(0, 0), nullptr);
  EXPECT_EQ(t->GetArticle(9, 2), t->GetArticle(9, 3));
  try {
    t->GetArticle(0, 1);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), u"Article inexistant");
    EXPECT_EQ(e.Table(), t.get());
  }
  // With this option on, the message starts with the class name of the table. The option is not
  // tied to the table, so it is set back to false below for the code that runs afterwards.
  OptionsLibrairies().debug = true;
  try {
    TCustomXi::VerifierArticleExiste(t.get(), 4, true);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), u"TCustomXi Article inexistant");
    EXPECT_EQ(e.NumeroArticle(), 4u);
  }
  OptionsLibrairies().debug = false;
  // The last argument says whether number 0 is acceptable. It excuses nothing else: number 4 was
  // refused above with the same true, and a null table is refused too.
  EXPECT_NO_THROW(TCustomXi::VerifierArticleExiste(t.get(), 0, true));
  EXPECT_THROW(TCustomXi::VerifierArticleExiste(t.get(), 0, false), EExceptionArticleInexistant);
  EXPECT_THROW(TCustomXi::VerifierArticleExiste(nullptr, 1, false), EExceptionArticleInexistant);
}

TEST(XiObj, HooksQuiRefusent) {
  auto t = NouvelleTable();
  auto* h = CreerNonCompte<THookEssai>(t.get());
  t->AjouterHook(h);
  Creer_(*t, u"a");
  h->FRefuserCreation = true;
  EXPECT_EQ(Creer_(*t, u"b"), 0u);
  EXPECT_EQ(t->DernierResultat(), CResultatCreationRefusee);
  EXPECT_EQ(t->HookRefusant(), h);
  TRec r = Rec(u"b");
  // Asks the hooks about a record without creating anything: the next accepted creation still gets
  // number 2.
  EXPECT_EQ(t->HooksRefusantCreation(&r), (std::vector<THookXi*>{h}));
  h->FRefuserCreation = false;
  EXPECT_EQ(Creer_(*t, u"b"), 2u);  // the number was not consumed
  // A successful operation clears the hook remembered from the earlier refusal.
  EXPECT_EQ(t->HookRefusant(), nullptr);

  // A refused deletion answers false and changes nothing, not even a pending
  // level.
  h->FRefuserSuppression = true;
  // Beginning a transaction only registers a waiting level; it becomes real at the first change.
  // The refused deletion is not a change, so the real level stays 0 and one begin is still
  // waiting.
  t->DebutTransaction();
  const int LApres = h->FApres;
  EXPECT_FALSE(t->DoSupprimer(1));
  EXPECT_EQ(t->HookRefusant(), h);
  EXPECT_TRUE(t->ArticleExiste(1));
  EXPECT_EQ(t->NbArticles(), 2);
  EXPECT_EQ(h->FApres, LApres);
  EXPECT_EQ(t->NiveauTransaction(), 0);
  EXPECT_EQ(t->NbTransactionsEnAttente(), 1);
  t->Commit();
  // The hook is detached while the table is alive, then destroyed by the test; in the other order
  // the table would keep a pointer to a destroyed hook.
  t->RetirerHook(h);
  h->Detruire();
}

// A creation that may move its record takes it only once the hooks approve:
// a refused one leaves the record whole, and the next plain creation copies.
TEST(XiObj, CreationDeplaceApresAccordDesHooks) {
  auto t = NouvelleTable();
  auto* h = CreerNonCompte<THookEssai>(t.get());
  t->AjouterHook(h);
  const UString LLong = u"un nom bien plus long que la petite chaîne";
  TRec r = Rec(LLong.c_str(), 7);
  h->FRefuserCreation = true;
  EXPECT_EQ(t->DoCreerDeplace(&r), 0u);
  EXPECT_EQ(r.Nom, LLong);
  h->FRefuserCreation = false;
  // This time the table may take the contents of r, so nothing is checked on r afterwards, only on
  // the stored article.
  const uint32_t n = t->DoCreerDeplace(&r);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(Lu(*t, n).Nom, LLong);
  EXPECT_EQ(Lu(*t, n).Valeur, 7u);
  // One creation was accepted, so the count is 1: the refused attempt was not announced to the
  // hook.
  EXPECT_EQ(h->FApres, 1);
  TRec c = Rec(LLong.c_str(), 8);
  EXPECT_EQ(t->DoCreer(&c), 2u);
  EXPECT_EQ(c.Nom, LLong);
  EXPECT_EQ(Lu(*t, 2).Nom, LLong);
  t->RetirerHook(h);
  h->Detruire();
}

// A hook that follows only the field Valeur, and counts what it is asked
// and told of modifications.
class THookValeurEssai : public THookXi {
 public:
  using THookXi::THookXi;
  bool FRefuserModification = false;
  int FAvant = 0;
  int FApres = 0;
  // Compares the old and new Valeur. It is only meaningful when the two pointers differ: on a
  // record changed in place both would show the new value and a real change would look like none.
  bool ModificationSansEffet(const void* AAncien, const void* ANouveau) const override {
    return static_cast<const TRec*>(AAncien)->Valeur == static_cast<const TRec*>(ANouveau)->Valeur;
  }
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++FAvant;
    return !FRefuserModification;
  }
  void ApresModification(uint32_t) override { ++FApres; }
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}
};

// A hook that the change leaves nothing to do is neither asked nor told,
// and cannot refuse it; a record changed in place asks every hook.
TEST(XiObj, HookSansEffetNiConsulteNiPrevenu) {
  auto t = NouvelleTable();
  auto* h = CreerNonCompte<THookValeurEssai>(t.get());
  t->AjouterHook(h);
  const uint32_t n = Creer_(*t, u"a", 1);
  h->FRefuserModification = true;
  // Only Nom differs from the stored record here, so the hook set to refuse is not consulted and
  // the change goes through.
  TRec r = Lu(*t, n);
  r.Nom = u"b";
  EXPECT_TRUE(t->DoModifier(n, &r));
  EXPECT_EQ(Lu(*t, n).Nom, u"b");
  EXPECT_EQ(h->FAvant, 0);
  EXPECT_EQ(h->FApres, 0);
  r.Valeur = 2;
  // The refused attempt brings FAvant to 1 and leaves FApres at 0; the accepted retry brings them
  // to 2 and 1.
  EXPECT_FALSE(t->DoModifier(n, &r));
  EXPECT_EQ(t->HookRefusant(), h);
  EXPECT_EQ(Lu(*t, n).Valeur, 1u);
  h->FRefuserModification = false;
  EXPECT_TRUE(t->DoModifier(n, &r));
  EXPECT_EQ(h->FAvant, 2);
  EXPECT_EQ(h->FApres, 1);
  // Points at the stored record itself, so after the next line its former contents can no longer
  // be compared. The hook is asked even though Valeur did not change, bringing the counts to 3 and
  // 2.
  auto* LEnPlace = static_cast<TRec*>(const_cast<void*>(t->Enregistrement(n)));
  LEnPlace->Nom = u"c";
  EXPECT_TRUE(t->DoModifier(n, LEnPlace));
  EXPECT_EQ(h->FAvant, 3);
  EXPECT_EQ(h->FApres, 2);
  t->RetirerHook(h);
  h->Detruire();
}

TEST(XiObj, TroisDebutsUneCreationTroisCommits) {
  auto t = NouvelleTable();
  t->DebutTransaction();
  t->DebutTransaction();
  t->DebutTransaction();
  // This first change turns the three waiting begins into a single real level, numbered 4, and the
  // created article is stamped level + 1 = 5.
  uint32_t n = Creer_(*t, u"a");
  EXPECT_EQ(t->NiveauTransaction(), 4);
  EXPECT_EQ(t->GetArticle(n, 0)->FTampon, 5);
  // The first two commits only undo begins that shared the level; the third one closes it.
  t->Commit();
  t->Commit();
  EXPECT_EQ(t->NiveauTransaction(), 4);  // the real level stands for all three
  t->Commit();
  EXPECT_EQ(t->NiveauTransaction(), 0);
  EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(t->GetArticle(n, 0)->FTampon, -2);
  EXPECT_EQ(Lu(*t, n).Nom, u"a");
}

TEST(XiObj, RollbackRendLesNiveauxEnAttente) {
  auto t = NouvelleTable();
  t->DebutTransaction();
  t->DebutTransaction();
  Creer_(*t, u"a");
  // The rollback cancels one begin and undoes the creation. The other begin, which shared the
  // level, returns to waiting, and number 1 is available again.
  t->Rollback();
  EXPECT_EQ(t->NbArticles(), 0);
  EXPECT_EQ(t->NbTransactionsEnAttente(), 1);
  EXPECT_EQ(Creer_(*t, u"b"), 1u);
  t->Commit();
  EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(Lu(*t, 1).Nom, u"b");
}

TEST(XiObj, SauvegardesEtTamponsImbriques) {
  auto t = NouvelleTable();
  uint32_t a = Creer_(*t, u"A0");
  uint32_t b = Creer_(*t, u"B0");
  t->DebutTransaction();
  // A change saves the old record and stamps the article level + 2, here 4 + 2 = 6; a creation has
  // nothing to save and is stamped level + 1 = 5.
  Modifier_(*t, a, u"A1");
  uint32_t c = Creer_(*t, u"C");
  EXPECT_EQ(t->GetArticle(a, 0)->FTampon, 6);
  EXPECT_EQ(t->GetArticle(c, 0)->FTampon, 5);
  t->DebutTransaction();
  Modifier_(*t, a, u"A2");  // already backed up in the outer level, not here
  Modifier_(*t, b, u"B2");
  uint32_t d = Creer_(*t, u"D");
  // Real levels go up by four, so the inner one is 8, with stamps 9 for created and 10 for
  // modified articles.
  EXPECT_EQ(t->NiveauTransaction(), 8);
  EXPECT_EQ(t->GetArticle(a, 0)->FTampon, 10);
  EXPECT_EQ(t->GetArticle(b, 0)->FTampon, 10);
  EXPECT_EQ(t->GetArticle(d, 0)->FTampon, 9);
  // Committing into the outer level lowers the stamps by 4: 10 becomes 6 and 9 becomes 5. For a,
  // the outer level must keep its older backup A0, not the intermediate A1, as the rollback below
  // shows.
  t->Commit();
  EXPECT_EQ(t->GetArticle(a, 0)->FTampon, 6);
  EXPECT_EQ(t->GetArticle(b, 0)->FTampon, 6);  // the backup now belongs to the outer level
  EXPECT_EQ(t->GetArticle(d, 0)->FTampon, 5);
  // Undoes both levels at once, since the inner one was merged: a and b return to their first
  // names, while c and d, created inside, disappear.
  t->Rollback();
  EXPECT_EQ(Lu(*t, a).Nom, u"A0");
  EXPECT_EQ(Lu(*t, b).Nom, u"B0");
  EXPECT_EQ(t->GetArticle(a, 0)->FTampon, 0);
  EXPECT_EQ(t->NbArticles(), 2);
  EXPECT_FALSE(t->ArticleExiste(c));
  EXPECT_FALSE(t->ArticleExiste(d));
}

TEST(XiObj, CreationSupprimeeDansUnNiveauInterne) {
  auto t = NouvelleTable();
  Creer_(*t, u"A");
  t->DebutTransaction();
  uint32_t b = Creer_(*t, u"B");
  t->DebutTransaction();
  // The inner level must be able to undo this deletion while it is open. Once it is merged into
  // the level that created b, rolling back must not bring b back, and its number becomes free for
  // the next creation.
  t->DoSupprimer(b);
  t->Commit();
  t->Rollback();
  EXPECT_FALSE(t->ArticleExiste(b));
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_EQ(Creer_(*t, u"C"), b);
}

TEST(XiObj, ViderPuisRollbackRestaureTout) {
  auto t = NouvelleTable();
  for (int k = 0; k < 6; ++k) Creer_(*t, u"x", uint32_t(k));
  // Leaves articles 1, 3, 5, 6 and free numbers 2 and 4; the rollback must restore both lists, not
  // only the records.
  t->DoSupprimer(2);
  t->DoSupprimer(4);
  const auto LNumeros = t->GetNumerosArticles();
  const auto LLibres = t->NumerosLibres();
  t->DebutTransaction();
  // Changed before the table is emptied in the same level, so the rollback must return to the name
  // from before the level, not to the one held when Vider ran.
  Modifier_(*t, 1, u"changé");
  t->Vider();
  EXPECT_EQ(t->NbArticles(), 0);
  Creer_(*t, u"nouveau");
  t->Rollback();
  EXPECT_EQ(t->GetNumerosArticles(), LNumeros);
  EXPECT_EQ(t->NumerosLibres(), LLibres);
  EXPECT_EQ(Lu(*t, 1).Nom, u"x");
  EXPECT_EQ(Lu(*t, 6).Valeur, 5u);
  EXPECT_EQ(Creer_(*t, u"y"), 2u);
  // Emptied outside transactions, inside one committed.
  t->DebutTransaction();
  t->Vider();
  t->Commit();
  EXPECT_EQ(t->NbArticles(), 0);
  // Emptying a table that is already empty is accepted, and numbering still restarts at 1.
  t->Vider();
  EXPECT_EQ(Creer_(*t, u"z"), 1u);
}

TEST(XiObj, CommitOuRollbackSansNiveauRefuses) {
  auto t = NouvelleTable();
  Creer_(*t, u"a");
  EXPECT_THROW(t->Commit(), EInvalidOperation);
  EXPECT_THROW(t->Rollback(), EInvalidOperation);
  // The two refused calls left the contents untouched.
  EXPECT_EQ(t->NbArticles(), 1);
  // A begin and commit with no change between them leave nothing open, so a further rollback is
  // refused.
  t->DebutTransaction();
  t->Commit();
  EXPECT_THROW(t->Rollback(), EInvalidOperation);
  EXPECT_FALSE(t->EnTransaction());
}

// A derived table whose own state follows the levels.
struct TEtatCompteur : TEtatXi {
  int32_t Compteur = 0;
};
class TTableCompteur : public TCustomXi {
 public:
  TS_CLASSE(TTableCompteur, TCustomXi)
  TTableCompteur() : TCustomXi(DescriptionEnregistrement<TRec>()) {}
  int32_t FCompteur = 0;
  uint32_t CreerCompte(const char16_t* ANom) {
    TRec r = Rec(ANom);
    uint32_t n = DoCreer(&r);
    // Incremented after DoCreer on purpose: the first change of a level is what makes it real and
    // saves the state. With one article before the level, the saved count is 1 and the field then
    // becomes 2; counting first would save 2 and a rollback would not undo it.
    ++FCompteur;
    return n;
  }

 protected:
  // Must build the derived state type, because SauverEtat and AssignerEtat cast to it without
  // checking.
  std::unique_ptr<TEtatXi> CreerEtatNiveau() const override {
    return std::make_unique<TEtatCompteur>();
  }
  // The base call comes along with the extra field: without it the table's own state would not be
  // saved for the level.
  void SauverEtat(TEtatXi& AEtat) const override {
    TCustomXi::SauverEtat(AEtat);
    static_cast<TEtatCompteur&>(AEtat).Compteur = FCompteur;
  }
  void AssignerEtat(const TEtatXi& AEtat) override {
    TCustomXi::AssignerEtat(AEtat);
    FCompteur = static_cast<const TEtatCompteur&>(AEtat).Compteur;
  }
};

TEST(XiObj, EtatDesTablesDerivees) {
  TPtr<TTableCompteur> t(CreerNonCompte<TTableCompteur>());
  t->CreerCompte(u"a");
  t->DebutTransaction();
  t->CreerCompte(u"b");
  t->DebutTransaction();
  t->CreerCompte(u"c");
  EXPECT_EQ(t->FCompteur, 3);
  // Each rollback undoes one level: 3 returns to 2, then the next returns it to 1.
  t->Rollback();
  EXPECT_EQ(t->FCompteur, 2);
  t->Rollback();
  EXPECT_EQ(t->FCompteur, 1);
  EXPECT_EQ(std::u16string_view(t->ClassName()), u"TTableCompteur");
}

TEST(XiObj, EnsembleDeNumerosSuitLaTable) {
  auto t = NouvelleTable();
  for (int k = 0; k < 5; ++k) Creer_(*t, u"x");
  auto* e = new TEnsembleNumerosArticles(t.get());
  e->AssignSorted({1, 3, 5});
  t->DebutTransaction();
  // The set is told of the deletion through the hook it placed on the table, and drops 3.
  t->DoSupprimer(3);
  EXPECT_TRUE(e->IsEqual({1, 5}));
  // Changed directly, not through the table, yet the rollback undoes this addition as well as the
  // removal of 3.
  e->Add(2);
  t->Rollback();
  EXPECT_TRUE(e->IsEqual({1, 3, 5}));
  t->Vider();
  EXPECT_EQ(e->Count(), 0);
  delete e;  // detaches and frees its hook
  EXPECT_EQ(t->Hooks().size(), 0u);
  // The table freed first: the set forgets its hook.
  auto u = NouvelleTable();
  auto* f = new TEnsembleNumerosArticles(u.get());
  // Destroying the table first must leave the set usable on its own, which the following Add and
  // delete exercise.
  u.reset();
  f->Add(1);
  delete f;
}

// Returns 0 for equal names and leaves ties to the caller, which settles them by article number.
int ComparerNoms(const void*, const void* A, const void* B, int) {
  return static_cast<const TRec*>(A)->Nom.compare(static_cast<const TRec*>(B)->Nom);
}

TEST(XiObj, ChampDeRang) {
  auto t = NouvelleTable();
  Creer_(*t, u"c");
  Creer_(*t, u"a");
  Creer_(*t, u"b");
  Creer_(*t, u"a");
  // The field is found although its case differs from the declared Rang.
  IPtr<IChampTri> c = Nouveau<TChampTri>(true, t.get(), u"rang", &ComparerNoms, nullptr);
  c->MettreAJour();
  EXPECT_EQ(Lu(*t, 2).Rang, 1);
  EXPECT_EQ(Lu(*t, 4).Rang, 2);  // ties by increasing number
  EXPECT_EQ(Lu(*t, 3).Rang, 3);
  EXPECT_EQ(Lu(*t, 1).Rang, 4);
  // The digit sorts before the letters, so article 1 goes from the last rank to the first and the
  // others move down one. Ranks are read only after MettreAJour.
  Modifier_(*t, 1, u"0");
  c->MettreAJour();
  EXPECT_EQ(Lu(*t, 1).Rang, 1);
  EXPECT_EQ(Lu(*t, 3).Rang, 4);
  // A text field cannot hold a rank, so the constructor throws.
  EXPECT_THROW(Nouveau<TChampTri>(false, t.get(), u"Nom", &ComparerNoms, nullptr),
               EExceptionErreurCreationIndex);
}

TEST(XiObj, DumpsDeDebug) {
  auto t = NouvelleTable();
  Creer_(*t, u"a", 1);
  Creer_(*t, u"b", 2);
  t->DoSupprimer(1);
  auto LNoms = TDbgXi::NomsChamps(t.get());
  ASSERT_GE(LNoms.size(), 8u);
  EXPECT_EQ(LNoms[0], 0xEF);
  EXPECT_EQ(LNoms[3], 0xDE);
  // Bytes 4 and 5 give the length of what follows the 8-byte header, low byte first: a body of 300
  // bytes would be stored as 44 then 1, since 44 + 1 * 256 = 300.
  EXPECT_EQ(size_t(LNoms[4]) | size_t(LNoms[5]) << 8, LNoms.size() - 8);
  auto n = TDebugStream::Decoder(LNoms.data() + 8, LNoms.size() - 8);
  EXPECT_EQ(n, (std::vector<UString>{u"Ident @0 : tkInteger", u"Nom @4 : tkUString",
                                     u"Valeur @8 : tkInteger", u"Rang @12 : tkInteger"}));
  // Two rows of five texts: the article number, then its four fields. The first position holds
  // article 2; the second is past the end, so it shows number 0 and an empty mark for each field.
  auto c = TDbgXi::Contenu(t.get(), 1, 2);
  auto v = TDebugStream::Decoder(c.data() + 8, c.size() - 8);
  EXPECT_EQ(v,
            (std::vector<UString>{u"2", u"0", u"b", u"2", u"0", u"0", u"<>", u"<>", u"<>", u"<>"}));
}

// A transactional object whose state is a counter and a text.
struct TEtatObjet {
  int Compteur = 0;
  UString Texte;
};
class TObjetEssai : public TObjetTransactionnelEtat<TEtatObjet> {
 public:
  TS_CLASSE(TObjetEssai, TObjetTransactionnel)
  TObjetEssai() : TObjetTransactionnelEtat(false) {}
};

TEST(XiObj, ObjetTransactionnel) {
  auto o = Nouveau<TObjetEssai>();
  // Writes go through EtatModifiable, which takes the snapshot when an open level still lacks one;
  // Etat is only for reading.
  o->EtatModifiable().Compteur = 1;
  o->DebutTransaction();
  o->DebutTransaction();
  EXPECT_FALSE(o->AInstantane());
  o->EtatModifiable().Compteur = 2;
  o->EtatModifiable().Texte = u"x";  // one snapshot for the level
  o->Commit();                       // the inner, never changed on its own
  EXPECT_TRUE(o->AInstantane());
  o->DebutTransaction();
  o->EtatModifiable().Compteur = 3;
  // Returns to 2, the value when this level began; the outer rollback then returns to 1 and an
  // empty text, from the snapshot taken before both changes.
  o->Rollback();
  EXPECT_EQ(o->Etat().Compteur, 2);
  o->Rollback();
  EXPECT_EQ(o->Etat().Compteur, 1);
  EXPECT_TRUE(o->Etat().Texte.empty());
  EXPECT_FALSE(o->AInstantane());
}

TEST(XiObj, TransactionSurToutesLesTables) {
  // Owns the tables, while LListe passes the same ones as plain pointers to the transaction.
  std::vector<TPtr<TCustomXi>> LTables;
  std::vector<TCustomXi*> LListe;
  for (int k = 0; k < 3; ++k) {
    LTables.push_back(NouvelleTable());
    LListe.push_back(LTables.back().get());
    Creer_(*LListe.back(), u"a");
  }
  TCollectionSingletonsTransactionnels LSingletons;
  auto* o = CreerNonCompte<TObjetEssai>();
  LSingletons.Ajouter(TObjetEssai::ClasseStatique(), o);
  TypeTransactionBaseXi LTransaction;
  LTransaction.Debuter(LListe, &LSingletons);
  Modifier_(*LListe[1], 1, u"b");
  o->EtatModifiable().Compteur = 5;
  EXPECT_EQ(LListe[0]->NiveauTransaction(), 0);  // never changed: still pending
  EXPECT_EQ(LListe[1]->NiveauTransaction(), 4);
  // Closes the transaction on all the tables, including those whose level was still waiting, and
  // on the singleton.
  LTransaction.Rollback();
  EXPECT_FALSE(LTransaction.EstOuverte());
  EXPECT_EQ(Lu(*LListe[1], 1).Nom, u"a");
  EXPECT_EQ(o->Etat().Compteur, 0);
  for (TCustomXi* t : LListe) EXPECT_FALSE(t->EnTransaction());
  EXPECT_THROW(LTransaction.Commit(), EInvalidOperation);
  // The same transaction object can be opened again once closed.
  LTransaction.Debuter(LListe, &LSingletons);
  Creer_(*LListe[2], u"c");
  LTransaction.Commit();
  EXPECT_EQ(LListe[2]->NbArticles(), 2);
}

// Random creations, changes, deletions, clears, nested begins, commits and
// rollbacks, checked after every step against copies of the table at each
// level (and of a set of numbers that follows the table).
TEST(XiObj, AleatoireContreModele) {
  using TModele = std::map<uint32_t, TRec>;
  // A copy of the model taken at each begin, which a rollback puts back.
  struct TNiveau {
    TModele Table;
    std::set<uint32_t> Ensemble;
  };
  // The fixed seed gives the same sequence on each run, so the step shown in a failure can be
  // reached again.
  std::mt19937 g(2024);
  auto t = NouvelleTable();
  auto* e = new TEnsembleNumerosArticles(t.get());
  TModele m;
  std::set<uint32_t> s;
  std::vector<TNiveau> LNiveaux;
  // The lowest unused number covers both rules of the table: {1, 3} gives 2, a hole, and {1, 2}
  // gives 3, one past the highest.
  auto Prochain = [&] {
    uint32_t n = 1;
    while (m.count(n)) ++n;
    return n;
  };
  auto Au_hasard = [&]() -> uint32_t {
    if (m.empty()) return 0;
    auto it = m.begin();
    std::advance(it, g() % m.size());
    return it->first;
  };
  for (int pas = 0; pas < 4000; ++pas) {
    // The bounds set how often each operation comes up. When a condition fails the draw falls
    // through to a later branch: on an empty model, 40 ends in Vider, and 85 with no open level
    // does nothing.
    const int op = static_cast<int>(g() % 100);
    if (op < 30) {
      TRec r = Rec(u"c", g() % 1000);
      r.Nom += U(std::to_string(pas));
      uint32_t LAttendu = Prochain();
      ASSERT_EQ(t->DoCreer(&r), LAttendu) << "step " << pas;
      m[LAttendu] = r;
      if (g() % 3 == 0) {
        e->Add(LAttendu);
        s.insert(LAttendu);
      }
    } else if (op < 50 && !m.empty()) {
      uint32_t n = Au_hasard();
      TRec r = m[n];
      r.Valeur = g() % 1000;
      r.Nom = u"m" + U(std::to_string(pas));
      ASSERT_TRUE(t->DoModifier(n, &r));
      m[n] = r;
    } else if (op < 65 && !m.empty()) {
      uint32_t n = Au_hasard();
      ASSERT_TRUE(t->DoSupprimer(n));
      m.erase(n);
      s.erase(n);
    } else if (op < 66) {
      t->Vider();
      m.clear();
      s.clear();
    } else if (op < 80) {
      t->DebutTransaction();
      LNiveaux.push_back({m, s});
    } else if (op < 90 && !LNiveaux.empty()) {
      t->Commit();
      // A commit keeps the current model and only forgets the copy, since the changes now belong
      // to the level outside.
      LNiveaux.pop_back();
    } else if (!LNiveaux.empty()) {
      t->Rollback();
      m = LNiveaux.back().Table;
      s = LNiveaux.back().Ensemble;
      LNiveaux.pop_back();
    }
    ASSERT_EQ(t->NbArticles(), static_cast<int32_t>(m.size())) << "step " << pas;
    std::vector<uint32_t> LNumeros;
    for (const auto& [n, r] : m) {
      LNumeros.push_back(n);
      const TRec& lu = Lu(*t, n);
      ASSERT_EQ(lu.Nom, r.Nom) << "step " << pas;
      ASSERT_EQ(lu.Valeur, r.Valeur) << "step " << pas;
    }
    ASSERT_EQ(t->GetNumerosArticles(), LNumeros) << "step " << pas;
    if (!LNumeros.empty()) {
      // The drawn index starts at 0 and positions at 1, hence the + 1 in both checks.
      int32_t p = static_cast<int32_t>(g() % LNumeros.size());
      ASSERT_EQ(t->NumeroDeRang(p + 1), LNumeros[size_t(p)]);
      ASSERT_EQ(t->RangDeNumero(LNumeros[size_t(p)]), p + 1);
    }
    ASSERT_EQ(e->Items(), std::vector<uint32_t>(s.begin(), s.end())) << "step " << pas;
  }
  while (!LNiveaux.empty()) {
    t->Rollback();
    LNiveaux.pop_back();
  }
  // The set goes before the table, which is destroyed on leaving the test, so it can still remove
  // its hook.
  delete e;
}

// Random pairs against a set of pairs, keys drawn from ranges where they
// repeat all the time, sometimes and hardly ever; the slots start at 16, so
// probe runs wrap around the end and the slots grow under the pairs.
TEST(XiObj, IndexHacheContreModele) {
  for (uint32_t LEtendue : {5u, 1000u, 4000000000u}) {
    std::mt19937 g(LEtendue);
    TIndexHacheNumeros h;
    std::set<std::pair<uint32_t, uint32_t>> m;
    uint32_t LNumero = 0;
    auto Verifier = [&](uint32_t ACle) {
      // Pairs are ordered by key, then number, so this finds the lowest number of the key: with
      // (5, 3) and (5, 8), key 5 gives 3. Zero means no pair, which is why numbers start at 1.
      auto it = m.lower_bound({ACle, 0});
      const uint32_t LAttendu = it != m.end() && it->first == ACle ? it->second : 0;
      ASSERT_EQ(h.Chercher(ACle), LAttendu) << "range " << LEtendue << ", key " << ACle;
    };
    for (int pas = 0; pas < 6000; ++pas) {
      const uint32_t op = g() % 100;
      uint32_t LCle;
      // Additions outweigh removals, 55 draws against 42, so the index grows between the
      // occasional clears.
      if (op < 55 || m.empty()) {
        LCle = g() % LEtendue;
        h.Ajouter(LCle, ++LNumero);
        m.insert({LCle, LNumero});
      } else if (op < 97) {
        auto it = m.begin();
        std::advance(it, g() % m.size());
        LCle = it->first;
        h.Retirer(LCle, it->second);
        m.erase(it);
      } else if (op < 99) {
        // An absent pair: a held key with a number it does not have.
        LCle = m.begin()->first;
        // That number has not been given to any pair yet, so the call must remove nothing, neither
        // from the count nor from the key's own numbers.
        h.Retirer(LCle, LNumero + 1);
      } else {
        h.Vider();
        m.clear();
        LCle = 0;
      }
      ASSERT_EQ(h.Count(), static_cast<int32_t>(m.size())) << "step " << pas;
      Verifier(LCle);
      Verifier(g() % LEtendue);
      if (pas % 100 == 0)
        for (const auto& [c, n] : m) Verifier(c);
    }
  }
}

// The hash index of a table on a field that repeats (Valeur from 0 to 39):
// every value names the lowest number holding it, through creations,
// modifications (in place too), deletions, emptying and nested levels that
// commit or roll back; the index taken on a table that holds articles.
TEST(XiObj, IndexHacheSuitLaTable) {
  std::mt19937 g(77);
  auto t = NouvelleTable();
  // Values 0 to 6 repeat over the 30 articles, so the index is built on a table that already has
  // several articles per value.
  for (uint32_t k = 0; k < 30; ++k) Creer_(*t, u"a", k % 7);
  EXPECT_THROW(t->ActiverIndexHache(t->GetInfosChamps().GetInfoChamp(u"Nom")),
               EExceptionErreurCreationIndex);
  // The refused text field leaves the table without an index, and a search then answers 0.
  EXPECT_EQ(t->IndexHache(), nullptr);
  EXPECT_EQ(t->ChercherParIndexHache(3), 0u);
  t->ActiverIndexHache(t->GetInfosChamps().GetInfoChamp(u"Valeur"));
  int LNiveaux = 0;
  auto Au_hasard = [&]() -> uint32_t {
    auto LNumeros = t->GetNumerosArticles();
    return LNumeros.empty() ? 0 : LNumeros[g() % LNumeros.size()];
  };
  for (int pas = 0; pas < 3000; ++pas) {
    const uint32_t op = g() % 100;
    const uint32_t n = Au_hasard();
    if (op < 30 || n == 0) {
      Creer_(*t, u"c", g() % 40);
    } else if (op < 45) {
      TRec r = Lu(*t, n);
      r.Valeur = g() % 40;
      ASSERT_TRUE(t->DoModifier(n, &r));
    } else if (op < 52) {
      // The stored record is overwritten before DoModifier is called, so the old Valeur can no
      // longer be read from it; the index must still drop the old pair.
      auto* r = static_cast<TRec*>(const_cast<void*>(t->Enregistrement(n)));
      r->Valeur = g() % 40;
      ASSERT_TRUE(t->DoModifier(n, r));
    } else if (op < 66) {
      ASSERT_TRUE(t->DoSupprimer(n));
    } else if (op < 67) {
      t->Vider();
    } else if (op < 80) {
      t->DebutTransaction();
      ++LNiveaux;
    } else if (op < 90 && LNiveaux) {
      t->Commit();
      --LNiveaux;
    } else if (LNiveaux) {
      t->Rollback();
      --LNiveaux;
    }
    std::map<uint32_t, uint32_t> LPremiers;
    // emplace keeps the first article met for a value, so a walk in increasing number leaves the
    // lowest one.
    for (uint32_t a : *t) LPremiers.emplace(Lu(*t, a).Valeur, a);
    // One entry per article, even where several share a value.
    ASSERT_EQ(t->IndexHache()->Count(), t->NbArticles()) << "step " << pas;
    // Goes one past the values drawn, 0 to 39, so that 40 checks a value no article holds.
    for (uint32_t v = 0; v <= 40; ++v) {
      auto it = LPremiers.find(v);
      ASSERT_EQ(t->ChercherParIndexHache(v), it == LPremiers.end() ? 0u : it->second)
          << "step " << pas << ", value " << v;
    }
  }
  while (LNiveaux--) t->Rollback();
}

}  // namespace

// Records that hold a counted object.
struct TypeArticleObjetEssai {
  uint32_t Ident = 0;
  IPtr<IErreur> Objet;
};
TS_DECRIRE_RECORD(TypeArticleObjetEssai, (Ident, Objet))

namespace {

// A large table emptied outside any level: its articles are gone at once
// and the table takes new ones; records that hold counted objects have
// released them when Vider returns (their release could reach what the
// objects' other holders use), texts alone may be freed later.
TEST(XiObj, ViderUneGrandeTable) {
  constexpr uint32_t KArticles = 40000;
  auto t = NouvelleTable();
  // The second round fills and empties the table again after a first large clear, to show that it
  // remains usable.
  for (int tour = 0; tour < 2; ++tour) {
    for (uint32_t k = 0; k < KArticles; ++k)
      Creer_(*t, u"un nom plus long que les petites chaînes", k);
    t->Vider();
    EXPECT_EQ(t->NbArticles(), 0);
    EXPECT_EQ(t->Enregistrement(1), nullptr);
    EXPECT_EQ(Lu(*t, Creer_(*t, u"après", 7)).Valeur, 7u);
    t->Vider();
  }
  TPtr<TCustomXi> o(CreerNonCompte<TCustomXi>(DescriptionEnregistrement<TypeArticleObjetEssai>()));
  const IPtr<TErreur> LObjet = Nouveau<TErreur>(UString(u"tenu par chaque article"));
  for (uint32_t k = 0; k < KArticles; ++k) {
    // The local record's own reference ends with each turn of the loop, so only the stored copies
    // add to the count: 40000 articles plus LObjet itself make 40001.
    TypeArticleObjetEssai r{k + 1, LObjet};
    ASSERT_NE(o->DoCreer(&r), 0u);
  }
  EXPECT_EQ(LObjet->CompteurReferences(), int32_t(KArticles) + 1);
  o->Vider();
  // Checked straight after Vider: a release put off until later would still show a higher count
  // here.
  EXPECT_EQ(LObjet->CompteurReferences(), 1);
}

}  // namespace
}  // namespace test_xi_obj
}  // namespace tessaron
