// The console's start page as exact text (debug off and on, a profile that
// tries to leave its string) and the base upload with a recording store:
// the names that reach it, the answers, the size limit and the credentials
// shared with the SOAP endpoint.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <utility>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/EchangeConnexionHttp.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/CatalogueHttpEssai.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace test_administration_distance {
namespace {

// Builds a request in memory, without a socket: method, target, headers and body are put in by
// hand, and both ends are 127.0.0.1. The 200 status is set beforehand, so a test that reads 200
// knows that the handler did not replace it by a refusal such as 401.
IPtr<TEchangeConnexionHttp> EchangeAdmin(
    const std::string& AMethode, const std::string& ACible,
    std::vector<std::pair<std::string, std::string>> AEntetes = {}, std::string_view ACorps = {}) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode(AMethode);
  r.Cible = ACible;
  for (const auto& [n, v] : AEntetes) r.AjouterEntete(n, v);
  // A default string_view has a null data pointer, so an absent body is not appended at all.
  if (!ACorps.empty()) e->AjouterAuCorps(ACorps.data(), static_cast<int64_t>(ACorps.size()));
  sockaddr_storage a{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(a);
  v4.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr);
  r.AdresseLocale = a;
  r.AdresseDistante = a;
  // Runs once the target, headers and addresses are filled in; a value set after this call would
  // not be seen by the decoding.
  e->DecoderAdressesEtUrl();
  e->SetCharset(u"utf-8");
  e->SetStatutReponse(200, u"OK");
  return e;
}

// Returns the answer as bytes wherever the handler left it: from the response stream if there is
// one, otherwise from the text converted to UTF-8. Rewinding the stream first lets a test call
// this several times on one exchange, as IdentifiantsDuPointSoap does. An empty stream gives an
// empty string without a read.
std::string CorpsReponse(TEchangeConnexionHttp& e) {
  TStream* f = e.GetFluxReponse();
  if (!f) return VersUtf8(e.GetTexteReponse());
  std::string r(static_cast<size_t>(f->GetSize()), '\0');
  f->SetPosition(0);
  if (!r.empty()) f->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

// Space 0 only; one text.
class TTraductionPageEssai : public TGestionnaireTraductionHttp {
 public:
  using TGestionnaireTraductionHttp::TGestionnaireTraductionHttp;

 protected:
  bool EstEspaceTraduit(uint8_t AEspace) override { return AEspace == 0; }
  // The single pair gives the space some content. PageAttendue asks this same object for the CRC,
  // so changing the pair needs no change in the expected text.
  void ConstruirePage(uint8_t) override { Ajouter(u"a", u"b"); }
};

// Fixes the expected credentials to admin/secret, so that the page and upload tests can require a
// login without a users base.
class TSoapAdminPageEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"secret"}; }
};

