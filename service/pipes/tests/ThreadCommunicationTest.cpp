// The I/O thread of the communication service: the cutting of byte streams
// into messages, byte by byte and at the frame limit, then the thread itself
// over a socket pair of end points: writes kept pending by a stop that waits
// for them, writes to a channel already closed, closing requests.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "service/pipes/ThreadCommunication.h"

namespace tessaron {
namespace test_thread_communication {
namespace {

using Octets = std::vector<uint8_t>;

// Header from the payload's size, then the payload: Trame("abc") is 8 + 3 = 11 bytes.
Octets Trame(const std::string& APayload) {
  Octets r;
  AjouterEnteteMessage(r, APayload.size());
  r.insert(r.end(), APayload.begin(), APayload.end());
  return r;
}

// Writes a header of any value, lowest byte first, including values that AjouterEnteteMessage has
// no reason to produce. Entete(3) is a 3 followed by seven zeros.
Octets Entete(uint64_t AValeur) {
  Octets r;
  for (int i = 0; i < 8; ++i) r.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
  return r;
}

// The left side is a copy, so named frames can be reused after being joined.
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What the cutter gives for a stream fed in pieces of APas bytes: the
// messages, then "!" when a header was refused.
std::vector<std::string> Decouper(const Octets& AFlux, size_t APas) {
  // One cutter for the whole stream, since it must remember an unfinished frame from one piece to
  // the next. APas must not be zero, or the loop would not advance.
  TDecoupeurMessages d;
  std::vector<std::string> r;
  for (size_t i = 0; i < AFlux.size(); i += APas) {
    // The last piece may be shorter than APas. With APas 7, the 22 bytes of "un" and "deux" go in
    // as 7, 7, 7 and 1: "un" comes out after the second piece and "deux" after the fourth.
    d.Ajouter(AFlux.data() + i, std::min(APas, AFlux.size() - i));
    // One piece can complete several messages, so extraction goes on until the cutter asks for
    // more bytes.
    for (;;) {
      Octets m;
      const auto e = d.Extraire(m);
      if (e == rdmAttendre) break;
      if (e == rdmEnteteIncorrecte) {
        r.push_back("!");
        // Stops feeding at the first refusal, so the result holds at most one "!", in last place.
        return r;
      }
      r.emplace_back(m.begin(), m.end());
    }
  }
  return r;
}

TEST(DecoupeurMessages, CutsTheStreamWhateverTheSizeOfTheReads) {
  const std::string LGrand(10000, 'g');
  const Octets LTronque = Trame("tronque");
  struct TCas {
    const char* Nom;
    Octets Flux;
    std::vector<std::string> Attendu;
  };
  // The cases at the limit go in pairs: a length equal to KTailleMaxMessage is accepted and waits
  // for its payload, one more is refused as soon as the header is read. The filler bytes after a
  // header are needed for it to be looked at.
  const TCas LCas[] = {
      {"one message", Trame("abc"), {"abc"}},
      {"two messages", Trame("un") + Trame("deux"), {"un", "deux"}},
      {"payload over several reads", Trame(LGrand) + Trame("z"), {LGrand, "z"}},
      // Eight bytes or fewer are never looked at: an empty payload comes out
      // only once the next bytes are there.
      {"empty payload alone waits", Trame(""), {}},
      {"empty payload then more", Trame("") + Trame("x"), {"", "x"}},
      {"header not a multiple", Entete(KConstanteEnteteMessage + 1) + Octets(4, 0), {"!"}},
      {"bad header after a good message", Trame("ok") + Entete(3) + Octets(1, 0), {"ok", "!"}},
      {"nothing after a bad header", Entete(5) + Octets(1, 0) + Trame("perdu"), {"!"}},
      {"length above the limit",
       Entete((KTailleMaxMessage + 1) * KConstanteEnteteMessage) + Octets(1, 0),
       {"!"}},
      {"length at the limit waits",
       Entete(KTailleMaxMessage * KConstanteEnteteMessage) + Octets(100, 0),
       {}},
      {"largest header", Entete(~uint64_t{0}) + Octets(1, 0), {"!"}},
      {"truncated payload waits", Octets(LTronque.begin(), LTronque.end() - 2), {}},
  };
  // Pieces of 1 and 7 split the 8 bytes of the header itself. The size of the stream plus one
  // gives everything in a single piece, so every case must come out the same whatever the reads.
  for (const auto& c : LCas)
    for (size_t LPas : {size_t{1}, size_t{7}, size_t{4096}, c.Flux.size() + 1})
      EXPECT_EQ(Decouper(c.Flux, LPas), c.Attendu) << c.Nom << ", pieces of " << LPas;
}

TEST(DecoupeurMessages, KeepsWhatFollowsAMessageForTheNext) {
  TDecoupeurMessages d;
  const Octets f = Trame("abc") + Trame("defgh");
  // The frames take 11 and 13 bytes. Feeding 21 of the 24 completes the first and leaves the
  // second 3 bytes short.
  d.Ajouter(f.data(), f.size() - 3);
  Octets m;
  ASSERT_EQ(d.Extraire(m), rdmMessage);
  EXPECT_EQ(std::string(m.begin(), m.end()), "abc");
  EXPECT_EQ(d.Extraire(m), rdmAttendre);
  // The 10 bytes already received of the second frame stay in the cutter, header included, even
  // after an extraction that had to wait.
  EXPECT_EQ(d.Restant(), Trame("defgh").size() - 3);
  d.Ajouter(f.data() + f.size() - 3, 3);
  ASSERT_EQ(d.Extraire(m), rdmMessage);
  // m was used before: a message replaces its content and does not add to it.
  EXPECT_EQ(std::string(m.begin(), m.end()), "defgh");
  EXPECT_EQ(d.Restant(), 0u);
}

// An end point that hands over one side of a socket pair, the test keeping
// the other as the peer, and then listens on until it is stopped.
class TPointDAttachePaire : public TObjetInterfacable,
                            public virtual IPointDAttacheCanauxCommunication {
 public:
  TS_CLASSE(TPointDAttachePaire, TObjetInterfacable)
  TS_INTERFACES(IPointDAttacheCanauxCommunication)
  TPointDAttachePaire() : TObjetInterfacable(true) {}
  // Makes the pair and returns 0, or the errno of socketpair. One side waits in FCanal for
  // AccepterCanal, the other goes to the test through Pair.
  uint32_t Ouvrir() override {
    int s[2];
    // Both sides start out non-blocking; the thread's side stays so.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, s) != 0) return errno;
    FCanal = s[0];
    Pair = s[1];
    // The peer side blocks: the test reads and writes it plainly.
    int LDrapeaux = 0;
    ::ioctl(Pair, FIONBIO, &LDrapeaux);
    // Starting at 1 makes the event readable at once, as if a connection were already waiting.
    FEvenement = ::eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
    return 0;
  }
  uint32_t Fermer() override {
    ArreterEcoute();
    return 0;
  }
  int GetEvenementConnexion() override { return FEvenement; }
  // Can be called again, directly or through Fermer: the descriptor is set to -1 once closed and
  // is not closed twice.
  uint32_t ArreterEcoute() override {
    if (FEvenement >= 0) ::close(FEvenement);
    FEvenement = -1;
    return 0;
  }
  uint32_t AccepterCanal(int& ACanal) override {
    uint64_t n = 0;
    // Reading sets the counter back to 0, so the event stops signalling and a single connection is
    // announced.
    [[maybe_unused]] ssize_t r = ::read(FEvenement, &n, sizeof(n));
    ACanal = FCanal;
    // The descriptor now belongs to the caller, which gives it back through DeconnecterCanal,
    // where it is closed.
    FCanal = -1;
    return 0;
  }
  uint32_t DeconnecterCanal(int ACanal) override {
    ++Deconnexions;
    ::close(ACanal);
    return 0;
  }
  // A plain byte stream, so what the peer writes must be framed.
  bool EnModeMessage() override { return false; }
  uint32_t AdressePair(int ACanal, sockaddr_storage& AAdresse, socklen_t& ATaille) override {
    // The error wins over the address, and with neither set the base class answers from the real
    // socket.
    if (ErreurAdresse != 0) return ErreurAdresse;
    if (!Adresse) return IPointDAttacheCanauxCommunication::AdressePair(ACanal, AAdresse, ATaille);
    AAdresse = Adresse->first;
    ATaille = Adresse->second;
    return 0;
  }
  // What AdressePair gives instead of the socket pair's own peer (set before
  // the thread starts).
  std::optional<std::pair<sockaddr_storage, socklen_t>> Adresse;
  uint32_t ErreurAdresse = 0;
  // Atomic, like the counter below, because the test reads them while the thread is running.
  std::atomic<int> Pair = -1;
  std::atomic<int> Deconnexions = 0;

 protected:
  ~TPointDAttachePaire() override {
    // Stays at -1 if Ouvrir never made the pair, and then there is nothing to close.
    if (Pair >= 0) ::close(Pair);
  }

 private:
  int FCanal = -1;
  int FEvenement = -1;
};

class ThreadCommunication : public ::testing::Test {
 protected:
  void SetUp() override {
    FPoint = Nouveau<TPointDAttachePaire>();
    FThread = std::make_unique<TThreadCommunication>(FPoint, [this] {
      // The callback takes the mutex before notifying. Without it, a notification could fall
      // between the predicate's check and the start of the wait, and be lost.
      std::lock_guard<std::mutex> v(FMutex);
      FSignal.notify_all();
    });
  }
  // The thread must end first: its callback uses FMutex and FSignal, which are declared after
  // FThread and so would be destroyed before it.
  void TearDown() override { FThread.reset(); }

