// The listener over real loopback sockets: clients on threads of their own,
// the test's main thread pumping its loop and the server's idle pass. Every
// wait is bounded (a failing test fails, never hangs); nothing sleeps.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "database/OptionsLibrairies.h"
#include "essais/HorlogeEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "web/ServeurHttp.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using essai::Executer;
using essai::TClient;

// Stands in for a real application server: it counts the callbacks it receives, lets a test
// replace their work through two hooks, and tallies exchanges created against exchanges released.
// The fixture below starts it, and client threads send it requests over loopback. VerifierEntetes
// and then TraiterRequete run while Pomper turns the loop on the main thread. Tests therefore
// change hooks and read the plain counters from that thread without a lock.
class TServeurEssai : public TServeurHttp {
 public:
  TS_CLASSE(TServeurEssai, TServeurHttp)
  TServeurEssai(UStringView APrefixe, TEcrivainTraces AEcrivain)
      : TServeurHttp(APrefixe, u"Tessaron essai", dsiIdle, psiIndifferent, false,
                     std::move(AEcrivain)) {}
  // SurEntetes adds to the header step; a status set there ends the request before its body is
  // read. SurRequete replaces the default answer entirely, so a hook must set its own status.
  std::function<void(TEchangeServeurHttp&)> SurEntetes;
  std::function<void(TEchangeServeurHttp&)> SurRequete;
  int Entetes = 0;
  int Requetes = 0;

  // Exchanges are created while the main thread is not pumping, as the stop test relies on, so the
  // tally is atomic, unlike Entetes and Requetes.
  IPtr<TEchangeServeurHttp> CreerEchange() override {
    ++FCrees;
    return TServeurHttp::CreerEchange();
  }
  void LibererEchange(const IPtr<TEchangeServeurHttp>&) override { ++FLiberes; }
  // Created minus released. The two loads are separate, so the figure is exact only once traffic
  // has settled; hence the tests that poll it down to 0.
  int Vivantes() const { return FCrees - FLiberes; }

 protected:
  void VerifierEntetes(TEchangeServeurHttp& e) override {
    ++Entetes;
    if (SurEntetes) SurEntetes(e);
  }
  void TraiterRequete(TEchangeServeurHttp& e) override {
    ++Requetes;
    if (SurRequete) {
      SurRequete(e);
      return;
    }
    // The default answer echoes the body's size: "corps:0" for a GET, which is 7 bytes long.
    e.SetStatutReponse(200, u"OK");
    e.SetCorpsReponse("corps:" + std::to_string(e.Corps().size()), u"text/plain");
  }

 private:
  std::atomic<int> FCrees{0};
  std::atomic<int> FLiberes{0};
};

class ServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The empty timer gives AttendreMessage a regular wake-up, so Pomper gets to check its
    // condition and its deadline again even when nothing else is posted.
    FTimer = FBoucle.CreerTimer(10, [] {});
  }
  void TearDown() override {
    // S is null if the test created no server. Closing happens here, while the whole fixture still
    // exists: Traces, which the trace writer appends to, is destroyed before S.
    if (S) S->Fermer();
    FBoucle.LibererTimer(FTimer);
  }

  // A server on a port of the system's choice, listening once this returns.
  void Demarrer(UStringView APrefixe = u"http://127.0.0.1:0/essai/",
                const TypeReglagesServeurHttp& r = {}) {
    S = Nouveau<TServeurEssai>(APrefixe, [this](const UString& l) { Traces.push_back(l); });
    // Settings and listeners go in before activation, so the start itself already sees them.
    S->SetReglages(r);
    S->AjouterEcouteurActivation([this] { ++Activations; });
    S->SetServiceActif(true);
    // The second test ends the wait early when the start fails, instead of using up the 10
    // seconds. ASSERT_TRUE leaves only this helper, not the test that called it.
    ASSERT_TRUE(Pomper([&] { return S->PortEcoute() != 0 || !S->GetServiceActif(); }));
    Port = S->PortEcoute();
  }

  // Runs the loop and the server's idle pass until ACondition holds (10 s at most).
  bool Pomper(const std::function<bool()>& ACondition) {
    // The deadline uses steady_clock directly, so a test that substitutes the clock cannot stretch
    // or freeze it.
    const auto LFin = std::chrono::steady_clock::now() + 10s;
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > LFin) return false;
      // One turn waits for a message, drains the queue, then makes one idle pass. A condition that
      // already holds on entry returns true without any turn.
      FBoucle.AttendreMessage();
      while (FBoucle.TraiterMessage()) {
      }
      // EntrerInvocation may refuse, in which case this pass is skipped; SortirInvocation is owed
      // only after it accepted.
      if (S && S->EntrerInvocation()) {
        S->Invoquer();
        S->SortirInvocation();
      }
    }
    return true;
  }

  template <class F>
  auto Servi(F AClient) {
    // The client blocks on its socket, so it needs a thread of its own: on this one, the callbacks
    // that produce its answer would not run. After a time-out get() still waits for the thread, so
    // AClient must end by itself.
    auto f = std::async(std::launch::async, AClient);
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  }

  // Each line in AEntetes must carry its own \r\n. Content-Length is added only for a non-empty
  // ACorps, so a caller can leave the body empty and announce a false length, or chunked coding,
  // through AEntetes.
  std::string Requete(std::string_view AMethode, std::string_view ACible,
                      std::string_view ACorps = {}, std::string_view AEntetes = {}) {
    std::string r =
        std::string(AMethode) + " " + std::string(ACible) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    r += AEntetes;
    if (!ACorps.empty()) r += "Content-Length: " + std::to_string(ACorps.size()) + "\r\n";
    return r + "\r\n" + std::string(ACorps);
  }

  // One request, from ASource (127.0.0.x) when given.
  std::string UnAppel(const std::string& ARequete, const char* ASource = nullptr) {
    // Port is copied into the lambda, so the client thread does not read the fixture's field.
    return Servi([&, p = Port] {
      TClient c(p, false, ASource);
      c.Envoyer(ARequete);
      return c.Lire();
    });
  }

  bool Trace(std::u16string_view ALigne) const {
    // The whole line must match; part of a trace is not enough.
    return std::count(Traces.begin(), Traces.end(), ALigne) > 0;
  }

  // The loop is given the real clock explicitly, so its wake-up timer does not depend on the clock
  // that the deferred-answer test substitutes.
  TBoucleMessages FBoucle{HorlogeReelle()};
  TBoucleMessages::TIdTimer FTimer = 0;
  IPtr<TServeurEssai> S;
  uint16_t Port = 0;
  int Activations = 0;
  std::vector<UString> Traces;
};

TEST_F(ServeurHttp, GetPostHeadEtKeepAlive) {
  Demarrer();
  const std::string g = UnAppel(Requete("GET", "/essai/page?x=1"));
  EXPECT_EQ(g.substr(0, 15), "HTTP/1.1 200 OK") << g;
  EXPECT_NE(g.find("Server: Tessaron essai\r\n"), std::string::npos);
  EXPECT_NE(g.find("\r\nDate: "), std::string::npos);
  EXPECT_NE(g.find("corps:0"), std::string::npos);
  EXPECT_EQ(S->Entetes, 1);
  EXPECT_EQ(S->Requetes, 1);
  EXPECT_EQ(S->Compteurs()->MorceauxCorpsLus, 0u);  // a GET has no body to read
  EXPECT_TRUE(Trace(u"Requête entrante - Entêtes disponibles"));
  // Traces reach the writer at the idle pass after the listener wrote them.
  EXPECT_TRUE(Pomper([&] { return Trace(u"Réponse prête à être envoyée"); }));

  // 100 KiB, whole, with Content-Length and chunked.
  std::string LCorps(100 * 1024, 'a');
  // The repeating alphabet makes a misplaced piece visible: byte 30,000 is 'w', since 30,000 % 26
  // is 22, whereas a body of identical letters would compare equal in any order.
  for (size_t i = 0; i < LCorps.size(); ++i) LCorps[i] = static_cast<char>('a' + i % 26);
  std::string LRecu;
  S->SurRequete = [&](TEchangeServeurHttp& e) {
    // The body is copied into a string because the exchange is released once its answer is sent,
    // before the comparison below.
    LRecu = std::string(e.Corps());
    e.SetStatutReponse(200, u"OK");
  };
  UnAppel(Requete("POST", "/essai/envoi", LCorps, "Expect: 100-continue\r\n"));
  EXPECT_EQ(LRecu, LCorps);
  // A lower bound, not an exact count, because the way the 102,400 bytes are split between reads
  // can vary.
  EXPECT_GE(S->Compteurs()->MorceauxCorpsLus, 7u);
  std::string LMorceaux;
  // Cuts the body into three chunks of 30,000 bytes and one of 12,400, each preceded by its size
  // in hexadecimal: "7530" three times, then "3070".
  for (size_t i = 0; i < LCorps.size(); i += 30000) {
    const std::string m = LCorps.substr(i, 30000);
    char t[16];
    std::snprintf(t, sizeof t, "%zx\r\n", m.size());
    LMorceaux += t + m + "\r\n";
  }
  // Without this, the comparison after the chunked request could pass on the body left by the
  // previous one.
  LRecu.clear();
  // The body argument stays empty so that Requete adds no Content-Length, which may not accompany
  // chunked coding; the chunks follow the blank line, and the zero-sized one ends them.
  UnAppel(Requete("POST", "/essai/envoi", {}, "Transfer-Encoding: chunked\r\n") + LMorceaux +
          "0\r\n\r\n");
  EXPECT_EQ(LRecu, LCorps);

  // HEAD: the length, no body; then 100 requests on one connection.
  S->SurRequete = nullptr;
  const uint64_t LAvant = S->Compteurs()->ConnexionsAcceptees;
  const int LReponses = Servi([&, p = Port] {
    TClient c(p);
    c.Envoyer(Requete("HEAD", "/essai/h"));
    const std::string h = c.Lire(true);
    // A HEAD answer announces the 7 bytes of "corps:0" without sending them. The -1 makes a
    // failure here distinct from a short count of GET answers.
    if (h.find("Content-Length: 7") == std::string::npos || h.find("corps") != std::string::npos)
      return -1;
    int n = 0;
    for (int i = 0; i < 100; ++i) {
      c.Envoyer(Requete("GET", "/essai/k"));
      if (c.Lire().find("corps:0") != std::string::npos) ++n;
    }
    return n;
  });
  EXPECT_EQ(LReponses, 100);
  // The HEAD and the 100 GETs, 101 requests in all, used a single accepted connection.
  EXPECT_EQ(S->Compteurs()->ConnexionsAcceptees, LAvant + 1);
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));  // released once sent
  EXPECT_EQ(Activations, 1);
}

