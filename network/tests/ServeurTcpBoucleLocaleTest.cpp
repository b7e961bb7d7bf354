// The TCP server on the main loop's socket layer over loopback: plain client
// sockets connect, exchange host records and see their connection closed.
// The main loop is pumped until the awaited state is reached; a guard timer
// fails the test rather than letting it hang.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "essais/AttenteBoucle.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BufferDynamique.h"
#include "network/ClientProtocole.h"
#include "network/CommunicationTcp.h"
#include "network/EnvoiHost.h"

namespace tessaron {
namespace {

using TOctetsBl = std::vector<uint8_t>;

// Decodes, on the test's side, the frames read from a plain socket. It is activated as soon as it
// is built and its port is a fixed text.
class TPairBl : public TCommunicationIp {
 public:
  TPairBl() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
};

// Runs the server and its clients on one thread. The server moves only while the loop is pumped,
// so a test first waits for a server state with Attendre, then does its blocking read on bytes
// already sent.
class ServeurTcpBoucleLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur = std::make_unique<TCommunicationTcpServeur>(CreerCoucheSocketBoucle());
    Serveur->SetAdresseLocal(u"127.0.0.1");
    // Port 0 lets the system choose a free port, so parallel runs do not collide; GetPortNum then
    // gives the number to connect to.
    Serveur->SetPortLocal(u"0");
    Serveur->SetGenreApplication(GP_Serveur);
    ASSERT_TRUE(Serveur->Activer(true));
    ASSERT_NE(Serveur->GetPortNum(), 0);
  }
  void TearDown() override {
    // The server goes first, while the client sockets are still open, so their closing is not
    // something it has to handle.
    Serveur.reset();
    for (int s : Sockets) ::close(s);
  }

  // Pumps the main loop until ACondition holds, then finishes the batch of
  // reads it was in (its writes leave at the batch's end); false after 10 s.
  bool Attendre(const std::function<bool()>& ACondition) {
    essai::AttendreBoucle(Boucle, ACondition);
    while (Boucle.TraiterMessage()) {
    }
    // Evaluated again because the messages handled by the drain may have changed the state since
    // the wait ended.
    return ACondition();
  }
  // Returns as soon as the system has completed the connection, which needs no pumping; the server
  // records the client only during a later Attendre. The descriptor stays in Sockets, which
  // TearDown closes.
  int Connecter() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Serveur->GetPortNum());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // The guard timer of the loop does not run during a blocking recv, so the socket has its own
    // limit: after 10 s recv returns -1 and RecevoirOrdre answers false.
    timeval LDelai{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof LDelai);
    Sockets.push_back(s);
    return s;
  }
  size_t Nombre() const {
    // A missing table counts as zero clients, so a wait can use this whatever the state of the
    // server.
    return Serveur->TableClientConnecte() ? Serveur->TableClientConnecte()->Nombre() : 0;
  }
  void Envoyer(int s, uint32_t AOrdre, const TOctetsBl& AParametres) {
    const TOctetsBl t = TCommunicationIp::ConstruireTrame(AOrdre, 1, {}, AParametres);
    ASSERT_EQ(::send(s, t.data(), t.size(), 0), static_cast<ssize_t>(t.size()));
  }
  // Reads one whole frame from the server and decodes it.
  bool RecevoirOrdre(int s, TOrdreDecode& AOrdre) {
    uint8_t b[65536];
    for (;;) {
      // Decoding is tried before reading: one recv may bring two frames, and the second then waits
      // in Queue for the next call. A frame cut in two makes the loop read again.
      if (Pair.DecoderTrameOrdre(Queue, sockaddr_in{}, {}, u"", AOrdre)) return true;
      const ssize_t n = ::recv(s, b, sizeof b, 0);
      // 0 is a connection closed by the server, -1 an error or the timeout; neither can complete
      // the frame.
      if (n <= 0) return false;
      Queue.Put(b, static_cast<size_t>(n));
    }
  }

  // Declared before Serveur, so the loop is built first and destroyed last.
  TBoucleMessages Boucle;
  std::unique_ptr<TCommunicationTcpServeur> Serveur;
  std::vector<int> Sockets;
  TPairBl Pair;
  // One queue serves all the sockets of a test. Bytes left from one connection would be decoded as
  // the start of the next one's frame, hence the Clear when a test changes socket.
  TBufferDynamique Queue;
};

