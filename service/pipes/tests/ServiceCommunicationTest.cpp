// The communication service over pipe end points, between processes of this
// machine: the framing of what a peer writes (one table of streams, each from
// a forked peer), message mode, a round trip with call numbers, the one
// channel of a client, a second server on the same name, a stale socket,
// peers running as another user, and the call numbers' wrap.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/pipes/ServiceCommunication.h"

namespace tessaron {
namespace test_service_communication {
namespace {

using Octets = std::vector<uint8_t>;

// Puts the header, built from the payload's byte count, in front of the payload. The header takes
// 8 bytes, so Trame("un") is 10 bytes long and Trame("") is a header alone.
Octets Trame(const std::string& APayload) {
  Octets r;
  AjouterEnteteMessage(r, APayload.size());
  r.insert(r.end(), APayload.begin(), APayload.end());
  return r;
}

// Takes the left side by value and grows that copy, so a chain such as header + filler + frame
// leaves its operands unchanged.
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Records the events of a service as texts, and the payloads received.
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneServiceCommunication {
 public:
  TS_CLASSE(TAbonneEssai, TObjetInterfacable)
  TS_INTERFACES(IAbonneServiceCommunication)
  TAbonneEssai() : TObjetInterfacable(true) {}

  void SurDemarrage() override { Tous.push_back("demarrage"); }
  // The number goes into Canaux before the event is noted, so Canaux keeps the order of opening
  // and Canaux.back() is the latest channel. Tests depend on both.
  void SurOuvertureCanal(int64_t c) override {
    Canaux.push_back(c);
    Noter(c, "ouverture");
  }
  void SurFermetureCanal(int64_t c) override { Noter(c, "fermeture"); }
  void SurEnvoiDonnees(int64_t c, int32_t n) override { Noter(c, "envoi " + std::to_string(n)); }
  // Copies the bytes and leaves d as it came, because TAbonneImbrique reads d again after calling
  // this method.
  void SurReceptionDonnees(int64_t c, std::vector<uint8_t>& d) override {
    Recu[c].emplace_back(d.begin(), d.end());
    Noter(c, "reception " + std::to_string(d.size()));
  }
  void SurDiffusionParametre(int64_t c, const IPtr<IInterface>& p) override {
    Noter(c, p ? "parametre" : "parametre nul");
  }
  // Traces are dropped on purpose: noted in Tous, they would upset the tests that compare its last
  // entry or an exact list.
  void SurTrace(const UString&) override {}
  void SurErreur(int64_t c, const UString& m) override { Noter(c, "erreur " + VersUtf8(m)); }
  void SurArret() override { Tous.push_back("arret"); }

  // Compares whole texts. The texts of channel events carry no channel number, so "fermeture"
  // matches the closing of whichever channel came first.
  bool A(const std::string& AEvenement) const {
    for (auto& e : Tous)
      if (e == AEvenement) return true;
    return false;
  }

  // Events of the service and of its channels together, in order of arrival. "demarrage" and
  // "arret" belong to no channel and appear only here.
  std::vector<std::string> Tous;
  std::map<int64_t, std::vector<std::string>> ParCanal;
  // One string per message received. Reading through operator[] creates an empty entry, so a test
  // that relies on Recu.empty() must ask before it looks up a channel.
  std::map<int64_t, std::vector<std::string>> Recu;
  std::vector<int64_t> Canaux;

 private:
  void Noter(int64_t c, std::string e) {
    // Copied here first, then moved into Tous. The reverse order would store an emptied text for
    // the channel.
    ParCanal[c].push_back(e);
    Tous.push_back(std::move(e));
  }
};

// The Windows form of the name. CheminSocketTube turns it into the path of the Unix socket that
// the forked peers connect to.
constexpr char16_t KNomTube[] = u"\\\\.\\pipe\\Corvalis\\Essai\\Serveur\\Administration\\Tubes";

class ServiceCommunicationTubes : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    FBoucle = std::make_unique<TBoucleMessages>();
  }
  void TearDown() override {
    // The services go before the loop, so the loop still exists while they are destroyed. The
    // handles held by a test body are gone by now, which makes these the fixture's last
    // references.
    FServices.clear();
    FBoucle.reset();
    essai::DossierEssai::TearDown();
  }

