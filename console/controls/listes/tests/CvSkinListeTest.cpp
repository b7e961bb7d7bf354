// The skinned list on the offscreen platform: its parts' layout, the levels
// and buttons of its vertical bar, its scroll bars over the inner list, the
// free zone, cell hints, the sort cursors driven by the mouse, the copy;
// a grab of a full test page is written beside the test program
// (artefacts/liste-skinnee.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/listes/CvCurseurTri.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/listes/GlisserDeposer.h"
#include "console/controls/listes/I_Saisies.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/listes/VclListeExport.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/tests/SkinEssai.h"
#include "essais/CheminsEssai.h"

namespace tessaron {
namespace {

// A 400 x 300 skinned list of five 60-wide columns "A" to "E" whose cells
// write "A3" (column and data row).
class SkinListe : public ::testing::Test {
 protected:
  // The QApplication must exist before the first widget, which is why the list is held by a
  // pointer and made here rather than as a plain member built with the fixture.
  void SetUp() override {
    essai::ApplicationQt();
    l.reset(new TCvSkinListe);
    for (const char16_t* n : {u"A", u"B", u"C", u"D", u"E"}) {
      const UString nom = n;
      // The draw procedure takes nom by value because it is stored in the column and runs long
      // after this turn of the loop has ended.
      l->Liste().AjouterColonneProc(
          nom, 60, {}, {},
          [nom](TKiVStringList* s, int32_t, int32_t r, TRect& rc, TListKiVDrawState) {
            // The text goes through CanevasDessin, whatever canvas that is at the moment, so the
            // same procedure serves painting and the copy, where a recording canvas stands in its
            // place. r is the grid row; with the single title row it equals the data-row number,
            // so the second data row of column B writes "B2".
            s->CanevasDessin()->TextOut(rc.Left + 2, rc.Top + 2, nom + U(std::to_string(r)));
          },
          {}, {});
    }
    l->resize(400, 300);
    l->show();
    // Handles the events left pending by resize and show, so the tests start from a list that is
    // laid out and visible.
    QApplication::processEvents();
  }
  // The input test is installed through a free function, not on the list, so one left in place
  // would still answer in the next test. GlisserSurLAutreCurseurPuisRevenir ends with its own
  // still installed and relies on this.
  void TearDown() override { SetTestSaisieActive({}); }
  // Sets the number of data rows and lays the parts out at once, so a test can read the bars, the
  // free zone or the cell rectangles on its next line without running the event loop.
  void Lignes(int32_t n) {
    l->Liste().DefinirNombreLignes(n, 0, 0);
    l->Disposer();
  }
  QRect Geometrie(QWidget* w) const { return w->geometry(); }
  // Owned here and destroyed with the fixture, thus after a test's local variables. A test that
  // lends the list a local object must take it back, or reset this pointer, before that object
  // goes.
  std::unique_ptr<TCvSkinListe> l;
};

TEST_F(SkinListe, ViderColonnesMasqueJusquALaLiberation) {
  // r is the guard that ViderColonnes fills when it hides the list: the list stays hidden as long
  // as the guard is held, and letting go of it shows the list again.
  IPtr<IRestaurationVisibilite> r;
  l->ViderColonnes(true, r);
  ASSERT_TRUE(r);
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(l->Liste().NombreColonnes(), 0);
  r.reset();
  EXPECT_TRUE(l->isVisible());

  // With the list already hidden there is nothing to restore, so no guard is given and the list
  // stays hidden. Had one been given, its release would show a list that its owner had hidden.
  l->hide();
  l->ViderColonnes(true, r);
  EXPECT_FALSE(r) << "nil on a hidden list";
  EXPECT_FALSE(l->isVisible());
  l->show();
  // Without the masking request the list stays visible and the guard stays null.
  l->ViderColonnes(false, r);
  EXPECT_FALSE(r);
  EXPECT_TRUE(l->isVisible());
}

TEST_F(SkinListe, DispositionSelonLesBarres) {
  // Both bars (and the copy button): the corner is rounded.
  EXPECT_EQ(Geometrie(&l->Liste()), QRect(1, 1, 400 - 18, 300 - 1 - 17));
  EXPECT_TRUE(l->GetCoinsArrondis().Contient(akBasDroit));
  // The vertical bar takes the last 17 pixels of the width, 400 − 17 = 383, and stops above the
  // horizontal bar, 300 − 17 = 283. The inner list keeps one pixel of frame on its left and top,
  // hence 400 − 1 − 17 = 382 by 282.
  EXPECT_EQ(Geometrie(&l->BarreVerticale()), QRect(383, 0, 17, 283));

  // The copy button sits in the vertical bar, so it is taken away, with the two counters, before
  // the list is asked for no bars at all.
  l->SetAvecBouton(blCopier, false);
  l->LibelleExtraction().SetVisible(false);
  l->LibelleSelection().SetVisible(false);
  l->SetScrollBars(ssNone);
  EXPECT_EQ(l->ScrollBars(), ssNone);
  EXPECT_FALSE(l->BarreVerticale().isVisible());
  // With no bar left, one pixel of frame remains on each side: 400 − 2 = 398 and 300 − 2 = 298.
  EXPECT_EQ(Geometrie(&l->Liste()), QRect(1, 1, 398, 298));
  EXPECT_EQ(l->GetCoinsArrondis(), TCoinsArrondis{}) << "no rounded corner without both bars";
  l->SetNombreTris(1);
  // The sort bar covers y = 1 to 13. One more pixel separates it from the inner list, which starts
  // at 1 + 13 + 1 = 15 and keeps 300 − 15 − 1 = 284 pixels of height.
  EXPECT_EQ(Geometrie(&l->Liste()), QRect(1, 15, 398, 284));
  EXPECT_EQ(Geometrie(l->BarreTri()), QRect(1, 1, 398, 13));

  l->SetScrollBars(ssVertical);
  EXPECT_EQ(l->ScrollBars(), ssVertical);
  // Under a sort bar the vertical bar starts at 14, just below it, and with no horizontal bar it
  // runs to the bottom edge: 300 − 14 = 286.
  EXPECT_EQ(Geometrie(&l->BarreVerticale()), QRect(383, 14, 17, 286));
  EXPECT_FALSE(l->GetCoinsArrondis().Contient(akBasDroit));
}

TEST_F(SkinListe, LargeurTotale) {
  // 1 + 5 × 60 + 4 lines + the bar's 17 (the inner list has no border).
  EXPECT_EQ(l->GetLargeurTotale(), 1 + 300 + 4 + 17);
  // The ideal width is the one that makes the total fill the list. Everything but column 2 takes
  // 322 − 60 = 262 pixels, so column 2 would need 400 − 262 = 138.
  EXPECT_EQ(l->GetLargeurColIdealeParNum(2), 400 + 60 - 322);
}

TEST_F(SkinListe, EchelleDesColonnesEtLignes) {
  Lignes(3);
  const int32_t h = l->Liste().RowHeight(1);
  // Numerator, then denominator: 60 × 3 / 2 = 90. The row height is compared using the same
  // integer division, so an odd height is expected rounded down.
  l->ChangerEchelle(3, 2);
  EXPECT_EQ(l->Liste().ColWidth(0), 90);
  EXPECT_EQ(l->Liste().RowHeight(1), h * 3 / 2);
  EXPECT_EQ(l->Liste().GetLargeurColParNom(u"E"), 90) << "the descriptions follow the grid";
}

TEST_F(SkinListe, NiveauxDeHautEnBas) {
  // The button without cumulation depends on the levels: asked for while there are none, the
  // property stays false and the bar makes no button.
  l->SetAvecBoutonSansCumul(true);
  EXPECT_FALSE(l->AvecBoutonSansCumul()) << "ignored without levels";
  EXPECT_EQ(l->BarreVerticale().SansCumul(), nullptr);
  l->SetNombreNiveaux(3);
  EXPECT_EQ(l->NiveauCourant(), 1);
  // Position and caption are gathered as pairs and sorted by y, so the check is on what is seen
  // from top to bottom and does not depend on the order of the Niveau indexes.
  std::vector<std::pair<int, UString>> boutons;
  for (int i = 0; i < 3; ++i) {
    TCvFlatBoutonImage* b = l->BarreVerticale().Niveau(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size(), QSize(15, 15));
    boutons.push_back({b->y(), b->Caption()});
  }
  std::sort(boutons.begin(), boutons.end());
  EXPECT_EQ(boutons[0].second, u"1");
  EXPECT_EQ(boutons[1].second, u"2");
  EXPECT_EQ(boutons[2].second, u"3");
  int clics = 0;
  QObject* LSender = nullptr;
  l->OnBoutonNiveauClick = [&](QObject* s) {
    ++clics;
    LSender = s;
  };
  // Niveau counts from 0 while NiveauCourant counts from 1, so index 1 selects level 2. The event
  // carries the skinned list as Sender, not the button or the bar.
  l->BarreVerticale().Niveau(1)->Click();  // captioned 2
  EXPECT_EQ(l->NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(LSender, l.get());
  // Asking for six levels leaves three, and an index past the last gives null. With no levels at
  // all the current level is 0, a value that no real level has.
  l->SetNombreNiveaux(6);
  EXPECT_EQ(l->NombreNiveaux(), 3);
  EXPECT_EQ(l->BarreVerticale().Niveau(3), nullptr);
  l->SetNombreNiveaux(0);
  EXPECT_EQ(l->NiveauCourant(), 0);
  EXPECT_EQ(l->BarreVerticale().Niveau(0), nullptr);
}

TEST_F(SkinListe, BoutonsEtSaisieEnCours) {
  l->SetAvecBouton(blCrayon, true);
  l->SetAvecBouton(blCle, true);
  EXPECT_TRUE(l->AvecBouton(blCrayon));
  int crayon = 0;
  l->OnBoutonCrayonClick = [&](QObject* s) {
    EXPECT_EQ(s, l.get());
    ++crayon;
  };
  TCvFlatBoutonImage* b = l->BarreVerticale().Bouton(blCrayon);
  // The pencil works as a push button: its event runs inside Click, and it is up again when Click
  // returns.
  b->Click();
  EXPECT_EQ(crayon, 1);
  EXPECT_FALSE(b->EstEnfonce()) << "released after its event";
  // While an input is in progress the click still reaches the button, but the list does not pass
  // it on, so the counter stays at 1.
  SetTestSaisieActive([] { return true; });
  b->Click();
  EXPECT_EQ(crayon, 1) << "no pencil during an input";
  SetTestSaisieActive({});
  // The key then the pencil, 5 pixels apart.
  EXPECT_EQ(l->BarreVerticale().Bouton(blCle)->geometry(), QRect(1, 1, 15, 15));
  // The key occupies y = 1 to 15; with 5 pixels between them the pencil starts at 1 + 15 + 5 = 21.
  // The order in the bar is fixed by the kind of button, since the pencil was added first here.
  EXPECT_EQ(b->geometry(), QRect(1, 21, 15, 15));
  // Once taken away the button is no longer given by the bar, so b is not used past this point.
  l->SetAvecBouton(blCrayon, false);
  EXPECT_FALSE(l->AvecBouton(blCrayon));
  EXPECT_EQ(l->BarreVerticale().Bouton(blCrayon), nullptr);
}

TEST_F(SkinListe, AscenseurVertical) {
  Lignes(3);
  QScrollBar* v = l->BarreVerticale().Ascenseur();
  EXPECT_FALSE(v->isEnabled()) << "every row fits";
  Lignes(100);
  EXPECT_TRUE(v->isEnabled());
  // The thumb at the bottom, then a page up still scrolls.
  v->triggerAction(QAbstractSlider::SliderToMaximum);
  // Qt does nothing when the thumb is set to the position it already has, so the move is also
  // handed to the bar's Action directly; the list is then sure to have been told about the bottom
  // position.
  v->setSliderPosition(v->maximum());
  l->BarreVerticale().Action(QAbstractSlider::SliderMove);
  const int32_t LBas = l->Liste().TopLeft().Y;
  EXPECT_EQ(LBas, l->Liste().MaxTopLeft().Y);
  v->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_LT(l->Liste().TopLeft().Y, LBas);
  // AscenseurVertical here is the function that works out the bar's state from the list. Comparing
  // with it checks that the thumb was put back in step after the page up.
  EXPECT_EQ(v->value(), AscenseurVertical(l->Liste()).Position);
  // A line down from the top moves one row.
  l->Liste().DeplacerTopLeft(0, 1);
  v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(l->Liste().TopLeft().Y, 2);
}

// One column wider than the list: the horizontal bar works on the inner
// list's pixel offset (range the column's width, thumb = offset).
TEST(SkinListeUneColonne, AscenseurHorizontalEnPixels) {
  // This test does not use the fixture, so it has to start the application itself before making
  // the list on the stack.
  essai::ApplicationQt();
  TCvSkinListe l;
  l.Liste().AjouterColonneProc(u"Texte", 1000, {}, {}, {}, {}, {});
  // The single column must scroll, so no column may be fixed; the page is then the whole client
  // width, as checked below.
  l.SetFixedCols(0);
  l.resize(400, 200);
  l.show();
  QApplication::processEvents();
  ASSERT_EQ(l.ColCount(), 1);
  TKiVStringList& i = l.Liste();
  QScrollBar* h = l.BarreHorizontale().Ascenseur();
  const int32_t LLargeur = i.CalculerGeometrie().LargeurUtile;
  ASSERT_GT(LLargeur, 0);
  EXPECT_EQ(h->pageStep(), i.LargeurClient()) << "no fixed column: the page is the whole width";
  EXPECT_GE(h->maximum(), i.MaxDefilementHorizontal()) << "the thumb reaches the column's end";
  EXPECT_TRUE(h->isEnabled());

  // A line to the right: one width of "0", the thumb on the offset.
  h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The width of "0" depends on the font, so the step is only required to be positive and the same
  // in the offset and in the thumb.
  const int32_t LLigne = i.DecalageHorizontal();
  EXPECT_GT(LLigne, 0);
  EXPECT_EQ(h->value(), LLigne);
  // A thumb drag sets the offset to the pixel position.
  h->setSliderPosition(250);
  EXPECT_EQ(i.DecalageHorizontal(), 250);
  // A page to the right, then back: a client width each way.
  h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A page adds one client width and stops where the column's right end meets the list's right
  // edge. With a width of 382, for example, 250 + 382 = 632 is cut to 1000 − 382 = 618.
  EXPECT_EQ(i.DecalageHorizontal(), std::min(250 + LLargeur, 1000 - LLargeur));
  h->triggerAction(QAbstractSlider::SliderPageStepSub);
  // The page back starts from the offset already cut, not from 250 plus a page. With the same
  // width of 382 it gives 618 − 382 = 236, and it would stop at 0 if the result were negative.
  EXPECT_EQ(i.DecalageHorizontal(),
            std::max(std::min(250 + LLargeur, 1000 - LLargeur) - LLargeur, 0));
  // The offset moved from elsewhere (keyboard, wheel) carries the thumb along.
  i.SetDecalageHorizontal(600);
  EXPECT_EQ(h->value(), 600);
  // The thumb at its last position shows the column's end.
  h->setSliderPosition(h->maximum());
  EXPECT_EQ(i.DecalageHorizontal(), i.MaxDefilementHorizontal());
  // At the end a line to the right sends nothing more.
  i.SetDecalageHorizontal(1000);
  const int32_t LFin = i.DecalageHorizontal();
  EXPECT_EQ(LFin, 1000 - LLargeur);
  h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(i.DecalageHorizontal(), LFin);
  EXPECT_EQ(h->value(), LFin);
  // A column that fits disables the bar.
  i.SetLargeurColParNum(1, 100);
  EXPECT_FALSE(h->isEnabled());
}

TEST_F(SkinListe, ZoneLibre) {
  Lignes(3);
  l->LibelleZoneLibre().SetCaption(u"Aucun autre élément");
  l->LibelleZoneLibre().SetVisible(true);
  QWidget* p = l->LibelleZoneLibre().Panneau();
  EXPECT_TRUE(p->isVisible());
  // The free rectangle is in the coordinates of the inner list's viewport, whereas the panel is
  // placed in those of the skinned list. Without this shift the comparison would be off by the
  // inner list's position.
  const QPoint o = l->Liste().viewport()->mapTo(l.get(), QPoint(0, 0));
  const TRect r = l->RectangleZoneLibre();
  EXPECT_EQ(p->geometry(), QRect(r.Left + o.x(), r.Top + o.y(), r.Width(), r.Height()));
  // The label keeps 2 pixels from the panel on every side, hence 4 less in width and in height.
  EXPECT_EQ(l->LibelleZoneLibre().Label()->geometry(), QRect(2, 2, r.Width() - 4, r.Height() - 4));
  // An empty caption hides the panel although Visible is still true; giving a caption again is
  // enough to bring it back, without setting Visible a second time.
  l->LibelleZoneLibre().SetCaption(u"");
  EXPECT_FALSE(p->isVisible());
  l->LibelleZoneLibre().SetCaption(u"Fin");
  Lignes(13);  // the last row leaves room only at the top of the list
  // Row 1 is the first scrolling row under the title, so a top row of 2 means one row scrolled.
  // The message belongs to the unscrolled list and goes away even where the rows leave room.
  l->Liste().DeplacerTopLeft(0, 2);
  EXPECT_FALSE(p->isVisible()) << "scrolled down by one row";
}

TEST_F(SkinListe, HintsDesCellules) {
  Lignes(5);
  struct {
    const char* Cas;
    UString Texte;
    int32_t Ligne;  // grid row under the mouse
    bool Titres;
    bool Hint;
  } cas[] = {
      {"fits", u"abc", 1, false, false},
      {"wider than width − 4", UString(40, u'W'), 1, false, true},
      {"title row", UString(40, u'W'), 0, false, false},
      {"title row with AvecHintLignesFixes", UString(40, u'W'), 0, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // No row has this number, so a handler that was not called cannot be mistaken for one that was
    // asked about the title row, whose number is 0.
    int32_t LDemandee = -99;
    l->AvecHintLignesFixes = c.Titres;
    // The answer is the case's text whatever the cell. The column name arrives already filled, "B"
    // for grid column 1, and the handler could change it, as it is passed by reference.
    l->SurAccederHint = [&](QObject* s, int32_t, int32_t n, UString& ANom, int32_t&) {
      EXPECT_EQ(s, l.get());
      EXPECT_EQ(ANom, u"B");
      LDemandee = n;
      return c.Texte;
    };
    // Two cases in a row use the same cell, so the mouse first leaves the list. Otherwise the
    // second case could pass for a mouse that has not changed cell, and would ask for nothing.
    l->SuivreHint(1000, 1000, {});  // outside: forgotten
    const TRect rc = l->Liste().RectangleCellule(1, c.Ligne);
    l->SuivreHint(rc.Left + 5, rc.Top + 5, {});
    EXPECT_EQ(!l->HintCellule().empty(), c.Hint);
    if (c.Titres) {
      // The data-row number is the grid row minus the title rows plus one: 0 − 1 + 1 = 0 for the
      // single title row.
      EXPECT_EQ(LDemandee, 0) << "n = 0 for the last title row";
    }
    if (c.Hint) {
      // The cell is kept as the column's display position, counted from 1, and the grid row,
      // counted from 0: grid column 1 gives 2.
      EXPECT_EQ(l->CelluleHint(), (TPoint{2, c.Ligne}));
    }
  }
}

TEST_F(SkinListe, CopieDuBouton) {
  Lignes(2);
  EXPECT_TRUE(l->AvecBouton(blCopier));
  EXPECT_EQ(l->BarreVerticale().Bouton(blCopier)->Hint(), u"Copier la liste");
  // The button's text is the ordinary copy of the inner list with the skinned list as the Sender
  // of the image hints. Looking for "B2" then makes sure that the cells really drew and that two
  // empty copies were not compared.
  EXPECT_EQ(l->TexteCopie(), TexteCopieListe(l->Liste(), l.get()));
  EXPECT_NE(l->TexteCopie().find(u"B2"), UString::npos);

  struct TMulti : TObjetInterfacable, IGestionExportCSVMultiListes {
    TMulti() : TObjetInterfacable(true) {}
    UString TexteExportCSV(char16_t s) override { return UString(u"x") + s + u"y\r\n"; }
  };
  IPtr<IGestionExportCSVMultiListes> m(Nouveau<TMulti>());
  l->GestionExportCSVMultiListes = m.get();
  EXPECT_EQ(l->TexteCopie(), u"x\ty\r\n");
  // The list belongs to the fixture and outlives m, so the field is cleared while m still holds
  // the object.
  l->GestionExportCSVMultiListes = nullptr;
}

TEST_F(SkinListe, EvenementsAvecLaListeSkinneeCommeSender) {
  Lignes(50);
  QObject* s = nullptr;
  l->OnTopLeftChanged = [&](QObject* a) { s = a; };
  l->Liste().DeplacerTopLeft(0, 3);
  EXPECT_EQ(s, l.get());
  int infos = 0;
  l->SurAfficherInfos = [&](QObject* a) {
    EXPECT_EQ(a, l.get());
    ++infos;
  };
  // Fires the inner list's event by hand. The skinned list first brings its two counters up to
  // date, then calls its own handler; no row is selected, hence "0".
  l->Liste().SurAfficherInfos(l->Liste());
  EXPECT_EQ(infos, 1);
  EXPECT_EQ(l->LibelleExtraction().Caption(), u"50") << "data rows";
  EXPECT_EQ(l->LibelleSelection().Caption(), u"0");
}

// Every relay of the inner list's events, fired from the inner list: the
// skinned list's handler runs with the skinned list as Sender.
TEST_F(SkinListe, RelaisDesEvenementsDeLaListeInterieure) {
  // One relay to check: brancher sets a skinned-list handler that writes its Sender into the given
  // pointer, lancer fires the matching event from the inner list. The handlers with arguments
  // write the Sender only when the values arrive in their places.
  struct Relais {
    const char* nom;
    std::function<void(TCvSkinListe&, QObject*&)> brancher;
    std::function<void(TKiVStringList&)> lancer;
  };
  const TListCoord c{1, 1};
  const std::vector<Relais> cas = {
      {"OnClick", [](TCvSkinListe& s, QObject*& e) { s.OnClick = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.OnClick(i); }},
      {"OnDblClick",
       [](TCvSkinListe& s, QObject*& e) { s.OnDblClick = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.OnDblClick(i); }},
      {"OnMouseEnter",
       [](TCvSkinListe& s, QObject*& e) { s.OnMouseEnter = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.OnMouseEnter(i); }},
      {"OnMouseLeave",
       [](TCvSkinListe& s, QObject*& e) { s.OnMouseLeave = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.OnMouseLeave(i); }},
      {"OnRowHeightsChanged",
       [](TCvSkinListe& s, QObject*& e) { s.OnRowHeightsChanged = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.OnRowHeightsChanged(i); }},
      {"SurModification",
       [](TCvSkinListe& s, QObject*& e) { s.SurModification = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.SurModification(i); }},
      {"SurSuppression",
       [](TCvSkinListe& s, QObject*& e) { s.SurSuppression = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.SurSuppression(i); }},
      {"SurSauverPointeurs",
       [](TCvSkinListe& s, QObject*& e) { s.SurSauverPointeurs = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.SurSauverPointeurs(i); }},
      {"SurRestaurerPointeurs",
       [](TCvSkinListe& s, QObject*& e) { s.SurRestaurerPointeurs = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.SurRestaurerPointeurs(i); }},
      {"SurSelection",
       [](TCvSkinListe& s, QObject*& e) { s.SurSelection = [&e](QObject* a) { e = a; }; },
       [](TKiVStringList& i) { i.SurSelection(i); }},
      {"SurDeplacement",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurDeplacement = [&e](QObject* a, TMouseButton b, TShiftState, int32_t x, int32_t y) {
           // The two coordinates differ, and so does the button from the usual left one, so
           // arguments swapped or dropped on the way leave the Sender null and fail the case.
           if (b == mbRight && x == 3 && y == 4) e = a;
         };
       },
       [](TKiVStringList& i) { i.SurDeplacement(i, mbRight, 0, 3, 4); }},
      {"OnDrawCell",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnDrawCell = [&e](QObject* a, int32_t col, int32_t row, TRect&, TListKiVDrawState) {
           if (col == 2 && row == 3) e = a;
         };
       },
       [](TKiVStringList& i) {
         TRect r{0, 0, 10, 10};
         i.OnDrawCell(i, 2, 3, r, {});
       }},
      {"OnRowMoved",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnRowMoved = [&e](QObject* a, int32_t de, int32_t vers) {
           if (de == 1 && vers == 2) e = a;
         };
       },
       [](TKiVStringList& i) { i.OnRowMoved(i, 1, 2); }},
      {"OnColumnMoved",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnColumnMoved = [&e](QObject* a, int32_t de, int32_t vers) {
           if (de == 2 && vers == 1) e = a;
         };
       },
       [](TKiVStringList& i) { i.OnColumnMoved(i, 2, 1); }},
      {"OnSelectCell",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnSelectCell = [&e](QObject* a, int32_t, int32_t row, bool& ok) {
           // Refusing while lancer starts with ok = true shows that the relay passes the caller's
           // own variable, not a copy.
           ok = false;
           if (row == 2) e = a;
         };
       },
       [](TKiVStringList& i) {
         bool ok = true;
         i.OnSelectCell(i, 1, 2, ok);
         EXPECT_FALSE(ok) << "the answer goes back";
       }},
      {"OnPreTopLeftChanged",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnPreTopLeftChanged = [&e](QObject* a, TListCoord av, TListCoord ap) {
           if (av.Y == 1 && ap.Y == 4) e = a;
         };
       },
       [](TKiVStringList& i) {
         i.OnPreTopLeftChanged(i, TListCoord{1, 1}, TListCoord{1, 4});
       }},
      {"SurTailleColonneChangee",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurTailleColonneChangee = [&e](QObject* a, int32_t n) {
           if (n == 3) e = a;
         };
       },
       [](TKiVStringList& i) { i.SurTailleColonneChangee(i, 3); }},
      {"OnKiVHint",
       [](TCvSkinListe& s, QObject*& e) {
         s.OnKiVHint = [&e](QObject* a, int32_t, int32_t) {
           e = a;
           return UString(u"titre");
         };
       },
       [](TKiVStringList& i) { EXPECT_EQ(i.OnKiVHint(i, 1, 0), u"titre"); }},
      {"SurAccederInfoFantome",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurAccederInfoFantome = [&e](QObject* a, int32_t, int32_t) {
           e = a;
           return UString(u"fantome");
         };
       },
       [](TKiVStringList& i) { EXPECT_EQ(i.SurAccederInfoFantome(i, 1, 1), u"fantome"); }},
      {"SurParseur",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurParseur = [&e](QObject* a, const UString& t) {
           e = a;
           return t == u"ab" ? 7 : 0;
         };
       },
       [](TKiVStringList& i) { EXPECT_EQ(i.SurParseur(i, u"ab"), 7); }},
      {"SurCreation",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurCreation = [&e](QObject* a) {
           e = a;
           // True is the opposite of what this relay answers with no handler, so the result can
           // come from the handler alone. The cursor events below return true for the same reason.
           return true;
         };
       },
       [](TKiVStringList& i) { EXPECT_TRUE(i.SurCreation(i)); }},
      {"SurAccederAuPremier",
       [c](TCvSkinListe& s, QObject*& e) {
         s.SurAccederAuPremier = [&e, c](QObject* a, TListCoord x) {
           if (x.X == c.X && x.Y == c.Y) e = a;
           return true;
         };
       },
       [c](TKiVStringList& i) { EXPECT_TRUE(i.SurAccederAuPremier(i, c)); }},
      {"SurAvancer",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurAvancer = [&e](QObject* a, TListCoord) {
           e = a;
           return true;
         };
       },
       [c](TKiVStringList& i) { EXPECT_TRUE(i.SurAvancer(i, c)); }},
      {"SurRequeteCreation",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurRequeteCreation = [&e](QObject* a, TListCoord) {
           e = a;
           // The permission relays answer true when nobody is asked, so these handlers return
           // false to show that their answer is the one used.
           return false;
         };
       },
       [c](TKiVStringList& i) { EXPECT_FALSE(i.SurRequeteCreation(i, c)); }},
      {"SurRequeteModification",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurRequeteModification = [&e](QObject* a, TListCoord) {
           e = a;
           return false;
         };
       },
       [c](TKiVStringList& i) { EXPECT_FALSE(i.SurRequeteModification(i, c)); }},
      {"SurRequeteSuppression",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurRequeteSuppression = [&e](QObject* a, TListCoord) {
           e = a;
           return false;
         };
       },
       [c](TKiVStringList& i) { EXPECT_FALSE(i.SurRequeteSuppression(i, c)); }},
      {"SurRequeteSelection",
       [](TCvSkinListe& s, QObject*& e) {
         s.SurRequeteSelection = [&e](QObject* a, TListCoord) {
           e = a;
           return false;
         };
       },
       [c](TKiVStringList& i) { EXPECT_FALSE(i.SurRequeteSelection(i, c)); }},
  };
  for (const Relais& r : cas) {
    SCOPED_TRACE(r.nom);
    // Starts null for each case, so a relay that does not reach the handler fails on the Sender
    // and does not profit from the previous case.
    QObject* e = nullptr;
    r.brancher(*l, e);
    r.lancer(l->Liste());
    EXPECT_EQ(e, l.get());
  }
}

