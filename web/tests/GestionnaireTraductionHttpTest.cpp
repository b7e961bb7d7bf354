// The translation script over the fixture catalogue: a test manager
// translating spaces 0 and 1 with the common texts and the day names; the
// golden script of space 0 (every common object loaded) and its pinned
// checksum under other date settings and C locales; the line form; the cache.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/CheminsEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/tests/CatalogueHttpEssai.h"

namespace tessaron {
namespace test_traduction_http {
namespace {

// Translates spaces 0 and 1: the common texts, the day names.
class TGestionnaireTraductionEssai : public TGestionnaireTraductionHttp {
 public:
  using TGestionnaireTraductionHttp::TGestionnaireTraductionHttp;
  int Constructions = 0;

 protected:
  bool EstEspaceTraduit(uint8_t AEspace) override { return AEspace <= 1; }
  void ConstruirePage(uint8_t AEspace) override {
    ++Constructions;
    AjouterTextesCommuns(AEspace);
    AjouterJours();
  }
};

std::string GoldenTraduction(const char* ANom) {
  std::ifstream f(
      essai::CheminSources(TESSARON_FICHIERS_INTERNET_SOURCES).parent_path() / "golden" / ANom,
      std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The checksum of the golden script: a change of any text changes the
// script's URL, so it is pinned.
constexpr const char16_t* KCRCEspace0 = u"3271471919";

class GestionnaireTraductionHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    Catalogue = std::make_unique<TDeclarationFichiersHttp>(
        essai::KPrincipaleCatalogueHttp, u"/nulle/part", essai::KInstanceCatalogueHttp, &FSource);
  }
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
  essai::TCatalogueHttpEssai FSource;
  std::unique_ptr<TDeclarationFichiersHttp> Catalogue;
};

TEST_F(GestionnaireTraductionHttp, ScriptDeLEspaceCompletEtSaSomme) {
  TGestionnaireTraductionEssai g(Catalogue.get());
  EXPECT_EQ(VersUtf8(g.GetPage(0)), GoldenTraduction("traductions_espace0.js"));
  EXPECT_EQ(g.GetCRC32(0), KCRCEspace0);
}

TEST_F(GestionnaireTraductionHttp, SommeIndependanteDesReglagesDuProcessus) {
  essai::TReglageTemporaire<TParametresDate> LDates{ParametresDate(),
                                                    ParametresDatePourLocale("en_GB")};
  const std::string LAvant = std::setlocale(LC_ALL, nullptr);
  for (const char* LLocale : {"C", "fr_FR.UTF-8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_ALL, LLocale) == nullptr) continue;
    TGestionnaireTraductionEssai g(Catalogue.get());
    EXPECT_EQ(g.GetCRC32(0), KCRCEspace0) << LLocale;
  }
  std::setlocale(LC_ALL, LAvant.c_str());
}

TEST_F(GestionnaireTraductionHttp, TextesSelonLesObjetsCharges) {
  TGestionnaireTraductionEssai g(Catalogue.get());
  const UString LPage = g.GetPage(1);
  // Space 1 loads ObjetMessage only among the common objects.
  EXPECT_NE(LPage.find(u"GTraductions.add(\"principal.oui\", \"Oui\");\r\n"), UString::npos);
  for (const char16_t* c :
       {u"\"liste.", u"\"treeview.", u"\"principal.patience", u"\"GenerationPDF.",
        u"\"fenetreImpression.", u"\"Fenetre_SelecteurCouleur."})
    EXPECT_EQ(LPage.find(c), UString::npos) << VersUtf8(c);
  // Always: the connection texts and the days.
  EXPECT_NE(LPage.find(u"GTraductions.add(\"requete.erreur\", \"Une erreur s'est produite\");"),
            UString::npos);
  EXPECT_NE(LPage.find(u"GTraductions.add(\"JoursCourt\", \"dim.\");\r\n"), UString::npos);
}

TEST_F(GestionnaireTraductionHttp, CacheParEspace) {
  TGestionnaireTraductionEssai g(Catalogue.get());
  TGestionnaireTraductionEssai h(Catalogue.get());
  EXPECT_EQ(g.GetCRC32(0), h.GetCRC32(0));
  EXPECT_EQ(g.GetPage(0), h.GetPage(0));
  EXPECT_NE(g.GetCRC32(1), g.GetCRC32(0));
  EXPECT_EQ(g.Constructions, 2);
  // A space not translated: empty, nothing built.
  EXPECT_EQ(g.GetPage(5), u"");
  EXPECT_EQ(g.GetCRC32(5), u"");
  EXPECT_EQ(g.Constructions, 2);
  g.ViderCache();
  EXPECT_EQ(g.GetCRC32(0), KCRCEspace0);
  EXPECT_EQ(g.Constructions, 3);
}

TEST(LigneTraduction, EchappementDuTexte) {
  const struct {
    const char16_t* Texte;
    const char16_t* Ecrit;
  } KCas[] = {
      {u"Oui", u"Oui"},
      {u"a\"b", u"a\\\"b"},
      // Already escaped in its resource: not twice.
      {u"a\\\"b", u"a\\\"b"},
      {u"l1\r\nl2\r\n", u"l1<br>l2<br>"},
      // A lone CR or LF, and the two characters \n, stay.
      {u"a\rb\nc", u"a\rb\nc"},
      {u"a\\nb", u"a\\nb"},
      {u"", u""},
  };
  for (const auto& c : KCas)
    EXPECT_EQ(TGestionnaireTraductionHttp::LigneTraduction(u"k.\"x", c.Texte),
              u"GTraductions.add(\"k.\"x\", \"" + UString(c.Ecrit) + u"\");\r\n")
        << VersUtf8(c.Texte);
}

}  // namespace
}  // namespace test_traduction_http
}  // namespace tessaron
