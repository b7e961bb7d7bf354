// The connection server over loopback (routing, statuses, limits, bodies
// and their compression), and the compressor manager's choice of coding as
// one table.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/BoucleMessages.h"
#include "web/ConsultationJournalHttp.h"
#include "web/JournauxHttp.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteAdministrationADistance.h"
#include "web/TraitementRequeteHttpFichier.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using essai::TClient;

// Inflates a whole body in one call. The output buffer holds 1 MiB, so a longer result, like
// damaged or truncated data, ends without Z_STREAM_END and gives the failure text, which then
// shows up in the comparison.
std::string Gonfler(const std::string& ADeflate) {
  z_stream z{};
  // Negative window bits select raw deflate, with no zlib header or checksum. With 15 instead of
  // -15, inflate would look for a header and reject these bodies.
  inflateInit2(&z, -15);
  std::string r(1 << 20, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ADeflate.data()));
  z.avail_in = static_cast<uInt>(ADeflate.size());
  z.next_out = reinterpret_cast<Bytef*>(r.data());
  z.avail_out = static_cast<uInt>(r.size());
  const int e = inflate(&z, Z_FINISH);
  // avail_out is the space left over, so the difference is the number of bytes produced.
  r.resize(r.size() - z.avail_out);
  inflateEnd(&z);
  return e == Z_STREAM_END ? r : std::string("inflate a échoué");
}

const std::string KPage(3000, 'p');

// Turns a function into a request handler, so a test writes its answer in place. It accepts any
// POST, which leaves refusals to the server itself.
class TTraitementTexte : public TTraitementRequeteHttp {
 public:
  explicit TTraitementTexte(std::function<void(IConnexionHttp&)> A) : FAction(std::move(A)) {}
  void ComposerReponse(IConnexionHttp& c) override { FAction(c); }
  int Appels = 0;
  bool VerifierPost(IConnexionHttp&) override {
    ++Appels;
    return true;
  }

 private:
  std::function<void(IConnexionHttp&)> FAction;
};

