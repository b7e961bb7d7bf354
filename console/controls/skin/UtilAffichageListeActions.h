// Menus filled from action lists: each action goes into the submenu path
// its category names, the submenus made on the way stand behind
// THackedAction (visible while one of their entries is), their images from
// the list's images. Main thread only.
//
// Category path: the category split at "/"; the first segment names the
// category and is not used; each following one is a submenu level, a title
// optionally followed by "<", an image number and a closing character
// ("Fichier/Exporter<2>/Textes"). The image is -1 without "<" or when the
// text between "<" and the segment's last character is not an integer. A
// category without "/" puts the action directly in the menu.
#pragma once

#include <cstdint>
#include <vector>

#include "console/controls/skin/CvMenuItem.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

// The action behind a generated submenu.
class THackedAction : public TAction {
 public:
  // Owned by AListe without being one of its actions.
  explicit THackedAction(TActionList& AListe);
  // The submenu's entry it stands for.
  TCvMenuItem* MenuItem() const { return FMenuItem; }
  void SetMenuItem(TCvMenuItem* AMenuItem) { FMenuItem = AMenuItem; }
  // After OnUpdate, an action left invisible (or without OnUpdate) hides
  // itself, updates its entries' actions in turn and shows itself at the
  // first visible one.
  bool Update() override;

 private:
  QPointer<TCvMenuItem> FMenuItem;
};

class TUtilAffichageListeActions {
 public:
  TUtilAffichageListeActions() = delete;

  struct TypeInfoCategorie {
    UString FTitre;
    int32_t FIndiceImage = -1;
    bool operator==(const TypeInfoCategorie&) const = default;
  };
  // The submenu levels of ACategorie (none without "/").
  static std::vector<TypeInfoCategorie> NiveauxCategorie(UStringView ACategorie);

  // Appends AListeActions' actions to AMenuPere (see above); with
  // AAvecSeparateur, a separator first when the menu holds entries and its
  // last is not one. Returns 1 for that separator, plus one for each action
  // placed directly in AMenuPere and one for each action whose menu differs
  // from the previous action's (AMenuPere for the first). Opening a menu
  // made here updates its entries' actions first.
  static int32_t ConstruireMenu(TActionList& AListeActions, QMenu& AMenuPere, bool AAvecSeparateur);
  // A separator entry (caption "-") appended to AMenu.
  static TCvMenuItem& CreerSeparateur(QMenu& AMenu);
  // Runs the update of the actions behind AMenu's entries.
  static void MettreAJourActions(QMenu& AMenu);
};

}  // namespace tessaron
