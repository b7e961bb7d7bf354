// The wait screen driven through IProgression on the test's clock: when the
// bar refreshes, counting up and down, the options, the interruption, the
// sizing, the other windows and the screen's end with its last reference.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <limits>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/messages/CvFichePatience.h"
#include "console/controls/messages/CvGaugeInfinie.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"
#include "essais/HorlogeEssai.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// Runs each screen on a clock that moves only when a test advances it, so refresh delays are exact
// and need no real waiting. The fixture holds the screen through a counted reference, and the
// tests act on the concrete class behind it. Dropping the last reference only schedules the
// deletion; LibererDifferes delivers those pending deletions at once, without running an event
// loop.
void LibererDifferes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen made on the test's clock, 10 s after its origin.
class PatienceEssai : public ::testing::Test {
 protected:
  PatienceEssai() : Substitution(Horloge) { essai::ApplicationQt(); }
  ~PatienceEssai() override {
    // The screen goes in the destructor's body, before the members are destroyed, so the
    // substituted clock is still in place while it is deleted.
    Progression = nullptr;
    LibererDifferes();
  }

  // The returned reference doesn't keep the screen alive; Progression does. A second call replaces
  // Progression, so a reference from an earlier call must no longer be used.
  TCvMerePatience& Creer(TCvPatienceOptions AOptions, UStringView ATitre = u"Sauvegarde") {
    Progression = CreerPatience(nullptr, ATitre, AOptions, nullptr);
    return *dynamic_cast<TCvMerePatience*>(Progression.get());
  }

  // Members are built in this order and destroyed in reverse, so the clock exists before its
  // substitution and outlives it.
  essai::THorlogeEssai Horloge{10s};
  TSubstitutionHorloge Substitution;
  IPtr<IProgression> Progression;
};

TEST_F(PatienceEssai, LaBarreSeRafraichitAuPlusToutesLes250msSaufAuxBornes) {
  TCvMerePatience& p = Creer({});
  TCvJaugeProgression* b = p.BarreProgression();
  // The first value is shown at once although the clock hasn't moved since creation, and the 250
  // ms count from here.
  p.SetValeur(1);
  EXPECT_EQ(b->Value(), 1u);
  // 29 steps of 3 ms make 87 ms, well under 250, so the bar stays at 1 while the value reaches 30.
  for (uint32_t v = 2; v <= 30; ++v) {
    Horloge.Avancer(3ms);
    p.SetValeur(v);
  }
  EXPECT_EQ(b->Value(), 1u);
  // 100 and 0 are the default bounds and reach the bar without delay; 50, in between, has to wait.
  p.SetValeur(100);
  EXPECT_EQ(b->Value(), 100u);
  p.SetValeur(50);
  EXPECT_EQ(b->Value(), 100u);
  p.SetValeur(0);
  EXPECT_EQ(b->Value(), 0u);
  Horloge.Avancer(250ms - 87ms);  // 250 ms since the first: not yet more
  p.SetValeur(40);
  EXPECT_EQ(b->Value(), 0u);
  Horloge.Avancer(1ms);
  // 251 ms after the first refresh. The refreshes at the bounds, at 87 ms, didn't restart the
  // count: otherwise only 164 ms would have passed and 41 would not show.
  p.SetValeur(41);
  EXPECT_EQ(b->Value(), 41u);
  EXPECT_EQ(p.GetValeur(), 41u);
}

