// The owner-drawn check box: its state cycle and events, its keys, mouse and
// accelerator, its automatic size, its drawing (enabled, disabled,
// undetermined, pressed, focused, right to left) and the skinned box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"

namespace tessaron {
namespace {

// Measures in the box's own font, as its sizing does.
struct MesuresCaseACocher {
  // Nothing is drawn in the bitmap: a single pixel is enough to lend a canvas whose font the
  // measures use.
  explicit MesuresCaseACocher(const TFont& AFont) : FBitmap(1, 1) {
    FBitmap.Canvas().Font() = AFont;
  }
  // The height of a "W" rather than of the caption, so that the expected height also holds for an
  // empty caption.
  int32_t HauteurW() { return FBitmap.Canvas().TextHeight(u"W"); }
  int32_t Largeur(UStringView ATexte) { return FBitmap.Canvas().TextWidth(ATexte); }
  TBitmap FBitmap;
};

// A mouse event of AType with the left button at (x, y) sent to AControle.
void SourisCaseACocher(QWidget* AControle, QEvent::Type AType, int x = 4, int y = 4) {
  // Qt leaves the button just released out of the held ones, while a press or a double click
  // includes it.
  const Qt::MouseButtons LTenus =
      AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(AType, QPointF(x, y), AControle->mapToGlobal(QPointF(x, y)), Qt::LeftButton, LTenus,
                Qt::NoModifier);
  // Sent straight to the control, without a search for the widget under the point: a release at a
  // place outside the box still reaches it. The event is handled before the call returns, so the
  // caller can check the result at once.
  QApplication::sendEvent(AControle, &e);
}

// A copy of the whole drawing, row after row, so that two drawings can be compared with ==.
std::vector<uint32_t> PixelsCaseACocher(TBitmap& ABitmap) {
  const uint32_t* p = ABitmap.Pixels();
  return std::vector<uint32_t>(p, p + size_t(ABitmap.Width()) * size_t(ABitmap.Height()));
}

// The darkest pixel (by the sum of its channels) from column AX0 on.
TColor EncreCaseACocher(TBitmap& ABitmap, int32_t AX0) {
  // White is the starting point: an area with nothing darker gives clWhite.
  TColor LSombre = clWhite;
  auto Somme = [](TColor c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF); };
  for (int32_t x = AX0; x < ABitmap.Width(); ++x)
    for (int32_t y = 0; y < ABitmap.Height(); ++y) {
      const TColor p = essai::CouleurPixel(ABitmap, x, y);
      if (Somme(p) < Somme(LSombre)) LSombre = p;
    }
  return LSombre;
}

// Each channel within 16 of the other's.
bool ProcheCaseACocher(TColor a, TColor b) {
  // The shifts pick the three channels one by one and the bits above them are ignored. 0x101010 is
  // still close to black (16 apart in each), 0x000011 is not (17).
  for (int d : {0, 8, 16})
    if (std::abs(int((a >> d) & 0xFF) - int((b >> d) & 0xFF)) > 16) return false;
  return true;
}

// A box whose OnClick calls are counted.
struct CaseComptee {
  CaseComptee() {
    // Qt needs its application object before a widget is built, which is why the box is a pointer
    // filled here and not a plain member.
    essai::ApplicationQt();
    Case = std::make_unique<TCvCustomCheckBox>();
    // The handler keeps this: the structure must stay in place as long as its box can click.
    Case->OnClick = [this](QObject* s) {
      EXPECT_EQ(s, Case.get());
      ++Clics;
    };
  }
  std::unique_ptr<TCvCustomCheckBox> Case;
  int Clics = 0;
};

// A new box is unchecked, so each list begins with the state that follows cbUnchecked and ends
// back on it. The undetermined state comes before the checked one, and only with AllowGrayed.
TEST(CaseACocher, UnClicParcourtLesEtatsEtAvertitAChaqueFois) {
  struct Cas {
    bool AllowGrayed;
    std::vector<TCheckBoxState> Etats;  // after each click
  };
  for (const Cas& LCas :
       {Cas{true, {cbGrayed, cbChecked, cbUnchecked}}, Cas{false, {cbChecked, cbUnchecked}}}) {
    CaseComptee b;
    b.Case->SetAllowGrayed(LCas.AllowGrayed);
    int n = 0;
    for (TCheckBoxState LEtat : LCas.Etats) {
      b.Case->Click();
      ++n;
      EXPECT_EQ(b.Case->State(), LEtat) << LCas.AllowGrayed << " clic " << n;
      // The undetermined state counts as not checked.
      EXPECT_EQ(b.Case->Checked(), LEtat == cbChecked);
      EXPECT_EQ(b.Clics, n);
    }
  }
}

// From cbGrayed, Checked() is already false, yet SetChecked(false) still moves the state to
// cbUnchecked and fires OnClick once. A test on Checked() alone would miss that change.
TEST(CaseACocher, CheckedNeDeclencheRienSansChangementSaufDepuisLIndetermine) {
  struct Cas {
    TCheckBoxState Depart;
    bool Valeur;
    TCheckBoxState Arrivee;
    int Clics;
  };
  for (const Cas& LCas :
       {Cas{cbUnchecked, false, cbUnchecked, 0}, Cas{cbChecked, true, cbChecked, 0},
        Cas{cbUnchecked, true, cbChecked, 1}, Cas{cbChecked, false, cbUnchecked, 1},
        Cas{cbGrayed, false, cbUnchecked, 1}, Cas{cbGrayed, true, cbChecked, 1}}) {
    for (bool LSansEvenement : {false, true}) {
      CaseComptee b;
      b.Case->SetState(LCas.Depart);
      // SetState has itself fired OnClick, even towards the state the box already had, so the
      // count starts again from here.
      b.Clics = 0;
      if (LSansEvenement)
        b.Case->SetCheckedSansEvenement(LCas.Valeur);
      else
        b.Case->SetChecked(LCas.Valeur);
      EXPECT_EQ(b.Case->State(), LCas.Arrivee) << LCas.Depart << LCas.Valeur << LSansEvenement;
      // The silent setter reaches the same state as SetChecked but must leave the count at 0 in
      // the six cases.
      EXPECT_EQ(b.Clics, LSansEvenement ? 0 : LCas.Clics) << LCas.Depart << LCas.Valeur;
    }
  }
}

TEST(CaseACocher, StateAvertitMemeSansChangementMaisRienPendantLeChargement) {
  CaseComptee b;
  b.Case->SetState(cbUnchecked);
  EXPECT_EQ(b.Clics, 1);
  b.Case->SetState(cbGrayed);
  EXPECT_FALSE(b.Case->Checked());
  EXPECT_EQ(b.Clics, 2);

  // While the box itself loads, SetState still stores its value, but SetChecked and Click leave it
  // alone: the state stays cbChecked and the count stays at 2.
  b.Case->BeginLoading();
  b.Case->SetState(cbChecked);
  b.Case->SetChecked(false);
  b.Case->Click();
  EXPECT_EQ(b.Case->State(), cbChecked);
  b.Case->SetCaption(u"Pendant le chargement");
  EXPECT_EQ(b.Case->width(), 93);  // no sizing while loading
  EXPECT_EQ(b.Clics, 2);
  // The end of loading does the sizing that was held back. It does not replay the clicks: the
  // count goes from 2 to 3 only with the Click below.
  b.Case->Loaded();
  MesuresCaseACocher m(b.Case->Font());
  EXPECT_EQ(b.Case->width(), m.Largeur(u"Pendant le chargement") + 25);
  b.Case->Click();
  EXPECT_EQ(b.Clics, 3);
}

TEST(CaseACocher, RienNeSeDeclenchePendantQueSaFormeSeCharge) {
  essai::ApplicationQt();
  std::unique_ptr<TCvForme> LForme(CreerComposant<TCvForme>());
  // A plain widget stands between the form and the box, so the box has to find its form further up
  // than its direct parent. The form frees both.
  auto* b = new TCvCustomCheckBox(new QWidget(LForme.get()));
  int LClics = 0;
  b->OnClick = [&LClics](QObject*) { ++LClics; };
  LForme->BeginLoading();
  // Unlike in the box's own loading, SetState is ignored here: the state stays cbUnchecked.
  b->SetState(cbChecked);
  b->Click();
  EXPECT_EQ(b->State(), cbUnchecked);
  EXPECT_EQ(LClics, 0);
  LForme->Loaded();
  b->Click();
  EXPECT_EQ(LClics, 1);
}

TEST(CaseACocher, LaTailleAutomatiqueSuitLaLegendeEtLaPolice) {
  essai::ApplicationQt();
  TCvCustomCheckBox LNeuve;
  EXPECT_EQ(LNeuve.width(), 93);
  EXPECT_EQ(LNeuve.height(), 17);
  EXPECT_TRUE(LNeuve.AutoSize());

  struct Cas {
    UString Legende;
    int32_t Taille;  // font size in points
    bool ParAffichage;
  };
  for (const Cas& LCas :
       {Cas{u"", 8, false}, Cas{u"", 8, true}, Cas{u"Afficher les cours", 8, false},
        Cas{u"Afficher les cours", 20, false}, Cas{u"&Valider", 8, true}}) {
    TCvCustomCheckBox b;
    TFont LPolice = b.Font();
    LPolice.SetSize(LCas.Taille);
    b.SetFont(LPolice);
    b.SetCaption(LCas.Legende);
    if (LCas.ParAffichage) {
      // The setters above may already have changed the size; putting the initial one back leaves
      // the showing alone to produce the expected size.
      b.resize(93, 17);  // as made: the first showing sizes it
      b.show();
    } else {
      b.SetAutoSize(true);
    }
    MesuresCaseACocher m(LPolice);
    // 13 is the width of the box alone; a caption adds its own width to 25.
    const int32_t LLargeur = LCas.Legende.empty() ? 13 : m.Largeur(LCas.Legende) + 25;
    EXPECT_EQ(b.width(), LLargeur) << LCas.Taille;
    // The line takes the text's height plus 2, but at least the 11 pixels of the box, then 4 more.
    // A "W" of 13 gives 15 + 4 = 19; one of 5 gives 11 + 4 = 15.
    EXPECT_EQ(b.height(), std::max(m.HauteurW() + 2, 11) + 4) << LCas.Taille;
  }

  // Without AutoSize the size stays; with WordWrap the width stays and the
  // height follows the wrapped caption.
  TCvCustomCheckBox LFixe;
  // Switched off before the caption is set, since a caption change sizes the box.
  LFixe.SetAutoSize(false);
  LFixe.SetCaption(u"Une légende bien plus longue que la case");
  EXPECT_EQ(LFixe.width(), 93);
  EXPECT_EQ(LFixe.height(), 17);
  TCvCustomCheckBox LEnveloppe;
  LEnveloppe.resize(70, 17);
  LEnveloppe.SetWordWrap(true);
  LEnveloppe.SetCaption(u"Une légende bien plus longue que la case");
  EXPECT_EQ(LEnveloppe.width(), 70);
  // The right side is the height of a single line: the caption must have taken more than one at 70
  // pixels.
  EXPECT_GT(LEnveloppe.height(),
            std::max(MesuresCaseACocher(LEnveloppe.Font()).HauteurW() + 2, 11) + 4);
}

// A shown, active window holding an edit and a box "&Option".
class CaseACocherFenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    // The window owns the edit and the box and deletes them with itself.
    FEdit = new QLineEdit(&FFenetre);
    FCase = new TCvCustomCheckBox(&FFenetre);
    FCase->move(0, 30);
    FCase->SetCaption(u"&Option");
    FCase->OnClick = [this](QObject*) { ++FClics; };
    FFenetre.resize(200, 80);
    FFenetre.show();
    FFenetre.activateWindow();
    // Focus and the Alt accelerators depend on the window being active, so the test stops here if
    // it does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FFenetre));
    // The box starts without the focus, which lets the tests see it take it.
    FEdit->setFocus();
  }
  QWidget FFenetre;
  QLineEdit* FEdit = nullptr;
  TCvCustomCheckBox* FCase = nullptr;
  int FClics = 0;
};

