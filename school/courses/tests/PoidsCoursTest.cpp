/*
 * Checks a cache of course weights, stored by course and class: how a weight is picked from the
 * class-subject relations, what each invalidation drops, and what remains after a transaction
 * level ends. The first fixture places an open cache in the test base and registers a proxy
 * holding a recording service, so relations found missing during an invalidation are really
 * created and can be checked. The second fixture adds transactions, each level carrying a record
 * tied to the cache. Tests count the rows of the cache's table to tell a stored weight from one
 * worked out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"

namespace tessaron {
namespace poids_cours_test {

using essai::Annee;
using G = TypeGenreRessource;

// The class-subject service of the tests: records each Construire and
// creates the relations asked, with weight 3.
class TServiceClasseMatiereEssai : public TObjetInterfacable,
                                   public TNonApplicable_IServiceRelationClasseMatiere {
 public:
  TS_CLASSE(TServiceClasseMatiereEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClasseMatiere)
  explicit TServiceClasseMatiereEssai(essai::TBaseMoteurEssai* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void NormaliserPoids() override {}
  void Construire(uint32_t AClasse, std::span<const uint32_t> AMatieres) override {
    // The span only views the caller's numbers, so they are copied to stay comparable after the
    // call has returned.
    Appels.push_back({AClasse, std::vector<uint32_t>(AMatieres.begin(), AMatieres.end())});
    // The relation is really written to the base: a second invalidation must find it and ask for
    // nothing.
    for (uint32_t m : AMatieres) FBase->ClasseMatiere(AClasse, m, 3);
  }
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Appels;

 private:
  // Not owned. The fixture declares its base before the service, so the base outlives the
  // fixture's reference to it.
  essai::TBaseMoteurEssai* FBase;
};

// Only carries the service given to SetService under the interface's IID. Invoquer stays empty
// because the tests expect the call to land in the recorder's Construire itself.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class PoidsCours : public ::testing::Test {
 protected:
  PoidsCours() {
    Cache = CreerNonCompte<TCachePoidsCours>(B.B());  // the base frees it
    Cache->OuvrirCachePoidsCours();
    Service = Nouveau<TServiceClasseMatiereEssai>(&B);
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServiceRelationClasseMatiere::IID);
    p->SetService(IPtr<IInterface>(Service));
    Proxies.AjouterProxy(p);
    // The base receives the address of a fixture member, which the destructor has to take back.
    TSetupBaseXi::SetListeProxies(B.B(), &Proxies);
  }
  // Members are destroyed in reverse order, so the list goes before the base; without this the
  // base would hold a dangling pointer during its own destruction.
  ~PoidsCours() override { TSetupBaseXi::SetListeProxies(B.B(), nullptr); }

  essai::TBaseMoteurEssai B;
  TListeProxiesServicesInvocables Proxies;
  // Plain pointer to an object the base owns. A test that makes the base free the cache must
  // assign this again before using it.
  TCachePoidsCours* Cache;
  IPtr<TServiceClasseMatiereEssai> Service;
};

TEST_F(PoidsCours, SalleOuProfesseurPesentZero) {
  const uint32_t c = B.Cours(1, Annee());
  EXPECT_EQ(TCachePoidsCours::DeLaBase(*B), Cache);
  // Memorising is requested here, yet the zero given for these two genres leaves no row in the
  // table.
  EXPECT_EQ(Cache->GetPoids(G::Salle, 1, c, true), 0);
  EXPECT_EQ(Cache->GetPoids(G::Professeur, 1, c, true), 0);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
}

TEST_F(PoidsCours, ClasseSansRelationPeseUnSansRienRetenir) {
  const uint32_t cl = B.Classe();
  const uint32_t c = B.Cours(1, Annee(), B.Matiere());
  B.Ressource(c, G::Classe, cl, Annee());
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 1);
  // The 1 is a default, not a weight read from a relation, so it is not stored even though
  // memorising was requested.
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
}

TEST_F(PoidsCours, PlusGrandPoidsRetenuParClasse) {
  const uint32_t cl = B.Classe(), pa = B.Partie(cl), prof = B.Professeur();
  const uint32_t propre = B.Matiere(), duProf = B.Matiere();
  // The weights differ so that the result shows which subjects were counted: 7 if the course's own
  // took part, 2 if the teacher's stood alone.
  B.ClasseMatiere(cl, propre, 7);
  B.ClasseMatiere(cl, duProf, 2);
  const uint32_t c = B.Cours(1, Annee(), propre);
  B.Ressource(c, G::PartieDivision, pa, Annee());
  TypeRelationCoursRessource r;  // the teacher's subject stands for the course
  B->XiRelationCoursRessource()->ValeursParDefaut(r);
  B.Ressource(c, G::Professeur, prof, Annee());
  const uint32_t rel =
      B->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(c, G::Professeur)[0];
  r = B->XiRelationCoursRessource()->Article(rel);
  // The subject is set on the teacher's relation to the course; the course row keeps its own
  // subject.
  r.NumeroMatiere = duProf;
  ASSERT_TRUE(B->XiRelationCoursRessource()->Modifier(rel, r));

  // Without memorising, the course's own subject counts too; nothing is written.
  EXPECT_EQ(Cache->GetPoids(G::PartieDivision, pa, c, false), 7);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
  // The same question now gives 2 instead of 7: when memorising, the teacher's subject replaces
  // the course's own, so the largest weight is taken over that subject alone.
  EXPECT_EQ(Cache->GetPoids(G::PartieDivision, pa, c, true), 2);
  EXPECT_EQ(Cache->Table()->Nombre(), 1);
  int32_t p = 0;
  EXPECT_TRUE(Cache->Table()->Chercher(c, cl, p));  // under the part's class
  EXPECT_EQ(p, 2);
  // Without a stored row this call would count the course's own subject and give 7. Getting 2
  // shows that the table is consulted before anything is computed, and that part and class share
  // one row.
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, false), 2);  // the cached answer

  // The number of another class must leave this row alone.
  Cache->InvaliderClasse(cl + 1);
  EXPECT_EQ(Cache->Table()->Nombre(), 1);
  Cache->InvaliderClasse(cl);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
  // Fills the table again, otherwise the full invalidation below would have nothing to remove.
  Cache->GetPoids(G::Classe, cl, c, true);
  Cache->InvaliderCache();
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
  Cache->FermerCachePoidsCours();
  EXPECT_FALSE(Cache->EstOuvert());
  Cache->InvaliderCache();  // closed: nothing to do
  Cache->InvaliderClasse(cl);
}

TEST_F(PoidsCours, InvaliderUnPereCreeLesRelationsPuisOublieSesFils) {
  const uint32_t cl = B.Classe();
  const uint32_t pesee = B.Matiere(), manquante = B.Matiere();
  // Only the first subject gets a relation; the second is the one the invalidation has to have
  // created.
  B.ClasseMatiere(cl, pesee, 5);
  const uint32_t pere = B.Pere(2, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t f1 = B.Fils(pere, 0, 1, Annee(), TypeGenrePeriode::SemaineAB, pesee);
  const uint32_t f2 = B.Fils(pere, 1, 1, Annee(), TypeGenrePeriode::SemaineAB, manquante);
  B.Ressource(f1, G::Classe, cl, Annee());
  B.Ressource(f2, G::Classe, cl, Annee());
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, f1, true), 5);
  ASSERT_EQ(Cache->Table()->Nombre(), 1);

  const uint32_t cours[] = {pere};
  // Only the father is named, yet the row of his first son goes and the subject of his second son
  // is noticed as missing.
  Cache->InvaliderCours(cours);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
  // Fatal on failure, because back() on an empty vector is undefined.
  ASSERT_FALSE(Service->Appels.empty());
  // The request holds the missing subject alone; the one already weighted 5 is not asked for
  // again.
  EXPECT_EQ(Service->Appels.back(), (std::pair<uint32_t, std::vector<uint32_t>>{cl, {manquante}}));
  EXPECT_NE(B->XiRelationClasseMatiere()->ChercherRelation(cl, manquante), 0u);
  // Once created, nothing is missing any more.
  Service->Appels.clear();
  Cache->InvaliderCours(cours);
  EXPECT_TRUE(Service->Appels.empty());
}

// A weight left at its default is computed again at each call from the
// subjects kept for the pair; invalidating a son forgets them for the son and
// for its father, whose subjects are its sons'.
TEST_F(PoidsCours, MatieresRetenuesOublieesAvecLeCoursEtSonPere) {
  const uint32_t cl = B.Classe();
  const uint32_t legere = B.Matiere(), lourde = B.Matiere();
  B.ClasseMatiere(cl, lourde, 4);
  const uint32_t pere = B.Pere(1, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t fils = B.Fils(pere, 0, 1, Annee(), TypeGenrePeriode::SemaineAB, legere);
  B.Ressource(fils, G::Classe, cl, Annee());
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, fils, true), 1);
  // The father was created without a subject, so his weight comes from his son's.
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, pere, true), 1);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);

  TypeCours c = B->XiCours()->Article(fils);
  c.NumeroMatiere = lourde;
  ASSERT_TRUE(B->XiCours()->Modifier(fils, c));
  const uint32_t cours[] = {fils};
  // Only the son is named. If the father's kept subjects survived, his answer below would still be
  // 1 instead of 4.
  Cache->InvaliderCours(cours);
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, fils, true), 4);
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, pere, true), 4);

  // Emptied with the table, whichever way.
  c.NumeroMatiere = legere;
  ASSERT_TRUE(B->XiCours()->Modifier(fils, c));
  Cache->InvaliderCache();
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, fils, true), 1);
  c.NumeroMatiere = lourde;
  ASSERT_TRUE(B->XiCours()->Modifier(fils, c));
  // Opening a cache that is already open empties it too: the light subject kept by the previous
  // read would give 1 here.
  Cache->OuvrirCachePoidsCours();
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, fils, false), 4);
}

// --- Transactions: the tables roll back without a notification; what a
// level cached from its own rows must not outlive it.

class PoidsCoursTransactions : public PoidsCours {
 protected:
  // Transactions is initialised before this body runs and released after the destructor's body, so
  // the base never holds a pointer to a dead object.
  PoidsCoursTransactions() { TSetupBaseXi::SetBaseTrans(B.B(), Transactions.get()); }
  ~PoidsCoursTransactions() override { TSetupBaseXi::SetBaseTrans(B.B(), nullptr); }
  // A level carrying the cache's record, as the served base attaches it.
  IPtr<ITransactionBase> Debuter() {
    IPtr<ITransactionBase> t = B->DebuterTransaction(0);
    // Attached before anything is read in the level, so that weights cached inside it can be
    // forgotten if it is rolled back.
    TInfosRollbackCachePoidsCours::Attacher(*t, Cache);
    return t;
  }

  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(B.B());
};

TEST_F(PoidsCoursTransactions, PoidsLuDansUnNiveauOublieSiCeNiveauEstAnnule) {
  struct Cas {
    const char* Nom;
    bool Imbrique;
    bool ValiderInterieur;  // when nested
    bool ValiderExterieur;
    // Expected both in the relation and in the cache: 5 when every level opened is committed, 3 as
    // soon as one of them is rolled back.
    int32_t Attendu;
  };
  for (const Cas& k : {Cas{"annulé", false, false, false, 3}, Cas{"validé", false, false, true, 5},
                       Cas{"validé dedans, annulé dehors", true, true, false, 3},
                       Cas{"annulé dedans, validé dehors", true, false, true, 3},
                       Cas{"validé dedans et dehors", true, true, true, 5}}) {
    SCOPED_TRACE(k.Nom);
    // Each case builds its own class, subject and course, so a weight of 5 committed by one case
    // cannot reach the next.
    const uint32_t cl = B.Classe(), m = B.Matiere();
    B.ClasseMatiere(cl, m, 3);
    const uint32_t c = B.Cours(1, Annee(), m);
    B.Ressource(c, G::Classe, cl, Annee());
    ASSERT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 3);

    IPtr<ITransactionBase> LExterieur = Debuter();
    IPtr<ITransactionBase> LInterieur = k.Imbrique ? Debuter() : nullptr;
    TXiRelationClasseMatiere* r = B->XiRelationClasseMatiere();
    const uint32_t n = r->ChercherRelation(cl, m);
    TypeRelationClasseMatiere x = r->Article(n);
    x.Poids = 5;
    ASSERT_TRUE(r->Modifier(n, x));
    Cache->InvaliderClasse(cl);  // as the relation's handler does
    // The row of 3 was dropped just above, so this read stores 5 while the innermost level is
    // open. That is the entry a rollback has to remove.
    ASSERT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 5);
    // The inner level closes first. When it commits and the outer one rolls back, the 5 read
    // inside must still go, so the commit may not make it permanent.
    if (LInterieur) {
      if (k.ValiderInterieur)
        LInterieur->Commit();
      else
        LInterieur->Rollback();
    }
    if (k.ValiderExterieur)
      LExterieur->Commit();
    else
      LExterieur->Rollback();

    EXPECT_EQ(r->Article(n).Poids, k.Attendu);
    // Rollback restored the relation without telling the cache; a surviving entry would still
    // answer 5 here.
    EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, true), k.Attendu);
    EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, false), k.Attendu);
  }
}

// The subjects kept for a pair are forgotten too: a weight left at its
// default is not cached, and would be computed from them.
TEST_F(PoidsCoursTransactions, MatieresRetenuesDansUnNiveauAnnuleOubliees) {
  const uint32_t cl = B.Classe();
  const uint32_t legere = B.Matiere(), lourde = B.Matiere();
  B.ClasseMatiere(cl, lourde, 4);
  const uint32_t c = B.Cours(1, Annee(), legere);
  B.Ressource(c, G::Classe, cl, Annee());
  ASSERT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 1);

  IPtr<ITransactionBase> t = Debuter();
  TypeCours x = B->XiCours()->Article(c);
  x.NumeroMatiere = lourde;
  ASSERT_TRUE(B->XiCours()->Modifier(c, x));
  const uint32_t cours[] = {c};
  // Drops the light subject kept for the pair, so the next read keeps the heavy one and stores 4.
  Cache->InvaliderCours(cours);
  ASSERT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 4);
  t->Rollback();

  ASSERT_EQ(B->XiCours()->Article(c).NumeroMatiere, legere);
  // Had the heavy subject been kept after the rollback, this would compute 4 although the course
  // row is light again.
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 1);
  EXPECT_EQ(Cache->Table()->Nombre(), 0);
}

// A cache freed (the base's objects rebuilt) while a level is open: the
// level closes without touching it, and the next cache has its own stack.
TEST_F(PoidsCoursTransactions, CacheLibereAvantLaFinDuNiveau) {
  const uint32_t cl = B.Classe(), m = B.Matiere();
  B.ClasseMatiere(cl, m, 2);
  const uint32_t c = B.Cours(1, Annee(), m);
  B.Ressource(c, G::Classe, cl, Annee());
  IPtr<ITransactionBase> t = Debuter();
  // Reading inside the level gives its record something to undo in the cache that is about to be
  // freed.
  ASSERT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 2);
  B->AjouterObjetDeClasse(TCachePoidsCours::ClasseStatique(), nullptr);  // frees it
  ASSERT_EQ(TCachePoidsCours::DeLaBase(*B), nullptr);
  // The new cache appears while the old level is still open, but no record ties that level to it.
  Cache = CreerNonCompte<TCachePoidsCours>(B.B());
  Cache->OuvrirCachePoidsCours();
  // The attached record was made for the freed cache; ending the level must not follow that
  // pointer.
  t->Rollback();
  EXPECT_EQ(Cache->GetPoids(G::Classe, cl, c, true), 2);
  EXPECT_EQ(Cache->Table()->Nombre(), 1);  // outside any level: kept
}

}  // namespace poids_cours_test
}  // namespace tessaron
