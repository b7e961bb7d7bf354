/*
 * Keeps actions registered in their list and menu entries in step with the action they are bound
 * to. An action enters its list's vector when built and leaves it when destroyed. An entry copies
 * the action's state at each change signal and sends its own trigger back to the action.
 */
#include "console/controls/skin/CvMenuItem.h"

#include <algorithm>

#include "console/controls/dessin/ConversionQt.h"

namespace tessaron {

TAction::TAction(TActionList* AListe, const UString& ACaption) : QAction(AListe), FListe(AListe) {
  SetCaption(ACaption);
  if (FListe != nullptr) FListe->FActions.push_back(this);
}

TAction::~TAction() {
  if (FListe != nullptr) std::erase(FListe->FActions, this);
}

UString TAction::Caption() const {
  return DepuisQString(text());
}

void TAction::SetCaption(const UString& ACaption) {
  setText(VersQString(ACaption));
}

bool TAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(*this);
  return true;
}

// Each deleted action erases itself from FActions, which is what ends the loop.
TActionList::~TActionList() {
  while (!FActions.empty()) delete FActions.back();
}

TAction& TActionList::Ajouter(const UString& ACaption, const UString& ACategory) {
  auto* action = new TAction(this, ACaption);
  action->Category = ACategory;
  return *action;
}

QIcon TActionList::Image(int32_t AIndice) const {
  if (AIndice < 0 || size_t(AIndice) >= Images.size()) return {};
  return Images[size_t(AIndice)];
}

TCvMenuItem::TCvMenuItem(QObject* AParent, QAction* AAction) : QAction(AParent), FAction(AAction) {
  // Without an action the entry is a plain one, with nothing to follow or trigger.
  if (FAction == nullptr) return;
  SuivreAction();
  connect(FAction, &QAction::changed, this, [this] { SuivreAction(); });
  // The action runs its own handlers; a checkable one toggles itself.
  connect(this, &QAction::triggered, FAction, [this] {
    if (FAction != nullptr) FAction->trigger();
  });
}

TCvMenuItem::~TCvMenuItem() {
  // A submenu with a parent widget is deleted by that parent.
  if (FSousMenu != nullptr && FSousMenu->parent() == nullptr) delete FSousMenu.data();
}

// setChecked emits toggled but not triggered, so copying the state does not trigger the action
// again.
void TCvMenuItem::SuivreAction() {
  if (FAction == nullptr) return;
  setText(FAction->text());
  setIcon(FAction->icon());
  setEnabled(FAction->isEnabled());
  setVisible(FAction->isVisible());
  setCheckable(FAction->isCheckable());
  setChecked(FAction->isChecked());
  setShortcut(FAction->shortcut());
  setSeparator(FAction->text() == QStringLiteral("-"));
}

UString TCvMenuItem::Caption() const {
  return DepuisQString(text());
}

bool TCvMenuItem::EstSeparateur() const {
  return isSeparator() || text() == QStringLiteral("-");
}

QList<QAction*> TCvMenuItem::Entrees() const {
  if (FSousMenu == nullptr) return {};
  return FSousMenu->actions();
}

QMenu& TCvMenuItem::SousMenu() {
  if (FSousMenu == nullptr) {
    // The cast gives null when the parent is not a widget, which leaves the submenu to the entry's
    // destructor.
    FSousMenu = new QMenu(qobject_cast<QWidget*>(parent()));
    setMenu(FSousMenu.data());
  }
  return *FSousMenu;
}

}  // namespace tessaron
