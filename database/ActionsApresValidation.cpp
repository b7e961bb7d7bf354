// After-commit actions held as supplementary transaction data.
#include "database/ActionsApresValidation.h"

#include <deque>
#include <utility>

#include "database/BaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

namespace {

constexpr char16_t KNomActionsApresValidation[] = u"TActionsApresValidation";

// The actions of one transaction level; the transaction owns it.
class TActionsApresValidation final : public TInfosTransactionSupplementaire {
 public:
  explicit TActionsApresValidation(ITransactionBase* ATransaction)
      : TInfosTransactionSupplementaire(KNomActionsApresValidation), FTransaction(ATransaction) {}

  void Ajouter(TActionApresValidation AAction) { FActions.push_back(std::move(AAction)); }
  size_t Nb() const { return FActions.size(); }

  void Rollback(bool) override { FActions.clear(); }
  void Commit() override {
    if (FActions.empty()) return;
    if (FTransaction->EnSimulation()) {
      FActions.clear();
      return;
    }
    if (IPtr<ITransactionBase> LParente = FTransaction->TransactionParente()) {
      RemettreALaParente(LParente.get());
      return;
    }
    Executer();
  }

 private:
  void RemettreALaParente(ITransactionBase* AParente);
  void Executer();

  ITransactionBase* FTransaction;  // the owner: outlives this
  std::deque<TActionApresValidation> FActions;
};

// The transaction's holder, made with ACreer; nil when the transaction keeps
// no supplementary data (it would have destroyed the holder handed to it).
TActionsApresValidation* ActionsDe(ITransactionBase* ATransaction, bool ACreer) {
  const auto Chercher = [&] {
    return dynamic_cast<TActionsApresValidation*>(
        ATransaction->GetInfosSupplementaire(KNomActionsApresValidation));
  };
  if (TActionsApresValidation* LActions = Chercher(); LActions || !ACreer) return LActions;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TActionsApresValidation>(ATransaction));
  ATransaction->AjouterInfosSupplementaires(std::move(LInfos));
  return Chercher();
}

void TActionsApresValidation::RemettreALaParente(ITransactionBase* AParente) {
  TActionsApresValidation* LParente = ActionsDe(AParente, true);
  // A parent that can hold none is as no transaction: they run now.
  if (!LParente) return Executer();
  while (!FActions.empty()) {
    LParente->Ajouter(std::move(FActions.front()));
    FActions.pop_front();
  }
}

// One at a time from the front: an action that adds others (through a
// transaction of its own, which commits into this holder) has them run too.
void TActionsApresValidation::Executer() {
  while (!FActions.empty()) {
    TActionApresValidation LAction = std::move(FActions.front());
    FActions.pop_front();
    try {
      LAction();
    } catch (...) {
      if (auto j = GetJournauxEvenements())
        j->AjouterEvenement(u"Base", u"TActionsApresValidation", 1,
                            MessageDe(std::current_exception(), u"?"), UString());
    }
  }
}

}  // namespace

void AjouterActionApresValidation(ITransactionBase* ATransaction, TActionApresValidation AAction) {
  if (!AAction) return;
  if (!ATransaction) {
    AAction();
    return;
  }
  if (TActionsApresValidation* LActions = ActionsDe(ATransaction, true)) {
    LActions->Ajouter(std::move(AAction));
    return;
  }
  AAction();
}

void AjouterActionApresValidation(TBaseXi* ABase, TActionApresValidation AAction) {
  IBaseTrans* LBaseTrans = ABase ? ABase->BaseTrans() : nullptr;
  IPtr<ITransactionBase> LCourante = LBaseTrans ? LBaseTrans->GetTransactionCourante() : nullptr;
  AjouterActionApresValidation(LCourante.get(), std::move(AAction));
}

size_t NbActionsApresValidation(ITransactionBase* ATransaction) {
  TActionsApresValidation* LActions = ATransaction ? ActionsDe(ATransaction, false) : nullptr;
  return LActions ? LActions->Nb() : 0;
}

}  // namespace tessaron
