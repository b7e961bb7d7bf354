// The main loop's socket layer over loopback, its writes above all: the first
// socket written in a turn is written at once, the others by the layer's
// writer threads, and each peer must get its bytes whole and in order, get
// them before the end of the stream when the socket is closed, and a send
// that fails in the writer must end the socket as a failure. Peers are read
// by threads of their own; a guard timer fails a test rather than letting it
// hang.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "essais/AttenteBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/CoucheSocket.h"

namespace tessaron {
namespace {

using TOctetsCsb = std::vector<uint8_t>;

// The bytes of a stream whose every 4-byte word is its own index: a chunk
// out of place or missing shows.
TOctetsCsb SuiteNumerotee(size_t ATaille) {
  TOctetsCsb r(ATaille);
  for (size_t i = 0; i < ATaille; ++i) r[i] = static_cast<uint8_t>((i / 4) >> (8 * (i % 4)));
  return r;
}

// A frame's length in 4 bytes, then its bytes each plus one; records the
// threads it ran on.
class TTransformationEssaiCsb : public ITransformationEnvoi {
 public:
  // A transformation used once freed (without the sanitizers) shows in the
  // bytes: they are no longer shifted.
  ~TTransformationEssaiCsb() override { Decalage = 0; }
  size_t TailleTransformee(size_t ATaille) const override { return ATaille + 4; }
  void Transformer(const uint8_t* AClair, size_t ATaille, uint8_t* ASortie) override {
    {
      std::lock_guard v(Verrou);
      Fils.insert(std::this_thread::get_id());
    }
    const auto n = static_cast<uint32_t>(ATaille);
    std::memcpy(ASortie, &n, 4);
    for (size_t i = 0; i < ATaille; ++i)
      ASortie[4 + i] = static_cast<uint8_t>(AClair[i] + Decalage);
  }
  TOctetsCsb Transformee(const TOctetsCsb& AClair) {
    TOctetsCsb r(TailleTransformee(AClair.size()));
    Transformer(AClair.data(), AClair.size(), r.data());
    return r;
  }
  uint8_t Decalage = 1;
  std::mutex Verrou;
  std::set<std::thread::id> Fils;
};

// Records the layer's events and, as a transport does, keeps what a write
// did not take and gives it again once the socket can take more.
class TTransportEssaiCsb : public IEvenementsSocket {
 public:
  void SocketAcceptee(TIdSocket ASocket, const sockaddr_in&) override {
    Acceptees.push_back(ASocket);
  }
  void SocketLue(TIdSocket ASocket, const uint8_t*, size_t ATaille) override {
    Lus[ASocket] += ATaille;
    if (!SansLecture.count(ASocket)) Couche->LectureConsommee(ASocket);
  }
  void SocketPretePourEcriture(TIdSocket ASocket) override {
    ++Pretes[ASocket];
    Vider(ASocket);
  }
  void SocketFermee(TIdSocket ASocket, int ACode) override { Fermees.push_back({ASocket, ACode}); }

  void Envoyer(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) {
    TOctetsCsb& r = Restes[ASocket];
    if (!r.empty()) {
      r.insert(r.end(), AOctets, AOctets + ATaille);
      return;
    }
    const size_t n = Couche->Ecrire(ASocket, AOctets, ATaille);
    r.assign(AOctets + n, AOctets + ATaille);
  }
  void Vider(TIdSocket ASocket) {
    TOctetsCsb& r = Restes[ASocket];
    if (r.empty()) return;
    const size_t n = Couche->Ecrire(ASocket, r.data(), r.size());
    r.erase(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n));
  }

  ICoucheSocket* Couche = nullptr;
  std::vector<TIdSocket> Acceptees;
  std::map<TIdSocket, size_t> Lus;
  std::map<TIdSocket, int> Pretes;
  std::vector<std::pair<TIdSocket, int>> Fermees;
  std::set<TIdSocket> SansLecture;
  std::map<TIdSocket, TOctetsCsb> Restes;
};

// A peer read by a thread of its own until AAttendus bytes came, the end of
// the stream or 10 s without bytes; it wakes the loop when done.
class TPairLu {
 public:
  TPairLu(TBoucleMessages& ABoucle, int ASocket, size_t AAttendus = SIZE_MAX) : FSocket(ASocket) {
    FFil = std::thread([this, &ABoucle, AAttendus] {
      uint8_t b[4096];
      while (Octets.size() < AAttendus) {
        const ssize_t n = ::recv(FSocket, b, sizeof b, 0);
        if (n <= 0) {
          FFin = n == 0;
          break;
        }
        Octets.insert(Octets.end(), b, b + n);
      }
      Fini = true;
      ABoucle.Poster([] {});
    });
  }
  ~TPairLu() {
    ::shutdown(FSocket, SHUT_RDWR);
    FFil.join();
  }
  TPairLu(const TPairLu&) = delete;
  TPairLu& operator=(const TPairLu&) = delete;
  // Whether the stream ended cleanly (read once Fini).
  bool FinPropre() const { return FFin; }

