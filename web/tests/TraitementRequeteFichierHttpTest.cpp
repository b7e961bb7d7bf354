// The published-file and translation handlers: the URL decomposition and
// the translation filter as tables, then both handlers behind the router of
// a connection server over loopback (published files as GET's default, the
// translation filter before it) on the fixture catalogue, in resource and
// folder mode.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/DossierEssai.h"
#include "essais/ReglagesEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "web/CompresseursHttp.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/JournauxHttp.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteFichierHttp.h"
#include "web/UtilitaireConnexionHttp.h"
#include "web/tests/CatalogueHttpEssai.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace test_fichier_publie {
namespace {

using namespace std::chrono_literals;

// The expected columns give the rules: slashes become backslashes, a missing "_C_" gives checksum
// "0" while an empty one stays empty, and the space is 0 unless the prefix gives another. So
// "/E_7_C_/css/b.css" gives css\b.css, an empty checksum and space 7.
TEST(DecomposerUrlFichier, Table) {
  const struct {
    const char16_t* Url;
    const char16_t* Nom;
    const char16_t* CRC;
    int Espace;
  } KCas[] = {
      {u"/E_0_C_123/script/a.js", u"script\\a.js", u"123", 0},
      {u"/E_7_C_/css/b.css", u"css\\b.css", u"", 7},
      {u"/E_3/x.js", u"x.js", u"0", 3},
      {u"/script/a.js", u"script\\a.js", u"0", 0},
      {u"script/a.js", u"script\\a.js", u"0", 0},
      // Kept as a byte.
      {u"/E_256_C_x/a.js", u"a.js", u"x", 0},
      {u"/E_258_C_x/a.js", u"a.js", u"x", 2},
      // A number that does not read: the name is left whole.
      {u"/E_x_C_1/a.js", u"\\E_x_C_1\\a.js", u"0", 0},
      {u"/E_-1_C_1/a.js", u"\\E_-1_C_1\\a.js", u"0", 0},
      {u"/E__C_1/a.js", u"\\E__C_1\\a.js", u"0", 0},
      {u"/E_C_1/a.js", u"\\E_C_1\\a.js", u"0", 0},
      // Case-sensitive "E_"; the first "_C_" only.
      {u"/e_1_C_1/a.js", u"e_1_C_1\\a.js", u"0", 0},
      {u"/E_1_C_2_C_3/a.js", u"a.js", u"2_C_3", 1},
      {u"/E_1_C_9", u"", u"9", 1},
      {u"", u"", u"0", 0},
      {u"/", u"", u"0", 0},
  };
  for (const auto& c : KCas) {
    const auto r = TTraitementRequeteFichierHttp::DecomposerUrl(c.Url);
    EXPECT_EQ(r.Nom, c.Nom) << VersUtf8(c.Url);
    EXPECT_EQ(r.CRC, c.CRC) << VersUtf8(c.Url);
    EXPECT_EQ(r.Espace, c.Espace) << VersUtf8(c.Url);
  }
}

// The match is on the whole path and is case-sensitive: a folder before the prefix, a trailing
// slash or a missing "_C_" rules it out. The space is not checked here, so "E_x_C_" passes the
// filter and its validity is left to the handler.
TEST(FiltreRequeteFichierTraduction, Table) {
  const struct {
    const char16_t* Url;
    bool Concerne;
  } KCas[] = {
      {u"/E_0_C_12/traductions.js", true},   {u"/E_x_C_/traductions.js", true},
      {u"/E_0/traductions.js", false},       {u"/F_0_C_1/traductions.js", false},
      {u"/E_0_C_1/Traductions.js", false},   {u"/E_0_C_1/traductions.js/", false},
      {u"/a/E_0_C_1/traductions.js", false}, {u"E_0_C_1/traductions.js", false},
      {u"/traductions.js", false},
  };
  TFiltreRequeteFichierTraduction f;
  for (const auto& c : KCas) EXPECT_EQ(f.EstConcernePar(c.Url), c.Concerne) << VersUtf8(c.Url);
}

// A small translation page with real content, so the tests can compare what is served with what
// the manager itself returns.
class TTraductionEssai : public TGestionnaireTraductionHttp {
 public:
  using TGestionnaireTraductionHttp::TGestionnaireTraductionHttp;

