// The base object: its construction steps in order, table lookups by exact
// and ancestor class with the cache, initial-article managers (failures
// journalled, the processing going on), the purge of unreferenced articles,
// transactions through the attached stored form, transaction scopes, and
// the whole-base transaction opened by TSetupBaseXi.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "database/ArticlesInitiauxSansService.h"
#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "database/Xi.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/BaseVerifEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

// The tables write to the journal from hooks that run while the base is being constructed, before
// a test body could hand them a vector, so the way in is this global. BaseXiTest sets it before
// creating the base; building a TBaseEssaiXi while it is null would dereference a null pointer.
std::vector<std::string>* GJournalConstruction = nullptr;

class TXiMeresBase : public TXiClientServeur<TypeMereVerif> {
 public:
  TS_CLASSE(TXiMeresBase, TXiClientServeur<TypeMereVerif>)
  void DeclarerReferencements() override {
    // The text depends on AssocGenre(), so the journal proves not just that this hook ran but that
    // the genres were already in place when it did.
    GJournalConstruction->push_back(AssocGenre() ? "references meres"
                                                 : "references meres sans genres");
  }
};

// An ancestor class with no table of its own, and its descendant.
class TXiAncetreBase : public TXiClientServeur<TypeMereVerif> {
 public:
  TS_CLASSE(TXiAncetreBase, TXiClientServeur<TypeMereVerif>)
};
class TXiDescendantBase : public TXiAncetreBase {
 public:
  TS_CLASSE(TXiDescendantBase, TXiAncetreBase)
};

class TXiFillesBase : public TXiClientServeur<TypeFilleVerif> {
 public:
  TS_CLASSE(TXiFillesBase, TXiClientServeur<TypeFilleVerif>)
  TXiMeresBase* FMeres = nullptr;
  // FMeres is null until TBaseEssaiXi::DeclarerGenres fills it, so this hook has to run after that
  // step. Run earlier, it would journal "references filles sans cible" and declare a reference to
  // a null table.
  void DeclarerReferencements() override {
    // Every table exists by now.
    GJournalConstruction->push_back(FMeres ? "references filles" : "references filles sans cible");
    // This link from NumeroMere to the mothers is what NbReferencements counts and what keeps a
    // referenced mother out of the purge.
    DeclarerReference({u"NumeroMere"}, FMeres, true);
  }
};

class TParametresBaseEssai : public TParametresBase {
 public:
  TS_CLASSE(TParametresBaseEssai, TParametresBase)
  void InitialiserValeursParDefaut() override {}
  void RestaurerParametre(int32_t, const TDictionnaireParametres&) override {}
};

class TRequetesEssai : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEssai, TRequetesXi)
};
class TRequetesVisuEssai : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuEssai, TRequetesVisu)
};

class TBaseEssaiXi : public TBaseXi {
 public:
  TS_CLASSE(TBaseEssaiXi, TBaseXi)
  using TBaseXi::TBaseXi;
  // The fixture does not free these tables; it keeps plain pointers to them and destroys the base
  // alone.
  TXiMeresBase* Meres = nullptr;
  TXiDescendantBase* Descendants = nullptr;
  TXiFillesBase* Filles = nullptr;

  void CreerParametres() override {
    GJournalConstruction->push_back("parametres");
    AjouterParametres(CreerNonCompte<TParametresBaseEssai>());
  }
  void CreerTables() override {
    // One parameter object must already be attached, otherwise the journal shows "tables sans
    // parametres" and the construction test fails.
    GJournalConstruction->push_back(NbParametresBase() == 1 ? "tables" : "tables sans parametres");
    Meres = CreerNonCompte<TXiMeresBase>();
    Descendants = CreerNonCompte<TXiDescendantBase>();
    Filles = CreerNonCompte<TXiFillesBase>();
    // The order of these additions is the table order: Filles gets index 2, and Meres comes before
    // Descendants, which decides the look-up by their common ancestor class.
    AjouterTable(Meres);
    AjouterTable(Descendants);
    AjouterTable(Filles);
  }
  void DeclarerGenres() override {
    GJournalConstruction->push_back("genres");
    // This is the one place where the link can be made: CreerTables has already created both
    // tables, and the references that use the link are declared afterwards.
    Filles->FMeres = Meres;
  }
  void CreerRequetes() override {
    GJournalConstruction->push_back("requetes");
    AjouterRequetes(CreerNonCompte<TRequetesEssai>());
  }
  void CreerRequetesVisu() override {
    GJournalConstruction->push_back("requetes visu");
    AjouterRequetes(CreerNonCompte<TRequetesVisuEssai>());
  }
  // The daughters are left out on purpose of the purge list: nothing references a daughter, so
  // purging that table could remove one and, with it, the reference that keeps its mother.
  std::vector<const TClasse*> TablesAPurger() override { return {&TXiMeresBase::ClasseStatique()}; }
};

