// The HTTP client against servers of the test on 127.0.0.1: requests in both
// ways of executing, error statuses, redirects, cookies, credentials, the
// proxy setting with its subscribers and a fake proxy, bounded and broken
// responses, time-outs, and the asynchronous wait on the main loop with its
// cancellation.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "essais/DossierEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "essais/Textes.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/http/ClientHttp.h"

namespace tessaron {
namespace clienthttp_test {

using essai::S;
using essai::TRequeteHttpRecue;
using essai::TServeurHttpEssai;

std::vector<uint8_t> Octets(std::string_view s) {
  return {s.begin(), s.end()};
}
std::string Texte(const std::vector<uint8_t>& o) {
  return {o.begin(), o.end()};
}

// Answers "method target body" in a 200 with a text type.
std::string Echo(const TRequeteHttpRecue& r) {
  // An empty body leaves the second blank at the end of the text, which is why the expected
  // answers to a GET end in a blank, such as "GET /lent ".
  return TServeurHttpEssai::Reponse(200, "OK", r.Methode + " " + r.Cible + " " + r.Corps,
                                    {"Content-Type: text/plain; charset=utf-8"});
}

class ClientHttp : public ::testing::Test {
 protected:
  // Fresh sessions (no cookie, the default proxy setting) for each test.
  void SetUp() override { TSingletonSessionWinHttp::Finaliser(); }
  // Closes the sessions while Boucle and Attente still exist, because gtest runs this before the
  // fixture's members are destroyed.
  void TearDown() override { TSingletonSessionWinHttp::Finaliser(); }

  // A client of the server, asynchronous or not.
  std::unique_ptr<TClientHttp> Client(uint16_t APort, bool AAsynchrone,
                                      UStringView AServeur = u"127.0.0.1") {
    return std::make_unique<TClientHttp>(
        AAsynchrone ? IPtr<IAttenteRetourAsynchrone>(Attente) : nullptr, AServeur, APort);
  }

