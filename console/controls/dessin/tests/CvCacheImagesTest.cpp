// The image cache: one shared graphic per class and name, copies on demand,
// replacement texts through the reverse map, generators, and the emptying on
// a language change that leaves kept graphics valid.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "console/controls/dessin/CvCacheImages.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/ChangementDeLangue.h"

namespace tessaron {
namespace {

// A reference and not a copy: the tests compare class descriptors by address, so this must be the
// very object that Classe() returns.
const TClasseGraphique& KPngCache = TCvPngImage::ClasseStatique();

// Runs the two steps of a language change on every subscriber, as the
// language manager does.
void NotifierChangementLangueCache() {
  // Held by value, so a subscriber that joins or leaves while the loops run does not disturb them.
  const auto LNotifiables = TChangementDeLangue::Instance().ListeNotifiables();
  // Every subscriber has prepared before the first one applies. ASSERT_TRUE returns from this
  // helper only: after a refusal nothing is applied, yet the calling test goes on.
  for (const auto& n : LNotifiables) ASSERT_TRUE(n->PreparerChangementDeLangue(nullptr));
  for (const auto& n : LNotifiables) n->AppliquerChangementDeLangue();
}

// The argument is not looked at: the answer is true as soon as one subscriber is of the cache's
// kind, so it speaks for a given cache only while no other is alive.
bool AbonneCache(const IPtr<TGestionCacheImages>&) {
  const auto& LListe = TChangementDeLangue::Instance().ListeNotifiables();
  return std::any_of(LListe.begin(), LListe.end(), [](const auto& n) {
    return dynamic_cast<TNotifiableGestionCacheImages*>(n.get()) != nullptr;
  });
}

class GestionCacheImagesTest : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  // Made anew for each test, so NombreImages starts at zero and no text or generator carries over
  // from another test.
  IPtr<TGestionCacheImages> FCache = Nouveau<TGestionCacheImages>();
};

TEST_F(GestionCacheImagesTest, UneImageParCleEtLaCopieEstEgaleMaisAutre) {
  const auto LPremiere = FCache->GetImage(KPngCache, u"CocheVerte", false);
  const auto LSeconde = FCache->GetImage(KPngCache, u"CocheVerte", false);
  EXPECT_EQ(LPremiere.get(), LSeconde.get());
  // The drawn tick, not the blank graphic of a missing picture.
  EXPECT_EQ(LPremiere->Width(), 16);
  const auto LCopie = FCache->GetImage(KPngCache, u"CocheVerte", true);
  EXPECT_NE(LCopie.get(), LPremiere.get());
  EXPECT_EQ(&LCopie->Classe(), &KPngCache);
  // Compares the pixels, where the check on get() compared addresses.
  EXPECT_EQ(LCopie->ImagePourDessin(), LPremiere->ImagePourDessin());
  // Three requests leave one entry: the copy is handed out without being kept.
  EXPECT_EQ(FCache->NombreImages(), 1u);
}

TEST_F(GestionCacheImagesTest, BitmapEtPngSontDeuxEntrees) {
  UString LCle;
  // The class name is part of the key, which is why one name can stand for a PNG and a bitmap at
  // once.
  FCache->CleImage(u"CocheVerte", TBitmap::ClasseStatique(), LCle);
  EXPECT_EQ(LCle, u"TBitmap-#CocheVerte");
  const auto LPng = FCache->GetImage(KPngCache, u"CocheVerte", false);
  const auto LBitmap = FCache->GetImage(TBitmap::ClasseStatique(), u"CocheVerte", false);
  EXPECT_NE(LPng.get(), LBitmap.get());
  EXPECT_EQ(&LBitmap->Classe(), &TBitmap::ClasseStatique());
  EXPECT_EQ(FCache->NombreImages(), 2u);
}

TEST_F(GestionCacheImagesTest, TextesDeRemplacement) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Texte;
  };
  for (const Cas& c : {Cas{u"CocheVerte", u"X"}, Cas{u"CocheGrise", u"(X)"},
                       Cas{u"CocheCroixRouge", u"X"}, Cas{u"CocheCroixGrise", u"(X)"}}) {
    // Filled beforehand, so that an empty result proves the call cleared the text and did not
    // merely leave it alone.
    UString LTexte = u"reste";
    // The temporary pointer lives to the end of the statement, so the graphic, even a fresh copy,
    // exists throughout the call.
    FCache->GetTexteRemplacement(FCache->GetImage(KPngCache, c.Nom, false).get(), LTexte);
    EXPECT_EQ(LTexte, c.Texte);
    // A copy, or the same name as a bitmap, is not the cached PNG.
    FCache->GetTexteRemplacement(FCache->GetImage(KPngCache, c.Nom, true).get(), LTexte);
    EXPECT_EQ(LTexte, u"");
    LTexte = u"reste";
    FCache->GetTexteRemplacement(FCache->GetImage(TBitmap::ClasseStatique(), c.Nom, false).get(),
                                 LTexte);
    EXPECT_EQ(LTexte, u"");
  }
  TCvPngImage LDehors;
  UString LTexte = u"reste";
  FCache->GetTexteRemplacement(&LDehors, LTexte);
  EXPECT_EQ(LTexte, u"");
  FCache->GetTexteRemplacement(nullptr, LTexte);
  EXPECT_EQ(LTexte, u"");
}