 protected:
  // Space 0 alone is translated, which lets the tests use space 1 for the refusal.
  bool EstEspaceTraduit(uint8_t AEspace) override { return AEspace == 0; }
  void ConstruirePage(uint8_t AEspace) override {
    AjouterTextesCommuns(AEspace);
    AjouterJours();
  }
};

struct TReponse {
  int Statut = 0;
  std::string Brut;
  std::string Corps;
  // Looks for a complete header line, name and value, with exact case. The last header matches
  // too, because its own line end comes before the blank line.
  bool A(const std::string& AEntete) const {
    return Brut.find("\r\n" + AEntete + "\r\n") != std::string::npos;
  }
  // Searches for a fragment in the part before the blank line, so the same words in a body do not
  // count.
  bool Contient(const std::string& ATexte) const {
    return Brut.substr(0, Brut.find("\r\n\r\n")).find(ATexte) != std::string::npos;
  }
};

// The server's calls run on the test's own thread, inside Pomper, while clients run on other
// threads. A client called directly from a test would block the thread that has to answer it.
class FichiersPublies : public essai::DossierEssai {
 protected:
  // The publishing options are global, so they go back to their defaults before each test. The 10
  // ms timer keeps AttendreMessage from sleeping for good when no other message comes.
  void SetUp() override {
    essai::DossierEssai::SetUp();
    OptionsCommunProduitsFichiersInternet() = {};
    FTimer = FBoucle.CreerTimer(10, [] {});
  }
  void TearDown() override {
    // S is null when a test stopped before creating the server. Closing comes before the timer is
    // released.
    if (S) S->Fermer();
    FBoucle.LibererTimer(FTimer);
    essai::DossierEssai::TearDown();
  }
  // Builds the chain from catalogue to translations, router and server, then waits for the port.
  // The default folder is a placeholder for resource mode; folder-mode tests write their files and
  // set the option first. A given ATraductions replaces the fixture's manager in the handler and
  // stays owned by the caller.
  void Demarrer(UString AChemin = u"/nulle/part",
                TGestionnaireTraductionHttp* ATraductions = nullptr) {
    Catalogue = std::make_unique<TDeclarationFichiersHttp>(essai::KPrincipaleCatalogueHttp, AChemin,
                                                           essai::KInstanceCatalogueHttp, &Source);
    Traductions = std::make_unique<TTraductionEssai>(Catalogue.get());
    Aiguilleur = Nouveau<TAiguilleurHttp>();
    Aiguilleur->SetTraitementParDefaut(GRH_Get,
                                       new TTraitementRequeteFichierHttpPublie(Catalogue.get()));
    Aiguilleur->AjouterFiltre(
        new TFiltreRequeteFichierTraduction(),
        new TTraitementRequeteFichierTraduction(ATraductions ? ATraductions : Traductions.get()));
    // Port 0 lets the system choose a free port, so tests running side by side do not collide. The
    // real number is known once listening has begun, hence the wait below.
    S = Nouveau<TServeurConnexionHttp>(u"http://127.0.0.1:0/essai/", nullptr, false,
                                       Aiguilleur.get(), &Compresseurs, &Journaux);
    S->SetRacineServeur(u"/essai");
    S->SetServiceActif(true);
    ASSERT_TRUE(Pomper([&] { return S->PortEcoute() != 0; }));
    Port = S->PortEcoute();
  }
  // Turns the message loop until ACondition holds, and returns false after 20 seconds. Each turn
  // waits for a message, empties the queue, then runs a listener call if one can be entered. The
  // deadline is checked between waits, so it depends on the fixture's timer to wake the loop.
  bool Pomper(const std::function<bool()>& ACondition) {
    const auto LFin = std::chrono::steady_clock::now() + 20s;
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > LFin) return false;
      FBoucle.AttendreMessage();
      while (FBoucle.TraiterMessage()) {
      }
      if (S && S->EntrerInvocation()) {
        S->Invoquer();
        S->SortirInvocation();
      }
    }
    return true;
  }
  // Sends one request and returns the parsed answer. AEntetes must hold complete lines, each
  // ending in CR LF, since the blank line is added right after them. "Connection: close" lets the
  // client read to the end of the stream.
  TReponse Get(const std::string& AChemin, const std::string& AEntetes = {}) {
    const std::string LRequete = "GET /essai/" + AChemin +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                                 AEntetes + "\r\n";
    // The port is copied, and the request outlives the thread because get() waits for it before
    // this method returns.
    auto f = std::async(std::launch::async, [&, p = Port] {
      essai::TClient k(p);
      k.Envoyer(LRequete);
      return k.Lire();
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    TReponse r;
    r.Brut = f.get();
    // In "HTTP/1.1 200 OK" the code takes characters 9 to 11, hence the length test. With a
    // shorter answer the status stays 0, which no test expects.
    if (r.Brut.size() > 12) r.Statut = std::stoi(r.Brut.substr(9, 3));
    if (auto p = r.Brut.find("\r\n\r\n"); p != std::string::npos) r.Corps = r.Brut.substr(p + 4);
    return r;
  }
  static std::string Date(TDateTime d) {
    return VersUtf8(TUtilitaireConnexionHttp::RFC1123_Date(d));
  }
  // Asks the catalogue for the checksum, so the tests need no fixed values when the fixture's
  // contents change.
  std::string Crc(const char16_t* ANom, uint8_t AEspace = 0) {
    return VersUtf8(Catalogue->GetCRC32Fichier(ANom, AEspace));
  }

  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
  TBoucleMessages FBoucle{HorlogeReelle()};
  TBoucleMessages::TIdTimer FTimer = 0;
  // Declared before the catalogue, which receives its address, so it is destroyed after it.
  essai::TCatalogueHttpEssai Source;
  std::unique_ptr<TDeclarationFichiersHttp> Catalogue;
  std::unique_ptr<TTraductionEssai> Traductions;
  IPtr<TAiguilleurHttp> Aiguilleur;
  TGestionnaireCompresseursHttp Compresseurs;
  TGestionnaireJournauxHttp Journaux;
  // Declared after the router, compressors and logs it was given, so its pointer is released
  // before they go.
  IPtr<TServeurConnexionHttp> S;
  uint16_t Port = 0;
};

TEST_F(FichiersPublies, ModeRessource) {
  // An altered resource is known but never served.
  Source.FRessources[essai::TCatalogueHttpEssai::NomRessource("css\\Chargement.css")] =
      "#chargement{top:1}";
  Demarrer();
  const TDateTime D = TTraitementRequeteFichierHttp::DateProgramme();
  // The request spells the name in lower case while the catalogue has a capital: the lookup
  // ignores case.
  const std::string LScript = "E_0_C_" + Crc(u"script/Chargement.js") + "/script/chargement.js";

  const TReponse r = Get(LScript);
  EXPECT_EQ(r.Statut, 200) << r.Brut;
  EXPECT_EQ(r.Corps, "var GMessageInformatifChargement = {};");
  EXPECT_TRUE(r.A("Content-Type: application/x-javascript")) << r.Brut;
  EXPECT_TRUE(r.A("Last-Modified: " + Date(D))) << r.Brut;
  EXPECT_TRUE(r.A("Expires: " + Date(TDateTime(D + 365)))) << r.Brut;
  EXPECT_TRUE(r.A("Vary: Accept-Encoding")) << r.Brut;
  EXPECT_FALSE(r.Contient("charset")) << r.Brut;

  // A date equal to or later than the programme's gives 304; an older or unreadable one gives 200.
  // If-None-Match alone does not give 304, and beside a recent date one tag of its list must equal
  // the checksum. The 404 rows cover a bad prefix, unknown names, the altered style sheet, parent
  // folders written plainly or encoded, an encoded null character and an empty name.
  const struct {
    std::string Chemin;
    std::string Entetes;
    int Statut;
  } KCas[] = {
      {LScript, "If-Modified-Since: " + Date(TDateTime(D + 1)) + "\r\n", 304},
      {LScript, "If-Modified-Since: " + Date(D) + "\r\n", 304},
      {LScript, "If-Modified-Since: " + Date(TDateTime(D - 1)) + "\r\n", 200},
      {LScript, "If-Modified-Since: pas une date\r\n", 200},
      {LScript, "If-Modified-Since: " + Date(TDateTime(D + 1)) + "\r\nIf-None-Match: \"autre\"\r\n",
       200},
      {LScript, "If-None-Match: \"" + Crc(u"script/Chargement.js") + "\"\r\n", 200},
      {LScript,
       "If-Modified-Since: " + Date(TDateTime(D + 1)) + "\r\nIf-None-Match: \"x\", \"" +
           Crc(u"script/Chargement.js") + "\"\r\n",
       304},
      {"E_x_C_1/script/chargement.js", "", 404},
      {"E_0_C_1/script/inconnu.js", "", 404},
      {"E_0_C_1/script/objetliste.js", "", 404},
      {"E_0_C_1/css/chargement.css", "", 404},
      {"E_0_C_1/../script/chargement.js", "", 404},
      {"E_0_C_1/%2e%2e/script/chargement.js", "", 404},
      {"E_0_C_1/script/chargement.js%00.png", "", 404},
      {"E_0_C_1", "", 404},
  };
  for (const auto& c : KCas)
    EXPECT_EQ(Get(c.Chemin, c.Entetes).Statut, c.Statut) << c.Chemin << " " << c.Entetes;

  // Without the prefix: the same file.
  EXPECT_EQ(Get("script/chargement.js").Corps, r.Corps);
  // The prefix's space selects the group's members (256 is space 0).
  const std::string LGroupe0 = Get("E_0_C_1/admin/script/groupe.js").Corps;
  // The group's text opens with a UTF-8 byte order mark, and each member is followed by CR LF.
  EXPECT_EQ(Get("E_1_C_1/admin/script/groupe.js").Corps,
            "\xEF\xBB\xBFvar Msg = 2;\r\nvar Autre = 9;\r\n");
  EXPECT_EQ(Get("E_256_C_1/admin/script/groupe.js").Corps, LGroupe0);
  EXPECT_EQ(Get("admin/script/groupe.js").Corps, LGroupe0);

  // Another file: cacheable with its checksum as ETag, no Expires.
  const TReponse LImage = Get("E_0_C_1/image/logo.png");
  EXPECT_EQ(LImage.Statut, 200);
  EXPECT_TRUE(LImage.A("Content-Type: image/png")) << LImage.Brut;
  EXPECT_TRUE(LImage.A("ETag: \"" + Crc(u"image/logo.png") + "\"")) << LImage.Brut;
  EXPECT_FALSE(LImage.Contient("Expires:")) << LImage.Brut;
}

// Reads the same group with an independent client. The proxy is bypassed so that loopback is
// reached directly, and "-D -" writes the headers to standard output ahead of the body.
TEST_F(FichiersPublies, CurlLitLeGroupe) {
  Demarrer();
  // The two URLs differ in checksum, 1 here and 7 for curl, yet must give the same body.
  const std::string LAttendu = Get("E_1_C_1/admin/script/groupe.js").Corps;
  auto f = std::async(std::launch::async, [p = Port] {
    return essai::Executer(
        {"curl", "-s", "--noproxy", "*", "-H", "Accept-Encoding: deflate", "--compressed", "-D",
         "-", "http://127.0.0.1:" + std::to_string(p) + "/essai/E_1_C_7/admin/script/groupe.js"});
  });
  ASSERT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
  const auto LSortie = f.get();
  ASSERT_TRUE(LSortie.has_value()) << "curl is needed";
  const std::string LEntetes = LSortie->substr(0, LSortie->find("\r\n\r\n"));
  // Too short to be deflated: curl reads it as it is.
  EXPECT_NE(LEntetes.find("Vary: Accept-Encoding"), std::string::npos) << LEntetes;
  // The 4 skips the CR LF CR LF between headers and body.
  EXPECT_EQ(LSortie->substr(LEntetes.size() + 4), LAttendu);
}

// Unlike a published file, the translation script is served just for its current checksum.
TEST_F(FichiersPublies, ScriptDesTraductions) {
  Demarrer();
  const std::string LCrc = VersUtf8(Traductions->GetCRC32(0));
  const TReponse r = Get("E_0_C_" + LCrc + "/traductions.js");
  EXPECT_EQ(r.Statut, 200) << r.Brut;
  EXPECT_EQ(r.Corps, VersUtf8(Traductions->GetPage(0)));
  EXPECT_TRUE(r.A("Vary: Accept-Encoding")) << r.Brut;
  EXPECT_TRUE(
      r.A("Expires: " + Date(TDateTime(TTraitementRequeteFichierHttp::DateProgramme() + 365))))
      << r.Brut;
  // Putting a 1 before the right checksum makes it wrong. The next two requests fail on the space,
  // even when the checksum is the one of space 0.
  EXPECT_EQ(Get("E_0_C_1" + LCrc + "/traductions.js").Statut, 404);
  EXPECT_EQ(Get("E_1_C_/traductions.js").Statut, 404);
  EXPECT_EQ(Get("E_1_C_" + LCrc + "/traductions.js").Statut, 404);
  // The checksum is right and the date one day past the programme's, so the copy held by the
  // client is still good.
  EXPECT_EQ(Get("E_0_C_" + LCrc + "/traductions.js",
                "If-Modified-Since: " +
                    Date(TDateTime(TTraitementRequeteFichierHttp::DateProgramme() + 1)) + "\r\n")
                .Statut,
            304);
}

TEST_F(FichiersPublies, ModeDossierSansCache) {
  Source.EcrireDossier(Chemin("base"));
  // Set before Demarrer so that the catalogue is built with folder reading already chosen.
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  Demarrer(CheminU("base"));
  ASSERT_FALSE(Catalogue->ExisteFichiersIncorrects())
      << VersUtf8(Catalogue->GetMessageFichiersIncorrects());
  int n = 0;
  for (const auto& [k, v] : Catalogue->ListeFichiers()) {
    if (!TDeclarationFichiersInternet::EstPublie(*v)) continue;
    ++n;
    // This date, one day past the programme's, would give 304 in resource mode. Folder mode must
    // answer 200 with the contents, so an edited file shows at the next request.
    const TReponse r =
        Get("E_0_C_1/" + VersUtf8(v->Url()),
            "If-Modified-Since: " +
                Date(TDateTime(TTraitementRequeteFichierHttp::DateProgramme() + 1)) + "\r\n");
    EXPECT_EQ(r.Statut, 200) << VersUtf8(k);
    EXPECT_TRUE(r.A("Cache-Control: no-cache")) << r.Brut;
    EXPECT_FALSE(r.Contient("Expires:")) << r.Brut;
  }
  // Both files outside groups, the image and the two groups.
  EXPECT_EQ(n, 5);
}

// Folder mode: a group is built once and served deflated from what was kept,
// until one of its members' files changes (its size or dates; a file just
// written is read again each time, since its dates may not tell its next
// change), or an option it depends on.
TEST_F(FichiersPublies, GroupeServiSelonSesFichiers) {
  Source.EcrireDossier(Chemin("base"));
  const std::filesystem::path LMembre = Chemin("base/sources/script/Autre.js");
  const auto LAncienne = std::filesystem::file_time_type::clock::now() - 1h;
  // Rewrites the member and, when asked, ages it. The stream is a temporary closed at the end of
  // its statement, so the date is set after the last write. The age grows by one minute per byte:
  // the 15 bytes of "var Autre = 10;" give 75 minutes, the 14 of "var Autre = 7;" give 74, so two
  // lengths also mean two dates.
  auto Ecrire = [&](const std::string& AContenu, bool AVieillir) {
    std::ofstream(LMembre, std::ios::binary | std::ios::trunc) << AContenu;
    if (AVieillir)
      std::filesystem::last_write_time(LMembre, LAncienne - std::chrono::minutes(AContenu.size()));
  };
  // The files have just been written; ageing them by an hour lets the first build be kept.
  for (const auto& e : std::filesystem::recursive_directory_iterator(Chemin("base")))
    if (e.is_regular_file()) std::filesystem::last_write_time(e.path(), LAncienne);
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  Compresseurs.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
  Compresseurs.SetActif(true);
  Demarrer(CheminU("base"));
  // Builds the expected bytes with the server's own compressor class, so the comparison covers the
  // compressed body itself. The strict-mode line goes after the byte order mark and ahead of the
  // first member.
  auto Deflate = [](const std::string& AAutre, bool AStrict = false) {
    std::string o = "\xEF\xBB\xBF" + std::string(AStrict ? "\"use strict\";\r\n" : "") +
                    "var Msg = 2;\r\n" + AAutre + "\r\n";
    TZCompresseurHttp().CompresserOctets(o);
    return o;
  };
  // Asks for space 1 and checks the encoding header before returning the body, still compressed.
  auto Groupe = [&] {
    const TReponse r = Get("E_1_C_1/admin/script/groupe.js", "Accept-Encoding: deflate\r\n");
    EXPECT_TRUE(r.A("Content-Encoding: deflate")) << r.Brut;
    return r.Corps;
  };
  EXPECT_EQ(Groupe(), Deflate("var Autre = 9;"));
  // Nothing changed, so the repeated request must give the same bytes.
  EXPECT_EQ(Groupe(), Deflate("var Autre = 9;"));
  // Another size, old dates.
  Ecrire("var Autre = 10;", true);
  EXPECT_EQ(Groupe(), Deflate("var Autre = 10;"));
  // The same size, written just now, twice within the clock's tick maybe.
  Ecrire("var Autre = 11;", false);
  EXPECT_EQ(Groupe(), Deflate("var Autre = 11;"));
  Ecrire("var Autre = 12;", false);
  EXPECT_EQ(Groupe(), Deflate("var Autre = 12;"));
  // Old dates again, then the strict-mode option turned on and off.
  Ecrire("var Autre = 7;", true);
  EXPECT_EQ(Groupe(), Deflate("var Autre = 7;"));
  // No file changes here, so the text kept for the group must also depend on the option. Turning
  // it off again must bring the former text back.
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  EXPECT_EQ(Groupe(), Deflate("var Autre = 7;", true));
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = false;
  EXPECT_EQ(Groupe(), Deflate("var Autre = 7;"));
  // A member gone contributes an empty text.
  std::filesystem::remove(LMembre);
  // The removed member's line end remains, so the text ends with "var Msg = 2;" and two CR LF.
  EXPECT_EQ(Groupe(), Deflate(""));
}

// A product line's console manager without its product class: the script
// request is a 500 carrying the message, each time (nothing cached); another
// space is not translated.
TEST_F(FichiersPublies, TraductionsSansTexteProduit) {
  TGestionnaireTraductionAdminServeurCustomSco LSco(nullptr, nullptr);
  // The fixture's own manager is still built, but the handler uses this one.
  Demarrer(u"/nulle/part", &LSco);
  // The second pass shows that the first failure left no empty or partial page behind to be served
  // as a success.
  for (int i = 0; i < 2; ++i) {
    const TReponse r = Get("E_0_C_1/traductions.js");
    EXPECT_EQ(r.Statut, 500);
    EXPECT_NE(r.Corps.find("Surcharge traduction absente"), std::string::npos) << r.Corps;
  }
  // A 404 and not a 500: the space is refused before the page is built.
  EXPECT_EQ(Get("E_1_C_1/traductions.js").Statut, 404);
}

// The upload's 50 MiB limit holds before the body is read; a form within
// it reaches the store.
TEST_F(FichiersPublies, UploadBaseLimiteAvantLeCorps) {
  Demarrer();
  int LAppels = 0;
  Aiguilleur->AjouterLien(
      GRH_Post, u"uploadfichier",
      new TTraitementRequeteUploadBase([&LAppels](const UString& n, TStream&, UString& c) {
        ++LAppels;
        c = u"T/" + n;
      }));
  // Sends the request as given, without Get's header lines, and runs the loop until the client has
  // its answer.
  auto Envoyer = [&](const std::string& ARequete) {
    auto f = std::async(std::launch::async, [&, p = Port] {
      essai::TClient k(p);
      k.Envoyer(ARequete);
      return k.Lire();
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  };
  const std::string LEntete =
      "POST /essai/uploadfichier HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
      "Content-Type: multipart/form-data; boundary=XyZ\r\n";
  // 50 MiB is 52428800 bytes, so this announces one too many. No body follows: the answer can come
  // from the headers alone, and the store must not have been called.
  EXPECT_EQ(Envoyer(LEntete + "Content-Length: 52428801\r\n\r\n").substr(0, 12), "HTTP/1.1 403");
  EXPECT_EQ(LAppels, 0);
  const std::string LCorps =
      "--XyZ\r\nContent-Disposition: form-data; name=\"fichier\"; "
      "filename=\"C:\\b\\e.kiv\"\r\n\r\nBASE\r\n--XyZ--\r\n";
  const std::string r =
      Envoyer(LEntete + "Content-Length: " + std::to_string(LCorps.size()) + "\r\n\r\n" + LCorps);
  EXPECT_EQ(r.substr(0, 12), "HTTP/1.1 200");
  // The client's path C:\b\e.kiv is reduced to e.kiv before the store receives it, hence T/e.kiv.
  EXPECT_TRUE(r.ends_with("\r\n\r\n1|T/e.kiv")) << r;
  EXPECT_EQ(LAppels, 1);
}

}  // namespace
}  // namespace test_fichier_publie
}  // namespace tessaron
