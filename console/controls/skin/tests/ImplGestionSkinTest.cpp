// The skin manager over the console's own skin resource: the sorted colour
// sets, the tools run's two skins, recolouring without drift, the slots,
// skins applied to controls, and the hub of colour-set changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

using essai::TControleEssai;

std::vector<uint32_t> PixelsBitmap(const TBitmap& ABitmap) {
  return ABitmap.VersImage32().Pixels;
}

std::vector<UString> NomsImages(const TCvbsSkinData& ASkin) {
  std::vector<UString> r;
  for (const TImageNommee& LImage : ASkin.ImagesNommees()) r.push_back(LImage.Nom);
  return r;
}

class Gestionnaire : public ::testing::Test {
 protected:
  Gestionnaire() { essai::ApplicationQt(); }
  IPtr<TGestionSkinOutils> FGestion = Nouveau<TGestionSkinOutils>();
};

TEST_F(Gestionnaire, VingtDeuxJeuxTriesParNom) {
  const std::vector<UString> LAttendus{
      u"Amande",  u"Ardoise",   u"Azur",     u"Banquise", u"Bleuet",   u"Bonbon",
      u"Caramel", u"Chamois",   u"Chocolat", u"Dauphin",  u"Fraise",   u"Givré",
      u"Iris",    u"Mandarine", u"Mauve",    u"Menthe",   u"Noisette", u"Olive",
      u"Prairie", u"Souris",    u"Tomette",  u"Violette"};
  ASSERT_EQ(FGestion->GetNombreJeuxCouleurs(), 22);
  std::vector<UString> LNoms;
  for (int32_t i = 0; i < 22; ++i) {
    UString LNom;
    FGestion->GetNomJeuCouleurs(i, LNom);
    LNoms.push_back(LNom);
    TJeuxCouleurs LJeu;
    FGestion->GetJeuCouleurs(i, LJeu);
    EXPECT_EQ(LJeu.Nom, LNom);
  }
  EXPECT_EQ(LNoms, LAttendus);
}

TEST_F(Gestionnaire, AuDelaDuNombreSourisEtUnNomVide) {
  UString LNom = u"x";
  FGestion->GetNomJeuCouleurs(22, LNom);
  EXPECT_EQ(LNom, u"");
  TJeuxCouleurs LJeu;
  FGestion->GetJeuCouleurs(22, LJeu);
  EXPECT_EQ(LJeu, JeuCouleursSouris());
  EXPECT_THROW(FGestion->GetJeuCouleurs(-1, LJeu), EArgumentOutOfRangeException);
}

TEST_F(Gestionnaire, ChercherJeuCouleursSansCasse) {
  struct TCas {
    const char16_t* Nom;
    const char16_t* Trouve;  // nil: not found
  };
  for (const TCas& c :
       {TCas{u"souris", u"Souris"}, TCas{u"GIVRÉ", u"Givré"}, TCas{u"dauphin", u"Dauphin"},
        TCas{u"", nullptr}, TCas{u"Sourisette", nullptr}}) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    TJeuxCouleurs LJeu = JeuCouleursOlive();
    EXPECT_EQ(FGestion->ChercherJeuCouleurs(c.Nom, LJeu), c.Trouve != nullptr);
    if (c.Trouve) {
      EXPECT_EQ(LJeu.Nom, c.Trouve);
    } else {
      EXPECT_EQ(LJeu, TJeuxCouleurs());
    }
  }
}

TEST_F(Gestionnaire, LesDeuxSkinsDeLOutil) {
  ASSERT_EQ(FGestion->NombreSkins(), 2);
  TJeuxCouleurs LJeu;
  FGestion->GetJeuCouleursSkin(0, LJeu);
  EXPECT_EQ(LJeu, JeuCouleursCaramel());
  FGestion->GetJeuCouleursSkin(1, LJeu);
  EXPECT_EQ(LJeu, JeuCouleursSouris());
  FGestion->GetJeuCouleursDemande(0, LJeu);
  EXPECT_EQ(LJeu, JeuCouleursCaramel());
  EXPECT_THROW(FGestion->GetJeuCouleursDemande(5, LJeu), EListError);
  EXPECT_EQ(FGestion->GetSkinDataDefaut(), FGestion->GetSkinData(1));
  EXPECT_THROW(FGestion->GetSkinData(2), EArgumentOutOfRangeException);
  EXPECT_THROW(FGestion->SetJeuCouleursSkin(2, LJeu), EArgumentOutOfRangeException);
  for (int32_t i : {0, 1}) {
    const TCvbsSkinData& LSkin = *FGestion->GetSkinData(i);
    EXPECT_FALSE(LSkin.EnableSkinEffects());
    EXPECT_EQ(LSkin.Modele().Images.size(), 5u);
    EXPECT_EQ(LSkin.JeuReference(), JeuCouleursOlive());
    EXPECT_EQ(NomsImages(LSkin), TGestionSkin::NomsImagesBandeauTitre());
  }
}