TEST_F(ServeurHttp, StatutDesEntetesEnvoyeSansLireLeCorps) {
  Demarrer();
  const struct {
    uint16_t Statut;
    const char* Debut;
  } KCas[] = {{404, "HTTP/1.1 404 "}, {301, "HTTP/1.1 301 "}};
  for (const auto& c : KCas) {
    S->SurEntetes = [&](TEchangeServeurHttp& e) {
      // The reason phrase is left empty, and the check below compares only the 13 characters up to
      // the space after the code, so the phrase the server sends does not matter.
      e.SetStatutReponse(c.Statut, u"");
      if (c.Statut == 301) e.SetEnteteReponse(HttpHeaderLocation, u"/ailleurs");
    };
    const int LRequetes = S->Requetes;
    const std::string r = Servi([&, p = Port] {
      TClient k(p);
      // A million bytes are announced and none sent, so a server that waited for the body could
      // not answer.
      k.Envoyer(Requete("POST", "/essai/x", {}, "Content-Length: 1000000\r\n"));
      std::string s = k.Lire();
      // The connection must close after the answer: the announced body is still outstanding, and
      // later bytes could not be told from a new request. The substitute text makes the prefix
      // check fail if it stays open.
      return k.FermeParServeur() ? s : std::string("pas fermé");
    });
    EXPECT_EQ(r.substr(0, 13), c.Debut) << r;
    EXPECT_EQ(S->Requetes, LRequetes);
    EXPECT_EQ(S->Compteurs()->MorceauxCorpsLus, 0u);
  }
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));  // released once sent
}

