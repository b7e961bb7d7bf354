// The web file catalogue over one fixture set (tests/fichiers_internet: a
// main declaration, three declared files, scripts, style sheets, an image and
// grouped pseudo-files) packed by the real packer at build time: resource
// mode on the packed bytes (one byte changed, one resource removed, a broken
// declaration), folder mode on a copy of the tree, the protected checksum and
// the resource names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/TraceSimple.h"
#include "web/DeclarationFichiersInternet.h"
#include "web/OffuscateurJavascript.h"
#include "web/ProtectionCRCFichierRessource.h"

namespace tessaron {
namespace test_declaration_fichiers {
namespace {

// Loads the file catalogue from a main declaration and checks it in two modes: resources held in
// memory, and a folder copied into the test directory. Each test first adjusts the global options
// or damages its own copy of the data, then creates the catalogue, which reads the declarations
// and compares checksums while it is built. Depending on the flag given to Creer, an altered or
// missing file throws at once or is only noted in lists that can be read afterwards. The last
// tests cover helpers alone: the protected checksum, the resource names and the delimited path
// list.
const UString KPrincipale = u"DeclarationAdministration\\main.xml";
const UString KInstance = u"EssaiFichiers";

// Named resources held in memory, as the packer wrote them.
class TSourceEssai : public ISourceRessourcesWeb {
 public:
  // The view points into the string held by the map, so it stays valid only while that entry is
  // neither changed nor erased. An unknown name gives nullopt, which differs from a resource that
  // is present but empty.
  std::optional<std::string_view> Ressource(const UString& ANom) const override {
    auto e = FRessources.find(ANom);
    if (e == FRessources.end()) return std::nullopt;
    return std::string_view(e->second);
  }
  std::map<UString, std::string> FRessources;
};

// Reads in binary so that line ends are compared as they are on disk. A file that can't be opened
// gives an empty string.
std::string LireTout(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// A refused file reads "<rien>", so that it can't be mistaken for a file with no content.
std::string Contenu(TStream* AFlux) {
  if (AFlux == nullptr) return "<rien>";
  std::string r(static_cast<size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  if (!r.empty()) AFlux->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

// Lists the members of the set in ascending order, which is why the expected lists below are
// sorted. The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not
// end.
std::vector<int> Espaces(const TypeGenresEspace& AEnsemble) {
  std::vector<int> r;
  for (int i = 0; i < 256; ++i)
    if (AEnsemble.Contient(static_cast<uint8_t>(i))) r.push_back(i);
  return r;
}

class DeclarationFichiersInternet : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    OptionsCommunProduitsFichiersInternet() = {};
    // Debug is on because the error message then names the files; with it off the message is only
    // "Fichiers corrompus".
    OptionsLibrairies().debug = true;
    // A copy of the resources compiled in, that a test may damage.
    for (std::string_view LNom : TRessourcesNommees::Noms())
      if (LNom.starts_with("ESSAIFICHIERS_"))
        FSource.FRessources[DepuisUtf8(LNom)] =
            std::string(TRessourcesNommees::Trouver(LNom)->Contenu());
    // Stops the test when the packed set is not the expected one, since an empty or partial copy
    // would make the later failures misleading.
    ASSERT_EQ(FSource.FRessources.size(), 12u);
    std::filesystem::copy(essai::CheminSources(TESSARON_FICHIERS_INTERNET_SOURCES), Chemin("base"),
                          std::filesystem::copy_options::recursive);
  }

  // With AVerifier true the constructor throws EDeclarationFichiersInternet if any file is altered
  // or missing. With false the object is built all the same, and the test can read its lists and
  // message.
  std::unique_ptr<TDeclarationFichiersInternet> Creer(bool AVerifier = true) {
    return std::make_unique<TDeclarationFichiersInternet>(KPrincipale, CheminU("base"), KInstance,
                                                          &FSource, AVerifier);
  }
  // Folder mode on the copy of the tree.
  void ModeDossier(bool AFichiersDebug) {
    // Changes the global options only, so it is called before Creer. A catalogue that already
    // exists may switch modes at its next request, which RafraichissementSelonDebug checks.
    OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
    OptionsCommunProduitsFichiersInternet().InclureFichiersDebug = AFichiersDebug;
  }
  // Gives a reference that the tests write through. at throws on an unknown name, where operator[]
  // would quietly add an empty resource.
  std::string& Ressource(const char16_t* ANom) { return FSource.FRessources.at(ANom); }

  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, true};
  TSourceEssai FSource;
};

// The keys are in lower case and come out of the map sorted, so they can be compared with a plain
// list.
TEST_F(DeclarationFichiersInternet, CatalogueDesRessources) {
  auto d = Creer();
  EXPECT_TRUE(d->DeclarationsEnRessource());
  EXPECT_FALSE(d->ExisteFichiersIncorrects());
  std::vector<UString> LCles;
  for (const auto& [k, v] : d->ListeFichiers()) LCles.push_back(k);
  // The product's file is skipped (no product declared); debug-only files
  // are not taken in resource mode; two names differing in case are one.
  const std::vector<UString> LAttendues = {u"administrationserveur\\css\\administration.css",
                                           u"administrationserveur\\script\\administration.js",
                                           u"css\\commun.css",
                                           u"css\\ombre-1.css",
                                           u"image\\logo.png",
                                           u"produit\\script\\_objetchaine.js",
                                           u"script\\externe\\jquery+plugin.js",
                                           u"script\\main.js",
                                           u"script\\objetsgraphiques\\objetmessageinformatif.js"};
  EXPECT_EQ(LCles, LAttendues);

  struct CasFichier {
    const char16_t* Nom;
    TypeGenreCommandeFichierInternet Commande;
    const char16_t* Regroupement;
    // The number is given to each name read, kept or not, so it can exceed the size of the
    // catalogue: administration.js has number 10 among 9 files.
    int32_t Numero;
    std::vector<int> Espaces;
    bool IgnorerOffuscation;
    const char16_t* Media;
    const char16_t* Progression;
  };
  const CasFichier Cas[] = {
      // Numbers count every name read, duplicates and all.
      // First declaration wins: "script\main.js" of CommunProduits (media screen) is dropped.
      {u"script\\main.js", CommandeFichierInternet_Ignorer, u"js", 1, {0, 1, 7}, false, u"", u""},
      // Also in CommunProduits with the spaces "AdministrationServeur-TOUS" (none).
      {u"produit\\script\\_objetchaine.js",
       CommandeFichierInternet_Ignorer,
       u"js",
       2,
       {0, 1, 7},
       false,
       u"",
       u""},
      // "numeroter" keeps no group; the `pour` of product X is not taken.
      {u"script\\objetsgraphiques\\objetmessageinformatif.js",
       CommandeFichierInternet_Numeroter,
       u"",
       3,
       {0},
       false,
       u"",
       u"false"},
      {u"script\\externe\\jquery+plugin.js",
       CommandeFichierInternet_NePasNumeroter,
       u"",
       4,
       {1, 7},
       true,
       u"",
       u""},
      {u"css\\commun.css",
       CommandeFichierInternet_Ignorer,
       u"css",
       5,
       {0, 1, 7},
       false,
       u"screen",
       u""},
      {u"image\\logo.png", CommandeFichierInternet_NePasNumeroter, u"", 7, {}, false, u"", u""},
      {u"css\\ombre-1.css", CommandeFichierInternet_Numeroter, u"", 8, {0}, false, u"", u""},
      {u"administrationserveur\\script\\administration.js",
       CommandeFichierInternet_Regrouper,
       u"js",
       10,
       {0},
       false,
       u"",
       u""},
  };
  for (const CasFichier& c : Cas) {
    const auto& i = *d->ListeFichiers().at(c.Nom);
    SCOPED_TRACE(VersUtf8(c.Nom));
    EXPECT_EQ(i.Commande, c.Commande);
    EXPECT_EQ(i.Regroupement, c.Regroupement);
    EXPECT_EQ(i.Numero, c.Numero);
    EXPECT_EQ(Espaces(i.GenresEspace), c.Espaces);
    EXPECT_EQ(i.IgnorerOffuscation, c.IgnorerOffuscation);
    EXPECT_EQ(i.Media, c.Media);
    EXPECT_EQ(i.Progression, c.Progression);
  }
  const auto& LMain = *d->ListeFichiers().at(u"script\\main.js");
  // The key is in lower case, the relative path keeps the case of the declaration, and the URL is
  // in lower case with forward slashes: script\main.js, script\Main.js and script/main.js are the
  // same file.
  EXPECT_EQ(LMain.CheminRelatif(), u"script\\Main.js");
  EXPECT_EQ(LMain.Url(), u"script/main.js");
  EXPECT_EQ(LMain.Extension(), u".js");
  EXPECT_EQ(LMain.CRC().size(), 64u);
  IPtr<TInfosPublicationFichierEspaces> LInfos = d->ListeFichiers().at(u"css\\commun.css");
  EXPECT_TRUE(LInfos->EstUnFichierJsCss(7));
  EXPECT_FALSE(d->ListeFichiers().at(u"image\\logo.png")->EstUnFichierJsCss(0));
}

TEST_F(DeclarationFichiersInternet, RessourcesDuProgramme) {
  // The program's own resources, as the build packed them.
  TDeclarationFichiersInternet d(KPrincipale, CheminU("base"), KInstance);
  // No source is passed to this constructor, so the files come from the resources built into the
  // program and not from FSource.
  EXPECT_FALSE(d.ExisteFichiersIncorrects());
  EXPECT_EQ(d.ListeFichiers().size(), 9u);
  // With grouping on, main.js could be had only through its group and the stream would be null.
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  EXPECT_EQ(Contenu(d.GetStreamFichier(u"script\\main.js", 0).get()),
            LireTout(Chemin("base/sources/Script/Main.js")));
}

// A subclass whose override takes part in the loading.
class TCatalogueCompteur : public TDeclarationFichiersInternet {
 public:
  // Uses the base constructor that puts off loading, then loads from its own body. While a base
  // constructor runs, virtual calls do not reach the derived class, so loading there would bypass
  // the override and the count would stay at 0.
  TCatalogueCompteur(const UString& AChemin, const ISourceRessourcesWeb* ASource)
      : TDeclarationFichiersInternet(KPrincipale, AChemin, KInstance, ASource,
                                     TypeChargementDiffere{}) {
    ChargerEtVerifier();
  }
  int FEnregistres = 0;