// The answers the relays give while the skinned list's handler is unassigned.
TEST_F(SkinListe, ReponsesDesRelaisSansGestionnaire) {
  TKiVStringList& i = l->Liste();
  const TListCoord c{1, 1};
  struct Reponse {
    const char* nom;
    std::function<int32_t()> lancer;
    int32_t attendu;
  };
  // The relays stay in place on the inner list with no handler behind them, so each needs an
  // answer of its own. Without one the cursor does not move and nothing is created, the parser
  // gives −1, the hint is empty, and the permissions are granted. Booleans are turned into 0 or 1
  // to share one table.
  const std::vector<Reponse> cas = {
      {"SurAccederAuPremier", [&] { return int32_t(i.SurAccederAuPremier(i, c)); }, 0},
      {"SurAvancer", [&] { return int32_t(i.SurAvancer(i, c)); }, 0},
      {"SurCreation", [&] { return int32_t(i.SurCreation(i)); }, 0},
      {"SurParseur", [&] { return i.SurParseur(i, u"x"); }, -1},
      {"OnKiVHint vide", [&] { return int32_t(i.OnKiVHint(i, 1, 0).empty()); }, 1},
      {"SurRequeteCreation", [&] { return int32_t(i.SurRequeteCreation(i, c)); }, 1},
      {"SurRequeteModification", [&] { return int32_t(i.SurRequeteModification(i, c)); }, 1},
      {"SurRequeteSuppression", [&] { return int32_t(i.SurRequeteSuppression(i, c)); }, 1},
      {"SurRequeteSelection", [&] { return int32_t(i.SurRequeteSelection(i, c)); }, 1},
  };
  for (const Reponse& r : cas) {
    SCOPED_TRACE(r.nom);
    EXPECT_EQ(r.lancer(), r.attendu);
  }
  // The edition events are the inner list's own: its defaults hold.
  EXPECT_FALSE(l->SurContinuerEdition());
  EXPECT_TRUE(i.TerminerCreation());
  // The accessor gives the inner list's event itself, by reference, so the assignment acts on the
  // inner list directly and the handler receives the list's model, not the skinned list as Sender.
  l->SurTerminerCreation() = [](TKiVColonnesModele&) { return false; };
  EXPECT_FALSE(i.TerminerCreation());
}