// Records the manager's calls; raises from CreerArticlesInitiaux when asked.
class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireArticlesInitiaux)
  TGestionnaireEssai(TXiMeresBase* ATable, bool AEchouer, UString AMessage = u"superviseur absent")
      : TObjetInterfacable(true),
        FTable(ATable),
        FEchouer(AEchouer),
        FMessage(std::move(AMessage)) {}
  // Calls in the order received, with the flag or the count they were given, so a test can compare
  // a whole pass at once.
  std::vector<std::string> Appels;
  void PreparerArticlesInitiaux(bool ADepuisBase) override {
    Appels.push_back(ADepuisBase ? "preparer base" : "preparer");
  }
  void CreerArticlesInitiaux(bool) override {
    Appels.push_back("creer");
    // Raised after "creer" is noted and before an article is made, so a failing manager leaves its
    // table as it was.
    if (FEchouer) throw EInvalidOperation(FMessage);
    TypeMereVerif r;
    r.Nom = u"Initial";
    // There is no check for an earlier "Initial" article: two successful passes add two articles,
    // and the tests count on it.
    FTable->CreerArticle(r);
  }
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    Appels.push_back("completer " + std::to_string(ANbArticlesAvant));
  }

 private:
  TXiMeresBase* FTable;
  bool FEchouer;
  UString FMessage;
};

// The anomaly handler is installed as a plain function and cannot carry the fixture with it, so it
// reaches the fixture's vector through this global.
std::vector<UString>* GAnomalies = nullptr;
void NoterAnomalie(const UString& ATexte) {
  GAnomalies->push_back(ATexte);
}

// A stored form of the mothers that refuses to delete one number.
class TPersistanceRefus : public TObjetInterfacable, public virtual IPersistanceXi {
 public:
  TS_CLASSE(TPersistanceRefus, TObjetInterfacable)
  TS_INTERFACES(IPersistanceXi)
  TPersistanceRefus(TXiClientServeur_* ATable, uint32_t ARefus)
      : TObjetInterfacable(true), FTable(ATable), FRefus(ARefus) {}
  uint32_t CreerArticle(void*) override { return 0; }
  bool ModifierArticle(uint32_t, void*) override { return false; }
  bool SupprimerArticle(uint32_t ANumero) override {
    // The refusal comes before the table is touched, so the refused article is still there
    // afterwards.
    if (ANumero == FRefus) throw EInvalidOperation(u"suppression refusée");
    // The stored form detaches itself so that Supprimer deletes in the table instead of coming
    // back to this method, then attaches itself again for the next article.
    FTable->SetPersistance(nullptr);
    const bool r = FTable->Supprimer(ANumero);
    FTable->SetPersistance(this);
    return r;
  }
  UString GetNomPersistance() override { return u"refus"; }

 private:
  TXiClientServeur_* FTable;
  uint32_t FRefus;
};

using essai::TJournalEssai;

class BaseXiTest : public ::testing::Test {
 protected:
  BaseXiTest() {
    // The journals and the anomaly handler must be in place before the base is created, because
    // its constructor already runs the journalling steps.
    GJournalConstruction = &Construction;
    GAnomalies = &Anomalies;
    FAncien = InstallerGestionnaireAnomalie(&NoterAnomalie);
    Base = CreerNonCompte<TBaseEssaiXi>(7);
  }
  ~BaseXiTest() override {
    // The base goes first, while the handler and the globals still point to live vectors. The
    // former handler is then put back so that later tests do not write into this fixture.
    Base->Detruire();
    InstallerGestionnaireAnomalie(FAncien);
    GJournalConstruction = nullptr;
    GAnomalies = nullptr;
  }
  uint32_t Mere(const char16_t* ANom) {
    TypeMereVerif r;
    r.Nom = ANom;
    return Base->Meres->CreerArticle(r);
  }
  std::vector<std::string> Construction;
  std::vector<UString> Anomalies;
  TBaseEssaiXi* Base = nullptr;

