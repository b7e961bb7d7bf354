// The stack of undoable actions: an operation made of several steps pushes,
// after each completed step, an action that knows how to undo it; on a later
// failure the stack undoes every completed step, last first, and once the
// whole operation succeeded it lets each step finish what it kept in
// reserve for an undo (Valider). The stack owns
// its actions. Used by the base-file administration; one stack lives for one
// operation, on one thread.
#pragma once

#include <memory>
#include <vector>

namespace tessaron {

class TAction {
 public:
  virtual ~TAction() = default;
  // Undoes what the action's step did; may raise.
  virtual void Defaire() = 0;
  // The operation succeeded: drops what was kept for an undo (nothing by
  // default); may raise.
  virtual void Valider() {}
};

class TPileActions {
 public:
  TPileActions() = default;
  TPileActions(const TPileActions&) = delete;
  TPileActions& operator=(const TPileActions&) = delete;
  // Frees the remaining actions without undoing them.
  ~TPileActions() = default;

  // Pushes the action; the stack owns it from then on (nil is ignored).
  void Empiler(std::unique_ptr<TAction> AAction);
  // The top action, removed from the stack and handed to the caller; nil
  // when the stack is empty.
  std::unique_ptr<TAction> Depiler();
  // Pops every action, most recent first, undoes it and frees it. An action
  // whose undo raises does not stop the others: every action is undone, then
  // the first failure is raised again.
  void Defaire();
  // Pops every action, oldest first, validates it and frees it; as Defaire,
  // a failure does not stop the others and the first one is raised again.
  void Valider();

  bool EstVide() const { return FActions.empty(); }
  size_t Nombre() const { return FActions.size(); }

 private:
  std::vector<std::unique_ptr<TAction>> FActions;
};

}  // namespace tessaron
