// The HTTP catalogue over the in-memory fixture (CatalogueHttpEssai.h):
// group contents per space, URL checksums, strict mode, the lists of a
// space's scripts and the head block of a page (a golden file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/CheminsEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/Flux.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/tests/CatalogueHttpEssai.h"

namespace tessaron {
namespace test_declaration_http {
namespace {

// Builds a TDeclarationFichiersHttp over a catalogue held in memory and checks what it serves for
// a given space: streams, checksums, script lists and the head block of a page. The options are
// global and are read at creation as well as at later requests, so a test sets them before Creer
// and may change them again on a live catalogue. A null stream is turned into "<rien>", which
// keeps a refused file apart from an empty one. Expected texts are compared byte for byte,
// byte-order mark and line ends included.
std::string OctetsFluxHttp(TStream* AFlux) {
  if (AFlux == nullptr) return "<rien>";
  std::string r(static_cast<size_t>(AFlux->GetSize()), '\0');
  AFlux->SetPosition(0);
  if (!r.empty()) AFlux->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

// The golden folder lies beside the fixture's source folder, hence parent_path. A file that can't
// be opened gives an empty string, so the comparison fails and nothing is thrown.
std::string Golden(const char* ANom) {
  std::ifstream f(
      essai::CheminSources(TESSARON_FICHIERS_INTERNET_SOURCES).parent_path() / "golden" / ANom,
      std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

class DeclarationFichiersHttp : public ::testing::Test {
 protected:
  // The options are shared by the whole program, so each test starts from the default values,
  // before its catalogue is created.
  void SetUp() override { OptionsCommunProduitsFichiersInternet() = {}; }
  // The catalogue gets a pointer to FCatalogue, which must outlive it. Each call builds a new
  // object, so a change made to FCatalogue is seen by the next Creer.
  std::unique_ptr<TDeclarationFichiersHttp> Creer() {
    return std::make_unique<TDeclarationFichiersHttp>(essai::KPrincipaleCatalogueHttp,
                                                      u"/nulle/part", essai::KInstanceCatalogueHttp,
                                                      &FCatalogue);
  }
  // Keeps the stream in f for as long as it is read, since OctetsFluxHttp only borrows the bare
  // pointer.
  std::string Contenu(TDeclarationFichiersHttp& d, UStringView ANom, uint8_t AEspace) {
    auto f = d.GetStreamFichier(ANom, AEspace);
    return OctetsFluxHttp(f.get());
  }

  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
  essai::TCatalogueHttpEssai FCatalogue;
};

const std::string KBom = "\xEF\xBB\xBF";

// The same group name gives other bytes in each space: space 0 gets eight scripts, space 1 only
// Msg and Autre. Names are matched in any letter case and with either slash, as the second case
// shows. Members follow one another in their declared order, not by name, each ending with a line
// break.
TEST_F(DeclarationFichiersHttp, ContenuDesGroupesParEspace) {
  auto d = Creer();
  ASSERT_FALSE(d->ExisteFichiersIncorrects()) << VersUtf8(d->GetMessageFichiersIncorrects());
  const struct {
    const char16_t* Nom;
    uint8_t Espace;
    std::string Attendu;
  } KCas[] = {
      // The member served unminified ends with ";"; another space's member
      // is left out.
      {u"Admin/script/Groupe.js", 0,
       KBom + "var App = 1;\r\nvar Liste = 3;\r\nvar Arbre = 4;\r\nvar Imp = 5;\r\nvar Coul = "
              "6;\r\nvar Pdf = 7;\r\n"
              "var Lien = 8;\r\nvar Msg = 2;\r\n"},
      {u"admin\\SCRIPT\\groupe.js", 1, KBom + "var Msg = 2;\r\nvar Autre = 9;\r\n"},
      {u"Admin/css/Groupe.css", 1, KBom + "body{margin:0}\r\n"},
      // A space with no member: empty, without a byte-order mark.
      {u"Admin/script/Groupe.js", 7, ""},
      // A member is served only through its group.
      {u"script/ObjetListe.js", 0, "<rien>"},
      {u"script/Chargement.js", 0, "var GMessageInformatifChargement = {};"},
      {u"inconnu.js", 0, "<rien>"},
  };
  for (const auto& c : KCas)
    EXPECT_EQ(Contenu(*d, c.Nom, c.Espace), c.Attendu) << VersUtf8(c.Nom) << " " << int(c.Espace);
}

// The strict directive comes once, after the byte-order mark and before the first member, and not
// in front of each member. Style sheets don't get it.
TEST_F(DeclarationFichiersHttp, ModeStrictUneFoisEnTete) {
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  auto d = Creer();
  const std::string LStrict = "\"use strict\";\r\n";
  EXPECT_EQ(Contenu(*d, u"Admin/script/Groupe.js", 1),
            KBom + LStrict + "var Msg = 2;\r\nvar Autre = 9;\r\n");
  // Without strict mode this file is served with no byte-order mark; with it, both the mark and
  // the directive are put in front.
  EXPECT_EQ(Contenu(*d, u"script/Chargement.js", 0),
            KBom + LStrict + "var GMessageInformatifChargement = {};");
  EXPECT_EQ(Contenu(*d, u"Admin/css/Groupe.css", 1), KBom + "body{margin:0}\r\n");
  // Served alone (grouping off), the unminified script has no prefix.
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  // Grouping was switched off on the live catalogue and takes effect at the next read. This script
  // comes as its plain source, even without the final ";" that it gets inside a group.
  EXPECT_EQ(Contenu(*d, u"script/ObjetMessage.js", 0), "var Msg = 2");
  EXPECT_EQ(Contenu(*d, u"script/ObjetListe.js", 0), KBom + LStrict + "var Liste = 3;");
}

TEST_F(DeclarationFichiersHttp, BlocDEnteteDeLEspace) {
  auto d = Creer();
  const UString LBloc = d->ComposeCssEtScriptDEspace(0, 3);
  EXPECT_EQ(VersUtf8(LBloc), Golden("bloc_espace_admin.html"));
  // One progress line a file whose progression is not "false", plus one.
  size_t n = 0;
  // Each find resumes one character after the previous match, so every occurrence counts once. The
  // loop ends when find returns npos, before ++p could wrap it round to 0.
  for (size_t p = 0; (p = LBloc.find(u"Progresser", p)) != UString::npos; ++p) ++n;
  EXPECT_EQ(n, 3u);
  // The announced total is one more than the lines counted: 3 + 1 = 4.
  EXPECT_NE(LBloc.find(u"nbFichiersSources:4};"), UString::npos);
  EXPECT_NE(d->ComposeCssEtScriptDEspace(1, 0).find(u"nbFichiersSources:4};"), UString::npos);
}

TEST_F(DeclarationFichiersHttp, SansRegroupementChaqueScriptEstDeclare) {
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  auto d = Creer();
  const UString LBloc = d->ComposeCssEtScriptDEspace(1, 0);
  IPtr<TInfosPublicationFichierEspaces> i;
  EXPECT_FALSE(d->GetFichier(u"Admin/script/Groupe.js", i));
  // The block writes its addresses in lower case. A search for "Groupe.js" as declared would find
  // nothing whether or not the group was there.
  EXPECT_EQ(LBloc.find(u"groupe.js"), UString::npos);
  for (const char16_t* s : {u"script/chargement.js", u"script/objetmessage.js", u"script/autre.js"})
    EXPECT_NE(LBloc.find(UString(u"/") + s + u"\"></script>"), UString::npos) << VersUtf8(s);
  // ObjetListe belongs to space 0 only, so it must be missing from the block of space 1.
  EXPECT_EQ(LBloc.find(u"objetliste.js"), UString::npos);
  // Style sheets stay grouped.
  EXPECT_NE(LBloc.find(u"admin/css/groupe.css"), UString::npos);
}

// A page's addresses change only if a checksum does, so one changed script must alter its own
// group and leave all the other sums as they were.
TEST_F(DeclarationFichiersHttp, UnMembreChangeSeulementSonGroupe) {
  const std::vector<const char16_t*> LNoms = {u"Admin/script/Groupe.js", u"Admin/css/Groupe.css",
                                              u"script/Chargement.js", u"css/Chargement.css",
                                              u"image/logo.png"};
  // Creates a catalogue of its own, so the sums reflect FCatalogue at the time of the call. The
  // five names of space 0 come first, then those of space 1: index 0 is the script group in space
  // 0 and index 5 the same group in space 1.
  auto Sommes = [&] {
    auto d = Creer();
    std::vector<UString> r;
    for (uint8_t e : {0, 1})
      for (const char16_t* n : LNoms) r.push_back(d->GetCRC32Fichier(n, e));
    return r;
  };
  const auto LAvant = Sommes();
  FCatalogue.FFichiers["script\\ObjetListe.js"] = "var Liste = 33;";
  // Changing the text in the map is not enough by itself; the catalogue is rebuilt before the
  // second set of sums is taken.
  FCatalogue.Reconstruire();
  const auto LApres = Sommes();
  ASSERT_EQ(LAvant.size(), LApres.size());
  for (size_t i = 0; i < LAvant.size(); ++i) {
    EXPECT_EQ(LAvant[i].size(), 64u);
    // Only the script group of space 0 holds the changed member.
    EXPECT_EQ(LAvant[i] != LApres[i], i == 0) << i;
  }
}

// The list comes out in alphabetical order, unlike the content of the group: ObjetMessage is last
// in the group of space 0 but stands before ObjetTreeView here. A space that nobody declared, 9,
// gives an empty list.
TEST_F(DeclarationFichiersHttp, ScriptsChargesParEspace) {
  auto d = Creer();
  auto Liste = [&](uint8_t e) {
    std::vector<UString> r;
    for (const UString& s : d->GetListeFichiersJs(e)) r.push_back(s);
    return r;
  };
  // Cut at the first "."; groups left out.
  EXPECT_EQ(Liste(0),
            (std::vector<UString>{u"Chargement", u"ObjetApplicationConsoles",
                                  u"ObjetFenetre_GenerationPdf", u"ObjetFenetre_Impression",
                                  u"ObjetFenetre_LienPdf", u"ObjetFenetre_SelecteurCouleur",
                                  u"ObjetListe", u"ObjetMessage", u"ObjetTreeView"}));
  EXPECT_EQ(Liste(1), (std::vector<UString>{u"Autre", u"Chargement", u"ObjetMessage"}));
  EXPECT_TRUE(Liste(9).empty());
}

TEST(ListeFichiersEspaces, OrdreDeDeclaration) {
  TListeFichiersEspaces l;
  // Added out of order on purpose. The list sorts by Numero, and the two entries numbered 2 keep
  // the order in which they were added, b1 before b2.
  for (auto [n, num] : {std::pair{u"c", 3}, {u"a", 1}, {u"b1", 2}, {u"d", 4}, {u"b2", 2}}) {
    auto i = Nouveau<TInfosPublicationFichierEspaces>(n, UString());
    i->Numero = num;
    l.Ajouter(i);
  }
  std::vector<UString> r;
  for (const auto& e : l.Elements()) r.push_back(e->CheminRelatif());
  EXPECT_EQ(r, (std::vector<UString>{u"a", u"b1", u"b2", u"c", u"d"}));
}

}  // namespace
}  // namespace test_declaration_http
}  // namespace tessaron