  TOctetsCsb Octets;  // read once Fini
  std::atomic<bool> Fini{false};

 private:
  int FSocket;
  bool FFin = false;
  std::thread FFil;
};

// With one writer thread, and with three: the sockets then have different
// writers, which run at the same time.
class CoucheSocketBoucle : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    Couche = CreerCoucheSocketBoucle(GetParam());
    Transport.Couche = Couche.get();
    Couche->SetEvenements(&Transport);
    Port = Couche->Ecouter(u"127.0.0.1", 0);
    ASSERT_NE(Port, 0);
  }
  void TearDown() override {
    Couche.reset();
    for (int s : Sockets) ::close(s);
  }

  // Pumps the loop until ACondition holds; false after 10 s.
  bool Attendre(const std::function<bool()>& ACondition) {
    return essai::AttendreBoucle(Boucle, ACondition);
  }
  // A peer with a small receive buffer, so that the layer's sends fill the
  // socket; answers the peer's descriptor and the layer's socket.
  std::pair<int, TIdSocket> Connecter() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const int LTampon = 4096;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &LTampon, sizeof LTampon);
    timeval LDelai{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof LDelai);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    Sockets.push_back(s);
    const size_t n = Transport.Acceptees.size();
    EXPECT_TRUE(Attendre([&] { return Transport.Acceptees.size() > n; }));
    return {s, Transport.Acceptees.empty() ? 0 : Transport.Acceptees.back()};
  }

  TBoucleMessages Boucle;
  TTransportEssaiCsb Transport;
  std::unique_ptr<ICoucheSocket> Couche;
  uint16_t Port = 0;
  std::vector<int> Sockets;
};

// Three sockets written in turn, chunk by chunk, over turns of the loop
// chained at each batch's end: the first socket of a turn is written at
// once, the others and every chunk behind bytes still held by the writer;
// the peers read slowly, so writes fill the sockets and are taken in part.
TEST_P(CoucheSocketBoucle, ChaquePairRecoitSesOctetsEntiersEtDansLOrdre) {
  constexpr size_t KTaille = 1 << 20, KMorceau = 1000, KMorceauxParTour = 50;
  const TOctetsCsb LSuite = SuiteNumerotee(KTaille);
  std::vector<TIdSocket> LIds;
  std::vector<std::unique_ptr<TPairLu>> LPairs;
  for (int k = 0; k < 3; ++k) {
    const auto [s, id] = Connecter();
    ASSERT_NE(id, 0u);
    LIds.push_back(id);
    LPairs.push_back(std::make_unique<TPairLu>(Boucle, s, KTaille));
  }
  size_t LPosition = 0;
  std::function<void()> LTour = [&] {
    for (size_t m = 0; m < KMorceauxParTour && LPosition < KTaille; ++m) {
      const size_t n = std::min(KMorceau, KTaille - LPosition);
      for (TIdSocket id : LIds) Transport.Envoyer(id, LSuite.data() + LPosition, n);
      LPosition += n;
    }
    if (LPosition < KTaille) Boucle.PosterApresLot(LTour);
  };
  Boucle.Poster(LTour);
  ASSERT_TRUE(Attendre([&] {
    for (const auto& p : LPairs)
      if (!p->Fini) return false;
    return true;
  }));
  for (size_t k = 0; k < LPairs.size(); ++k) {
    ASSERT_EQ(LPairs[k]->Octets.size(), KTaille) << k;
    EXPECT_TRUE(LPairs[k]->Octets == LSuite) << k;
  }
  EXPECT_TRUE(Transport.Fermees.empty());
}

