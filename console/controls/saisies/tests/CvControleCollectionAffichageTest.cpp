// The navigation tabs: the page chosen at attach, the layout (collection
// order, overlap, short captions, 40-pixel minimum), clicks and their
// refusals, addresses (the walk stops at the last level), disabling, the
// drop-down menu's items and the hover timer on a test clock and cursor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/saisies/CvControleCollectionAffichage.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {
namespace {

// Time stands still until a test adds to t, so DerniereFermeture can be compared with h.t by
// equality instead of within a tolerance.
struct THorlogeOnglets : IHorlogeMurale {
  TInstantMural t{std::chrono::hours(500000)};
  TInstantMural Maintenant() override { return t; }
};

// A collection of three top pages A, B, C (B with sub-pages B1, B2, and B2
// with B2a), a control 600 wide over it and a journal of OnPageActivate.
class OngletsAffichage : public ::testing::Test {
 protected:
  OngletsAffichage() {
    essai::ApplicationQt();
    FA = Page(FPages, u"A", u"Accueil", u"");
    FB = Page(FPages, u"B", u"Bulletins", u"Bul.");
    FC = Page(FPages, u"C", u"Cours", u"");
    FB1 = Page(FB->CreerSousCollection(), u"B1", u"Notes", u"");
    // The second CreerSousCollection call on FB gives the collection that already holds B1: the
    // menu test finds both pages in it. B2 has no caption, which is what makes its menu entry fall
    // back on the identifier.
    FB2 = Page(FB->CreerSousCollection(), u"B2", u"", u"");
    FB2a = Page(FB2->CreerSousCollection(), u"B2a", u"Appréciations", u"");
    // Only the width is set. The height is left as the control made it, because it follows
    // HauteurOnglet.
    FControle.resize(600, FControle.height());
    // Attaching a collection or refreshing can log a page here as well as a click, so tests clear
    // FActivees just before the action they measure.
    FControle.OnPageActivate = [this](QObject*, TObjetAffichage* o) { FActivees.push_back(o); };
  }
  static TObjetAffichage* Page(TCollectionAffichage& c, const char16_t* AID,
                               const char16_t* ALibelle, const char16_t* ACourt) {
    TObjetAffichage* o = c.Nouveau(AID);
    o->SetLibelle(ALibelle);
    o->SetLibelleCourt(ACourt);
    return o;
  }
  // Null when the page has no tab, as for a hidden page. SetCollection makes the tabs again, so
  // look the tab up after each attach rather than keep an older pointer.
  TGraphicTab* Onglet(TObjetAffichage* o) { return FControle.GetGraphicsObjetAffichage(o); }