// Relays run after the skinned list's own work: a handler sees the layout
// and bars already in step.
TEST_F(SkinListe, RelaisApresLaDisposition) {
  Lignes(50);
  QScrollBar* v = l->BarreVerticale().Ascenseur();
  // No scroll bar maximum read here is −1, so the value also shows whether the handler ran.
  int32_t LMaxVu = -1;
  l->OnRowHeightsChanged = [&](QObject*) { LMaxVu = v->maximum(); };
  const int32_t LAvant = v->maximum();
  // The added height is found whole in the bar's maximum: 40 more pixels of row, 40 more of range.
  // The maximum is read inside the handler because after the call it would be right whatever the
  // order.
  l->Liste().SetRowHeight(3, l->Liste().RowHeight(3) + 40);
  EXPECT_EQ(LMaxVu, LAvant + 40) << "the vertical bar was ranged before the handler";
  int32_t LLargeurVue = -1;
  l->SurTailleColonneChangee = [&](QObject*, int32_t) {
    LLargeurVue = l->BarreHorizontale().Ascenseur()->maximum();
  };
  // Widening a column must push the total past the visible width, otherwise the bar's range would
  // stay trivial and the comparison would show nothing; the check on a maximum above 1 guards
  // this.
  l->Liste().SetColWidth(2, 300);
  EXPECT_EQ(LLargeurVue, AscenseurHorizontal(l->Liste()).PositionMax());
  EXPECT_GT(LLargeurVue, 1);
  // A width set by column number fires no column event: the bar follows all the same.
  l->SetLargeurColParNum(4, 400);
  EXPECT_EQ(l->BarreHorizontale().Ascenseur()->maximum(),
            AscenseurHorizontal(l->Liste()).PositionMax());
  EXPECT_GT(AscenseurHorizontal(l->Liste()).PositionMax(), LLargeurVue);
}