TEST_F(ServeurTcpBoucleLocale, DeuxConnexionsPuisLEchangeDesHosts) {
  std::vector<int32_t> LIdents;
  Serveur->SurConnexion = [&](TCommunicationTcp*, int32_t i, int32_t) { LIdents.push_back(i); };
  std::vector<int32_t> LHosts;
  Serveur->OnReceptionHostClient = [&](TCommunicationIp*, int32_t i, const TEnvoiHostClient&) {
    LHosts.push_back(i);
    return true;
  };
  const int a = Connecter();
  // Waiting here before the second connection fixes the order of arrival, so LIdents[0] is known
  // to be a and LIdents[1] to be b.
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  const int b = Connecter();
  ASSERT_TRUE(Attendre([&] { return Nombre() == 2; }));
  ASSERT_EQ(LIdents.size(), 2u);
  EXPECT_EQ(LIdents[1], LIdents[0] + 1);

  TEnvoiHostClient h;
  h.FGenreProcess = GP_Client;
  h.FHost = u"poste";
  // The two connections send different versions of the host record. The answer to the older one is
  // checked by its size, 361 bytes; the answer to the newer one by the version its decoding
  // reports.
  Envoyer(a, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClientAvant2013));
  ASSERT_TRUE(Attendre([&] { return LHosts.size() == 1; }));
  TOrdreDecode o;
  ASSERT_TRUE(RecevoirOrdre(a, o));
  EXPECT_EQ(o.OrdreID, CM_ENVOYER_HOST);
  EXPECT_EQ(o.Parametres.size(), 361u);

  Queue.Clear();
  Envoyer(b, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  ASSERT_TRUE(Attendre([&] { return LHosts.size() == 2; }));
  ASSERT_TRUE(RecevoirOrdre(b, o));
  TEnvoiHostServeur s;
  TypeVersionHostServeur v;
  ASSERT_TRUE(s.Deserialiser(o.Parametres, v));
  EXPECT_EQ(v, VHS_HostServeur);
  // Same identifiers in the same order: each record was attributed to the connection that sent it.
  EXPECT_EQ(LHosts, LIdents);

  // Another kind of process: ignored, the connection stays.
  h.FGenreProcess = GP_Controleur;
  // An ignored record calls no callback, so there is nothing direct to wait for. The activity
  // count of the connection and an empty message queue show instead that the server is done with
  // both frames; only then do the unchanged counts prove anything.
  Envoyer(a, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  Envoyer(a, 0, {});
  ASSERT_TRUE(Attendre([&] {
    int32_t n = 0;
    TypeClientIP c;
    return Serveur->TrouverClientConnecteDIdent(LIdents[0], n, c) && c.CompteurActivite == 18 &&
           Boucle.FileVide();
  }));
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(LHosts.size(), 2u);
}

TEST_F(ServeurTcpBoucleLocale, LaFermetureParLeClientRetireSonEnregistrement) {
  // The descriptor is kept to shut down this one of the two connections. The shutdown ends the
  // connection but leaves the descriptor open, so TearDown can close it once like the others.
  const int a = Connecter();
  Connecter();
  ASSERT_TRUE(Attendre([&] { return Nombre() == 2; }));
  ::shutdown(a, SHUT_RDWR);
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
}

TEST_F(ServeurTcpBoucleLocale, LaDesactivationPrevientPuisFerme) {
  const int a = Connecter();
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  // The loop is not pumped after this call: the signal and the close must both have left by the
  // time it returns, or the read below would time out.
  ASSERT_TRUE(Serveur->Desactiver(MDA_ArretFonctionServeur, true));
  TOrdreDecode o;
  ASSERT_TRUE(RecevoirOrdre(a, o));
  EXPECT_EQ(o.OrdreID, CM_DECONNEXION);
  uint8_t x;
  // 0 means an orderly close with nothing more to read; a connection still open would give -1
  // after the timeout.
  EXPECT_EQ(::recv(a, &x, 1, 0), 0);  // closed after the signal
}

TEST_F(ServeurTcpBoucleLocale, UnPortPrisNommeLeProcessus) {
  TCommunicationTcpServeur LSecond(CreerCoucheSocketBoucle());
  LSecond.SetAdresseLocal(u"127.0.0.1");
  // PortLocal can still read "0", the value asked for, when the system chose the port. Passing it
  // on would give the second server another free port and no conflict, so the real number is used
  // in that case.
  LSecond.SetPortLocal(Serveur->PortLocal() == u"0"
                           ? DepuisUtf8(std::to_string(Serveur->GetPortNum()))
                           : Serveur->PortLocal());
  try {
    LSecond.Activer(true);
    ADD_FAILURE() << "two listeners on one port";
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(e.PortNum(), Serveur->GetPortNum());
    // The holding process is this one.
    EXPECT_NE(e.Message().find(u"network_tests"), UString::npos) << VersUtf8(e.Message());
  }
  // An activation that raised must not leave the object half active.
  EXPECT_FALSE(LSecond.Actif());
}

// A client transport that keeps the server records it receives.
class TClientBl : public TCommunicationTcp {
 public:
  TClientBl() : TCommunicationTcp(CreerCoucheSocketBoucle()) {}
  std::vector<TOctetsBl> Hosts;

 protected:
  bool TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                        uint32_t t) override {
    // Copied into a vector of its own, so the test can decode the record after this call has
    // returned.
    Hosts.emplace_back(p, p + t);
    return true;
  }
};