// Each hostile or broken request costs its own connection only: the layer
// answers it alone (or closes it) and a good client is served after it.
TEST_F(ServeurHttp, RequetesMalFormeesCoutentLeurConnexion) {
  Demarrer();
  // 70,000 bytes exceed the header limit, while the 20,000 used at the end of this test fit within
  // it.
  const std::string LGrand(70000, 'x');
  const struct {
    const char* Nom;
    std::string Octets;
    const char* Attendu;  // the start of the layer's answer; "" for a plain close
  } KCas[] = {
      {"ligne", "GET /essai/ HTTP/1.1 en trop\r\nHost: a\r\n\r\n", "HTTP/1.1 400 "},
      {"methode", "G@T /essai/ HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 400 "},
      {"entete", "GET /essai/ HTTP/1.1\r\nHost: a\r\nSans deux points\r\n\r\n", "HTTP/1.1 400 "},
      {"hote", "GET /essai/ HTTP/1.1\r\nHost: a b:80\r\n\r\n", "HTTP/1.1 400 "},
      {"port", "GET /essai/ HTTP/1.1\r\nHost: a:99999\r\n\r\n", "HTTP/1.1 400 "},
      {"sans hote", "GET /essai/ HTTP/1.1\r\n\r\n", "HTTP/1.1 400 "},
      {"trop long", "GET /essai/ HTTP/1.1\r\nHost: a\r\nX-Grand: " + LGrand + "\r\n\r\n",
       "HTTP/1.1 400 "},
      {"morceau", "POST /essai/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
       "HTTP/1.1 400 "},
      // The shapes of request smuggling.
      {"deux hôtes", "GET /essai/ HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", "HTTP/1.1 400 "},
      {"codages",
       "POST /essai/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked, identity\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 400 "},
      {"deux codages",
       "POST /essai/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: "
       "chunked\r\n\r\n",
       "HTTP/1.1 400 "},
      {"codage et longueur",
       "POST /essai/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\nContent-Length: "
       "5\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 400 "},
      {"hors préfixe", "GET /autre/ HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
       "HTTP/1.1 404 "},
      {"coupé", "GET /essai/ HTTP/1.1\r\nHos", ""},
  };
  for (const auto& c : KCas) {
    const std::string r = Servi([&, p = Port] {
      TClient k(p);
      k.Envoyer(c.Octets);
      // The cut-off case expects no answer, so the client resets its connection in the middle of a
      // header name instead of reading.
      if (*c.Attendu == 0) k.Reinitialiser();
      return *c.Attendu ? k.Lire() : std::string();
    });
    EXPECT_EQ(r.substr(0, std::strlen(c.Attendu)), c.Attendu) << c.Nom << ": " << r.substr(0, 40);
    // A fresh connection after each case shows that the damage stayed with the bad one.
    EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok")).substr(0, 15), "HTTP/1.1 200 OK") << c.Nom;
  }
  // Each case is followed by one good request, so the handler ran once per case; a bad request
  // reaching it would raise the count.
  EXPECT_EQ(S->Requetes, static_cast<int>(std::size(KCas)));  // the good ones only
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));    // released once sent

  // Headers over 16,384 bytes and within the limit: served after one growth.
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/", {}, "X-Long: " + std::string(20000, 'y') + "\r\n"))
                .substr(0, 15),
            "HTTP/1.1 200 OK");
  EXPECT_TRUE(Pomper([&] { return Trace(u"Réponse prête à être envoyée"); }));
  // Exactly one growth line in the whole test: the 20,000-byte header caused it, and the refused
  // 70,000-byte one left none.
  EXPECT_EQ(std::count(Traces.begin(), Traces.end(), u"Requête entrante - Buffer agrandi"), 1);
}

TEST_F(ServeurHttp, ClientLentOuCoupeNeBloquePersonne) {
  TypeReglagesServeurHttp r;
  // Short, so that the test soon sees the slow connection closed.
  r.DelaiEntetes = 300;
  Demarrer(u"http://127.0.0.1:0/essai/", r);
  // A slowloris header holds its connection; others are served meanwhile,
  // and the header time-out closes it.
  TClient LLent(Port);
  // With no blank line at the end, the headers stay incomplete and the request cannot be
  // dispatched.
  LLent.Envoyer("GET /essai/ HTTP/1.1\r\nHost: a\r\nX-Un: ");
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok")).substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_TRUE(Servi([&] { return LLent.FermeParServeur(); }));

  // A client resetting mid-body: its exchange is released, the next is served.
  const int LRequetes = S->Requetes;
  Servi([&, p = Port] {
    TClient k(p);
    // Only 5,000 of the 100,000 announced bytes are sent before the reset, so the exchange is
    // abandoned while its body is being read.
    k.Envoyer(Requete("POST", "/essai/", {}, "Content-Length: 100000\r\n") +
              std::string(5000, 'z'));
    k.Reinitialiser();
    return 0;
  });
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok")).substr(0, 15), "HTTP/1.1 200 OK");
  // Only the good request reached the handler; the interrupted one was dropped before it.
  EXPECT_EQ(S->Requetes, LRequetes + 1);
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));
}

// A class's worth of browsers at once, each from an address of its own and
// keeping its connection for a few requests: every one answered, every
// exchange released. Run under ThreadSanitizer with the web's tests.
TEST_F(ServeurHttp, TrenteDeuxNavigateursEnsembleSontTousServis) {
  constexpr int KClients = 32, KRequetes = 5;
  Demarrer();
  // A rendezvous: no client sends until all 32 have got past creating their connection, so the
  // requests really overlap.
  std::atomic<int> LPrets{0};
  std::vector<std::future<int>> LClients;
  for (int k = 0; k < KClients; ++k)
    LClients.push_back(std::async(std::launch::async, [&, k, p = Port] {
      const std::string LSource = "127.0.0." + std::to_string(k + 2);
      TClient c(p, false, LSource.c_str());
      ++LPrets;
      while (LPrets < KClients) std::this_thread::yield();
      int n = 0;
      for (int i = 0; i < KRequetes; ++i) {
        // Requete touches no member of the fixture, so the 32 threads can call it at the same
        // time.
        c.Envoyer(Requete("GET", "/essai/page?k=" + std::to_string(k)));
        if (c.Lire().substr(0, 15) == "HTTP/1.1 200 OK") ++n;
      }
      return n;
    }));
  // Servi follows one client only, so the main thread pumps here until all the futures are ready;
  // get() then returns at once.
  EXPECT_TRUE(Pomper([&] {
    return std::all_of(LClients.begin(), LClients.end(), [](const std::future<int>& f) {
      return f.wait_for(0s) == std::future_status::ready;
    });
  }));
  int LServis = 0;
  for (auto& f : LClients) LServis += f.get();
  EXPECT_EQ(LServis, KClients * KRequetes);
  EXPECT_EQ(S->Requetes, KClients * KRequetes);
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));
}