// Keeps the catalogue and translations that both the handler and the expected text draw on. The
// order of the fields matters: Traductions points to Catalogue, which points to FSource, and C++
// destroys fields in reverse order, so the user of a pointer goes before its target.
class PageAdministration : public ::testing::Test {
 protected:
  void SetUp() override {
    Catalogue = std::make_unique<TDeclarationFichiersHttp>(
        essai::KPrincipaleCatalogueHttp, u"/nulle/part", essai::KInstanceCatalogueHttp, &FSource);
    Traductions = std::make_unique<TTraductionPageEssai>(Catalogue.get());
  }
  // Gives the exact page with two variable parts, the argument of start() and a comment placed
  // just before the end of the head. The style links and the CRC come from the handler's own
  // sources, so their values are not pinned here, while the order, the spacing and the CRLF line
  // ends are.
  std::string PageAttendue(const std::string& AParametres, const std::string& ACommentaire) {
    return "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
           "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\"> <head>\r\n"
           " <title>Console d'Administration du serveur</title>\r\n"
           "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
           "<link rel=\"icon\" href=\"data:,\" />\r\n" +
           VersUtf8(Catalogue->ComposeCssEtScriptDEspace(0, 0)) +
           "<script type=\"text/javascript\" src=\"E_0_C_" + VersUtf8(Traductions->GetCRC32(0)) +
           "/traductions.js\"></script>\r\n" + ACommentaire +
           " </head>\r\n"
           " <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start(" +
           AParametres +
           ");\">\r\n"
           "   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
           "style=\"display:none;\"><table "
           "class=\"Table\" border=\"0\" cellspacing=\"0\" "
           "cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n"
           "   <div id=\"div\" style=\"height : 100%;\"></div>\r\n"
           " </body>\r\n"
           "</html>\r\n";
  }
  // Sends one GET through a new handler that has no SOAP endpoint, so no login is asked. A wrong
  // status is reported without stopping, and the body still goes back to the caller for
  // comparison.
  std::string Page(const std::string& ACible) {
    TTraitementRequeteAdministrationADistance h(KTitreConsoleAdministration, Traductions.get(),
                                                Catalogue.get(), 0);
    auto e = EchangeAdmin("GET", ACible);
    h.VerifierEtComposerReponse(*e);
    EXPECT_EQ(e->GetStatut(), 200);
    return CorpsReponse(*e);
  }
  // This setting and FDebug start each test from known values, default options and debug off,
  // because either could change the exact text compared.
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  essai::TReglageTemporaire<bool> FDebug{OptionsLibrairies().debug, false};
  essai::TCatalogueHttpEssai FSource;
  std::unique_ptr<TDeclarationFichiersHttp> Catalogue;
  std::unique_ptr<TTraductionPageEssai> Traductions;
};

// The page names the server by its instance.
TEST_F(PageAdministration, LeTitreNommeLInstance) {
  // An instance name is added after a space, and an empty one leaves the bare constant with no
  // trailing space. The name is escaped at this point: "a<b&" becomes "a&lt;b&amp;", so the title
  // handed to the handler is already HTML.
  EXPECT_EQ(TitreConsoleAdministration(u"Local"), u"Console d'Administration du serveur Local");
  EXPECT_EQ(TitreConsoleAdministration(u""), KTitreConsoleAdministration);
  EXPECT_EQ(TitreConsoleAdministration(u"a<b&"),
            u"Console d'Administration du serveur a&lt;b&amp;");
  TTraitementRequeteAdministrationADistance h(TitreConsoleAdministration(u"Local"),
                                              Traductions.get(), Catalogue.get(), 0);
  auto e = EchangeAdmin("GET", "/index.html");
  h.VerifierEtComposerReponse(*e);
  EXPECT_NE(CorpsReponse(*e).find("<title>Console d'Administration du serveur Local</title>"),
            std::string::npos);
}

TEST_F(PageAdministration, PageSansProfil) {
  EXPECT_EQ(Page("/index.html"), PageAttendue("{}", ""));
}

// Debug adds modeOptimise in front of the profile and a comment in the head that tells where each
// parameter came from, in the same order.
TEST_F(PageAdministration, PageEnDebug) {
  OptionsLibrairies().debug = true;
  EXPECT_EQ(
      Page("/index.html?profil=prof"),
      PageAttendue(
          "{modeOptimise:true,profilConnexion:'prof'}",
          "<!-- Commentaires debug : detail des parametres : \r\n"
          "modeOptimise : OptionsLib.debug\r\nprofilConnexion : aProfilConnexion\r\n--!>\r\n"));
}