  struct TService {
    IPtr<TServiceCommunication> Service;
    IPtr<TAbonneEssai> Abonne;
  };
  // Returns a service that is set up but inactive; the test starts it with SetServiceActif(true).
  // The default descriptor denies everything to network logons, then allows everything to
  // everyone.
  TService Serveur(uint32_t APipeMode = 0, UStringView ASddl = u"D:(D;;GA;;;NU)(A;;GA;;;WD)") {
    TService s{Nouveau<TServiceCommunication>(), Nouveau<TAbonneEssai>()};
    s.Service->SetPointDAttache(Nouveau<TPointDAttacheServeurTubesNommes>(
        KNomTube, ASddl, 50, 0x10000, 0x10000, PIPE_UNLIMITED_INSTANCES, APipeMode, 0x40080003));
    // Subscribed before any start, otherwise "demarrage" would be missed.
    s.Service->GetAbonnes()->Abonner(s.Abonne);
    FServices.push_back(s);
    return s;
  }
  // The counterpart of Serveur on the same name, also returned inactive. AServeursAdmis is handed
  // to the end point and says which accounts may run the server.
  TService Client(IPtr<IDroitsWindows> AServeursAdmis = {}, uint32_t AReadMode = 0) {
    TService s{Nouveau<TServiceCommunication>(), Nouveau<TAbonneEssai>()};
    s.Service->SetPointDAttache(Nouveau<TPointDAttacheClientTubeNomme>(
        KNomTube, AReadMode, 0xC0000000u, std::move(AServeursAdmis)));
    s.Service->GetAbonnes()->Abonner(s.Abonne);
    FServices.push_back(s);
    return s;
  }

  // Runs the main loop until APredicat holds (10 s at most).
  template <class P>
  bool Pomper(P&& APredicat) {
    // The timer only sets this flag, and the loop below sees it once the timer's message has been
    // handled.
    bool LExpire = false;
    const auto t = FBoucle->CreerTimer(10000, [&] { LExpire = true; });
    while (!APredicat() && !LExpire) FBoucle->TraiterUnMessage();
    FBoucle->LibererTimer(t);
    // Asked once more, so a condition met by the very last message still counts even if the time
    // ran out. APredicat therefore runs many times and must bear repetition.
    return APredicat();
  }

  // A peer process: connects to the pipe's socket with ATypeSocket, writes
  // each message (one send each), then closes and ends.
  static pid_t Pair(const std::vector<Octets>& AEnvois, int ATypeSocket = SOCK_STREAM) {
    // The address is prepared before the fork, since computing the path allocates memory and the
    // child of a process with threads should not.
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string LChemin = CheminSocketTube(KNomTube);
    // The + 1 copies the terminating zero along with the path.
    std::memcpy(a.sun_path, LChemin.c_str(), LChemin.size() + 1);
    const pid_t p = ::fork();
    // The parent gets the child's number and must pass it to Attendre, which reaps it and checks
    // its exit code.
    if (p != 0) return p;
    // Child: system calls only.
    const int s = ::socket(AF_UNIX, ATypeSocket, 0);
    // Exit code 2 means no connection and 3 a failed send. _exit leaves without running the exit
    // handlers and destructors inherited from the test program.
    if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) ::_exit(2);
    for (const auto& e : AEnvois) {
      size_t n = 0;
      // A do loop, so that an empty message still gets its one send. A partial send on a stream
      // goes on from n; on SOCK_SEQPACKET one send is one whole record.
      do {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, hence exit code 3,
        // where SIGPIPE would have killed the child.
        const ssize_t r = ::send(s, e.data() + n, e.size() - n, MSG_NOSIGNAL);
        if (r < 0) ::_exit(3);
        n += static_cast<size_t>(r);
      } while (n < e.size());
    }
    ::close(s);
    ::_exit(0);
  }
  static int Attendre(pid_t APid) {
    int LEtat = 0;
    ::waitpid(APid, &LEtat, 0);
    // A child ended by a signal gives -1, which no exit code can equal.
    return WIFEXITED(LEtat) ? WEXITSTATUS(LEtat) : -1;
  }

