// Actions kept in action lists and the menu entries bound to them, over
// the toolkit's actions and menus. TAction adds what menus built from a
// list read: the category (its submenu path), the image number in the
// list's images and an update handler; TCvMenuItem is the console's menu
// entry, bound to an action whose text, image, state and shortcut it
// follows, and whose trigger it passes on. Main thread only.
#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TActionList;

class TAction : public QAction {
 public:
  // Appended to AListe's actions when given (the list owns it).
  explicit TAction(TActionList* AListe = nullptr, const UString& ACaption = {});
  ~TAction() override;

  UString Caption() const;
  void SetCaption(const UString& ACaption);
  // "Name/Level<image>/Level..." (see UtilAffichageListeActions.h).
  UString Category;
  // In the list's images; -1 for none. Read when an entry is made.
  int32_t ImageIndex = -1;
  // Runs at each update; sets the action's state (visible, enabled...).
  std::function<void(TAction& ASender)> OnUpdate;
  // The update: OnUpdate when set. True when a handler ran.
  virtual bool Update();
  TActionList* ActionList() const { return FListe; }

 private:
  friend class TActionList;
  TActionList* FListe = nullptr;
};

class TActionList : public QObject {
 public:
  explicit TActionList(QObject* AParent = nullptr) : QObject(AParent) {}
  // Its actions go first, while it is still a list.
  ~TActionList() override;
  // In order of addition.
  const std::vector<TAction*>& Actions() const { return FActions; }
  TAction& Ajouter(const UString& ACaption, const UString& ACategory = {});
  // The images of the actions' ImageIndex.
  std::vector<QIcon> Images;
  // The image of AIndice, a null icon when out of range.
  QIcon Image(int32_t AIndice) const;

 private:
  friend class TAction;
  std::vector<TAction*> FActions;
};

class TCvMenuItem : public QAction {
 public:
  // AAction: the action followed (not owned; the entry forgets it when it
  // is destroyed). A separator's caption is "-".
  explicit TCvMenuItem(QObject* AParent, QAction* AAction = nullptr);
  ~TCvMenuItem() override;
  // The entry belongs to a context menu.
  bool MenuContextuel = false;
  QAction* Action() const { return FAction; }
  UString Caption() const;
  bool EstSeparateur() const;
  // The entries of its submenu (none without one).
  QList<QAction*> Entrees() const;
  // Its submenu, made on the first call (owned by the entry's parent menu
  // when there is one, else by the entry).
  QMenu& SousMenu();

 private:
  void SuivreAction();
  QPointer<QAction> FAction;
  QPointer<QMenu> FSousMenu;
};

}  // namespace tessaron