// The page asks for the SOAP endpoint's credentials whenever it does.
TEST_F(PageAdministration, IdentifiantsDuPointSoap) {
  // No invoker is needed: this endpoint serves to check credentials, and no SOAP call is
  // dispatched through it.
  TSoapAdminPageEssai LSoap(nullptr);
  TTraitementRequeteAdministrationADistance h(KTitreConsoleAdministration, Traductions.get(),
                                              Catalogue.get(), 0, &LSoap);
  auto e = EchangeAdmin("GET", "/index.html");
  h.VerifierEtComposerReponse(*e);
  EXPECT_EQ(e->GetStatut(), 401);
  // The status alone would not be enough: the body must also lack the start call, or the console
  // page would go out along with the refusal.
  EXPECT_EQ(CorpsReponse(*e).find("Main().start"), std::string::npos);
  // A wrong password is asked again, the login to type on the page.
  auto faux = EchangeAdmin(
      "GET", "/index.html",
      {{"Authorization", VersUtf8(EnteteAutorisationBasic(u"admin", u"faux", false))}});
  h.VerifierEtComposerReponse(*faux);
  EXPECT_EQ(faux->GetStatut(), 401);
  EXPECT_NE(CorpsReponse(*faux).find("Identifiant ou mot de passe refusé"), std::string::npos)
      << CorpsReponse(*faux);
  // The text names SPR although the pair accepted here is admin/secret: the login shown on the
  // page does not come from IdentifiantsAttendus.
  EXPECT_NE(CorpsReponse(*faux).find("Identifiant : SPR."), std::string::npos)
      << CorpsReponse(*faux);
  EXPECT_EQ(CorpsReponse(*faux).find("Main().start"), std::string::npos);
  auto ok = EchangeAdmin(
      "GET", "/index.html",
      {{"Authorization", VersUtf8(EnteteAutorisationBasic(u"admin", u"secret", false))}});
  h.VerifierEtComposerReponse(*ok);
  EXPECT_EQ(ok->GetStatut(), 200);
  // The messages name the supervisor's login (the built-in one without a users base).
  EXPECT_EQ(CorpsReponse(*ok), PageAttendue("{loginSuperviseur:'SPR'}", ""));
}

TEST_F(PageAdministration, ProfilResteUneChaine) {
  // The profile is a script string inside a double-quoted attribute: no
  // quote, apostrophe, "<" or "&" of the request ends either.
  const struct {
    const char* Requete;
    // Text expected after two layers of escaping, one for the script string and one for the
    // attribute. In l'a"b the apostrophe gets a backslash and the quote becomes &quot;. In the
    // last row "<" and "&" are written \x3C and \x26, so the browser finds no entity to decode in
    // the typed "&quot;".
    const char* Ecrit;
  } KCas[] = {
      {"l%27a%22b", "{profilConnexion:'l\\'a&quot;b'}"},
      {"%5C%27)%3Balert(1)%3B%2F%2F", "{profilConnexion:'\\\\\\');alert(1);//'}"},
      {"%3C%2Fscript%3E%26quot%3B", "{profilConnexion:'\\x3C/script>\\x26quot;'}"},
  };
  for (const auto& c : KCas) {
    const std::string p = Page(std::string("/index.html?profil=") + c.Requete);
    const size_t d = p.find("start(");
    ASSERT_NE(d, std::string::npos);
    // "start(" has six characters, so d + 6 is where the argument begins. The end mark includes
    // the closing quote of the attribute, so the ");" inside the second profile does not cut the
    // extract short.
    EXPECT_EQ(p.substr(d + 6, p.find(");\">", d) - d - 6), c.Ecrit) << c.Requete;
  }
}

// Two hexadecimal digits per byte let quotes, line ends and UTF-8 pass unchanged as a command
// argument; the node script decodes them again.
std::string HexaProfil(const std::string& A) {
  static const char K[] = "0123456789abcdef";
  std::string r;
  // The unsigned type keeps the indexes between 0 and 15: byte 0xE2 gives 14 and 2, where a signed
  // char would give a negative first index.
  for (unsigned char c : A) {
    r += K[c >> 4];
    r += K[c & 15];
  }
  return r;
}