TEST_F(ServeurHttp, LimitesEtReglagesDeLaCouche) {
  TypeReglagesServeurHttp r;
  r.NombreConnexionsMax = 1;
  r.TailleMaxCorps = 10;
  // This option is shared by the whole process. It is off only while the server starts, then put
  // back before any request, so other tests keep their setting; the "Connection: close" checks
  // show that the server retains the value it started with.
  const bool LKeepAlive = OptionsLibrairies().serveurhttp.ActiverKeepAlive;
  OptionsLibrairies().serveurhttp.ActiverKeepAlive = false;
  Demarrer(u"http://+:0/essai/", r);
  OptionsLibrairies().serveurhttp.ActiverKeepAlive = LKeepAlive;
  // "+" listens on every address, IPv4 and IPv6.
  for (bool LIPv6 : {false, true}) {
    const auto LReponse = Servi([&, p = Port] {
      TClient k(p, LIPv6);
      // A machine without IPv6 is not a failure: the marker makes the loop skip that round.
      if (!k.Connecte) return std::string("IPv6 absent");
      k.Envoyer(Requete("GET", "/essai/"));
      std::string s = k.Lire();
      return k.FermeParServeur() ? s : std::string("pas fermé");  // keep-alive off
    });
    if (LIPv6 && LReponse == "IPv6 absent") continue;
    EXPECT_EQ(LReponse.substr(0, 15), "HTTP/1.1 200 OK") << LIPv6;
    EXPECT_NE(LReponse.find("Connection: close"), std::string::npos);
  }
  // Over the body limit: 413, the handler not called.
  const int LRequetes = S->Requetes;
  // 11 bytes against a limit of 10, the smallest body that must be refused.
  EXPECT_EQ(UnAppel(Requete("POST", "/essai/", std::string(11, 'b'))).substr(0, 13),
            "HTTP/1.1 413 ");
  EXPECT_EQ(S->Requetes, LRequetes);
  // Over the connection limit: 503 to another host while the first
  // connection lasts; this machine (127.0.0.1) is still served.
  TClient LPremier(Port, false, "127.0.0.2");
  // The request lacks its final blank line, which keeps the connection open and occupies the
  // single place.
  LPremier.Envoyer("GET /essai/ HTTP/1.1\r\n");
  // The count must reach exactly 1 before the next client connects, otherwise the 503 would depend
  // on timing.
  EXPECT_TRUE(Pomper([&] { return S->Compteurs()->ConnexionsOuvertes == 1; }));
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/"), "127.0.0.3").substr(0, 13), "HTTP/1.1 503 ");
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/"), "127.0.0.1").substr(0, 15), "HTTP/1.1 200 OK");
  // Completing the request shows that a connection admitted before the limit was reached is still
  // served normally.
  LPremier.Envoyer("Host: a\r\n\r\n");
  EXPECT_EQ(Servi([&] { return LPremier.Lire(); }).substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_TRUE(Pomper([&] { return S->Vivantes() == 0; }));
}

// One address holds at most its share of connections: beyond it, 503; other
// addresses and this machine are served; a connection that sends nothing
// goes after the first request's deadline.
TEST_F(ServeurHttp, ConnexionsParAdresseBornees) {
  TypeReglagesServeurHttp r;
  r.NombreConnexionsParAdresseMax = 3;
  // The delay has to outlast the 503 check below, which needs the three silent connections still
  // open, yet be short enough for their closure to be awaited.
  r.DelaiPremiereRequete = 300;
  Demarrer(u"http://127.0.0.1:0/essai/", r);
  // The clients are kept in the vector so that their connections stay open until the server closes
  // them.
  std::vector<std::unique_ptr<TClient>> LMuets;
  for (int i = 0; i < 3; ++i) {
    LMuets.push_back(std::make_unique<TClient>(Port, false, "127.0.0.2"));
    ASSERT_TRUE(LMuets.back()->Connecte);
  }
  EXPECT_TRUE(Pomper([&] { return S->Compteurs()->ConnexionsOuvertes == 3; }));
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/"), "127.0.0.2").substr(0, 13), "HTTP/1.1 503 ");
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok"), "127.0.0.3").substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok"), "127.0.0.1").substr(0, 15), "HTTP/1.1 200 OK");
  // The silent ones are let go, and their address is served again.
  for (auto& m : LMuets) EXPECT_TRUE(Servi([&] { return m->FermeParServeur(); }));
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/ok"), "127.0.0.2").substr(0, 15), "HTTP/1.1 200 OK");
}