// Skin 1 went "Olive" -> "Souris"; skin 0 goes through "Bleuet" first: the
// same pixels everywhere.
TEST_F(Gestionnaire, BleuetPuisSourisEgaleSouris) {
  FGestion->SetJeuCouleursSkin(0, JeuCouleursDeclare(15));
  FGestion->SetJeuCouleursSkin(0, JeuCouleursSouris());
  const TCvbsSkinData& LPasse = *FGestion->GetSkinData(0);
  const TCvbsSkinData& LDirect = *FGestion->GetSkinData(1);
  for (size_t i = 0; i < LDirect.Modele().Images.size(); ++i)
    EXPECT_EQ(LPasse.Modele().Images[i].Image.Pixels, LDirect.Modele().Images[i].Image.Pixels) << i;
  for (size_t i = 0; i < LDirect.ImagesNommees().size(); ++i)
    EXPECT_EQ(PixelsBitmap(*LPasse.ImagesNommees()[i].Image),
              PixelsBitmap(*LDirect.ImagesNommees()[i].Image))
        << i;
}

TEST_F(Gestionnaire, MasquesEtJaugeGardentLeursCouleurs) {
  const std::unique_ptr<TCvbsSkinData> LLu = FGestion->CreerSkinData();
  FGestion->SetJeuCouleursSkin(0, JeuCouleursDeclare(15));
  const auto& LImages = FGestion->GetSkinData(0)->Modele().Images;
  ASSERT_EQ(LImages.size(), LLu->Modele().Images.size());
  for (size_t i = 0; i < LImages.size(); ++i) {
    SCOPED_TRACE(VersUtf8(LImages[i].Nom));
    const bool LGarde = LImages[i].Nom == u"editbuttonmask.bmp" ||
                        LImages[i].Nom == u"hupdownmask.bmp" || LImages[i].Nom == u"ci_gauge.bmp";
    EXPECT_EQ(LImages[i].Image.Pixels == LLu->Modele().Images[i].Image.Pixels, LGarde);
  }
}

// A skin data that says when it is freed.
class TSkinDataCompte : public TCvbsSkinData {
 public:
  explicit TSkinDataCompte(int& ALiberes) : FLiberes(ALiberes) {}
  ~TSkinDataCompte() override { ++FLiberes; }

 private:
  int& FLiberes;
};

TEST_F(Gestionnaire, SetSkinRemplaceEtLibereLAncien) {
  int LLiberes = 0;
  TCvbsSkinData* LSkin0 = FGestion->GetSkinData(0);
  FGestion->SetSkin(3, std::make_unique<TSkinDataCompte>(LLiberes));
  ASSERT_EQ(FGestion->NombreSkins(), 4);
  EXPECT_EQ(FGestion->GetSkinData(2), nullptr);
  EXPECT_EQ(FGestion->GetSkinData(3)->JeuReference(), JeuCouleursOlive());
  FGestion->SetSkin(3, std::make_unique<TCvbsSkinData>());
  EXPECT_EQ(LLiberes, 1);
  EXPECT_EQ(FGestion->GetSkinData(0), LSkin0);

  // An empty slot: no image, menus untouched, no set to give.
  EXPECT_EQ(FGestion->GetImage(u"Zorbelin", 2), nullptr);
  TCouleursMenuSkin LMenu;
  LMenu.Degrade = true;
  const TCouleursMenuSkin LAvant = LMenu;
  FGestion->AppliquerCouleursMenu(LMenu, 2);
  EXPECT_EQ(LMenu, LAvant);
  EXPECT_THROW(FGestion->SetJeuCouleursSkin(2, JeuCouleursSouris()), EArgumentOutOfRangeException);
  EXPECT_THROW(FGestion->SetSkin(2, nullptr), EArgumentException);
  EXPECT_THROW(FGestion->SetSkin(-1, std::make_unique<TCvbsSkinData>()),
               EArgumentOutOfRangeException);
  EXPECT_EQ(FGestion->NombreSkins(), 4);
}

TEST_F(Gestionnaire, CouleursDeMenuEtVariante) {
  TCouleursMenuSkin LMenu, LVariante;
  LMenu.Degrade = LVariante.Degrade = true;
  FGestion->AppliquerCouleursMenu(LMenu, 0);
  FGestion->AppliquerCouleursMenuVariante(LVariante, 0);
  const TJeuxCouleurs LCaramel = JeuCouleursCaramel();
  EXPECT_EQ(LMenu, (TCouleursMenuSkin{false, LCaramel.CouleurClaire, LCaramel.CouleurClaire,
                                      LCaramel.CouleurFoncee, LCaramel.CouleurFoncee,
                                      LCaramel.CouleurMoyen1}));
  EXPECT_EQ(LVariante, LMenu);
}