TEST_F(ServeurTcpBoucleLocale, UnClientDuTransportEchangeLesHosts) {
  TClientBl c;
  c.SetIpServeur(u"127.0.0.1");
  c.SetPortDistant(DepuisUtf8(std::to_string(Serveur->GetPortNum())));
  // The record is filled by the callback, not passed to EnvoyerHostClient, so it has to be set
  // before the sending.
  c.OnRemplirInfosHostClient = [](TCommunicationIp*, int32_t, TEnvoiHostClient& h) {
    h.FGenreProcess = GP_Client;
  };
  ASSERT_TRUE(c.Activer(true));
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  ASSERT_TRUE(c.EnvoyerHostClient({0, GE_Unique}, VHC_HostClient));
  ASSERT_TRUE(Attendre([&] { return !c.Hosts.empty(); }));
  TEnvoiHostServeur s;
  TypeVersionHostServeur v;
  ASSERT_TRUE(s.Deserialiser(c.Hosts[0], v));
  EXPECT_EQ(v, VHS_HostServeur);
  EXPECT_EQ(s.FGenreProcess, GP_Serveur);
  int LDeconnexions = 0;
  // Set only now, so the count covers just the closing caused by the server's deactivation below.
  c.SurDeconnexion = [&](TCommunicationTcp*, int32_t, int32_t) { ++LDeconnexions; };
  ASSERT_TRUE(Serveur->Desactiver(MDA_Aucun, true));
  // The client is on the same loop as the server and learns of the close only when pumped; exactly
  // one notice is expected.
  ASSERT_TRUE(Attendre([&] { return LDeconnexions == 1; }));
  EXPECT_FALSE(c.Actif());
}

// The protocol client of the tests and benchmarks, bound to a loopback
// address of its own: the server sees that address; a close by the server is
// told apart from a silence; an address that is not local is refused.
TEST_F(ServeurTcpBoucleLocale, UnClientProtocoleLieAUneAdresseSourceEnEstVu) {
  TClientProtocole c(
      TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur->GetPortNum(), true, u"127.0.0.7"));
  c.EnvoyerHost(GP_Client, u"poste");
  // No Attendre is needed: EnvoyerHost waits for the server's answer, so the connection is already
  // in the table.
  const std::vector<int32_t> LNumeros = Serveur->TableClientConnecte()->NumerosParIdent();
  ASSERT_EQ(LNumeros.size(), 1u);
  TypeClientIP r;
  Serveur->TableClientConnecte()->Lire(LNumeros[0], r);
  // The address is stored in network order; once converted, 0x7F000007 reads byte by byte as 127,
  // 0, 0, 7, the source asked for above.
  EXPECT_EQ(ntohl(r.Adresse.sin_addr.s_addr), 0x7F000007u);
  Serveur->DeconnecterClient(r.IdentConnexion, MDA_Aucun);
  try {
    c.EnvoyerHost(GP_Client, u"poste");
    ADD_FAILURE() << "no answer expected";
  } catch (const Exception& e) {
    // The text names the close and the unanswered order, which a mere silence must not produce.
    EXPECT_EQ(VersUtf8(e.Message()),
              "Connexion fermée par le serveur avant sa réponse à l'ordre 6");
  }
  EXPECT_TRUE(c.ConnexionFermee());
  // The first source is a well-formed address the machine is expected not to have, the second is
  // not an address at all; both must give the same message, with the source quoted.
  for (const char16_t* LSource : {u"10.255.255.1", u"poste"}) {
    try {
      TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur->GetPortNum(), true, LSource);
      ADD_FAILURE() << "bound to " << VersUtf8(LSource);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Adresse source " + UString(LSource) +
                                 u" impossible : elle n'est pas une adresse locale");
    }
  }
}

}  // namespace
}  // namespace tessaron