TEST_F(ServeurHttp, ExceptionsDesTraitementsDonnentLaPage500) {
  Demarrer();
  // Three kinds of exception: a standard one, whose angle brackets must come out escaped in the
  // page; the library's own, whose text must come out in UTF-8; and a plain int, which has no text
  // and leaves an empty paragraph. The "échec" literal is split because a hexadecimal escape would
  // otherwise take the following "c" as one more digit.
  const struct {
    const char* Nom;
    std::function<void()> Lever;
    const char* Message;
  } KCas[] = {
      {"std", [] { throw std::runtime_error("panne <ici>"); }, "panne &lt;ici&gt;"},
      {"Exception", [] { throw Exception(u"échec"); },
       "\xC3\xA9"
       "chec"},
      {"autre", [] { throw 42; }, "<p></p>"},
  };
  for (const auto& c : KCas) {
    S->SurRequete = [&](TEchangeServeurHttp&) { c.Lever(); };
    const std::string r = UnAppel(Requete("GET", "/essai/"));
    EXPECT_EQ(r.substr(0, 13), "HTTP/1.1 500 ") << c.Nom;
    EXPECT_NE(r.find(c.Message), std::string::npos) << c.Nom << r;
  }
  S->SurRequete = nullptr;
  // The same server answers normally again, so the exceptions did not stop it.
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/")).substr(0, 15), "HTTP/1.1 200 OK");
}

TEST_F(ServeurHttp, PortOccupeEtPrefixeEnDouble) {
  // A port held by another socket.
  const int LAutre = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(LAutre, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(LAutre, 1), 0);
  socklen_t l = sizeof a;
  ::getsockname(LAutre, reinterpret_cast<sockaddr*>(&a), &l);
  const UString LPrefixe = u"http://127.0.0.1:" + U(std::to_string(ntohs(a.sin_port))) + u"/essai/";

  // The server is built by hand rather than through Demarrer, because this start must fail and its
  // error listener has to be in place first.
  S = Nouveau<TServeurEssai>(LPrefixe, nullptr);
  std::vector<UString> LMessages;
  int LActivations = 0;
  S->AjouterEcouteurException([&](const UString& m) { LMessages.push_back(m); });
  S->AjouterEcouteurActivation([&] { ++LActivations; });
  S->SetServiceActif(true);
  ASSERT_TRUE(Pomper([&] { return !LMessages.empty(); }));
  ::close(LAutre);
  // 0x20 is 32, the code that EADDRINUSE maps to. The two full stops are intended: one belongs to
  // the system text, the other is added by the exception.
  EXPECT_EQ(LMessages[0],
            u"Arrêt du serveur HTTP (0x00000020) : Le processus ne peut pas accéder au fichier car "
            u"ce fichier est utilisé par un autre processus..\r\nLes raisons possibles sont :\r\n"
            u"- Le préfixe d'URL " +
                LPrefixe +
                u" n'est pas réservé ou vous n'avez pas les droits nécessaires\r\n"
                u"- Une autre application écoute actuellement sur la même adresse");
  EXPECT_FALSE(S->GetServiceActif());
  EXPECT_EQ(LActivations, 0);
  // Demarrer replaces S, so the failed server is closed first.
  S->Fermer();

  // The same prefix twice in this process.
  Demarrer();
  const UString LDouble = u"http://127.0.0.1:" + U(std::to_string(Port)) + u"/essai/";
  auto LSecond = Nouveau<TServeurEssai>(LDouble, nullptr);
  std::vector<UString> LMessages2;
  LSecond->AjouterEcouteurException([&](const UString& m) { LMessages2.push_back(m); });
  LSecond->SetServiceActif(true);
  // Pomper makes the idle pass for S only, so the condition itself makes the one for LSecond;
  // without it the error might not be delivered.
  ASSERT_TRUE(Pomper([&] {
    if (LSecond->EntrerInvocation()) {
      LSecond->Invoquer();
      LSecond->SortirInvocation();
    }
    return !LMessages2.empty();
  }));
  // 0xB7 is 183, the code for EEXIST, so a duplicate prefix is told apart from a port held by
  // another socket. The 35 characters compared end just after the closing bracket.
  EXPECT_EQ(LMessages2[0].substr(0, 35), u"Arrêt du serveur HTTP (0x000000B7) ");
  LSecond->Fermer();
  EXPECT_TRUE(S->GetServiceActif());
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/")).substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_EQ(Activations, 1);
}

