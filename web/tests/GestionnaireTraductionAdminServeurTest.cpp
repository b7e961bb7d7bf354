// The console's translations over the fixture catalogue: the KIV manager's
// script of space 0 against a golden file written from the texts' tables;
// the product hooks; a product line's manager without its product class
// raises and caches nothing; other spaces are not translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/CheminsEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/tests/CatalogueHttpEssai.h"

namespace tessaron {
namespace test_traduction_admin {
namespace {

// The least application information the managers can be given. Its product name is found again
// inside the translated texts, as in "HEBERGEMENT DE Tessaron Essai".
class TInformationTraductionEssai : public TObjetInterfacable,
                                    public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationTraductionEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationTraductionEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
};

// Counts the scripts built.
class TCustomScoEssai : public TGestionnaireTraductionAdminServeurCustomSco {
 public:
  using TGestionnaireTraductionAdminServeurCustomSco::TGestionnaireTraductionAdminServeurCustomSco;
  int Constructions = 0;

 protected:
  void ConstruireTraductions(uint8_t AGenreEspace,
                             const TypeEnsembleString& AListeFichiers) override {
    // Counted before the parent's method runs, since that one raises when a product text is
    // lacking and nothing after the call would be reached.
    ++Constructions;
    TGestionnaireTraductionAdminServeurCustomSco::ConstruireTraductions(AGenreEspace,
                                                                        AListeFichiers);
  }
};

std::string GoldenTraductionAdmin(const char* ANom) {
  // Read in binary so that the \r\n of each line are kept for an exact comparison. A file that
  // cannot be opened gives an empty text, and the comparison then fails.
  std::ifstream f(
      essai::CheminSources(TESSARON_FICHIERS_INTERNET_SOURCES).parent_path() / "golden" / ANom,
      std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

size_t Occurrences(const UString& ATexte, UStringView AMotif) {
  size_t n = 0;
  // Moves on by one character after each find, so overlapping matches count: "aa" is found twice
  // in "aaa".
  for (size_t p = ATexte.find(AMotif); p != UString::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

class GestionnaireTraductionAdminServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    Catalogue = std::make_unique<TDeclarationFichiersHttp>(
        essai::KPrincipaleCatalogueHttp, u"/nulle/part", essai::KInstanceCatalogueHttp, &FSource);
  }
  // Global options are put to fixed values for these tests, as the page is compared with a stored
  // text and must not depend on what another test has set.
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
  // Declared before Catalogue, which receives its address, so that it is destroyed after it.
  essai::TCatalogueHttpEssai FSource;
  std::unique_ptr<TDeclarationFichiersHttp> Catalogue;
  TInformationTraductionEssai Information;
};

TEST_F(GestionnaireTraductionAdminServeur, ScriptDuServeurKIV) {
  TGestionnaireTraductionAdminServeurKIV g(Catalogue.get(), &Information);
  const UString LPage =
      g.GetPage(static_cast<uint8_t>(TypeAccesAdminServeur::Console_AdminServeur));
  // The whole script is compared here; the checks that follow go on after a failure and help to
  // tell which part has changed.
  EXPECT_EQ(VersUtf8(LPage), GoldenTraductionAdmin("traductions_admin_kiv.js"));
  // The console's tabs, in their order.
  const size_t LDebut = LPage.find(u"\"onglets.onglets\"");
  // Stops the test if the key is missing, because the position serves below as the limit that the
  // days must precede.
  ASSERT_NE(LDebut, UString::npos);
  // One key is added six times, once per tab, so the order of the lines is the order of the tabs.
  EXPECT_EQ(Occurrences(LPage, u"\"onglets.onglets\""), 6u);
  EXPECT_LT(LPage.find(u"\"Démarrer\""), LPage.find(u"\"Sauvegardes\""));
  EXPECT_LT(LPage.find(u"\"Historique\""), LPage.find(u"\"Sécurité\""));
  // Samples of what must survive in a line: names put into the text, the #1 and #2 marks left as
  // they are, accents, an apostrophe without a backslash and a space before the closing quote.
  for (const char16_t* l : {
           u"GTraductions.add(\"pageSuiviConnexions.constMalveroNet\", \"KIV .net\");\r\n",
           u"GTraductions.add(\"pageSuiviConnexions.deconnecterServeurHttp\", \"Confirmez-vous la "
           u"déconnexion de "
           u"KIV .net ?\");\r\n",
           u"GTraductions.add(\"fenetreSaisieMdpSPR.messageSaisieIncorrecte\", \"Le mot de passe "
           u"doit contenir entre "
           u"8 et 32 caractères\");\r\n",
           u"GTraductions.add(\"pageDemarrage.commandeRecupererBase1\", \"Fichier > HEBERGEMENT DE "
           u"Tessaron Essai > "
           u"Générer les fichiers pour l'hébergement.\");\r\n",
           u"GTraductions.add(\"pageGestionBases.basesArchiveesEtSauvegardees\", \"Sauvegardes "
           u"(#1) et archives "
           u"(#2)\");\r\n",
           u"GTraductions.add(\"zoneBaseCouranteDetail.eleves\", \"élèves\");\r\n",
           u"GTraductions.add(\"pageDemarrage.instructionRecupererBase6Deb\", \"Sur le client KIV, "
           u"activez la "
           u"commande \");\r\n",
       })
    EXPECT_NE(LPage.find(l), UString::npos) << VersUtf8(l);
  // The console's groups follow the common texts and the days, last the grid's.
  EXPECT_LT(LPage.rfind(u"\"JoursCourt\""), LDebut);
  EXPECT_TRUE(
      LPage.ends_with(u"GTraductions.add(\"fenetreParamGrilleHoraire.msgControle1erJour\", \"Le "
                      u"premier jour de la semaine doit "
                      u"être un jour ouvré.\");\r\n"));
}

TEST_F(GestionnaireTraductionAdminServeur, SeulLEspaceDeLaConsole) {
  TGestionnaireTraductionAdminServeurKIV g(Catalogue.get(), &Information);
  // Another space gives empty texts and does not raise. The value is cast to int in the messages,
  // where a uint8_t would print as a character.
  for (uint8_t e : {1, 2, 255}) {
    EXPECT_EQ(g.GetPage(e), u"") << int(e);
    EXPECT_EQ(g.GetCRC32(e), u"") << int(e);
  }
}

TEST_F(GestionnaireTraductionAdminServeur, TextesDuProduit) {
  TGestionnaireTraductionAdminServeurKIV kiv(Catalogue.get(), &Information);
  TCustomScoEssai sco(Catalogue.get(), &Information);
  // The KIV class's own keys, then its parent's.
  EXPECT_EQ(kiv.ExigerTexteProduit(u"pageDemarrage.instructionRecupererBase6Deb"),
            u"Sur le client KIV, activez la commande ");
  // A key that the KIV class leaves to its parent, which answers it for sco below as well.
  EXPECT_EQ(kiv.ExigerTexteProduit(u"zoneBaseCouranteDetail.absences"), u"absences");
  EXPECT_EQ(sco.ExigerTexteProduit(u"zoneBaseCouranteDetail.professeurs"), u"professeurs");
  for (const char16_t* c :
       {u"fenetreSaisieMdpSPR.labelExplicatif", u"", u"zoneBaseCouranteDetail.matieres"}) {
    // Caught by hand because the message is checked too; the ADD_FAILURE is reached only when
    // nothing was raised. An unknown key, even an empty one, must raise and not give an empty
    // text.
    try {
      sco.ExigerTexteProduit(c);
      ADD_FAILURE() << VersUtf8(c);
    } catch (const ENotImplemented& e) {
      EXPECT_EQ(e.Message(),
                u"Surcharge traduction absente, aurait dû être redéfinie au niveau produit");
    }
  }
  // Having a product class does not help here: a key known to neither level raises all the same.
  EXPECT_THROW(kiv.ExigerTexteProduit(u"zoneBaseCouranteDetail.matieres"), ENotImplemented);
}

TEST_F(GestionnaireTraductionAdminServeur, SansClasseProduitRienNEstMisEnCache) {
  TCustomScoEssai sco(Catalogue.get(), &Information);
  // Both calls need the script of space 0 and each must try to build it. Had the first left
  // something in the cache, the second would not raise and the count would stay at 1.
  EXPECT_THROW(sco.GetCRC32(0), ENotImplemented);
  EXPECT_THROW(sco.GetPage(0), ENotImplemented);
  // Built again on each request: no half script was kept.
  EXPECT_EQ(sco.Constructions, 2);
}

}  // namespace
}  // namespace test_traduction_admin
}  // namespace tessaron