// Mouse presses, releases and moves over the inner list, and its key-downs,
// reach the skinned list's handlers in the inner list's client coordinates.
TEST_F(SkinListe, SourisEtClavierDeLaListeInterieure) {
  Lignes(20);
  QWidget* vp = l->Liste().viewport();
  std::vector<std::string> journal;
  // Checks the Sender and writes the event down as "name x,y", so the order, the number and the
  // coordinates of the events are all compared through the journal.
  auto Noter = [&](const char* t, QObject* s, int32_t x, int32_t y) {
    EXPECT_EQ(s, l.get());
    journal.push_back(std::string(t) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  l->OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState e, int32_t x, int32_t y) {
    EXPECT_EQ(b, mbLeft);
    EXPECT_TRUE(e & ssShift);
    Noter("down", s, x, y);
  };
  l->OnMouseUp = [&](QObject* s, TMouseButton, TShiftState, int32_t x, int32_t y) {
    Noter("up", s, x, y);
  };
  l->OnMouseMove = [&](QObject* s, TShiftState, int32_t x, int32_t y) { Noter("move", s, x, y); };
  QTest::mousePress(vp, Qt::LeftButton, Qt::ShiftModifier, QPoint(70, 50));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(70, 50));
  QTest::mouseMove(vp, QPoint(90, 60));
  // Exactly one entry per mouse action; as an ASSERT it also stops the test before the indexes
  // below could go past the end.
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal[0], "down 70,50");
  EXPECT_EQ(journal[1], "up 70,50");
  EXPECT_EQ(journal[2], "move 90,60");

  // A key the handler takes (Key := 0) never reaches the list.
  l->Liste().setFocus();
  l->Liste().SelectionnerLigne(1, 2);
  ASSERT_EQ(l->Liste().GetLigneSelectionnee(1), 2);
  uint16_t LVue = 0;
  l->OnKeyDown = [&](QObject* s, uint16_t& k, TShiftState) {
    EXPECT_EQ(s, l.get());
    LVue = k;
    // Setting the key to 0 through the reference marks it as used, so the inner list does not move
    // its selection and row 2 stays selected.
    k = 0;
  };
  QTest::keyClick(&l->Liste(), Qt::Key_Down);
  // The handler's key has 16 bits. The down arrow arrives as the low half of Qt's code, 0x01000015
  // giving 0x0015, whereas Return, checked below, arrives as VK_RETURN and not as the low half of
  // its Qt code.
  EXPECT_EQ(LVue, uint16_t(Qt::Key_Down & 0xFFFF));
  EXPECT_EQ(l->Liste().GetLigneSelectionnee(1), 2);
  l->OnKeyDown = [&](QObject*, uint16_t& k, TShiftState) { LVue = k; };
  QTest::keyClick(&l->Liste(), Qt::Key_Return);
  EXPECT_EQ(LVue, VK_RETURN);
  QTest::keyClick(&l->Liste(), Qt::Key_Down);
  EXPECT_EQ(l->Liste().GetLigneSelectionnee(1), 3) << "a key left alone moves the selection";
}