  std::unique_ptr<TBoucleMessages> FBoucle;
  // Keeps each service and its subscriber alive until TearDown, even when a test returns early on
  // a failed ASSERT.
  std::vector<TService> FServices;
};

TEST_F(ServiceCommunicationTubes, CutsWhatEachPeerProcessWritesAndKeepsTheOtherChannels) {
  auto s = Serveur();
  s.Service->SetServiceActif(true);
  ASSERT_TRUE(s.Abonne->A("demarrage"));
  // A channel that lives through every case.
  auto c = Client();
  c.Service->SetServiceActif(true);
  // Waits for the client's channel before any peer starts, so that Canaux[0] of the server stays
  // the client's for the whole test.
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Canaux.size() == 1; }));

  // 12388 bytes of payload, so a frame of 12396 with its header.
  const std::string LGrand(3 * 4096 + 100, 'g');
  const Octets LTrameGrande = Trame(LGrand), LCoupee = Trame("coupe");
  const std::string KEntete = "erreur Entête de message inccorect.";
  // The header is read with its lowest byte first, so a 1 in byte 0 followed by seven zeros is the
  // value 1.
  Octets LMauvais(8, 0);
  LMauvais[0] = 1;  // 1 is no multiple of the constant
  Octets LTropLong;
  // This header is well formed, being a proper multiple; only the length it announces, one above
  // the limit, is wrong.
  AjouterEnteteMessage(LTropLong, KTailleMaxMessage + 1);
  struct TCas {
    const char* Nom;
    std::vector<Octets> Envois;
    std::vector<std::string> Attendu;  // events of the peer's channel after its opening
    std::vector<std::string> Payloads;
  };
  // Each case ends with the peer closing its side. After a refused header nothing more is
  // delivered, so "apres" never shows up. The frame cut short gives the same error, because bytes
  // are left over when the peer ends. The split at 5000 falls inside the payload and leaves 7396
  // bytes for the second send.
  const TCas LCas[] = {
      {"payload over several reads", {Trame(LGrand)}, {"reception 12388", "fermeture"}, {LGrand}},
      {"payload sent in pieces",
       {Octets(LTrameGrande.begin(), LTrameGrande.begin() + 5000),
        Octets(LTrameGrande.begin() + 5000, LTrameGrande.end())},
       {"reception 12388", "fermeture"},
       {LGrand}},
      {"two messages in one write",
       {Trame("un") + Trame("deux")},
       {"reception 2", "reception 4", "fermeture"},
       {"un", "deux"}},
      {"header not a multiple",
       {LMauvais + Octets(10, 0) + Trame("apres")},
       {KEntete, "fermeture"},
       {}},
      {"length above the limit", {LTropLong + Octets(10, 0)}, {KEntete, "fermeture"}, {}},
      {"frame cut by the peer's end",
       {Octets(LCoupee.begin(), LCoupee.end() - 1)},
       {KEntete, "fermeture"},
       {}},
      {"empty payload waits for more bytes",
       {Trame("") + Trame("z")},
       {"reception 0", "reception 1", "fermeture"},
       {"", "z"}},
  };
  for (const auto& k : LCas) {
    const size_t LAvant = s.Abonne->Canaux.size();
    const pid_t p = Pair(k.Envois);
    ASSERT_TRUE(Pomper([&] {
      // The count comes first: until the new channel opens, back() is still the channel of the
      // case before, whose last event is already "fermeture".
      if (s.Abonne->Canaux.size() <= LAvant) return false;
      const auto& e = s.Abonne->ParCanal[s.Abonne->Canaux.back()];
      return !e.empty() && e.back() == "fermeture";
    })) << k.Nom;
    EXPECT_EQ(Attendre(p), 0) << k.Nom;
    const int64_t LCanal = s.Abonne->Canaux.back();
    std::vector<std::string> LVus = s.Abonne->ParCanal[LCanal];
    // The wait above ended on a non-empty list, so there is a first entry to remove.
    LVus.erase(LVus.begin());  // its opening
    EXPECT_EQ(LVus, k.Attendu) << k.Nom;
    // For the cases without payload the lookup creates an empty list, equal to the expected {}.
    EXPECT_EQ(s.Abonne->Recu[LCanal], k.Payloads) << k.Nom;
  }
  // The first channel and the service went through all of it.
  EXPECT_TRUE(s.Service->GetServiceActif());
  // A named vector is needed, since EnvoyerDonnees takes the buffer by reference and empties it.
  std::vector<uint8_t> LEncore{'e', 'n', 'c', 'o', 'r', 'e'};
  // Each side numbers its own channels: the client sends on the number its own subscriber saw, and
  // the server receives on Canaux[0] of its subscriber.
  c.Service->EnvoyerDonnees(c.Abonne->Canaux.at(0), LEncore, 0);
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Recu[s.Abonne->Canaux[0]].size() == 1; }));
  EXPECT_EQ(s.Abonne->Recu[s.Abonne->Canaux[0]][0], "encore");
}