  // Members are destroyed in reverse order, so FControle goes while the collection it shows still
  // exists. Keep FPages declared before it.
  TCollectionAffichage FPages;
  TObjetAffichage *FA, *FB, *FC, *FB1, *FB2, *FB2a;
  TCvControleCollectionAffichage FControle;
  std::vector<TObjetAffichage*> FActivees;
};

TEST_F(OngletsAffichage, ValeursACreation) {
  EXPECT_EQ(FControle.CouleurNonSelectionne, clSilver);
  EXPECT_EQ(FControle.Alignement(), taLeftJustify);
  EXPECT_EQ(FControle.Orientation(), OGT_Horizontal);
  EXPECT_EQ(FControle.Chevauchement(), 5);
  EXPECT_EQ(FControle.HauteurOnglet(), 20u);
  // The control is 3 pixels higher than its tabs, the y at which the layout places them: 20 gives
  // 23, and 30 gives 33 below.
  EXPECT_EQ(FControle.height(), 23);
  EXPECT_EQ(FControle.RayonCourbure, 13u);
  EXPECT_EQ(FControle.MargeTexte, 10u);
  EXPECT_EQ(FControle.Font().Name, u"Arial");
  EXPECT_EQ(FControle.Font().Size(), 9);
  EXPECT_EQ(FControle.PoliceSelection().Color, clBlack);
  EXPECT_EQ(FControle.PoliceInactive().Color, clGray);
  EXPECT_EQ(FControle.PoliceSurvol().Color, clWhite);
  EXPECT_TRUE(FControle.PoliceSurvol().Style.Contient(fsBold));
  FControle.SetHauteurOnglet(30);
  EXPECT_EQ(FControle.height(), 33);
  // Loaded puts its own overlap in place of whatever was set before, here 7. The result is
  // negative, which means a gap: each tab then starts 2 pixels after the end of the previous one.
  FControle.SetChevauchement(7);
  FControle.Loaded();
  EXPECT_EQ(FControle.Chevauchement(), -2);
}

TEST_F(OngletsAffichage, SansPageCouranteLaDerniereVisibleLeDevient) {
  // With C hidden, the last page of the collection is no longer the last visible one, so the
  // choice made at attach must fall on B.
  TSetupObjetAffichage::SetVisible(FC, false);
  FB->SetAide(u"Aide de B");
  FControle.SetCollection(&FPages);
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FB);
  // Choosing the page at attach raises OnPageActivate once, as a click would.
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FB}));
  ASSERT_EQ(FControle.NombreOnglets(), 2);
  EXPECT_EQ(FControle.Onglet(0)->ObjetAffichage(), FB) << "the list runs from the last page";
  // The collection's order runs left to right, each tab overlapping the
  // previous one by 5.
  TGraphicTab* LA = Onglet(FA);
  TGraphicTab* LB = Onglet(FB);
  EXPECT_EQ(LA->x(), 5);
  EXPECT_EQ(LB->x(), LA->x() + LA->width() - 5);
  EXPECT_EQ(LA->y(), 3);
  EXPECT_EQ(LA->height(), 20);
  EXPECT_EQ(Onglet(FC), nullptr);
  // The page's help goes into the tab's Hint, while Qt's own toolTip stays empty.
  EXPECT_EQ(LB->Hint(), u"Aide de B");
  EXPECT_TRUE(LB->toolTip().isEmpty()) << "no hint of its own";
}

TEST_F(OngletsAffichage, DispositionSelonSensEtAlignement) {
  // An overlap of 5 pulls each tab back over the previous one and -2 pushes it away: after a tab
  // ending at 100, the next starts at 95 or at 102.
  const struct {
    const char* Nom;
    TOrientationGraphicTab Orientation;
    TLeftRight Alignement;
    int32_t Chevauchement;
  } LCas[] = {
      {"ligne a gauche", OGT_Horizontal, taLeftJustify, 5},
      {"ligne a gauche, un ecart", OGT_Horizontal, taLeftJustify, -2},
      {"ligne a droite", OGT_Horizontal, taRightJustify, 5},
      {"colonne", OGT_Vertical, taLeftJustify, 5},
  };
  // B, the middle page, is made current so that the stacking check can tell "current on top" from
  // plain collection order. A page already current is kept at attach.
  FPages.SetObjetAffichageCourant(FB);
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case gets a fresh control over the same pages, with direction, alignment and overlap
    // set before the collection is attached.
    TCvControleCollectionAffichage LControle;
    LControle.resize(600, 400);
    LControle.SetOrientation(c.Orientation);
    LControle.SetAlignement(c.Alignement);
    LControle.SetChevauchement(c.Chevauchement);
    LControle.SetCollection(&FPages);
    std::vector<TGraphicTab*> LOnglets;
    for (TObjetAffichage* o : {FA, FB, FC})
      LOnglets.push_back(LControle.GetGraphicsObjetAffichage(o));
    const bool LLigne = c.Orientation == OGT_Horizontal;
    // Debut and Taille read position and size along the direction of the tabs, so one set of
    // checks serves both lines and columns.
    const auto Debut = [&](TGraphicTab* o) { return LLigne ? o->x() : o->y(); };
    const auto Taille = [&](TGraphicTab* o) { return LLigne ? o->width() : o->height(); };
    // The collection's order runs left to right (top to bottom), each tab
    // starting where the previous ends, less the overlap.
    for (size_t i = 1; i < LOnglets.size(); ++i)
      EXPECT_EQ(Debut(LOnglets[i]),
                Debut(LOnglets[i - 1]) + Taille(LOnglets[i - 1]) - c.Chevauchement)
          << i;
    // A right-aligned line is anchored at its end: the last tab stops at 595, 5 short of the width
    // of 600. In the other cases the first tab starts at 5, even when the overlap is a gap of -2.
    if (c.Alignement == taRightJustify && LLigne)
      EXPECT_EQ(Debut(LOnglets.back()) + Taille(LOnglets.back()), 600 - 5);
    else
      EXPECT_EQ(Debut(LOnglets.front()), 5);
    // In a column the tabs share one x and take the whole width of the control; only y varies.
    if (!LLigne)
      for (TGraphicTab* o : LOnglets) {
        EXPECT_EQ(o->x(), 0);
        EXPECT_EQ(o->width(), 600);
      }
    // The current tab on top, then the earlier pages over the later ones.
    const QObjectList& LEnfants = LControle.children();
    // Qt paints sibling widgets in the order of the children list, so a higher index is nearer the
    // top. With B current the order from the top is B, A, C, which makes the overlapped edge of C
    // pass under its neighbours.
    const auto Rang = [&](TGraphicTab* o) { return LEnfants.indexOf(o); };
    EXPECT_EQ(Rang(LOnglets[1]), LEnfants.size() - 1);
    EXPECT_GT(Rang(LOnglets[0]), Rang(LOnglets[2]));
  }
}