// The properties the skinned list republishes that do more than forward.
TEST_F(SkinListe, ProprietesRepubliees) {
  // ColCount lays the horizontal bar out again.
  l->SetColCount(2);
  EXPECT_EQ(l->BarreHorizontale().Ascenseur()->maximum(),
            AscenseurHorizontal(l->Liste()).PositionMax());
  EXPECT_EQ(l->ColCount(), 2);
  // The drag cursor goes to the skinned list and the inner list, the drag
  // mode to the inner list.
  l->SetDragCursor(-13);
  EXPECT_EQ(l->DragCursor(), -13);
  EXPECT_EQ(l->GlisserDeposer().DragCursor(), -13);
  l->SetDragMode(dmAutomatic);
  EXPECT_EQ(l->DragMode(), dmAutomatic);
  // DragMode reads back the inner list's mode. The skinned list's own drag object stays manual,
  // since it is the rows of the inner list that start a drag.
  EXPECT_EQ(l->GlisserDeposer().DragMode(), dmManual);
  // The creation labels are set one at a time.
  l->SetLibelleCreationCourt(u"court");
  l->SetLibelleCreationLong(u"long");
  EXPECT_EQ(l->Liste().LibelleCreationCourt(), u"court");
  EXPECT_EQ(l->Liste().LibelleCreationLong(), u"long");
  // Enabled is the inner list's.
  l->SetEnabled(false);
  EXPECT_FALSE(l->Liste().isEnabled());
  // Qt disables the children of a disabled widget, so the skinned list has to stay enabled for its
  // bars and buttons not to be disabled along with the inner list.
  EXPECT_TRUE(l->isEnabled());
  // The top row moves the inner list and the vertical bar.
  Lignes(100);
  l->SetTopRow(10);
  EXPECT_EQ(l->TopRow(), 10);
  EXPECT_EQ(l->BarreVerticale().Ascenseur()->value(), AscenseurVertical(l->Liste()).Position);
}