TEST(ErreursEcouteHttp, CodesEtTextes) {
  const struct {
    int Errno;
    uint32_t Code;
    const char16_t* Texte;  // null: strerror's
  } KCas[] = {
      {EACCES, 5, u"Accès refusé."},
      {EADDRINUSE, 32,
       u"Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre "
       u"processus."},
      {EEXIST, 183, u"Impossible de créer un fichier déjà existant."},
      {EADDRNOTAVAIL, EADDRNOTAVAIL, nullptr},
  };
  // Three errno values map to fixed codes and French texts; EADDRNOTAVAIL keeps its own number and
  // takes its text from strerror.
  for (const auto& c : KCas) {
    EXPECT_EQ(CodeErreurEcouteHttp(c.Errno), c.Code);
    EXPECT_EQ(MessageErreurEcouteHttp(c.Code),
              c.Texte ? UString(c.Texte) : DepuisUtf8(std::strerror(c.Errno)));
  }
  // 255 is not among the mapped codes, so it appears as 0x000000FF with strerror's text, followed
  // by the added full stop.
  EXPECT_EQ(EExceptionServeurHttp(255).Message(),
            u"Arrêt du serveur HTTP (0x000000FF) : " + DepuisUtf8(std::strerror(255)) + u".");
}

TEST_F(ServeurHttp, ArretAvecRequetesEnAttentePuisRedemarrage) {
  Demarrer();
  // Two clients whose headers wait for the main thread, never run.
  auto c1 = std::async(std::launch::async, [p = Port, this] {
    TClient k(p);
    k.Envoyer(Requete("GET", "/essai/1"));
    return k.FermeParServeur();
  });
  auto c2 = std::async(std::launch::async, [p = Port, this] {
    TClient k(p);
    k.Envoyer(Requete("GET", "/essai/2"));
    return k.FermeParServeur();
  });
  // Wait for both exchanges without running the loop: the listener's
  // wake-ups stay posted, unhandled.
  const auto LFin = std::chrono::steady_clock::now() + 10s;
  while (S->Vivantes() < 2 && std::chrono::steady_clock::now() < LFin)
    std::this_thread::sleep_for(1ms);
  ASSERT_EQ(S->Vivantes(), 2);
  S->SetServiceActif(false);
  EXPECT_FALSE(S->GetServiceActif());
  // Checked without pumping, so the release must be complete when SetServiceActif returns.
  EXPECT_EQ(S->Vivantes(), 0);  // released by the stop itself
  EXPECT_TRUE(c1.get());
  EXPECT_TRUE(c2.get());
  Pomper([] { return true; });
  // The waiting requests were dropped without their headers ever being shown to the application.
  EXPECT_EQ(S->Entetes, 0);

  S->SetServiceActif(true);
  ASSERT_TRUE(Pomper([&] { return S->PortEcoute() != 0; }));
  // The prefix asks for port 0, so a restart may listen on a different port, and UnAppel uses this
  // field.
  Port = S->PortEcoute();
  EXPECT_EQ(UnAppel(Requete("GET", "/essai/")).substr(0, 15), "HTTP/1.1 200 OK");
}

// A handler that stops the server (the console's stop) still sends its
// answer whole: the stop waits for the answers already handed back.
TEST_F(ServeurHttp, ArretDemandeParUnTraitementLaisseSortirSaReponse) {
  Demarrer();
  // 4 MiB, 4,194,304 bytes, make an answer large enough that a stop which did not wait could cut
  // it short.
  const std::string LCorps(4 << 20, 'r');
  S->SurRequete = [&](TEchangeServeurHttp& e) {
    e.SetStatutReponse(200, u"OK");
    e.SetCorpsReponse(LCorps, u"text/plain");
    // The stop is posted, so it runs from the loop as a message of its own and not in the middle
    // of the handler.
    FBoucle.Poster([this] { S->SetServiceActif(false); });
  };
  const std::string r = UnAppel(Requete("GET", "/essai/arret"));
  EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK");
  // What follows the blank line is the body: the total, less the position of the separator, less
  // its own 4 characters.
  EXPECT_EQ(r.size() - r.find("\r\n\r\n") - 4, LCorps.size());
  EXPECT_FALSE(S->GetServiceActif());
}