TEST_F(OngletsAffichage, ControleInactifNeChoisitRien) {
  // Disabled before the attach, the control still makes its three tabs but neither chooses a
  // current page nor raises an event. Disabling it after the attach, tested further down, also
  // clears the current page.
  FControle.setEnabled(false);
  FControle.SetCollection(&FPages);
  EXPECT_EQ(FPages.ObjetAffichageCourant(), nullptr);
  EXPECT_TRUE(FActivees.empty());
  EXPECT_EQ(FControle.NombreOnglets(), 3);
}

TEST_F(OngletsAffichage, LibellesCourtsQuandLesLongsNeTiennentPas) {
  FControle.SetCollection(&FPages);
  FControle.show();  // resizing lays out a shown control
  // Variant 0 is the long captions and variant 1 the short ones. One variant holds for the whole
  // control, not tab by tab.
  EXPECT_EQ(FControle.VarianteLibelle(), 0);
  EXPECT_EQ(Onglet(FB)->Texte(), u"Bulletins");
  // Room for the short captions only.
  int32_t LLongs = 5, LCourts = 5;
  // Each tab adds its width less the overlap of 5, after the starting margin of 5.
  for (TObjetAffichage* o : {FA, FB, FC}) {
    LLongs += Onglet(o)->LargeurPourVariante(0) - 5;
    LCourts += Onglet(o)->LargeurPourVariante(1) - 5;
  }
  // Only B has a short caption, so the whole difference comes from it. If the two sums were equal,
  // no width could separate the variants.
  ASSERT_LT(LCourts, LLongs);
  // The 5 added back is the overlap taken off the last tab, which nothing covers. With widths 70,
  // 60 and 50, LCourts is 5 + 65 + 55 + 45 = 170, and the last tab really ends at 175. The short
  // captions therefore fit exactly, and the long ones do not.
  FControle.resize(LCourts + 5, FControle.height());
  EXPECT_EQ(FControle.VarianteLibelle(), 1);
  EXPECT_EQ(Onglet(FB)->Texte(), u"Bul.");
  EXPECT_EQ(Onglet(FA)->Texte(), u"Accueil") << "no short caption: the long one";
  // Neither fits: short ones still.
  FControle.resize(30, FControle.height());
  EXPECT_EQ(FControle.VarianteLibelle(), 1);
  for (int i = 0; i < FControle.NombreOnglets(); ++i)
    EXPECT_GE(FControle.Onglet(i)->width(), 40) << "never under 40";
  // A one-letter caption would need less than the minimum, so the width asked for is raised to 40.
  FB->SetLibelleCourt(u"x");
  EXPECT_EQ(Onglet(FB)->LargeurPourVariante(1), 40);
  EXPECT_EQ(Onglet(FA)->width(), Onglet(FA)->LargeurPourVariante(1));
}