TEST_F(SkinListe, GlisserDeposerDesPartiesVersLaListe) {
  struct {
    QWidget* Sender = nullptr;
    QWidget* Source = nullptr;
    QPoint Point;
  } vu;
  l->GlisserDeposer().SetOnDragOver(
      [&](QWidget* s, QWidget* src, int32_t x, int32_t y, TDragState, bool& a) {
        vu = {s, src, QPoint(x, y)};
        // Accepts the drag as soon as a source is given; DragOver returns this answer to the
        // caller, which shows that it comes back from the skinned list's handler.
        a = src != nullptr;
      });
  int depots = 0;
  l->GlisserDeposer().OnDragDrop = [&](QWidget* s, QWidget* src, int32_t x, int32_t y) {
    ++depots;
    vu = {s, src, QPoint(x, y)};
  };
  // A row of the inner list dragged over its own vertical bar.
  TGlisserDeposer* g = TGlisserDeposer::De(&l->BarreVerticale());
  ASSERT_NE(g, nullptr);
  // The point is given in the bar's coordinates and must reach the handler in those of the skinned
  // list: with the bar at (383, 0), (2, 30) becomes (385, 30).
  EXPECT_TRUE(g->DragOver(&l->Liste(), {2, 30}, dsDragMove));
  EXPECT_EQ(vu.Sender, l.get());
  EXPECT_EQ(vu.Source, l.get()) << "a source inside the list is the list";
  EXPECT_EQ(vu.Point, l->BarreVerticale().mapTo(l.get(), QPoint(2, 30)));
  // A source from elsewhere stays itself.
  QWidget ailleurs;
  TGlisserDeposer ga(&ailleurs);
  TGlisserDeposer* gl = TGlisserDeposer::De(&l->Liste());
  ASSERT_NE(gl, nullptr);
  EXPECT_TRUE(gl->DragDrop(&ailleurs, {5, 5}));
  EXPECT_EQ(depots, 1);
  EXPECT_EQ(vu.Source, &ailleurs);
  EXPECT_EQ(vu.Point, QPoint(6, 6)) << "the inner list stands at (1, 1)";
}

TEST_F(SkinListe, DeplacementEtCouleursDuFantome) {
  Lignes(3);
  TKiVStringList& i = l->Liste();
  TKiVOptions o = i.KiVOptions();
  o.Inclure(AvecDeplacement);
  i.SetKiVOptions(o);
  EXPECT_TRUE(i.RequeteDeplacement({1, 1})) << "true when unassigned";
  QWidget parent;
  l->setParent(&parent);
  // A hidden parent refuses the move before any handler is asked, so the row cannot be dragged
  // even though the list itself allows it.
  parent.hide();
  EXPECT_FALSE(i.RequeteDeplacement({1, 1})) << "a hidden parent";
  parent.show();
  // Changing a widget's parent hides it in Qt, so the list has to be shown again, not just its new
  // parent.
  l->show();
  int demandes = 0;
  l->SurRequeteDeplacement = [&](QObject* s, TListCoord) {
    EXPECT_EQ(s, l.get());
    ++demandes;
    return false;
  };
  EXPECT_FALSE(i.RequeteDeplacement({1, 1}));
  EXPECT_EQ(demandes, 1);

  // Over the inner list's client: its selection colour, white text.
  QCursor::setPos(i.viewport()->mapToGlobal(QPoint(10, 10)));
  // The colours depend on where the mouse pointer is. On a platform that cannot place it, the rest
  // would check nothing, so the test is skipped at this point.
  if (!i.viewport()->rect().contains(i.viewport()->mapFromGlobal(QCursor::pos())))
    GTEST_SKIP() << "this platform does not move the mouse pointer";
  // Both colours start with values that differ from the expected ones, so a handler that changes
  // neither would be noticed.
  TColor fond = clRed, forme = clBlack;
  i.SurAccederCouleursFantome(i, fond, forme);
  EXPECT_EQ(fond, i.CouleurSelection());
  EXPECT_EQ(forme, clWhite);
  // Outside: the list's own choice (red for a deletion) stands.
  QCursor::setPos(i.viewport()->mapToGlobal(QPoint(-50, -50)));
  fond = clRed;
  i.SurAccederCouleursFantome(i, fond, forme);
  EXPECT_EQ(fond, clRed);
  // A Qt parent deletes its children, while this list belongs to the fixture's pointer; it leaves
  // the parent before the parent goes out of scope, or it would be deleted twice.
  l->setParent(nullptr);
}

// Runs AAction on the next menu that opens, then closes it when still open.
void PendantMenuListe(std::function<void(QMenu&)> AAction) {
  // A popup menu runs its own event loop and the caller waits until it closes. The timer therefore
  // has to be armed before the menu is asked for, and it fires inside that loop.
  QTimer::singleShot(0, [AAction] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A request that is refused opens no menu and leaves its timer waiting for the next event
    // loop, so finding no popup is a normal case.
    if (!m) return;
    AAction(*m);
    // The action may have closed the menu already; it is closed here only if it is still the
    // active popup, so the waiting caller gets control back.
    if (QApplication::activePopupWidget() == m) m->close();
  });
}

