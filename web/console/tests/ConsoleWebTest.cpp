// The console's web files as the program holds them: the nine declarations
// packed with the files of web/console/fichiers/ by the real packer and
// compiled in. The catalogue loads them with nothing missing or altered,
// each packed resource is the file of the tree under its declared name, and
// each declaration holds the elements, attributes and counts it must.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/CheminsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/serialisation/InformationApplication.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/UtilitaireDeclarationFichiersInternet.h"
#include "web/console/ConsoleWeb.h"

namespace tessaron {
namespace test_console_web {
namespace {

namespace fs = std::filesystem;

// Root of the console's source tree; the trees copied, the files compared and the golden text are
// all reached from it.
const fs::path KConsole = essai::CheminSources("web/console");

// Binary mode keeps the bytes comparable with a packed resource. A file that cannot be opened
// gives an empty string, so the caller's comparison is what reports it.
std::string LireTout(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// The bytes compiled in under the resource of a declared name.
std::string Ressource(const std::string& ANomDeclare) {
  const TRessourceNommee* r = TRessourcesNommees::Trouver(
      NomRessourceFichierInternet(KInstanceConsoleWeb, DepuisUtf8(ANomDeclare)));
  // The marker keeps a missing resource apart from an empty one. It also fails as XML, its element
  // being unclosed, so the load_string checks below catch it too.
  return r == nullptr ? "<absente>" : std::string(r->Contenu());
}

// Every file of fichiers/ and of the files the build writes, by its
// lower-cased name with "\" separators.
std::map<std::string, fs::path> FichiersDuDepot() {
  std::map<std::string, fs::path> r;
  // Both roots feed one map, each file being named relative to its own root, so a file written by
  // the build is looked up just like one of the tree.
  for (const fs::path& d :
       {KConsole / "fichiers", essai::CheminConstruction(TESSARON_CONSOLE_GENERE)}) {
    for (const auto& e : fs::recursive_directory_iterator(d)) {
      if (!e.is_regular_file()) continue;
      std::string n = fs::relative(e.path(), d).generic_string();
      std::replace(n.begin(), n.end(), '/', '\\');
      // tolower is undefined for negative values, hence the unsigned char parameter for bytes
      // above 127.
      std::transform(n.begin(), n.end(), n.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      // emplace keeps the first entry: should both roots hold the same lower-cased name, the one
      // under fichiers/ stays.
      r.emplace(n, e.path());
    }
  }
  return r;
}

// Gives its tests value-initialized file options and the debug flag at true. A test that needs
// other options changes them in its body, before it calls Creer().
class ConsoleWeb : public ::testing::Test {
 protected:
  // Makes a new catalogue at each call. The tests that turn grouping on or off set the option
  // first and create the catalogue afterwards.
  std::unique_ptr<TDeclarationFichiersHttp> Creer() {
    return std::make_unique<TDeclarationFichiersHttp>(KDeclarationConsoleWeb, u"",
                                                      KInstanceConsoleWeb);
  }
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, true};
};

// Compares the catalogue with the tree in both directions: a declared name without a file fails at
// the lookup, a file without a declaration at the final count.
TEST_F(ConsoleWeb, LeJeuEmballeSeChargeSansFichierManquantNiAltere) {
  // Fatal, because without the main declaration every later failure would only be a consequence of
  // this one.
  ASSERT_TRUE(RessourcesConsoleWebPresentes());
  auto d = Creer();
  EXPECT_TRUE(d->DeclarationsEnRessource());
  EXPECT_FALSE(d->ExisteFichiersIncorrects()) << VersUtf8(d->GetMessageFichiersIncorrects());
  // 223 declared files and the two grouped pseudo-files, each name once.
  EXPECT_EQ(d->ListeFichiers().size(), 225u);

  // Each record is a file of the tree (its declared name resolved without
  // regard to case) compiled in byte for byte; no file of the tree is left out.
  std::map<std::string, fs::path> LDepot = FichiersDuDepot();
  // Counts the declared names found in the tree. The catalogue is keyed by name, so none counts
  // twice, and equality with the size of LDepot means that every file is declared.
  size_t LVus = 0;
  for (const auto& [LCle, LInfos] : d->ListeFichiers()) {
    // A group is composed from its members, so looking it up in the tree would fail.
    if (LInfos->Commande == CommandeFichierInternet_Regrouper) continue;
    std::string LNom = VersUtf8(LCle);
    // Works only while the catalogue's keys have the form FichiersDuDepot gives its own: lower
    // case, with "\" between folders.
    auto f = LDepot.find(LNom);
    ASSERT_NE(f, LDepot.end())
        << LNom << " is declared but neither in web/console/fichiers nor written by the build";
    // The resource is asked for by the relative path and not by the lower-cased key, as the packed
    // name comes from the declared one.
    EXPECT_EQ(Ressource(VersUtf8(LInfos->CheminRelatif())), LireTout(f->second)) << LNom;
    ++LVus;
  }
  EXPECT_EQ(LVus, LDepot.size()) << "web/console/fichiers holds a file that no declaration names";
}

// What the test compares of an element: its attributes but the checksum, in
// document order, as "name=value" separated by blanks.
std::string Attributs(const pugi::xml_node& AElement) {
  // For example, an element with espace "AdministrationServeur", a CRC and commande "numeroter"
  // gives "espace=AdministrationServeur commande=numeroter". An element without attributes gives
  // an empty string.
  std::string r;
  for (pugi::xml_attribute a : AElement.attributes()) {
    // The checksum follows the content of the files; left in, it would make the expected texts
    // change with each edited script or image.
    if (std::string_view(a.name()) == "CRC") continue;
    if (!r.empty()) r += ' ';
    r += std::string(a.name()) + "=" + a.value();
  }
  return r;
}

// Requires exactly 64 upper-case hexadecimal digits. pugixml returns an empty value for an absent
// attribute, so a missing CRC gives false, as a shorter one does.
bool CRCProtege(const pugi::xml_node& AElement) {
  static const std::regex KHexa("[0-9A-F]{64}");
  return std::regex_match(std::string(AElement.attribute("CRC").value()), KHexa);
}

// One expected `fichier` element: its attributes in the form Attributs() composes, and the number
// of its `nom` children.
struct TypeElementAttendu {
  const char* Attributs;
  size_t Noms;
};

// One expected declaration file, with the attributes of its `fichiers` root and its elements in
// document order.
struct TypeDeclarationAttendue {
  const char* Nom;
  const char* AttributsRacine;
  std::vector<TypeElementAttendu> Elements;
};

// Reads the packed XML directly with pugixml and not through the catalogue, so an error in the
// declarations shows here even if the catalogue tolerates it.
TEST_F(ConsoleWeb, ChaqueDeclarationTientSesElementsEtSesNombres) {
  // In the order main.xml lists them. The counts add up to the 225 names the catalogue must hold:
  // 2 + 2 + 44 + 120 + 44 + 9 + 2 + 2. A file added to a declaration changes its number here and
  // that total.
  const std::vector<TypeDeclarationAttendue> LAttendues = {
      {"Chargement",
       "",
       {{"espace=AdministrationServeur commande=numeroter progression=false", 2}}},
      {"Externe",
       "",
       {{"espace=AdministrationServeur debug=true", 0},
        {"espace=AdministrationServeur commande=nepasnumeroter", 2}}},
      {"Librairie", "regroupementJS=js", {{"espace=AdministrationServeur", 44}}},
      {"CommunProduits",
       "regroupementJS=js regroupementCSS=css",
       {{"espace=AdministrationServeur commande=nepasnumeroter", 5},
        {"espace=AdministrationServeur commande=numeroter media=screen", 1},
        {"espace=AdministrationServeur", 15},
        {"espace=AdministrationServeur", 99}}},
      {"Image",
       "regroupementCSS=css",
       {{"commande=nepasnumeroter", 43}, {"espace=AdministrationServeur", 1}}},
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
  // A pugixml node converts to false when the element does not exist.
  ASSERT_TRUE(LRacine);
  // Six development folders, each one of this tree, relative to its root.
  std::vector<std::string> LChemins;
  for (pugi::xml_node c : LRacine.children("chemin")) {
    std::string t = c.text().get();
    // The declarations write folders with "\"; the file system of the test needs "/".
    std::replace(t.begin(), t.end(), '\\', '/');
    EXPECT_TRUE(fs::is_directory(essai::CheminSources(t))) << t;
    LChemins.push_back(t);
  }
  EXPECT_EQ(LChemins.size(), 6u);
  // Joins attributes and text so that one comparison covers both; a missing `espace` element would
  // leave a single blank.
  EXPECT_EQ(Attributs(LRacine.child("espace")) + " " + LRacine.child("espace").text().get(),
            "valeur=0 AdministrationServeur");
  EXPECT_FALSE(LRacine.child("produit"));

  // Collected in a vector to be indexed beside LAttendues. The nodes are handles into LPrincipale,
  // which has to stay alive through the loop.
  std::vector<pugi::xml_node> LDeclarations;
  for (pugi::xml_node c : LRacine.children("declaration")) LDeclarations.push_back(c);
  // Fatal, since the loop below indexes both lists with the same i.
  ASSERT_EQ(LDeclarations.size(), LAttendues.size());
  size_t LScripts = 0;
  for (size_t i = 0; i < LAttendues.size(); ++i) {
    const TypeDeclarationAttendue& a = LAttendues[i];
    // Adds the declaration's name to each failure message of this turn of the loop.
    SCOPED_TRACE(a.Nom);
    const std::string LNom = std::string("DeclarationAdministration\\") + a.Nom + ".xml";
    EXPECT_EQ(LDeclarations[i].text().get(), LNom);
    // Externe alone is marked to be left out of the minifier, which is why its two scripts are
    // missing from the count of ScriptsMinifiesValidesSelonNode.
    EXPECT_EQ(Attributs(LDeclarations[i]),
              std::string(a.Nom) == "Externe" ? "offuscation=ignorer" : "");
    EXPECT_TRUE(CRCProtege(LDeclarations[i]));

    pugi::xml_document LDocument;
    ASSERT_TRUE(LDocument.load_string(Ressource(LNom).c_str()));
    pugi::xml_node LFichiers = LDocument.child("fichiers");
    EXPECT_EQ(Attributs(LFichiers), a.AttributsRacine);
    std::vector<pugi::xml_node> LElements;
    for (pugi::xml_node f : LFichiers.children()) LElements.push_back(f);
    // Fatal for the same reason as above: a.Elements[k] must exist for each element read.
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
        // Restricts the script count to the four declarations whose scripts can be grouped;
        // Chargement and Externe also name scripts, which stay on their own.
        const std::string LDeclaration = a.Nom;
        if ((LDeclaration == "Librairie" || LDeclaration == "CommunProduits" ||
             LDeclaration == "Nebrix" || LDeclaration == "Produit") &&
            std::string(c.text().get()).ends_with(".js"))
          ++LScripts;
        ++n;
      }
      EXPECT_EQ(n, a.Elements[k].Noms) << "element " << k;
    }
  }
  // Must agree with ScriptsGroupables(), which gathers the same scripts by name, and with the
  // counts of the node tests.
  EXPECT_EQ(LScripts, 154u);
}

// The declared names of a packed declaration's `fichier` elements, element
// by element.
std::vector<std::vector<std::string>> NomsDeclares(const char* ADeclaration) {
  pugi::xml_document d;
  const std::string t =
      Ressource(std::string("DeclarationAdministration\\") + ADeclaration + ".xml");
  // Not an ASSERT: a fatal googletest assertion needs a function returning void. After a failure
  // the function goes on and returns what pugixml could read.
  EXPECT_TRUE(d.load_string(t.c_str())) << ADeclaration;
  std::vector<std::vector<std::string>> r;
  for (pugi::xml_node f : d.child("fichiers").children("fichier")) {
    // Opens a list even for an element without `nom`, so that an index in the result is the
    // element's position in the declaration, as [1][0] and [0] below rely on.
    r.emplace_back();
    for (pugi::xml_node n : f.children("nom")) r.back().push_back(n.text().get());
  }
  return r;
}

// A declared name in its URL form: "/" for "\", lower case.
std::string Url(std::string ANom) {
  // "Script\Objet.js" becomes "script/objet.js", the form in which the page block writes its
  // addresses.
  std::replace(ANom.begin(), ANom.end(), '\\', '/');
  std::transform(ANom.begin(), ANom.end(), ANom.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ANom;
}

// Case matters here: a name declared with ".JS" would not count as a script.
bool EstScript(const std::string& ANom) {
  return ANom.ends_with(".js");
}

// The 154 scripts of Librairie, CommunProduits, Nebrix and Produit, in order.
std::vector<std::string> ScriptsGroupables() {
  // Follows the order of the declarations, their elements and their names.
  std::vector<std::string> r;
  for (const char* d : {"Librairie", "CommunProduits", "Nebrix", "Produit"})
    for (const auto& e : NomsDeclares(d))
      for (const std::string& n : e)
        if (EstScript(n)) r.push_back(n);
  return r;
}

// The files a page block declares, in order: the address behind each
// "E_0_C_<checksum>/" of a script or style-sheet element.
std::vector<std::string> EntreesBloc(const std::string& ABloc) {
  // The checksum may have any length, even none, because only the address behind it is captured,
  // up to the closing quote.
  static const std::regex KEntree("(?:src|href)=\"E_0_C_[0-9A-F]*/([^\"]+)\"");
  std::vector<std::string> r;
  for (auto i = std::sregex_iterator(ABloc.begin(), ABloc.end(), KEntree);
       i != std::sregex_iterator(); ++i)
    r.push_back((*i)[1]);
  return r;
}

// Reads an expected text from tests/golden; a missing file gives an empty string and so fails the
// comparison.
std::string LireGolden(const char* ANom) {
  return LireTout(KConsole / "tests" / "golden" / ANom);
}

// Checks the page block twice: each address against the checksum the catalogue gives for that
// file, then the whole text, checksums masked, against the golden file.
TEST_F(ConsoleWeb, BlocDeLEspace0AvecLesOptionsParDefaut) {
  auto d = Creer();
  const std::string LBloc = VersUtf8(d->ComposeCssEtScriptDEspace(KEspaceConsoleWeb, 0));
  // Each checksum in an address is the file's own (a group's: its members').
  static const std::regex KPrefixe("E_0_C_([0-9A-F]{64})/([^\"]+)\"");
  int n = 0;
  for (auto i = std::sregex_iterator(LBloc.begin(), LBloc.end(), KPrefixe);
       i != std::sregex_iterator(); ++i, ++n) {
    std::string LNom = (*i)[2];
    // Addresses use "/" while the catalogue's names use "\".
    std::replace(LNom.begin(), LNom.end(), '/', '\\');
    EXPECT_EQ((*i)[1].str(), VersUtf8(d->GetCRC32Fichier(DepuisUtf8(LNom), KEspaceConsoleWeb)))
        << LNom;
  }
  // Seven matches Chargement's two files, Externe's two, the screen style sheet of CommunProduits
  // and the two groups. The count also keeps the loop from passing on a block without any address.
  EXPECT_EQ(n, 7);
  // With a fixed mark in place of each checksum, the golden text depends on the order and the
  // markup of the block, not on the content of the files.
  EXPECT_EQ(std::regex_replace(LBloc, std::regex("E_0_C_[0-9A-F]{64}/"), "E_0_C_<CRC>/"),
            LireGolden("bloc_espace0.html"));
}

// Expects the addresses as one ordered list, since a script may rely on those loaded before it;
// comparing whole vectors catches a missing, doubled or displaced entry alike.
TEST_F(ConsoleWeb, ScriptsDegroupesUnParUnDansLOrdreDesDeclarations) {
  // Set before Creer(), so that the catalogue is built without the grouped script.
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  auto d = Creer();
  // Style sheets stay grouped: the shadow's sheet and the grouped one.
  std::vector<std::string> LAttendues = {"css/objetmessageinformatif.css",
                                         "script/objetsgraphiques/objetmessageinformatif.js",
                                         "jquery.min.js", "jscrollpane/jquery.jscrollpane.min.js"};
  for (const auto& e : NomsDeclares("Librairie"))
    for (const std::string& n : e) LAttendues.push_back(Url(n));
  const auto LCommun = NomsDeclares("CommunProduits");
  ASSERT_EQ(LCommun.size(), 4u);
  // The second element of CommunProduits is the screen style sheet. It has its own address and
  // stands between the scripts of Librairie and those of CommunProduits.
  LAttendues.push_back(Url(LCommun[1][0]));
  for (const char* LDeclaration : {"CommunProduits", "Nebrix", "Produit"})
    for (const auto& e : NomsDeclares(LDeclaration))
      for (const std::string& n : e)
        if (EstScript(n)) LAttendues.push_back(Url(n));
  // The grouped style sheet comes last in the block, after the ungrouped scripts.
  LAttendues.push_back("administrationserveur/css/administration.css");

  const std::string LBloc = VersUtf8(d->ComposeCssEtScriptDEspace(KEspaceConsoleWeb, 0));
  EXPECT_EQ(EntreesBloc(LBloc), LAttendues);
  EXPECT_EQ(LBloc.find("administrationserveur/script/administration.js"), std::string::npos);
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  // With script grouping off, the grouped script must be absent from the catalogue itself and not
  // merely from the block.
  EXPECT_FALSE(d->GetFichier(u"AdministrationServeur\\script\\Administration.js", LInfos));
  EXPECT_EQ(ScriptsGroupables().size(), 154u);
}

// Takes the image names of two declarations and checks, with grouping on and off, that the block
// leaves them out and that their bytes are still served.
TEST_F(ConsoleWeb, ImagesAUneAdresseSimpleEtDansAucunBloc) {
  std::vector<std::string> LImages = NomsDeclares("CommunProduits")[0];
  const auto LImage = NomsDeclares("Image");
  ASSERT_EQ(LImage.size(), 2u);
  LImages.insert(LImages.end(), LImage[0].begin(), LImage[0].end());
  // 5 names from the first element of CommunProduits and 43 from the first of Image.
  ASSERT_EQ(LImages.size(), 48u);
  for (bool LRegroupement : {true, false}) {
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = LRegroupement;
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementCss = LRegroupement;
    auto d = Creer();
    const std::string LBloc = VersUtf8(d->ComposeCssEtScriptDEspace(KEspaceConsoleWeb, 0));
    for (const std::string& LNom : LImages) {
      SCOPED_TRACE(LNom);
      // The name is searched in its address form; in the declared form, with "\", it could not be
      // found and the check would prove nothing.
      EXPECT_EQ(LBloc.find(Url(LNom)), std::string::npos);
      // Served as it was packed, whatever the grouping.
      std::unique_ptr<TStream> f = d->GetStreamFichier(DepuisUtf8(LNom), KEspaceConsoleWeb);
      ASSERT_NE(f, nullptr);
      std::string LOctets(static_cast<size_t>(f->GetSize()), '\0');
      // Rewinds first, so the read covers the whole stream whatever position it was handed over
      // at.
      f->SetPosition(0);
      f->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
      EXPECT_EQ(LOctets, Ressource(LNom));
    }
    // Image.xml's images and cursor are in no space at all.
    for (const std::string& LNom : LImage[0]) {
      IPtr<TInfosPublicationFichierEspaces> LInfos;
      ASSERT_TRUE(d->GetFichier(DepuisUtf8(LNom), LInfos)) << LNom;
      // That element of Image.xml has no `espace` attribute. Its files are served all the same, as
      // the reads above show: belonging to a space is not needed for that.
      EXPECT_FALSE(LInfos->GenresEspace.Contient(KEspaceConsoleWeb)) << LNom;
    }
  }
}

// Compares sets, so that scripts sharing a base name count once and their order is left to the
// other tests.
TEST_F(ConsoleWeb, NomsDeBaseDesScriptsDeLEspace0) {
  auto d = Creer();
  // Two names cover the three scripts outside the groupable declarations: "jquery.min.js" and
  // "jquery.jscrollpane.min.js" both reduce to "jquery".
  std::set<std::string> LAttendus = {"ObjetMessageInformatif", "jquery"};
  for (std::string n : ScriptsGroupables()) {
    // For a name without "\", find_last_of gives npos and npos + 1 is 0, so the name is kept
    // whole.
    n = n.substr(n.find_last_of('\\') + 1);
    // Cuts at the first point, not the last: "jquery.jscrollpane.min.js" gives "jquery".
    LAttendus.insert(n.substr(0, n.find('.')));
  }
  std::set<std::string> LObtenus;
  for (const UString& n : d->GetListeFichiersJs(KEspaceConsoleWeb)) LObtenus.insert(VersUtf8(n));
  EXPECT_EQ(LObtenus, LAttendus);
  // The list names the members of the grouped script, not the group.
  EXPECT_EQ(LObtenus.count("Administration"), 0u);
}

// The smallest application description the translation manager can be given: a fixed product name,
// and versions written by AVersion itself.
class TInformationConsoleEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationConsoleEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationConsoleEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"Tessaron Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
};

TEST_F(ConsoleWeb, ScriptDeTraductionDeLEspace0) {
  auto d = Creer();
  // Declared before the manager, which receives its address, and therefore destroyed after it.
  TInformationConsoleEssai LInformation;
  TGestionnaireTraductionAdminServeurKIV g(d.get(), &LInformation);
  const std::string LPage = VersUtf8(g.GetPage(KEspaceConsoleWeb));
  // Tables A, B and H of the common texts.
  for (const char* LCle :
       {"principal.patience", "principal.messageEchecChargement", "principal.fermer",
        "principal.affecter", "connexion.ErreurConnexionInterrompue", "upload.echecSelection"})
    EXPECT_NE(LPage.find(std::string("GTraductions.add(\"") + LCle + "\""), std::string::npos)
        << LCle;
  // None of C to G, nor the colour selector's title.
  for (const char* LPrefixe : {"\"liste.", "\"treeview.", "\"fenetreImpression.",
                               "\"GenerationPDF.", "\"Fenetre_SelecteurCouleur."})
    EXPECT_EQ(LPage.find(std::string("GTraductions.add(") + LPrefixe), std::string::npos)
        << LPrefixe;
}

// node --check on each file of a folder, four at a time; the names of those
// it refuses.
std::vector<std::string> RefusesParNode(const fs::path& ADossier) {
  // xargs starts one shell per file and drops what node prints, so the pipe carries only the names
  // of refused files. The folder's path stands between single quotes and must contain none.
  const std::string LCommande =
      "cd '" + ADossier.string() +
      "' && ls | xargs -P 4 -I @ sh -c 'node --check \"@\" > /dev/null 2>&1 || echo \"@\"'";
  std::vector<std::string> r;
  FILE* f = ::popen(LCommande.c_str(), "r");
  // Returns a marker and not an empty list, which the callers would take for success.
  if (f == nullptr) return {"<popen>"};
  char LLigne[512];
  while (std::fgets(LLigne, sizeof LLigne, f) != nullptr) {
    std::string n = LLigne;
    while (!n.empty() && (n.back() == '\n' || n.back() == '\r')) n.pop_back();
    r.push_back(n);
  }
  // The status is not zero when xargs reports a failure or when cd finds no folder, so a folder
  // never written cannot pass for one without refusals.
  if (::pclose(f) != 0) r.push_back("<xargs>");
  // Four processes finish in varying order; sorting gives the same failure message from one run to
  // the next.
  std::sort(r.begin(), r.end());
  return r;
}

// Works in a test folder and with the debug flag at false, unlike ConsoleWeb, since its tests look
// at grouped and minified output.
class ConsoleWebNode : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a machine without node gives
    // one clear message.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
        << "node is needed (scripts/install-deps.sh)";
  }
  // Reads a served stream whole. No stream gives "<rien>", which stays distinct from an empty
  // file.
  static std::string Octets(std::unique_ptr<TStream> f) {
    if (!f) return "<rien>";
    std::string r(static_cast<size_t>(f->GetSize()), '\0');
    f->SetPosition(0);
    if (!r.empty()) f->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
    return r;
  }
  static void EcrireFichier(const fs::path& AChemin, const std::string& AOctets) {
    fs::create_directories(AChemin.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before node
    // reads it.
    std::ofstream(AChemin, std::ios::binary) << AOctets;
  }
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
};

// Has node parse each packed script separately, then the grouped script in both strict settings:
// joining valid scripts can still give an invalid whole.
TEST_F(ConsoleWebNode, ChaqueScriptEtLeScriptRegroupeValidesSelonNode) {
  int LScripts = 0;
  {
    TDeclarationFichiersHttp d(KDeclarationConsoleWeb, u"", KInstanceConsoleWeb);
    for (const auto& [LCle, LInfos] : d.ListeFichiers()) {
      if (LInfos->Extension() != u".js" || LInfos->Commande == CommandeFichierInternet_Regrouper)
        continue;
      // Files are numbered because two scripts in different folders may share a name.
      EcrireFichier(fs::path(Chemin("un_par_un")) / (std::to_string(++LScripts) + ".js"),
                    Ressource(VersUtf8(LInfos->CheminRelatif())));
    }
  }
  // The 154 groupable scripts, the one of Chargement and the two of Externe.
  EXPECT_EQ(LScripts, 154 + 3);
  for (bool LStrict : {false, true}) {
    // Set before the catalogue is created, which is why each setting has its own.
    OptionsCommunProduitsFichiersInternet().ActiverStrictMode = LStrict;
    TDeclarationFichiersHttp d(KDeclarationConsoleWeb, u"", KInstanceConsoleWeb);
    const std::string LGroupe = Octets(
        d.GetStreamFichier(u"AdministrationServeur\\script\\Administration.js", KEspaceConsoleWeb));
    // Skips the three bytes of a UTF-8 mark when the text begins with one, as the directive is
    // expected right behind it.
    const std::string LTexte = LGroupe.substr(LGroupe.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
    EXPECT_EQ(LTexte.starts_with("\"use strict\";"), LStrict);
    EcrireFichier(fs::path(Chemin("groupes")) / (LStrict ? "strict.js" : "simple.js"), LGroupe);
  }
  EXPECT_EQ(RefusesParNode(Chemin("un_par_un")), std::vector<std::string>{});
  EXPECT_EQ(RefusesParNode(Chemin("groupes")), std::vector<std::string>{});
}

// Folder mode on a copy of the tree (the main declaration under wwwroot\,
// the folders it names), every minifier option on: each script the minifier
// serves, and the grouped script made of them.
TEST_F(ConsoleWebNode, ScriptsMinifiesValidesSelonNode) {
  const fs::path LBase = Chemin("base");
  fs::create_directories(LBase / "wwwroot");
  // Without the recursive option fs::copy takes only the files directly inside the folder;
  // fichiers/ has subfolders and needs it.
  fs::copy(KConsole / "DeclarationAdministration", LBase / "wwwroot" / "DeclarationAdministration");
  fs::create_directories(LBase / "web" / "console");
  fs::copy(KConsole / "DeclarationAdministration",
           LBase / "web" / "console" / "DeclarationAdministration");
  fs::copy(KConsole / "fichiers", LBase / "web" / "console" / "fichiers",
           fs::copy_options::recursive);
  TypeOptionsCommunProduitsFichiersInternet& o = OptionsCommunProduitsFichiersInternet();
  // Makes the catalogue read the copied folders and not the packed resources; the assertion on
  // DeclarationsEnRessource() below confirms it.
  o.ActiverLectureRessource = false;
  o.ActiverStrictMode = true;
  o.Offuscateur = {true, true, true, true, true, true, 100, true};
  for (bool LRegroupement : {false, true}) {
    o.ActiverRegroupementJS = LRegroupement;
    TDeclarationFichiersHttp d(KDeclarationConsoleWeb, CheminU("base"), KInstanceConsoleWeb);
    ASSERT_FALSE(d.DeclarationsEnRessource());
    // The generated description is found beside the tree's folders.
    TListeChemins LChemins = d.ListeChemins();
    TListeChemins LAvecGenere;
    // The build's folder goes in front of the copied ones, and the list is set before any stream
    // is asked for.
    LAvecGenere.Add(DepuisUtf8(essai::CheminConstruction(TESSARON_CONSOLE_GENERE).string()));
    for (const UString& c : LChemins.Chemins()) LAvecGenere.Add(c);
    d.SetListeChemins(LAvecGenere);
    // The grouped pass writes only the one composed script; the individual scripts were written by
    // the first pass.
    if (LRegroupement) {
      EcrireFichier(fs::path(Chemin("minifies")) / "groupe.js",
                    Octets(d.GetStreamFichier(u"AdministrationServeur\\script\\Administration.js",
                                              KEspaceConsoleWeb)));
      continue;
    }
    int n = 0;
    for (const auto& [LCle, LInfos] : d.ListeFichiers()) {
      if (LInfos->Extension() != u".js" || LInfos->IgnorerOffuscation ||
          LInfos->Commande == CommandeFichierInternet_Regrouper)
        continue;
      const std::string LTexte =
          Octets(d.GetStreamFichier(LInfos->CheminRelatif(), KEspaceConsoleWeb));
      // Without this check, "<rien>" would be written out as a script and the failure would blame
      // node's syntax check.
      ASSERT_NE(LTexte, "<rien>") << VersUtf8(LCle);
      // Minified indeed: no line comment of ours is left.
      EXPECT_EQ(LTexte.find("\n// "), std::string::npos) << VersUtf8(LCle);
      EcrireFichier(fs::path(Chemin("minifies")) / (std::to_string(++n) + ".js"), LTexte);
    }
    // The two libraries (offuscation="ignorer") are left out.
    EXPECT_EQ(n, 154 + 1);
  }
  // Covers both passes at once, the individual scripts and groupe.js lying in the same folder.
  EXPECT_EQ(RefusesParNode(Chemin("minifies")), std::vector<std::string>{});
}

}  // namespace
}  // namespace test_console_web
}  // namespace tessaron