TEST_F(ServiceCommunicationTubes, MessageModeDeliversWholeMessagesBothWays) {
  auto s = Serveur(PIPE_TYPE_MESSAGE);
  s.Service->SetServiceActif(true);
  // One byte more than 4096, and more than the 0x10000 given to the server's end point, so neither
  // size may cut a message.
  const std::string LMoyen(4097, 'm'), LGrand(100000, 'G');
  // No Trame here: in message mode the record boundaries of SOCK_SEQPACKET replace the header. The
  // type has to match the server's socket, as a SOCK_STREAM peer could not connect to it.
  const pid_t p = Pair(
      {Octets{'a'}, Octets(LMoyen.begin(), LMoyen.end()), Octets(LGrand.begin(), LGrand.end())},
      SOCK_SEQPACKET);
  ASSERT_TRUE(Pomper([&] { return s.Abonne->A("fermeture"); }));
  EXPECT_EQ(Attendre(p), 0);
  ASSERT_EQ(s.Abonne->Canaux.size(), 1u);
  // The three payloads come back byte for byte, with no header added or removed, and in the order
  // sent.
  EXPECT_EQ(s.Abonne->Recu[s.Abonne->Canaux[0]], (std::vector<std::string>{"a", LMoyen, LGrand}));

  // A message-mode client (the update service's): whole messages both ways.
  auto c = Client({}, PIPE_READMODE_MESSAGE);
  c.Service->SetServiceActif(true);
  // Both sides must have reported the opening, because each needs its own channel number for the
  // sends below. On the server the forked peer took Canaux[0], so this client is Canaux[1].
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Canaux.size() == 2 && c.Abonne->Canaux.size() == 1; }));
  std::vector<uint8_t> LAller(LMoyen.begin(), LMoyen.end()), LRetour{'o', 'k'};
  c.Service->EnvoyerDonnees(c.Abonne->Canaux[0], LAller, 0);
  s.Service->EnvoyerDonnees(s.Abonne->Canaux[1], LRetour, 0);
  ASSERT_TRUE(Pomper(
      [&] { return !c.Abonne->Recu.empty() && s.Abonne->Recu[s.Abonne->Canaux[1]].size() == 1; }));
  EXPECT_EQ(s.Abonne->Recu[s.Abonne->Canaux[1]][0], LMoyen);
  EXPECT_EQ(c.Abonne->Recu[c.Abonne->Canaux[0]], std::vector<std::string>{"ok"});
}