TEST_F(SkinListe, MenuContextuel) {
  Lignes(5);
  l->Liste().AjouterLigneSelectionnee(2);
  std::vector<std::string> journal;
  TCvSkinPopupMenu* m = l->GetMenuContextuel();
  EXPECT_EQ(l->GetMenuContextuel(), m) << "made once";
  m->Items().Ajouter(u"Ouvrir", [&](TMenuItem&) { journal.push_back("Ouvrir"); });
  m->OnInitBeforePopup = [&](TCvPopupMenu&) { journal.push_back("menu"); };
  // Sends a context menu request placed over a row's cell and returns whether the list took it.
  // The row is a grid row, equal to the data-row number with one title row.
  auto Demander = [&](int32_t ALigne,
                      QContextMenuEvent::Reason ARaison = QContextMenuEvent::Mouse) {
    const TRect rc = l->Liste().RectangleCellule(1, ALigne);
    // The event is sent to the skinned list, so the point, found in the inner viewport, is first
    // mapped to the skinned list's coordinates.
    const QPoint p = l->Liste().viewport()->mapTo(l.get(), QPoint(rc.Left + 3, rc.Top + 3));
    QContextMenuEvent e(ARaison, p, l->mapToGlobal(p));
    PendantMenuListe([](QMenu& w) { w.close(); });
    QApplication::sendEvent(l.get(), &e);
    return e.isAccepted();
  };
  EXPECT_FALSE(Demander(3)) << "an unselected row: left to the platform";
  EXPECT_TRUE(journal.empty());
  Demander(2);
  EXPECT_EQ(journal, std::vector<std::string>{"menu"}) << "over the selected row";
  journal.clear();
  // From the keyboard the point does not count: the same unselected row that was refused to the
  // mouse now gets the menu.
  Demander(3, QContextMenuEvent::Keyboard);
  EXPECT_EQ(journal, std::vector<std::string>{"menu"}) << "from the keyboard";
  journal.clear();
  l->OnContextPopup = [&](QObject* s, int32_t, int32_t) {
    EXPECT_EQ(s, l.get());
    journal.push_back("page");
    // Returning true says that the page has dealt with the request: it is accepted and the list's
    // own menu does not open, so "menu" is missing from the journal.
    return true;
  };
  EXPECT_TRUE(Demander(2));
  EXPECT_EQ(journal, std::vector<std::string>{"page"});
}

TEST_F(SkinListe, CompteurAutosize) {
  TInfosLibelle& e = l->LibelleExtraction();
  EXPECT_EQ(e.Width(), 50);
  e.SetAutosize(true);
  const int32_t LSans = e.Width();
  e.SetCaption(u"123456");
  EXPECT_GT(e.Width(), LSans);
  const int32_t LAvec = e.Width();
  e.SetWidth(5);
  EXPECT_EQ(e.Width(), LAvec) << "Width ignored with Autosize";
  // The width is worked out in two ways: a caption set under Autosize adds 10 pixels of room,
  // switching Autosize on does not. A width of 60 after the caption thus becomes 50 after off and
  // on, with the same text.
  e.SetAutosize(false);
  e.SetAutosize(true);
  EXPECT_EQ(e.Width(), LAvec - 10) << "turning Autosize on: no 10 pixels";
}

TEST_F(SkinListe, CouleursOlivepuisCellesDuSkin) {
  const TJeuxCouleurs o = JeuCouleursOlive();
  // With no skin given, the list starts in the Olive set, both in its own colour and in those it
  // hands to the inner list.
  EXPECT_EQ(l->Liste().FixedColor(), o.CouleurLight);
  EXPECT_EQ(l->Liste().CouleurTexteFixe(), o.CouleurFoncee);
  EXPECT_EQ(l->Color(), o.CouleurMoyen1);
  // The columns see the list as their skinned owner.
  EXPECT_EQ(ListeSkinneeProprietaire(&l->Liste()),
            static_cast<IListeSkinneeProprietaire*>(l.get()));
  EXPECT_EQ(l->SkinDataListe(), nullptr);

  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  l->SetCvSkinData(LSkin.get());
  l->CvSkinInformations().InitSiNecessaire();
  const TJeuxCouleurs s = JeuCouleursSouris();
  EXPECT_EQ(l->Liste().FixedColor(), s.CouleurLight);
  EXPECT_EQ(l->Liste().CouleurLignes(), s.CouleurMoyen1);
  EXPECT_EQ(l->Liste().CreateColor(), clWhite);
  EXPECT_EQ(l->SkinDataListe(), LSkin.get());
  // The copy button's picture now comes recoloured from the skin.
  EXPECT_NE(LSkin->GetImage(u"CopierPourListe"), nullptr);
  // The skin is a local variable and the list still holds its address, so the list is destroyed
  // first instead of waiting for the end of the fixture.
  l.reset();
}

// The pictures of the cursors and buttons, drawn in "Olive", come recoloured
// from the skin once it is applied, and back to the drawn ones when the skin
// is taken away, so none points into a skin that is then freed.
TEST_F(SkinListe, ImagesRecoloreesPourLeSkinPuisRendues) {
  l->SetNombreTris(1);
  TCurseurTri* c = l->Curseur(1);
  const TBitmap* LOlive = c->Image();
  ASSERT_NE(LOlive, nullptr);
  // Copies the pixels out, width times height of them, so that pictures are compared by content,
  // whereas the checks on Image() compare addresses.
  auto Pixels = [](const TBitmap& b) {
    return std::vector<uint32_t>(b.Pixels(), b.Pixels() + size_t(b.Width()) * size_t(b.Height()));
  };
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  l->SetCvSkinData(LSkin.get());
  ASSERT_NE(c->Image(), nullptr);
  EXPECT_EQ(c->Image(), LSkin->GetImage(u"TriCurseur"));
  TBitmap LAttendu;
  // The expected picture is made apart, by recolouring a copy of the drawn one with the skin.
  // Working on a copy matters: the original is compared again below.
  LAttendu.Assign(*LOlive);
  ASSERT_TRUE(LSkin->ChangerCouleursImages(LAttendu, JeuCouleursOlive(), false));
  EXPECT_EQ(Pixels(*c->Image()), Pixels(LAttendu)) << "recoloured from Olive to the skin's set";
  // Guards the check above: if recolouring changed nothing, the two pictures would match without
  // proving anything.
  EXPECT_NE(Pixels(*c->Image()), Pixels(*LOlive));
  // A level button made after the skin takes its picture from it too.
  l->SetNombreNiveaux(2);
  EXPECT_NE(LSkin->GetImage(u"CumulLight"), nullptr);

  // The list must let go of the skin's pictures before the skin is freed just below. The grab then
  // paints all the parts, which would read any picture still pointing into it.
  l->ResetSkinData(true);
  EXPECT_EQ(c->Image(), LOlive) << "the drawn picture again, loaded once";
  LSkin.reset();
  const QImage LGrab = l->grab().toImage();
  EXPECT_FALSE(LGrab.isNull());
}

// --- Sort cursors ---

class SkinListeTris : public SkinListe {
 protected:
  void SetUp() override {
    SkinListe::SetUp();
    Lignes(5);
    l->SurTrierColonnes = [this](QObject* s, TypeTrisChanges c) { Noter('T', s, c); };
    l->SurInverserTri = [this](QObject* s, TypeTrisChanges c) { Noter('I', s, c); };
  }
  void Noter(char t, QObject* s, TypeTrisChanges c) {
    EXPECT_EQ(s, l.get());
    std::string x(1, t);
    for (TypeTris i : {1, 2})
      if (c.Contient(i)) x += char('0' + i);
    journal.push_back(x);
  }
  // The sort bar's x over the middle of a column.
  int Milieu(const char16_t* ANom) const { return l->XColonne(ANom) + 30; }
  // Drags a cursor by the mouse to the middle of a column.
  void Glisser(TypeTris t, const char16_t* ANom) {
    TCurseurTri* c = l->Curseur(t);
    const QPoint depart(c->LargeurImage() / 2, c->height() / 2);
    QTest::mousePress(c, Qt::LeftButton, {}, depart);
    // The target is known in the sort bar's coordinates, while the event needs those of the
    // cursor, which is a child of the bar.
    const QPoint arrivee = c->mapFromParent(QPoint(Milieu(ANom), c->y() + depart.y()));
    // A drag move has no button changing but the left one held, so the event is built by hand with
    // both stated.
    QMouseEvent m(QEvent::MouseMove, arrivee, c->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                  {});
    QApplication::sendEvent(c, &m);
    // The cursor may have followed the mouse, which shifts its coordinates, so the same target is
    // mapped again and not taken from arrivee.
    QTest::mouseRelease(c, Qt::LeftButton, {},
                        c->mapFromParent(QPoint(Milieu(ANom), c->y() + depart.y())));
  }
  std::vector<std::string> journal;
};

