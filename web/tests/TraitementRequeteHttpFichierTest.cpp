// The file handler over exchanges as the listener hands them over: statuses,
// content type, Last-Modified and If-Modified-Since, and the names that must
// never leave the root folder.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/CvFile.h"
#include "web/EchangeConnexionHttp.h"
#include "web/TraitementRequeteHttpFichier.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {
namespace test_fichier_http {
namespace {

// Makes a GET exchange under the root "/web" without opening a socket. ACible is the raw target,
// still percent-encoded, so decoding is tested as well.
IPtr<TEchangeConnexionHttp> EchangeFichier(
    const std::string& ACible, std::vector<std::pair<std::string, std::string>> AEntetes = {}) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/web");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode("GET");
  r.Cible = ACible;
  for (const auto& [n, v] : AEntetes) r.AjouterEntete(n, v);
  // Zeroed first, so the port and unused bytes are 0; both ends of the exchange get this loopback
  // address.
  sockaddr_storage a{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(a);
  v4.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr);
  r.AdresseLocale = a;
  r.AdresseDistante = a;
  // Comes last, as it works from the target and addresses set above.
  e->DecoderAdressesEtUrl();
  return e;
}

// No stream counts as an empty body. The stream is rewound before reading, since the handler may
// leave its position anywhere.
std::string CorpsFichier(TEchangeConnexionHttp& e) {
  TStream* f = e.GetFluxReponse();
  if (!f) return {};
  std::string r(static_cast<size_t>(f->GetSize()), '\0');
  f->SetPosition(0);
  if (!r.empty()) f->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

// Only "racine" is given to the handler. "dehors" is its neighbour and holds the file that no
// request may obtain.
class TraitementFichier : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Ecrire("racine/page.html", "<p>page</p>");
    Ecrire("racine/sous/donnees.zzzinconnu", "zz");
    Ecrire("racine/a b.css", "b{}");
    Ecrire("dehors/secret.txt", "secret");
    // The link lies inside the root but leads out of it, so a check on the name alone would let it
    // through.
    std::filesystem::create_symlink(Chemin("dehors/secret.txt"), Chemin("racine/lien.txt"));
    Traitement = std::make_unique<TTraitementRequeteHttpFichier>(CheminU("racine"));
  }
  std::unique_ptr<TTraitementRequeteHttpFichier> Traitement;
};

TEST_F(TraitementFichier, StatutsTypesEtNomsRefuses) {
  // A backslash works as a separator, %20 is decoded and an unknown extension gives
  // application/binary. A folder is a 404, like an absent file.
  const struct {
    const char* Cible;
    uint16_t Statut;
    const char16_t* Type;
    std::string Corps;
  } KCas[] = {
      {"/web/page.html", 200, u"text/html", "<p>page</p>"},
      {"/web/sous\\donnees.zzzinconnu", 200, u"application/binary", "zz"},
      {"/web/a%20b.css", 200, u"text/css", "b{}"},
      {"/web/absent.html", 404, u"", ""},
      {"/web/sous", 404, u"", ""},
      {"/web/../dehors/secret.txt", 404, u"", ""},
      {"/web/%2e%2e/dehors/secret.txt", 404, u"", ""},
      {"/web/sous/..%2f..%2fdehors/secret.txt", 404, u"", ""},
      {"/web//etc/passwd", 404, u"", ""},
      {"/web/page.html%00.txt", 404, u"", ""},
      {"/web/lien.txt", 404, u"", ""},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cible);
    auto e = EchangeFichier(c.Cible);
    e->SetCharset(u"utf-8");
    // Status and charset are preset so that a 404, or the empty charset on success, must come from
    // the handler.
    e->SetStatutReponse(200, u"OK");
    Traitement->ComposerReponse(*e);
    EXPECT_EQ(e->Statut(), c.Statut);
    EXPECT_EQ(CorpsFichier(*e), c.Corps);
    if (c.Statut == 200) {
      EXPECT_EQ(e->GetContentType(), c.Type);
      EXPECT_EQ(e->GetCharset(), u"");
      EXPECT_EQ(e->GetPragma(), u"no-cache");
    }
  }
  // No root: nothing is served.
  TTraitementRequeteHttpFichier LSansRacine;
  auto e = EchangeFichier("/web/page.html");
  LSansRacine.ComposerReponse(*e);
  EXPECT_EQ(e->Statut(), 404);
}

TEST_F(TraitementFichier, SiModifieDepuis) {
  const TDateTime LDate = TFile::LastWriteTime(CheminU("racine/page.html"));
  const std::string LEgale = VersUtf8(TUtilitaireConnexionHttp::RFC1123_Date(LDate));
  // Dates count in days, so 2.0 / 86400 is two seconds, enough to change a header written in whole
  // seconds.
  const std::string LAvant = VersUtf8(TUtilitaireConnexionHttp::RFC1123_Date(LDate - 2.0 / 86400));
  const struct {
    std::string Entete;
    uint16_t Statut;
  } KCas[] = {
      {LEgale, 304}, {"  " + LEgale + " ", 304}, {LAvant, 200}, {"pas une date", 200}, {"", 200}};
  // The file's own date gives 304, even with blanks around it; an earlier, unreadable or empty one
  // gives the full answer.
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Entete);
    auto e = EchangeFichier("/web/page.html", {{"If-Modified-Since", c.Entete}});
    e->SetStatutReponse(200, u"OK");
    Traitement->ComposerReponse(*e);
    EXPECT_EQ(e->Statut(), c.Statut);
    if (c.Statut == 304) {
      // A 304 carries no body, not even an empty stream.
      EXPECT_EQ(e->GetFluxReponse(), nullptr);
    } else {
      EXPECT_EQ(CorpsFichier(*e), "<p>page</p>");
      // The date sent out is the one that gives 304 when the client returns it.
      EXPECT_EQ(e->EnteteReponse(HttpHeaderLastModified), U(LEgale));
    }
  }
}

}  // namespace
}  // namespace test_fichier_http
}  // namespace tessaron