TEST_F(OngletsAffichage, CliquerLOngletCourantNeFaitRienSaufReactivation) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  // Empties whatever attaching logged, so the checks below see the click alone.
  FActivees.clear();
  int LDesactivations = 0;
  // Counts the times A is left, which tells a true reactivation (left, then activated again) from
  // a bare second event.
  FA->OnDesactivation = [&](TObjetAffichage*, bool) { ++LDesactivations; };
  Onglet(FA)->OngletClick();
  EXPECT_TRUE(FActivees.empty());
  EXPECT_EQ(LDesactivations, 0);

  // The inherited constructor keeps the (control, page) form that the ClasseOnglet factory calls;
  // only the answer about reactivation changes.
  struct TOngletReactivable : TGraphicTab {
    using TGraphicTab::TGraphicTab;
    bool AccepteReactivation() const override { return true; }
  };
  FControle.ClasseOnglet = [](TCvControleCollectionAffichage* c,
                              TObjetAffichage* o) -> TGraphicTab* {
    return new TOngletReactivable(c, o);
  };
  // The factory is consulted when tabs are made, so the tabs already there keep their class.
  // Attaching the same collection again is enough to have them replaced.
  FControle.SetCollection(&FPages);
  FActivees.clear();
  Onglet(FA)->OngletClick();
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FA}));
  // The counter was 0 after the first click, so this one comes from the reactivation: the page is
  // left once and then activated again.
  EXPECT_EQ(LDesactivations, 1);
}

TEST_F(OngletsAffichage, UnClicALaSourisActiveLaPage) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  FControle.show();
  FActivees.clear();
  TGraphicTab* LC = Onglet(FC);
  // The point is 3 pixels from the right end of C. As the last tab of the line, C has no neighbour
  // over that end.
  QTest::mouseClick(LC, Qt::LeftButton, {}, QPoint(LC->width() - 3, 5));
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FC);
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FC}));
  // A press outside then a release inside is no click.
  QTest::mousePress(Onglet(FB), Qt::LeftButton, {}, QPoint(-2, 5));
  QTest::mouseRelease(Onglet(FB), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FC);
}

TEST_F(OngletsAffichage, UnRefusNeChangeRien) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  FActivees.clear();
  std::vector<TObjetAffichage*> LDemandes;
  // AActiver is passed by reference: setting it to false vetoes the change before anything is
  // altered. The page passed is the one asked for, not the one being left.
  FControle.OnQueryPageActivate = [&](QObject*, TObjetAffichage* o, bool& AActiver) {
    LDemandes.push_back(o);
    AActiver = false;
  };
  Onglet(FC)->OngletClick();
  EXPECT_EQ(LDemandes, (std::vector<TObjetAffichage*>{FC}));
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FA);
  EXPECT_TRUE(FActivees.empty());

  // The handler is removed so that the next refusal can only come from ChangementPageEnCours.
  FControle.OnQueryPageActivate = nullptr;
  // This flag is global and outlives the test. It must go back to false before the next click, or
  // that click and those of later tests would be refused for the wrong reason.
  ChangementPageEnCours = true;
  Onglet(FC)->OngletClick();
  ChangementPageEnCours = false;
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FA);
  // A page refusing its own activation: nothing either.
  FC->OnDemandeActivation = [](TObjetAffichage*, bool, bool& AAccepter) { AAccepter = false; };
  Onglet(FC)->OngletClick();
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FA);
  // The journal was cleared once at the start, so this covers all three refusals together.
  EXPECT_TRUE(FActivees.empty());
}

TEST_F(OngletsAffichage, SelectionnerAdresse) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  FActivees.clear();
  // Identifiers match whatever their case, so "a" finds A. Null here means nothing was done, not
  // that the page is unknown: the same address with force returns the tab and raises the event.
  EXPECT_EQ(FControle.SelectionnerAdresse(u"a", false), nullptr) << "the current page, no force";
  EXPECT_TRUE(FActivees.empty());
  EXPECT_EQ(FControle.SelectionnerAdresse(u"a", true), Onglet(FA));
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FA}));
  // The first part has to name a top page, even with force. The first two addresses hold no part
  // at all, and "Z.B1" fails on Z without looking for B1 elsewhere.
  for (const char16_t* LInconnue : {u"", u"...", u"Z", u"Z.B1"})
    EXPECT_EQ(FControle.SelectionnerAdresse(LInconnue, true), nullptr) << VersUtf8(LInconnue);

  // Deeper than the pages go: the walk stops at B2a, the rest ignored.
  FActivees.clear();
  // Empty parts are skipped and the rest read as b, B2, b2a, x, y. The first three lead to B, B2
  // and B2a; B2a has no sub-collection, so x and y are dropped. The tab returned is that of the
  // top page B, and so is the single event.
  EXPECT_EQ(FControle.SelectionnerAdresse(u"..b.B2..b2a.x.y", false), Onglet(FB));
  EXPECT_TRUE(FB2a->EstCourant());
  EXPECT_TRUE(FB2->EstCourant());
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FB);
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FB}));
  // An unknown part takes the sub-collection's current page.
  FControle.SelectionnerAdresse(u"A", false);
  EXPECT_EQ(FControle.SelectionnerAdresse(u"B.inconnue", false), Onglet(FB));
  EXPECT_TRUE(FB2->EstCourant());
}