  TBoucleMessages Boucle;  // the test's main loop
  // Must stay below Boucle: it is built on the loop, and members are initialised in the order of
  // declaration and destroyed in reverse. The asynchronous clients made by Client() share it.
  IPtr<TAttenteRetourAsynchrone> Attente = Nouveau<TAttenteRetourAsynchrone>(Boucle);
};

TEST_F(ClientHttp, GetEtPostDansLesDeuxModes) {
  TServeurHttpEssai LServeur(Echo);
  for (bool LAsynchrone : {false, true}) {
    SCOPED_TRACE(LAsynchrone);
    auto c = Client(LServeur.Port(), LAsynchrone);
    {
      // The blank must go out as %20 and "é" as its two UTF-8 bytes, %C3%A9, while "/", "?", "&"
      // and "=" stay as written. The server echoes the target it received, so the body shows what
      // was sent.
      TRequeteHttp r(*c, u"GET", u"/a/b c?x=1&y=é", false, false, u"HTTP/1.1");
      r.Executer({}, u"", false);
      EXPECT_EQ(S(r.StatutReponse()), "200");
      EXPECT_EQ(S(r.StrStatutReponse()), "OK");
      EXPECT_EQ(S(r.VersionReponse()), "HTTP/1.1");
      EXPECT_EQ(S(r.TypeMimeReponse()), "text/plain; charset=utf-8");
      EXPECT_EQ(Texte(r.Reponse()), "GET /a/b%20c?x=1&y=%C3%A9 ");
      // The length of the echoed text: 4 for "GET ", 21 for the escaped target and 1 for the final
      // blank.
      EXPECT_EQ(S(r.GetEntete(WINHTTP_QUERY_CONTENT_LENGTH)), "26");
      EXPECT_TRUE(r.GetEntete(WINHTTP_QUERY_LOCATION).empty());
      EXPECT_EQ(S(r.TousLesEntetesReponse()).substr(0, 17), "HTTP/1.1 200 OK\r\n");
    }
    {
      // Differs from the GET in method, version and fifth argument; the no-cache headers are
      // expected on this request and not on the GET.
      TRequeteHttp r(*c, u"POST", u"/envoi", false, true, u"HTTP/1.0");
      r.Executer(Octets("<a>é</a>"), u"Content-Type: text/xml\r\nSOAPAction: \"x\"\r\n", false);
      EXPECT_EQ(S(r.StatutReponse()), "200");
      EXPECT_EQ(Texte(r.Reponse()), "POST /envoi <a>é</a>");
    }
    // The server keeps the requests of both rounds of the loop, so this round's two are counted
    // from the end: the GET is second to last, the POST last.
    const auto LRecues = LServeur.Requetes();
    ASSERT_GE(LRecues.size(), 2u);
    const TRequeteHttpRecue& g = LRecues[LRecues.size() - 2];
    EXPECT_EQ(g.Version, "HTTP/1.1");
    EXPECT_FALSE(g.AEntete("Accept"));  // no accepted types
    EXPECT_FALSE(g.AEntete("Pragma"));
    EXPECT_EQ(g.Entete("User-Agent"), "service_http_tests");
    const TRequeteHttpRecue& p = LRecues.back();
    EXPECT_EQ(p.Version, "HTTP/1.0");
    EXPECT_EQ(p.Entete("Content-Type"), "text/xml");
    EXPECT_EQ(p.Entete("SOAPAction"), "\"x\"");
    EXPECT_EQ(p.Entete("Pragma"), "no-cache");
    EXPECT_EQ(p.Entete("Cache-Control"), "no-cache");
    EXPECT_FALSE(p.AEntete("Expect"));
  }
}

TEST_F(ClientHttp, LesStatutsDErreurNeSontPasDesEchecs) {
  TServeurHttpEssai LServeur([](const TRequeteHttpRecue& r) {
    return r.Cible == "/vide" ? TServeurHttpEssai::Reponse(500, "Internal Server Error", "")
                              : TServeurHttpEssai::Reponse(404, "Not Found", "introuvable");
  });
  for (bool LAsynchrone : {false, true}) {
    auto c = Client(LServeur.Port(), LAsynchrone);
    TRequeteHttp r(*c, u"GET", u"/rien", false, false, u"HTTP/1.1");
    EXPECT_NO_THROW(r.Executer({}, u"", true));
    EXPECT_EQ(S(r.StatutReponse()), "404");
    EXPECT_EQ(S(r.StrStatutReponse()), "Not Found");
    EXPECT_EQ(Texte(r.Reponse()), "introuvable");
    TRequeteHttp v(*c, u"POST", u"/vide", false, false, u"HTTP/1.1");
    EXPECT_NO_THROW(v.Executer({}, u"", true));
    EXPECT_EQ(S(v.StatutReponse()), "500");
    EXPECT_TRUE(v.Reponse().empty());
  }
}

TEST_F(ClientHttp, LAttenteAsynchroneFaitTournerLaBoucle) {
  // The server answers only once the main loop has run a posted message:
  // the request completes only if the wait keeps handling messages.
  std::mutex LVerrou;
  std::condition_variable LCondition;
  bool LMessageTraite = false;
  TServeurHttpEssai LServeur([&](const TRequeteHttpRecue& r) {
    std::unique_lock l(LVerrou);
    // The bound of 10 seconds keeps a client that does not turn the loop from hanging the test:
    // the answer then comes anyway, and the flag, still false, fails the expectation below.
    LCondition.wait_for(l, std::chrono::seconds(10), [&] { return LMessageTraite; });
    return Echo(r);
  });
  // Posted before the request starts, the message can run only when something turns the loop, here
  // the wait inside Executer. Setting the flag under the mutex keeps the notification from falling
  // between the server's test and its sleep.
  Boucle.Poster([&] {
    std::lock_guard l(LVerrou);
    LMessageTraite = true;
    LCondition.notify_all();
  });
  auto c = Client(LServeur.Port(), true);
  TRequeteHttp r(*c, u"GET", u"/lent", false, false, u"HTTP/1.1");
  r.Executer({}, u"", false);
  EXPECT_TRUE(LMessageTraite);
  EXPECT_EQ(Texte(r.Reponse()), "GET /lent ");
}

TEST_F(ClientHttp, UneRequeteAnnuleeOuUneBoucleFermeeInterrompent) {
  // Every target but "/suite" is left without an answer, so a "/jamais" request does not complete
  // by itself before the interruption under test.
  TServeurHttpEssai LServeur([](const TRequeteHttpRecue& r) {
    return r.Cible == "/suite" ? Echo(r) : TServeurHttpEssai::KSansReponse;
  });
  auto c = Client(LServeur.Port(), true);
  {
    auto r = std::make_unique<TRequeteHttp>(*c, u"GET", u"/jamais", false, false, u"HTTP/1.1");
    // The cancellation is queued first and runs from inside Executer's wait. The lambda holds its
    // own reference to the wait object.
    Boucle.Poster([a = Attente] { a->Annuler(); });
    try {
      r->Executer({}, u"", false);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EAbort& e) {
      EXPECT_EQ(S(e.Message()), "Le traitement a été interrompu.");
    }
    r.reset();  // frees the transfer taken back from the session's thread
  }
  // The session goes on serving the other requests.
  auto LAutre = Nouveau<TAttenteRetourAsynchrone>(Boucle);
  TClientHttp c2(LAutre, u"127.0.0.1", LServeur.Port());
  {
    TRequeteHttp r(c2, u"GET", u"/suite", false, false, u"HTTP/1.1");
    r.Executer({}, u"", false);
    EXPECT_EQ(Texte(r.Reponse()), "GET /suite ");
  }
  {
    TRequeteHttp r(c2, u"GET", u"/jamais", false, false, u"HTTP/1.1");
    Boucle.Poster([this] { Boucle.Quitter(); });
    try {
      r.Executer({}, u"", false);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EAbort& e) {
      EXPECT_EQ(S(e.Message()), "Fermeture de l'application en cours");
    }
  }
}

TEST_F(ClientHttp, UneAnnulationQuiCroiseLaFinDuTransfertLibereUneFois) {
  // The answer comes at once: the cancellation meets the completion at any
  // point of the session's thread; either ending is right, the transfer is
  // freed once (the sanitizer checks it).
  TServeurHttpEssai LServeur(Echo);
  // The remainders mix the cases: round 1 cancels from the loop, round 0 from another thread,
  // round 3 from both and round 2 not at all. The capture by value keeps the wait object alive for
  // a message or thread that outlives the request.
  for (int i = 0; i < 30; ++i) {
    auto LAttente = Nouveau<TAttenteRetourAsynchrone>(Boucle);
    TClientHttp c(LAttente, u"127.0.0.1", LServeur.Port());
    auto r = std::make_unique<TRequeteHttp>(c, u"GET", u"/course", false, false, u"HTTP/1.1");
    if (i % 2) Boucle.Poster([LAttente] { LAttente->Annuler(); });
    std::thread LAnnulation;
    if (i % 3 == 0) LAnnulation = std::thread([LAttente] { LAttente->Annuler(); });
    try {
      r->Executer({}, u"", false);
      EXPECT_EQ(Texte(r->Reponse()), "GET /course ");
    } catch (const EAbort& e) {
      EXPECT_EQ(S(e.Message()), "Le traitement a été interrompu.");
    }
    r.reset();
    // Needed before the end of the round: destroying a std::thread that is still joinable
    // terminates the program.
    if (LAnnulation.joinable()) LAnnulation.join();
    // A cancellation posted in this round may not have run if the request ended first; emptying
    // the queue keeps it out of the next round.
    while (Boucle.TraiterMessage()) {
    }
  }
}

TEST_F(ClientHttp, LaFermetureDesSessionsFaitEchouerLesRequetesEnCours) {
  TServeurHttpEssai LServeur(
      [](const TRequeteHttpRecue&) { return TServeurHttpEssai::KSansReponse; });
  auto c = Client(LServeur.Port(), true);
  TRequeteHttp r(*c, u"GET", u"/jamais", false, false, u"HTTP/1.1");
  // The sessions are closed from within the wait of the request they serve. This ending is an
  // error of the client, code 12017, and not the EAbort of a cancelled wait.
  Boucle.Poster([] { TSingletonSessionWinHttp::Finaliser(); });
  try {
    r.Executer({}, u"", false);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), ERROR_WINHTTP_OPERATION_CANCELLED);
  }
  // The closed session refuses new requests; a new connection takes a new one.
  TRequeteHttp r2(*c, u"GET", u"/jamais", false, false, u"HTTP/1.1");
  try {
    r2.Executer({}, u"", false);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), ERROR_WINHTTP_OPERATION_CANCELLED);
  }
  EXPECT_NE(Client(LServeur.Port(), true)->Session(), c->Session());
}