// Reads suspended until the transport consumes what it got: what came
// meanwhile, bytes beyond the layer's buffer and the peer's end, is read
// once it has, though the peer sends nothing more.
TEST_P(CoucheSocketBoucle, CeQuiVientPendantUneLectureSuspendueEstLuEnsuite) {
  for (const size_t LTaille : {size_t{10}, size_t{300000}}) {
    SCOPED_TRACE(LTaille);
    const auto [sp, LS] = Connecter();
    const TIdSocket s = LS;
    ASSERT_NE(s, 0u);
    Transport.SansLecture.insert(s);
    const TOctetsCsb LSuite = SuiteNumerotee(LTaille);
    std::thread LEnvoi([&, p = sp] {
      size_t n = 0;
      while (n < LSuite.size()) {
        const ssize_t r = ::send(p, LSuite.data() + n, LSuite.size() - n, MSG_NOSIGNAL);
        if (r <= 0) break;
        n += static_cast<size_t>(r);
      }
      ::shutdown(p, SHUT_WR);
      Boucle.Poster([] {});
    });
    ASSERT_TRUE(Attendre([&] { return Transport.Lus[s] > 0; }));
    const size_t LPremiere = Transport.Lus[s];
    EXPECT_LE(LPremiere, 65536u);
    while (Boucle.TraiterMessage()) {
    }
    EXPECT_EQ(Transport.Lus[s], LPremiere);
    EXPECT_TRUE(Transport.Fermees.empty());
    Transport.SansLecture.erase(s);
    Couche->LectureConsommee(s);
    EXPECT_TRUE(Attendre([&] { return !Transport.Fermees.empty(); }));
    LEnvoi.join();
    EXPECT_EQ(Transport.Lus[s], LTaille);
    ASSERT_EQ(Transport.Fermees.size(), 1u);
    EXPECT_EQ(Transport.Fermees[0], std::make_pair(s, 0));
    Transport.Fermees.clear();
  }
}

// A socket closed in the turn it was written in, its bytes still with the
// writer: the peer gets them all, then the end of the stream.
TEST_P(CoucheSocketBoucle, UnSocketFermeSitotEcritEnvoieToutAvantLaFin) {
  const auto [sa, LA] = Connecter();
  const auto [sb, LB] = Connecter();
  const TIdSocket a = LA, b = LB;
  ASSERT_NE(b, 0u);
  TPairLu LPairA(Boucle, sa), LPairB(Boucle, sb);
  const TOctetsCsb LSuite = SuiteNumerotee(60000);
  size_t LPris = 0;
  Boucle.Poster([&] {
    const uint8_t o = 1;
    Couche->Ecrire(a, &o, 1);
    LPris = Couche->Ecrire(b, LSuite.data(), LSuite.size());
    Couche->Fermer(b);
  });
  ASSERT_TRUE(Attendre([&] { return LPairB.Fini.load(); }));
  EXPECT_EQ(LPris, LSuite.size());
  EXPECT_TRUE(LPairB.FinPropre());
  EXPECT_TRUE(LPairB.Octets == LSuite);
  EXPECT_TRUE(Transport.Fermees.empty());
}

// A peer that reset its connection while the layer does not read it: the
// writer's send fails, and the socket is reported failed, once, with the
// error; it takes no more bytes.
TEST_P(CoucheSocketBoucle, UnEnvoiEchouantDansLEcrivainFinitLeSocketEnEchec) {
  const auto [sa, LA] = Connecter();
  const auto [sb, LB] = Connecter();
  const TIdSocket a = LA, b = LB;
  ASSERT_NE(b, 0u);
  TPairLu LPairA(Boucle, sa);
  // One byte read and never consumed: the layer reads b no more.
  Transport.SansLecture.insert(b);
  const uint8_t o = 7;
  ASSERT_EQ(::send(sb, &o, 1, 0), 1);
  ASSERT_TRUE(Attendre([&] { return Transport.Lus[b] == 1; }));
  const linger LCoupure{1, 0};
  ::setsockopt(sb, SOL_SOCKET, SO_LINGER, &LCoupure, sizeof LCoupure);
  ::close(sb);
  Sockets.erase(std::find(Sockets.begin(), Sockets.end(), sb));
  const TOctetsCsb LMorceau(1000, 0x33);
  int LTours = 0;
  std::function<void()> LTour = [&] {
    if (!Transport.Fermees.empty() || ++LTours > 100000) return;
    Couche->Ecrire(a, LMorceau.data(), 1);
    try {
      Couche->Ecrire(b, LMorceau.data(), LMorceau.size());
    } catch (const Exception&) {
      // The writer's error, seen before its report arrived.
    }
    Boucle.PosterApresLot(LTour);
  };
  Boucle.Poster(LTour);
  ASSERT_TRUE(Attendre([&] { return !Transport.Fermees.empty(); }));
  // Whatever was still posted runs: the failure is reported once.
  while (Boucle.TraiterMessage()) {
  }
  ASSERT_EQ(Transport.Fermees.size(), 1u);
  EXPECT_EQ(Transport.Fermees[0].first, b);
  EXPECT_NE(Transport.Fermees[0].second, 0);
  EXPECT_FALSE(Couche->Connectee(b));
  EXPECT_EQ(Couche->Ecrire(b, LMorceau.data(), LMorceau.size()), 0u);
}

