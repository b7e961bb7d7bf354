// The console's skin manager: its two skins and their pictures.
#include <gtest/gtest.h>

#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/shell/GestionSkinAdminServeur.h"

namespace tessaron {
namespace {

TEST(GestionSkinAdminServeur, DeuxSkinsAvecLesImagesDeLaConsoleEtDuBandeau) {
  essai::ApplicationQt();
  IPtr<TGestionSkinAdminServeur> LGestion = Nouveau<TGestionSkinAdminServeur>();
  ASSERT_EQ(LGestion->NombreSkins(), 2);
  ASSERT_NE(LGestion->GetSkinData(0), LGestion->GetSkinData(1));

  std::vector<UString> LAttendus = TGestionSkinAdminServeur::NomsImagesConsole();
  for (const UString& LNom : TGestionSkin::NomsImagesBandeauTitre()) LAttendus.push_back(LNom);
  ASSERT_EQ(LAttendus.size(), 14u);
  for (int32_t i : {0, 1}) {
    SCOPED_TRACE(i);
    const TCvbsSkinData& LSkin = *LGestion->GetSkinData(i);
    std::vector<UString> LNoms;
    for (const TImageNommee& LImage : LSkin.ImagesNommees()) {
      LNoms.push_back(LImage.Nom);
      EXPECT_GT(LImage.Image->Width(), 2) << VersUtf8(LImage.Nom);  // drawn, not the loader's blank
    }
    EXPECT_EQ(LNoms, LAttendus);
    EXPECT_EQ(LSkin.SkinJeuxCouleurs(), JeuCouleursOlive());
  }
}

TEST(GestionSkinAdminServeur, LesImagesDeLaConsoleSuiventLeJeuDuSkin) {
  essai::ApplicationQt();
  IPtr<TGestionSkinAdminServeur> LGestion = Nouveau<TGestionSkinAdminServeur>();
  LGestion->SetJeuCouleursSkin(0, JeuCouleursDeclare(15));
  for (const UString& LNom : TGestionSkinAdminServeur::NomsImagesConsole()) {
    SCOPED_TRACE(VersUtf8(LNom));
    const auto LAttendue = LGestion->CreerBitmapRecolore(LNom, 0, false);
    EXPECT_EQ(LGestion->GetImage(LNom, 0)->VersImage32().Pixels, LAttendue->VersImage32().Pixels);
    EXPECT_NE(LGestion->GetImage(LNom, 1)->VersImage32().Pixels, LAttendue->VersImage32().Pixels);
  }
}

}  // namespace
}  // namespace tessaron