TEST_F(OngletsAffichage, DesactiverLeControleEfface) {
  FPages.SetObjetAffichageCourant(FB);
  FControle.SetCollection(&FPages);
  // The current page is cleared in the collection itself, not just in the display, so anything
  // else sharing that collection sees it too. The tabs are children of the control and Qt disables
  // them with it.
  FControle.setEnabled(false);
  EXPECT_EQ(FPages.ObjetAffichageCourant(), nullptr);
  EXPECT_FALSE(Onglet(FB)->isEnabled());
}

TEST_F(OngletsAffichage, RafraichirSuitLaCollection) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  TSetupObjetAffichage::SetVisible(FB, false);
  TSetupObjetAffichage::SetActif(FC, false);
  TObjetAffichage* LD = Page(FPages, u"D", u"Divers", u"");
  FActivees.clear();
  // The three changes above were made after the attach; this call brings the tabs into line with
  // the pages.
  FControle.Rafraichir(false);
  // The count is 3 as before, but the pages differ: B's tab is gone and D has one. The checks
  // below therefore go by page. The list runs D, C, A, the reverse of the display.
  ASSERT_EQ(FControle.NombreOnglets(), 3);
  EXPECT_EQ(FControle.Onglet(0)->ObjetAffichage(), LD);
  EXPECT_EQ(FControle.Onglet(1)->ObjetAffichage(), FC);
  EXPECT_EQ(Onglet(FB), nullptr);
  // An inactive page keeps a disabled tab, whereas a hidden page has none.
  EXPECT_FALSE(Onglet(FC)->isEnabled());
  // Refreshing raises OnPageActivate for the current page although it has not changed, so handlers
  // must bear being called again for the same page.
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FA}));
  EXPECT_LT(Onglet(FA)->x(), Onglet(FC)->x());
  EXPECT_LT(Onglet(FC)->x(), Onglet(LD)->x());
}

TEST_F(OngletsAffichage, PeintureSelonLEtat) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  // Paints one tab on a white bitmap of its own size and reads the pixel at (1, 1), which lies
  // left of the text margin of 10 and so shows the ground colour.
  const auto Fond = [](TGraphicTab* o) {
    TBitmap b;
    essai::Preparer(b, o->width(), o->height(), clWhite);
    o->PeindreSur(b.Canvas());
    b.Canvas().Liberer();
    return essai::CouleurPixel(b, 1, 1);
  };
  EXPECT_EQ(Fond(Onglet(FA)), TColor(255));
  EXPECT_EQ(Fond(Onglet(FB)), clSilver);
  // CouleurSelectionne counts only once CouleurDepuisObjet is off; before that, the current tab
  // has another ground colour.
  FControle.CouleurDepuisObjet = false;
  FControle.CouleurSelectionne = clNavy;
  EXPECT_EQ(Fond(Onglet(FA)), clNavy);
  // The text is written, in the selection font's black.
  TBitmap b;
  essai::Preparer(b, Onglet(FA)->width(), Onglet(FA)->height(), clWhite);
  Onglet(FA)->PeindreSur(b.Canvas());
  b.Canvas().Liberer();
  // The ground to ignore is navy, the fill chosen just above, not the white the bitmap was
  // prepared with.
  const auto LEncre = essai::ColonnesEncrees(b, clNavy);
  EXPECT_GE(LEncre.first, 10) << "the text starts at the margin";
}

