/*
 * Drives the skinned tree control through real widgets and synthetic mouse, key and focus events,
 * then reads back the checks, enablement, order, geometry and pictures that result. The fixture
 * owns one shown tree of fixed size. Its helpers add nodes, turn a node into a click point and
 * list the roots in display order. A test sets the tree's options first, then adds nodes, acts by
 * identifier or by mouse, and looks nodes up by identifier again. Orderings live in the test body
 * and the nodes keep only a plain pointer to them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/listes/CvSkinTreeControl.h"
#include "console/controls/listes/GlisserDeposer.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/SkinEssai.h"
#include "foundation/noyau/OrdresNodeTreeControl.h"

namespace tessaron {
namespace {

// An ordering of ANombre elements, element i at position i.
std::unique_ptr<TOrdresNodeTreeControl> OrdresArbreEssai(int ANombre) {
  auto LOrdres = std::make_unique<TOrdresNodeTreeControl>(ANombre);
  for (int i = 0; i < ANombre; ++i) LOrdres->SetElement(i, i);
  return LOrdres;
}

class ArbreSkinne : public ::testing::Test {
 protected:
  ArbreSkinne() {
    // The application object has to exist before the first widget is built, so this call comes
    // before the tree is made.
    essai::ApplicationQt();
    FArbre = std::make_unique<TCvSkinTreeControl>();
    // The size is fixed because the tests depend on it: 39 rows must overflow the height, and a
    // long text must overflow the width.
    FArbre->resize(220, 160);
    FArbre->show();
  }

  // Adds a node with the same text every time, so tests tell nodes apart by AIdent. The defaults
  // give a collapsible node outside any ordering, with no ordering and element -1.
  QTreeWidgetItem* Ajouter(QTreeWidgetItem* AParent, TypeControlNoeud AType, bool ACoche,
                           int32_t AIdent, TOrdresNodeTreeControl* AOrdres = nullptr,
                           int32_t AElement = -1, bool AReductible = true) {
    return FArbre->AjouterNoeud(AParent, AType, ACoche, u"Noeud", AIdent, AOrdres, AElement,
                                AReductible);
  }
  TCvSkinTreeControlFixe& Vue() { return FArbre->Vue(); }
  // A point of the node's row, ADx pixels right of its offset.
  QPoint PointNoeud(QTreeWidgetItem* ANoeud, int32_t ADx) {
    // The loop counts the node itself, so a root has level 1 and no offset. With an indentation of
    // 16, a child (level 2) and ADx 3 give x = 16 + 3 = 19.
    int32_t LNiveau = 0;
    for (QTreeWidgetItem* n = ANoeud; n; n = n->parent()) ++LNiveau;
    // The row comes from the view's current layout, so the ancestors must be expanded. The x takes
    // no account of horizontal scrolling and holds while the view is at its left edge.
    return {Vue().indentation() * (LNiveau - 1) + ADx, Vue().visualItemRect(ANoeud).center().y()};
  }
  // A click on the node's check picture.
  void CliquerCoche(QTreeWidgetItem* ANoeud) {
    // With state pictures shown, the check sits after a picture 9 pixels wide, so x = 13 falls
    // inside it. Without them the check comes first and x = 4 is enough.
    QTest::mouseClick(Vue().viewport(), Qt::LeftButton, {},
                      PointNoeud(ANoeud, Vue().AvecEtats() ? 13 : 4));
  }
  // Reads the top-level items in the order the view shows them, so a comparison with a list of
  // identifiers checks the sorting and the moves.
  std::vector<int32_t> IdentsRacines() {
    std::vector<int32_t> LIdents;
    for (int i = 0; i < Vue().topLevelItemCount(); ++i) {
      LIdents.push_back(TCvSkinTreeControlFixe::Donnees(Vue().topLevelItem(i))->Ident());
    }
    return LIdents;
  }

  std::unique_ptr<TCvSkinTreeControl> FArbre;
};

// Checks the picture choice on bare node data, without a tree, so no sibling or parent rule can
// alter the flags under test.
TEST(DonneesNoeudArbre, ImageSelonGenreEtat) {
  struct Cas {
    TypeControlNoeud Type;
    bool Coche, Valide, Presse;
    int32_t Image;
  };
  // The rows fix the precedence: a disabled node shows its inactive picture even while pressed, as
  // in the third row. The three kinds of box share the same pictures, and a label ignores all the
  // flags.
  const Cas LCas[] = {
      {cCaseCocher, false, true, false, inBoiteNonCocheeActive},
      {cCaseCocherLier, true, true, false, inBoiteCocheeActive},
      {cCaseCocherPropager, false, false, true, inBoiteNonCocheeInactive},
      {cCaseCocher, true, false, false, inBoiteCocheeInactive},
      {cCaseCocher, false, true, true, inBoiteNonCocheeEnfoncee},
      {cCaseCocher, true, true, true, inBoiteCocheeEnfoncee},
      {cRadioBouton, false, true, false, inBoutonRadioNonCocheActif},
      {cRadioBouton, true, false, true, inBoutonRadioCocheInactif},
      {cRadioBouton, true, true, true, inBoutonRadioCocheEnfonce},
      {cLibelle, true, false, true, inDeploiementIcone},
  };
  for (const Cas& c : LCas) {
    TCvSkinDataNoeud d(c.Type, 1, nullptr, 0);
    d.FCheck = c.Coche;
    d.FValide = c.Valide;
    EXPECT_EQ(d.ImageIndex(c.Presse), c.Image) << int(c.Type) << c.Coche << c.Valide << c.Presse;
  }
  auto LOrdres = OrdresArbreEssai(2);
  // The ordering holds elements 0 and 1, so element 1 is found at position 1. An element it does
  // not hold, such as 5, and a missing ordering both give -1.
  EXPECT_EQ(TCvSkinDataNoeud(cCaseCocher, 1, LOrdres.get(), 1).GetOrdre(), 1);
  EXPECT_EQ(TCvSkinDataNoeud(cCaseCocher, 1, LOrdres.get(), 5).GetOrdre(), -1);
  EXPECT_EQ(TCvSkinDataNoeud(cCaseCocher, 1, nullptr, 0).GetOrdre(), -1);
}

TEST_F(ArbreSkinne, CasesLieesGardentUneCoche) {
  QTreeWidgetItem* LGroupe = Ajouter(nullptr, cLibelle, false, 1);
  Ajouter(LGroupe, cCaseCocherLier, false, 10);
  Ajouter(LGroupe, cCaseCocherLier, true, 11);
  Ajouter(LGroupe, cCaseCocherLier, false, 12);
  // The only checked one unchecked: the first other linked sibling takes it.
  FArbre->Cocher(11, false);
  // Before the call only 11 was checked. Both 10 and 12 could take the check over, and 10 gets it
  // because it comes first under the parent.
  EXPECT_FALSE(FArbre->EstCoche(11));
  EXPECT_TRUE(FArbre->EstCoche(10));
  EXPECT_FALSE(FArbre->EstCoche(12));
  // Another one checked: the unchecked one just goes.
  FArbre->Cocher(12, true);
  FArbre->Cocher(10, false);
  EXPECT_FALSE(FArbre->EstCoche(10));
  EXPECT_TRUE(FArbre->EstCoche(12));
  // Alone under its parent: it stays checked.
  QTreeWidgetItem* LSeul = Ajouter(nullptr, cLibelle, false, 2);
  // With no linked sibling to hand the check to, the request to uncheck has no effect, which keeps
  // at least one box of the group checked.
  Ajouter(LSeul, cCaseCocherLier, true, 20);
  FArbre->Cocher(20, false);
  EXPECT_TRUE(FArbre->EstCoche(20));
}

TEST_F(ArbreSkinne, RadioUnSeulCoche) {
  QTreeWidgetItem* LGroupe = Ajouter(nullptr, cLibelle, false, 1);
  Ajouter(LGroupe, cRadioBouton, true, 10);
  Ajouter(LGroupe, cRadioBouton, false, 11);
  // Checking 11 is also what clears 10: radio buttons under the same parent exclude each other.
  FArbre->Cocher(11, true);
  EXPECT_TRUE(FArbre->EstCoche(11));
  EXPECT_FALSE(FArbre->EstCoche(10));
  // Unchecking a radio button does nothing.
  FArbre->Cocher(11, false);
  // A group's choice changes by checking another button, so once one is checked the group cannot
  // be emptied through Cocher.
  EXPECT_TRUE(FArbre->EstCoche(11));
}

// The tree is 1 over 10 and 11, with 100 under 10. A change runs down to the descendants and then
// up through the ancestors, so both directions are checked at two levels.
TEST_F(ArbreSkinne, CasePropagatriceCocheSesDescendants) {
  QTreeWidgetItem* P = Ajouter(nullptr, cCaseCocherPropager, false, 1);
  QTreeWidgetItem* C1 = Ajouter(P, cCaseCocherPropager, false, 10);
  Ajouter(P, cCaseCocherPropager, false, 11);
  Ajouter(C1, cCaseCocherPropager, false, 100);
  FArbre->Cocher(1, true);
  for (int32_t i : {1, 10, 11, 100}) EXPECT_TRUE(FArbre->EstCoche(i)) << i;
  // One child still checked keeps the parent checked; the last one unchecks it.
  FArbre->Cocher(10, false);
  // Unchecking 10 clears 100 below it. Going up, node 1 still has 11 checked and therefore stays
  // checked.
  EXPECT_FALSE(FArbre->EstCoche(100));
  EXPECT_TRUE(FArbre->EstCoche(1));
  FArbre->Cocher(11, false);
  EXPECT_FALSE(FArbre->EstCoche(1));
  // Checking a grandchild checks its ancestors.
  FArbre->Cocher(100, true);
  // The upward pass goes through every level: 100 checks 10, and 10 in turn checks 1.
  EXPECT_TRUE(FArbre->EstCoche(10));
  EXPECT_TRUE(FArbre->EstCoche(1));
  // A manual one ignores changes.
  FArbre->DonneesNoeud(11)->FManuel = true;
  // Node 11 is already unchecked here and now manual. Unchecking 1 still clears 10, so a manual
  // child does not stop the pass over its siblings.
  FArbre->Cocher(1, false);
  EXPECT_FALSE(FArbre->EstCoche(1));
  EXPECT_FALSE(FArbre->EstCoche(10));
  FArbre->Cocher(11, true);
  EXPECT_FALSE(FArbre->EstCoche(11));
}

// Enablement comes from the parent: a box enables its children while it is checked, a label while
// it is itself enabled. The child's own check plays no part.
TEST_F(ArbreSkinne, ValiditeSuitLeParent) {
  QTreeWidgetItem* A = Ajouter(nullptr, cCaseCocher, false, 1);
  Ajouter(A, cCaseCocher, true, 10);
  QTreeWidgetItem* L = Ajouter(nullptr, cLibelle, false, 2);
  Ajouter(L, cCaseCocher, false, 20);
  // Under an unchecked box: disabled; under a label: enabled though unchecked.
  EXPECT_FALSE(FArbre->EstValide(10));
  EXPECT_TRUE(FArbre->EstValide(20));
  // Being disabled does not lose the check: node 10 stays checked and only its picture turns to
  // the inactive one.
  EXPECT_EQ(FArbre->DonneesNoeud(10)->ImageIndex(false), inBoiteCocheeInactive);
  FArbre->Cocher(1, true);
  EXPECT_TRUE(FArbre->EstValide(10));
  FArbre->Cocher(1, false);
  EXPECT_FALSE(FArbre->EstValide(10));
  // The label's own enablement passes down.
  FArbre->DonneesNoeud(2)->FValide = false;
  // Writing FValide changes that one node's data and nothing else. This call carries the new value
  // down to the children, so it must follow a direct write to the field.
  Vue().MettreAJourValidite(L);
  EXPECT_FALSE(FArbre->EstValide(20));
}

TEST_F(ArbreSkinne, ClicSurCocheBasculeSeulementUnNoeudValide) {
  QTreeWidgetItem* A = Ajouter(nullptr, cCaseCocher, false, 1);
  QTreeWidgetItem* B = Ajouter(A, cCaseCocher, false, 10);
  // The first click only proves something if B starts disabled, which it does because its parent A
  // is unchecked.
  ASSERT_FALSE(FArbre->EstValide(10));
  // A click on a disabled node is dropped whole: it neither checks the node nor selects it.
  CliquerCoche(B);
  EXPECT_FALSE(FArbre->EstCoche(10));
  EXPECT_EQ(Vue().Selection(), nullptr);
  // One click on A does three things: it checks A, enables B below it and makes A the selection.
  CliquerCoche(A);
  EXPECT_TRUE(FArbre->EstCoche(1));
  EXPECT_TRUE(FArbre->EstValide(10));
  EXPECT_EQ(Vue().Selection(), A);
  // The same click that was ignored above now works. It also leaves B selected, which the Space
  // key below relies on.
  CliquerCoche(B);
  EXPECT_TRUE(FArbre->EstCoche(10));
  // Space on the selected node toggles it.
  QTest::keyClick(&Vue(), Qt::Key_Space);
  EXPECT_FALSE(FArbre->EstCoche(10));
}

TEST_F(ArbreSkinne, NoeudNonReductibleResteDeploye) {
  // Offers collapsing, which puts the state picture at the left of each row. The clicks at x = 3
  // below aim at that picture, not at the check.
  FArbre->SetAvecChoixReduction(true);
  // The last argument makes this node non-collapsible. It has a child, so a wrongly accepted
  // collapse would show in isExpanded.
  QTreeWidgetItem* LFixe = Ajouter(nullptr, cLibelle, false, 1, nullptr, -1, false);
  Ajouter(LFixe, cCaseCocher, false, 10);
  QTreeWidgetItem* LLibre = Ajouter(nullptr, cCaseCocher, true, 2, nullptr, -1, true);
  Ajouter(LLibre, cCaseCocher, false, 20);
  ASSERT_TRUE(LFixe->isExpanded());
  ASSERT_TRUE(LLibre->isExpanded());
  // This click lands where a collapsible node would fold, so the row staying open is due to the
  // node's own setting and not to a missed target.
  QTest::mouseClick(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(LFixe, 3));
  EXPECT_TRUE(LFixe->isExpanded());
  QTest::mouseClick(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(LLibre, 3));
  EXPECT_FALSE(LLibre->isExpanded());
  EXPECT_TRUE(FArbre->EstCoche(2));  // the expand picture does not toggle
  QTest::mouseClick(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(LLibre, 3));
  EXPECT_TRUE(LLibre->isExpanded());
}

TEST_F(ArbreSkinne, SourisSurLesLibellesEtImagesDEtat) {
  FArbre->SetAvecChoixReduction(true);
  QTreeWidgetItem* L = Ajouter(nullptr, cLibelle, false, 1);
  Ajouter(L, cCaseCocher, false, 10);
  QTreeWidgetItem* P = Ajouter(nullptr, cCaseCocherPropager, false, 2);
  QTreeWidgetItem* F = Ajouter(P, cCaseCocherPropager, false, 20);
  // A node without children shows the empty state picture, while one with children shows the open
  // or closed one according to its expansion.
  EXPECT_EQ(Vue().ImageEtat(F), ieDeploiementArbreVide);
  EXPECT_EQ(Vue().ImageEtat(L), ieDeploiementArbreOuvert);
  // Hovering the expand picture swells it.
  QTest::mouseMove(Vue().viewport(), PointNoeud(L, 3));
  EXPECT_EQ(Vue().ImageEtat(L), ieDeploiementArbreOuvertGonfle);
  // At x = 60 the mouse is still on the same row but past the picture. The swelling therefore
  // follows the picture itself, not the row.
  QTest::mouseMove(Vue().viewport(), PointNoeud(L, 60));
  EXPECT_EQ(Vue().ImageEtat(L), ieDeploiementArbreOuvert);
  // A double click on an enabled label folds it, without any check.
  QTest::mouseDClick(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(L, 40));
  EXPECT_FALSE(L->isExpanded());
  EXPECT_EQ(Vue().ImageEtat(L), ieDeploiementArbreFerme);
  // Checking a collapsed propagating box opens it.
  P->setExpanded(false);
  FArbre->Cocher(2, true);
  // Opening the box shows the user which descendants the check has just reached.
  EXPECT_TRUE(P->isExpanded());
  EXPECT_TRUE(FArbre->EstCoche(20));
}

TEST_F(ArbreSkinne, PerteDuFocusEffaceLaSelection) {
  auto O = OrdresArbreEssai(2);
  FArbre->SetAvecGlisserDeplacer(true);
  Ajouter(nullptr, cCaseCocher, false, 1, O.get(), 0);
  // B is last of two, so its up arrow is enabled. Without that, finding the arrow disabled after
  // the focus loss would prove nothing.
  QTreeWidgetItem* B = Ajouter(nullptr, cCaseCocher, false, 2, O.get(), 1);
  FArbre->Selectionner(B);
  FArbre->MettreAJourBoutons();
  ASSERT_TRUE(FArbre->BoutonHaut().isEnabled());
  // The event is sent straight to the view, so the result does not depend on the platform having
  // given it the focus.
  QFocusEvent LPerte(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&Vue(), &LPerte);
  EXPECT_EQ(Vue().Selection(), nullptr);
  EXPECT_FALSE(FArbre->BoutonHaut().isEnabled());
  EXPECT_FALSE(Vue().Presse());
}

TEST_F(ArbreSkinne, DepotSurUnAutreOrdreRefuseSansTrait) {
  auto O1 = OrdresArbreEssai(3);
  auto O2 = OrdresArbreEssai(1);
  FArbre->SetAvecGlisserDeplacer(true);
  // Three nodes share the first ordering at positions 0, 1 and 2, while X sits alone at position 0
  // of the second. A node may move only among those of its own ordering.
  QTreeWidgetItem* A = Ajouter(nullptr, cCaseCocher, false, 1, O1.get(), 0);
  Ajouter(nullptr, cCaseCocher, false, 2, O1.get(), 1);
  QTreeWidgetItem* C = Ajouter(nullptr, cCaseCocher, false, 3, O1.get(), 2);
  QTreeWidgetItem* X = Ajouter(nullptr, cCaseCocher, false, 9, O2.get(), 0);
  // Pressed on its drag zone, A becomes the dragged node.
  QTest::mousePress(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(A, 40));
  ASSERT_EQ(Vue().NoeudGlisse(), A);
  QWidget* LViewport = Vue().viewport();
  // Only the sign of dy counts: negative gives a point 2 pixels inside the top of the row,
  // otherwise 2 pixels inside its bottom. The calls below all pass 1, the lower half.
  auto LPoint = [&](QTreeWidgetItem* n, int dy) {
    const QRect r = Vue().visualItemRect(n);
    return TPoint{40, dy < 0 ? r.top() + 2 : r.bottom() - 2};
  };
  // The drag manager is called directly with a point, so no real drag loop runs. X belongs to the
  // other ordering: it is refused and no insertion line is shown.
  EXPECT_FALSE(Vue().Glisseur().DragOver(LViewport, LPoint(X, 1), dsDragMove));
  EXPECT_EQ(Vue().NoeudTrait(), nullptr);
  // The dragged node is not a target for itself either, although it is in the right ordering.
  EXPECT_FALSE(Vue().Glisseur().DragOver(LViewport, LPoint(A, 1), dsDragMove));
  EXPECT_EQ(Vue().NoeudTrait(), nullptr);
  FArbre->SetCouleurTraitInsertion(0x0000FF);
  // The line's pixel: under C's row, in the line's colour while C is the target.
  auto LPixelTrait = [&] {
    return LViewport->grab().toImage().pixelColor(50, Vue().visualItemRect(C).bottom() + 1);
  };
  // Read before any accepted target, to make sure that pixel is not already red. TColor keeps red
  // in its low byte, so 0x0000FF is QColor(255, 0, 0).
  EXPECT_NE(LPixelTrait(), QColor(255, 0, 0));
  EXPECT_TRUE(Vue().Glisseur().DragOver(LViewport, LPoint(C, 1), dsDragMove));
  EXPECT_EQ(Vue().NoeudTrait(), C);
  EXPECT_FALSE(Vue().TraitAuDessus());
  EXPECT_EQ(LPixelTrait(), QColor(255, 0, 0));
  // Moving from an accepted target to a refused one must also erase the line already drawn under
  // C.
  EXPECT_FALSE(Vue().Glisseur().DragOver(LViewport, LPoint(X, 1), dsDragMove));
  EXPECT_NE(LPixelTrait(), QColor(255, 0, 0));
  // Roots sort by their positions, whatever ordering holds them.
  const std::vector<int32_t> LAvant = IdentsRacines();
  // Nodes 1 and 9 both have position 0 in their own orderings, and the tie keeps 1, the earlier
  // row, first. Then come 2 at position 1 and 3 at position 2.
  ASSERT_EQ(LAvant, (std::vector<int32_t>{1, 9, 2, 3}));
  EXPECT_FALSE(Vue().Glisseur().DragDrop(LViewport, LPoint(X, 1)));
  EXPECT_EQ(IdentsRacines(), LAvant);
  EXPECT_EQ(O2->GetOrdre(0), 0);
  // Dropped in C's lower half: after it.
  EXPECT_TRUE(Vue().Glisseur().DragDrop(LViewport, LPoint(C, 1)));
  // A leaves position 0, so 2 and 3 move to 0 and 1, and A lands after 3 at position 2. Node 9
  // ties with 2 at 0 and stays ahead of it, which gives 9, 2, 3, 1.
  EXPECT_EQ(O1->GetOrdre(0), 2);
  EXPECT_EQ(IdentsRacines(), (std::vector<int32_t>{9, 2, 3, 1}));
  // A successful drop ends the drag state by itself, before the button is released, and selects
  // the moved node.
  EXPECT_EQ(Vue().NoeudGlisse(), nullptr);
  EXPECT_EQ(Vue().NoeudTrait(), nullptr);
  EXPECT_EQ(Vue().Selection(), A);
  // Pairs with the press above, so the simulated left button is not left down for later tests.
  QTest::mouseRelease(Vue().viewport(), Qt::LeftButton, {}, PointNoeud(A, 40));
}

TEST_F(ArbreSkinne, BarreVerticaleToujoursVisibleEnGlisserDeplacer) {
  FArbre->SetAvecGlisserDeplacer(true);
  Ajouter(nullptr, cCaseCocher, false, 1);
  // One row needs no scrolling, yet with reordering on the bar stays in place, only disabled, so
  // that the column under the arrows is not empty.
  EXPECT_FALSE(FArbre->BarreVerticale().isHidden());
  EXPECT_FALSE(FArbre->BarreVerticale().isEnabled());
  EXPECT_FALSE(FArbre->BoutonHaut().isHidden());
  // The buttons over the bar's column, the bar under them.
  const TCvFlatBoutonImage& LHaut = FArbre->BoutonHaut();
  // One pixel of frame comes first, then the arrows and the bar stacked below. For two arrows 15
  // pixels high, the tops are 1, 17 and 32.
  EXPECT_EQ(LHaut.y(), 1);
  EXPECT_EQ(FArbre->BoutonBas().y(), LHaut.height() + 2);
  EXPECT_EQ(FArbre->BarreVerticale().y(), LHaut.height() + FArbre->BoutonBas().height() + 2);
  EXPECT_EQ(FArbre->BarreVerticale().x(), FArbre->PanelInterieur().geometry().right() + 1);
  // The inner panel loses the frame's 2 pixels and the bar's width less one. A tree 220 wide with
  // a bar of 17 leaves 220 - 2 - 16 = 202.
  EXPECT_EQ(FArbre->PanelInterieur().width(),
            FArbre->width() - 2 - (FArbre->BarreVerticale().width() - 1));
  for (int i = 2; i < 40; ++i) Ajouter(nullptr, cCaseCocher, false, i);
  EXPECT_FALSE(FArbre->BarreVerticale().isHidden());
  EXPECT_TRUE(FArbre->BarreVerticale().isEnabled());
  // Without reordering the bar only shows when needed.
  FArbre->SetAvecGlisserDeplacer(false);
  EXPECT_FALSE(FArbre->BarreVerticale().isHidden());
  EXPECT_TRUE(FArbre->BoutonHaut().isHidden());
  // Emptying the tree and adding one row removes the need to scroll. While the 39 rows were there
  // the bar had to stay, reordering or not.
  FArbre->Vider();
  Ajouter(nullptr, cCaseCocher, false, 1);
  EXPECT_TRUE(FArbre->BarreVerticale().isHidden());
  // Scrolling our bar scrolls the view.
  for (int i = 2; i < 40; ++i) Ajouter(nullptr, cCaseCocher, false, i);
  // The rows were added again first because a bar without a range would clamp the value 5 back to
  // its maximum.
  FArbre->BarreVerticale().setValue(5);
  EXPECT_EQ(Vue().verticalScrollBar()->value(), 5);
}

TEST_F(ArbreSkinne, ToutDeployeFauxGardeLesNoeudsReduits) {
  FArbre->SetAvecChoixReduction(true);
  // Set before any node is added, since the expansion is decided as children arrive. Neither a
  // child nor a grandchild may open the branch.
  FArbre->SetToutDeploye(false);
  QTreeWidgetItem* P = Ajouter(nullptr, cLibelle, false, 1);
  QTreeWidgetItem* C = Ajouter(P, cLibelle, false, 10);
  EXPECT_FALSE(P->isExpanded());
  Ajouter(C, cCaseCocher, false, 100);
  EXPECT_FALSE(P->isExpanded());
  EXPECT_FALSE(C->isExpanded());
  // Without collapsing offered, everything expands whatever ToutDeploye says.
  FArbre->Vider();
  // ToutDeploye is still false from above, so the expansion seen below comes only from this
  // option. P is assigned again because its earlier node went with Vider.
  FArbre->SetAvecChoixReduction(false);
  P = Ajouter(nullptr, cLibelle, false, 1);
  Ajouter(P, cCaseCocher, false, 10);
  EXPECT_TRUE(P->isExpanded());
}

TEST_F(ArbreSkinne, IdentifiantInconnu) {
  Ajouter(nullptr, cCaseCocher, true, 1);
  // Node 1 is checked so that a call falling back on some existing node would show. An unknown
  // identifier changes nothing and reads as unchecked, disabled and null.
  FArbre->Cocher(999, true);
  FArbre->Cocher(999, false);
  EXPECT_TRUE(FArbre->EstCoche(1));
  EXPECT_FALSE(FArbre->EstCoche(999));
  EXPECT_FALSE(FArbre->EstValide(999));
  EXPECT_EQ(FArbre->DonneesNoeud(999), nullptr);
  EXPECT_EQ(FArbre->NoeudParIdent(999), nullptr);
}

TEST_F(ArbreSkinne, FlechesDeplacentLaSelection) {
  auto O = OrdresArbreEssai(3);
  FArbre->SetAvecGlisserDeplacer(true);
  // Added out of order: shown by the ordering.
  QTreeWidgetItem* C = Ajouter(nullptr, cCaseCocher, false, 3, O.get(), 2);
  QTreeWidgetItem* A = Ajouter(nullptr, cCaseCocher, false, 1, O.get(), 0);
  QTreeWidgetItem* B = Ajouter(nullptr, cCaseCocher, false, 2, O.get(), 1);
  ASSERT_EQ(IdentsRacines(), (std::vector<int32_t>{1, 2, 3}));
  struct Cas {
    QTreeWidgetItem* Noeud;
    bool Haut, Bas;
  };
  // The ends of the ordering limit the arrows: the first node can only go down, the last only up,
  // and the middle one both ways.
  for (const Cas& c : {Cas{A, false, true}, Cas{B, true, true}, Cas{C, true, false}}) {
    FArbre->Selectionner(c.Noeud);
    FArbre->MettreAJourBoutons();
    EXPECT_EQ(FArbre->BoutonHaut().isEnabled(), c.Haut);
    EXPECT_EQ(FArbre->BoutonBas().isEnabled(), c.Bas);
  }
  FArbre->Selectionner(A);
  // A moves from position 0 to 1 and stays selected, so further clicks keep moving the same node.
  FArbre->BoutonBas().Click();
  EXPECT_EQ(IdentsRacines(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(O->GetOrdre(0), 1);
  EXPECT_EQ(Vue().Selection(), A);
  EXPECT_TRUE(FArbre->BoutonHaut().isEnabled());
  // The first click brings A back to position 0. The second finds it at the top and must leave the
  // order alone.
  FArbre->BoutonHaut().Click();
  FArbre->BoutonHaut().Click();
  EXPECT_EQ(IdentsRacines(), (std::vector<int32_t>{1, 2, 3}));
  // A node outside the ordering keeps both arrows off.
  QTreeWidgetItem* X = Ajouter(nullptr, cCaseCocher, false, 9);
  FArbre->Selectionner(X);
  FArbre->MettreAJourBoutons();
  EXPECT_FALSE(FArbre->BoutonHaut().isEnabled());
  EXPECT_FALSE(FArbre->BoutonBas().isEnabled());
}

TEST_F(ArbreSkinne, CoinsSelonLesBarres) {
  Ajouter(nullptr, cCaseCocher, false, 1);
  (void)FArbre->grab();
  // The grab just above forces the layout and the painting, so the corners are read in their
  // settled state. With no bar showing, the set is empty.
  EXPECT_TRUE(FArbre->Arrondi().CoinsArrondis().EstVide());
  FArbre->SetAvecScrollBarHorizontal(true);
  FArbre->AjouterNoeud(
      nullptr, cCaseCocher, false,
      u"Un texte bien plus long que la largeur du contrôle, pour la barre horizontale", 2, nullptr,
      -1, true);
  (void)FArbre->grab();
  // The corner checks below depend on the long text really bringing up the bar, so this stops the
  // test if it does not.
  ASSERT_FALSE(FArbre->BarreHorizontale().isHidden());
  EXPECT_TRUE(FArbre->Arrondi().CoinsArrondis().Contient(akBasGauche));
  EXPECT_TRUE(FArbre->Arrondi().CoinsArrondis().Contient(akBasDroit));
  EXPECT_FALSE(FArbre->Arrondi().CoinsArrondis().Contient(akHautDroit));
  // The horizontal bar sits under the inner panel, as wide as it and its frame.
  EXPECT_EQ(FArbre->BarreHorizontale().y(), FArbre->PanelInterieur().geometry().bottom() + 1);
  EXPECT_EQ(FArbre->BarreHorizontale().width(), FArbre->PanelInterieur().width() + 2);
}

TEST_F(ArbreSkinne, SkinDonneCouleursImagesEtTrait) {
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  // Keeps a copy of the picture drawn before the skin, to compare with after the recolouring.
  const QImage LAvant = Vue().FImages[inBoiteCocheeActive];
  TCvSkinTreeControl LSansTraitSkin;
  // This second tree refuses the skin's insertion line colour, so the colour set by hand must
  // survive the same SetCvSkinData call.
  LSansTraitSkin.SetTraitInsertionSkin(false);
  LSansTraitSkin.SetCouleurTraitInsertion(0x123456);
  for (TCvSkinTreeControl* c : {FArbre.get(), &LSansTraitSkin}) {
    c->SetCvSkinData(LSkin.get());
    (void)c->grab();
  }
  const TJeuxCouleurs LJeu = JeuCouleursSouris();
  EXPECT_EQ(FArbre->Color(), LJeu.CouleurMoyen1);
  EXPECT_EQ(FArbre->Arrondi().CouleurBordure()->GetCouleur(true), LJeu.CouleurMoyen1);
  EXPECT_EQ(FArbre->CouleurTraitInsertion(), LJeu.CouleurSombre);
  EXPECT_EQ(LSansTraitSkin.CouleurTraitInsertion(), TColor(0x123456));
  // Recoloured from the set they are drawn in.
  EXPECT_NE(Vue().FImages[inBoiteCocheeActive], LAvant);
  EXPECT_EQ(Vue().FImages[inBoiteCocheeActive].size(), QSize(11, 11));
  // LSkin is local and would be destroyed before the fixture's tree. Dropping the tree here means
  // it never outlives the skin data it was given.
  FArbre.reset();
}

TEST_F(ArbreSkinne, ViderLibereLesDonneesDesNoeuds) {
  // The instance count is shared by all trees, so the test compares with the value at its start
  // and not with zero.
  const int64_t LAvant = TCvSkinDataNoeud::NombreInstances();
  auto LRemplir = [&] {
    QTreeWidgetItem* P = Ajouter(nullptr, cCaseCocherPropager, false, 1);
    for (int i = 0; i < 4; ++i) Ajouter(P, cCaseCocherPropager, false, 10 + i);
  };
  LRemplir();
  // Filling and emptying ten times makes data kept by a single round visible at once, since the
  // count must return to the start each time.
  for (int i = 0; i < 10; ++i) {
    FArbre->Vider();
    EXPECT_EQ(TCvSkinDataNoeud::NombreInstances(), LAvant);
    LRemplir();
  }
  // One parent and four children make five live data objects. Destroying the tree must release
  // them just as Vider does.
  EXPECT_EQ(TCvSkinDataNoeud::NombreInstances() - LAvant, 5);
  FArbre.reset();
  EXPECT_EQ(TCvSkinDataNoeud::NombreInstances(), LAvant);
}

TEST_F(ArbreSkinne, ImagesDessineesAuxBonnesTailles) {
  // The picture lists are indexed by the picture constants, so their sizes must match the counts
  // before single pictures are looked at.
  ASSERT_EQ(Vue().FImages.size(), size_t(KNombreImagesNoeud));
  ASSERT_EQ(Vue().FImagesEtat.size(), size_t(KNombreImagesEtat));
  for (const QImage& i : Vue().FImages) EXPECT_EQ(i.size(), QSize(11, 11));
  for (const QImage& i : Vue().FImagesEtat) EXPECT_EQ(i.size(), QSize(9, 16));
  // The arrows: strips of six 15 x 15 pictures.
  EXPECT_EQ(FArbre->BoutonHaut().size(), QSize(15, 15));
  EXPECT_EQ(FArbre->Indent(), 16);
  EXPECT_EQ(FArbre->BoutonHaut().Hint(), u"Monter l'élément sélectionné");
  EXPECT_EQ(FArbre->BoutonBas().Hint(), u"Descendre l'élément sélectionné");
}

}  // namespace
}  // namespace tessaron