TEST_F(ClientHttp, LesEntetesDe500CaracteresSeLisentVides) {
  TServeurHttpEssai LServeur([](const TRequeteHttpRecue& r) {
    const size_t n = std::stoul(r.Cible.substr(1));
    return TServeurHttpEssai::Reponse(200, "OK", "", {"Server: " + std::string(n, 's')});
  });
  auto c = Client(LServeur.Port(), false);
  // 499 and 500 sit on the two sides of the limit of GetEntete; 20000 is far beyond it. A value
  // too long reads as empty, not cut short.
  for (const auto& [n, LLu] :
       {std::pair{499, true}, std::pair{500, false}, std::pair{20000, false}}) {
    TRequeteHttp r(*c, u"GET", U("/" + std::to_string(n)), false, false, u"HTTP/1.1");
    r.Executer({}, u"", false);
    EXPECT_EQ(r.GetEntete(WINHTTP_QUERY_SERVER).size(), LLu ? size_t(n) : 0u) << n;
    // Empty in the first case too: the block holds "Server: " and 499 letters, 507 characters
    // before any other line is counted.
    EXPECT_TRUE(r.GetEntete(WINHTTP_QUERY_RAW_HEADERS_CRLF).empty());
    // Whole through TousLesEntetesReponse.
    EXPECT_NE(S(r.TousLesEntetesReponse()).find("Server: " + std::string(n, 's') + "\r\n"),
              std::string::npos);
  }
}