// The onload attribute as a browser reads it, run by node against a
// recording Main: the profile must come back unchanged, nothing else run.
TEST_F(PageAdministration, ProfilsHostilesDansNode) {
  const struct {
    const char* Requete;
    // The decoded value that start() must receive. One row holds a CRLF and U+2028, which can each
    // end a line of script and so break a string literal.
    const char* Profil;
  } KCas[] = {
      {"%5C%27)%3Balert(1)%3B%2F%2F", "\\');alert(1);//"},
      {"%27%3Balert(1)%3B%27", "';alert(1);'"},
      {"%22%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E", "\"><script>alert(1)</script>"},
      {"%26%2339%3B)%3Balert(1)%3B%2F%2F", "&#39;);alert(1);//"},
      {"a%0D%0Aalert(1)%E2%80%A8b", "a\r\nalert(1)\u2028b"},
      {"l%27a%22b", "l'a\"b"},
  };
  // Undoes the entities as a browser would, with &amp; last so that "&amp;quot;" gives "&quot;"
  // and not a quote. The result then runs with Main and alert replaced by recorders; "ok" needs a
  // single start call, no alert and an equal profile. With -e there is no script path, so argv[1]
  // and argv[2] are the two hexadecimal arguments.
  const char* KScript =
      "const h = (x) => Buffer.from(x, 'hex').toString('utf8');"
      "const attr = h(process.argv[1]).replace(/&#34;/g, '\"').replace(/&quot;/g, '\"')"
      ".replace(/&#39;/g, \"'\").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, "
      "'&');"
      "let appels = [], alertes = 0;"
      "function Main() {} Main.prototype.start = function (p) { appels.push(p); };"
      "new Function('Main', 'alert', attr)(Main, () => { ++alertes; });"
      "const ok = appels.length === 1 && alertes === 0 && appels[0].profilConnexion === "
      "h(process.argv[2]);"
      "process.stdout.write(ok ? 'ok' : JSON.stringify({appels, alertes}));";
  for (const auto& c : KCas) {
    const std::string p = Page(std::string("/index.html?profil=") + c.Requete);
    const size_t d = p.find("onload=\"") + 8;
    const std::string LAttribut = p.substr(d, p.find("\">\r\n", d) - d);
    const auto r =
        essai::Executer({"node", "-e", KScript, HexaProfil(LAttribut), HexaProfil(c.Profil)});
    // Without node the test fails; it is not skipped.
    ASSERT_TRUE(r.has_value()) << "node";
    EXPECT_EQ(*r, "ok") << c.Requete;
  }
}

// The store: records the name and bytes; refuses an empty stream.
struct TDepotEssai {
  std::vector<std::string> Noms;
  std::string Octets;
  // AChemin is an output: the handler answers it after "1|", while the text of an exception thrown
  // here is answered after "0|".
  void operator()(const UString& ANom, TStream& AFlux, UString& AChemin) {
    // Recorded before the size check, so that a store that refused can be told from one that was
    // not called.
    Noms.push_back(VersUtf8(ANom));
    if (AFlux.GetSize() == 0) throw Exception(u"Le fichier n'est pas une base");
    Octets.assign(static_cast<size_t>(AFlux.GetSize()), '\0');
    AFlux.SetPosition(0);
    AFlux.ReadBuffer(Octets.data(), static_cast<int64_t>(Octets.size()));
    AChemin = u"Telechargement/" + ANom;
  }
};

// Writes the form by hand; its boundary XyZ must be the one the tests give in their Content-Type
// header.
std::string Multipart(const std::string& ANomFichier, const std::string& ANavigateur,
                      bool AAvecFichier) {
  std::string b =
      "--XyZ\r\nContent-Disposition: form-data; name=\"NomFichier\"\r\n\r\n" + ANomFichier + "\r\n";
  // The explicit length 6 keeps the zero byte and the one after it; built from the literal alone,
  // the string would stop at "BASE".
  if (AAvecFichier)
    b += "--XyZ\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + ANavigateur +
         "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + std::string("BASE\x00\x01", 6) +
         "\r\n";
  return b + "--XyZ--\r\n";
}

