// Transactional objects: objects outside tables that take part in the
// transactions of a base. Like a table, an object counts the levels opened on
// it and keeps a snapshot of its fields only from its first change in a level
// (Memoriser, called by every change before it modifies anything); a rollback
// puts the fields back from the snapshot.
//
// TCollectionSingletonsTransactionnels holds the base's transactional objects
// by class and opens, commits and rolls back their levels with the tables'.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TObjetTransactionnel : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetTransactionnel, TObjetInterfacable)
  explicit TObjetTransactionnel(bool ALibererSurDerniereReference)
      : TObjetInterfacable(ALibererSurDerniereReference) {}

  virtual void Initialiser();
  // Opens a level: one counter increment until the object is changed.
  virtual void DebutTransaction();
  virtual void Commit();
  virtual void Rollback();
  int32_t NbTransactionsEnAttente() const { return FNbTransactionsEnAttente; }
  bool AInstantane() const { return FInstantane != nullptr; }

 protected:
  ~TObjetTransactionnel() override;

  // The fields of the derived object at one moment.
  struct TInstantane {
    virtual ~TInstantane() = default;
    int32_t NbTransactionsEnAttente = 0;
    std::unique_ptr<TInstantane> Precedent;
  };
  // Called before every change of the object's fields: makes a pending level
  // real by taking a snapshot.
  void Memoriser();
  // A snapshot of the derived object's fields.
  virtual std::unique_ptr<TInstantane> CreerInstantane() = 0;
  // Puts the fields back from a snapshot.
  virtual void RestaurerDepuis(const TInstantane& AInstantane) = 0;
  // Rollback of a level in which the object never changed.
  virtual void RollbackSansInstantane();
  // Releases what a snapshot holds besides its memory.
  virtual void LibererInstantane(TInstantane& AInstantane);

 private:
  int32_t FNbTransactionsEnAttente = 0;
  std::unique_ptr<TInstantane> FInstantane;
};

// A transactional object whose fields are one value of type TEtat: snapshots
// copy it.
template <class TEtat>
class TObjetTransactionnelEtat : public TObjetTransactionnel {
 public:
  using TObjetTransactionnel::TObjetTransactionnel;
  const TEtat& Etat() const { return FEtat; }
  // The fields, to be changed (after a snapshot when a level needs one).
  TEtat& EtatModifiable() {
    Memoriser();
    return FEtat;
  }

 protected:
  struct TInstantaneEtat : TInstantane {
    TEtat Etat;
  };
  std::unique_ptr<TInstantane> CreerInstantane() override {
    auto i = std::make_unique<TInstantaneEtat>();
    i->Etat = FEtat;
    return i;
  }
  void RestaurerDepuis(const TInstantane& AInstantane) override {
    FEtat = static_cast<const TInstantaneEtat&>(AInstantane).Etat;
  }
  TEtat FEtat{};
};

// The transactional objects of a base by class (owned).
class TCollectionSingletonsTransactionnels {
 public:
  TCollectionSingletonsTransactionnels() = default;
  ~TCollectionSingletonsTransactionnels();
  TCollectionSingletonsTransactionnels(const TCollectionSingletonsTransactionnels&) = delete;
  TCollectionSingletonsTransactionnels& operator=(const TCollectionSingletonsTransactionnels&) =
      delete;

  // Registers (and owns) the object of a class, replacing and freeing the
  // previous one.
  void Ajouter(const TClasse& AClasse, TObjetTransactionnel* AObjet);
  TObjetTransactionnel* Get(const TClasse& AClasse) const;
  int32_t Nombre() const { return static_cast<int32_t>(FObjets.size()); }

  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::vector<std::pair<const TClasse*, TObjetTransactionnel*>> FObjets;
};

}  // namespace tessaron