 private:
  TGestionnaireAnomalie FAncien = nullptr;
};

TEST_F(BaseXiTest, ConstruitParametresTablesGenresReferencesPuisRequetes) {
  // The constructor filled the journal before this body began. Descendants leaves no line because
  // its class does not override DeclarerReferencements. No text with "sans" appears, which shows
  // that each checked step found the result of the one before it.
  EXPECT_EQ(Construction,
            (std::vector<std::string>{"parametres", "tables", "genres", "references meres",
                                      "references filles", "requetes", "requetes visu"}));
  EXPECT_EQ(Base->GenreBase(), 7);
  EXPECT_EQ(Base->NbTables(), 3);
  EXPECT_EQ(Base->GetTableFromIndex(2), Base->Filles);
  EXPECT_EQ(Base->GetParametresBaseFromIndex(0)->Publisher(), Base->Publisher());
  // Ordinary requests and display requests are counted together: one of each makes 2.
  EXPECT_EQ(Base->NbRequetes(), 2);
  // References found their targets.
  const uint32_t m = Mere(u"A");
  TypeFilleVerif f;
  f.NumeroMere = m;
  Base->Filles->CreerArticle(f);
  // The daughter's NumeroMere alone raises the count, which proves that the target set in
  // DeclarerGenres was really used.
  EXPECT_EQ(Base->Meres->NbReferencements(m), 1);
}

TEST_F(BaseXiTest, TableDeClasseParClasseExacteOuAncetreEtMiseEnCache) {
  // The exact look-up ignores inheritance: no table has exactly this class, so it returns null
  // although Descendants inherits from it.
  EXPECT_EQ(Base->GetTableFromType(TXiAncetreBase::ClasseStatique()), nullptr);
  EXPECT_EQ(Base->GetTableDeClasse<TXiMeresBase>(), Base->Meres);
  // Neither the exact look-up nor the search for another class has left an entry for the ancestor;
  // the next look-up by GetTableDeClasse creates it.
  EXPECT_FALSE(Base->TableDeClasseEnCache(TXiAncetreBase::ClasseStatique()));
  EXPECT_EQ(Base->GetTableDeClasse<TXiAncetreBase>(), Base->Descendants);
  EXPECT_TRUE(Base->TableDeClasseEnCache(TXiAncetreBase::ClasseStatique()));
  // Asked again with the entry now cached, the answer must be the same table.
  EXPECT_EQ(Base->GetTableDeClasse<TXiAncetreBase>(), Base->Descendants);
  // The first table in table order that inherits from the class.
  EXPECT_EQ(Base->GetTableDeClasse(TXiClientServeur<TypeMereVerif>::ClasseStatique()), Base->Meres);
  // A class that no table inherits from gives null and does not raise.
  EXPECT_EQ(Base->GetTableDeClasse(TRequetesXi::ClasseStatique()), nullptr);
}

TEST_F(BaseXiTest, ArticlesInitiauxDepuisBaseOuNouvelleBase) {
  auto g = Nouveau<TGestionnaireEssai>(Base->Meres, false);
  Base->DeclarerGestionnaireArticlesInitiaux(TXiMeresBase::ClasseStatique(), g);
  Mere(u"Existante");
  const TClasse& c = TXiMeresBase::ClasseStatique();
  // With a class given and the flag true, the manager prepares and creates, but CompleterTableVide
  // is not called.
  Base->TraiterArticlesInitiaux(&c, true);
  EXPECT_EQ(g->Appels, (std::vector<std::string>{"preparer base", "creer"}));
  g->Appels.clear();
  // A null class means no restriction to one class. The flag false, for a new base, adds the final
  // call to CompleterTableVide.
  Base->TraiterArticlesInitiaux(nullptr, false);
  // The count passed is the one before this pass: "Existante" plus the "Initial" of the first pass
  // make 2. This pass then adds its own, hence 3 articles below.
  EXPECT_EQ(g->Appels, (std::vector<std::string>{"preparer", "creer", "completer 2"}));
  EXPECT_EQ(Base->Meres->NbArticles(), 3);
  EXPECT_TRUE(Anomalies.empty());
}