TEST_F(PatienceEssai, ValeursEnMonteeEtEnDescente) {
  struct TCas {
    const char* Nom;
    TCvPatienceOptions Options;
    std::function<void(TCvMerePatience&)> Etapes;
    uint32_t Valeur;
  };
  const TCas LCas[] = {
      {"descente: le maximum donne la valeur",
       {CvPODecroissant},
       [](auto& p) { p.SetValeurMax(50); },
       50},
      {"descente: pas sous zéro",
       {CvPODecroissant},
       [](auto& p) {
         p.SetValeurMax(50);
         // 50 - 80 would wrap round in an unsigned type; the value stops at 0 instead.
         p.Progresser(80);
       },
       0},
      {"descente: pas sous le minimum",
       {CvPODecroissant},
       [](auto& p) {
         p.SetValeurMax(50);
         p.SetValeurMin(20);
         // 50 - 40 = 10 is a valid number but lies under the minimum, so the result is 20.
         p.Progresser(40);
       },
       20},
      {"descente: le minimum garde la valeur",
       {CvPODecroissant},
       [](auto& p) {
         p.SetValeurMax(50);
         p.SetValeurMin(20);
       },
       50},
      {"montée: le minimum donne la valeur", {}, [](auto& p) { p.SetValeurMin(20); }, 20},
      {"montée: le maximum garde la valeur",
       {},
       [](auto& p) {
         p.SetValeur(30);
         p.SetValeurMax(50);
       },
       30},
      {"montée: arrêt au maximum", {}, [](auto& p) { p.Progresser(150); }, 100},
      {"montée: un grand pas sature au lieu de reboucler",
       {},
       [](auto& p) {
         p.SetValeurMin(10);
         p.SetValeur(50);
         // The step is 2^32 - 6, so 50 plus the step wraps to 44. That lies between 10 and 100, so
         // a bounds check made after the addition would not notice it.
         p.Progresser(4294967290u);
       },
       100},
      {"montée: sature au plafond du type",
       {},
       [](auto& p) {
         p.SetValeurMax(std::numeric_limits<uint32_t>::max());
         p.SetValeur(std::numeric_limits<uint32_t>::max() - 1);
         // From 2^32 - 2, adding 5 would wrap to 3. The maximum is the type's own ceiling here, so
         // comparing the sum with it can't reveal the overflow.
         p.Progresser(5);
       },
       std::numeric_limits<uint32_t>::max()},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TCvMerePatience& p = Creer(c.Options);
    // The refresh at creation's clock reading is spent: only the bounds
    // refresh at once now.
    p.SetValeur(1);
    c.Etapes(p);
    EXPECT_EQ(p.GetValeur(), c.Valeur);
    // The clock stands still in this test, so a value between the bounds may not have reached the
    // bar; the bar is compared only when the value ends at the maximum.
    if (c.Valeur == p.GetValeurMax()) {
      EXPECT_EQ(p.BarreProgression()->Value(), c.Valeur);
    }
  }
}

TEST_F(PatienceEssai, LeTexteDeLaBarreSuitLesOptions) {
  struct TCas {
    TCvPatienceOptions Options;
    const char16_t* Texte;
  };
  // With a value of 30 out of 100, the remainder is 70 when counting up. Counting down, the value
  // already is what remains, so the same option shows 30.
  for (const TCas& c : {TCas{{}, u""}, TCas{{CvPOChiffreProgression}, u"30"},
                        TCas{{CvPOChiffreProgression, CvPOAfficherRestant}, u"70"},
                        TCas{{CvPOChiffreProgression, CvPOAfficherRestant, CvPODecroissant}, u"30"},
                        TCas{{CvPOPourcentageProgression}, u"30%"}}) {
    TCvMerePatience& p = Creer(c.Options);
    p.SetValeur(30);
    EXPECT_EQ(p.BarreProgression()->TexteAffiche(), c.Texte) << VersUtf8(c.Texte);
  }
}