TEST_F(OngletsAffichage, ElementsDuMenuDeroulant) {
  FControle.SetCollection(&FPages);
  FControle.CocheSurMenuObjetCourant = true;
  // Being current is kept per collection: B2 is current among B's sub-pages although the control
  // chose C at the top level. The tick follows the former.
  FB->SousCollection()->SetObjetAffichageCourant(FB2);
  // B3 is added and then hidden, so the menu must still have two entries.
  Page(FB->CreerSousCollection(), u"B3", u"Cachée", u"");
  TSetupObjetAffichage::SetVisible(FB->SousCollection()->GetItemFromID(u"B3"), false);
  // Entries follow the collection's order, B1 then B2, unlike Onglet(i), which counts from the
  // last page. Sub-pages nest in the same way, hence B2a under B2.
  const auto LElements = Onglet(FB)->ElementsMenu();
  ASSERT_EQ(LElements.size(), 2u);
  EXPECT_EQ(LElements[0].Libelle, u"Notes");
  EXPECT_FALSE(LElements[0].Coche);
  EXPECT_EQ(LElements[1].Libelle, u"B2 Oubli de la description !");
  EXPECT_TRUE(LElements[1].Coche);
  ASSERT_EQ(LElements[1].SousElements.size(), 1u);
  EXPECT_EQ(LElements[1].SousElements[0].Objet, FB2a);
  EXPECT_TRUE(Onglet(FA)->ElementsMenu().empty());
}

// Runs AInspection once the tab's menu shows (the menu is modal), then
// closes it unless the inspection did.
void PendantMenuOnglet(TGraphicTab* AOnglet, std::function<void(TCvPopupMenu&, QMenu&)> AInspection,
                       bool& AVu) {
  // The call is queued because opening the menu blocks until it closes: the menu's own event loop
  // is what runs this. PendantMenuOnglet must therefore be called before the action that opens the
  // menu.
  QMetaObject::invokeMethod(
      qApp,
      [=, &AVu] {
        // Set before any check, so the caller can tell a menu that never opened from one whose
        // inspection ran. AVu is captured by reference and must outlive the queued call.
        AVu = true;
        TCvPopupMenu* m = AOnglet->MenuOuvert();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->EnPopup());
        QMenu* w = m->FenetreMenu();
        AInspection(*m, *w);
        // A choice made by the inspection has already closed the menu. Otherwise it must be closed
        // here, or the blocked call that opened it would not return.
        if (w->isVisible()) w->close();
      },
      Qt::QueuedConnection);
}