// The state alternates with each key that acts: Space checks, Return unchecks, the keypad's Enter
// checks again, which makes three clicks; Alt+O is the fourth and unchecks.
TEST_F(CaseACocherFenetre, EspaceEntreeEtLAccelerateurBasculentUneCaseActive) {
  FCase->setFocus();
  QTest::keyClick(FCase, Qt::Key_Space);
  EXPECT_TRUE(FCase->Checked());
  QTest::keyClick(FCase, Qt::Key_Return);
  EXPECT_FALSE(FCase->Checked());
  QTest::keyClick(FCase, Qt::Key_Enter);
  EXPECT_TRUE(FCase->Checked());
  QTest::keyClick(FCase, Qt::Key_A);  // other keys do nothing
  EXPECT_EQ(FClics, 3);

  FEdit->setFocus();
  // The key goes to the edit, so the box can only react through its accelerator; it also takes the
  // focus.
  QTest::keyClick(FEdit, Qt::Key_O, Qt::AltModifier);
  EXPECT_FALSE(FCase->Checked());
  EXPECT_TRUE(FCase->hasFocus());
  EXPECT_EQ(FClics, 4);
}

// The caption changes inside OnClick, while the accelerator is still being handled. Alt+O checks
// and renames to "&Masquer", the second Alt+O finds nothing, Alt+M unchecks and restores
// "&Option": two clicks in all.
TEST_F(CaseACocherFenetre, UnClicQuiRenommeLaCaseChangeDAccelerateur) {
  FCase->OnClick = [this](QObject*) {
    ++FClics;
    // The state has already changed when OnClick runs, so the caption is chosen from the new one.
    FCase->SetCaption(FCase->Checked() ? u"&Masquer" : u"&Option");
  };
  QTest::keyClick(FEdit, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(FCase->Caption(), u"&Masquer");
  QTest::keyClick(FEdit, Qt::Key_O, Qt::AltModifier);  // the old accelerator: gone
  EXPECT_TRUE(FCase->Checked());
  QTest::keyClick(FEdit, Qt::Key_M, Qt::AltModifier);
  EXPECT_FALSE(FCase->Checked());
  EXPECT_EQ(FCase->Caption(), u"&Option");
  EXPECT_EQ(FClics, 2);
}

TEST_F(CaseACocherFenetre, UneCaseDesactiveeIgnoreClicsEtTouches) {
  // Checked beforehand, so that a wrongly accepted click would show in the state as well as in the
  // count.
  FCase->SetChecked(true);
  FClics = 0;
  FCase->setEnabled(false);
  FCase->Click();
  // False tells the caller that the key was not taken. The mnemonic of "&Option" is the Alt+O
  // combination that DialogChar receives.
  EXPECT_FALSE(
      FCase->DialogChar(QKeySequence::mnemonic(QStringLiteral("&Option"))[0].toCombined()));
  QTest::keyClick(FEdit, Qt::Key_O, Qt::AltModifier);
  QTest::keyClick(FCase, Qt::Key_Space);
  QTest::mouseClick(FCase, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
  EXPECT_TRUE(FCase->Checked());
  EXPECT_EQ(FClics, 0);
  EXPECT_FALSE(FCase->hasFocus());
}

TEST_F(CaseACocherFenetre, LaSourisCliqueAuRelachementSurLaCase) {
  // The press only arms the box and gives it the focus; the state changes at the release.
  SourisCaseACocher(FCase, QEvent::MouseButtonPress);
  EXPECT_TRUE(FCase->Presse());
  EXPECT_TRUE(FCase->hasFocus());
  EXPECT_FALSE(FCase->Checked());
  SourisCaseACocher(FCase, QEvent::MouseButtonRelease);
  EXPECT_FALSE(FCase->Presse());
  EXPECT_TRUE(FCase->Checked());

  // Released outside: no click.
  SourisCaseACocher(FCase, QEvent::MouseButtonPress);
  SourisCaseACocher(FCase, QEvent::MouseButtonRelease, FCase->width() + 5, 4);
  EXPECT_TRUE(FCase->Checked());

  // A double click is two clicks.
  int LDoubles = 0;
  FCase->OnDblClick = [&LDoubles](QObject*) { ++LDoubles; };
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    SourisCaseACocher(FCase, t);
  // Two toggles bring the box back to checked. The count is 1 for the first release, 0 for the one
  // outside and 2 for this sequence; OnDblClick is not called.
  EXPECT_TRUE(FCase->Checked());
  EXPECT_EQ(FClics, 3);
  EXPECT_EQ(LDoubles, 0);
}

TEST_F(CaseACocherFenetre, LeFocusSeDessineSeulementAvecTabStop) {
  TBitmap LSans, LAvec, LHorsTabulation;
  // The reference without focus has to be drawn before setFocus.
  FCase->PeindreDans(LSans);
  FCase->setFocus();
  ASSERT_TRUE(FCase->FocusVisible());
  FCase->PeindreDans(LAvec);
  // The dotted rectangle: the top-left pixel of its first row inverted.
  const int32_t H = FCase->height();
  const int32_t F = std::max(MesuresCaseACocher(FCase->Font()).HauteurW() + 2, 11) + 4;
  // The focus rectangle starts one row below the top when the control is lower than a full line,
  // otherwise it follows the centred line. With the automatic size H equals F and the row is 2; H
  // = 21 and F = 17 would give 4.
  const int32_t LHaut = H < F ? 1 : (H - F) / 2 + 2;
  EXPECT_EQ(essai::CouleurPixel(LAvec, 0, LHaut), essai::CouleurPixel(LSans, 0, LHaut) ^ 0xFFFFFF);
  // One pixel in two is inverted: the second keeps its colour.
  EXPECT_EQ(essai::CouleurPixel(LAvec, 1, LHaut), essai::CouleurPixel(LSans, 1, LHaut));
  FCase->SetTabStop(false);
  EXPECT_FALSE(FCase->FocusVisible());
  FCase->PeindreDans(LHorsTabulation);
  EXPECT_EQ(PixelsCaseACocher(LHorsTabulation), PixelsCaseACocher(LSans));
}

// What a parentless box of caption "Option" draws, in its default colours.
struct DessinCase {
  explicit DessinCase(TCheckBoxState AEtat, bool AActif = true) {
    essai::ApplicationQt();
    Case.SetCaption(u"Option");
    Case.SetState(AEtat);
    Case.setEnabled(AActif);
    // The top row of the 11 pixel square, centred in the automatic height, which is the "W" plus 6
    // as soon as the "W" reaches 9. A "W" of 13 gives 19 and a = 4.
    a = (MesuresCaseACocher(Case.Font()).HauteurW() + 6 - 11) / 2;
  }
  TColor Pixel(int32_t x, int32_t y) {
    // Drawn anew at each call, so a change made to Case between two reads is seen.
    Case.PeindreDans(Image);
    return essai::CouleurPixel(Image, x, y);
  }
  // The darkest pixel of the caption's area (the text is smoothed: its
  // darkest pixels come near its colour).
  TColor Encre() {
    Case.PeindreDans(Image);
    // The square ends at column 11; starting at 17 keeps its frame and mark out of the search.
    return EncreCaseACocher(Image, 17);
  }
  TCvCustomCheckBox Case;
  TBitmap Image;
  int32_t a;
};

TEST(CaseACocher, LeDessinSuitLEtatEtLActivation) {
  const TJeuxCouleurs s = JeuCouleursSouris();
  struct Cas {
    TCheckBoxState Etat;
    bool Actif;
    TColor Dedans;  // the inside's top-left pixel, left of the mark
    TColor Marque;  // the mark's centre
  };
  for (const Cas& LCas :
       {Cas{cbUnchecked, true, clWhite, clWhite}, Cas{cbChecked, true, clWhite, s.CouleurFoncee},
        Cas{cbUnchecked, false, s.CouleurLight, s.CouleurLight},
        Cas{cbChecked, false, s.CouleurLight, s.CouleurMoyen1}}) {
    DessinCase d(LCas.Etat, LCas.Actif);
    // The square covers columns 1 to 11 and rows a to a + 10: this is its top-left corner, the
    // next check its bottom-right one, and (6, a + 5) its centre.
    EXPECT_EQ(d.Pixel(1, d.a), s.CouleurMoyen1) << LCas.Etat << LCas.Actif;  // the frame
    EXPECT_EQ(d.Pixel(11, d.a + 10), s.CouleurMoyen1);
    EXPECT_EQ(d.Pixel(0, d.a), s.CouleurLight);  // the control's colour around it
    EXPECT_EQ(d.Pixel(2, d.a + 1), LCas.Dedans) << LCas.Etat << LCas.Actif;
    EXPECT_EQ(d.Pixel(6, d.a + 5), LCas.Marque) << LCas.Etat << LCas.Actif;
    // The caption: black when enabled, in the disabled colour otherwise.
    EXPECT_TRUE(ProcheCaseACocher(d.Encre(), LCas.Actif ? clBlack : s.CouleurMoyen1)) << d.Encre();
    // What the widget shows is that drawing.
    const QImage LEcran = d.Case.grab().toImage();
    EXPECT_EQ(DepuisQColor(LEcran.pixelColor(6, d.a + 5)), LCas.Marque);
    EXPECT_EQ(DepuisQColor(LEcran.pixelColor(1, d.a)), s.CouleurMoyen1);
  }
}

TEST(CaseACocher, LIndetermineEstHachureEtLaPressionRemplitLaCase) {
  const TJeuxCouleurs s = JeuCouleursSouris();
  DessinCase d(cbGrayed);
  d.Case.PeindreDans(d.Image);
  int LMarque = 0, LBlanc = 0;
  // The mark's area is 7 by 7, columns 3 to 9: its 49 pixels must be split between the mark's
  // colour and white, with some of both.
  for (int32_t x = 3; x < 10; ++x)
    for (int32_t y = d.a + 2; y < d.a + 9; ++y) {
      const TColor p = essai::CouleurPixel(d.Image, x, y);
      LMarque += p == s.CouleurFoncee;
      LBlanc += p == clWhite;
    }
  EXPECT_GT(LMarque, 0);
  EXPECT_GT(LBlanc, 0);
  EXPECT_EQ(LMarque + LBlanc, 49);
  EXPECT_EQ(d.Pixel(2, d.a + 1), clWhite);
  // No hatch outside the mark.
  EXPECT_EQ(d.Pixel(10, d.a + 5), clWhite);

  d.Case.SetCouleurFondPresse(0x0000FF);
  SourisCaseACocher(&d.Case, QEvent::MouseButtonPress);
  EXPECT_EQ(d.Pixel(2, d.a + 1), TColor(0x0000FF));
  // The release also clicks and so changes the state, but this pixel lies outside the mark and
  // goes back to white.
  SourisCaseACocher(&d.Case, QEvent::MouseButtonRelease);
  EXPECT_EQ(d.Pixel(2, d.a + 1), clWhite);
}

// The application's locale for one test.
struct LocaleCaseACocher {
  // The default locale is shared by the whole program: it is saved first and put back by the
  // destructor, or the following tests would run in ALocale.
  explicit LocaleCaseACocher(const QLocale& ALocale) : FAvant(QLocale()) {
    QLocale::setDefault(ALocale);
  }
  ~LocaleCaseACocher() { QLocale::setDefault(FAvant); }
  QLocale FAvant;
};

TEST(CaseACocher, DeDroiteAGaucheSeulementDansUneLangueQuiSeLitAinsi) {
  const TJeuxCouleurs s = JeuCouleursSouris();
  struct Cas {
    QLocale::Language Langue;
    TBiDiMode Mode;
    bool ADroite;
  };
  for (const Cas& LCas :
       {Cas{QLocale::Arabic, bdRightToLeft, true}, Cas{QLocale::French, bdRightToLeft, false},
        Cas{QLocale::Arabic, bdLeftToRight, false}}) {
    // Set before the box is made and, being declared first, restored after the box is gone.
    LocaleCaseACocher l{QLocale(LCas.Langue)};
    DessinCase d(cbChecked);
    d.Case.SetBiDiMode(LCas.Mode);
    const int32_t W = d.Case.width();
    EXPECT_EQ(d.Pixel(1, d.a) == s.CouleurMoyen1, !LCas.ADroite) << LCas.Langue << LCas.Mode;
    // Mirrored, column x becomes W - 1 - x: the square covers W - 12 to W - 2 and its centre,
    // column 6, falls on W - 7. A width of 60 gives 48 to 58 and 53.
    EXPECT_EQ(d.Pixel(W - 12, d.a) == s.CouleurMoyen1, LCas.ADroite) << LCas.Langue << LCas.Mode;
    EXPECT_EQ(d.Pixel(W - 7, d.a + 5) == s.CouleurFoncee, LCas.ADroite) << LCas.Langue << LCas.Mode;
    // The box at one end, the caption towards the other.
    d.Case.PeindreDans(d.Image);
    const auto LEncre = essai::ColonnesEncrees(d.Image, s.CouleurLight);
    EXPECT_EQ(LEncre.first == 1, !LCas.ADroite) << LCas.Langue << LCas.Mode;
    EXPECT_EQ(LEncre.second == W - 2, LCas.ADroite) << LCas.Langue << LCas.Mode;
  }
}

TEST(CaseACocher, UneCaseTransparenteMontreLeFondDeSonParent) {
  essai::ApplicationQt();
  QWidget LParent;
  LParent.setAutoFillBackground(true);
  QPalette p = LParent.palette();
  p.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
  LParent.setPalette(p);
  LParent.resize(200, 50);
  auto* b = new TCvCustomCheckBox(&LParent);
  b->SetCaption(u"Option");
  b->move(10, 10);
  TBitmap LImage;
  b->PeindreDans(LImage);  // ParentColor at creation
  // TColor keeps red in its low byte, hence the reverse order of the QColor above.
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, 0), TColor(0x563412));
  // A colour of its own ends ParentColor; Transparent then shows the parent's background again in
  // spite of that colour.
  b->SetColor(0x00FF00);
  b->PeindreDans(LImage);
  EXPECT_FALSE(b->ParentColor());
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, 0), TColor(0x00FF00));
  b->SetTransparent(true);
  b->PeindreDans(LImage);
  EXPECT_EQ(essai::CouleurPixel(LImage, 0, 0), TColor(0x563412));
}