TEST_F(GestionCacheImagesTest, UnTexteDonneApresLeChargementNeVautQuApresLeSuivant) {
  const auto LAvant = FCache->GetImage(KPngCache, u"Zorbelin", false);
  // The graphic is tied to its text when it is loaded. This one was loaded before the text was
  // given, so its lookup stays empty until the language change empties the cache and the next
  // GetImage loads it again; the text itself outlives that change.
  FCache->SetTexteRemplacement(u"Z", u"Zorbelin", KPngCache);
  UString LTexte;
  FCache->GetTexteRemplacement(LAvant.get(), LTexte);
  EXPECT_EQ(LTexte, u"");
  NotifierChangementLangueCache();
  FCache->GetTexteRemplacement(FCache->GetImage(KPngCache, u"Zorbelin", false).get(), LTexte);
  EXPECT_EQ(LTexte, u"Z");
  // A text replaced later is the one read.
  FCache->SetTexteRemplacement(u"ZZ", u"Zorbelin", KPngCache);
  // No reload is needed this time: the graphic is already tied to its text, and the current
  // wording is read at each call.
  FCache->GetTexteRemplacement(FCache->GetImage(KPngCache, u"Zorbelin", false).get(), LTexte);
  EXPECT_EQ(LTexte, u"ZZ");
}

TEST_F(GestionCacheImagesTest, ChangementDeLangueRechargeEtLaGraphiqueGardeeResteValide) {
  ASSERT_TRUE(AbonneCache(FCache));
  // Sharing ownership keeps the graphic alive once the cache drops it. It also keeps its address
  // from being reused, without which the comparison with the new graphic would mean nothing.
  std::shared_ptr<TGraphic> LGardee = FCache->GetImage(KPngCache, u"CocheGrise", false);
  const QImage LPixels = LGardee->ImagePourDessin();
  NotifierChangementLangueCache();
  // The change only empties the cache; pictures come back one by one, when asked for.
  EXPECT_EQ(FCache->NombreImages(), 0u);
  const auto LNouvelle = FCache->GetImage(KPngCache, u"CocheGrise", false);
  EXPECT_NE(LNouvelle.get(), LGardee.get());
  // The kept graphic still holds its picture; it no longer has a text.
  EXPECT_EQ(LGardee->ImagePourDessin(), LPixels);
  UString LTexte;
  FCache->GetTexteRemplacement(LGardee.get(), LTexte);
  EXPECT_EQ(LTexte, u"");
  FCache->GetTexteRemplacement(LNouvelle.get(), LTexte);
  EXPECT_EQ(LTexte, u"(X)");
}

class TGenerateurEssaiCache : public TTraitementImage {
 public:
  // AAppels stays the caller's and must be valid whenever Traitement runs. The test's counter is
  // gone before the fixture's cache, so nothing run at destruction may touch it.
  explicit TGenerateurEssaiCache(int* AAppels) : FAppels(AAppels) {}
  std::unique_ptr<TGraphic> Traitement() override {
    ++*FAppels;
    // 7 x 5 cannot be mistaken for the blank 2 x 2 of a missing picture.
    return std::make_unique<TBitmap>(7, 5);
  }

 private:
  int* FAppels;
};

TEST_F(GestionCacheImagesTest, UnGenerateurFaitLImageDeSaCleUneFoisParLangue) {
  int LAppels = 0;
  UString LCle;
  // A generator is registered under the full key, class included, and not under the bare name.
  FCache->CleImage(u"Fabrique", TBitmap::ClasseStatique(), LCle);
  FCache->EnregistrerGenerateur(LCle, std::make_unique<TGenerateurEssaiCache>(&LAppels));
  EXPECT_EQ(FCache->GetImage(TBitmap::ClasseStatique(), u"Fabrique", false)->Width(), 7);
  FCache->GetImage(TBitmap::ClasseStatique(), u"Fabrique", false);
  EXPECT_EQ(LAppels, 1);
  // Another class is another key: loaded, here the blank 2 x 2.
  EXPECT_EQ(FCache->GetImage(KPngCache, u"Fabrique", false)->Width(), 2);
  // The generated picture is dropped but its generator stays registered, so the next request calls
  // it a second time.
  NotifierChangementLangueCache();
  FCache->GetImage(TBitmap::ClasseStatique(), u"Fabrique", false);
  EXPECT_EQ(LAppels, 2);
}

// Kept out of the fixture, whose own FCache would still be subscribed and make the last check
// fail.
TEST(GestionCacheImagesVie, LaDestructionDesabonneDuChangementDeLangue) {
  {
    IPtr<TGestionCacheImages> LCache = Nouveau<TGestionCacheImages>();
    EXPECT_TRUE(AbonneCache(LCache));
  }
  // Existe() comes first so that Instance() is reached only when the manager exists; without a
  // manager nobody is subscribed and the check holds.
  EXPECT_FALSE(TChangementDeLangue::Existe() && AbonneCache(nullptr));
}

TEST(GestionCacheImagesAccesseur, ImageDepuisCacheDemandeUnCacheInscrit) {
  essai::ApplicationQt();
  EXPECT_FALSE(GestionCacheImages());
  EXPECT_THROW(ImageDepuisCache(u"CocheVerte"), EInvalidOperation);
  IPtr<TGestionCacheImages> LCache = Nouveau<TGestionCacheImages>();
  // The accessor finds its cache through this registration under the interface's IID; the checks
  // above show it empty, and ImageDepuisCache raising, without one.
  TInscriptionExtensions LInscription(IGestionCacheImages::IID, IPtr<IGestionCacheImages>(LCache));
  ASSERT_TRUE(GestionCacheImages());
  const auto LImage = ImageDepuisCache(u"CocheVerte");
  EXPECT_EQ(&LImage->Classe(), &KPngCache);
  // The accessor hands out the shared graphic itself, of the PNG class when none is named.
  EXPECT_EQ(LImage.get(), LCache->GetImage(KPngCache, u"CocheVerte", false).get());
  EXPECT_EQ(&ImageDepuisCache(u"CocheVerte", &TBitmap::ClasseStatique())->Classe(),
            &TBitmap::ClasseStatique());
}

}  // namespace
}  // namespace tessaron
