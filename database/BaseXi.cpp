/*
 * Assembles a base from its parameters, tables and queries, finds them by class and destroys them
 * in an order that respects their links. AfterConstruction runs the creation steps, the Ajouter
 * methods register objects that the destructor later destroys, and table lookups go from an exact
 * map to a cached search by inheritance. Transactions depend on an IBaseTrans that TSetupBaseXi
 * sets afterwards, so code here must cope with its absence. Failures of single articles or
 * handlers are journalled and do not stop the work on the rest.
 */
#include "database/BaseXi.h"

#include "database/ArticlesInitiauxSansService.h"
#include "database/Ressources.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyServiceInvocable.h"

namespace tessaron {

namespace {

// A failure that the base survives: to the administration journal when one
// is registered, else to the anomaly handler.
void JournaliserEchec(const UString& AMessage) {
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, AMessage);
    return;
  }
  SignalerAnomalie(AMessage);
}

}  // namespace

// The publisher receives a function and not a value, because FBaseTrans is set later and the
// simulation state changes over time. Until it is set the answer is false.
TBaseXi::TBaseXi(int32_t AGenreBase)
    : TObjetInterfacable(false),
      FGenreBase(AGenreBase),
      FSingletons(std::make_unique<TCollectionSingletonsTransactionnels>()),
      FAssocGenre(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(
          [this] { return FBaseTrans && FBaseTrans->ModificationsSimulees(); })),
      FGestInvocateurs(std::make_unique<TGestionnaireInvocateursMultiplesCS>()) {}

void TBaseXi::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  CreerParametres();
  CreerTables();
  DeclarerGenres();
  // Two passes, so that every table has the shared association before the first one declares its
  // references, which may concern other tables.
  for (auto* t : FTables) t->SetAssocGenre(FAssocGenre.get());
  for (auto* t : FTables) t->DeclarerReferencements();
  CreerRequetes();
  CreerRequetesVisu();
}

TBaseXi::~TBaseXi() {
  // The order list holds each class once, even when its object was replaced, so each registered
  // object is destroyed once, the last class first. Classes left without an object are skipped.
  for (auto c = FOrdreObjetsDeClasse.rbegin(); c != FOrdreObjetsDeClasse.rend(); ++c)
    if (TObjetInterfacable* o = FObjetsDeClasse[*c]) o->Detruire();
  FObjetsDeClasse.clear();
  FGestionnairesArticlesInitiaux.clear();
  FSingletons.reset();
  // Later objects may refer to earlier ones (a query to another, the year to
  // the grid): the last created goes first.
  for (auto r = FRequetes.rbegin(); r != FRequetes.rend(); ++r) (*r)->Detruire();
  FTablesParClasse.clear();
  FCacheTablesDeClasse.clear();
  // References leave their targets' lists before any table goes.
  TXiClientServeur_::DetruireReferencementsDe(FTables);
  for (auto* t : FTables) t->Detruire();
  for (auto p = FParametres.rbegin(); p != FParametres.rend(); ++p) (*p)->Detruire();
  // Parameters hold a raw pointer to the publisher and tables one to FAssocGenre, so both must
  // outlast them.
  FPublisher.reset();
  FGestInvocateurs.reset();
  FAssocGenre.reset();
}

void TBaseXi::AjouterParametres(TParametresBase* AParametres) {
  FParametres.push_back(AParametres);
  AParametres->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  FTables.push_back(ATable);
  // The cache stays right: an appended table comes after every cached answer.
  FTablesParClasse[&ATable->Classe()] = ATable;
}

void TBaseXi::AjouterRequetes(TRequetesXi* ARequetes) {
  FRequetes.push_back(ARequetes);
}

void TBaseXi::AjouterObjetDeClasse(const TClasse& AClasse, TObjetInterfacable* AObjet) {
  auto i = FObjetsDeClasse.find(&AClasse);
  if (i == FObjetsDeClasse.end()) {
    FObjetsDeClasse.emplace(&AClasse, AObjet);
    FOrdreObjetsDeClasse.push_back(&AClasse);
    return;
  }
  // None frees the registered object and leaves the class without one.
  if (i->second && i->second != AObjet) i->second->Detruire();
  // The class keeps its first place in FOrdreObjetsDeClasse; adding it there again would make the
  // destructor destroy the object twice. Registering the same object again destroys nothing.
  i->second = AObjet;
}

TObjetInterfacable* TBaseXi::GetObjetDeClasse(const TClasse& AClasse) const {
  auto i = FObjetsDeClasse.find(&AClasse);
  // Null means either that the class was never registered or that it was registered with no
  // object.
  return i == FObjetsDeClasse.end() ? nullptr : i->second;
}

TXiClientServeur_* TBaseXi::GetTableFromType(const TClasse& AClasse) const {
  auto i = FTablesParClasse.find(&AClasse);
  return i == FTablesParClasse.end() ? nullptr : i->second;
}

