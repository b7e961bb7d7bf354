// The base object: one object that owns everything held in memory for a base
// (its parameter sets, tables, query objects, publisher, multicast invokers
// and per-class objects). Derived bases (the school base, the users base)
// create their sets, tables and queries in the construction steps, which run
// in this order once the object exists: CreerParametres, CreerTables,
// DeclarerGenres, then every table gets the genre association and declares
// its references (in table order), then CreerRequetes, CreerRequetesVisu.
//
// A base is created with CreerNonCompte<TBaseDerivee>(kind), attached to its
// transactional stored form and its service proxies through TSetupBaseXi,
// and freed by its owner with Detruire(). It is used by one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/ObjetTransactionnel.h"
#include "database/ParametresBase.h"
#include "database/PublisherBaseXi.h"
#include "database/TransactionBaseXi.h"
#include "database/XiCS.h"

namespace tessaron {

class TListeProxiesServicesInvocables;
class TGestionnaireInvocateursMultiplesCS;

// Base class of the query objects of a base.
class TRequetesXi : public TObjetInterfacable {
 public:
  TS_CLASSE(TRequetesXi, TObjetInterfacable)
  TRequetesXi() : TObjetInterfacable(false) {}
};

// Base class of the display queries.
class TRequetesVisu : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisu, TRequetesXi)
};

class TBaseXi : public TObjetInterfacable {
 public:
  TS_CLASSE(TBaseXi, TObjetInterfacable)
  explicit TBaseXi(int32_t AGenreBase);
  // Runs the construction steps.
  void AfterConstruction() override;

  // --- Construction steps.
  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  // Fills the genre association (GenresAssoc()).
  virtual void DeclarerGenres() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void SetListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }
  // The table classes whose unreferenced articles PurgerArticlesNonReferences deletes.
  virtual std::vector<const TClasse*> TablesAPurger() { return {}; }
  // After the stored form emptied the base (events inhibited).
  virtual void Reinitialiser() {}
  virtual void RecalculerDonneesDerivees() {}
  // The rollback informations that each transaction level opened on the
  // base keeps (objects outside the tables): none here.
  virtual TypeInfosNiveauTransaction CreerInfosNiveauTransaction() { return {}; }
  // Deletes every article of the TablesAPurger tables that nothing
  // references; an article whose deletion raises is journalled and skipped.
  virtual void PurgerArticlesNonReferences();

  // --- Registries (the base owns what it is given).
  // Appends the set and gives it the base's publisher.
  void AjouterParametres(TParametresBase* AParametres);
  // Appends the table and maps its exact class to it (replacing a previous mapping).
  void AjouterTable(TXiClientServeur_* ATable);
  void AjouterRequetes(TRequetesXi* ARequetes);
  // Registers the object of a class (freed by the base, last registered first;
  // a second object of a class replaces and frees the first).
  void AjouterObjetDeClasse(const TClasse& AClasse, TObjetInterfacable* AObjet);
  TObjetInterfacable* GetObjetDeClasse(const TClasse& AClasse) const;

  int32_t NbTables() const { return static_cast<int32_t>(FTables.size()); }
  TXiClientServeur_* GetTableFromIndex(int32_t AIndice) const {
    return FTables.at(static_cast<size_t>(AIndice));
  }
  int32_t NbParametresBase() const { return static_cast<int32_t>(FParametres.size()); }
  TParametresBase* GetParametresBaseFromIndex(int32_t AIndice) const {
    return FParametres.at(static_cast<size_t>(AIndice));
  }
  int32_t NbRequetes() const { return static_cast<int32_t>(FRequetes.size()); }
  TRequetesXi* GetRequetesFromIndex(int32_t AIndice) const {
    return FRequetes.at(static_cast<size_t>(AIndice));
  }
  // The table of exactly that class, or none.
  TXiClientServeur_* GetTableFromType(const TClasse& AClasse) const;
  // The table of that class, else the first (in table order) whose class
  // inherits from it; answers are cached. None when no table fits.
  TXiClientServeur_* GetTableDeClasse(const TClasse& AClasse);
  bool TableDeClasseEnCache(const TClasse& AClasse) const {
    return FCacheTablesDeClasse.contains(&AClasse);
  }
  template <class T>
  T* GetTableDeClasse() {
    return static_cast<T*>(GetTableDeClasse(T::ClasseStatique()));
  }
  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }

  // --- Initial articles.
  void DeclarerGestionnaireArticlesInitiaux(
      const TClasse& AClasseTable, const IPtr<IGestionnaireArticlesInitiaux>& AGestionnaire);
  // For the table of that class (none: every table in order) that has a
  // manager: Preparer, Creer, then, unless ADepuisBase, CompleterTableVide
  // with the count noted before. A manager's exception is journalled and
  // the processing goes on.
  void TraiterArticlesInitiaux(const TClasse* AClasseTable, bool ADepuisBase);

  void DeclarerValeursInterditesTables();
  // Empties every table in order, then initialises the transactional objects.
  void Vider();

  // --- Transactions.
  // Opens a transaction of kind AGenre through the attached stored form;
  // EInvalidOperation when none is attached.
  IPtr<ITransactionBase> DebuterTransaction(int32_t AGenre);
  // False when no stored form is attached.
  bool TransactionEnCours() const;

  int32_t GenreBase() const { return FGenreBase; }
  IBaseTrans* BaseTrans() const { return FBaseTrans; }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  TCollectionSingletonsTransactionnels* Singletons() const { return FSingletons.get(); }
  TAssocParGenreValeurEtTable* GenresAssoc() const { return FAssocGenre.get(); }
  TPublisherBaseXi* Publisher() const { return FPublisher.get(); }
  TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateurs() const {
    return FGestInvocateurs.get();
  }

 protected:
  ~TBaseXi() override;

 private:
  friend class TSetupBaseXi;

  int32_t FGenreBase;
  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  std::unique_ptr<TCollectionSingletonsTransactionnels> FSingletons;
  std::map<const TClasse*, TObjetInterfacable*> FObjetsDeClasse;
  std::vector<const TClasse*> FOrdreObjetsDeClasse;
  std::map<const TClasse*, IPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::unordered_map<const TClasse*, TXiClientServeur_*> FTablesParClasse;
  std::unordered_map<const TClasse*, TXiClientServeur_*> FCacheTablesDeClasse;
  IBaseTrans* FBaseTrans = nullptr;  // uncounted: the stored form owns the base
  std::vector<TParametresBase*> FParametres;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<TRequetesXi*> FRequetes;
  std::unique_ptr<TAssocParGenreValeurEtTable> FAssocGenre;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
  std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FGestInvocateurs;
};

// Class operations used by the transactional stored form of a base.
class TSetupBaseXi {
 public:
  // Attaches (or, with none, detaches) the stored form.
  static void SetBaseTrans(TBaseXi* ABase, IBaseTrans* ABaseTrans);
  // SetListeProxies, only when the list differs from the current one.
  static void SetListeProxies(TBaseXi* ABase, TListeProxiesServicesInvocables* AListe);
  // Opens a level on every table of the base (in order) and on its
  // transactional objects, with the base's CreerInfosNiveauTransaction, kept
  // in ATransaction.
  static void DebuterTransaction(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
};

}  // namespace tessaron
