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
class TActionsFinTransaction final : public TInfosTransactionSupplementaire {
 public:
  explicit TActionsFinTransaction(ITransactionBase* ATransaction)
      : TInfosTransactionSupplementaire(KNomActionsFinTransaction), FTransaction(ATransaction) {}

  // False when an action of that key already waits.
  bool Ajouter(const UString& ACle, TActionFinTransaction& AAction) {
    if (std::any_of(FActions.begin(), FActions.end(),
                    [&](const auto& a) { return a.first == ACle; }))
      return false;
    FActions.emplace_back(ACle, std::move(AAction));
    return true;
  }
  size_t Nb() const { return FActions.size(); }

  void Rollback(bool) override { Executer(); }
  void Commit() override {
    if (FActions.empty()) return;
    if (IPtr<ITransactionBase> LParente = FTransaction->TransactionParente())
      return RemettreALaParente(LParente.get());
    Executer();
  }

 private:
  void RemettreALaParente(ITransactionBase* AParente);
  void Executer();

  ITransactionBase* FTransaction;  // the owner: outlives this
  std::vector<std::pair<UString, TActionFinTransaction>> FActions;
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
  if (!LParente) return Executer();
  for (auto& [LCle, LAction] : FActions) LParente->Ajouter(LCle, LAction);
  FActions.clear();
}

void TActionsFinTransaction::Executer() {
  std::vector<std::pair<UString, TActionFinTransaction>> LActions = std::move(FActions);
  FActions.clear();
  for (auto& a : LActions) {
    try {
      a.second();
    } catch (const Exception& e) {
      if (auto j = GetJournauxEvenements())
        j->AjouterEvenement(u"Base", u"TActionsFinTransaction", 1, MessageDe(e), a.first);
    }
  }
}

}  // namespace fin_transaction

using fin_transaction::TActionsFinTransaction;

void AjouterActionFinTransaction(ITransactionBase* ATransaction, const UString& ACle,
                                 TActionFinTransaction AAction) {
  if (!AAction) return;
  if (TActionsFinTransaction* LActions =
          ATransaction ? fin_transaction::ActionsDe(ATransaction, true) : nullptr) {
    LActions->Ajouter(ACle, AAction);
    return;
  }
  AAction();
}

void AjouterActionFinTransaction(TBaseXi* ABase, const UString& ACle,
                                 TActionFinTransaction AAction) {
  IBaseTrans* LBaseTrans = ABase ? ABase->BaseTrans() : nullptr;
  IPtr<ITransactionBase> LCourante = LBaseTrans ? LBaseTrans->GetTransactionCourante() : nullptr;
  AjouterActionFinTransaction(LCourante.get(), ACle, std::move(AAction));
}

size_t NbActionsFinTransaction(ITransactionBase* ATransaction) {
  TActionsFinTransaction* LActions =
      ATransaction ? fin_transaction::ActionsDe(ATransaction, false) : nullptr;
  return LActions ? LActions->Nb() : 0;
}

}  // namespace tessaron
