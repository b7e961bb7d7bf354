// The console's web files as the program holds them: the nine declarations
// packed with the files of web/console/fichiers/ by the real packer and
// compiled in. The catalogue loads them with nothing missing or altered,
// each packed resource is the file of the tree under its declared name, and
// each declaration holds the elements, attributes and counts it must.
#include "web/console/ConsoleWeb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/UtilitaireDeclarationFichiersInternet.h"

namespace tessaron {
namespace test_console_web {
namespace {

namespace fs = std::filesystem;

const fs::path KConsole = fs::path(TESSARON_RACINE_SOURCES) / "web" / "console";

std::string LireTout(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The bytes compiled in under the resource of a declared name.
std::string Ressource(const std::string& ANomDeclare) {
  const TRessourceNommee* r =
      TRessourcesNommees::Trouver(NomRessourceFichierInternet(KInstanceConsoleWeb, DepuisUtf8(ANomDeclare)));
  return r == nullptr ? "<absente>" : std::string(r->Contenu());
}

// Every file of fichiers/ by its lower-cased name with "\" separators.
std::map<std::string, fs::path> FichiersDuDepot() {
  std::map<std::string, fs::path> r;
  for (const auto& e : fs::recursive_directory_iterator(KConsole / "fichiers")) {
    if (!e.is_regular_file()) continue;
    std::string n = fs::relative(e.path(), KConsole / "fichiers").generic_string();
    std::replace(n.begin(), n.end(), '/', '\\');
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    r.emplace(n, e.path());
  }
  return r;
}

class ConsoleWeb : public ::testing::Test {
 protected:
  std::unique_ptr<TDeclarationFichiersHttp> Creer() {
    return std::make_unique<TDeclarationFichiersHttp>(KDeclarationConsoleWeb, u"", KInstanceConsoleWeb);
  }
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, true};
};

TEST_F(ConsoleWeb, LeJeuEmballeSeChargeSansFichierManquantNiAltere) {
  ASSERT_TRUE(RessourcesConsoleWebPresentes());
  auto d = Creer();
  EXPECT_TRUE(d->DeclarationsEnRessource());
  EXPECT_FALSE(d->ExisteFichiersIncorrects()) << VersUtf8(d->GetMessageFichiersIncorrects());
  // 223 declared files and the two grouped pseudo-files, each name once.
  EXPECT_EQ(d->ListeFichiers().size(), 225u);

  // Each record is a file of the tree (its declared name resolved without
  // regard to case) compiled in byte for byte; no file of the tree is left out.
  std::map<std::string, fs::path> LDepot = FichiersDuDepot();
  size_t LVus = 0;
  for (const auto& [LCle, LInfos] : d->ListeFichiers()) {
    if (LInfos->Commande == CommandeFichierInternet_Regrouper) continue;
    std::string LNom = VersUtf8(LCle);
    auto f = LDepot.find(LNom);
    ASSERT_NE(f, LDepot.end()) << LNom << " is declared but not in web/console/fichiers";
    EXPECT_EQ(Ressource(VersUtf8(LInfos->CheminRelatif())), LireTout(f->second)) << LNom;
    ++LVus;
  }
  EXPECT_EQ(LVus, LDepot.size()) << "web/console/fichiers holds a file that no declaration names";
}

// What the test compares of an element: its attributes but the checksum, in
// document order, as "name=value" separated by blanks.
std::string Attributs(const pugi::xml_node& AElement) {
  std::string r;
  for (pugi::xml_attribute a : AElement.attributes()) {
    if (std::string_view(a.name()) == "CRC") continue;
    if (!r.empty()) r += ' ';
    r += std::string(a.name()) + "=" + a.value();
  }
  return r;
}

bool CRCProtege(const pugi::xml_node& AElement) {
  static const std::regex KHexa("[0-9A-F]{64}");
  return std::regex_match(std::string(AElement.attribute("CRC").value()), KHexa);
}

struct TypeElementAttendu {
  const char* Attributs;
  size_t Noms;
};

struct TypeDeclarationAttendue {
  const char* Nom;
  const char* AttributsRacine;
  std::vector<TypeElementAttendu> Elements;
};

TEST_F(ConsoleWeb, ChaqueDeclarationTientSesElementsEtSesNombres) {
  const std::vector<TypeDeclarationAttendue> LAttendues = {
      {"Chargement", "", {{"espace=AdministrationServeur commande=numeroter progression=false", 2}}},
      {"Externe",
       "",
       {{"espace=AdministrationServeur debug=true", 0}, {"espace=AdministrationServeur commande=nepasnumeroter", 2}}},
      {"Librairie", "regroupementJS=js", {{"espace=AdministrationServeur", 44}}},
      {"CommunProduits",
       "regroupementJS=js regroupementCSS=css",
       {{"espace=AdministrationServeur commande=nepasnumeroter", 5},
        {"espace=AdministrationServeur commande=numeroter media=screen", 1},
        {"espace=AdministrationServeur", 15},
        {"espace=AdministrationServeur", 99}}},
      {"Image", "regroupementCSS=css", {{"commande=nepasnumeroter", 43}, {"espace=AdministrationServeur", 1}}},
      {"Nebrix", "regroupementJS=js", {{"espace=AdministrationServeur", 9}}},
      {"Produit", "regroupementJS=js", {{"espace=AdministrationServeur", 2}}},
      {"Regroupement",
       "",
       {{"espace=AdministrationServeur commande=regrouper regroupement=css", 1},
        {"espace=AdministrationServeur commande=regrouper regroupement=js", 1}}},
  };

  pugi::xml_document LPrincipale;
  ASSERT_TRUE(LPrincipale.load_string(Ressource("DeclarationAdministration\\main.xml").c_str()));
  pugi::xml_node LRacine = LPrincipale.child("declarations");
  ASSERT_TRUE(LRacine);
  // Six development folders, each one of this tree, relative to its root.
  std::vector<std::string> LChemins;
  for (pugi::xml_node c : LRacine.children("chemin")) {
    std::string t = c.text().get();
    std::replace(t.begin(), t.end(), '\\', '/');
    EXPECT_TRUE(fs::is_directory(fs::path(TESSARON_RACINE_SOURCES) / t)) << t;
    LChemins.push_back(t);
  }
  EXPECT_EQ(LChemins.size(), 6u);
  EXPECT_EQ(Attributs(LRacine.child("espace")) + " " + LRacine.child("espace").text().get(),
            "valeur=0 AdministrationServeur");
  EXPECT_FALSE(LRacine.child("produit"));

  std::vector<pugi::xml_node> LDeclarations;
  for (pugi::xml_node c : LRacine.children("declaration")) LDeclarations.push_back(c);
  ASSERT_EQ(LDeclarations.size(), LAttendues.size());
  size_t LScripts = 0;
  for (size_t i = 0; i < LAttendues.size(); ++i) {
    const TypeDeclarationAttendue& a = LAttendues[i];
    SCOPED_TRACE(a.Nom);
    const std::string LNom = std::string("DeclarationAdministration\\") + a.Nom + ".xml";
    EXPECT_EQ(LDeclarations[i].text().get(), LNom);
    EXPECT_EQ(Attributs(LDeclarations[i]), std::string(a.Nom) == "Externe" ? "offuscation=ignorer" : "");
    EXPECT_TRUE(CRCProtege(LDeclarations[i]));

    pugi::xml_document LDocument;
    ASSERT_TRUE(LDocument.load_string(Ressource(LNom).c_str()));
    pugi::xml_node LFichiers = LDocument.child("fichiers");
    EXPECT_EQ(Attributs(LFichiers), a.AttributsRacine);
    std::vector<pugi::xml_node> LElements;
    for (pugi::xml_node f : LFichiers.children()) LElements.push_back(f);
    ASSERT_EQ(LElements.size(), a.Elements.size());
    for (size_t k = 0; k < LElements.size(); ++k) {
      EXPECT_STREQ(LElements[k].name(), "fichier");
      EXPECT_EQ(Attributs(LElements[k]), a.Elements[k].Attributs) << "element " << k;
      size_t n = 0;
      for (pugi::xml_node c : LElements[k].children()) {
        ASSERT_STREQ(c.name(), "nom") << "element " << k;
        // Every file carries its protected checksum; the grouped
        // pseudo-files have no file of their own, and no checksum.
        if (std::string(a.Nom) == "Regroupement")
          EXPECT_FALSE(c.attribute("CRC")) << c.text().get();
        else
          EXPECT_TRUE(CRCProtege(c)) << c.text().get();
        const std::string LDeclaration = a.Nom;
        if ((LDeclaration == "Librairie" || LDeclaration == "CommunProduits" || LDeclaration == "Nebrix" ||
             LDeclaration == "Produit") &&
            std::string(c.text().get()).ends_with(".js"))
          ++LScripts;
        ++n;
      }
      EXPECT_EQ(n, a.Elements[k].Noms) << "element " << k;
    }
  }
  EXPECT_EQ(LScripts, 154u);
}

}  // namespace
}  // namespace test_console_web
}  // namespace tessaron