// Runs the server, its handlers and its message loop on the test's thread, and the clients on
// other threads. Tests add their links, default handlers and logs before Demarrer, then talk to
// the port it found.
class ServeurConnexionHttp : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The timer does nothing itself. It wakes the waiting loop regularly, so that Pomper checks
    // its condition and its deadline even when no message comes.
    FTimer = FBoucle.CreerTimer(10, [] {});
    Aiguilleur = Nouveau<TAiguilleurHttp>();
    Aiguilleur->AjouterLien(GRH_Get, u"page", new TTraitementTexte([](IConnexionHttp& c) {
                              c.SetTexteReponse(U(KPage));
                            }));
    Aiguilleur->AjouterLien(GRH_Get, u"xml", new TTraitementTexte([](IConnexionHttp& c) {
                              // Same text as "page" with another content type, so a difference in
                              // compression can come from the type alone.
                              c.SetTexteReponse(U(KPage));
                              c.SetContentType(u"text/xml");
                            }));
    Aiguilleur->AjouterLien(GRH_Get, u"erreur", new TTraitementTexte([](IConnexionHttp&) {
                              throw Exception(u"<b>panne</b>");
                            }));
    // Answers with the size of the body it got and counts its runs in Recus. A count still at 0
    // shows that a request was refused before reaching it.
    Envoi = new TTraitementTexte([this](IConnexionHttp& c) {
      ++Recus;
      c.SetTexteReponse(u"reçu " + U(std::to_string(c.GetCorpsRequete().size())));
    });
    Aiguilleur->AjouterLien(GRH_Post, u"envoi", Envoi);
    Compresseurs.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
    Compresseurs.SetActif(true);
  }
  void TearDown() override {
    // S is null when the test never started a server or already released it. The server closes
    // first, while the loop, the logs and the router it uses still exist.
    if (S) S->Fermer();
    FBoucle.LibererTimer(FTimer);
    Journaux.Vider();
    essai::DossierEssai::TearDown();
  }
  // Asks for port 0, so the system picks a free one and tests don't collide. The real port is
  // known only once the listener runs, hence the wait before Port is read.
  void Demarrer(bool AAvecAiguilleur = true) {
    S = Nouveau<TServeurConnexionHttp>(u"http://127.0.0.1:0/essai/", nullptr, false,
                                       AAvecAiguilleur ? Aiguilleur.get() : nullptr, &Compresseurs,
                                       &Journaux);
    S->SetRacineServeur(u"/essai");
    S->SetServiceActif(true);
    ASSERT_TRUE(Pomper([&] { return S->PortEcoute() != 0; }));
    Port = S->PortEcoute();
  }
  // Runs the message loop and the listener's pending calls until ACondition holds, or returns
  // false after 20 s. The server answers only while this runs, so a test must not block on a
  // client outside it.
  bool Pomper(const std::function<bool()>& ACondition) {
    const auto LFin = std::chrono::steady_clock::now() + 20s;
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > LFin) return false;
      FBoucle.AttendreMessage();
      while (FBoucle.TraiterMessage()) {
      }
      // A call is run only when EntrerInvocation accepts it, and SortirInvocation then closes that
      // same entry.
      if (S && S->EntrerInvocation()) {
        S->Invoquer();
        S->SortirInvocation();
      }
    }
    return true;
  }
  // One request on its own connection: the answer, and whether the server closed.
  std::pair<std::string, bool> Appel(const std::string& ARequete, bool AHead = false) {
    // The client blocks on its socket, so it needs its own thread while this one serves it.
    // Capturing by reference is possible because f.get() waits for the thread before the arguments
    // go away.
    auto f = std::async(std::launch::async, [&, p = Port] {
      TClient k(p);
      k.Envoyer(ARequete);
      std::string r = k.Lire(AHead);
      return std::make_pair(r, k.FermeParServeur());
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  }

  TBoucleMessages FBoucle{HorlogeReelle()};
  TBoucleMessages::TIdTimer FTimer = 0;
  IPtr<TAiguilleurHttp> Aiguilleur;
  TTraitementTexte* Envoi = nullptr;
  int Recus = 0;
  TGestionnaireCompresseursHttp Compresseurs;
  TGestionnaireJournauxHttp Journaux;
  IPtr<TServeurConnexionHttp> S;
  uint16_t Port = 0;
};

// Returns what follows the first blank line, whose four characters are skipped. The answer must
// contain its complete headers.
std::string Corps(const std::string& AReponse) {
  return AReponse.substr(AReponse.find("\r\n\r\n") + 4);
}

TEST_F(ServeurConnexionHttp, ReponsesDuServeur) {
  Demarrer();
  const std::string LHote = "Host: 127.0.0.1:" + std::to_string(Port) + "\r\nConnection: close\r\n";
  // Statut is compared with the start of the answer, and the two lists hold texts that must or
  // must not occur in it. The rows show that the bare root is redirected with its query kept, that
  // "PAGE" reaches the link "page", that XML is left uncompressed even when deflate is accepted,
  // and that an exception's message is escaped before it enters the error page.
  const struct {
    const char* Nom;
    std::string Requete;
    const char* Statut;
    std::vector<std::string> Presents;
    std::vector<std::string> Absents;
  } KCas[] = {
      {"racine",
       "GET /essai?a=1 HTTP/1.1\r\n" + LHote + "\r\n",
       "HTTP/1.1 301 ",
       {"Location: http://127.0.0.1:" + std::to_string(Port) + "/essai/?a=1\r\n"},
       {}},
      {"page",
       "GET /essai/PAGE HTTP/1.1\r\n" + LHote + "\r\n",
       "HTTP/1.1 200 OK",
       {"Content-Type: text/html; charset=utf-8\r\n", "Cache-Control: no-cache\r\n",
        "\r\n\r\n" + KPage},
       {"Content-Encoding"}},
      {"deflate",
       "GET /essai/page HTTP/1.1\r\n" + LHote + "Accept-Encoding: gzip, deflate\r\n\r\n",
       "HTTP/1.1 200 OK",
       {"Content-Encoding: deflate\r\n"},
       {}},
      {"xml jamais compressé",
       "GET /essai/xml HTTP/1.1\r\n" + LHote + "Accept-Encoding: deflate\r\n\r\n",
       "HTTP/1.1 200 OK",
       {"\r\n\r\n" + KPage},
       {"Content-Encoding"}},
      {"406",
       "GET /essai/page HTTP/1.1\r\n" + LHote + "Accept-Encoding: identity;q=0\r\n\r\n",
       "HTTP/1.1 406 ",
       {"Content-Length: 0\r\n"},
       {}},
      {"put",
       "PUT /essai/page HTTP/1.1\r\n" + LHote + "Content-Length: 2\r\n\r\nab",
       "HTTP/1.1 501 501 Unimplemented",
       {"Content-Type: text/plain\r\n", "\r\n\r\n501 Unimplemented"},
       {}},
      {"inconnu", "GET /essai/rien HTTP/1.1\r\n" + LHote + "\r\n", "HTTP/1.1 404 ", {}, {}},
      {"post inconnu",
       "POST /essai/rien HTTP/1.1\r\n" + LHote + "Content-Length: 5\r\n\r\nabcde",
       "HTTP/1.1 404 ",
       {},
       {}},
      {"erreur",
       "GET /essai/erreur HTTP/1.1\r\n" + LHote + "\r\n",
       "HTTP/1.1 500 ",
       {"&lt;b&gt;panne&lt;/b&gt;"},
       {}},
      {"post",
       "POST /essai/envoi HTTP/1.1\r\n" + LHote + "Content-Length: 5\r\n\r\nabcde",
       "HTTP/1.1 200 OK",
       {"reçu 5"},
       {}},
      {"longueur invalide",
       "POST /essai/envoi HTTP/1.1\r\n" + LHote + "Content-Length: -5\r\n\r\n",
       "HTTP/1.1 400 ",
       {},
       {}},
  };
  for (const auto& c : KCas) {
    const auto [r, LFerme] = Appel(c.Requete);
    EXPECT_EQ(r.substr(0, std::strlen(c.Statut)), c.Statut) << c.Nom << "\n" << r.substr(0, 300);
    for (const auto& p : c.Presents) EXPECT_NE(r.find(p), std::string::npos) << c.Nom << ": " << p;
    for (const auto& a : c.Absents) EXPECT_EQ(r.find(a), std::string::npos) << c.Nom << ": " << a;
    // The header alone would not prove the coding, so the body is inflated and compared with the
    // page.
    if (std::string(c.Nom) == "deflate") {
      EXPECT_EQ(Gonfler(Corps(r)), KPage);
    }
  }
  // HEAD: the compressed body's length, no body, no Content-Type.
  const auto [h, LFerme] =
      Appel("HEAD /essai/page HTTP/1.1\r\n" + LHote + "Accept-Encoding: deflate\r\n\r\n", true);
  // The expected length is computed with the same compressor, because HEAD must announce the size
  // that a GET with these headers would send.
  std::string LDeflate = KPage;
  Nouveau<TZCompresseurHttp>()->CompresserOctets(LDeflate);
  EXPECT_NE(h.find("Content-Length: " + std::to_string(LDeflate.size()) + "\r\n"),
            std::string::npos)
      << h;
  EXPECT_EQ(h.find("Content-Type"), std::string::npos) << h;
  EXPECT_TRUE(LFerme);
  EXPECT_TRUE(Corps(h).empty());
}

TEST_F(ServeurConnexionHttp, CorpsAuDelaDeLaLimite) {
  Demarrer();
  // No "Connection: close" here, so the closing seen by the client after a refusal is the server's
  // own decision.
  const std::string LHote = "Host: a\r\n";
  // Announced: refused before any body byte.
  const uint64_t LMorceaux = S->Compteurs()->MorceauxCorpsLus;
  const auto [r1, f1] =
      Appel("POST /essai/envoi HTTP/1.1\r\n" + LHote + "Content-Length: 10485761\r\n\r\n");
  EXPECT_EQ(r1.substr(0, 13), "HTTP/1.1 403 ");
  EXPECT_TRUE(f1);
  EXPECT_EQ(S->Compteurs()->MorceauxCorpsLus, LMorceaux);
  // Chunked, 11 MiB: refused past 10 MiB, the rest unread, the handler never run.
  std::string LCorps;
  const std::string LMorceau(1 << 20, 'c');
  // Each chunk is 0x100000 = 1,048,576 bytes, so eleven make 11,534,336, past the limit of
  // 10,485,760. A chunked body announces no total, so the excess can only be noticed while
  // reading.
  for (int i = 0; i < 11; ++i) LCorps += "100000\r\n" + LMorceau + "\r\n";
  LCorps += "0\r\n\r\n";
  const auto [r2, f2] = Appel("POST /essai/envoi HTTP/1.1\r\n" + LHote +
                              "Transfer-Encoding: chunked\r\n\r\n" + LCorps);
  EXPECT_EQ(r2.substr(0, 13), "HTTP/1.1 403 ");
  EXPECT_TRUE(f2);
  // Covers both refusals: neither the announced body nor the chunked one reached the handler.
  EXPECT_EQ(Recus, 0);
  // Within the limit, chunked: received whole.
  const auto [r3, f3] = Appel("POST /essai/envoi HTTP/1.1\r\n" + LHote +
                              "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n100000\r\n" +
                              LMorceau + "\r\n0\r\n\r\n");
  EXPECT_NE(r3.find("reçu 1048576"), std::string::npos) << r3.substr(0, 200);
  EXPECT_EQ(Recus, 1);
}

// The day logs fed by the server: no event for the 301, the refused
// announcement's error, the secret of an upload never in the trace.
TEST_F(ServeurConnexionHttp, JournauxDuServeur) {
  // The logs are attached before the server starts, so that the first request is already recorded.
  auto LEvenements = Nouveau<TJournalHttpEvenements>(u"Essai_Evenements", CheminU("J/Ev/.log"),
                                                     true, 5, true, u"");
  auto LTraces =
      Nouveau<TTraceHttpCommun>(u"Essai_Traces", CheminU("J/Tr/.txt"), true, 5, true, u"");
  LEvenements->SetActif(true);
  LTraces->SetActif(true);
  Journaux.AjouterJournal(LEvenements.get());
  Journaux.AjouterJournal(LTraces.get());
  Demarrer();
  const std::string LHote = "Host: a\r\nConnection: close\r\n";
  Appel("GET /essai HTTP/1.1\r\n" + LHote + "\r\n");
  Appel("GET /essai/page HTTP/1.1\r\n" + LHote + "\r\n");
  Appel("POST /essai/envoi HTTP/1.1\r\n" + LHote + "Content-Length: 10485761\r\n\r\n");
  // The form field carries a recognisable text, which the end of the test looks for in the trace.
  const std::string LMultipart =
      "--B\r\nContent-Disposition: form-data; name=\"mdp\"\r\n\r\nMotDePasseSecret\r\n--B--\r\n";
  Appel("POST /essai/envoi HTTP/1.1\r\n" + LHote +
        "Content-Type: multipart/form-data; boundary=B\r\nContent-Length: " +
        std::to_string(LMultipart.size()) + "\r\n\r\n" + LMultipart);
  // Comes before the files are read, since the checks below look at what is on disk.
  Journaux.Vider();
  std::string LJour;
  // The file is named after the current day, so the test takes the name it finds. The trace file
  // shares it.
  for (const auto& f : std::filesystem::directory_iterator(Chemin("J/Ev")))
    LJour = f.path().stem().string();
  const std::string LLog = Lire("J/Ev/" + LJour + ".log");
  size_t LElements = 0;
  for (size_t p = LLog.find("<E "); p != std::string::npos; p = LLog.find("<E ", p + 1))
    ++LElements;
  // Four requests were sent and the redirection leaves no event, so three remain: the page, the
  // refused announcement and the upload.
  EXPECT_EQ(LElements, 3u) << LLog;
  // The element ends right after the URI, so a successful page has no status or error after it,
  // unlike the 403 checked next.
  EXPECT_NE(LLog.find("URI=\"\\\\page\" />"), std::string::npos) << LLog;
  EXPECT_NE(LLog.find("S=\"403\" ERR=\"content-length header trop grand : 10485761\""),
            std::string::npos)
      << LLog;
  const std::string LTrace = Lire("J/Tr/" + LJour + ".txt");
  // The path is written without the server's root: "/essai/envoi" appears as "/envoi".
  EXPECT_NE(LTrace.find("\r\nPOST /envoi HTTP/1.1\r\n"), std::string::npos) << LTrace;
  // In the trace the body is replaced by its size and type, which is how the form's content stays
  // out of it.
  EXPECT_NE(LTrace.find("[" + std::to_string(LMultipart.size()) +
                        " octets, multipart/form-data; boundary=B]"),
            std::string::npos)
      << LTrace;
  EXPECT_EQ(LTrace.find("MotDePasseSecret"), std::string::npos) << LTrace;
}

// Files over loopback: type without charset, Last-Modified, 304, and names
// that would leave the root answered as missing.
TEST_F(ServeurConnexionHttp, Fichiers) {
  Ecrire("racine/f.css", "b{}");
  // Placed beside the served folder, so the paths with ".." below aim at a file that does exist. A
  // 404 then means the path was refused, not that nothing was there.
  Ecrire("secret.txt", "secret");
  Aiguilleur->SetTraitementParDefaut(GRH_Get, new TTraitementRequeteHttpFichier(CheminU("racine")));
  Demarrer();
  const std::string LHote = "Host: a\r\nConnection: close\r\n";
  const auto [r, f] = Appel("GET /essai/f.css HTTP/1.1\r\n" + LHote + "\r\n");
  EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK") << r;
  EXPECT_NE(r.find("Content-Type: text/css\r\n"), std::string::npos) << r;
  const size_t p = r.find("Last-Modified: ");
  ASSERT_NE(p, std::string::npos) << r;
  EXPECT_EQ(Corps(r), "b{}");
  // "Last-Modified: " is 15 characters long, so the date starts at p + 15 and runs up to the end
  // of the line.
  const std::string LDate = r.substr(p + 15, r.find("\r\n", p) - p - 15);
  // Sends the server's own date back unchanged. An unmodified file must then give a 304 with no
  // body.
  const auto [r304, f304] =
      Appel("GET /essai/f.css HTTP/1.1\r\n" + LHote + "If-Modified-Since: " + LDate + "\r\n\r\n");
  EXPECT_EQ(r304.substr(0, 13), "HTTP/1.1 304 ") << r304;
  EXPECT_TRUE(Corps(r304).empty()) << r304;
  // The dots or the slashes are percent-encoded, so the check must apply to the decoded path. The
  // last name is simply missing and must get the same status as the others.
  for (const char* c :
       {"/essai/%2e%2e/secret.txt", "/essai/x/..%2f..%2fsecret.txt", "/essai/absent"}) {
    const auto [r404, f404] = Appel(std::string("GET ") + c + " HTTP/1.1\r\n" + LHote + "\r\n");
    EXPECT_EQ(r404.substr(0, 13), "HTTP/1.1 404 ") << c << "\n" << r404;
    // Two of the paths contain this word, so the check also shows that the answer doesn't repeat
    // the requested name.
    EXPECT_EQ(r404.find("secret"), std::string::npos) << c;
  }
}

// The log page through curl: the list page, a day file with its type and
// charset, hostile keys, and a peer other than 127.0.0.1 with or without a
// forwarded address.
TEST_F(ServeurConnexionHttp, PageDesJournauxParCurl) {
  auto LEvenements = Nouveau<TJournalHttpEvenementsStats>(
      u"Console_Evenements", CheminU("J/E/.log"), true, 5, true, u"", u"EvenementsConsole");
  LEvenements->SetActif(true);
  TListeJournauxHttp LListe;
  LListe.AjouterJournal(LEvenements, u"");
  Aiguilleur->AjouterLien(GRH_Get, u"log.html",
                          new TTraitementRequeteConsultationJournalHttp(&LListe));
  Ecrire("J/E/20261216.log", "<L/>");
  // One level above the log's folder, where the key "../x" would lead once the extension is added.
  Ecrire("J/x.log", "voisin");
  Demarrer();
  const std::string LUrl = "http://127.0.0.1:" + std::to_string(Port) + "/essai/log.html";
  // Runs curl on another thread while Pomper serves it. With -i the headers are part of the
  // output, --noproxy ignores any proxy set in the environment, and 2>&1 brings curl's own errors
  // into the text shown by a failed check.
  auto Curl = [&](const std::string& AOptions) {
    auto f = std::async(std::launch::async, [c = "curl -s -i --noproxy '*' " + AOptions + " 2>&1"] {
      std::string r;
      if (FILE* p = ::popen(c.c_str(), "r")) {
        char b[4096];
        for (size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) r.append(b, n);
        ::pclose(p);
      }
      return r;
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  };
  std::string r = Curl("'" + LUrl + "'");
  EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK") << r;
  EXPECT_NE(r.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos) << r;
  EXPECT_EQ(Corps(r),
            "<B>Journaux disponibles : </B><BR>- <a "
            "href=/essai/log.html?n=Console_Evenements><B>Console_Evenements"
            "</B></a> - Le journal est activ\xC3\xA9. Cliquez <a "
            "href=/essai/log.html?n=Console_Evenements"
            "&a=desactiver>ici</a> pour le d\xC3\xA9sactiver.<BR>");
  // The key d is the day file's name without its extension. The content is returned as it is, with
  // the type of an XML log.
  r = Curl("'" + LUrl + "?n=Console_Evenements&d=20261216'");
  EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK") << r;
  EXPECT_NE(r.find("Content-Type: text/xml; charset=UTF-8\r\n"), std::string::npos) << r;
  EXPECT_EQ(Corps(r), "<L/>");
  // These keys come with the delete action, so a key accepted by mistake would remove the
  // neighbouring file. The check after the loop confirms that it is still there.
  for (const char* d : {"..%2Fx", "../x", "absent"}) {
    r = Curl("'" + LUrl + "?n=Console_Evenements&a=effacer&d=" + d + "'");
    EXPECT_EQ(r.substr(0, 13), "HTTP/1.1 404 ") << d << "\n" << r;
  }
  EXPECT_TRUE(Existe("J/x.log"));
  for (const char* LEntete : {"", "-H 'X-Forwarded-For: 127.0.0.1' "}) {
    r = Curl(std::string("--interface 127.0.0.2 ") + LEntete + "'" + LUrl +
             "?n=Console_Evenements&a=desactiver'");
    EXPECT_EQ(r.substr(0, 13), "HTTP/1.1 403 ") << r;
  }
  // The refused requests asked to switch the log off, so it must still be on.
  EXPECT_TRUE(LEvenements->GetActif());
  // The log page's handler holds the address of LListe, a local of this test, so the server stops
  // before LListe disappears. TearDown then finds S null and skips its own closing.
  S->Fermer();
  S = nullptr;
}

class TSoapAdminUploadEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  // Fixed credentials, the ones LAuth gives to curl, so the test needs no configuration.
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"secret"}; }
};