// Three sockets given, turn after turn, bytes and whole frames to transform
// in a random mix, the peers reading slowly: frames handed to the writer are
// transformed there, those the layer does not take are transformed by the
// transport and written as bytes, and each peer gets every byte in the order
// given.
TEST_P(CoucheSocketBoucle, LesTramesTransformeesParLEcrivainGardentLOrdreDesOctets) {
  auto LTransformation = std::make_shared<TTransformationEssaiCsb>();
  std::vector<TIdSocket> LIds;
  std::vector<std::unique_ptr<TPairLu>> LPairs;
  std::vector<TOctetsCsb> LAttendus(3);
  std::mt19937 LAlea(4242);
  for (int k = 0; k < 3; ++k) {
    const auto [s, id] = Connecter();
    ASSERT_NE(id, 0u);
    LIds.push_back(id);
  }
  // The bytes of every turn, drawn first so that each peer knows its total.
  struct TEnvoiCsb {
    size_t Socket;
    TOctetsCsb Octets;
    bool Trames;
  };
  std::vector<std::vector<TEnvoiCsb>> LTours(300);
  for (auto& t : LTours)
    for (int m = 0; m < 6; ++m) {
      TEnvoiCsb e{LAlea() % 3, TOctetsCsb(1 + LAlea() % 3000), LAlea() % 3 != 0};
      for (auto& o : e.Octets) o = static_cast<uint8_t>(LAlea());
      const TOctetsCsb LSortie = e.Trames ? LTransformation->Transformee(e.Octets) : e.Octets;
      LAttendus[e.Socket].insert(LAttendus[e.Socket].end(), LSortie.begin(), LSortie.end());
      t.push_back(std::move(e));
    }
  for (size_t k = 0; k < 3; ++k) {
    LPairs.push_back(std::make_unique<TPairLu>(Boucle, Sockets[k], LAttendus[k].size()));
  }
  {
    std::lock_guard v(LTransformation->Verrou);
    LTransformation->Fils.clear();
  }
  size_t LPrises = 0, LRefusees = 0, LTour = 0;
  std::function<void()> LFaire = [&] {
    for (TEnvoiCsb& e : LTours[LTour]) {
      const TIdSocket id = LIds[e.Socket];
      std::vector<TOctetsCsb> LTrames{e.Octets};
      // Behind bytes the transport still holds, frames go as bytes too.
      if (e.Trames && Transport.Restes[id].empty() &&
          Couche->EcrireTransformees(id, LTrames, LTransformation)) {
        ++LPrises;
        for (const auto& t : LTrames) EXPECT_TRUE(t.empty());
        continue;
      }
      ASSERT_EQ(LTrames.size(), 1u);
      const TOctetsCsb LOctets = e.Trames ? LTransformation->Transformee(e.Octets) : e.Octets;
      LRefusees += e.Trames;
      Transport.Envoyer(id, LOctets.data(), LOctets.size());
    }
    if (++LTour < LTours.size()) Boucle.PosterApresLot(LFaire);
  };
  Boucle.Poster(LFaire);
  ASSERT_TRUE(Attendre([&] {
    for (const auto& p : LPairs)
      if (!p->Fini) return false;
    return true;
  }));
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_EQ(LPairs[k]->Octets.size(), LAttendus[k].size()) << k;
    EXPECT_TRUE(LPairs[k]->Octets == LAttendus[k]) << k;
  }
  EXPECT_GT(LPrises, 0u);
  EXPECT_GT(LRefusees, 0u);
  // The frames the layer took were transformed by its writer.
  std::lock_guard v(LTransformation->Verrou);
  EXPECT_GT(LTransformation->Fils.size(), 1u);
  EXPECT_TRUE(Transport.Fermees.empty());
}