 protected:
  void EnregistrerFichier(UString ANom, UString ACRC, const TypeFiltreInfosFichier& AFiltre,
                          bool ADebugImbrique) override {
    // Counted before the base class decides whether to keep the name, so dropped duplicates count
    // too.
    ++FEnregistres;
    TDeclarationFichiersInternet::EnregistrerFichier(std::move(ANom), std::move(ACRC), AFiltre,
                                                     ADebugImbrique);
  }
};

TEST_F(DeclarationFichiersInternet, ChargementParUneSousClasse) {
  TCatalogueCompteur d(CheminU("base"), &FSource);
  // Eleven names are registered and nine files remain: two names had already been taken by an
  // earlier declaration.
  EXPECT_EQ(d.FEnregistres, 11);
  EXPECT_EQ(d.ListeFichiers().size(), 9u);
}

// Terms are applied from left to right, so order matters: "TOUS-B+B" takes 7 out and puts it back,
// giving {0, 1, 7}, while "B+TOUS-B" takes it out last and gives {0, 1}. A term may name a group,
// as Admin stands for 0 and 1. Blanks round a name are ignored, an unknown name adds nothing, and
// "tous" in lower case is unknown.
TEST_F(DeclarationFichiersInternet, ExpressionsDEspaces) {
  auto d = Creer();
  struct CasEspaces {
    const char16_t* Expression;
    std::vector<int> Espaces;
  };
  const CasEspaces Cas[] = {
      {u"TOUS", {0, 1, 7}},
      {u"TOUS-B+B", {0, 1, 7}},
      {u"B+TOUS-B", {0, 1}},
      {u"TOUS-AdministrationServeur-Espace1-B", {}},
      {u"AdministrationServeur-TOUS", {}},
      {u" Espace1 + B ", {1, 7}},
      {u"Autres-Admin", {7}},
      {u"Admin+Inconnu", {0, 1}},
      {u"tous", {}},
      {u"+ +", {}},
      {u"", {}},
  };
  for (const CasEspaces& c : Cas)
    EXPECT_EQ(Espaces(d->EvaluerEspaces(c.Expression)), c.Espaces) << VersUtf8(c.Expression);
}

TEST_F(DeclarationFichiersInternet, PublicationEtContenu) {
  struct CasPublication {
    const char16_t* Nom;
    // The first flag is the answer expected with grouping on, the second with it off. A group's
    // member and the grouped pseudo-file are opposites: main.js can be fetched only with grouping
    // off, Administration.js only with it on. Files outside any group are published both ways.
    bool PublieRegroupe, PublieSeul;
  };
  const CasPublication Cas[] = {
      {u"script\\Main.js", false, true},
      {u"SCRIPT\\OBJETSGRAPHIQUES\\ObjetMessageInformatif.js", true, true},
      {u"css\\Commun.css", false, true},
      {u"css\\Ombre-1.css", true, true},
      {u"image\\logo.png", true, true},
      {u"AdministrationServeur\\script\\Administration.js", true, false},
      {u"script\\Inconnu.js", false, false},
  };
  auto d = Creer();
  // One catalogue serves both passes, because the grouping options are read at each request. The
  // order matters too: the last pass leaves grouping off, and the reads after the loop rely on
  // that.
  for (bool LRegroupement : {true, false}) {
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = LRegroupement;
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementCss = LRegroupement;
    for (const CasPublication& c : Cas) {
      IPtr<TInfosPublicationFichierEspaces> i;
      EXPECT_EQ(d->GetFichier(c.Nom, i), LRegroupement ? c.PublieRegroupe : c.PublieSeul)
          << VersUtf8(c.Nom) << " grouping " << LRegroupement;
    }
  }
  // Grouping off: every ordinary file served as packed, "+" through "_PLUS_".
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"script/main.js", 0).get()),
            LireTout(Chemin("base/sources/Script/Main.js")));
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"script\\Externe\\jquery+plugin.js", 0).get()),
            LireTout(Chemin("base/sources/Script/Externe/jquery+plugin.js")));
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"image\\logo.png", 0).get()),
            LireTout(Chemin("base/sources/image/logo.png")));
  EXPECT_EQ(d->GetStreamFichier(u"script\\Inconnu.js", 0), nullptr);
  // A script served as it is gets ";" when concatenated.
  EXPECT_EQ(VersUtf8(d->GetStringFichierEntier(u"script\\Externe\\jquery+plugin.js")),
            LireTout(Chemin("base/sources/Script/Externe/jquery+plugin.js")) + ";");
  // The stream starts with ten bytes of its own, so the exact comparison shows that RemplirStream
  // replaces the content and does not append to it.
  TMemoryStream LFlux(std::vector<uint8_t>(10, 'x'));
  ASSERT_TRUE(d->RemplirStream(&LFlux, u"css\\ombre-1.css"));
  EXPECT_EQ(Contenu(&LFlux), LireTout(Chemin("base/sources/css/Ombre-1.css")));
  EXPECT_FALSE(d->RemplirStream(nullptr, u"css\\ombre-1.css"));
  // An empty or unknown name gives the text "0", which is easily told from a real sum of 64
  // characters.
  EXPECT_EQ(d->GetCRC32Fichier(u"", 0), u"0");
  EXPECT_EQ(d->GetCRC32Fichier(u"script\\inconnu.js", 0), u"0");
  // The published sum is the protected form of the CRC of the bytes exactly as they are in the
  // resource.
  EXPECT_EQ(d->GetCRC32Fichier(u"image\\logo.png", 0),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(
                TMethodesMathematique::Crc32(Ressource(u"ESSAIFICHIERS_IMAGE_LOGO_PNG").data(),
                                             Ressource(u"ESSAIFICHIERS_IMAGE_LOGO_PNG").size())));
  // Grouping on: a group's member is not served alone; a grouped pseudo-file
  // has no content here.
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = true;
  // Two different reasons give a null stream here: main.js is held back because its group is
  // served in its place, and Administration.js has no bytes of its own at this level.
  EXPECT_EQ(d->GetStreamFichier(u"script\\main.js", 0), nullptr);
  EXPECT_EQ(d->GetStreamFichier(u"AdministrationServeur\\script\\Administration.js", 0), nullptr);
}