TEST_F(PatienceEssai, LaJaugeInfinieRemplaceLaBarreEtSArreteSansElle) {
  TCvMerePatience& p = Creer({CvPOInfinie});
  // The screen must be shown first: a Qt child reports isVisible() as false while its window is
  // hidden.
  p.Afficher();
  EXPECT_TRUE(p.GaugeInfinie()->isVisible());
  EXPECT_TRUE(p.GaugeInfinie()->EnMarche());
  EXPECT_FALSE(p.BarreProgression()->isVisible());
  EXPECT_FALSE(p.LabelInfo()->isVisible());
  EXPECT_FALSE(p.BoutonInterrompre()->isVisible());
  // The new set replaces the old one on a screen already shown. Without CvPOInfinie the gauge must
  // stop as well as hide.
  p.SetOptions({CvPOInfoSecondaire, CvPOAvecInterruption});
  EXPECT_TRUE(p.BarreProgression()->isVisible());
  EXPECT_FALSE(p.GaugeInfinie()->isVisible());
  EXPECT_FALSE(p.GaugeInfinie()->EnMarche());
  EXPECT_TRUE(p.LabelInfo()->isVisible());
  EXPECT_TRUE(p.BoutonInterrompre()->isVisible());
  // bottom() is the label's last row, so + 1 gives the first row beneath it and 4 is the gap.
  EXPECT_EQ(p.BarreProgression()->y(), p.LabelInfo()->geometry().bottom() + 1 + 4);
  EXPECT_EQ(p.GetOptions(), (TCvPatienceOptions{CvPOInfoSecondaire, CvPOAvecInterruption}));
}

TEST_F(PatienceEssai, InterrompreEstVuEtAfficherLEfface) {
  TCvMerePatience& p = Creer({CvPOAvecInterruption});
  EXPECT_TRUE(Supports<IRequeteFenetreDesactivable>(Progression)->EstInterruptible());
  p.Afficher();
  EXPECT_EQ(p.BoutonInterrompre()->Caption(), u"&Interrompre");
  QTest::mouseClick(p.BoutonInterrompre(), Qt::LeftButton);
  EXPECT_TRUE(p.EstInterrompu());
  // The interruption survives hiding, so a caller can still read it once the screen is down; the
  // next Afficher starts afresh.
  p.Masquer();
  EXPECT_TRUE(p.EstInterrompu());
  p.Afficher();
  EXPECT_FALSE(p.EstInterrompu());
}

TEST_F(PatienceEssai, UnRafraichissementDuTraiteLesEvenementsQuandInterruptible) {
  for (const bool LInterruptible : {false, true}) {
    TCvMerePatience& p =
        Creer(LInterruptible ? TCvPatienceOptions{CvPOAvecInterruption} : TCvPatienceOptions{});
    bool LTraite = false;
    // Works as a probe: the timer fires only if SetValeur itself handles events, which is what
    // lets a click through while the caller is busy.
    QTimer::singleShot(0, [&] { LTraite = true; });
    p.SetValeur(10);
    EXPECT_EQ(LTraite, LInterruptible);
    // Lets the timer still pending in the non-interruptible case fire now, because it holds a
    // reference to LTraite, which ends with this pass.
    QCoreApplication::processEvents();
  }
}

TEST_F(PatienceEssai, TailleEtTitreLongEnveloppe) {
  TCvMerePatience& p = Creer({});
  EXPECT_EQ(p.ClientWidth(), 400);
  EXPECT_EQ(p.ClientHeight(), 80);
  EXPECT_EQ(p.width(), 416);
  EXPECT_EQ(p.Caption(), u"Sauvegarde");
  EXPECT_EQ(p.Image()->geometry(), QRect(0, 0, 80, 80));
  EXPECT_EQ(p.LabelTitre()->x(), 84);
  const int32_t LHauteurUneLigne = p.LabelTitre()->height();
  const UString LLong(
      u"Vérification de la connexion au serveur de messagerie et envoi du courrier "
      u"d'assistance avec les journaux du serveur joints");
  p.SetChangeTitre(LLong);
  EXPECT_EQ(p.Caption(), LLong);
  // 400 less the 80 picture and a gap of 4 leaves 316; a long title keeps that width and wraps.
  EXPECT_EQ(p.LabelTitre()->width(), 316);
  EXPECT_GT(p.LabelTitre()->height(), LHauteurUneLigne);
  const int32_t h = p.LabelTitre()->height() + p.BarreProgression()->height() + 4;
  const int32_t c = p.LabelPatienter()->height();
  EXPECT_EQ(p.ClientHeight(), std::max(80, c + h + 4));
  // As long as c + h + 4 is at most 80, both minimums hold: 316 + 76 + 8 = 400. Beyond that, width
  // and height grow by the same amount.
  EXPECT_EQ(p.ClientWidth(), std::max(400, 316 + c + h + 8));
}