// Frames handed to the writer and the socket closed in the same turn: the
// peer gets them transformed, then the end of the stream.
TEST_P(CoucheSocketBoucle, DesTramesConfieesPuisLaFermeturePartentTransformees) {
  const auto [sa, LA] = Connecter();
  const auto [sb, LB] = Connecter();
  const TIdSocket a = LA, b = LB;
  ASSERT_NE(b, 0u);
  TPairLu LPairA(Boucle, sa), LPairB(Boucle, sb);
  auto LTransformation = std::make_shared<TTransformationEssaiCsb>();
  const TOctetsCsb LUne = SuiteNumerotee(3000), LAutre = SuiteNumerotee(20000);
  TOctetsCsb LAttendu = LTransformation->Transformee(LUne);
  const TOctetsCsb LSuite = LTransformation->Transformee(LAutre);
  LAttendu.insert(LAttendu.end(), LSuite.begin(), LSuite.end());
  bool LPrises = false;
  Boucle.Poster([&] {
    const uint8_t o = 1;
    // The turn's direct write: b's frames go to the writer.
    Couche->Ecrire(a, &o, 1);
    std::vector<TOctetsCsb> LTrames{LUne, LAutre};
    LPrises = Couche->EcrireTransformees(b, LTrames, LTransformation);
    Couche->Fermer(b);
  });
  ASSERT_TRUE(Attendre([&] { return LPairB.Fini.load(); }));
  EXPECT_TRUE(LPrises);
  EXPECT_TRUE(LPairB.FinPropre());
  EXPECT_TRUE(LPairB.Octets == LAttendu);
  EXPECT_TRUE(Transport.Fermees.empty());
}

// Frames of two transformations handed in turn in one turn, the caller
// keeping neither: each frame leaves transformed by its own, in order, and
// once sent nothing holds the transformations any more.
TEST_P(CoucheSocketBoucle, LesTramesDeDeuxTransformationsLesGardentJusquALeurEnvoi) {
  const auto [sa, LA] = Connecter();
  const auto [sb, LB] = Connecter();
  const TIdSocket a = LA, b = LB;
  ASSERT_NE(b, 0u);
  auto LPremiere = std::make_shared<TTransformationEssaiCsb>();
  auto LSeconde = std::make_shared<TTransformationEssaiCsb>();
  LSeconde->Decalage = 9;
  const std::weak_ptr<TTransformationEssaiCsb> LSuiviPremiere = LPremiere, LSuiviSeconde = LSeconde;
  // Three frames each time, some longer than the writer's kept buffers.
  const std::vector<TOctetsCsb> LParTour[] = {
      {SuiteNumerotee(10), SuiteNumerotee(5000), SuiteNumerotee(3)},
      {SuiteNumerotee(7), SuiteNumerotee(1), SuiteNumerotee(6000)},
      {SuiteNumerotee(2), SuiteNumerotee(300), SuiteNumerotee(4)}};
  TOctetsCsb LAttendu;
  for (size_t k = 0; k < 3; ++k)
    for (const TOctetsCsb& t : LParTour[k]) {
      const TOctetsCsb LSortie = (k == 1 ? LSeconde : LPremiere)->Transformee(t);
      LAttendu.insert(LAttendu.end(), LSortie.begin(), LSortie.end());
    }
  TPairLu LPairA(Boucle, sa), LPairB(Boucle, sb, LAttendu.size());
  size_t LPrises = 0;
  Boucle.Poster([&] {
    const uint8_t o = 1;
    // The turn's direct write: b's frames go to the writer.
    Couche->Ecrire(a, &o, 1);
    for (size_t k = 0; k < 3; ++k) {
      std::vector<TOctetsCsb> LTrames = LParTour[k];
      const std::shared_ptr<ITransformationEnvoi> LTransformation =
          k == 1 ? std::shared_ptr<ITransformationEnvoi>(LSeconde) : LPremiere;
      LPrises += Couche->EcrireTransformees(b, LTrames, LTransformation);
    }
    LPremiere.reset();
    LSeconde.reset();
  });
  ASSERT_TRUE(Attendre([&] { return LPairB.Fini.load(); }));
  EXPECT_EQ(LPrises, 3u);
  EXPECT_TRUE(LPairB.Octets == LAttendu);
  // The writer drops its holds once the frames are sent.
  EXPECT_TRUE(Attendre([&] { return LSuiviPremiere.expired() && LSuiviSeconde.expired(); }));
  EXPECT_TRUE(Transport.Fermees.empty());
}

INSTANTIATE_TEST_SUITE_P(Ecrivains, CoucheSocketBoucle, ::testing::Values(size_t{1}, size_t{3}));

}  // namespace
}  // namespace tessaron
