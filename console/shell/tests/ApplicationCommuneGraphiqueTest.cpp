// The console's graphical start-up: its services in order and gone after
// finalisation, the colour sets of its two skins from its display setting,
// and a start-up that meets a service registered by someone else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/controls/dessin/CvCacheImages.h"
#include "console/controls/dessin/CvCurseurs.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/I_Zorbelin.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "console/controls/skin/ImplGestionSkin.h"
#include "console/shell/ApplicationCommuneGraphique.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron {
namespace {

class ApplicationGraphiqueEssai : public TApplicationCommuneGraphique {
 public:
  TS_CLASSE(ApplicationGraphiqueEssai, TApplicationCommuneGraphique)
  ApplicationGraphiqueEssai() : TApplicationCommuneGraphique(true) {}
  // What the locator held while the application ran.
  UString Pendant;
  void Demarrer() override {
    TApplicationCommuneGraphique::Demarrer();
    Pendant = TSingletonDictionnaireExtensions::FormatterExtensions();
    Boucle().Quitter();
  }
};

std::vector<UString>& JournalApplicationGraphique() {
  static std::vector<UString> LJournal;
  return LJournal;
}

void JournaliserApplicationGraphique(const UString& ANomClasse, const UString& AMessage) {
  JournalApplicationGraphique().push_back(ANomClasse + u": " + AMessage);
}

class ApplicationGraphique : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    essai::ApplicationQt();
    JournalApplicationGraphique().clear();
    FJournalAvant = InstallerJournalErreursApplication(&JournaliserApplicationGraphique);
  }
  void TearDown() override {
    InstallerJournalErreursApplication(FJournalAvant);
    essai::DossierEssai::TearDown();
  }

  // The console's settings file with AContenu.
  void EcrireParametres(const std::string& AContenu) {
    Ecrire("donnees/Tessaron/TessaronAdmin.xcfg", AContenu);
  }

  static UString JeuDuSkin(int32_t ANumero) {
    TJeuxCouleurs LJeu;
    GestionSkin()->GetJeuCouleursSkin(ANumero, LJeu);
    return LJeu.Nom;
  }

  TJournalErreursApplication FJournalAvant = nullptr;
};

TEST_F(ApplicationGraphique, EnregistreSesServicesDansLOrdreEtLesRetireTous) {
  const UString LAvant = TSingletonDictionnaireExtensions::FormatterExtensions();
  // An empty table: the start-up must load the cursors itself.
  ChargerCurseursNommes([](std::string_view) { return std::string_view(); });
  ASSERT_FALSE(CurseurEcranDefini(crCurseurClicDroit));

  auto LApplication = Nouveau<ApplicationGraphiqueEssai>();
  LApplication->Initialiser();
  const UString LAttendu =
      u"\"TGestionnaireInterlocuteurs\", \"TEmetteurCommandesReseau\", "
      u"\"TPileGestionMessageSimple\", \"TGestionSkinAdminServeur\", "
      u"\"TGestionCacheImages\", \"TZorbelin\", \"TInformationApplication\"";
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(),
            LAvant.empty() ? LAttendu : LAvant + u", " + LAttendu);
  // Each under its interface, as the controls look them up.
  EXPECT_NE(HandlerMessagesCourant(), nullptr);
  EXPECT_NE(GestionSkin(), nullptr);
  EXPECT_NE(GestionCacheImages(), nullptr);
  EXPECT_NE(GetExtensionTypee<IZorbelin>(), nullptr);
  for (const TCurseurNomme& c : CurseursNommes())
    EXPECT_TRUE(CurseurEcranDefini(c.Numero)) << c.Nom;

  // Named as the command-line console names the list's lock and the pipes.
  const IPtr<IInformationApplication> LInformation = GetInformationApplication();
  ASSERT_NE(LInformation, nullptr);
  const auto LOutil = Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron());
  for (int32_t n : {1, 2, 3})
    EXPECT_EQ(LInformation->GetTexteNommage(n), LOutil->GetTexteNommage(n)) << n;
  EXPECT_EQ(LInformation->GetVersion(), LOutil->GetVersion());

  LApplication->Finaliser();
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), LAvant);
  EXPECT_EQ(GestionSkin(), nullptr);
  EXPECT_EQ(GetInformationApplication(), nullptr);
}

// Skin 1 is always "Souris"; skin 0 follows the display setting, "Souris"
// when the setting names no set.
TEST_F(ApplicationGraphique, LeSkin0SuitLeReglageDAffichage) {
  struct TCas {
    const char* Nom;
    const char* Fichier;  // nullptr: no settings file
    const char16_t* Skin0;
  };
  const TCas LCas[] = {
      {"pas de fichier", nullptr, u"Souris"},
      {"jeu nommé",
       "<ROOT><PARAMETRESAFFICHAGE><JEUCOULEURS>Caramel</JEUCOULEURS></PARAMETRESAFFICHAGE></ROOT>",
       u"Caramel"},
      {"casse indifférente",
       "<ROOT><PARAMETRESAFFICHAGE><JEUCOULEURS>GIVRÉ</JEUCOULEURS></PARAMETRESAFFICHAGE></ROOT>",
       u"Givré"},
      {"jeu inconnu",
       "<ROOT><PARAMETRESAFFICHAGE><JEUCOULEURS>Anthracite</JEUCOULEURS></PARAMETRESAFFICHAGE></"
       "ROOT>",
       u"Souris"},
      {"sans réglage", "<ROOT><PARAMETRESAFFICHAGE/></ROOT>", u"Souris"},
      {"fichier illisible", "pas du XML", u"Souris"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(Chemin("donnees/Tessaron/TessaronAdmin.xcfg"));
    if (c.Fichier) EcrireParametres(c.Fichier);
    auto LApplication = Nouveau<ApplicationGraphiqueEssai>();
    LApplication->Initialiser();
    EXPECT_EQ(JeuDuSkin(1), u"Souris");
    EXPECT_EQ(JeuDuSkin(0), c.Skin0);
    LApplication->Finaliser();
  }
}

// A service someone else registered first: the start-up fails with the
// locator's refusal, and the end removes what it made and only that.
TEST_F(ApplicationGraphique, UnServiceDejaEnregistreFaitEchouerLeDemarrageSansRienRetirerDAutrui) {
  const UString LAvant = TSingletonDictionnaireExtensions::FormatterExtensions();
  TInscriptionExtensions LAutre(IGestionCacheImages::IID, Nouveau<TGestionCacheImages>());
  const IPtr<IInterface> LCacheAutre =
      TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID);

  auto LApplication = Nouveau<ApplicationGraphiqueEssai>();
  EXPECT_EQ(LApplication->Run(), EXIT_FAILURE);
  EXPECT_TRUE(LApplication->Pendant.empty()) << "never started";
  ASSERT_EQ(JournalApplicationGraphique().size(), 1u);
  EXPECT_NE(JournalApplicationGraphique()[0].find(u"EListError"), UString::npos)
      << VersUtf8(JournalApplicationGraphique()[0]);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID), LCacheAutre);
  EXPECT_EQ(GestionSkin(), nullptr);
  EXPECT_EQ(HandlerMessagesCourant(), nullptr);
  LAutre.Retirer();
  EXPECT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), LAvant);
}

}  // namespace
}  // namespace tessaron