// An exact match wins, then a cached answer, then the first table in order of addition whose class
// descends from AClasse.
TXiClientServeur_* TBaseXi::GetTableDeClasse(const TClasse& AClasse) {
  if (auto* t = GetTableFromType(AClasse)) return t;
  if (auto i = FCacheTablesDeClasse.find(&AClasse); i != FCacheTablesDeClasse.end())
    return i->second;
  for (auto* t : FTables) {
    if (t->Classe().HeriteDe(AClasse)) {
      FCacheTablesDeClasse.emplace(&AClasse, t);
      return t;
    }
  }
  // A failed search is not cached, since a table added later may answer it.
  return nullptr;
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(
    const TClasse& AClasseTable, const IPtr<IGestionnaireArticlesInitiaux>& AGestionnaire) {
  FGestionnairesArticlesInitiaux[&AClasseTable] = AGestionnaire;
}

void TBaseXi::TraiterArticlesInitiaux(const TClasse* AClasseTable, bool ADepuisBase) {
  if (!AClasseTable) {
    for (auto* t : FTables) TraiterArticlesInitiaux(&t->Classe(), ADepuisBase);
    return;
  }
  auto g = FGestionnairesArticlesInitiaux.find(AClasseTable);
  auto* LTable = GetTableFromType(*AClasseTable);
  if (g == FGestionnairesArticlesInitiaux.end() || !g->second || !LTable) return;
  // Copied out of the map, so the calls below do not depend on an entry that a new declaration for
  // the class would overwrite.
  IPtr<IGestionnaireArticlesInitiaux> LGestionnaire = g->second;
  // Taken before the handler adds anything: for a table that goes from 0 to 5 articles,
  // CompleterTableVide receives 0.
  const int32_t LNbAvant = LTable->NbArticles();
  try {
    LGestionnaire->PreparerArticlesInitiaux(ADepuisBase);
    LGestionnaire->CreerArticlesInitiaux(ADepuisBase);
    if (!ADepuisBase) LGestionnaire->CompleterTableVide(LNbAvant);
  } catch (...) {
    // Initial articles never break a read; the failure is journalled (summed
    // up when a service is missing: the whole table counts as one article).
    const UString LMessage = MessageDe(std::current_exception(), u"?");
    if (!RecueillirServiceNonRecense(AClasseTable->Nom, INT64_MIN, LMessage))
      JournaliserEchec(Format(RS_ErreurArticlesInitiaux, {UString(AClasseTable->Nom), LMessage}));
  }
}

void TBaseXi::DeclarerValeursInterditesTables() {
  for (auto* t : FTables) t->DeclarerValeursInterdites();
}

void TBaseXi::Vider() {
  for (auto* t : FTables) t->Vider();
  FSingletons->Initialiser();
}

IPtr<ITransactionBase> TBaseXi::DebuterTransaction(int32_t AGenre) {
  // Starting a transaction without an IBaseTrans raises, whereas TransactionEnCours just answers
  // false.
  if (!FBaseTrans) throw EInvalidOperation(Charger(RS_BaseSansBaseTrans));
  // Kind 1 asks for a simulation.
  return FBaseTrans->CreerTransaction(AGenre == 1);
}

bool TBaseXi::TransactionEnCours() const {
  return FBaseTrans && FBaseTrans->GetTransactionCourante();
}

void TBaseXi::PurgerArticlesNonReferences() {
  for (const TClasse* c : TablesAPurger()) {
    auto* LTable = GetTableDeClasse(*c);
    if (!LTable) continue;
    // The numbers are copied first because Supprimer changes the table that the iteration walks.
    std::vector<uint32_t> LNumeros;
    for (uint32_t n : *LTable) LNumeros.push_back(n);
    for (uint32_t n : LNumeros) {
      // Both tests are made at the last moment, since an earlier deletion may have removed this
      // article or its last reference. If deleting 3 frees 7, then 7 goes in the same pass when it
      // comes later in the list; one already passed over stays.
      if (!LTable->ArticleExiste(n) || LTable->NbReferencements(n) != 0) continue;
      try {
        LTable->Supprimer(n);
      } catch (...) {
        // The purge goes on; the failure is journalled.
        JournaliserEchec(
            Format(RS_ErreurPurgeArticle, {static_cast<int64_t>(n), UString(LTable->ClassName()),
                                           MessageDe(std::current_exception(), u"?")}));
      }
    }
  }
}

// ---------------------------------------------------------------------------

void TSetupBaseXi::SetBaseTrans(TBaseXi* ABase, IBaseTrans* ABaseTrans) {
  // Gives DebuterTransaction and the publisher's simulation test something to ask; null puts the
  // base back to having no transactions.
  ABase->FBaseTrans = ABaseTrans;
}

void TSetupBaseXi::SetListeProxies(TBaseXi* ABase, TListeProxiesServicesInvocables* AListe) {
  // Setting the list already in place does nothing, so SetListeProxies runs only on a real change.
  if (ABase->FListeProxies != AListe) ABase->SetListeProxies(AListe);
}

void TSetupBaseXi::DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction) {
  // A vector of derived pointers does not convert to a vector of base pointers, so the list is
  // rebuilt element by element.
  std::vector<TCustomXi*> LTables(ABase->FTables.begin(), ABase->FTables.end());
  ATransaction.Debuter(LTables, ABase->FSingletons.get(), ABase->CreerInfosNiveauTransaction());
}

}  // namespace tessaron
