// The Caps Lock warning: visibility by ticks over a fake keyboard state,
// its size and drawing, and on a real X server (xvfb-run, Qt's xcb
// platform) the label seeing Caps Lock locked through XKB.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/saisies/CvLabelVerrMaj.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
// The C header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace tessaron {
namespace {

// Drives the warning label without a real keyboard: the fixture hands it a reader over a state the
// test sets, then calls MAJVisibilite in place of a timer tick and looks at isVisible. Size and
// drawing are checked by painting into a bitmap with PeindreDans and scanning its pixels by
// column. The last two tests use the real keyboard state instead and split on the Qt platform
// name, so at most one of them runs in a given session and the other skips.
int32_t HauteurWVerrMaj(const TFont& AFont) {
  TBitmap b(1, 1);
  b.Canvas().Font() = AFont;
  return b.Canvas().TextHeight(u"W");
}

// A keyboard state the test sets.
struct EtatClavierVerrMaj {
  // An engaged default means a known state with nothing locked or held; nullopt stands for a state
  // that cannot be read.
  std::optional<TEtatVerrMaj> Etat = TEtatVerrMaj{};
};

// Holds a reference, not a copy, so a change made by the test after the label is built is seen at
// the next Lire. The state must outlive the reader.
class TLecteurEssaiVerrMaj : public ILecteurVerrMaj {
 public:
  explicit TLecteurEssaiVerrMaj(EtatClavierVerrMaj& AEtat) : FEtat(AEtat) {}
  std::optional<TEtatVerrMaj> Lire() override { return FEtat.Etat; }

