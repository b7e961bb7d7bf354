// End-of-transaction actions held as supplementary transaction data.
#include "database/ActionsFinTransaction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

// Named, not anonymous: the unity build joins this unit with its neighbours.
namespace fin_transaction {

constexpr char16_t KNomActionsFinTransaction[] = u"TActionsFinTransaction";

// The actions of one transaction level, by key; the transaction owns it.
// An action runs at the level's end (EnFin), or waits for the outermost
// level's end and runs outside any transaction (Apres).
class TActionsFinTransaction final : public TInfosTransactionSupplementaire {
 public:
  struct TAction {
    UString Cle;
    TActionFinTransaction Action;
    bool Apres = false;
  };

  explicit TActionsFinTransaction(ITransactionBase* ATransaction)
      : TInfosTransactionSupplementaire(KNomActionsFinTransaction), FTransaction(ATransaction) {}

  // False when an action of that key already waits.
  bool Ajouter(TAction AAction) {
    if (std::any_of(FActions.begin(), FActions.end(),
                    [&](const TAction& a) { return a.Cle == AAction.Cle; }))
      return false;
    FActions.push_back(std::move(AAction));
    return true;
  }
  size_t Nb() const { return FActions.size(); }

  void Rollback(bool) override {
    Executer(false);
    if (IPtr<ITransactionBase> LParente = FTransaction->TransactionParente())
      RemettreALaParente(LParente.get());
  }
  void Commit() override {
    if (FActions.empty()) return;
    if (IPtr<ITransactionBase> LParente = FTransaction->TransactionParente())
      return RemettreALaParente(LParente.get());
    Executer(false);
  }
  // Only the outermost level keeps Apres actions to its end; a simulation
  // leaves nothing behind.
  void ApresFin() override {
    if (FActions.empty()) return;
    if (FTransaction->EnSimulation()) {
      FActions.clear();
      return;
    }
    Executer(true);
  }

 private:
  void RemettreALaParente(ITransactionBase* AParente);
  // Runs the actions of that kind, in order; the others stay.
  void Executer(bool AApres);

  ITransactionBase* FTransaction;  // the owner: outlives this
  std::vector<TAction> FActions;
};

// The transaction's holder, made with ACreer; nil when the transaction keeps
// no supplementary data (it would have destroyed the holder handed to it).
TActionsFinTransaction* ActionsDe(ITransactionBase* ATransaction, bool ACreer) {
  const auto Chercher = [&] {
    return dynamic_cast<TActionsFinTransaction*>(
        ATransaction->GetInfosSupplementaire(KNomActionsFinTransaction));
  };
  if (TActionsFinTransaction* LActions = Chercher(); LActions || !ACreer) return LActions;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TActionsFinTransaction>(ATransaction));
  ATransaction->AjouterInfosSupplementaires(std::move(LInfos));
  return Chercher();
}

void TActionsFinTransaction::RemettreALaParente(ITransactionBase* AParente) {
  TActionsFinTransaction* LParente = ActionsDe(AParente, true);
  // A parent that can hold none is as no transaction: they run now.
  if (!LParente) {
    Executer(false);
    return Executer(true);
  }
  for (TAction& a : FActions) LParente->Ajouter(std::move(a));
  FActions.clear();
}

void TActionsFinTransaction::Executer(bool AApres) {
  std::vector<TAction> LActions;
  std::vector<TAction> LRestent;
  for (TAction& a : FActions) (a.Apres == AApres ? LActions : LRestent).push_back(std::move(a));
  FActions = std::move(LRestent);
  for (TAction& a : LActions) {
    try {
      a.Action();
    } catch (const Exception& e) {
      if (auto j = GetJournauxEvenements())
        j->AjouterEvenement(u"Base", u"TActionsFinTransaction", 1, MessageDe(e), a.Cle);
    }
  }
}

}  // namespace fin_transaction

using fin_transaction::TActionsFinTransaction;

namespace fin_transaction {

void AjouterAction(ITransactionBase* ATransaction, const UString& ACle,
                   TActionFinTransaction AAction, bool AApres) {
  if (!AAction) return;
  if (TActionsFinTransaction* LActions = ATransaction ? ActionsDe(ATransaction, true) : nullptr) {
    LActions->Ajouter({ACle, std::move(AAction), AApres});
    return;
  }
  AAction();
}

IPtr<ITransactionBase> TransactionCourante(TBaseXi* ABase) {
  IBaseTrans* LBaseTrans = ABase ? ABase->BaseTrans() : nullptr;
  return LBaseTrans ? LBaseTrans->GetTransactionCourante() : nullptr;
}

}  // namespace fin_transaction

void AjouterActionFinTransaction(ITransactionBase* ATransaction, const UString& ACle,
                                 TActionFinTransaction AAction) {
  fin_transaction::AjouterAction(ATransaction, ACle, std::move(AAction), false);
}

void AjouterActionFinTransaction(TBaseXi* ABase, const UString& ACle,
                                 TActionFinTransaction AAction) {
  fin_transaction::AjouterAction(fin_transaction::TransactionCourante(ABase).get(), ACle,
                                 std::move(AAction), false);
}

void AjouterActionApresTransaction(TBaseXi* ABase, const UString& ACle,
                                   TActionFinTransaction AAction) {
  fin_transaction::AjouterAction(fin_transaction::TransactionCourante(ABase).get(), ACle,
                                 std::move(AAction), true);
}

size_t NbActionsFinTransaction(ITransactionBase* ATransaction) {
  TActionsFinTransaction* LActions =
      ATransaction ? fin_transaction::ActionsDe(ATransaction, false) : nullptr;
  return LActions ? LActions->Nb() : 0;
}

}  // namespace tessaron