  // The notifications so far, as texts; waits (5 s at most) until one of
  // kind AGenre has come.
  bool AttendreGenre(TypeGenreParamServiceCommunication AGenre) {
    std::unique_lock<std::mutex> v(FMutex);
    return FSignal.wait_for(v, std::chrono::seconds(5), [&] {
      TListeParamServiceCommunication l;
      // Takes what is pending out of the thread, so each notification is seen once. A kind that
      // came with an earlier call is in Recus and will not satisfy a new wait.
      FThread->RecupererParamPourService(l);
      bool LTrouve = false;
      for (auto& p : l) {
        // No early exit: the rest of the batch has to reach Recus too. The kind is read before p
        // is moved away.
        LTrouve = LTrouve || p.Genre == AGenre;
        Recus.push_back(std::move(p));
      }
      return LTrouve;
    });
  }
  // Counts only what AttendreGenre has already collected; it does not fetch anything itself.
  int Compter(TypeGenreParamServiceCommunication AGenre) const {
    int n = 0;
    for (auto& p : Recus) n += p.Genre == AGenre;
    return n;
  }

  IPtr<TPointDAttachePaire> FPoint;
  std::unique_ptr<TThreadCommunication> FThread;
  std::mutex FMutex;
  std::condition_variable FSignal;
  TListeParamServiceCommunication Recus;
};

TEST_F(ThreadCommunication, AStopThatWaitsForWritesKeepsAChannelWithAPendingWrite) {
  ASSERT_TRUE(AttendreGenre(gpOuvertureCanal));
  const TypeCanal LCanal = Recus.back().Canal;
  // More than the socket buffers hold while the peer reads nothing.
  std::vector<uint8_t> LDonnees(8 << 20, 0x5A);
  FThread->DemanderEnvoiDonnees(LCanal, LDonnees, 7);
  EXPECT_TRUE(LDonnees.empty());
  // With true, the stop waits for the pending write: the channel must stay open and the thread
  // alive.
  FThread->DemanderArret(true);
  FThread->DemanderDiffusionParametre(LCanal, {});  // a marker after the stop was handled
  // Requests are handled in order, so once the marker is back, a closing caused by the stop would
  // already be in Recus.
  ASSERT_TRUE(AttendreGenre(gpDiffusionParametre));
  EXPECT_EQ(Compter(gpFermetureCanal), 0);
  EXPECT_FALSE(FThread->EstTermine());

  // The peer reads everything: the write completes, the channel stays open.
  std::thread LLecteur([p = FPoint->Pair.load()] {
    std::vector<uint8_t> t(1 << 16);
    size_t n = 0;
    // The payload plus its 8 header bytes, 8388616 in all. Stopping at that count matters, as the
    // channel stays open and no end of stream would come.
    while (n < (8u << 20) + 8) {
      const ssize_t r = ::read(p, t.data(), t.size());
      if (r <= 0) break;
      n += static_cast<size_t>(r);
    }
  });
  ASSERT_TRUE(AttendreGenre(gpEnvoiDonnees));
  LLecteur.join();
  // The report carries the number given with the request, which ties it to its write.
  EXPECT_EQ(Recus.back().NumeroAppel, 7);
  EXPECT_EQ(Compter(gpFermetureCanal), 0);

  // With false nothing is waited for: the channel is closed, once, and the thread ends.
  FThread->DemanderArret(false);
  ASSERT_TRUE(AttendreGenre(gpArret));
  EXPECT_EQ(Compter(gpFermetureCanal), 1);
  EXPECT_EQ(FPoint->Deconnexions, 1);
}

TEST_F(ThreadCommunication, AWriteToAClosedChannelIsReportedOnceAndClosesNothing) {
  ASSERT_TRUE(AttendreGenre(gpOuvertureCanal));
  const TypeCanal LCanal = Recus.back().Canal;
  // The reason comes back as an error notification, ahead of the closing.
  FThread->DemanderFermetureCanal(LCanal, u"raison de l'essai");
  ASSERT_TRUE(AttendreGenre(gpFermetureCanal));
  std::vector<uint8_t> LDonnees{1, 2, 3};
  FThread->DemanderEnvoiDonnees(LCanal, LDonnees, 9);
  // The marker again: when it returns, the write before it has been dealt with.
  FThread->DemanderDiffusionParametre(LCanal, {});
  ASSERT_TRUE(AttendreGenre(gpDiffusionParametre));

  std::vector<std::string> LErreurs;
  for (auto& p : Recus)
    if (p.Genre == gpErreur) LErreurs.push_back(VersUtf8(p.StrMessage));
  // Two errors in this order: the reason of the closing, then the refused write. Code 9 in the
  // second is EBADF on Linux, and its text is checked only up to the system's wording.
  ASSERT_EQ(LErreurs.size(), 2u);
  EXPECT_EQ(LErreurs[0], "raison de l'essai");
  EXPECT_EQ(LErreurs[1].rfind("Erreur d'écriture (WriteFile, 0x00000009) : ", 0), 0u)
      << LErreurs[1];
  // The failed write must neither close the channel a second time nor count as a completed send.
  EXPECT_EQ(Compter(gpFermetureCanal), 1);
  EXPECT_EQ(Compter(gpEnvoiDonnees), 0);
  EXPECT_EQ(FPoint->Deconnexions, 1);
  FThread->DemanderArret(false);
  ASSERT_TRUE(AttendreGenre(gpArret));
  EXPECT_EQ(Recus.back().Genre, gpArret);
  // The final stop finds no channel left to close, so the count does not move.
  EXPECT_EQ(Compter(gpFermetureCanal), 1);
}

TEST_F(ThreadCommunication, DeliversWhatThePeerWritesAndReportsAPeerThatLeavesInAFrame) {
  ASSERT_TRUE(AttendreGenre(gpOuvertureCanal));
  const Octets LFlux = Trame("premier") + Trame(std::string(9000, 'x'));
  const Octets LCoupe = Trame("coupé");
  // 15 and 9008 bytes. The peer's side blocks, so one write takes them all while the thread reads.
  ASSERT_EQ(::write(FPoint->Pair, LFlux.data(), LFlux.size()), ssize_t(LFlux.size()));
  // The last byte is held back. Ending the write side then leaves an unfinished frame in the
  // cutter, which is what gets reported.
  ASSERT_EQ(::write(FPoint->Pair, LCoupe.data(), LCoupe.size() - 1), ssize_t(LCoupe.size() - 1));
  ::shutdown(FPoint->Pair, SHUT_WR);
  ASSERT_TRUE(AttendreGenre(gpFermetureCanal));
  std::vector<std::string> LVus;
  for (auto& p : Recus) {
    if (p.Genre == gpReceptionDonnees)
      LVus.push_back("reception " + std::to_string(p.Donnees.size()));
    if (p.Genre == gpErreur) LVus.push_back("erreur " + VersUtf8(p.StrMessage));
    if (p.Genre == gpFermetureCanal) LVus.push_back("fermeture");
  }
  // The complete messages are delivered before the error, and the error before the closing.
  EXPECT_EQ(LVus, (std::vector<std::string>{"reception 7", "reception 9000",
                                            "erreur Entête de message inccorect.", "fermeture"}));
}

// AText: an IPv4 or IPv6 address in its usual form, or "unix".
std::pair<sockaddr_storage, socklen_t> Adresse(const char* ATexte) {
  sockaddr_storage a{};
  if (std::strcmp(ATexte, "unix") == 0) {
    a.ss_family = AF_UNIX;
    // Only the family is counted in the length, as for a Unix socket without a name.
    return {a, socklen_t(sizeof(sa_family_t))};
  }
  auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
  // inet_pton gives 1 only for a valid IPv4 text; anything else goes on to IPv6 in the same
  // storage.
  if (::inet_pton(AF_INET, ATexte, &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(8085);
    return {a, socklen_t(sizeof(sockaddr_in))};
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
  // A text that is neither makes the test fail here and not later on a strange address.
  EXPECT_EQ(::inet_pton(AF_INET6, ATexte, &v6->sin6_addr), 1) << ATexte;
  v6->sin6_family = AF_INET6;
  return {a, socklen_t(sizeof(sockaddr_in6))};
}

TEST(AdressePairLocale, OnlyUnixSocketsAndLoopbackAddressesAreLocal) {
  struct TCas {
    const char* Adresse;
    bool Locale;
  };
  const TCas LCas[] = {
      {"unix", true},
      {"127.0.0.1", true},
      {"127.254.3.9", true},
      {"::1", true},
      {"::ffff:127.0.0.1", true},
      {"128.0.0.1", false},
      {"10.0.0.1", false},
      {"126.255.255.255", false},
      {"0.0.0.0", false},
      {"::ffff:10.1.2.3", false},
      {"::", false},
      {"fe80::1", false},
      {"::127.0.0.1", false},
      {"192.0.2.7", false},
  };
  for (const auto& c : LCas) {
    const auto [a, t] = Adresse(c.Adresse);
    EXPECT_EQ(AdressePairLocale(a, t), c.Locale) << c.Adresse;
  }
  // An address too short for its family, or of another family, is remote.
  const auto [v4, t4] = Adresse("127.0.0.1");
  // The same address that was local above, with one byte missing: the length is checked before the
  // content is believed.
  EXPECT_FALSE(AdressePairLocale(v4, t4 - 1));
  const auto [v6, t6] = Adresse("::1");
  EXPECT_FALSE(AdressePairLocale(v6, t6 - 1));
  // One byte does not even hold the family field.
  EXPECT_FALSE(AdressePairLocale(v4, 1));
  sockaddr_storage LAutre{};
  LAutre.ss_family = AF_PACKET;
  EXPECT_FALSE(AdressePairLocale(LAutre, sizeof(LAutre)));
}

// The opening of a channel tells whether its peer is local, from the
// address its end point gives.
TEST(ThreadCommunicationPair, TheOpeningCarriesWhetherThePeerIsLocal) {
  struct TCas {
    const char* Nom;
    std::optional<std::pair<sockaddr_storage, socklen_t>> Adresse;
    uint32_t Erreur;
    bool Local;
  };
  // The first case goes through the base class and finds a Unix socket. In the last, the address
  // cannot be had and the peer counts as remote, so a failure never grants local status.
  const TCas LCas[] = {
      {"socket pair's own peer", std::nullopt, 0, true},
      {"loopback", Adresse("127.0.0.1"), 0, true},
      {"remote", Adresse("192.0.2.7"), 0, false},
      {"address unknown", std::nullopt, ENOTCONN, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LPoint = Nouveau<TPointDAttachePaire>();
    // Both fields are set before t is built, because its thread may ask for the address at once.
    LPoint->Adresse = c.Adresse;
    LPoint->ErreurAdresse = c.Erreur;
    std::mutex m;
    std::condition_variable v;
    TThreadCommunication t(LPoint, [&] {
      std::lock_guard<std::mutex> g(m);
      v.notify_all();
    });
    // Empty until the opening arrives, which tells a missing opening from a peer reported as
    // remote.
    std::optional<bool> LLocal;
    // Declared after t, so the lock is released before t is destroyed; its thread may still need m
    // for a last callback.
    std::unique_lock<std::mutex> g(m);
    v.wait_for(g, std::chrono::seconds(5), [&] {
      TListeParamServiceCommunication l;
      t.RecupererParamPourService(l);
      for (auto& p : l)
        if (p.Genre == gpOuvertureCanal) LLocal = p.PairLocal;
      return LLocal.has_value();
    });
    ASSERT_TRUE(LLocal.has_value());
    EXPECT_EQ(*LLocal, c.Local);
  }
}

}  // namespace
}  // namespace test_thread_communication
}  // namespace tessaron
