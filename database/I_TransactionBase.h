// Transactions of a base: the supplementary data that other parts of the
// system attach to a base transaction (parameter-set snapshots, caches), and
// the transaction interfaces that the stored form of a base implements.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

enum TypeEvenementTransaction : uint8_t {
  evtTransactionDebut,
  evtTransactionCommit,
  evtTransactionRollback
};

// Data attached to one base transaction; the transaction owns it and calls
// Commit or Rollback when it closes.
class TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionSupplementaire(UString ANom = UString()) : FNom(std::move(ANom)) {}
  virtual ~TInfosTransactionSupplementaire() = default;
  const UString& Nom() const { return FNom; }
  virtual void Rollback(bool AEtaitSimulation) = 0;
  virtual void Commit();
  // Once the level has ended, either way, and is no longer the current
  // transaction (not after an end that raised).
  virtual void ApresFin() {}

 protected:
  UString FNom;
};

struct ITransactionBase : public virtual IInterface {
  TS_INTERFACE(ITransactionBase, "{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual int32_t Niveau() = 0;
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  // A nested transaction on the same base.
  virtual IPtr<ITransactionBase> CreerTransaction() = 0;
  // Appends supplementary data; the transaction owns them from then on.
  virtual void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) = 0;
  // The first attached data of that name (exact comparison), or none.
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) = 0;
  virtual IPtr<ITransactionBase> TransactionParente() = 0;
  virtual bool EnSimulation() = 0;
};

struct TypeCommandeSerialisee;
struct ITransactionBase;

// Raised on the base's dispatcher when a transaction opens, commits or rolls back.
using TEvenementTransaction = TPtrMethode<ITransactionBase*, TypeEvenementTransaction>;

// The transaction of a stored base: it keeps the change commands of its
// level until it ends.
struct ITransactionNetBase : public virtual ITransactionBase {
  TS_INTERFACE(ITransactionNetBase, "{4EFC033F-B288-4A2A-9452-AB8150493605}");
  // Appends the commands, in order, to the pending ones (they are moved).
  virtual void AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) = 0;
};

struct IBaseTrans : public virtual IInterface {
  TS_INTERFACE(IBaseTrans, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  // Opens a transaction (a child of the current one), in simulation when
  // asked; it becomes the current transaction.
  virtual IPtr<ITransactionBase> CreerTransaction(bool ASimulation) = 0;
  // The current transaction, none outside transactions.
  virtual IPtr<ITransactionBase> GetTransactionCourante() = 0;
  // Whether the transaction is one of this base's kind.
  virtual bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) = 0;
  // True when changes are not for real: an auxiliary base, or a simulated
  // transaction in progress.
  virtual bool ModificationsSimulees() = 0;
  // The dispatcher on which transactions raise TEvenementTransaction; may be none.
  virtual TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() = 0;
};

// The transactional stored form of a base.
struct INetBaseTrans : public virtual IBaseTrans {
  TS_INTERFACE(INetBaseTrans, "{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
  virtual void DebuterSimulation() = 0;
  virtual void TerminerSimulation() = 0;
  // Journals and broadcasts the commands (moved).
  virtual void CommitCommandes(std::vector<TypeCommandeSerialisee> ACommandes, bool AReessayer,
                               bool AForcer) = 0;
  // Writes the whole base to its file; a failure propagates.
  virtual void EnregistrerBase() = 0;
};

}  // namespace tessaron