// A typed name wins over the browser's, and of either one the part after the last slash or
// backslash is kept. What is left must be a usable name: "..", nothing at all or a control
// character is refused before the store is called. A form without a file still reaches the store,
// with an empty name.
TEST(UploadBase, NomsEtReponses) {
  const struct {
    const char* NomFichier;
    const char* Navigateur;
    bool AvecFichier;
    const char* Stocke;  // nullptr: the store is not called
    const char* Reponse;
  } KCas[] = {
      {"", "C:\\bases\\ecole.kiv", true, "ecole.kiv", "1|Telechargement/ecole.kiv"},
      {"autre.kiv", "C:\\bases\\ecole.kiv", true, "autre.kiv", "1|Telechargement/autre.kiv"},
      {"", "../../x.kiv", true, "x.kiv", "1|Telechargement/x.kiv"},
      {"../../y.kiv", "a.kiv", true, "y.kiv", "1|Telechargement/y.kiv"},
      {"..", "a.kiv", true, nullptr, "0|Nom de fichier invalide"},
      {"", "C:\\bases\\", true, nullptr, "0|Nom de fichier invalide"},
      {"a\x01.kiv", "a.kiv", true, nullptr, "0|Nom de fichier invalide"},
      // No file: the store says so.
      {"", "", false, "", "0|Le fichier n'est pas une base"},
  };
  for (const auto& c : KCas) {
    TDepotEssai d;
    // The lambda refers to d instead of copying it; otherwise the names would be recorded in a
    // copy held by the handler.
    TTraitementRequeteUploadBase h([&d](const UString& n, TStream& f, UString& p) { d(n, f, p); });
    const std::string b = Multipart(c.NomFichier, c.Navigateur, c.AvecFichier);
    auto e = EchangeAdmin("POST", "/uploadfichier",
                          {{"Content-Type", "multipart/form-data; boundary=XyZ"}}, b);
    h.VerifierEtComposerReponse(*e);
    // Refusals are answered with 200 as well: the outcome is told by the leading 1 or 0 of the
    // body.
    EXPECT_EQ(e->GetStatut(), 200) << c.NomFichier << c.Navigateur;
    EXPECT_EQ(CorpsReponse(*e), c.Reponse) << c.NomFichier << c.Navigateur;
    if (c.Stocke == nullptr) {
      EXPECT_TRUE(d.Noms.empty());
    } else {
      EXPECT_EQ(d.Noms, std::vector<std::string>{c.Stocke});
      if (c.AvecFichier) {
        EXPECT_EQ(d.Octets, std::string("BASE\x00\x01", 6));
      }
    }
  }
}

TEST(UploadBase, LimiteEtIdentifiants) {
  TSoapAdminPageEssai LSoap(nullptr);
  TDepotEssai d;
  TTraitementRequeteUploadBase h([&d](const UString& n, TStream& f, UString& p) { d(n, f, p); },
                                 &LSoap);
  // 50 × 1024 × 1024 bytes.
  EXPECT_EQ(h.TailleMaxContentLength(), 52428800);
  const std::string b = Multipart("", "a.kiv", true);
  auto e = EchangeAdmin("POST", "/uploadfichier",
                        {{"Content-Type", "multipart/form-data; boundary=XyZ"}}, b);
  h.VerifierEtComposerReponse(*e);
  EXPECT_EQ(e->GetStatut(), 401);
  // The credentials are checked before the file is handed over, so a refused upload leaves no
  // trace in the store.
  EXPECT_TRUE(d.Noms.empty());
  auto ok = EchangeAdmin(
      "POST", "/uploadfichier",
      {{"Content-Type", "multipart/form-data; boundary=XyZ"},
       {"Authorization", VersUtf8(EnteteAutorisationBasic(u"admin", u"secret", false))}},
      b);
  h.VerifierEtComposerReponse(*ok);
  EXPECT_EQ(CorpsReponse(*ok), "1|Telechargement/a.kiv");
}

}  // namespace
}  // namespace test_administration_distance
}  // namespace tessaron
