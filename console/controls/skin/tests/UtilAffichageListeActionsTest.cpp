// Menus built from action lists, for real on the toolkit's menus: category
// paths, where new submenus go, separators, images, visibility.
#include <gtest/gtest.h>

#include <QMenu>
#include <QPixmap>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/UtilAffichageListeActions.h"

namespace tessaron {
namespace {

using TInfoCategorieEssai = TUtilAffichageListeActions::TypeInfoCategorie;

TEST(ListeActionsCategorie, Niveaux) {
  struct {
    const char16_t* Categorie;
    std::vector<TInfoCategorieEssai> Attendu;
  } Cas[] = {
      {u"Fichier", {}},
      {u"", {}},
      {u"x/E<2>", {{u"E", 2}}},
      {u"x/E<2>/C", {{u"E", 2}, {u"C", -1}}},
      {u"x/E<12]/C<-1>", {{u"E", 12}, {u"C", -1}}},  // any closing character
      {u"x/E<a>", {{u"E", -1}}},
      {u"x/E<2", {{u"E", -1}}},  // the 2 is the closing character: nothing between
      {u"x/E<>", {{u"E", -1}}},
      {u"x/E<2 >", {{u"E", -1}}},  // not an integer
      {u"x/E<99999999999>", {{u"E", -1}}},
      {u"x//C", {{u"", -1}, {u"C", -1}}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(VersUtf8(c.Categorie));
    EXPECT_EQ(TUtilAffichageListeActions::NiveauxCategorie(c.Categorie), c.Attendu);
  }
}

class MenuListeActions : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    for (int i = 0; i < 3; ++i) {
      QPixmap p(4, 4);
      p.fill(QColor(i * 100, 0, 0));
      Liste.Images.emplace_back(p);
    }
  }
  static TCvMenuItem* Entree(QMenu& AMenu, int AIndice) {
    return dynamic_cast<TCvMenuItem*>(AMenu.actions().value(AIndice));
  }
  static QStringList Textes(const QMenu& AMenu) {
    QStringList t;
    for (QAction* a : AMenu.actions()) t << a->text();
    return t;
  }
  TActionList Liste;
  QMenu Menu;
};

TEST_F(MenuListeActions, SousMenuEtNiveauPlusProfond) {
  TAction& un = Liste.Ajouter(u"Un", u"x/E<2>");
  TAction& deux = Liste.Ajouter(u"Deux", u"x/E<2>/C");
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(Liste, Menu, true), 2);
  ASSERT_EQ(Menu.actions().size(), 1);
  TCvMenuItem* e = Entree(Menu, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text(), "E");
  EXPECT_EQ(e->icon().cacheKey(), Liste.Images[2].cacheKey());
  auto* cachee = dynamic_cast<THackedAction*>(e->Action());
  ASSERT_NE(cachee, nullptr);
  EXPECT_EQ(cachee->MenuItem(), e);
  EXPECT_EQ(cachee->parent(), &Liste);
  EXPECT_EQ(Liste.Actions().size(), 2u) << "hacked actions are not actions of the list";
  ASSERT_EQ(Textes(e->SousMenu()), (QStringList{"Un", "C"}));
  EXPECT_EQ(Entree(e->SousMenu(), 0)->Action(), &un);
  TCvMenuItem* c = Entree(e->SousMenu(), 1);
  EXPECT_TRUE(c->icon().isNull());
  ASSERT_EQ(c->SousMenu().actions().size(), 1);
  EXPECT_EQ(Entree(c->SousMenu(), 0)->Action(), &deux);
}