TEST_F(ClientHttp, UnProxyHttp10QuiOffreNtlmEstDiagnostique) {
  // The version is found in the Via line, where "(squid/2.6" has its opening bracket; the Server
  // line lacks it. NTLM must be among the offers for the diagnosis to be made.
  const std::string LReponse =
      "HTTP/1.0 407 Proxy Authentication Required\r\nServer: squid/2.6.STABLE21\r\n"
      "Proxy-Authenticate: NTLM\r\nProxy-Authenticate: Basic realm=\"x\"\r\n"
      "Via: 1.0 proxy:3128 (squid/2.6.STABLE21)\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  TServeurHttpEssai LProxy([&](const TRequeteHttpRecue&) { return LReponse; });
  // Neither exception covers "example-host.test", which has a dot and does not end in ".local", so
  // the requests go to the proxy and the client need not resolve the name.
  TSingletonSessionWinHttp::Reinitialiser({WINHTTP_ACCESS_TYPE_NAMED_PROXY,
                                           U("127.0.0.1:" + std::to_string(LProxy.Port())),
                                           u"<local>;*.local"});
  for (bool LAsynchrone : {false, true}) {
    auto c = Client(80, LAsynchrone, u"example-host.test");
    TRequeteHttp r(*c, u"GET", u"/a", false, false, u"HTTP/1.1");
    try {
      r.Executer({}, u"", true);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionWinhttp&) {
      // This handler has to come first, as EExceptionWinhttp derives from Exception and would
      // otherwise be taken for the diagnosis, which is a plain Exception.
      ADD_FAILURE() << "exception générale attendue";
    } catch (const Exception& e) {
      EXPECT_NE(S(e.Message()).find("vous utilisez la version 2.6 de Squid"), std::string::npos)
          << S(e.Message());
      // The message must quote the raw headers; the last two bytes of the response, the line end
      // of the closing blank line, are left out of the comparison.
      EXPECT_NE(S(e.Message()).find(LReponse.substr(0, LReponse.size() - 2)), std::string::npos);
    }
    EXPECT_EQ(S(r.StatutReponse()), "407");
    // Without the check, the 407 is the caller's to read.
    TRequeteHttp s(*c, u"GET", u"/a", false, false, u"HTTP/1.1");
    EXPECT_NO_THROW(s.Executer({}, u"", false));
    EXPECT_EQ(S(s.VersionReponse()), "HTTP/1.0");
  }
  ASSERT_FALSE(LProxy.Requetes().empty());
  EXPECT_EQ(LProxy.Requetes()[0].Cible, "http://example-host.test/a");
}

// Counts the changes of the proxy setting; may fail.
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneReinitWinhttp {
 public:
  TS_CLASSE(TAbonneEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneReinitWinhttp)
  explicit TAbonneEssai(bool AEchouer = false) : TObjetInterfacable(true), FEchouer(AEchouer) {}
  int Appels = 0;
  void SurReinitParamWinhttp() override {
    ++Appels;
    if (FEchouer) throw Exception(u"abonné en échec");
  }

 private:
  bool FEchouer;
};

