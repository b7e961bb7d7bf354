// The free input frame for real, offscreen: each kind shown and read back
// through the dialog box, names and offsets, refused inputs keeping the
// value, and the property types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/saisies/CvbsSkinBoxCtrlsEx.h"
#include "console/controls/saisies/FrameSaisieDiverse.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {
namespace {

using TActionBoite = std::function<void(TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse&)>;

// Runs AAppel with AEnBoite run inside the box, which AFermer then closes.
bool DansLaBoiteSaisie(const std::function<bool()>& AAppel, const TActionBoite& AEnBoite,
                       TCvBDBouton AFermer, bool* AVu = nullptr) {
  // The application must exist before a timer is armed or a widget made, and the plain TEST cases
  // here have no fixture to create it.
  essai::ApplicationQt();
  bool vu = false;
  // The timer fires inside the event loop that AAppel starts for the box. If AAppel returns
  // without opening one, the timer stays pending and the caller has to let it run out.
  QTimer::singleShot(0, [&] {
    auto* boite = dynamic_cast<TCvCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    if (boite == nullptr) return;
    vu = true;
    AEnBoite(*boite, *dynamic_cast<TFrameDeSaisieDiverse*>(boite->Cadre()));
    QTest::mouseClick(boite->Bouton(AFermer), Qt::LeftButton);
    // Covers refused input and disabled buttons: if the click did not close the box, it is
    // cancelled so that AAppel can return false.
    if (boite->isVisible()) boite->SetModalResult(mrCancel);
  });
  const bool resultat = AAppel();
  // With AVu the caller judges whether a box was shown, which a test of a call refused up front
  // needs. Without it, a box that never appears is a failure.
  if (AVu != nullptr)
    *AVu = vu;
  else
    EXPECT_TRUE(vu);
  return resultat;
}

TypeListeString NomsSaisie(int32_t ANombre) {
  TypeListeString noms;
  // Names count from zero, so NomsSaisie(4) gives "Nom 0" to "Nom 3" and a name's number is its
  // index in the list.
  for (int32_t i = 0; i < ANombre; ++i) noms.Append(u"Nom " + DepuisUtf8(std::to_string(i)));
  return noms;
}

TEST(SaisieDiverse, EntierParNomAvecOffset) {
  TValeurDiverse v = int32_t(2);
  EXPECT_TRUE(DansLaBoiteSaisie(
      [&] { return SaisirValeurDiverse(nullptr, v, u"Choix", nullptr, 0, NomsSaisie(4), 1); },
      [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
        EXPECT_TRUE(ACadre.ComboSaisie()->isVisible());
        EXPECT_FALSE(ACadre.EditNumerique()->isVisible());
        EXPECT_EQ(ACadre.ComboSaisie()->currentIndex(), 1) << "value 2 less offset 1";
        // The combo takes 80 percent of the scroll box's width less 10, in integer arithmetic: a
        // width of 310 would give 240.
        EXPECT_EQ(ACadre.ComboSaisie()->geometry(),
                  QRect(10, 10, (ACadre.ScrollBoxSaisie()->width() - 10) * 80 / 100, 17));
        ACadre.ComboSaisie()->setCurrentIndex(2);  // the third name
      },
      CvBOK));
  // The offset is added back on reading: index 2 plus offset 1 gives 3.
  EXPECT_EQ(std::get<0>(v), 3);
}

TEST(SaisieDiverse, TextesLusOuRefuses) {
  // Type is also the index of the variant alternative held in Avant and Apres. The integer cases
  // take the lowest 64-bit value, then refuse trailing letters, one more than the highest value,
  // and an empty text. In the set case, members 1, 3 and 4 give 2 + 8 + 16 = 0x1A.
  struct {
    int32_t Type;
    TValeurDiverse Avant;
    const char16_t* Texte;
    bool Attendu;
    TValeurDiverse Apres;
  } Cas[] = {
      {2, int64_t(5), u"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
      {2, int64_t(5), u"12a", false, int64_t(5)},
      {2, int64_t(5), u"9223372036854775808", false, int64_t(5)},
      {2, int64_t(5), u"", false, int64_t(5)},
      {4, UString(u"avant"), u"après", true, UString(u"après")},
      {5, TProprietes::TypeByteSet{1}, u"[1,3..4]", true, TProprietes::TypeByteSet{0x1A}},
      {5, TProprietes::TypeByteSet{1}, u"[1,", false, TProprietes::TypeByteSet{1}},
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    TValeurDiverse v = c.Avant;
    // A refused text leaves the box open after the click on OK; the helper then cancels it, which
    // is how false comes back here.
    EXPECT_EQ(DansLaBoiteSaisie(
                  [&] { return SaisirValeurDiverse(nullptr, v, u"", nullptr, c.Type, {}, 0, 4); },
                  [&](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
                    ASSERT_TRUE(ACadre.EditChaine()->isVisible());
                    EXPECT_EQ(ACadre.ControleFocus(), ACadre.EditChaine());
                    ACadre.EditChaine()->setText(VersQString(c.Texte));
                  },
                  CvBOK),
              c.Attendu);
    // Checked for refusals too, where Apres equals Avant: a text that cannot be read must not
    // leave a partly changed value.
    EXPECT_EQ(v, c.Apres);
  }
}

TEST(SaisieDiverse, EnsembleParCasesACocher) {
  // Bit 1 alone is set, so the second box is expected to start checked.
  TValeurDiverse v = TProprietes::TypeByteSet{0x02};
  EXPECT_TRUE(DansLaBoiteSaisie(
      [&] { return SaisirValeurDiverse(nullptr, v, u"", nullptr, 5, NomsSaisie(8), 0, 1); },
      [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
        const auto& cases = ACadre.CasesACocher();
        ASSERT_EQ(cases.size(), 8u);
        EXPECT_TRUE(cases[1]->Checked());
        // Boxes start at 10 and follow each other every 20 pixels, 15 of height and 5 of gap,
        // which puts box 1 at 30.
        EXPECT_EQ(cases[1]->geometry().top(), 10 + 15 + 5);
        EXPECT_EQ(cases[1]->height(), 15);
        EXPECT_EQ(ACadre.ControleFocus(), nullptr);
        cases[1]->SetChecked(false);
        cases[0]->SetChecked(true);
        cases[7]->SetChecked(true);
      },
      CvBOK));
  // Bit 0 gives 1 and bit 7 gives 128, together 0x81. Member 1 was unchecked, so its bit must have
  // gone.
  EXPECT_EQ(std::get<5>(v), (TProprietes::TypeByteSet{0x81}));  // {0, 7}
}

TEST(SaisieDiverse, CasesNombreusesGrandissentLeCadre) {
  TValeurDiverse v = TProprietes::TypeByteSet{};
  DansLaBoiteSaisie(
      [&] { return SaisirValeurDiverse(nullptr, v, u"", nullptr, 5, NomsSaisie(40), 3, 32); },
      [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
        // 40 boxes end at 10 + 40 * 20 - 5 = 805: min(800, 1005).
        EXPECT_EQ(ACadre.height(), 800);
        ACadre.CasesACocher()[0]->SetChecked(true);  // member 3
      },
      CvBOK);
  // With offset 3 the first box stands for member 3, hence 1 << 3 = 0x08 in the first byte.
  EXPECT_EQ(std::get<5>(v)[0], 0x08);
}

TEST(SaisieDiverse, AnnulerGardeLaValeurEtEntreeVaSurValider) {
  TValeurDiverse v = UString(u"garde");
  EXPECT_FALSE(
      DansLaBoiteSaisie([&] { return SaisirValeurDiverse(nullptr, v, u"", nullptr, 4); },
                        [](TCvCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
                          ACadre.EditChaine()->setText("autre");
                          EXPECT_EQ(ABoite.focusWidget(), ACadre.EditChaine());
                          // Releasing Return moves the focus to OK without closing the box, so the
                          // click on Cancel that follows still decides the result.
                          QTest::keyRelease(ACadre.EditChaine(), Qt::Key_Return);
                          // The box's focus (the offscreen window may not be the active one).
                          EXPECT_EQ(ABoite.focusWidget(), ABoite.Bouton(CvBOK));
                        },
                        CvBCancel));
  EXPECT_EQ(std::get<4>(v), u"garde");
}

TEST(SaisieDiverse, CentreeSurLaFormeDePlacement) {
  essai::ApplicationQt();
  QWidget forme;
  // The form is never shown; its geometry alone places the box. The odd sizes make the integer
  // halving below matter.
  forme.setGeometry(100, 80, 601, 401);
  // Built by index so that the alternative held is the one the type number 3 passed below asks
  // for.
  TValeurDiverse v(std::in_place_index<3>, 3.5);
  EXPECT_TRUE(DansLaBoiteSaisie(
      [&] { return SaisirValeurDiverse(nullptr, v, u"", &forme, 3); },
      [](TCvCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
        EXPECT_EQ(ABoite.pos(),
                  QPoint(100 + (601 - ABoite.width()) / 2, 80 + (401 - ABoite.height()) / 2));
        EXPECT_DOUBLE_EQ(ACadre.EditNumerique()->Value(), 3.5);
        ACadre.EditNumerique()->SetValue(-2.25);
      },
      CvBOK));
  EXPECT_DOUBLE_EQ(std::get<3>(v), -2.25);
}

TEST(SaisieDiverse, ProprietesParType) {
  using P = TProprietes;
  P::TypeValeurProp booleen(true);
  // Starts true so that the check for false proves the helper wrote it.
  bool vu = true;
  EXPECT_FALSE(DansLaBoiteSaisie([&] { return SaisirValeurProp(nullptr, booleen, u"", nullptr); },
                                 [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse&) {}, CvBOK,
                                 &vu));
  EXPECT_FALSE(vu) << "refused without showing";
  // No modal loop ran, so the helper's timer is still queued. It is run here, where no box is
  // modal and it returns at once; left pending, it would fire in the next box and act with the
  // locals of a call that has ended.
  QApplication::processEvents();  // the unused timer

  P::TypeValeurProp cardinal(uint32_t(7));
  EXPECT_TRUE(DansLaBoiteSaisie([&] { return SaisirValeurProp(nullptr, cardinal, u"", nullptr); },
                                [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
                                  EXPECT_EQ(ACadre.EditNumerique()->Value(), 7);
                                  // The property holds an unsigned integer, so 9.4 must come back
                                  // as 9 and keep the tvCardinal type.
                                  ACadre.EditNumerique()->SetValue(9.4);
                                },
                                CvBOK));
  ASSERT_EQ(cardinal.TypeProp(), P::tvCardinal);
  EXPECT_EQ(cardinal.VCardinal(), 9u);

  P::TypeValeurProp date(45000.75);  // a tvTDateTime
  EXPECT_TRUE(DansLaBoiteSaisie([&] { return SaisirValeurProp(nullptr, date, u"", nullptr); },
                                [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
                                  // The field shows the day alone: the .75, which is 18:00, is
                                  // dropped on the way in, and the value read back is a whole day.
                                  EXPECT_EQ(ACadre.EditDate()->Date().Valeur, 45000.0);
                                  ACadre.EditDate()->SetDate(TDateTime(45001));
                                },
                                CvBOK));
  ASSERT_EQ(date.TypeProp(), P::tvTDateTime);
  EXPECT_EQ(date.VTDateTime(), 45001.0);

  // An unfinished date is refused, the value kept.
  EXPECT_FALSE(DansLaBoiteSaisie([&] { return SaisirValeurProp(nullptr, date, u"", nullptr); },
                                 [](TCvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& ACadre) {
                                   // The year has two of its four digits, so OK leaves the box
                                   // open and the helper cancels it.
                                   ACadre.EditDate()->setText(QStringLiteral("16/03/20"));
                                 },
                                 CvBOK));
  EXPECT_EQ(date.VTDateTime(), 45001.0);
}

}  // namespace
}  // namespace tessaron