TEST_F(Gestionnaire, ImagesRecoloreesEtRechargees) {
  TBitmap* LZorbelin = FGestion->GetImage(u"Zorbelin", 0);
  ASSERT_NE(LZorbelin, nullptr);
  EXPECT_EQ(FGestion->GetImage(u"Inconnue", 0), nullptr);
  const std::unique_ptr<TBitmap> LRecolore = FGestion->CreerBitmapRecolore(u"Zorbelin", 0, false);
  EXPECT_EQ(PixelsBitmap(*LRecolore), PixelsBitmap(*LZorbelin));
  EXPECT_NE(PixelsBitmap(*LRecolore), PixelsBitmap(*FGestion->GetImage(u"Zorbelin", 1)));

  LZorbelin->SetSize(1, 1);
  FGestion->RechargerImages();
  EXPECT_EQ(FGestion->GetImage(u"Zorbelin", 0), LZorbelin);
  EXPECT_EQ(PixelsBitmap(*LZorbelin), PixelsBitmap(*LRecolore));
}

TEST_F(Gestionnaire, AppliquerSkinAUnControleSkinnableSeulement) {
  TControleEssai LControle;
  FGestion->AppliquerSkin(&LControle, 0);
  EXPECT_EQ(LControle.GetCvSkinData(), FGestion->GetSkinData(0));
  EXPECT_EQ(LControle.FAppels, 1);
  QWidget LOrdinaire;
  EXPECT_THROW(FGestion->AppliquerSkin(&LOrdinaire, 0), EInvalidCast);
  EXPECT_THROW(FGestion->AppliquerSkin(&LControle, 7), EArgumentOutOfRangeException);
}

TEST_F(Gestionnaire, CreerFicheSkinnee) {
  QWidget LProprietaire;
  QWidget* LFiche =
      FGestion->CreerFicheSkinnee(ClasseComposant<TControleEssai>(), &LProprietaire, 1);
  EXPECT_EQ(LFiche->parentWidget(), &LProprietaire);
  EXPECT_EQ(dynamic_cast<TControleEssai*>(LFiche)->GetCvSkinData(), FGestion->GetSkinData(1));
  // Not skinnable and without owner: freed.
  const auto LFenetres = QApplication::topLevelWidgets().size();
  EXPECT_THROW(FGestion->CreerFicheSkinnee(ClasseComposant<QWidget>(), nullptr, 1), EInvalidCast);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), LFenetres);
}

TEST_F(Gestionnaire, LaPremiereFicheDeLApplicationEstLaPrincipale) {
  QWidget* LPremiere = nullptr;
  QWidget* LSeconde = nullptr;
  FGestion->CreerFicheApplication(ClasseComposant<TControleEssai>(), LPremiere);
  std::unique_ptr<QWidget> LLiberePremiere(LPremiere);
  FGestion->CreerFicheApplication(ClasseComposant<TControleEssai>(), LSeconde);
  std::unique_ptr<QWidget> LLibereSeconde(LSeconde);
  EXPECT_EQ(FichePrincipale(), LPremiere);
  EXPECT_EQ(dynamic_cast<TControleEssai*>(LSeconde)->GetCvSkinData(), FGestion->GetSkinData(1));
  LLiberePremiere.reset();
  EXPECT_EQ(FichePrincipale(), nullptr);

  // Not skinnable: freed, and the main form with it.
  QWidget* LRatee = nullptr;
  const auto LFenetres = QApplication::topLevelWidgets().size();
  EXPECT_THROW(FGestion->CreerFicheApplication(ClasseComposant<QWidget>(), LRatee), EInvalidCast);
  EXPECT_EQ(LRatee, nullptr);
  EXPECT_EQ(FichePrincipale(), nullptr);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), LFenetres);
}

TEST(GestionSkinHub, LeJeuDesFenetresVaAuSkin1JusquALaLiberation) {
  essai::ApplicationQt();
  TGestionnaireInvocateursMultiples LHub;
  const auto LInvocateur = LHub.GetInvocateurMultipleType<TJeuCouleursFenetreChangeEvent>();
  IPtr<TGestionSkinOutils> LGestion = Nouveau<TGestionSkinOutils>(&LHub);
  const TJeuxCouleurs LBleuet = JeuCouleursDeclare(15);
  LInvocateur->GetInvocateur()(LBleuet);
  TJeuxCouleurs LJeu;
  LGestion->GetJeuCouleursSkin(1, LJeu);
  EXPECT_EQ(LJeu, LBleuet);
  LGestion->GetJeuCouleursDemande(1, LJeu);
  EXPECT_EQ(LJeu, JeuCouleursSouris());  // the request stays
  LGestion.reset();
  LInvocateur->GetInvocateur()(LBleuet);  // nobody listens any longer
}

TEST(GestionSkinAccesseur, LeGestionnaireInscritSinonRien) {
  essai::ApplicationQt();
  EXPECT_FALSE(GestionSkin());
  IPtr<TGestionSkin> LGestion = Nouveau<TGestionSkin>();
  EXPECT_EQ(LGestion->NombreSkins(), 0);
  TInscriptionExtensions LInscription(IGestionSkin::IID, IPtr<IGestionSkin>(LGestion));
  EXPECT_TRUE(GestionSkin() == LGestion);
}

}  // namespace
}  // namespace tessaron