TEST_F(ClientHttp, UnChangementDeProxyPrevientLesAbonnes) {
  const auto a = Nouveau<TAbonneEssai>();
  const auto b = Nouveau<TAbonneEssai>(true);
  TSingletonSessionWinHttp::AbonnerPourReinit(a);
  TSingletonSessionWinHttp::AbonnerPourReinit(a);
  const TypeInfoProxyHttp LSansProxy{WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""};
  TSingletonSessionWinHttp::Reinitialiser(LSansProxy);
  EXPECT_EQ(a->Appels, 1);
  EXPECT_EQ(TSingletonSessionWinHttp::GetInfoProxy(), LSansProxy);

  // A failing subscriber changes nothing for the caller.
  TSingletonSessionWinHttp::DesabonnerPourReinit(a);
  TSingletonSessionWinHttp::AbonnerPourReinit(b);
  TSingletonSessionWinHttp::AbonnerPourReinit(a);
  const TypeInfoProxyHttp LNomme{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"proxy:3128", u"<local>"};
  EXPECT_NO_THROW(TSingletonSessionWinHttp::Reinitialiser(LNomme));
  // Shows that the failing subscriber was really called, without which the absence of an exception
  // above would prove nothing.
  EXPECT_EQ(b->Appels, 1);
  EXPECT_EQ(TSingletonSessionWinHttp::GetInfoProxy(), LNomme);

  // A setting that cannot be applied is refused before anything changes.
  for (const auto& LFaux : {TypeInfoProxyHttp{2, u"", u""}, TypeInfoProxyHttp{4, u"p:1", u""},
                            TypeInfoProxyHttp{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"  ", u""}}) {
    // Kinds 2 and 4 are unknown, and a named proxy made of blanks counts as one without server;
    // the three must give code 87.
    try {
      TSingletonSessionWinHttp::Reinitialiser(LFaux);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), ERROR_INVALID_PARAMETER);
    }
  }
  EXPECT_EQ(TSingletonSessionWinHttp::GetInfoProxy(), LNomme);
  EXPECT_EQ(b->Appels, 1);
  TSingletonSessionWinHttp::DesabonnerPourReinit(b);
  TSingletonSessionWinHttp::DesabonnerPourReinit(a);
  TSingletonSessionWinHttp::Reinitialiser({});
  EXPECT_EQ(b->Appels, 1);
}

TEST_F(ClientHttp, LaMachineLocaleNePassePasParLeProxyDeLEnvironnement) {
  TServeurHttpEssai LServeur(Echo);
  // A proxy that would swallow every request.
  TServeurHttpEssai LProxy(
      [](const TRequeteHttpRecue&) { return TServeurHttpEssai::Reponse(502, "Bad", ""); });
  const std::string LAdresseProxy = "http://127.0.0.1:" + std::to_string(LProxy.Port());
  // Set for the test, then back to what they were.
  essai::TVariableEnvironnement LMinuscules("http_proxy", LAdresseProxy);
  essai::TVariableEnvironnement LMajuscules("HTTP_PROXY", LAdresseProxy);
  for (const char16_t* LHote : {u"127.0.0.1", u"localhost"}) {
    auto c = Client(LServeur.Port(), false, LHote);
    TRequeteHttp r(*c, u"GET", u"/direct", false, false, u"HTTP/1.1");
    r.Executer({}, u"", false);
    EXPECT_EQ(S(r.StatutReponse()), "200") << S(LHote);
  }
  // The direct route is proved here: a request that went through the proxy would be in its list,
  // and its status would have been 502.
  EXPECT_TRUE(LProxy.Requetes().empty());
}

TEST_F(ClientHttp, LesIdentifiantsNeVontPasEnClairAUneAutreMachine) {
  TServeurHttpEssai LServeur(Echo);
  const UString LAuth = EnteteAuthentificationBasique(DecomposerUrl(u"http://u:p@127.0.0.1/"));
  auto c = Client(LServeur.Port(), false);
  TRequeteHttp r(*c, u"GET", u"/prive", false, false, u"HTTP/1.1");
  r.Executer({}, LAuth, false);
  ASSERT_EQ(LServeur.Requetes().size(), 1u);
  EXPECT_EQ(LServeur.Requetes()[0].Entete("Authorization"), "Basic dTpw");

  // Refused before anything goes out.
  for (const char16_t* LEntete :
       {u"Authorization: Basic dTpw", u"proxy-authorization: Basic dTpw"}) {
    // Port 80 of a server that is not the machine itself, over plain HTTP. The refusal comes from
    // Executer, which must recognise both header names whatever their letter case.
    TClientHttp LDistant(nullptr, u"example-host", 80);
    TRequeteHttp d(LDistant, u"GET", u"/", false, false, u"HTTP/1.1");
    try {
      d.Executer({}, LEntete, false);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(S(e.Message()),
                "Les identifiants ne sont envoyés qu'en https ou à la machine locale "
                "(serveur example-host).");
    }
  }
}