TEST_F(BaseXiTest, EchecDUnGestionnaireJournaliseEtTraitementPoursuivi) {
  auto g = Nouveau<TGestionnaireEssai>(Base->Meres, true);
  Base->DeclarerGestionnaireArticlesInitiaux(TXiMeresBase::ClasseStatique(), g);
  auto h = Nouveau<TGestionnaireEssai>(Base->Meres, false);
  Base->DeclarerGestionnaireArticlesInitiaux(TXiFillesBase::ClasseStatique(), h);
  Base->TraiterArticlesInitiaux(nullptr, false);
  // After the exception this manager gets no further call, so "completer" is missing from its
  // list.
  EXPECT_EQ(g->Appels, (std::vector<std::string>{"preparer", "creer"}));
  // The second manager runs in full despite the first one's failure. Its count is 0 because the
  // first raised before creating anything.
  EXPECT_EQ(h->Appels, (std::vector<std::string>{"preparer", "creer", "completer 0"}));
  ASSERT_EQ(Anomalies.size(), 1u);
  // The text joins the class under which the manager was declared and the message of its
  // exception.
  EXPECT_EQ(Anomalies[0], u"Articles initiaux de TXiMeresBase : superviseur absent");
}

// A manager whose service is not registered: summed up by the open lot, the
// whole table as one article however many passes fail.
TEST_F(BaseXiTest, EchecFauteDeServiceResumeParLeLotOuvert) {
  auto g = Nouveau<TGestionnaireEssai>(Base->Meres, true, u"Service non recensé {S}");
  Base->DeclarerGestionnaireArticlesInitiaux(TXiMeresBase::ClasseStatique(), g);
  {
    // The inner block closes the lot before the summary is checked, since the summary is issued
    // when the lot ends. Two passes fail on the same table, yet it reports 1 article of 1 table,
    // because it counts tables and not failures.
    TLotArticlesInitiaux LLot;
    Base->TraiterArticlesInitiaux(nullptr, false);
    Base->TraiterArticlesInitiaux(&TXiMeresBase::ClasseStatique(), false);
    EXPECT_TRUE(Anomalies.empty());
  }
  EXPECT_EQ(Anomalies,
            (std::vector<UString>{u"Articles initiaux non créés faute de service recensé : "
                                  u"1 article(s) de 1 table(s), 1 service(s) : {S}"}));
  // Outside a lot, traced as any failure.
  Anomalies.clear();
  // With no lot open, the same failure is reported at once, under the usual text with the table's
  // class name.
  Base->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Anomalies,
            (std::vector<UString>{u"Articles initiaux de TXiMeresBase : Service non recensé {S}"}));
}

TEST_F(BaseXiTest, EchecJournaliseDansLeJournalDAdministrationQuandIlEstInscrit) {
  auto j = Nouveau<TJournalEssai>();
  // While this registration lasts, the failure goes to the administration journal instead of the
  // anomaly handler, hence the empty Anomalies at the end.
  TInscriptionExtensions LInscription(
      IAdminJournalEvenement::IID, IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(j.get())));
  auto g = Nouveau<TGestionnaireEssai>(Base->Meres, true);
  Base->DeclarerGestionnaireArticlesInitiaux(TXiMeresBase::ClasseStatique(), g);
  Base->TraiterArticlesInitiaux(&TXiMeresBase::ClasseStatique(), true);
  LInscription.Retirer();
  EXPECT_EQ(
      j->Evenements,
      (std::vector<UString>{u"TRACE/2/Articles initiaux de TXiMeresBase : superviseur absent"}));
  EXPECT_TRUE(Anomalies.empty());
}