TEST_F(ServeurHttp, ReponseDiffereeExpireSurLHorlogeDEssai) {
  // Starts 65,536 ms before a 32-bit millisecond count wraps, so the first advance of 300,000
  // crosses it and lands on 234,464. A plain comparison of tick values would go wrong there.
  essai::THorlogeEssai LHorloge(
      std::chrono::milliseconds(0xFFFF0000u));  // ticks wrap during the test
  TSubstitutionHorloge LSubstitution(LHorloge);
  Demarrer();
  // The first round must expire with a 500; the second, with a delay of 0, must wait without limit
  // until the handler answers.
  for (uint32_t LDelai : {300000u, 0u}) {
    int LOffres = 0;
    bool LRepondre = false;
    S->SurRequete = [&](TEchangeServeurHttp& e) {
      ++LOffres;
      // The delay is set on the first offer only, while deferral is renewed at each one; the
      // expiry checks below therefore also show that later offers do not restart the delay.
      if (LOffres == 1) e.SetDelaiDiffere(LDelai);
      e.SetDiffere(!LRepondre);
      if (LRepondre) e.SetStatutReponse(200, u"OK");
    };
    auto f = std::async(std::launch::async, [p = Port, this] {
      TClient k(p);
      k.Envoyer(Requete("GET", "/essai/"));
      return k.Lire();
    });
    ASSERT_TRUE(Pomper([&] { return LOffres >= 3; }));  // offered again at each pass
    // Exactly the delay: the request must still be offered, since expiry needs more than 300,000
    // ms. The single millisecond added afterwards makes the difference.
    LHorloge.Avancer(std::chrono::milliseconds(300000));
    const int LAvant = LOffres;
    ASSERT_TRUE(Pomper([&] { return LOffres >= LAvant + 2; }));  // not yet: 300,000 is not past
    LHorloge.Avancer(std::chrono::milliseconds(1));
    if (LDelai == 0) {
      LHorloge.Avancer(std::chrono::hours(1000));
      const int n = LOffres;
      ASSERT_TRUE(Pomper([&] { return LOffres >= n + 2; }));  // never expires
      LRepondre = true;
    }
    ASSERT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    const std::string r = f.get();
    EXPECT_EQ(r.substr(0, 13), LDelai ? "HTTP/1.1 500 " : "HTTP/1.1 200 ") << LDelai;
  }
}

TEST_F(ServeurHttp, HttpsAvecCertificatAutoSigne) {
  // The process number in the name keeps simultaneous runs from sharing a certificate and key.
  const auto LDossier =
      std::filesystem::temp_directory_path() / ("tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  const std::string LCertificat = (LDossier / "cert.pem").string();
  const std::string LCle = (LDossier / "cle.pem").string();
  // The subjectAltName is needed because curl checks the certificate against the address it calls,
  // here an IP address. If openssl cannot be run, the test is skipped, not failed.
  if (!Executer({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", LCle,
                 "-out", LCertificat, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                 "subjectAltName=IP:127.0.0.1"}))
    GTEST_SKIP() << "openssl cannot make a certificate here";
  TypeReglagesServeurHttp r;
  r.FichierCertificat = DepuisUtf8(LCertificat);
  r.FichierCle = DepuisUtf8(LCle);
  Demarrer(u"https://127.0.0.1:0/essai/", r);
  // Demarrer also returns when the start failed, for instance on a certificate that will not load,
  // so the active state is checked here.
  ASSERT_TRUE(S->GetServiceActif());
  // A plain client on the TLS port costs only its connection.
  EXPECT_TRUE(Servi([p = Port, this] {
    TClient k(p);
    k.Envoyer(Requete("GET", "/essai/"));
    return k.FermeParServeur();
  }));
  const auto LReponse = Servi([&, p = Port] {
    // The certificate signs itself, so it is also passed as the authority to trust. --noproxy
    // keeps a proxy set in the environment out of the loopback call.
    return Executer({"curl", "-s", "--noproxy", "*", "--cacert", LCertificat, "--tlsv1.2",
                     "https://127.0.0.1:" + std::to_string(p) + "/essai/x"});
  });
  ASSERT_TRUE(LReponse.has_value());
  EXPECT_EQ(*LReponse, "corps:0");
  // Only curl's request reached the handler; the plain-text one was closed before it.
  EXPECT_EQ(S->Requetes, 1);
  std::filesystem::remove_all(LDossier);
}

}  // namespace
}  // namespace tessaron