TEST_F(ServiceCommunicationTubes, ARoundTripReportsItsCallNumbersAndTheClientEndsWithItsChannel) {
  auto s = Serveur();
  s.Service->SetServiceActif(true);
  s.Service->SetServiceActif(true);  // already active: nothing
  auto c = Client();
  c.Service->SetServiceActif(true);
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Canaux.size() == 1 && c.Abonne->Canaux.size() == 1; }));
  // One start for two activations: the second call raised no event.
  EXPECT_EQ(std::count(s.Abonne->Tous.begin(), s.Abonne->Tous.end(), "demarrage"), 1);

  // The first number of a new service is 1, so the report expected further down reads "envoi 1".
  const int32_t LNumero = c.Service->NouveauNumeroAppel();
  std::vector<uint8_t> LQuestion{'?', '!'};
  c.Service->EnvoyerDonnees(c.Abonne->Canaux[0], LQuestion, LNumero);
  // The call takes the bytes and leaves the caller's vector empty; a caller that needs them again
  // must keep a copy.
  EXPECT_TRUE(LQuestion.empty());
  ASSERT_TRUE(Pomper([&] { return !s.Abonne->Recu.empty(); }));
  // Larger than 65536 bytes, so the answer has to be put together again before the client's single
  // reception.
  std::vector<uint8_t> LReponse(70000, 'r');
  s.Service->EnvoyerDonnees(s.Abonne->Canaux[0], LReponse, 0);
  ASSERT_TRUE(Pomper([&] { return !c.Abonne->Recu.empty(); }));
  EXPECT_EQ(s.Abonne->Recu.begin()->second, std::vector<std::string>{"?!"});
  EXPECT_EQ(c.Abonne->Recu.begin()->second, std::vector<std::string>{std::string(70000, 'r')});
  // The exact list of the client's events: its write is reported under its number before the
  // answer arrives, and nothing else comes in between.
  EXPECT_EQ(c.Abonne->ParCanal[c.Abonne->Canaux[0]],
            (std::vector<std::string>{"ouverture", "envoi " + std::to_string(LNumero),
                                      "reception 70000"}));

  // The server closes the channel: the client had only that one, its thread ends.
  s.Service->FermerCanal(s.Abonne->Canaux[0], u"fin de l'essai");
  // The client stops by itself, without a SetServiceActif(false) from the test.
  ASSERT_TRUE(Pomper([&] { return c.Abonne->A("arret"); }));
  EXPECT_FALSE(c.Service->GetServiceActif());
  // "arret" is the last event of all, and "fermeture" the last of the channel, so the closing is
  // told before the stop.
  EXPECT_EQ(c.Abonne->Tous.back(), "arret");
  EXPECT_EQ(c.Abonne->ParCanal[c.Abonne->Canaux[0]].back(), "fermeture");
  // The server's own report comes from its thread, in no order with the client's.
  EXPECT_TRUE(Pomper([&] { return s.Abonne->A("erreur fin de l'essai"); }));
  // Losing its only channel does not stop the server, unlike the client.
  EXPECT_TRUE(s.Service->GetServiceActif());
  // Stopping is synchronous: the checks below find the service inactive and "arret" delivered
  // without running the loop again.
  s.Service->SetServiceActif(false);
  EXPECT_FALSE(s.Service->GetServiceActif());
  EXPECT_EQ(s.Abonne->Tous.back(), "arret");
  // Inactive: a parameter comes back at once, data are dropped.
  s.Service->DiffuserParametre(7, {});
  // Delivered within the call, as the loop is not run here. The text says "nul" because the
  // parameter passed is empty.
  EXPECT_EQ(s.Abonne->Tous.back(), "parametre nul");
}

