// A transactional stored form for tests: nested transactions that hold
// supplementary data, roll them back (last attached first) and make their
// parent current again when they close. Given a base, each transaction also
// opens a level on its tables, closed after the data.
#pragma once

#include <memory>
#include <vector>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "database/TransactionBaseXi.h"

namespace tessaron {

// Keeps one current transaction per base, and every creation goes through it. A request to the
// base makes a level 1 transaction when none is current, and otherwise asks the current one for a
// child one level deeper. Each new transaction opens its table level first and then becomes
// current. Commit and Rollback both settle the attached data, then the table level, then hand
// currency back to the parent, and call ApresFin last. Levels are therefore expected to end
// innermost first.
class TBaseTransEssai;

class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionEssai, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionEssai(TBaseTransEssai* ABase, IPtr<ITransactionBase> AParente, int32_t ANiveau)
      : TObjetInterfacable(true), FBase(ABase), FParente(std::move(AParente)), FNiveau(ANiveau) {}
  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerTransaction() override;
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override {
    // Appended behind what is already held, since this order is the one Commit follows and
    // Rollback reverses.
    for (auto& i : AInfos) FInfos.push_back(std::move(i));
  }
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) override {
    // The first match wins when two share a name. The pointer stays owned by the transaction and
    // is good only until it ends.
    for (auto& i : FInfos)
      if (i->Nom() == ANom) return i.get();
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return FParente; }
  bool EnSimulation() override { return false; }
  int32_t NbInfos() const { return static_cast<int32_t>(FInfos.size()); }
  TypeTransactionBaseXi FTables;

 private:
  TBaseTransEssai* FBase;
  IPtr<ITransactionBase> FParente;
  int32_t FNiveau;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};

class TBaseTransEssai : public TObjetInterfacable, public virtual IBaseTrans {
 public:
  TS_CLASSE(TBaseTransEssai, TObjetInterfacable)
  TS_INTERFACES(IBaseTrans)
  // ATables: the base whose tables each transaction opens a level on.
  explicit TBaseTransEssai(TBaseXi* ATables = nullptr)
      : TObjetInterfacable(true), FTables(ATables) {}
  IPtr<ITransactionBase> CreerTransaction(bool) override {
    // The bool is ignored: a simulated transaction is requested the same way as a real one.
    if (FCourante) return FCourante->CreerTransaction();
    IPtr<TTransactionEssai> t = Nouveau<TTransactionEssai>(this, nullptr, 1);
    OuvrirTables(*t);
    FCourante = IPtr<ITransactionBase>(t.get());
    return FCourante;
  }
  void OuvrirTables(TTransactionEssai& ATransaction) {
    // Without a base the level stays closed, and the EstOuverte tests in Rollback and Commit then
    // skip the tables.
    if (FTables) TSetupBaseXi::DebuterTransaction(FTables, ATransaction.FTables);
  }
  IPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) override {
    FCourante = ATransaction;
    return true;
  }
  bool ModificationsSimulees() override { return false; }
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }
  // As the in-memory base calls it.
  IPtr<ITransactionBase> DebuterTransaction(int32_t AGenre) {
    return CreerTransaction(AGenre == 1);
  }
  bool TransactionEnCours() { return static_cast<bool>(FCourante); }

 private:
  TBaseXi* FTables;
  IPtr<ITransactionBase> FCourante;
};

// The count of data attached to a transaction of this form.
inline int32_t NbInfos(const IPtr<ITransactionBase>& ATransaction) {
  return dynamic_cast<TTransactionEssai&>(*ATransaction.get()).NbInfos();
}

inline void TTransactionEssai::Rollback() {
  for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(false);
  // Moved to a local because ApresFin runs once the base has let go of this transaction. By then
  // GetTransactionCourante gives the parent, or null after level 1.
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  if (FTables.EstOuverte()) FTables.Rollback();
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline void TTransactionEssai::Commit() {
  // First attached goes first, while this transaction is still current and its tables are still
  // open.
  for (auto& i : FInfos) i->Commit();
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  if (FTables.EstOuverte()) FTables.Commit();
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline IPtr<ITransactionBase> TTransactionEssai::CreerTransaction() {
  // The child holds a counted reference to its parent, so the parent outlives it. From level 1 the
  // child gets level 2.
  IPtr<TTransactionEssai> t = Nouveau<TTransactionEssai>(
      FBase, IPtr<ITransactionBase>(static_cast<ITransactionBase*>(this)), FNiveau + 1);
  FBase->OuvrirTables(*t);
  IPtr<ITransactionBase> r(t.get());
  FBase->SetTransactionCourante(r);
  return r;
}

}  // namespace tessaron
