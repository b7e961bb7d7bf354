// The stack of undoable actions.
#include "foundation/noyau/PileActions.h"

#include <exception>

namespace tessaron {

void TPileActions::Empiler(std::unique_ptr<TAction> AAction) {
  if (AAction) FActions.push_back(std::move(AAction));
}

std::unique_ptr<TAction> TPileActions::Depiler() {
  if (FActions.empty()) return nullptr;
  std::unique_ptr<TAction> r = std::move(FActions.back());
  FActions.pop_back();
  return r;
}

void TPileActions::Defaire() {
  std::exception_ptr LPremiereErreur;
  // Each action leaves the stack before its undo runs and is freed before the next one is popped,
  // so one that raises is not undone twice.
  while (std::unique_ptr<TAction> LAction = Depiler()) {
    try {
      LAction->Defaire();
    } catch (...) {
      if (!LPremiereErreur) LPremiereErreur = std::current_exception();
    }
  }
  if (LPremiereErreur) std::rethrow_exception(LPremiereErreur);
}

void TPileActions::Valider() {
  std::exception_ptr LPremiereErreur;
  // Taken out first, so an action pushed while another validates waits in FActions rather than
  // disturbing this loop.
  std::vector<std::unique_ptr<TAction>> LActions = std::move(FActions);
  FActions.clear();
  for (std::unique_ptr<TAction>& LAction : LActions) {
    try {
      LAction->Valider();
    } catch (...) {
      if (!LPremiereErreur) LPremiereErreur = std::current_exception();
    }
    // Freed here, even after a failure, before the next action is validated.
    LAction.reset();
  }
  if (LPremiereErreur) std::rethrow_exception(LPremiereErreur);
}

}  // namespace tessaron