TEST_F(ClientHttp, Redirections) {
  // The port is known only once the server runs, yet its handler needs it: the handler holds a
  // reference, and the value is filled in before the first request.
  uint16_t LPort = 0;
  TServeurHttpEssai LServeur([&LPort](const TRequeteHttpRecue& r) {
    const std::string LIci = "http://127.0.0.1:" + std::to_string(LPort);
    if (r.Cible == "/302")
      return TServeurHttpEssai::Reponse(302, "Found", "", {"Location: /arrivee"});
    if (r.Cible == "/303")
      return TServeurHttpEssai::Reponse(303, "See Other", "", {"Location: " + LIci + "/arrivee"});
    if (r.Cible == "/307")
      return TServeurHttpEssai::Reponse(307, "Temporary", "", {"Location: /arrivee"});
    if (r.Cible == "/boucle")
      return TServeurHttpEssai::Reponse(302, "Found", "", {"Location: /boucle"});
    if (r.Cible == "/ftp")
      return TServeurHttpEssai::Reponse(302, "Found", "x", {"Location: ftp://127.0.0.1/f"});
    if (r.Cible == "/ailleurs")
      return TServeurHttpEssai::Reponse(
          302, "Found", "", {"Location: http://localhost:" + std::to_string(LPort) + "/arrivee"});
    return Echo(r);
  });
  LPort = LServeur.Port();
  struct TCas {
    const char16_t* Methode;
    const char16_t* Chemin;
    const char* Statut;
    const char* Corps;
  };
  for (bool LAsynchrone : {false, true}) {
    auto c = Client(LPort, LAsynchrone);
    // After 302 and 303 a POST arrives as a GET without its body, whence the final blank; 307
    // keeps the method and "corps". The ftp target is not followed, so the caller gets the 302
    // itself with its body "x".
    for (const auto& t : {TCas{u"GET", u"/302", "200", "GET /arrivee "},
                          TCas{u"POST", u"/302", "200", "GET /arrivee "},
                          TCas{u"POST", u"/303", "200", "GET /arrivee "},
                          TCas{u"POST", u"/307", "200", "POST /arrivee corps"},
                          TCas{u"GET", u"/ftp", "302", "x"}}) {
      TRequeteHttp r(*c, t.Methode, t.Chemin, false, false, u"HTTP/1.1");
      r.Executer(UStringView(t.Methode) == u"POST" ? Octets("corps") : std::vector<uint8_t>{}, u"",
                 false);
      EXPECT_EQ(S(r.StatutReponse()), t.Statut) << S(t.Chemin) << LAsynchrone;
      EXPECT_EQ(Texte(r.Reponse()), t.Corps) << S(t.Chemin) << LAsynchrone;
    }
    // The target redirects to itself without end, so the client has to give up by a limit of its
    // own; it reports code 12156.
    TRequeteHttp r(*c, u"GET", u"/boucle", false, false, u"HTTP/1.1");
    try {
      r.Executer({}, u"", false);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), ERROR_WINHTTP_REDIRECT_FAILED);
    }
  }
  // Credentials stay with their server.
  auto c = Client(LPort, false);
  TRequeteHttp r(*c, u"GET", u"/ailleurs", false, false, u"HTTP/1.1");
  r.Executer({}, u"Authorization: Basic dTpw\r\nX-Autre: 1", false);
  const auto LRecues = LServeur.Requetes();
  ASSERT_GE(LRecues.size(), 2u);
  EXPECT_EQ(LRecues[LRecues.size() - 2].Entete("Authorization"), "Basic dTpw");
  EXPECT_FALSE(LRecues.back().AEntete("Authorization"));
  EXPECT_EQ(LRecues.back().Entete("X-Autre"), "1");
}