// Missing files are listed before altered ones, under their declared paths. In the case "both",
// the changed script of product X is absent from the message: it is not in the catalogue, so its
// damage is not reported.
TEST_F(DeclarationFichiersInternet, FichiersAlteresEtManquants) {
  struct CasIncorrect {
    const char* Cas;
    std::vector<const char16_t*> Alteres, Supprimes;
    bool Debug;
    std::u16string Message;
  };
  const CasIncorrect Cas[] = {
      {"one byte changed",
       {u"ESSAIFICHIERS_SCRIPT_MAIN_JS"},
       {},
       true,
       u"EssaiFichiers\r\nFichiers altérés :\r\nscript\\Main.js"},
      {"removed",
       {},
       {u"ESSAIFICHIERS_CSS_OMBRE_MOINS_1_CSS", u"ESSAIFICHIERS_IMAGE_LOGO_PNG"},
       true,
       u"EssaiFichiers\r\nFichiers manquants :\r\nimage\\logo.png\r\ncss\\Ombre-1.css"},
      {"both",
       {u"ESSAIFICHIERS_SCRIPT_PRODUITX_JS", u"ESSAIFICHIERS_SCRIPT_EXTERNE_JQUERY_PLUS_PLUGIN_JS"},
       {u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_REGROUPEMENT_XML"},
       true,
       u"EssaiFichiers\r\nFichiers manquants :\r\nDeclarationAdministration\\Regroupement.xml\r\n"
       u"Fichiers altérés :\r\nscript\\Externe\\jquery+plugin.js"},
      {"debug off", {u"ESSAIFICHIERS_SCRIPT_MAIN_JS"}, {}, false, u"Fichiers corrompus"},
      {"main declaration",
       {},
       {u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_MAIN_XML"},
       true,
       u"EssaiFichiers\r\nFichiers manquants :\r\nwwwroot\\DeclarationAdministration\\main.xml"},
  };
  const auto LOriginal = FSource.FRessources;
  for (const CasIncorrect& c : Cas) {
    SCOPED_TRACE(c.Cas);
    // Restores all the resources, as the damage of one case would otherwise add to that of the
    // next.
    FSource.FRessources = LOriginal;
    OptionsLibrairies().debug = c.Debug;
    // Flips one bit of the fourth byte: the length stays the same, so only the checksum can give
    // the change away.
    for (const char16_t* n : c.Alteres) Ressource(n)[3] ^= 0x20;
    for (const char16_t* n : c.Supprimes) FSource.FRessources.erase(n);
    try {
      Creer();
      // Reached only if the constructor did not throw. It records a failure without stopping the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "no exception";
    } catch (const EDeclarationFichiersInternet& e) {
      EXPECT_EQ(VersUtf8(e.Message()), VersUtf8(c.Message));
    }
    // The same damaged set loaded without verification must report the same message through the
    // getter, and gives an object whose reads can be tested.
    auto d = Creer(false);
    EXPECT_EQ(VersUtf8(d->GetMessageFichiersIncorrects()), VersUtf8(c.Message));
    // Refused at every read; the others still served.
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
    OptionsCommunProduitsFichiersInternet().ActiverRegroupementCss = false;
    for (const auto& [k, v] : d->ListeFichiers()) {
      // The two lists hold paths in their declared case, so the search uses CheminRelatif and not
      // the lower-case key k.
      bool LIncorrect = std::find(d->FichiersAlteres().begin(), d->FichiersAlteres().end(),
                                  v->CheminRelatif()) != d->FichiersAlteres().end() ||
                        std::find(d->FichiersManquants().begin(), d->FichiersManquants().end(),
                                  v->CheminRelatif()) != d->FichiersManquants().end();
      // A grouped pseudo-file has no content here, damaged or not, so its null stream says
      // nothing.
      if (v->Commande == CommandeFichierInternet_Regrouper) continue;
      EXPECT_EQ(d->GetStreamFichier(k, 0) == nullptr, LIncorrect) << VersUtf8(k);
    }
    // Puts grouping back on, so that the next case creates its catalogue from the default options.
    OptionsCommunProduitsFichiersInternet() = {};
  }
}

TEST_F(DeclarationFichiersInternet, DeclarationAltereeLueQuandMeme) {
  // A blank changed into a tab: still XML, its checksum no longer matches.
  std::string& LDeclaration =
      Ressource(u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_COMMUNPRODUITS_XML");
  size_t p = LDeclaration.find("  <fichier");
  ASSERT_NE(p, std::string::npos);
  // The file keeps its length and, since blanks and tabs between elements mean the same in XML,
  // its meaning. Only the checksum tells that it has changed.
  LDeclaration[p] = '\t';
  auto d = Creer(false);
  EXPECT_EQ(d->FichiersAlteres(),
            std::vector<UString>{u"DeclarationAdministration\\CommunProduits.xml"});
  // The image is still in the catalogue: an altered declaration is noted as such, but its entries
  // are taken all the same.
  EXPECT_EQ(d->ListeFichiers().count(u"image\\logo.png"), 1u);
}

// These errors throw even with verification off, unlike a bad checksum: without a readable
// declaration, or with two spaces of one name, there is no usable catalogue to return.
TEST_F(DeclarationFichiersInternet, DeclarationsRefusees) {
  struct CasRefus {
    const char16_t* Ressource;
    std::string De, Vers;
    // Only the start of the message is compared, which leaves room for details after it.
    const char* Debut;
  };
  const CasRefus Cas[] = {
      {u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_LIBRAIRIE_XML", "</fichiers>", "</fichier>",
       "Déclaration de fichiers internet illisible : DeclarationAdministration\\Librairie.xml"},
      {u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_MAIN_XML",
       "<espace valeur=\"7\" groupe=\"Autres\">B", "<espace valeur=\"7\">Espace1",
       "Espace déclaré deux fois dans DeclarationAdministration\\main.xml : Espace1"},
      {u"ESSAIFICHIERS_DECLARATIONADMINISTRATION_MAIN_XML", "<declarations>", "<declarations><",
       "Déclaration de fichiers internet illisible : wwwroot\\DeclarationAdministration\\main.xml"},
  };
  const auto LOriginal = FSource.FRessources;
  for (const CasRefus& c : Cas) {
    FSource.FRessources = LOriginal;
    std::string& r = Ressource(c.Ressource);
    size_t p = r.find(c.De);
    // If the text to replace were not found, the case would run on an intact declaration and prove
    // nothing.
    ASSERT_NE(p, std::string::npos) << c.De;
    r.replace(p, c.De.size(), c.Vers);
    try {
      Creer(false);
      ADD_FAILURE() << c.Debut;
    } catch (const EDeclarationFichiersInternet& e) {
      EXPECT_EQ(VersUtf8(e.Message()).rfind(c.Debut, 0), 0u) << VersUtf8(e.Message());
    }
  }
}

TEST_F(DeclarationFichiersInternet, ModeDossier) {
  for (bool LDebug : {false, true}) {
    SCOPED_TRACE(LDebug ? "debug files" : "production");
    ModeDossier(LDebug);
    // Verification is off because in the debug pass the declaration Absente.xml is missing, and
    // the constructor would throw.
    auto d = Creer(false);
    EXPECT_FALSE(d->DeclarationsEnRessource());
    ASSERT_EQ(d->ListeChemins().Count(), 1);
    // The files are looked for in the "sources" folder below the path given to the constructor.
    EXPECT_EQ(d->ListeChemins().Chemins()[0], CheminU("base/sources"));
    // Debug-only declarations and files in debug folder mode only.
    EXPECT_EQ(d->FichiersManquants(),
              LDebug ? std::vector<UString>{u"DeclarationAdministration\\Absente.xml"}
                     : std::vector<UString>{});
    EXPECT_EQ(d->ListeFichiers().count(u"script\\debug.js"), LDebug ? 1u : 0u);
    EXPECT_EQ(d->ListeFichiers().count(u"script\\debugimbrique.js"), LDebug ? 1u : 0u);
    if (LDebug) {
      EXPECT_EQ(Espaces(d->ListeFichiers().at(u"script\\debugimbrique.js")->GenresEspace),
                (std::vector<int>{0, 1}));
      // This file has no checksum recorded, and the empty text does not make it count as altered
      // or missing.
      EXPECT_EQ(d->ListeFichiers().at(u"script\\debugimbrique.js")->CRC(), u"");
    }
    // Mixed-case names found on disk ("Script/Main.js", "produit/script").
    UString LComplet;
    // The name is matched without regard to case, and LComplet receives the path as it is spelled
    // on disk, which a case-sensitive file system needs.
    EXPECT_TRUE(d->TrouverFichier(u"SCRIPT\\main.JS", LComplet));
    EXPECT_EQ(LComplet, CheminU("base/sources/Script/Main.js"));
    EXPECT_TRUE(d->TrouverFichier(u"Produit\\Script\\_ObjetChaine.js", LComplet));
    // A path that climbs out of the sources folder is refused, although the tree does have a
    // wwwroot folder for declarations. The next line shows that a folder's name is not accepted as
    // a file.
    EXPECT_FALSE(d->TrouverFichier(u"..\\wwwroot\\DeclarationAdministration\\main.xml", LComplet));
    EXPECT_FALSE(d->TrouverFichier(u"script", LComplet));
  }
}

// In folder mode scripts are minified when they are served, not beforehand. The expected text is
// produced by calling the minifier directly with the same four options, then checked against a
// literal so that both can't be wrong together.
TEST_F(DeclarationFichiersInternet, ModeDossierMinifie) {
  ModeDossier(false);
  auto& o = OptionsCommunProduitsFichiersInternet();
  o.ActiverRegroupementJS = o.ActiverRegroupementCss = false;
  o.Offuscateur.ActiverOffuscateurJs = o.Offuscateur.ActiverOffuscateurCss = true;
  o.Offuscateur.SupprimerCommentaires = o.Offuscateur.SupprimerCaracteresInutile = true;
  o.Offuscateur.SupprimerAssert = o.Offuscateur.SupprimerZonesDebug = true;
  o.Offuscateur.ActiverTrace = true;
  // An old line is planted in the log before the first use, to show at the end that the trace
  // starts from an empty file.
  Ecrire("base/Journaux/LogOffuscation.log", "ancienne ligne\n");
  auto d = Creer();
  const std::string LMain = LireTout(Chemin("base/sources/Script/Main.js"));
  TOffuscateurJavascript LOffuscateur(TLO_Javascript, nullptr);
  const std::string LMinifie = VersUtf8(
      LOffuscateur.OffuscerChaine(DepuisUtf8(LMain), u"x",
                                  {TOO_SupprimerCommentaires, TOO_SupprimerCaracteresInutile,
                                   TOO_SupprimerAssert, TOO_SupprimerZoneDEBUG},
                                  0));
  // The ";" of the removed assert stays.
  EXPECT_EQ(LMinifie,
            "var Console={ouvrir:function(aPage){;return aPage.length>0?aPage:'accueil';}};");
  // The served file is the minified text with a UTF-8 byte-order mark in front.
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"script\\main.js", 0).get()), "\xEF\xBB\xBF" + LMinifie);
  // Style sheets lose their comments only; "ignorer" scripts come as they are.
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"css\\commun.css", 0).get()),
            "\xEF\xBB\xBF"
            "body {\r\n  margin: 0;\r\n}");
  EXPECT_EQ(Contenu(d->GetStreamFichier(u"script\\externe\\jquery+plugin.js", 0).get()),
            LireTout(Chemin("base/sources/Script/Externe/jquery+plugin.js")));
  // Whole files, unminified, in the catalogue or not.
  TMemoryStream LFlux;
  // RemplirStream gives the source as it is on disk even while minifying is on. The next call
  // shows that it also reads a file which is not in the catalogue.
  ASSERT_TRUE(d->RemplirStream(&LFlux, u"script\\Main.js"));
  EXPECT_EQ(Contenu(&LFlux), LMain);
  ASSERT_TRUE(d->RemplirStream(&LFlux, u"DeclarationAdministration\\Librairie.xml"));
  // No ";" is added in folder mode, whereas the same call in resource mode adds one.
  EXPECT_EQ(VersUtf8(d->GetStringFichierEntier(u"script\\Externe\\jquery+plugin.js")),
            LireTout(Chemin("base/sources/Script/Externe/jquery+plugin.js")));
  {
    TTraceSimple LTrace(u"FichiersInternet", CheminU("fichiers.log"), false, 1, false);
    LTrace.Activer(1);
    // A missing file gives an empty text and one line in the active trace, with no exception.
    EXPECT_EQ(d->GetStringFichierEntier(u"script\\Absent.js"), u"");
    EXPECT_EQ(Lire("fichiers.log"), "Fichier manquant : script\\Absent.js\r\n");
  }
  // Every script of the set, served minified, is still a valid script.
  {
    // Checked first, so that a machine without node is not reported as a set of invalid scripts.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
        << "node is needed (scripts/install-deps.sh)";
    int n = 0;
    for (const auto& [k, v] : d->ListeFichiers()) {
      // Grouped pseudo-files are left out, as they have no content to check.
      if (v->Extension() != u".js" || v->Commande == CommandeFichierInternet_Regrouper) continue;
      std::string LNom = "min" + std::to_string(n++) + ".js";
      Ecrire(LNom, Contenu(d->GetStreamFichier(k, 0).get()));
      EXPECT_EQ(std::system(("node --check " + Chemin(LNom) + " 2>&1").c_str()), 0) << VersUtf8(k);
    }
    // Guards against a loop that checked nothing: the set has four real scripts once the grouped
    // one is left out.
    EXPECT_EQ(n, 4);
  }
  // The minifier's trace, emptied at its first use.
  std::string LTrace = Lire("base/Journaux/LogOffuscation.log");
  // Only the start of the log is compared, in the order of the first two minified files. The sizes
  // leave out the byte-order mark: 78 is the length of LMinifie and 23 that of the style sheet's
  // text.
  EXPECT_EQ(LTrace.rfind(
                "Offuscation script\\Main.js 297->78\r\nOffuscation css\\Commun.css 34->23\r\n", 0),
            0u)
      << LTrace;
  EXPECT_EQ(LTrace.find("ancienne"), std::string::npos);
}