// A skin in "Olive" whose font 1 is "Courier New" 12 and font 0 "Verdana" 14.
struct SkinCaseACocher {
  SkinCaseACocher() {
    essai::ApplicationQt();
    Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    // GetPolice gives access to the skin's own font: what is written here is what the boxes
    // receive.
    TFont& f1 = Skin.GetPolice(1);
    f1.Name = u"Courier New";
    f1.SetSize(12);
    f1.Color = 0x123456;
    // Font 0 differs in name and size, so a box that took it instead of font 1 would fail the
    // test.
    TFont& f0 = Skin.GetPolice(0);
    f0.Name = u"Verdana";
    f0.SetSize(14);
  }
  TCvbsSkinData Skin;
};

TEST(SkinCaseACocher, PrendSesCouleursEtLaPolice1DuSkin) {
  SkinCaseACocher s;
  const TJeuxCouleurs o = JeuCouleursOlive();
  TCvSkinCheckBox b;
  b.SetCaption(u"Option");
  // The skin is applied at once, without waiting for a painting. The box is declared after the
  // skin and so destroyed before it.
  b.SetCvSkinData(&s.Skin);
  EXPECT_EQ(b.CouleurMarque(), o.CouleurFoncee);
  EXPECT_EQ(b.CouleurFondPresse(), o.CouleurMoyen1);
  EXPECT_EQ(b.Color(), JeuCouleursSouris().CouleurLight);  // ParentColor: kept
  EXPECT_EQ(b.Font().Name, u"Courier New");
  EXPECT_EQ(b.Font().Size(), 12);
  EXPECT_EQ(b.Font().Color, TColor(0x123456));
  EXPECT_EQ(b.width(),
            MesuresCaseACocher(b.Font()).Largeur(u"Option") + 25);  // sized to the new font

  // Not ParentColor: the skin's lightest tint; UseSkinFont false: the font
  // stays.
  TCvSkinCheckBox c;
  // Setting a colour ends ParentColor, which lets the skin replace this red by its own tint.
  c.SetColor(clRed);
  c.SetUseSkinFont(false);
  c.SetCvSkinData(&s.Skin);
  EXPECT_EQ(c.Color(), o.CouleurLight);
  EXPECT_EQ(c.Font(), TCvCustomCheckBox().Font());
}

TEST(SkinCaseACocher, PrendLeSkinDeSesParentsALaPremierePeinture) {
  SkinCaseACocher s;
  essai::TControleEssai LParent;
  LParent.SetCvSkinData(&s.Skin);
  // The plain widget in between carries no skin: the search has to go on up to LParent.
  auto* b = new TCvSkinCheckBox(new QWidget(&LParent));
  EXPECT_FALSE(b->IsInitialized());
  // Makes the box paint without being shown; until then it has not looked for a skin.
  b->grab();
  EXPECT_EQ(b->GetCvSkinData(), &s.Skin);
  EXPECT_EQ(b->CouleurMarque(), JeuCouleursOlive().CouleurFoncee);
}

}  // namespace
}  // namespace tessaron