TEST_F(ClientHttp, CookiesDeLaSession) {
  // The body repeats the Cookie header received and the response sets jeton to the number in the
  // target, so a body shows what the earlier responses left in the session.
  TServeurHttpEssai LServeur([](const TRequeteHttpRecue& r) {
    return TServeurHttpEssai::Reponse(200, "OK", r.Entete("Cookie"),
                                      {"Set-Cookie: jeton=" + r.Cible.substr(1)});
  });
  auto c = Client(LServeur.Port(), false);
  TRequeteHttp r1(*c, u"GET", u"/1", false, false, u"HTTP/1.1");
  r1.Executer({}, u"", false);
  EXPECT_EQ(Texte(r1.Reponse()), "");
  TRequeteHttp r2(*c, u"GET", u"/2", false, false, u"HTTP/1.1");
  r2.Executer({}, u"", false);
  EXPECT_EQ(Texte(r2.Reponse()), "jeton=1");
  // Without cookies: none sent, none kept.
  TRequeteHttp r3(*c, u"GET", u"/3", false, false, u"HTTP/1.1");
  r3.DesactiverCookies();
  r3.Executer({}, u"", false);
  EXPECT_EQ(Texte(r3.Reponse()), "");
  TRequeteHttp r4(*c, u"GET", u"/4", false, false, u"HTTP/1.1");
  r4.Executer({}, u"", false);
  // Still the value of the second response: the third neither stored its jeton=3 nor removed the
  // cookie already kept.
  EXPECT_EQ(Texte(r4.Reponse()), "jeton=2");
}

// A port of 127.0.0.1 on which nobody listens.
uint16_t PortFerme() {
  // Binding with port 0 lets the system choose a free port, getsockname reads it back, and the
  // close leaves it without listener, so a connection is refused.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof(a);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

TEST_F(ClientHttp, ReponsesCasseesEtServeursAbsents) {
  const std::string LGrand(100, 'x');
  TServeurHttpEssai LServeur([&](const TRequeteHttpRecue& r) -> std::string {
    if (r.Cible == "/rien") return "";
    if (r.Cible == "/ligne") return "FOO BAR\r\n\r\n";
    if (r.Cible == "/grand") return TServeurHttpEssai::Reponse(200, "OK", LGrand);
    // Chunked, so no Content-Length announces the size and the limit has to act while the body
    // arrives. The chunk length 64 is hexadecimal: 100 bytes.
    if (r.Cible == "/morceaux")
      return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n64\r\n" +
             LGrand + "\r\n0\r\n\r\n";
    // Announces 8 bytes and sends 3; both are under the limit of 10, so the failure is the early
    // end and not the size.
    if (r.Cible == "/coupe")
      return "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\nabc";
    if (r.Cible == "/entetes") {
      std::string LEntetes = "HTTP/1.1 200 OK\r\n";
      for (int i = 0; i < 2000; ++i)
        LEntetes += "X-" + std::to_string(i) + ": " + std::string(1000, 'b') + "\r\n";
      return LEntetes + "Connection: close\r\n\r\n";
    }
    return TServeurHttpEssai::KSansReponse;
  });
  TSingletonSessionWinHttp::SetTailleMaximaleReponse(10);
  struct TCas {
    uint16_t Port;
    const char16_t* Chemin;
    uint32_t Code;  // 0: the size message
  };
  for (bool LAsynchrone : {false, true}) {
    for (const auto& t :
         {TCas{LServeur.Port(), u"/rien", ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
          TCas{LServeur.Port(), u"/ligne", ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
          TCas{LServeur.Port(), u"/grand", 0}, TCas{LServeur.Port(), u"/morceaux", 0},
          TCas{LServeur.Port(), u"/coupe", ERROR_WINHTTP_CONNECTION_ERROR},
          TCas{LServeur.Port(), u"/entetes", ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
          TCas{PortFerme(), u"/", ERROR_WINHTTP_CANNOT_CONNECT},
          TCas{LServeur.Port(), u"/muet", ERROR_WINHTTP_TIMEOUT}}) {
      SCOPED_TRACE(S(t.Chemin));
      auto c = Client(t.Port, LAsynchrone);
      TRequeteHttp r(*c, u"GET", t.Chemin, false, false, u"HTTP/1.1");
      // Only the silent server waits out the short time-out: the others
      // answer, however loaded the machine.
      const bool LMuet = t.Code == ERROR_WINHTTP_TIMEOUT;
      r.AffecterTimeOuts(0, 2000, LMuet ? 1000 : 15000, LMuet ? 1000 : 15000);
      try {
        r.Executer({}, u"", false);
        ADD_FAILURE() << "pas d'exception";
      } catch (const EExceptionWinhttp& e) {
        if (t.Code == 0) {
          EXPECT_EQ(S(e.Message()),
                    "La réponse http dépasse la taille maximale autorisée (10 octets).");
        } else {
          EXPECT_EQ(e.Code(), t.Code) << S(e.Message());
        }
      }
    }
  }
}

TEST_F(ClientHttp, ParametresRefuses) {
  // Nothing needs to listen on port 1: the refusals come from the constructors or from Executer
  // before it connects, as code 12153 and not 12029 shows.
  TClientHttp c(nullptr, u"127.0.0.1", 1);
  for (const char16_t* LMethode : {u"", u"GE T", u"GET\r\n"}) {
    try {
      TRequeteHttp r(c, LMethode, u"/", false, false, u"HTTP/1.1");
      ADD_FAILURE() << S(LMethode);
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), ERROR_INVALID_PARAMETER);
    }
  }
  EXPECT_THROW(TRequeteHttp(c, u"GET", u"/", false, false, u"HTTP/2"), EExceptionWinhttp);
  for (const char16_t* LServeur : {u"", u"a/b", u"a b", u"a\r\nb"})
    EXPECT_THROW(TClientHttp(nullptr, LServeur, 80), EExceptionWinhttp) << S(LServeur);
  // A lone line feed or carriage return is refused rather than taken for a line end; otherwise
  // "Injecte: c" would become a header of its own. The others have no colon, no name, or a blank
  // in the name.
  for (const char16_t* LEntetes :
       {u"Sans deux points", u"A: b\nInjecte: c", u"A: b\rc", u": vide", u"A b: c"}) {
    TRequeteHttp r(c, u"GET", u"/", false, false, u"HTTP/1.1");
    try {
      r.Executer({}, LEntetes, false);
      ADD_FAILURE() << S(LEntetes);
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), ERROR_WINHTTP_INVALID_HEADER) << S(LEntetes);
    }
  }
}