TEST_F(SkinListeTris, NombreTris) {
  l->SetNombreTris(3);
  // There are two cursors at most: a request for three gives two.
  EXPECT_EQ(l->NombreTris(), 2);
  EXPECT_TRUE(l->BarreTri()->isVisible());
  EXPECT_TRUE(l->Curseur(2)->isVisible());
  // The sort bar is 13 pixels high and the cursor keeps one pixel above and below: 13 − 2 = 11.
  EXPECT_EQ(l->Curseur(1)->height(), 11) << "the bar's height − 2";
  ASSERT_NE(l->MenuTri(), nullptr);
  EXPECT_EQ(l->MenuTri()->Items().Items(0).Caption, u"Trier");
  l->SetNombreTris(0);
  EXPECT_FALSE(l->BarreTri()->isVisible());
  EXPECT_FALSE(l->Curseur(1)->isVisible());
  EXPECT_FALSE(l->Curseur(2)->isVisible());
}

TEST_F(SkinListeTris, GlisserSurLAutreCurseurPuisRevenir) {
  l->SetNombreTris(2);
  l->SetNomColParNumTri(1, u"A");
  l->SetNomColParNumTri(2, u"C");
  // Placing the cursors may itself have written events; the journal is emptied so that it holds
  // the drags alone.
  journal.clear();
  // The cursor's image centred over its column.
  EXPECT_EQ(l->Curseur(2)->x(), l->XColonne(u"C") + (60 - l->Curseur(2)->LargeurImage()) / 2);
  // Dropped on a column that already has a cursor, the two swap columns, so two cursors never
  // share one; a single event names both, "T12".
  Glisser(1, u"C");
  EXPECT_EQ(l->GetNomColParNumTri(1), u"C");
  EXPECT_EQ(l->GetNomColParNumTri(2), u"A");
  EXPECT_EQ(journal, std::vector<std::string>{"T12"});
  journal.clear();
  Glisser(1, u"D");
  // The second drag ends on the column the cursor already has, which inverts the sort instead of
  // moving it.
  Glisser(1, u"D");
  EXPECT_EQ(journal, (std::vector<std::string>{"T1", "I1"}));
  journal.clear();
  SetTestSaisieActive([] { return true; });
  Glisser(1, u"B");
  EXPECT_EQ(l->GetNomColParNumTri(1), u"D") << "no drag during an input";
  EXPECT_TRUE(journal.empty());
}

TEST_F(SkinListeTris, MasquerLaColonneDUnCurseur) {
  l->SetNombreTris(2);
  l->SetNomColParNumTri(1, u"A");
  l->SetNomColParNumTri(2, u"C");
  journal.clear();
  l->Liste().SetColVisibleParNom(u"C", false);
  l->Disposer();
  // A cursor cannot stay on a hidden column. Cursor 2 goes to B, the free visible column just
  // before C, and the change is announced as a sort of that cursor alone.
  EXPECT_EQ(l->GetNomColParNumTri(2), u"B");
  EXPECT_EQ(journal, std::vector<std::string>{"T2"});
}

TEST_F(SkinListeTris, DeuxCurseursEtLeMenu) {
  l->SetNombreTris(2);
  l->SetNomColParNumTri(1, u"A");
  l->SetNomColParNumTri(2, u"C");
  l->SetLibelleParNumTri(1, u"Nom");
  journal.clear();
  ASSERT_NE(l->MenuTri(), nullptr);
  EXPECT_EQ(l->MenuTri()->Items().Items(0).Caption, u"Nom");
  EXPECT_EQ(l->MenuTri()->Items().Items(1).Caption, u"Trier") << "an empty label";
  // A click over E, then the second item: cursor 2 goes to E.
  PendantMenuListe([](QMenu& w) {
    ASSERT_EQ(w.actions().size(), 2);
    // With two cursors a click on the bar cannot tell which one is meant, so a menu asks, with one
    // item per cursor in cursor order; the second item is chosen here from the keyboard.
    w.setActiveAction(w.actions()[1]);
    QTest::keyClick(&w, Qt::Key_Return);
  });
  // The first argument, in the sort bar's coordinates, picks the column; the second, on the
  // screen, is for the menu. The call returns once the menu has closed, so the results can be read
  // at once.
  l->ClicBarreTri(Milieu(u"E"), l->BarreTri()->mapToGlobal(QPoint(Milieu(u"E"), 5)));
  EXPECT_EQ(l->GetNomColParNumTri(2), u"E");
  EXPECT_EQ(journal, std::vector<std::string>{"T2"});
}

TEST_F(SkinListeTris, UnCurseurEtLaBarre) {
  l->SetNombreTris(1);
  // With a single cursor there is no choice to offer: the click moves it straight away, no menu
  // opens, and the screen point can stay empty. A second click on the same column inverts the
  // sort.
  l->ClicBarreTri(Milieu(u"B"), {});
  EXPECT_EQ(l->GetNomColParNumTri(1), u"B");
  l->ClicBarreTri(Milieu(u"B"), {});
  EXPECT_EQ(journal, (std::vector<std::string>{"T1", "I1"}));
}

// The test page: 8 rows and room under them, both bars, key, pencil, bin,
// copy, three levels, the counters, two sort cursors, a free-zone message.
TEST_F(SkinListe, PageDEssai) {
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  l->SetCvSkinData(LSkin.get());
  l->resize(420, 300);
  for (TBoutonListe b : {blCle, blCrayon, blPoubelle}) l->SetAvecBouton(b, true);
  l->SetNombreNiveaux(3);
  l->SetAvecBoutonSansCumul(true);
  l->SetNombreTris(2);
  l->SetNomColParNumTri(1, u"B");
  l->SetNomColParNumTri(2, u"D");
  l->SetLibelleParNumTri(1, u"1");
  l->SetLibelleParNumTri(2, u"2");
  Lignes(8);
  l->Liste().AjouterLigneSelectionnee(2);
  // Adding a selected row does not by itself guarantee fresh counters here, so the event that
  // updates them is fired by hand before they are read and grabbed.
  l->Liste().SurAfficherInfos(l->Liste());
  l->LibelleZoneLibre().SetCaption(u"Aucun autre élément");
  l->LibelleZoneLibre().SetVisible(true);
  QApplication::processEvents();
  EXPECT_TRUE(l->LibelleZoneLibre().Panneau()->isVisible());
  EXPECT_EQ(l->LibelleExtraction().Caption(), u"8");
  EXPECT_EQ(l->LibelleSelection().Caption(), u"1");
  const QImage LImage = l->grab().toImage();
  ASSERT_FALSE(LImage.isNull());
  const QString LDossier = QString::fromStdString(
      essai::CheminConstruction(TESSARON_DOSSIER_ESSAI).string() + "/artefacts");
  // Saving an image does not create its folder, so the folder is made first; nothing happens when
  // it is already there.
  QDir().mkpath(LDossier);
  EXPECT_TRUE(LImage.save(LDossier + "/liste-skinnee.png"));
  // As the skin is local to the test, the list goes before it.
  l.reset();
}

}  // namespace
}  // namespace tessaron