 private:
  EtatClavierVerrMaj& FEtat;
};

struct LabelVerrMaj : ::testing::Test {
  LabelVerrMaj() {
    essai::ApplicationQt();
    Parent.resize(400, 100);
    // Parent owns the label and deletes it, so the tests never do.
    Label = new TCvLabelVerrMaj(&Parent, std::make_unique<TLecteurEssaiVerrMaj>(Clavier));
    // isVisible is true for a child only when its ancestors are shown too; without this line each
    // expected "visible" would fail.
    Parent.show();
  }
  // Declared before Parent so that it is destroyed after it: the label and its reader go with
  // Parent while the state they refer to still exists.
  EtatClavierVerrMaj Clavier;
  QWidget Parent;
  TCvLabelVerrMaj* Label;
};

TEST_F(LabelVerrMaj, SeMontreAuPremierTicApresLaTouchePuisSeCache) {
  // Showing a parent also shows its children unless they were explicitly hidden, so this proves
  // that the label hid itself.
  EXPECT_FALSE(Label->isVisible());
  EXPECT_TRUE(Label->Minuterie().isActive());
  EXPECT_EQ(Label->Minuterie().interval(), 500);

  struct Cas {
    std::optional<TEtatVerrMaj> Etat;
    bool Visible;
  };
  // The rows run in order on one label, each starting from the visibility the previous one left.
  // The warning shows only when the lock is on and the key is not held: {true, true} hides it, and
  // releasing to {true, false} brings it back.
  const Cas KCas[] = {
      {TEtatVerrMaj{true, false}, true},   // on
      {TEtatVerrMaj{true, true}, false},   // on, key held
      {TEtatVerrMaj{true, false}, true},   // released
      {TEtatVerrMaj{false, true}, false},  // pressed again to switch off
      {TEtatVerrMaj{false, false}, false},
      {TEtatVerrMaj{true, false}, true},
      {std::nullopt, false},  // unknown: hidden
  };
  for (const Cas& c : KCas) {
    const bool LAvant = Label->isVisible();
    Clavier.Etat = c.Etat;
    EXPECT_EQ(Label->isVisible(), LAvant);  // nothing before the tick
    Label->MAJVisibilite();
    EXPECT_EQ(Label->isVisible(), c.Visible);
  }
}

TEST_F(LabelVerrMaj, SansParentLeLabelNeDevientPasUneFenetre) {
  Clavier.Etat = TEtatVerrMaj{true, false};
  // A QWidget without parent is a top-level window, so showing this label would open one on the
  // screen even though the state asks for the warning.
  TCvLabelVerrMaj l(nullptr, std::make_unique<TLecteurEssaiVerrMaj>(Clavier));
  l.MAJVisibilite();
  EXPECT_FALSE(l.isVisible());
}

TEST_F(LabelVerrMaj, LaMinuterieLitLEtat) {
  Clavier.Etat = TEtatVerrMaj{true, false};
  // Fires the timer's signal by name, with no 500 ms wait. The direct connection runs the slots
  // before the call returns, so the result can be read on the next line.
  ASSERT_TRUE(QMetaObject::invokeMethod(&Label->Minuterie(), "timeout", Qt::DirectConnection));
  EXPECT_TRUE(Label->isVisible());
}

TEST_F(LabelVerrMaj, SaTailleEstIconeTextePlus2JamaisMoinsHauteQueLIcone) {
  const TCvPngImage& i = Label->Icone();
  ASSERT_GT(i.Width(), 2);  // the drawn icon, not the blank fallback
  ASSERT_GT(i.Height(), 2);
  for (const int32_t LTaille : {4, 8, 14}) {
    SCOPED_TRACE(LTaille);
    TFont f = Label->Font();
    f.SetSize(LTaille);
    Label->SetFont(f);
    TBitmap LImage;
    // The bitmap starts without a size and must come out with the label's. Painting comes before
    // the size checks because it is also what sizes the label.
    Label->PeindreDans(LImage);
    TBitmap m(1, 1);
    m.Canvas().Font() = f;
    EXPECT_EQ(Label->width(),
              i.Width() + m.Canvas().TextWidth(u"La touche Verr. Maj. est active") + 2);
    EXPECT_EQ(Label->height(), std::max(m.Canvas().TextHeight(u"W"), i.Height()));
    EXPECT_EQ(LImage.Width(), Label->width());
    EXPECT_EQ(LImage.Height(), Label->height());
  }
  // Shown and painted, the label sizes itself.
  Clavier.Etat = TEtatVerrMaj{true, false};
  Label->MAJVisibilite();
  // A deliberately wrong size: the height check passes only if painting through the widget
  // computes it again. The label was made visible first because grab leaves hidden children out.
  Label->resize(5, 5);
  Parent.grab();
  EXPECT_EQ(Label->height(), std::max(HauteurWVerrMaj(Label->Font()), i.Height()));
}

TEST_F(LabelVerrMaj, DessineLIconeAGaucheEtLeTexteRougeEnBas) {
  Label->SetColor(clWhite);
  TBitmap LImage;
  Label->PeindreDans(LImage);
  const int32_t iw = Label->Icone().Width();
  // The icon's pixels only in its columns, red text only after them.
  bool LRougeAvant = false, LRougeApres = false, LIcone = false;
  for (int32_t y = 0; y < LImage.Height(); ++y)
    for (int32_t x = 0; x < LImage.Width(); ++x) {
      // TColor keeps red in the low byte, then green, then blue. Pure red 0x0000FF passes the test
      // below, while pale smoothed edges do not.
      const TColor p = essai::CouleurPixel(LImage, x, y);
      const bool LRouge =
          (p & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
      // The 2 pixel gap counts on the icon's side, so text starting too early fails.
      if (x < iw + 2) {
        LRougeAvant = LRougeAvant || LRouge;
        LIcone = LIcone || p != clWhite;
      } else {
        LRougeApres = LRougeApres || LRouge;
      }
    }
  EXPECT_TRUE(LIcone);
  EXPECT_FALSE(LRougeAvant);
  EXPECT_TRUE(LRougeApres);
}

TEST_F(LabelVerrMaj, DeDroiteAGaucheLIconeEstADroite) {
  Label->SetColor(clWhite);
  Label->SetBiDiMode(bdRightToLeft);
  const QLocale LAvant;
  QLocale::setDefault(QLocale(QLocale::Arabic));
  TBitmap LImage;
  Label->PeindreDans(LImage);
  // The default locale is shared by the whole process; it is put back right after painting so that
  // later tests do not draw under Arabic.
  QLocale::setDefault(LAvant);
  const int32_t iw = Label->Icone().Width();
  // With W 200 and an icon 16 wide the split falls at column 182, gap included on the icon's side.
  const int32_t W = LImage.Width();
  // The icon's amber in its columns at the right end, nowhere before.
  auto Ambre = [](TColor p) {
    // Blue below 0x60 rules out the white background and green above 0xA0 rules out the red text,
    // which leaves the icon.
    return (p & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xA0 && ((p >> 16) & 0xFF) < 0x60;
  };
  bool LAvantIcone = false, LDansIcone = false;
  for (int32_t y = 0; y < LImage.Height(); ++y)
    for (int32_t x = 0; x < W; ++x) {
      const bool a = Ambre(essai::CouleurPixel(LImage, x, y));
      if (x < W - iw - 2)
        LAvantIcone = LAvantIcone || a;
      else
        LDansIcone = LDansIcone || a;
    }
  EXPECT_FALSE(LAvantIcone);
  EXPECT_TRUE(LDansIcone);
}

TEST(LabelVerrMajPlateforme, HorsDeX11LEtatEstInconnuEtLeLabelCache) {
  essai::ApplicationQt();
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    GTEST_SKIP() << "X11: see LabelVerrMajX11";
  EXPECT_FALSE(LecteurVerrMajSysteme()->Lire().has_value());
  QWidget p;
  auto* l = new TCvLabelVerrMaj(&p);
  p.show();
  l->MAJVisibilite();
  EXPECT_FALSE(l->isVisible());
}

#if QT_CONFIG(xcb)
// Sets the core keyboard's locked Lock modifier through XKB.
bool VerrouillerVerrMajX11(bool AVerrouille) {
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x == nullptr || x->connection() == nullptr) return false;
  xcb_connection_t* c = x->connection();
  // XKB requires a client to negotiate the extension before its other requests. The reply is null
  // on failure and belongs to the caller, hence the free once the flag is read.
  xcb_xkb_use_extension_reply_t* u = xcb_xkb_use_extension_reply(
      c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
  const bool LPrise = u && u->supported;
  free(u);
  if (!LPrise) return false;
  // The first mask limits the change to the Lock modifier, which the second sets or clears; the
  // zeros leave groups and latches alone. Checking the request waits for the server, so the lock
  // is in force on return.
  xcb_generic_error_t* e = xcb_request_check(
      c, xcb_xkb_latch_lock_state_checked(c, XCB_XKB_ID_USE_CORE_KBD, XCB_MOD_MASK_LOCK,
                                          AVerrouille ? XCB_MOD_MASK_LOCK : 0, 0, 0, 0, 0, 0));
  free(e);
  return e == nullptr;
}

TEST(LabelVerrMajX11, LeLabelVoitLaToucheVerrouilleeSurUnVraiServeurX) {
  essai::ApplicationQt();
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP()
        << "needs an X server (ctest's console_controles_saisies_tests/x11 runs it under xvfb-run)";
  QWidget p;
  auto* l = new TCvLabelVerrMaj(&p);
  p.show();
  // The server's state outlives a test, so it is first forced to unlocked rather than assumed.
  ASSERT_TRUE(VerrouillerVerrMajX11(false));
  l->MAJVisibilite();
  EXPECT_FALSE(l->isVisible());
  ASSERT_TRUE(VerrouillerVerrMajX11(true));
  l->MAJVisibilite();
  EXPECT_TRUE(l->isVisible());
  ASSERT_TRUE(VerrouillerVerrMajX11(false));
  l->MAJVisibilite();
  EXPECT_FALSE(l->isVisible());
}
#endif

}  // namespace
}  // namespace tessaron