TEST_F(DeclarationFichiersInternet, RafraichissementSelonDebug) {
  for (bool LDebug : {true, false}) {
    SCOPED_TRACE(LDebug ? "debug on" : "debug off");
    OptionsLibrairies().debug = LDebug;
    // The previous pass ended in folder mode, so reading from resources is switched on again
    // before the catalogue is created.
    OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = true;
    auto d = Creer();
    ASSERT_TRUE(d->DeclarationsEnRessource());
    ModeDossier(true);
    IPtr<TInfosPublicationFichierEspaces> i;
    // The call matters for its side effect and its result is ignored: with debug on, a request
    // notices the changed options and reloads from the folder, which brings in debug.js. With
    // debug off the catalogue stays as it was first loaded.
    d->GetFichier(u"script\\debug.js", i);
    EXPECT_EQ(d->DeclarationsEnRessource(), !LDebug);
    EXPECT_EQ(d->ListeFichiers().count(u"script\\debug.js"), LDebug ? 1u : 0u);
  }
}

// The comparison wants the exact text: lower-case letters, two characters fewer or two more all
// fail. An empty text does not match even a CRC of 0, which has a protected form of its own.
TEST(ProtectionCRCFichierRessource, FormeProtegee) {
  const UString p = TProtectionCRCFichierRessource::CalculerCRC32Protege(123456789);
  ASSERT_EQ(p.size(), 64u);
  EXPECT_EQ(p, MajusculesAscii(p));
  EXPECT_EQ(UStringView(KTexteFixeCRCRessource).size(), 36u);
  struct CasComparaison {
    UString Texte;
    uint32_t Crc;
    bool Egal;
  };
  UString LMinuscules = p;
  // Lowers only the letters A to F, by the ASCII distance of 32 ("A" is 65, "a" is 97), and leaves
  // the digits alone.
  for (char16_t& c : LMinuscules) c = (c >= u'A' && c <= u'F') ? char16_t(c + 32) : c;
  const CasComparaison Cas[] = {
      {p, 123456789, true},
      {p, 123456788, false},
      {LMinuscules, 123456789, false},
      {p.substr(0, 62), 123456789, false},
      {u"", 0, false},
      {p + u"00", 123456789, false},
      {TProtectionCRCFichierRessource::CalculerCRC32Protege(0), 0, true},
  };
  for (const CasComparaison& c : Cas)
    EXPECT_EQ(TProtectionCRCFichierRessource::ComparerCRC32Protege(c.Texte, c.Crc), c.Egal)
        << VersUtf8(c.Texte);
  EXPECT_NE(TProtectionCRCFichierRessource::CalculerCRC32Protege(1),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(10));
}