TEST_F(ServiceCommunicationTubes, ASecondServerIsRefusedAndTheSocketOfADeadOneIsTakenOver) {
  auto a = Serveur();
  a.Service->SetServiceActif(true);
  auto b = Serveur();
  try {
    // The first server is listening on the socket, so this start must raise.
    b.Service->SetServiceActif(true);
    FAIL() << "a second server on the same name";
  } catch (const Exception& e) {
    // rfind with position 0 tests a prefix, leaving out the system's own wording after it. 0x62 is
    // 98, EADDRINUSE on Linux.
    EXPECT_EQ(VersUtf8(e.Message()).rfind("Communication impossible (0x00000062) : ", 0), 0u)
        << VersUtf8(e.Message());
  }
  EXPECT_FALSE(b.Service->GetServiceActif());
  a.Service->SetServiceActif(false);
  // A regular stop removes the socket file, which also clears the path for the bind below.
  EXPECT_FALSE(std::filesystem::exists(CheminSocketTube(KNomTube)));

  // A server that died left its socket: nobody listens on it.
  {
    const std::string LChemin = CheminSocketTube(KNomTube);
    sockaddr_un x{};
    x.sun_family = AF_UNIX;
    std::memcpy(x.sun_path, LChemin.c_str(), LChemin.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the file and closing the descriptor does not delete it, which leaves the path
    // just as a killed server would.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&x), sizeof(x)), 0);
    ::close(s);
    ASSERT_TRUE(std::filesystem::is_socket(LChemin));
  }
  // Starting is not enough proof: the client has to connect, which shows that the new server
  // listens on this path.
  auto d = Serveur();
  d.Service->SetServiceActif(true);
  auto c = Client();
  c.Service->SetServiceActif(true);
  EXPECT_TRUE(Pomper([&] { return d.Abonne->Canaux.size() == 1; }));
}

TEST_F(ServiceCommunicationTubes, AClientWithoutServerFailsToStart) {
  auto c = Client();
  try {
    c.Service->SetServiceActif(true);
    FAIL() << "no server";
  } catch (const Exception& e) {
    // 0x2 is ENOENT: the socket file does not exist, as no server was started in this test.
    EXPECT_EQ(VersUtf8(e.Message()).rfind("Communication impossible (0x00000002) : ", 0), 0u)
        << VersUtf8(e.Message());
  }
  EXPECT_FALSE(c.Service->GetServiceActif());
  // A start that fails still ends with "arret", so a subscriber that waits for the end gets it.
  EXPECT_EQ(c.Abonne->Tous.back(), "arret");
}

TEST_F(ServiceCommunicationTubes, PoliciesNamingAnotherUserRefuseThisProcessOnBothSides) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root is let in by every policy: see the forked peers' test";
  // An account number that differs from this process's own; no such account needs to exist.
  const std::string LAutre = std::to_string(::geteuid() + 1000);
  auto s =
      Serveur(0, DepuisUtf8("O:S-1-22-1-" + LAutre + "G:S-1-22-2-" + LAutre + "D:(A;;GA;;;OW)"));
  s.Service->SetServiceActif(true);
  auto c = Client();
  c.Service->SetServiceActif(true);
  // Either outcome is accepted: a Unix connect can succeed before the server looks at the peer, so
  // the client may see a channel open before it is dropped.
  ASSERT_TRUE(Pomper([&] { return c.Abonne->A("arret") || !c.Abonne->Canaux.empty(); }));
  // 0x0D is 13, EACCES. The server reports the refusal as an error and goes on running.
  ASSERT_TRUE(Pomper(
      [&] { return s.Abonne->A("erreur Erreur de connexion (0x0000000D) : Permission denied"); }));
  EXPECT_TRUE(s.Abonne->Canaux.empty());
  // Frees the name for the second server below.
  s.Service->SetServiceActif(false);

  auto t = Serveur();
  t.Service->SetServiceActif(true);
  // The other direction: this server lets everyone in, but the client accepts only a server owned
  // by the other account.
  auto d = Client(
      CreerDroitsWindows(DepuisUtf8("O:S-1-22-1-" + LAutre + "G:S-1-22-2-" + LAutre), false));
  // A refusal on the client's side makes the start itself raise, and the error event is there
  // without the loop having run.
  EXPECT_THROW(d.Service->SetServiceActif(true), Exception);
  EXPECT_TRUE(d.Abonne->A("erreur Communication impossible (0x0000000D) : Permission denied"));
}