TEST_F(OngletsAffichage, LeSurvolOuvreLeMenuApresLeDelai) {
  THorlogeOnglets h;
  // The substitute clock is declared before the substitution, so it still exists when the
  // substitution ends.
  TSubstitutionHorlogeMurale LSubstitution(h);
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  FControle.show();
  TGraphicTab* LB = Onglet(FB);
  QPoint LCurseur = LB->mapToGlobal(QPoint(LB->width() / 2, 5));
  TUTabTimer& t = TUTabTimer::Instance();
  // TUTabTimer is one shared instance. Its own ticks are turned off so that time passes only
  // through the Tick calls below; the last lines of the test put its settings back for the tests
  // that follow.
  t.TicksDeLaBoucle = false;
  // Captured by reference, so assigning LCurseur later moves the cursor the timer sees. For the
  // same reason this function must be removed before the test returns.
  t.PositionCurseur = [&] { return LCurseur; };
  t.ApplicationActive = [] { return true; };
  std::vector<TObjetAffichage*> LEntrees;
  FControle.OnPageEnter = [&](QObject*, TObjetAffichage* o) { LEntrees.push_back(o); };

  LB->EntreeSouris();
  EXPECT_TRUE(LB->Survole());
  EXPECT_EQ(LEntrees, (std::vector<TObjetAffichage*>{FB}));
  EXPECT_EQ(t.Onglet(), LB);
  EXPECT_TRUE(t.Enabled());
  // Each tick counts for 100, so 15 ticks give 1500. The delay is counted in ticks: the test clock
  // has not moved.
  for (int i = 0; i < 15; ++i) t.Tick();
  EXPECT_EQ(t.Ecoule(), 1500);
  EXPECT_EQ(LB->MenuOuvert(), nullptr) << "not before the tick after the delay";

  // The 16th tick opens it; choosing a sub-page activates it with its parents.
  FActivees.clear();
  bool LVu = false;
  PendantMenuOnglet(
      LB,
      [&](TCvPopupMenu& m, QMenu& w) {
        EXPECT_EQ(QApplication::activePopupWidget(), &w);
        EXPECT_EQ(m.MenuItemHeight, 20);
        EXPECT_EQ(m.BarWidth, 26);
        EXPECT_EQ(m.Color, FB->CouleurFondMenu());
        EXPECT_EQ(m.SelectedColor, FB->CouleurSurbrillanceMenu());
        ASSERT_EQ(m.Items().Count(), 2);
        EXPECT_EQ(m.Items().Items(1).Caption, u"B2 Oubli de la description !");
        EXPECT_FALSE(m.Items().Items(1).OnClick) << "a parent item has no command";
        // A tick from inside the open menu checks whether the cursor has left; while it is on the
        // tab, the menu stays.
        t.Tick();
        EXPECT_TRUE(w.isVisible()) << "the cursor is still on the tab";
        // Opening a menu makes the pointer leave the tab, so this leave is ignored. If it counted,
        // the hover would end while its menu is still in use.
        LB->SortieSouris();
        EXPECT_TRUE(LB->Survole()) << "no leave while a menu shows";
        EXPECT_EQ(t.Onglet(), LB);
        // Down selects the first entry, B1, and Return runs its command, which closes the menu.
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Return);
      },
      LVu);
  // This single call opens the menu, runs the queued inspection and returns only once the menu has
  // closed.
  t.Tick();
  EXPECT_TRUE(LVu);
  EXPECT_EQ(LB->MenuOuvert(), nullptr);
  EXPECT_TRUE(FB1->EstCourant());
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FB);
  // One event, for the top page B, although it was the sub-page B1 that was chosen.
  EXPECT_EQ(FActivees, (std::vector<TObjetAffichage*>{FB}));
  EXPECT_EQ(t.Onglet(), nullptr) << "a closed menu ends the hover";
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(t.DerniereFermeture(), h.t);

  // Back within the delay: the menu opens at the first tick; the cursor
  // going elsewhere closes it as Escape would.
  h.t += std::chrono::milliseconds(1000);
  LB->EntreeSouris();
  LVu = false;
  PendantMenuOnglet(
      LB,
      [&](TCvPopupMenu&, QMenu& w) {
        LCurseur = QPoint(-5000, -5000);
        // The clock now stands at T + 4 s, so the equality checked after the menu can only hold
        // for this second closing.
        h.t += std::chrono::seconds(3);
        t.Tick();
        EXPECT_FALSE(w.isVisible());
      },
      LVu);
  t.Tick();
  EXPECT_TRUE(LVu);
  EXPECT_EQ(t.DerniereFermeture(), h.t);
  EXPECT_FALSE(LB->Survole());
  EXPECT_EQ(FPages.ObjetAffichageCourant(), FB);
  // Events still queued by the menus are run here, while the tab and the substitutes exist.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  // Both functions are dropped before the locals they use go out of scope, and the loop's ticks
  // are given back.
  t.PositionCurseur = nullptr;
  t.ApplicationActive = nullptr;
  t.TicksDeLaBoucle = true;
}