// The instance name comes first, a leading "wwwroot\" is dropped, and backslashes and dots become
// "_", which is why "\_" gives two. "+" and "-" are spelled out, so a+b-c becomes
// A_PLUS_B_MOINS_C. Only ASCII letters are put in upper case: é and è stay as they are.
TEST(NomRessourceFichierInternet, Exemples) {
  const std::pair<const char16_t*, const char16_t*> Cas[] = {
      {u"script\\Main.js", u"ADMINISTRATIONSERVEUR_SCRIPT_MAIN_JS"},
      {u"Produit\\Script\\_ObjetChaine.js",
       u"ADMINISTRATIONSERVEUR_PRODUIT_SCRIPT__OBJETCHAINE_JS"},
      {u"DeclarationAdministration\\main.xml",
       u"ADMINISTRATIONSERVEUR_DECLARATIONADMINISTRATION_MAIN_XML"},
      {u"wwwroot\\DeclarationAdministration\\main.xml",
       u"ADMINISTRATIONSERVEUR_DECLARATIONADMINISTRATION_MAIN_XML"},
      {u"script\\a+b-c.js", u"ADMINISTRATIONSERVEUR_SCRIPT_A_PLUS_B_MOINS_C_JS"},
      {u"image\\élève.png", u"ADMINISTRATIONSERVEUR_IMAGE_éLèVE_PNG"},
  };
  for (const auto& [n, r] : Cas)
    EXPECT_EQ(NomRessourceFichierInternet(u"AdministrationServeur", n), r) << VersUtf8(n);
}

TEST(ListeChemins, TexteDelimite) {
  TListeChemins l;
  l.Add(u"/a b/c");
  l.Add(u"/d;\"e\"");
  // Every path is put in quotes and a quote inside is doubled, so the ";" within the second path
  // is not taken for a separator when the text is read back.
  EXPECT_EQ(l.GetEnChaine(), u"\"/a b/c\";\"/d;\"\"e\"\"\"");
  TListeChemins m;
  m.SetEnChaine(l.GetEnChaine());
  EXPECT_EQ(m.Chemins(), l.Chemins());
  // Reading is more lenient than writing: quotes are optional, blanks round a path are dropped and
  // the empty item between ";;" is skipped. The three paths replace the two already in m.
  m.SetEnChaine(u"/x;  \"/y z\" ;;/w");
  EXPECT_EQ(m.Chemins(), (std::vector<UString>{u"/x", u"/y z", u"/w"}));
}

}  // namespace
}  // namespace test_declaration_fichiers
}  // namespace tessaron