TEST_F(PatienceEssai, LesAutresFenetresSontDesactiveesEtLEcranNeSeFermePasSeul) {
  QWidget LAutre;
  LAutre.show();
  TCvMerePatience& p = Creer({CvPOInfinie});
  p.Afficher();
  EXPECT_TRUE(p.EstVisible());
  EXPECT_FALSE(LAutre.isEnabled());
  QTest::keyClick(&p, Qt::Key_Escape);
  EXPECT_TRUE(p.EstVisible());
  // close() returns false when the widget refuses its close event. The screen stays up until
  // Masquer.
  EXPECT_FALSE(p.close());
  EXPECT_TRUE(p.EstVisible());
  p.Masquer();
  EXPECT_FALSE(p.EstVisible());
  EXPECT_TRUE(LAutre.isEnabled());
}

TEST_F(PatienceEssai, LibereeAvecSaDerniereReference) {
  QWidget LAutre;
  LAutre.show();
  TCvMerePatience& p = Creer({CvPOInfinie});
  QPointer<QWidget> LEcran(&p);
  // A second counted reference to the same screen, through another interface.
  IPtr<IRequeteFenetreDesactivable> LRequete = Supports<IRequeteFenetreDesactivable>(Progression);
  p.Afficher();
  Progression = nullptr;
  LibererDifferes();
  // Flushing the deletions changes nothing while LRequete still holds the screen.
  ASSERT_TRUE(LEcran);
  EXPECT_TRUE(LEcran->isVisible());
  LRequete = nullptr;
  // The other window is enabled again as soon as the last reference goes, before the screen object
  // itself is deleted.
  EXPECT_TRUE(LAutre.isEnabled());
  LibererDifferes();
  EXPECT_FALSE(LEcran);
}

TEST_F(PatienceEssai, LesCouleursDuSkinOuDeSourisSansSkin) {
  IPtr<TGestionSkin> LGestion = Nouveau<TGestionSkin>();
  std::unique_ptr<TCvbsSkinData> LSkin = LGestion->CreerSkinData();
  LSkin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  struct TCas {
    TCvbsSkinData* Skin;
    TColor Fond, Bordure;
  };
  const TJeuxCouleurs o = JeuCouleursOlive(), s = JeuCouleursSouris();
  // The background comes from a different field in each case: CouleurClaire without a skin,
  // CouleurLight with one. The border uses CouleurFoncee in both.
  for (const TCas& c : {TCas{nullptr, s.CouleurClaire, s.CouleurFoncee},
                        TCas{LSkin.get(), o.CouleurLight, o.CouleurFoncee}}) {
    Progression = CreerPatience(nullptr, {CvPOInfinie}, c.Skin);
    auto* p = dynamic_cast<TCvSkinPatience*>(Progression.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Caption(), u"Traitement en cours...");
    EXPECT_EQ(p->Color(), c.Fond);
    EXPECT_EQ(p->Arrondi().CouleurBordure()->CouleurActive(), c.Bordure);
    EXPECT_EQ(p->Arrondi().RayonCourbure(), 8);
    // 400 x 80 of content plus 8 on each side.
    EXPECT_EQ(p->minimumSize(), QSize(416, 96));
  }
  // The screen was given a bare pointer to LSkin, so it is deleted here, before the skin data goes
  // out of scope. The fixture's destructor would run too late for that.
  Progression = nullptr;
  LibererDifferes();
}

}  // namespace
}  // namespace tessaron