// Root runs the peers as another account: a forked child that drops to
// "nobody". The runtime folder is opened to everyone for the test, so that
// only the peer check stands in the way.
TEST_F(ServiceCommunicationTubes, PeerProcessesRunningAsAnotherUserAreRefusedOnBothSides) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing user needs root: see the policies' test";
  // The usual number of "nobody", used for both group and user.
  constexpr uid_t KPersonne = 65534;
  std::string LModele = "/tmp/tessaron-pairs-XXXXXX";
  // mkdtemp replaces the six X in place, hence the writable data(). It creates the folder for its
  // owner only, so the mode is widened for the child to pass through.
  ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
  ::chmod(LModele.c_str(), 0755);
  struct TNettoyer {
    std::string d;
    // Runs on each way out, failed ASSERT and skipped rest included. Being declared before
    // LRacine, it acts after the environment variable has been restored.
    ~TNettoyer() { std::filesystem::remove_all(d); }
  } LNettoyer{LModele};
  // Set before the path is computed, so that the socket lies under the folder opened to everyone.
  essai::TVariableEnvironnement LRacine("TESSARON_HOME", LModele + "/donnees");
  const std::string LChemin = CheminSocketTube(KNomTube);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, LChemin.c_str(), LChemin.size() + 1);

  // Server side.
  auto s = Serveur();
  s.Service->SetServiceActif(true);
  ::chmod((LModele + "/donnees").c_str(), 0777);
  ::chmod(DossierTubes().c_str(), 0777);
  ::chmod(LChemin.c_str(), 0777);
  pid_t p = ::fork();
  if (p == 0) {
    // The group first: once setuid has given up root, the group could no longer be changed.
    if (::setgid(KPersonne) != 0 || ::setuid(KPersonne) != 0) ::_exit(2);
    const int x = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(x, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) ::_exit(3);
    const Octets t = Trame("intrus");
    // The result is ignored because the server may already have closed the connection, and that is
    // the refusal under test.
    [[maybe_unused]] ssize_t r = ::send(x, t.data(), t.size(), MSG_NOSIGNAL);
    ::close(x);
    ::_exit(0);
  }
  // Code 0 shows that the child changed user and connected, so the error awaited next comes from
  // the peer check and not from file permissions.
  EXPECT_EQ(Attendre(p), 0);
  ASSERT_TRUE(Pomper([&] {
    return s.Abonne->A("erreur Erreur de connexion (0x0000000D) : Permission denied");
  })) << ::testing::PrintToString(s.Abonne->Tous);
  EXPECT_TRUE(s.Abonne->Canaux.empty());
  s.Service->SetServiceActif(false);

  // Client side: the child listens on the name as "nobody".
  int LPret[2], LFin[2];
  ASSERT_EQ(::pipe(LPret), 0);
  ASSERT_EQ(::pipe(LFin), 0);
  p = ::fork();
  if (p == 0) {
    if (::setgid(KPersonne) != 0 || ::setuid(KPersonne) != 0) ::_exit(2);
    const int x = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(x, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(x, 4) != 0)
      ::_exit(3);
    char o = 1;
    [[maybe_unused]] ssize_t r = ::write(LPret[1], &o, 1);
    // Keeps the child, and with it the listening socket, alive until the parent's byte arrives.
    r = ::read(LFin[0], &o, 1);
    ::unlink(a.sun_path);
    ::_exit(0);
  }
  char o = 0;
  // Without this wait the client could start before the socket exists and fail with 0x2 in place
  // of the expected 0x0D.
  ASSERT_EQ(::read(LPret[0], &o, 1), 1);
  auto c = Client();
  try {
    c.Service->SetServiceActif(true);
    // ADD_FAILURE does not return from the test, unlike FAIL, so the byte that releases the child
    // is still written.
    ADD_FAILURE() << "a server running as another user";
  } catch (const Exception& e) {
    EXPECT_EQ(VersUtf8(e.Message()).rfind("Communication impossible (0x0000000D) : ", 0), 0u)
        << VersUtf8(e.Message());
  }
  [[maybe_unused]] ssize_t r = ::write(LFin[1], &o, 1);
  EXPECT_EQ(Attendre(p), 0);
  for (int f : {LPret[0], LPret[1], LFin[0], LFin[1]}) ::close(f);
}