TEST(ProxyDeRequete, ChoixSelonLeReglage) {
  struct TCas {
    TypeInfoProxyHttp Info;
    const char16_t* Hote;
    bool Https;
    TypeChoixProxy Choix;
    const char* Serveur;
    const char* Sans;
  };
  using enum TypeChoixProxy;
  const TypeInfoProxyHttp LNomme{3, u"p:3128", u"*.ecole.fr; intranet ;10.1.*;<local>"};
  // A list with schemes gives the entry of the request's scheme, in any letter case, and no proxy
  // when that scheme is missing; without schemes the first entry serves. The machine itself goes
  // direct under each setting tried.
  for (const auto& c : {
           TCas{{}, u"srv.example", false, cpEnvironnement, "", ""},
           TCas{{}, u"127.0.0.1", false, cpAucun, "", ""},
           TCas{{}, u"localhost", true, cpAucun, "", ""},
           TCas{{1, u"p:1", u""}, u"srv.example", false, cpAucun, "", ""},
           TCas{LNomme, u"srv.example", false, cpServeur, "p:3128",
                ".ecole.fr,intranet,10.1.0.0/16"},
           TCas{LNomme, u"[::1]", false, cpAucun, "", ""},
           TCas{LNomme, u"serveur", false, cpAucun, "", ""},  // <local>: a name without a dot
           TCas{{3, u"http=h:80;https=s:443", u""}, u"a.b", true, cpServeur, "s:443", ""},
           TCas{{3, u"HTTP=h:80 https=s:443", u""}, u"a.b", false, cpServeur, "h:80", ""},
           TCas{{3, u"https=s:443", u""}, u"a.b", false, cpAucun, "", ""},
           TCas{{3, u"a:1;b:2", u"1.2.3.*;*"}, u"a.b", false, cpServeur, "a:1", "1.2.3.0/24,*"},
       }) {
    const TypeProxyRequete r = ProxyDeRequete(c.Info, c.Hote, c.Https);
    EXPECT_EQ(r.Choix, c.Choix) << S(c.Hote) << " " << S(c.Info.ServeurProxy);
    if (c.Choix != cpServeur) continue;
    EXPECT_EQ(r.Serveur, c.Serveur);
    EXPECT_EQ(r.SansProxyPour, c.Sans);
  }
}

}  // namespace clienthttp_test
}  // namespace tessaron