TEST_F(BaseXiTest, LaPurgeSupprimeSeulementLesArticlesNonReferences) {
  // The order matters: c, whose deletion raises, comes before d, so the disappearance of d shows
  // that the purge continued after the exception.
  const uint32_t a = Mere(u"A"), b = Mere(u"B"), c = Mere(u"C"), d = Mere(u"D");
  TypeFilleVerif f;
  f.NumeroMere = b;
  Base->Filles->CreerArticle(f);
  auto p = Nouveau<TPersistanceRefus>(Base->Meres, c);
  // The table receives a bare pointer, so p has to outlive the attachment; it is detached right
  // after the purge, before p is released.
  Base->Meres->SetPersistance(p.get());
  Base->PurgerArticlesNonReferences();
  Base->Meres->SetPersistance(nullptr);
  EXPECT_FALSE(Base->Meres->ArticleExiste(a));
  EXPECT_TRUE(Base->Meres->ArticleExiste(b));   // referenced
  EXPECT_TRUE(Base->Meres->ArticleExiste(c));   // its deletion raised
  EXPECT_FALSE(Base->Meres->ArticleExiste(d));  // the purge went on
  ASSERT_EQ(Anomalies.size(), 1u);
  EXPECT_NE(Anomalies[0].find(u"TXiMeresBase"), UString::npos);
  EXPECT_NE(Anomalies[0].find(u"suppression refusée"), UString::npos);
}

TEST_F(BaseXiTest, TransactionsParLaFormeStockeeAttachee) {
  // Without a stored form and without a fallback the request raises, and it must leave no
  // half-opened transaction behind.
  EXPECT_THROW(Base->DebuterTransaction(0), EInvalidOperation);
  EXPECT_FALSE(Base->TransactionEnCours());
  auto forme = Nouveau<TBaseTransEssai>();
  // Attached by a bare pointer: forme must stay alive until the base is detached from it at the
  // end of the test.
  TSetupBaseXi::SetBaseTrans(Base, forme.get());
  auto t = Base->DebuterTransaction(0);
  EXPECT_TRUE(Base->TransactionEnCours());
  t->Commit();
  TSetupBaseXi::SetBaseTrans(Base, nullptr);
  EXPECT_FALSE(Base->TransactionEnCours());
}

TEST_F(BaseXiTest, TransactionDeToutesLesTablesEtObjetsDeClasse) {
  TypeTransactionBaseXi t;
  TSetupBaseXi::DebuterTransaction(Base, t);
  // No stored form is needed here: the transaction covers the tables themselves, one entry for
  // each of the three.
  EXPECT_EQ(t.Tables().size(), 3u);
  Mere(u"Annulée");
  t.Rollback();
  EXPECT_EQ(Base->Meres->NbArticles(), 0);

  auto* o = CreerNonCompte<TRequetesEssai>();
  Base->AjouterObjetDeClasse(TRequetesEssai::ClasseStatique(), o);
  EXPECT_EQ(Base->GetObjetDeClasse(TRequetesEssai::ClasseStatique()), o);
  Base->AjouterObjetDeClasse(TRequetesEssai::ClasseStatique(),
                             CreerNonCompte<TRequetesEssai>());  // frees o
  // The replacement was built before the call that frees o, so both existed together and cannot
  // share an address. From here o may be compared but no longer dereferenced.
  EXPECT_NE(Base->GetObjetDeClasse(TRequetesEssai::ClasseStatique()), o);
}

// A transaction scope on the tables of a base without a stored form: kept by
// Valider, undone by Annuler and by an exception leaving the scope.
TEST_F(BaseXiTest, PorteeDeTransactionSurLesTables) {
  // Without the third argument the scope relies on the stored form, and this base has none, so the
  // constructor raises.
  EXPECT_THROW({ TPorteeTransaction p(Base); }, EInvalidOperation);
  {
    // TypeRepliTransaction::Tables lets the scope fall back on the tables' own transaction when no
    // stored form is attached.
    TPorteeTransaction p(Base, 0, TypeRepliTransaction::Tables);
    EXPECT_TRUE(p.EstOuverte());
    Mere(u"Gardée");
    p.Valider();
    EXPECT_FALSE(p.EstOuverte());
    p.Annuler();  // closed: nothing
  }
  EXPECT_EQ(Base->Meres->NbArticles(), 1);
  // The scope is inside the tested block so that the exception unwinds through its destructor,
  // which undoes "Perdue" and lets the exception go on.
  EXPECT_THROW(
      {
        TPorteeTransaction p(Base, 0, TypeRepliTransaction::Tables);
        Mere(u"Perdue");
        throw std::runtime_error("échec");
      },
      std::runtime_error);
  EXPECT_EQ(Base->Meres->NbArticles(), 1);
  {
    TPorteeTransaction p(Base, 0, TypeRepliTransaction::Tables);
    Mere(u"Annulée");
    p.Annuler();
    // Checked before the scope ends: Annuler undoes the article immediately and does not wait for
    // the destructor.
    EXPECT_EQ(Base->Meres->NbArticles(), 1);
    p.Valider();  // closed: nothing
  }
  EXPECT_EQ(Base->Meres->NbArticles(), 1);
  // A null base gives a closed scope and no exception, unlike a base without a stored form.
  TPorteeTransaction LSansBase(nullptr);
  EXPECT_FALSE(LSansBase.EstOuverte());
}