// Subscribers that pump the loop from inside an event, or that raise: every
// notification still reaches them once, in order.
class TAbonneImbrique : public TAbonneEssai {
 public:
  TS_CLASSE(TAbonneImbrique, TAbonneEssai)
  std::function<void(const std::string&)> SurMessage;
  // Records first, then calls back: a message whose callback raises or runs the loop is already in
  // Recu, ahead of those delivered in the nested loop.
  void SurReceptionDonnees(int64_t c, std::vector<uint8_t>& d) override {
    TAbonneEssai::SurReceptionDonnees(c, d);
    if (SurMessage) SurMessage(std::string(d.begin(), d.end()));
  }
};

TEST_F(ServiceCommunicationTubes, NestedLoopsAndRaisingSubscribersLoseNoNotification) {
  auto s = Serveur();
  auto LAbonne = Nouveau<TAbonneImbrique>();
  // Replaces the plain subscriber, so that the nesting one is the only one told.
  s.Service->GetAbonnes()->Desabonner(s.Abonne);
  s.Service->GetAbonnes()->Abonner(LAbonne);
  s.Service->SetServiceActif(true);
  std::vector<std::string> LMessages;
  LAbonne->SurMessage = [&](const std::string& m) {
    LMessages.push_back(m);
    // Waits inside the delivery of "1": "2" and "3" must reach this same callback from the nested
    // loop before the first call returns.
    if (m == "1") Pomper([&] { return LMessages.size() >= 3; });  // a synchronous wait
    // Raised after the push, so "4" is already counted; "5" and "6" must still come.
    if (m == "4") throw Exception(u"abonné en échec");
  };
  const pid_t p =
      Pair({Trame("1") + Trame("2") + Trame("3"), Trame("4") + Trame("5") + Trame("6")});
  int LEchecs = 0;
  bool LFini = false;
  const auto t = FBoucle->CreerTimer(10000, [&] { LFini = true; });
  // Pomper is not used here: the exception leaves TraiterUnMessage and has to be caught around
  // each single message for the loop to go on.
  while (!LFini && !LAbonne->A("fermeture")) {
    try {
      FBoucle->TraiterUnMessage();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"abonné en échec");
      ++LEchecs;
    }
  }
  FBoucle->LibererTimer(t);
  EXPECT_EQ(Attendre(p), 0);
  // The exception comes out once and is not raised again for later messages.
  EXPECT_EQ(LEchecs, 1);
  // Six entries in order show that neither the nested loop nor the exception lost, repeated or
  // swapped a message.
  EXPECT_EQ(LMessages, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(LAbonne->ParCanal[LAbonne->Canaux.at(0)].back(), "fermeture");
}

TEST(ServiceCommunication, CallNumbersSkipZeroAfterTheLargest) {
  auto s = Nouveau<TServiceCommunication>();
  EXPECT_EQ(s->NouveauNumeroAppel(), 1);
  EXPECT_EQ(s->NouveauNumeroAppel(), 2);
  // One below the largest int32_t: the next number is the largest, and the one after starts again
  // at 1 without passing through zero or negative values.
  s->SetDernierNumeroAppel(2147483646);
  EXPECT_EQ(s->NouveauNumeroAppel(), 2147483647);
  EXPECT_EQ(s->NouveauNumeroAppel(), 1);
}

}  // namespace
}  // namespace test_service_communication
}  // namespace tessaron
