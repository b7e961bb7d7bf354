// The named cursors: the compiled-in pictures fill the whole table, each
// with the hot spot its picture carries; a number without a picture, or a
// picture that does not decode, gives the default cursor.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <set>
#include <string>

#include "console/controls/dessin/CvCurseurs.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {
namespace {

class Curseurs : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  // Whatever a test loaded, the program's own cursors come back.
  void TearDown() override { ChargerCurseursNommes(); }
};

TEST_F(Curseurs, LesTrenteSeptSontChargesAuDemarrage) {
  // The table as the application found it at start (or on first use).
  std::set<std::string_view> LNoms;
  for (int32_t i = 0; i < KNombreCurseursNommes; ++i) {
    const TCurseurNomme& c = CurseursNommes()[i];
    EXPECT_EQ(c.Numero, i + 1);
    EXPECT_TRUE(LNoms.insert(c.Nom).second) << c.Nom;
    ASSERT_NE(TRessourcesNommees::Trouver(c.Nom), nullptr) << c.Nom;
    EXPECT_TRUE(CurseurEcranDefini(c.Numero)) << c.Nom;
    const QCursor LCurseur = CurseurEcran(c.Numero);
    EXPECT_EQ(LCurseur.shape(), Qt::BitmapCursor) << c.Nom;
    EXPECT_EQ(LCurseur.pixmap().size(), QSize(32, 32)) << c.Nom;
    // The hot spot is on a drawn pixel, where the cursor points.
    const QImage LImage = LCurseur.pixmap().toImage();
    EXPECT_GT(qAlpha(LImage.pixel(LCurseur.hotSpot())), 0) << c.Nom;
  }
  EXPECT_EQ(CurseursNommes()[1].Nom, "CurseurClicDroit");
  EXPECT_EQ(CurseurEcran(crCurseurClicDroit).hotSpot(), QPoint(1, 1));
  EXPECT_EQ(CurseursNommes()[32].Nom, "CurseurCtrl+Clic");
}

TEST_F(Curseurs, UnNumeroSansImageDonneLeCurseurParDefaut) {
  for (int32_t LNumero : {0, -1, 38, 1000}) {
    EXPECT_FALSE(CurseurEcranDefini(LNumero)) << LNumero;
    EXPECT_EQ(CurseurEcran(LNumero).shape(), Qt::ArrowCursor) << LNumero;
  }
}

TEST_F(Curseurs, UneImageManquanteOuIllisibleEstLaissee) {
  // The program's pictures, except that 2 has none and 1 is not a PNG.
  ChargerCurseursNommes([](std::string_view ANom) -> std::string_view {
    if (ANom == "CurseurClicDroit") return {};
    if (ANom == "CurseurDoubleClic") return "not a picture";
    return TRessourcesNommees::Trouver(ANom)->Contenu();
  });
  for (int32_t LNumero : {1, 2}) {
    EXPECT_FALSE(CurseurEcranDefini(LNumero)) << LNumero;
    EXPECT_EQ(CurseurEcran(LNumero).shape(), Qt::ArrowCursor) << LNumero;
  }
  EXPECT_EQ(CurseurEcran(3).shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace tessaron