// The base upload through curl -F: the browser's name or "NomFichier", bare
// names only, a name refused, no file and a store's refusal answered "0|",
// a body above the limit refused before it is read, no credentials 401.
TEST_F(ServeurConnexionHttp, UploadDeBaseParCurl) {
  TSoapAdminUploadEssai LSoap(nullptr);
  std::vector<std::string> LStockes;
  Aiguilleur->AjouterLien(GRH_Post, u"uploadfichier",
                          new TTraitementRequeteUploadBase(
                              [&](const UString& ANom, TStream& AFlux, UString& AChemin) {
                                // The store reads the whole upload into memory and goes back to
                                // the start first, since the stream's position on entry is not
                                // known here.
                                std::string o(static_cast<size_t>(AFlux.GetSize()), '\0');
                                AFlux.SetPosition(0);
                                if (!o.empty())
                                  AFlux.ReadBuffer(o.data(), static_cast<int64_t>(o.size()));
                                // rfind with position 0 matches at the very start alone. Throwing
                                // is how a store refuses: the message becomes the text after "0|".
                                if (o.rfind("BASE", 0) != 0)
                                  throw Exception(u"Le fichier n'est pas une base");
                                // Reached only by accepted content, so LStockes lists the names
                                // really stored, in order.
                                LStockes.push_back(VersUtf8(ANom));
                                AChemin = u"Telechargement/" + ANom;
                              },
                              &LSoap));
  Ecrire("base.kiv", "BASE-octets");
  Ecrire("texte.txt", "pas une base");
  Demarrer();
  const std::string LUrl = "http://127.0.0.1:" + std::to_string(Port) + "/essai/uploadfichier";
  auto Curl = [&](const std::string& AOptions) {
    auto f = std::async(std::launch::async, [c = "curl -s -i --noproxy '*' " + AOptions + " 2>&1"] {
      std::string r;
      if (FILE* p = ::popen(c.c_str(), "r")) {
        char b[4096];
        for (size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) r.append(b, n);
        ::pclose(p);
      }
      return r;
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  };
  const std::string LAuth = "-u admin:secret ";
  // Leaves the shell quote open, so a row can add a ";filename=" before closing it.
  const std::string LBase = "-F 'fichier=@" + Chemin("base.kiv");
  // An empty NomFichier falls back on the file's own name, and a filled one wins over it. Folders
  // are removed in both styles: "C:\bases\ecole.kiv" gives "ecole.kiv" and "../../x.kiv" gives
  // "x.kiv". A NomFichier of ".." is refused outright. Without a file part, the answer is the
  // store's refusal of content that doesn't begin with BASE.
  const struct {
    std::string Options;
    std::string Reponse;
  } KCas[] = {
      {LAuth + "-F 'NomFichier=' " + LBase + ";filename=C:\\bases\\ecole.kiv' ",
       "1|Telechargement/ecole.kiv"},
      {LAuth + "-F 'NomFichier=autre.kiv' " + LBase + ";filename=C:\\bases\\ecole.kiv' ",
       "1|Telechargement/autre.kiv"},
      {LAuth + LBase + ";filename=../../x.kiv' ", "1|Telechargement/x.kiv"},
      {LAuth + "-F 'NomFichier=..' " + LBase + "' ", "0|Nom de fichier invalide"},
      {LAuth + "-F 'NomFichier=a.kiv' ", "0|Le fichier n'est pas une base"},
      {LAuth + "-F 'fichier=@" + Chemin("texte.txt") + "' ", "0|Le fichier n'est pas une base"},
  };
  for (const auto& c : KCas) {
    const std::string r = Curl(c.Options + "'" + LUrl + "'");
    // A refused file is still answered with status 200: a client must read the digit before the
    // bar to know the result.
    EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK") << c.Options << "\n" << r;
    EXPECT_EQ(Corps(r), c.Reponse) << c.Options;
  }
  EXPECT_EQ(LStockes, (std::vector<std::string>{"ecole.kiv", "autre.kiv", "x.kiv"}));

  std::string r = Curl(LBase + "' '" + LUrl + "'");
  EXPECT_EQ(r.substr(0, 13), "HTTP/1.1 401 ") << r;
  // Announced above 52,428,800 bytes: refused before a byte of it is read.
  const uint64_t LMorceaux = S->Compteurs()->MorceauxCorpsLus;
  // Uses a plain socket, which can announce 52,428,801 bytes (50 MiB + 1) without sending them.
  // The credentials are right, so the 403 comes from the size and not from a missing login.
  const auto [r403, f403] = Appel(
      "POST /essai/uploadfichier HTTP/1.1\r\nHost: a\r\n"
      "Authorization: " +
      VersUtf8(EnteteAutorisationBasic(u"admin", u"secret", false)) +
      "\r\nContent-Type: multipart/form-data; boundary=X\r\n"
      "Content-Length: 52428801\r\n\r\n");
  EXPECT_EQ(r403.substr(0, 13), "HTTP/1.1 403 ") << r403;
  EXPECT_EQ(S->Compteurs()->MorceauxCorpsLus, LMorceaux);
  // Neither the request without credentials nor the oversized one added a file to the three stored
  // before.
  EXPECT_EQ(LStockes.size(), 3u);
}

TEST_F(ServeurConnexionHttp, SansAiguilleur) {
  // The server starts and listens without a router. The lack of one is reported on the first
  // request, as a 500 that names the cause.
  Demarrer(false);
  const auto [r, f] = Appel("GET /essai/page HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(r.substr(0, 13), "HTTP/1.1 500 ");
  EXPECT_NE(r.find("Aiguilleur non assign\xC3\xA9"), std::string::npos);
}

TEST(CompresseursHttp, ChoixDuCodage) {
  // Produit false means that no acceptable form exists, the case the server answers with 406. Only
  // deflate is available here, so "gzip, identity;q=0" leaves nothing, while "gzip;q=0.8,
  // deflate;q=0.6" falls to deflate despite its lower weight. "*;q=0" rules out deflate when it
  // isn't named. Format repeats the client's spelling, as the "DEFLATE" row shows.
  const struct {
    const char* AcceptEncoding;  // null: none
    const char* UserAgent;
    bool Actif;
    bool Produit;
    const char16_t* Format;  // empty: unchanged
  } KCas[] = {
      {"gzip, deflate", "Mozilla/5.0 Firefox", true, true, u"deflate"},
      {"gzip, deflate", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", true, true, u""},
      {"deflate", "Safari/533 Version/4.0", true, true, u""},
      {"deflate", "Safari/600 Version/5.1", true, true, u"deflate"},
      {"deflate;q=0", "x", true, true, u""},
      {"identity;q=0", "x", true, false, u""},
      {nullptr, "x", true, true, u""},
      {"", "x", true, true, u""},
      {"*", "x", true, true, u"deflate"},
      // "*" asks only NeGereAucunFormatNomme: the user-agent refusal does not apply.
      {"*", "msie 6.0", true, true, u"deflate"},
      {"gzip;q=0.8, deflate;q=0.6", "x", true, true, u"deflate"},
      {"gzip;q=1.0, identity; q=0.5, *;q=0", "x", true, true, u""},
      {"DEFLATE", "x", true, true, u"DEFLATE"},
      {"deflate", "x", false, true, u""},
      {"gzip, identity;q=0", "x", true, false, u""},
  };
  const std::string LTexte(5000, 'a');
  for (const auto& c : KCas) {
    TGestionnaireCompresseursHttp g;
    g.AjouterCompresseur(Nouveau<TZCompresseurHttp>());
    g.SetActif(c.Actif);
    auto e = Nouveau<TEchangeConnexionHttp>(u"/");
    // A null leaves the header out altogether, which is a different case from the row that sends
    // it empty.
    if (c.AcceptEncoding) e->Requete().AjouterEntete("Accept-Encoding", c.AcceptEncoding);
    e->Requete().AjouterEntete("User-Agent", c.UserAgent);
    TMemoryStream LEntree(std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
    std::unique_ptr<TMemoryStream> LSortie;
    // Starts from values that no unchanged result would have, so the call has to set both: "?"
    // matches no row, and true is wrong for the uncompressed ones.
    bool LCompresse = true;
    UString LFormat = u"?";
    const std::string LNom =
        std::string(c.AcceptEncoding ? c.AcceptEncoding : "-") + " / " + c.UserAgent;
    ASSERT_EQ(g.CompresserStream(LEntree, LSortie, LCompresse, LFormat, *e), c.Produit) << LNom;
    // Nothing was produced, so there is no output stream to look at.
    if (!c.Produit) continue;
    EXPECT_EQ(LFormat, c.Format) << LNom;
    EXPECT_EQ(LCompresse, !UString(c.Format).empty()) << LNom;
    std::string LOctets(static_cast<size_t>(LSortie->GetSize()), '\0');
    LSortie->SetPosition(0);
    LSortie->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    // Both paths must give back the original text: inflated when a coding was chosen, byte for
    // byte otherwise.
    EXPECT_EQ(LCompresse ? Gonfler(LOctets) : LOctets, LTexte) << LNom;
  }
}

}  // namespace
}  // namespace tessaron