TEST_F(MenuListeActions, OuVontLesNouveauxSousMenus) {
  Liste.Ajouter(u"A", u"x/P/C");
  Liste.Ajouter(u"B", u"x/P/D");   // P holds one entry: appended
  Liste.Ajouter(u"Q1", u"x/Q");    // first level: appended
  Liste.Ajouter(u"F1", u"x/P/F");  // P holds two: inserted first
  Liste.Ajouter(u"Direct", u"Fichier");
  Liste.Ajouter(u"-", u"x/P");     // a separator goes straight in
  Liste.Ajouter(u"A2", u"x/P/C");  // the existing entry is taken
  // P/C, P/D, Q, P/F, menu (direct, +1 +1), menu (direct), P/C.
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(Liste, Menu, false), 8);
  EXPECT_EQ(Textes(Menu), (QStringList{"P", "Q", "Direct", "-"}));
  EXPECT_TRUE(Menu.actions()[3]->isSeparator());
  QMenu& p = Entree(Menu, 0)->SousMenu();
  EXPECT_EQ(Textes(p), (QStringList{"F", "C", "D"}));
  EXPECT_EQ(Textes(Entree(p, 1)->SousMenu()), (QStringList{"A", "A2"}));
}

TEST_F(MenuListeActions, Separateur) {
  struct {
    const char* Nom;
    QStringList Avant;
    int32_t Attendu;
    QStringList Apres;
  } Cas[] = {
      {"vide", {}, 1, {"Un"}},
      {"entrée", {"Ouvrir"}, 2, {"Ouvrir", "-", "Un"}},
      {"séparateur", {"Ouvrir", "-"}, 1, {"Ouvrir", "-", "Un"}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Nom);
    QMenu menu;
    for (const QString& t : c.Avant) {
      if (t == "-")
        TUtilAffichageListeActions::CreerSeparateur(menu);
      else
        menu.addAction(t);
    }
    TActionList liste;
    liste.Ajouter(u"Un");
    EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(liste, menu, true), c.Attendu);
    EXPECT_EQ(Textes(menu), c.Apres);
  }
}

TEST_F(MenuListeActions, SousMenuCacheTantQueSesEntreesLeSont) {
  bool visibles = false;
  for (const char16_t* nom : {u"Un", u"Deux"}) {
    TAction& a = Liste.Ajouter(nom, u"x/E<a>/C");
    a.OnUpdate = [&visibles](TAction& AAction) { AAction.setVisible(visibles); };
  }
  TUtilAffichageListeActions::ConstruireMenu(Liste, Menu, false);
  TCvMenuItem* e = Entree(Menu, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->icon().isNull());
  EXPECT_FALSE(e->isVisible());
  EXPECT_FALSE(Entree(e->SousMenu(), 0)->isVisible());

  visibles = true;
  emit Menu.aboutToShow();  // opening the menu updates its actions
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(Entree(e->SousMenu(), 0)->isVisible());
  QMenu& c = Entree(e->SousMenu(), 0)->SousMenu();
  // C stopped at its first visible entry; opening C updates the others.
  EXPECT_FALSE(Entree(c, 1)->isVisible());
  emit c.aboutToShow();
  EXPECT_TRUE(Entree(c, 1)->isVisible());

  visibles = false;
  TUtilAffichageListeActions::MettreAJourActions(Menu);
  EXPECT_FALSE(e->isVisible());
}

TEST_F(MenuListeActions, LEntreeSuitEtDeclencheSonAction) {
  TAction& a = Liste.Ajouter(u"Ouvrir");
  int declenchements = 0;
  QObject::connect(&a, &QAction::triggered, [&] { ++declenchements; });
  TUtilAffichageListeActions::ConstruireMenu(Liste, Menu, false);
  TCvMenuItem* e = Entree(Menu, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->MenuContextuel);
  a.setEnabled(false);
  a.SetCaption(u"Fermer");
  EXPECT_FALSE(e->isEnabled());
  EXPECT_EQ(e->Caption(), u"Fermer");
  a.setEnabled(true);
  e->trigger();
  EXPECT_EQ(declenchements, 1);
  delete &a;  // the entry forgets it
  EXPECT_EQ(e->Action(), nullptr);
  EXPECT_TRUE(Liste.Actions().empty());
  e->trigger();
}

}  // namespace
}  // namespace tessaron
