// The skin data's colour sets: the first fixes the reference, later ones
// recolour from the reference copies; named images, fonts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/UtilitairesCouleur.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {
namespace {

// Gives the form a TImage32 stores: GetRGB puts the components in the picture's order, and the
// alpha is set to opaque so that whole pixels compare equal.
uint32_t Pixel(TColor ACouleur) {
  return 0xFF000000u | static_cast<uint32_t>(TUtilitairesCouleur::GetRGB(ACouleur));
}

constexpr TColor KGris = 0x808080;
constexpr TColor KHorsJeu = 0x40A0B0;  // none of "Olive"'s seven

// A picture in "Olive": its seven recoloured tints, then magenta, black,
// white, a grey and a colour between the tints.
TImage32 ImageOlive() {
  const TJeuxCouleurs LOlive = JeuCouleursOlive();
  std::vector<TColor> LCouleurs;
  // Pixel i holds the tint of pair i, so a test can find the expected colour from the same order.
  // The five extra colours follow, giving 12 pixels in one row.
  for (TypeEnumFlagCouleurs f : KOrdrePairesRecoloration) LCouleurs.push_back(LOlive.Couleur(f));
  for (TColor c : {clFuchsia, clBlack, clWhite, KGris, KHorsJeu}) LCouleurs.push_back(c);
  TImage32 LImage(static_cast<int32_t>(LCouleurs.size()), 1);
  for (size_t i = 0; i < LCouleurs.size(); ++i) LImage.Pixels[i] = Pixel(LCouleurs[i]);
  return LImage;
}
// Positions of the extra colours after the seven tints; they must follow the order of the pushes
// in ImageOlive.
constexpr size_t KMagenta = 7, KNoir = 8, KBlanc = 9, KPixelGris = 10, KPixelHorsJeu = 11;

std::vector<uint32_t> Pixels(const TBitmap& ABitmap) {
  return ABitmap.VersImage32().Pixels;
}

TJeuxCouleurs Jeu(int32_t ANumero) {
  return JeuCouleursDeclare(ANumero);
}
constexpr int32_t KSouris = 0, KOlive = 4, KCaramel = 5, KBleuet = 15;

class SkinData : public ::testing::Test {
 protected:
  SkinData() {
    essai::ApplicationQt();
    // The picture goes in before any colour set, so the first set finds it already there.
    FSkin.AjouterImage(std::make_unique<TBitmap>(ImageOlive()), u"Image", nullptr, false);
  }
  // Looks the picture up by name on each call, so the tests see the bitmap the skin holds at that
  // moment.
  const TBitmap& Image() { return *FSkin.GetImage(u"Image"); }
  TCvbsSkinData FSkin;
};

TEST_F(SkinData, LePremierJeuNeRecoloreRien) {
  FSkin.SetSkinJeuxCouleurs(Jeu(KOlive));
  EXPECT_EQ(Pixels(Image()), ImageOlive().Pixels);
  // The first set becomes both the reference and the current set; later ones change only the
  // current.
  EXPECT_EQ(FSkin.JeuReference(), Jeu(KOlive));
  EXPECT_EQ(FSkin.SkinJeuxCouleurs(), Jeu(KOlive));
}

TEST_F(SkinData, SeptZerosNeComptentPasCommeUnJeu) {
  // The seven tints are left at zero. A name and CouleurLegere2 are not enough to make this the
  // reference, so "Olive" can still take that place.
  TJeuxCouleurs LVide;
  LVide.CouleurLegere2 = 0x123456;  // takes no part
  LVide.Nom = u"Vide";
  FSkin.SetSkinJeuxCouleurs(LVide);
  FSkin.SetSkinJeuxCouleurs(Jeu(KOlive));  // still the first
  EXPECT_EQ(FSkin.JeuReference(), Jeu(KOlive));
  EXPECT_EQ(Pixels(Image()), ImageOlive().Pixels);
}

// Each later set: the seven tints exactly, magenta, black and white kept;
// a grey kept unless the target's darkest tint is a grey. "Olive" again
// maps its tints onto themselves.
TEST_F(SkinData, ChaqueJeuRecoloreLesSeptTeintesExactement) {
  FSkin.SetSkinJeuxCouleurs(Jeu(KOlive));
  // The sets follow one another on the same skin, so an error left by one would show in the next.
  // Ending on "Olive" checks the return to the starting colours.
  for (int32_t LNumero : {KBleuet, KCaramel, KSouris, KOlive}) {
    SCOPED_TRACE(LNumero);
    const TJeuxCouleurs LCible = Jeu(LNumero);
    FSkin.SetSkinJeuxCouleurs(LCible);
    EXPECT_EQ(FSkin.SkinJeuxCouleurs(), LCible);
    const std::vector<uint32_t> LPixels = Pixels(Image());
    for (size_t i = 0; i < KOrdrePairesRecoloration.size(); ++i)
      EXPECT_EQ(LPixels[i], Pixel(LCible.Couleur(KOrdrePairesRecoloration[i]))) << i;
    EXPECT_EQ(LPixels[KMagenta], Pixel(clFuchsia));
    EXPECT_EQ(LPixels[KNoir], Pixel(clBlack));
    EXPECT_EQ(LPixels[KBlanc], Pixel(clWhite));
    // Of these four only KSouris has a grey as its darkest tint, so only there does the neutral
    // grey move.
    if (LNumero != KSouris) {
      EXPECT_EQ(LPixels[KPixelGris], Pixel(KGris));
    } else {
      EXPECT_NE(LPixels[KPixelGris], Pixel(KGris));
    }
  }
}

TEST_F(SkinData, ChangerDeuxFoisNeDerivePas) {
  // The yardstick goes from "Olive" to "Souris" directly, while FSkin passes through "Bleuet".
  // Equal pixels show that the detour leaves no rounding behind.
  TCvbsSkinData LDirect;
  LDirect.AjouterImage(std::make_unique<TBitmap>(ImageOlive()), u"Image", nullptr, false);
  LDirect.SetSkinJeuxCouleurs(Jeu(KOlive));
  LDirect.SetSkinJeuxCouleurs(Jeu(KSouris));

  FSkin.SetSkinJeuxCouleurs(Jeu(KOlive));
  FSkin.SetSkinJeuxCouleurs(Jeu(KBleuet));
  // Makes sure the detour really changed the picture; otherwise the final equality would prove
  // nothing.
  ASSERT_NE(Pixels(Image()), Pixels(*LDirect.GetImage(u"Image")));
  FSkin.SetSkinJeuxCouleurs(Jeu(KSouris));
  EXPECT_EQ(Pixels(Image()), Pixels(*LDirect.GetImage(u"Image")));
}

TEST_F(SkinData, UneImageAjouteeApresLePremierJeuAAussiSaCopie) {
  FSkin.SetSkinJeuxCouleurs(Jeu(KOlive));
  FSkin.SetSkinJeuxCouleurs(Jeu(KBleuet));
  // The picture arrives in the reference colours while "Bleuet" is in force. The last argument
  // makes it transparent, with magenta as the transparent colour.
  FSkin.AjouterImage(std::make_unique<TBitmap>(ImageOlive()), u"Tard", nullptr, true);
  EXPECT_EQ(Pixels(*FSkin.GetImage(u"Tard")), Pixels(Image()));  // recoloured to "Bleuet" at once
  FSkin.SetSkinJeuxCouleurs(Jeu(KCaramel));
  EXPECT_EQ(Pixels(*FSkin.GetImage(u"Tard")), Pixels(Image()));  // from its reference copy
  EXPECT_TRUE(FSkin.GetImage(u"Tard")->Transparent());
  EXPECT_EQ(FSkin.GetImage(u"Tard")->TransparentColor(), clFuchsia);
}

TEST_F(SkinData, GetImageIgnoreLaCasse) {
  // The very same bitmap is returned, not a copy; an unknown name gives null.
  EXPECT_EQ(FSkin.GetImage(u"IMAGE"), &Image());
  EXPECT_EQ(FSkin.GetImage(u"Autre"), nullptr);
}

TEST_F(SkinData, SeulementLesCouleursDuJeu) {
  const TJeuxCouleurs LBleuet = Jeu(KBleuet);
  TBitmap LBitmap(ImageOlive());
  // With true, only pixels that match one of the set's colours exactly change, so KHorsJeu stays.
  // With false, below, colours in between are shifted too.
  ASSERT_TRUE(FSkin.ChangerCouleursImages(LBitmap, Jeu(KOlive), true, &LBleuet));
  const std::vector<uint32_t> LPixels = Pixels(LBitmap);
  EXPECT_EQ(LPixels[0], Pixel(Jeu(KBleuet).CouleurSombre));
  EXPECT_EQ(LPixels[KPixelHorsJeu], Pixel(KHorsJeu));

  TBitmap LLibre(ImageOlive());
  ASSERT_TRUE(FSkin.ChangerCouleursImages(LLibre, Jeu(KOlive), false, &LBleuet));
  EXPECT_NE(Pixels(LLibre)[KPixelHorsJeu], Pixel(KHorsJeu));
}

TEST_F(SkinData, ChangerCouleurUnePaireLaisseLesGris) {
  TBitmap LBitmap(ImageOlive());
  TBitmap* LListe[] = {&LBitmap};
  // The call succeeds although the grey is left alone: true means that the pass ran, not that a
  // pixel changed.
  ASSERT_TRUE(FSkin.ChangerCouleur(LListe, KGris, false, 0x0000FF));
  EXPECT_EQ(Pixels(LBitmap)[KPixelGris], Pixel(KGris));
  ASSERT_TRUE(FSkin.ChangerCouleur(LListe, JeuCouleursOlive().CouleurMoyen1, true, 0x0000FF));
  // Index 3 is the place of CouleurMoyen1 in the recolouring order.
  EXPECT_EQ(Pixels(LBitmap)[3], Pixel(0x0000FF));
  EXPECT_TRUE(FSkin.ChangerCouleur(std::span<TBitmap* const>(), KGris, false, 0));
}

TEST_F(SkinData, UneImageVideEchoueEtArreteLaPasse) {
  TBitmap LVide;
  TBitmap LApres(ImageOlive());
  // The empty bitmap comes first on purpose: LApres keeping its pixels shows that the pass stops
  // at the failure.
  TBitmap* LListe[] = {&LVide, &LApres};
  const TJeuxCouleurs LBleuet = Jeu(KBleuet);
  EXPECT_FALSE(FSkin.ChangerCouleursImages(LListe, Jeu(KOlive), false, &LBleuet));
  EXPECT_EQ(Pixels(LApres), ImageOlive().Pixels);
}

TEST(SkinDataLecture, UnSkinAbimeLaisseLeSkinLu) {
  essai::ApplicationQt();
  const TRessourceNommee& LRessource = TRessourcesNommees::Obtenir(KNomRessourceSkinCommun);
  TCvbsSkinData LSkin;
  LSkin.LireSkinCompresse(LRessource.Octets, LRessource.Taille);
  ASSERT_EQ(LSkin.Modele().Images.size(), 5u);
  // Half the bytes make the reading fail midway. The model must still hold the earlier 5 images
  // and 16 controls, so a failed read replaces nothing.
  EXPECT_THROW(LSkin.LireSkinCompresse(LRessource.Octets, LRessource.Taille / 2), EReadError);
  EXPECT_EQ(LSkin.Modele().Images.size(), 5u);
  EXPECT_EQ(LSkin.Modele().Controles.size(), 16u);
}

TEST(SkinDataPolices, SeptPolicesArial8) {
  essai::ApplicationQt();
  struct TCas {
    bool Gras;
    TColor Couleur;
  };
  // Indexed by font position, so the order of the rows counts.
  const TCas LCas[] = {{false, clBlack}, {false, clBlack}, {false, clBlack},    {true, clWhite},
                       {false, clBlack}, {true, clBlack},  {true, clWindowText}};
  TCvbsSkinData LSkin;
  ASSERT_EQ(LSkin.NombrePolices(), 7);
  for (int32_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const TFont& LPolice = LSkin.GetPolice(i);
    EXPECT_EQ(LPolice.Name, u"Arial");
    EXPECT_EQ(LPolice.Size(), 8);
    EXPECT_EQ(LPolice.Style.Contient(fsBold), LCas[i].Gras);
    EXPECT_FALSE(LPolice.Style.Contient(fsItalic));
    EXPECT_EQ(LPolice.Color, LCas[i].Couleur);
  }
}

TEST(SkinDataPolices, UnePositionAuBoutAjouteUnePolice) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  // A position equal to the count, here 7, adds a font; a second call with 7 finds that same one.
  TFont& LNouvelle = LSkin.GetPolice(7);
  EXPECT_EQ(LSkin.NombrePolices(), 8);
  EXPECT_EQ(&LSkin.GetPolice(7), &LNouvelle);
  // With 8 fonts, 8 would be the next free position, so 9 would leave a gap and throws. Neither
  // failing call adds a font.
  EXPECT_THROW(LSkin.GetPolice(9), EListError);
  EXPECT_THROW(LSkin.GetPolice(-1), EListError);
  EXPECT_EQ(LSkin.NombrePolices(), 8);
}

}  // namespace
}  // namespace tessaron
