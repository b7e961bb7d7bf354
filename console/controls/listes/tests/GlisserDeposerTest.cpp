// The drag manager: what a target hears of a drag of ours (enter, move,
// leave, drop, with the source and the point), payloads that name no live
// source, the drop flag following OnDragOver, and a drag started by hand or
// by the mouse ending with OnEndDrag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <memory>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/listes/GlisserDeposer.h"

namespace tessaron {
namespace {

// One recorded callback. Over and drop calls fill Source with the drag's source. The end-of-drag
// call stores the target there instead, null when nobody took the drag.
struct AppelGlisserDeposer {
  QWidget* Sender;
  QWidget* Source;
  int32_t X, Y;
  // Only meaningful for the over calls. The drop and end records carry dsDragMove as a filler
  // because their callbacks receive no state.
  TDragState Etat;
};

// A source and a target side by side; the target accepts on its left half.
struct GlisserDeposerEssai : ::testing::Test {
  GlisserDeposerEssai() {
    FParent.resize(200, 100);
    FSource->setGeometry(0, 0, 100, 100);
    FCible->setGeometry(100, 0, 100, 100);
    FGCible.SetOnDragOver(
        [this](QWidget* s, QWidget* src, int32_t x, int32_t y, TDragState e, bool& a) {
          FSurvols.push_back({s, src, x, y, e});
          // The point is in the target's own coordinates and the target is 100 wide, so x = 49 is
          // accepted and x = 50 refused.
          a = x < 50;
        });
    FGCible.OnDragDrop = [this](QWidget* s, QWidget* src, int32_t x, int32_t y) {
      FDepots.push_back({s, src, x, y, dsDragMove});
    };
    FGSource.OnEndDrag = [this](QWidget* s, QWidget* t, int32_t x, int32_t y) {
      FFins.push_back({s, t, x, y, dsDragMove});
    };
  }
  // Sends the toolkit's enter event straight to the target and returns whether it was accepted.
  // The event only borrows the payload, so the caller must keep it alive during the call.
  bool Entrer(const QMimeData* ACharge, QPoint APoint) {
    QDragEnterEvent e(APoint, Qt::MoveAction, ACharge, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCible, &e);
    return e.isAccepted();
  }
  bool Bouger(const QMimeData* ACharge, QPoint APoint) {
    QDragMoveEvent e(APoint, Qt::MoveAction, ACharge, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCible, &e);
    return e.isAccepted();
  }
  bool Deposer(const QMimeData* ACharge, QPoint APoint) {
    QDropEvent e(APoint, Qt::MoveAction, ACharge, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCible, &e);
    return e.isAccepted();
  }
  // Member order matters: the application is built before any widget, and the two managers,
  // declared after the widgets, are destroyed before them.
  QApplication& FApplication = essai::ApplicationQt();
  QWidget FParent;
  // Both widgets belong to FParent, which deletes them. The fixture never does.
  QWidget* FSource = new QWidget(&FParent);
  QWidget* FCible = new QWidget(&FParent);
  TGlisserDeposer FGSource{FSource};
  TGlisserDeposer FGCible{FCible};
  std::vector<AppelGlisserDeposer> FSurvols, FDepots, FFins;
};

TEST_F(GlisserDeposerEssai, LaCibleEntendLaSourceEtLePointEtDecideDuDepot) {
  // The manager can be found again from its widget alone, and having an OnDragOver handler is what
  // makes the widget accept drops.
  EXPECT_EQ(TGlisserDeposer::De(FSource), &FGSource);
  EXPECT_TRUE(FCible->acceptDrops());
  const auto LCharge = TGlisserDeposer::Charge(FSource);
  EXPECT_EQ(TGlisserDeposer::SourceDe(LCharge.get()), FSource);
  EXPECT_TRUE(Entrer(LCharge.get(), {10, 5}));
  // At x = 60 the target refuses, and the refusal comes back through the event's accepted flag.
  // The call itself is still recorded.
  EXPECT_FALSE(Bouger(LCharge.get(), {60, 7}));
  ASSERT_EQ(FSurvols.size(), 2u);
  EXPECT_EQ(FSurvols[0].Sender, FCible);
  EXPECT_EQ(FSurvols[0].Source, FSource);
  EXPECT_EQ(FSurvols[0].Etat, dsDragEnter);
  EXPECT_EQ(FSurvols[1].X, 60);
  EXPECT_EQ(FSurvols[1].Y, 7);
  EXPECT_EQ(FSurvols[1].Etat, dsDragMove);

  // Refused where OnDragOver refuses: no OnDragDrop.
  EXPECT_FALSE(Deposer(LCharge.get(), {70, 7}));
  // The point x = 70 lies in the refusing half, so the drop is turned down without the drop
  // handler being called.
  EXPECT_TRUE(FDepots.empty());
  // A new drag, dropped where the target accepts.
  ASSERT_TRUE(Entrer(LCharge.get(), {12, 5}));
  EXPECT_TRUE(Deposer(LCharge.get(), {20, 9}));
  ASSERT_EQ(FDepots.size(), 1u);
  EXPECT_EQ(FDepots[0].Sender, FCible);
  EXPECT_EQ(FDepots[0].Source, FSource);
  EXPECT_EQ(FDepots[0].X, 20);
  EXPECT_EQ(FDepots[0].Y, 9);
  // A drop outside a drag of the source tells the source nothing.
  EXPECT_TRUE(FFins.empty());
}

TEST_F(GlisserDeposerEssai, LaSortieEstAnnonceeAvecLaSourceEntree) {
  const auto LCharge = TGlisserDeposer::Charge(FSource);
  Entrer(LCharge.get(), {10, 5});
  // A leave event carries neither payload nor point. The source reported below can only be the one
  // remembered from the enter event.
  QDragLeaveEvent LSortie;
  QApplication::sendEvent(FCible, &LSortie);
  ASSERT_EQ(FSurvols.size(), 2u);
  EXPECT_EQ(FSurvols[1].Etat, dsDragLeave);
  EXPECT_EQ(FSurvols[1].Source, FSource);
}

TEST_F(GlisserDeposerEssai, UneChargeQuiNeNommeAucuneSourceVivanteEstRefusee) {
  // Packs a number into its eight raw bytes in the machine's own order, to build a payload of the
  // right type and length.
  const auto Octets = [](uint64_t n) {
    QByteArray b(sizeof n, '\0');
    std::memcpy(b.data(), &n, sizeof n);
    return b;
  };
  std::vector<std::unique_ptr<QMimeData>> LCharges;
  LCharges.push_back(std::make_unique<QMimeData>());
  // Plain text, without the manager's own payload type, as a drag from elsewhere would bring.
  LCharges.back()->setText(u"du texte d'ailleurs"_qs);
  LCharges.push_back(std::make_unique<QMimeData>());
  // Right type and length, but the number matches no live source. It must be looked up among the
  // known ones and not used as it is.
  LCharges.back()->setData(TGlisserDeposer::KTypeCharge, Octets(0xDEADBEEFCAFEull));
  LCharges.push_back(std::make_unique<QMimeData>());
  // Right type but three bytes only, fewer than the eight a number takes.
  LCharges.back()->setData(TGlisserDeposer::KTypeCharge, QByteArray("abc"));
  // A source whose manager is gone.
  {
    QWidget LPartie;
    TGlisserDeposer LGPartie(&LPartie);
    // The payload is made while the manager is alive, then the manager and its widget end with the
    // block. The payload stays behind and names a source that no longer exists.
    LCharges.push_back(TGlisserDeposer::Charge(&LPartie));
  }
  for (const auto& c : LCharges) {
    EXPECT_EQ(TGlisserDeposer::SourceDe(c.get()), nullptr);
    EXPECT_FALSE(Entrer(c.get(), {10, 5}));
    EXPECT_FALSE(Deposer(c.get(), {10, 5}));
  }
  // The refusal comes before the handlers: neither of them has been called for these payloads,
  // even at a point the target would accept.
  EXPECT_TRUE(FSurvols.empty());
  EXPECT_TRUE(FDepots.empty());
}

TEST_F(GlisserDeposerEssai, SansOnDragOverLeControleNePrendRien) {
  // Removing the handler also turns the widget's drop acceptance off, so a drop handler alone is
  // not enough to receive anything.
  FGCible.SetOnDragOver(nullptr);
  EXPECT_FALSE(FCible->acceptDrops());
  const auto LCharge = TGlisserDeposer::Charge(FSource);
  EXPECT_FALSE(Entrer(LCharge.get(), {10, 5}));
  EXPECT_FALSE(Deposer(LCharge.get(), {10, 5}));
  EXPECT_TRUE(FDepots.empty());
}

TEST_F(GlisserDeposerEssai, UnGlisserSeTermineParOnEndDragSansCibleQuandRienNeLePrend) {
  // The offscreen platform ends every drag at once, taken by nobody.
  FGSource.BeginDrag();
  // The end is already recorded when BeginDrag returns. The single call names no target, and the
  // manager no longer reports a drag in progress.
  ASSERT_EQ(FFins.size(), 1u);
  EXPECT_EQ(FFins[0].Sender, FSource);
  EXPECT_EQ(FFins[0].Source, nullptr);
  EXPECT_FALSE(FGSource.Dragging());
}

TEST_F(GlisserDeposerEssai, LaSourisNeLanceLeGlisserQuEnModeAutomatique) {
  FParent.show();
  // The threshold is the toolkit's setting, so the distances are built from it. With a threshold
  // of 10 the moves would be 15, 5 and 15 pixels.
  const int LSeuil = QApplication::startDragDistance();
  struct Cas {
    TDragMode Mode;
    int Deplacement;
    size_t Fins;
  };
  // Each condition fails once on its own: far enough but manual, then automatic but too short.
  // Only the last row meets both and gives one ended drag.
  for (const Cas& c : {Cas{dmManual, LSeuil + 5, 0}, Cas{dmAutomatic, LSeuil / 2, 0},
                       Cas{dmAutomatic, LSeuil + 5, 1}}) {
    FFins.clear();
    FGSource.SetDragMode(c.Mode);
    QTest::mousePress(FSource, Qt::LeftButton, {}, QPoint(10, 10));
    // Built by hand so that it states the left button as held while no button changes, which is
    // what a move during a press looks like.
    QMouseEvent LMouvement(QEvent::MouseMove, QPointF(10 + c.Deplacement, 10),
                           FSource->mapToGlobal(QPointF(10 + c.Deplacement, 10)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FSource, &LMouvement);
    QTest::mouseRelease(FSource, Qt::LeftButton, {}, QPoint(10 + c.Deplacement, 10));
    EXPECT_EQ(FFins.size(), c.Fins) << int(c.Mode) << " " << c.Deplacement;
  }
}

}  // namespace
}  // namespace tessaron