// Through the stored form: nested scopes each close their own level, and the
// outer one stays current until it ends.
TEST_F(BaseXiTest, PorteesDeTransactionImbriquees) {
  auto forme = Nouveau<TBaseTransEssai>();
  TSetupBaseXi::SetBaseTrans(Base, forme.get());
  {
    TPorteeTransaction LExterne(Base);
    {
      TPorteeTransaction LInterne(Base);
      // Level 2 because the outer scope holds level 1. The inner one ends without Valider, so its
      // destructor closes that level alone.
      EXPECT_EQ(LInterne.Transaction()->Niveau(), 2);
    }
    EXPECT_EQ(forme->GetTransactionCourante().get(), LExterne.Transaction());
    // The value of the function passes through unchanged, and the inner level is closed by the
    // time it is returned.
    EXPECT_EQ(ExecuterEnTransaction(Base, [] { return 5; }), 5);
    // A raising function has its level closed and its exception passed on; the outer transaction
    // is again the current one afterwards.
    EXPECT_THROW(ExecuterEnTransaction(Base, [] { throw std::runtime_error("échec"); }),
                 std::runtime_error);
    EXPECT_EQ(forme->GetTransactionCourante().get(), LExterne.Transaction());
    LExterne.Valider();
  }
  EXPECT_FALSE(Base->TransactionEnCours());
  TSetupBaseXi::SetBaseTrans(Base, nullptr);
}

// A rollback that raises while the scope ends is swallowed: the scope's own
// failure is the one that travels.
class TTransactionRollbackEchoue : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionRollbackEchoue, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionRollbackEchoue() : TObjetInterfacable(true) {}
  int32_t Niveau() override { return 1; }
  void Rollback() override {
    // Counted before raising, so the test can tell that the rollback was attempted even though it
    // failed.
    ++Rollbacks;
    throw std::runtime_error("rollback impossible");
  }
  void Commit() override { ++Commits; }
  IPtr<ITransactionBase> CreerTransaction() override { return nullptr; }
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString&) override {
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return nullptr; }
  bool EnSimulation() override { return false; }
  int Rollbacks = 0;
  int Commits = 0;
};

TEST(PorteeTransaction, UnRollbackQuiEchoueEnFinDePorteeEstAvale) {
  auto t = Nouveau<TTransactionRollbackEchoue>();
  // The rollback raises while EInvalidOperation is already unwinding the stack. A second exception
  // leaving the destructor would end the program through std::terminate, so it has to be swallowed
  // there.
  EXPECT_THROW(
      {
        TPorteeTransaction p{IPtr<ITransactionBase>(t.get())};
        throw EInvalidOperation(u"échec de la portée");
      },
      EInvalidOperation);
  EXPECT_EQ(t->Rollbacks, 1);
  // Annuler called by hand reports it; the scope is closed all the same.
  TPorteeTransaction p{IPtr<ITransactionBase>(t.get())};
  // Called by hand, nothing else is being unwound, so the caller does receive the rollback's own
  // exception.
  EXPECT_THROW(p.Annuler(), std::runtime_error);
  EXPECT_FALSE(p.EstOuverte());
  // One rollback from the scope above and one from Annuler. Being closed, p has nothing left to
  // roll back at the end of the test.
  EXPECT_EQ(t->Rollbacks, 2);
  EXPECT_EQ(t->Commits, 0);
}

}  // namespace

}  // namespace tessaron
