/*
 * Turns a flat action list into a tree of menus and keeps its visibility current. ConstruireMenu
 * splits each action's category into levels, reuses or creates the submenu for each level, then
 * adds the action to the last one. Every menu it passes through is wired once, so that opening it
 * runs MettreAJourActions, which in turn reaches the THackedAction behind each generated submenu.
 */
#include "console/controls/skin/UtilAffichageListeActions.h"

#include <QMenu>
#include <string>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/modeles/EntierStrict.h"

namespace tessaron {

namespace {

// Finding an entry by its exact title is what lets actions sharing a category path land in one
// submenu.
TCvMenuItem* EntreeDeTitre(QMenu& AMenu, const QString& ATitre) {
  for (QAction* a : AMenu.actions())
    if (auto* entree = dynamic_cast<TCvMenuItem*>(a); entree != nullptr && a->text() == ATitre)
      return entree;
  return nullptr;
}

void RelierMiseAJour(QMenu& AMenu) {
  // The property marks a menu already wired. Without it, each further action or ConstruireMenu
  // call through the same menu would add another connection and repeat the updates.
  if (AMenu.property("tessaronMiseAJour").toBool()) return;
  AMenu.setProperty("tessaronMiseAJour", true);
  QObject::connect(&AMenu, &QMenu::aboutToShow, &AMenu,
                   [menu = &AMenu] { TUtilAffichageListeActions::MettreAJourActions(*menu); });
}

}  // namespace

THackedAction::THackedAction(TActionList& AListe) {
  setParent(&AListe);
}

bool THackedAction::Update() {
  const bool gere = TAction::Update();
  if (gere && isVisible()) return true;
  // Hidden first, so a submenu with no visible entry stays hidden. An entry that is itself a
  // generated submenu is updated by this same method, so the search goes down the tree.
  setVisible(false);
  if (FMenuItem == nullptr) return gere;
  for (QAction* entree : FMenuItem->Entrees()) {
    auto* item = dynamic_cast<TCvMenuItem*>(entree);
    QAction* action = item != nullptr ? item->Action() : entree;
    if (auto* a = dynamic_cast<TAction*>(action)) a->Update();
    if (entree->isVisible()) {
      setVisible(true);
      // Entries after the first visible one are not updated here; that waits until the submenu
      // opens.
      break;
    }
  }
  return true;
}

// "Fichier/Exporter<2>/Textes" gives {Exporter, 2} then {Textes, -1}. The loop ends when no
// further "/" is found, so "Fichier/" still yields one level, with an empty title.
std::vector<TUtilAffichageListeActions::TypeInfoCategorie>
TUtilAffichageListeActions::NiveauxCategorie(UStringView ACategorie) {
  std::vector<TypeInfoCategorie> niveaux;
  size_t debut = ACategorie.find(u'/');
  while (debut != UStringView::npos) {
    const size_t fin = ACategorie.find(u'/', debut + 1);
    const UStringView segment = ACategorie.substr(
        debut + 1, fin == UStringView::npos ? UStringView::npos : fin - debut - 1);
    TypeInfoCategorie info;
    const size_t chevron = segment.find(u'<');
    if (chevron == UStringView::npos) {
      info.FTitre = UString(segment);
    } else {
      info.FTitre = UString(segment.substr(0, chevron));
      // Between "<" and the closing character (the segment's last).
      int32_t image = -1;
      // The size test keeps the unsigned length from wrapping: "Exporter<" has size 9 and its "<"
      // at 8, and 9 - 8 - 2 would be huge. For "Exporter<2>" the length is 11 - 8 - 2 = 1, the
      // text "2".
      if (segment.size() >= chevron + 2 &&
          LireEntierStrict(segment.substr(chevron + 1, segment.size() - chevron - 2), image))
        info.FIndiceImage = image;
    }
    niveaux.push_back(std::move(info));
    debut = fin;
  }
  return niveaux;
}

TCvMenuItem& TUtilAffichageListeActions::CreerSeparateur(QMenu& AMenu) {
  auto* separateur = new TCvMenuItem(&AMenu);
  separateur->setText(QStringLiteral("-"));
  separateur->setSeparator(true);
  AMenu.addAction(separateur);
  return *separateur;
}

void TUtilAffichageListeActions::MettreAJourActions(QMenu& AMenu) {
  for (QAction* entree : AMenu.actions()) {
    auto* item = dynamic_cast<TCvMenuItem*>(entree);
    if (auto* a = dynamic_cast<TAction*>(item != nullptr ? item->Action() : entree)) a->Update();
  }
}

// Example for the result: two actions in submenu Fichier, then one directly in an empty AMenuPere,
// without separator. The first counts 1 for the change of menu, the second 0, the third 2 (direct,
// and a change), so 3.
int32_t TUtilAffichageListeActions::ConstruireMenu(TActionList& AListeActions, QMenu& AMenuPere,
                                                   bool AAvecSeparateur) {
  int32_t compte = 0;
  RelierMiseAJour(AMenuPere);
  if (AAvecSeparateur && !AMenuPere.actions().isEmpty()) {
    const QAction* derniere = AMenuPere.actions().constLast();
    if (!derniere->isSeparator() && derniere->text() != QStringLiteral("-")) {
      CreerSeparateur(AMenuPere);
      ++compte;
    }
  }
  QMenu* precedent = &AMenuPere;
  // A copy: hacked actions made below are owned by the list but not in it.
  const std::vector<TAction*> actions = AListeActions.Actions();
  for (TAction* action : actions) {
    // Updated before its caption is read, since an update can change the text that decides between
    // separator and entry.
    action->Update();
    if (action->text() == QStringLiteral("-")) {
      // A "-" action goes into AMenuPere whatever its category says.
      AMenuPere.addAction(new TCvMenuItem(&AMenuPere, action));
      ++compte;
      if (precedent != &AMenuPere) ++compte;
      precedent = &AMenuPere;
      continue;
    }
    QMenu* menu = &AMenuPere;
    bool premierNiveau = true;
    std::vector<THackedAction*> nouvelles;
    for (const TypeInfoCategorie& niveau : NiveauxCategorie(action->Category)) {
      const QString titre = VersQString(niveau.FTitre);
      TCvMenuItem* entree = EntreeDeTitre(*menu, titre);
      if (entree == nullptr) {
        auto* cachee = new THackedAction(AListeActions);
        cachee->setText(titre);
        cachee->ImageIndex = niveau.FIndiceImage;
        cachee->setIcon(AListeActions.Image(niveau.FIndiceImage));
        entree = new TCvMenuItem(menu, cachee);
        // Without this link Update would find no entries to look at and leave the submenu hidden.
        cachee->SetMenuItem(entree);
        const QList<QAction*> entrees = menu->actions();
        // First-level submenus keep the order of the list. Deeper ones go to the top once their
        // menu holds two entries: Z added to X, Y gives Z, X, Y, but added to X alone gives X, Z.
        if (premierNiveau || entrees.size() <= 1)
          menu->addAction(entree);
        else
          menu->insertAction(entrees.constFirst(), entree);
        // Stored from the outermost level inwards and updated backwards below, so an inner submenu
        // has settled its visibility before the outer one examines it.
        nouvelles.push_back(cachee);
      }
      menu = &entree->SousMenu();
      RelierMiseAJour(*menu);
      premierNiveau = false;
    }
    menu->addAction(new TCvMenuItem(menu, action));
    // The new submenus' visibility, once they hold the action.
    for (auto it = nouvelles.rbegin(); it != nouvelles.rend(); ++it) (*it)->Update();
    if (menu == &AMenuPere) ++compte;
    if (menu != precedent) ++compte;
    precedent = menu;
  }
  return compte;
}

}  // namespace tessaron
