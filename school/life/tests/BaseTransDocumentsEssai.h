// A stored form for the tests of documents kept as files.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "database/TransactionBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {
namespace essai_documents {

// A stored form whose nested transactions open a level on every table and
// hold the data attached to them (the external files' journal): a rollback
// undoes both, the files first.
class TBaseTransDocumentsEssai;

class TTransactionDocumentsEssai : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionDocumentsEssai, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionDocumentsEssai(TBaseTransDocumentsEssai* ABase, IPtr<ITransactionBase> AParente,
                             int32_t ANiveau)
      : TObjetInterfacable(true), FBase(ABase), FParente(std::move(AParente)), FNiveau(ANiveau) {}
  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerTransaction() override;
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override {
    // Ownership passes to the transaction; the order of arrival is kept, as Commit and Rollback
    // depend on it.
    for (auto& i : AInfos) FInfos.push_back(std::move(i));
  }
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) override {
    // With two entries of the same name the first one added is returned. The pointer stays owned
    // here and is valid until Commit or Rollback ends.
    for (auto& i : FInfos)
      if (i->Nom() == ANom) return i.get();
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return FParente; }
  bool EnSimulation() override { return false; }

  // Public because the base opens the table level in it, from outside, before the transaction
  // becomes the current one.
  TypeTransactionBaseXi FTables;

 private:
  // Not owned: the base must outlive its transactions, which call it back when they end.
  TBaseTransDocumentsEssai* FBase;
  // Null for an outermost transaction; ending that one leaves the base with no current
  // transaction.
  IPtr<ITransactionBase> FParente;
  int32_t FNiveau;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};

class TBaseTransDocumentsEssai : public TObjetInterfacable, public virtual IBaseTrans {
 public:
  TS_CLASSE(TBaseTransDocumentsEssai, TObjetInterfacable)
  TS_INTERFACES(IBaseTrans)
  explicit TBaseTransDocumentsEssai(TBaseXi* ABase) : TObjetInterfacable(true), FBaseXi(ABase) {}
  // The parent is whatever transaction is current: the first gets level 1, one opened inside it
  // level 2. The flag is ignored.
  IPtr<ITransactionBase> CreerTransaction(bool) override {
    auto t = Nouveau<TTransactionDocumentsEssai>(this, FCourante,
                                                 FCourante ? FCourante->Niveau() + 1 : 1);
    // The tables open their level first, so a failure here leaves the previous transaction
    // current.
    TSetupBaseXi::DebuterTransaction(FBaseXi, t->FTables);
    FCourante = IPtr<ITransactionBase>(t.get());
    return FCourante;
  }
  IPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  // Also the way back to the parent at the end of a transaction; it replaces the current one
  // without checking levels.
  bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) override {
    FCourante = ATransaction;
    return true;
  }
  bool ModificationsSimulees() override { return false; }
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }

 private:
  TBaseXi* FBaseXi;
  IPtr<ITransactionBase> FCourante;
};

inline void TTransactionDocumentsEssai::Rollback() {
  // Last added, first undone, and before the tables, so the data can still rely on the rows as
  // they stood inside the transaction.
  for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(false);
  // Moved to a local list so that ApresFin runs once the parent is current again and this
  // transaction lists no more data.
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  FTables.Rollback();
  // The base drops its reference to this transaction here, so what follows uses the local list
  // alone.
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline void TTransactionDocumentsEssai::Commit() {
  // In order of addition. An exception here leaves the tables uncommitted and this transaction
  // still current.
  for (auto& i : FInfos) i->Commit();
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  FTables.Commit();
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline IPtr<ITransactionBase> TTransactionDocumentsEssai::CreerTransaction() {
  // Goes through the base, so the new level hangs under the base's current transaction, even if
  // that is not this one.
  return FBase->CreerTransaction(false);
}

}  // namespace essai_documents
}  // namespace tessaron