TEST_F(OngletsAffichage, UnClicDroitOuvreLeMenuEtSonChoixPeutLibererLOnglet) {
  FPages.SetObjetAffichageCourant(FA);
  FControle.SetCollection(&FPages);
  FControle.show();
  TGraphicTab* LB = Onglet(FB);
  // False means no menu was shown, either because the point is outside the tab or because the page
  // has no sub-page to list.
  EXPECT_FALSE(LB->OuvrirMenu(QPoint(-3, 5))) << "outside the tab";
  EXPECT_FALSE(Onglet(FA)->OuvrirMenu(QPoint(5, 5))) << "no sub-page";
  // A page engine rebuilding the tabs from the chosen page's activation:
  // the tab goes while its menu runs the command.
  bool LRefaits = false;
  FControle.OnPageActivate = [&](QObject*, TObjetAffichage*) {
    // The flag is set before the rebuild, not after it. The first activation finds false and
    // rebuilds; one raised by SetCollection itself finds true and returns, which prevents endless
    // recursion.
    if (std::exchange(LRefaits, true)) return;
    FControle.SetCollection(&FPages);
  };
  bool LVu = false;
  PendantMenuOnglet(
      LB,
      [&](TCvPopupMenu&, QMenu& w) {
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Return);
      },
      LVu);
  QContextMenuEvent LClicDroit(QContextMenuEvent::Mouse, QPoint(5, 5),
                               LB->mapToGlobal(QPoint(5, 5)));
  // sendEvent returns only after the menu has closed and its command has run. By then the tabs
  // have been rebuilt, so LB must not be used again; the check below looks B's tab up afresh.
  QCoreApplication::sendEvent(LB, &LClicDroit);
  EXPECT_TRUE(LVu);
  EXPECT_TRUE(LRefaits);
  EXPECT_TRUE(LClicDroit.isAccepted());
  EXPECT_TRUE(FB1->EstCourant());
  EXPECT_EQ(Onglet(FB)->ObjetAffichage(), FB) << "tabs made again";
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

TEST_F(OngletsAffichage, UnMenuQuiNeSeConstruitPasNeSAffichePas) {
  struct TOngletSansMenu : TGraphicTab {
    using TGraphicTab::TGraphicTab;
    // OuvrirMenu must turn this exception into a false result instead of letting it reach the
    // caller, which in normal use is an event handler or a timer tick.
    std::unique_ptr<TCvPopupMenu> CreerMenu() override { throw EInvalidOperation(u"menu"); }
  };
  FControle.ClasseOnglet = [](TCvControleCollectionAffichage* c,
                              TObjetAffichage* o) -> TGraphicTab* {
    return new TOngletSansMenu(c, o);
  };
  FControle.SetCollection(&FPages);
  TUTabTimer& t = TUTabTimer::Instance();
  t.TicksDeLaBoucle = false;
  TGraphicTab* LB = Onglet(FB);
  // Hovering first makes the timer hold this tab, so the checks can show that a failed opening
  // lets go of it.
  LB->EntreeSouris();
  EXPECT_FALSE(LB->OuvrirMenu(QPoint(5, 5)));
  EXPECT_EQ(t.Onglet(), nullptr) << "the hover starts again";
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  t.TicksDeLaBoucle = true;
}

TEST_F(OngletsAffichage, SortieDuSurvolArreteLaMinuterie) {
  FControle.SetCollection(&FPages);
  TUTabTimer& t = TUTabTimer::Instance();
  t.TicksDeLaBoucle = false;
  // The timer must not keep running behind another application: the next tick stops it although C
  // is still hovered.
  t.ApplicationActive = [] { return false; };
  std::vector<TObjetAffichage*> LSorties;
  FControle.OnPageLeave = [&](QObject*, TObjetAffichage* o) { LSorties.push_back(o); };
  Onglet(FA)->EntreeSouris();
  // A receives no leave of its own. The timer follows one tab at a time, so entering C must end
  // the hover of A and raise OnPageLeave for it.
  Onglet(FC)->EntreeSouris();
  EXPECT_EQ(LSorties, (std::vector<TObjetAffichage*>{FA})) << "the other hovered tab left";
  EXPECT_EQ(t.Onglet(), Onglet(FC));
  t.Tick();
  EXPECT_FALSE(t.Enabled()) << "the application is not active";
  Onglet(FC)->SortieSouris();
  EXPECT_EQ(t.Onglet(), nullptr);
  EXPECT_FALSE(Onglet(FC)->Survole());
  // A tab freed while hovered leaves the timer without it.
  Onglet(FA)->EntreeSouris();
  // Detaching frees the tabs. The timer outlives them, so a hovered tab has to withdraw from it or
  // the next tick would use a freed pointer.
  FControle.SetCollection(nullptr);
  EXPECT_EQ(t.Onglet(), nullptr);
  t.ApplicationActive = nullptr;
  t.TicksDeLaBoucle = true;
}

}  // namespace
}  // namespace tessaron
