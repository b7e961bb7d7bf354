// The socket layer on the main loop: the listening socket and the connections
// are non-blocking descriptors watched by the main loop that was current when
// the layer was made (foundation/systeme/BoucleMessages.h), so a request is
// read, dispatched and answered on the main thread with no hand-off to
// another thread. A connection's watch is edge-triggered and armed once, so
// that a request costs no re-arming: a connection is read once per
// readiness, and read no more until the transport has consumed what it got
// (LectureConsommee); what the set told meanwhile (more bytes, the peer's
// end) is kept and handled then. After a write that the socket did not take
// whole, PretePourEcriture follows once it can take more.
// The sockets the loop finds ready together are a batch: work the transport
// asks for with ApresLot runs once the batch has been read.
//
// Writes: on loopback and on a busy server a send costs the sender the
// delivery to the peer and its wake-up. Each socket has one of the layer's
// writer threads (a few, the sockets shared among them by number, so that the
// wake-ups of many peers are paid on several processors). The first socket
// written in a turn of the loop is written at once when its writer is idle;
// further writes of that turn, writes while its writer is busy, and every write
// behind bytes still queued, are handed to its writer (woken once, at the end
// of the turn, for what the turn gave it), which owns the socket for writing while it holds
// bytes for it and sends them in the order they were given; it holds 64 KB a socket at most, so
// that a write beyond takes less, as a full socket does. A socket the writer could not fill is
// watched for writing by the loop again; an error of the writer is reported as the socket's
// failure. A socket is closed on the loop's thread, once the writer is done with it: what the
// writer still held goes to the socket first, as far as the socket takes it at once.
// Whole frames the transport hands over with their transformation (a connection's cipher) wait
// clear behind the bytes given before them and are transformed by the writer just before it
// sends them, so that the loop's thread does not cipher them; the layer takes them only when
// they would go to the writer anyway and fit whole under its limit.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/CoucheSocket.h"
#include "network/TypesCommIp.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

namespace {

constexpr size_t KBoucleTailleLecture = 65536;
// Connections accepted per readiness of the listening socket, so that a burst
// of arrivals does not hold the loop.
constexpr int KBoucleAcceptationsParTour = 64;
void BoucleSansDelai(int ADescripteur) {
  const int LUn = 1;
  ::setsockopt(ADescripteur, IPPROTO_TCP, TCP_NODELAY, &LUn, sizeof LUn);
}

// Sockets written by the loop's thread itself in one turn of the loop; the
// writes beyond go to the writer thread.
constexpr int KBoucleEcrituresDirectesParTour = 1;
// Writer threads when the caller does not say: a send on loopback costs the
// sender the peer's wake-up, so that many answering clients need more than
// one thread to send; a quarter of the processors, at most 4.
constexpr size_t KBoucleEcrivainsMax = 32;  // bits of a mask
size_t NombreEcrivainsParDefaut() {
  return std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
}
// Bytes the writer holds for one socket at most: beyond, a write takes less,
// and the transport is told when the socket can take more.
constexpr size_t KBoucleTailleMaxDifferee = 65536;
// The room of a socket's sent bytes kept for its next writes, at most.
constexpr size_t KBoucleCapaciteGardee = 8192;
// Buffers of frames the writer transformed, kept for the transport's next
// frames: so many a socket, so large at most.
constexpr size_t KBoucleTramesGardees = 8;
constexpr size_t KBoucleCapaciteTrameGardee = 4096;

// The sends of one socket handed to the writer thread. Fields under the
// writer's lock; the descriptor is the writer's while EnFile is set, and only
// the loop's thread closes it, once EnFile is clear.
struct TEnvoiDiffere {
  // A frame the writer transforms just before sending it (bytes sent as
  // they are without a transformation). Trames are always taken all
  // together: of a run of frames with the same transformation, the first
  // alone holds it (Tenue), which keeps it alive for the others.
  struct TTrame {
    std::vector<uint8_t> Octets;
    ITransformationEnvoi* Transformation = nullptr;
    std::shared_ptr<ITransformationEnvoi> Tenue;
  };
  TIdSocket Id = 0;
  int Descripteur = -1;
  std::vector<uint8_t> Octets;  // given, not yet taken by the writer
  std::vector<TTrame> Trames;   // given after Octets, not yet taken
  size_t TailleTrames = 0;      // the bytes Trames become
  // Emptied buffers of transformed frames, for the transport's next ones.
  std::vector<std::vector<uint8_t>> Libres;
  size_t EnCours = 0;           // bytes the writer is sending now
  bool EnFile = false;          // in the writer's list, or being sent
  bool Bloque = false;          // the socket took less: the loop waits for it to take more
  bool PlaceDemandee = false;   // a write took less: say when everything left
  bool Abandonner = false;      // the socket is being closed without its bytes
  int Erreur = 0;               // the errno of a failed send
};

// The writer thread: sends what the loop queued, socket after socket, each
// send taking what the socket takes now, and tells the loop (through
// ASignaler, called under the lock) what it should know: an error, a socket
// full, room again after a write it took only part of. It may wake other
// writers of the layer (its neighbours, all made before any is woken) on the
// loop's behalf.
class TEcrivainSockets {
 public:
  enum TypeSignal { SE_Erreur, SE_Bloque, SE_Place };
  using TSignaler = std::function<void(TIdSocket, TypeSignal, int)>;
  using TVoisins = std::vector<std::unique_ptr<TEcrivainSockets>>;

  TEcrivainSockets(TSignaler ASignaler, const TVoisins& AVoisins)
      : FSignaler(std::move(ASignaler)), FVoisins(AVoisins), FFil([this] { Ecrire(); }) {}
  ~TEcrivainSockets() { Arreter(); }
  // Writes what is queued, then stops; a writer stopped may still be woken.
  void Arreter() {
    {
      std::lock_guard v(Verrou);
      FArret = true;
    }
    FReveil.notify_one();
    if (FFil.joinable()) FFil.join();
  }
  TEcrivainSockets(const TEcrivainSockets&) = delete;
  TEcrivainSockets& operator=(const TEcrivainSockets&) = delete;

  // Any thread: whether the writer is asleep with nothing to write.
  bool Libre() const { return FLibreAtomique.load(std::memory_order_relaxed); }
  // Under Verrou: the writer takes AEnvoi's bytes; a writer asleep is woken
  // now, or by Reveiller (AApres: the sends of a turn wake it once).
  void Lancer(const std::shared_ptr<TEnvoiDiffere>& AEnvoi, bool AApres = false) {
    AEnvoi->EnFile = true;
    FListe.push_back(AEnvoi);
    FLibreAtomique = false;
    if (!FEndormi) return;
    if (AApres)
      FReveilDu = true;
    else
      FReveil.notify_one();
  }
  // Wakes the writer for what Lancer gave it to take later; it then wakes the
  // neighbours of ARelais (bits of their numbers), so that the loop's thread
  // pays one wake-up for a turn that gave work to several writers.
  void Reveiller(uint32_t ARelais = 0) {
    std::lock_guard v(Verrou);
    FRelais |= ARelais;
    if (FRelais != 0) FReveilDu = true;
    ReveillerSousVerrou();
  }
  // Under Verrou (held by AVerrou): waits until the writer is done with
  // AEnvoi; its sends never block, so the wait is short.
  void AttendreLibre(std::unique_lock<std::mutex>& AVerrou, const TEnvoiDiffere& AEnvoi) {
    ReveillerSousVerrou();
    FLibre.wait(AVerrou, [&] { return !AEnvoi.EnFile; });
  }

  std::mutex Verrou;

 private:
  void Ecrire() {
    // Signals are the main thread's to take (the stop signals above all).
    sigset_t LTous;
    sigfillset(&LTous);
    ::pthread_sigmask(SIG_BLOCK, &LTous, nullptr);
    std::unique_lock v(Verrou);
    // The frames taken from a socket; its list and this one keep their room.
    std::vector<TEnvoiDiffere::TTrame> LTrames;
    for (;;) {
      while (FListe.empty() && !FArret && FRelais == 0) {
        FLibreAtomique = true;
        FEndormi = true;
        FReveil.wait(v);
        FEndormi = false;
      }
      if (FRelais != 0) {
        // Before its own sends: the neighbours' peers wait as long as its own.
        const uint32_t LRelais = std::exchange(FRelais, 0);
        v.unlock();
        for (size_t k = 0; k < FVoisins.size(); ++k)
          if ((LRelais >> k & 1) && FVoisins[k].get() != this) FVoisins[k]->Reveiller();
        v.lock();
        continue;
      }
      if (FListe.empty()) return;
      const std::shared_ptr<TEnvoiDiffere> e = std::move(FListe.front());
      FListe.pop_front();
      if (e->Abandonner) {
        Liberer(*e);
        continue;
      }
      std::vector<uint8_t> b;
      b.swap(e->Octets);
      LTrames.clear();
      for (TEnvoiDiffere::TTrame& t : e->Trames) LTrames.push_back(std::move(t));
      e->Trames.clear();
      const size_t LTailleTrames = std::exchange(e->TailleTrames, 0);
      e->EnCours = b.size() + LTailleTrames;
      const int d = e->Descripteur;
      v.unlock();
      size_t LFait = 0;
      int LErreur = Transformer(LTrames, LTailleTrames, b);
      while (LErreur == 0 && LFait < b.size()) {
        const ssize_t n =
            ::send(d, b.data() + LFait, b.size() - LFait, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
          LFait += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
          continue;
        } else {
          if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) LErreur = n == 0 ? EPIPE : errno;
          break;
        }
      }
      v.lock();
      e->EnCours = 0;
      Garder(*e, LTrames);
      if (LErreur == 0 && LFait < b.size()) {
        // Ahead of what came meanwhile.
        b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(LFait));
        b.insert(b.end(), e->Octets.begin(), e->Octets.end());
        e->Octets.swap(b);
      } else if (LErreur == 0 && (!e->Octets.empty() || !e->Trames.empty()) && !e->Abandonner) {
        FListe.push_back(e);
        continue;
      } else if (LErreur == 0 && e->Octets.empty() && e->Trames.empty() &&
                 b.capacity() <= KBoucleCapaciteGardee) {
        // Everything left: the room serves the socket's next writes.
        b.clear();
        e->Octets.swap(b);
      }
      Liberer(*e);
      if (e->Abandonner) continue;
      if (LErreur != 0) {
        e->Erreur = LErreur;
        e->Octets.clear();
        e->Trames.clear();
        e->TailleTrames = 0;
        FSignaler(e->Id, SE_Erreur, LErreur);
      } else if (!e->Octets.empty()) {
        e->Bloque = true;
        FSignaler(e->Id, SE_Bloque, 0);
      } else if (e->PlaceDemandee) {
        e->PlaceDemandee = false;
        FSignaler(e->Id, SE_Place, 0);
      }
    }
  }
  void Liberer(TEnvoiDiffere& AEnvoi) {
    AEnvoi.EnFile = false;
    FLibre.notify_all();
  }

 public:
  // Appends what ATrames become (ATaille bytes) to AOctets; the errno to
  // report when a transformation fails. The thread holding the socket's
  // sends calls it, outside the lock.
  static int Transformer(std::vector<TEnvoiDiffere::TTrame>& ATrames, size_t ATaille,
                         std::vector<uint8_t>& AOctets) {
    if (ATrames.empty()) return 0;
    size_t p = AOctets.size();
    AOctets.resize(p + ATaille);
    try {
      for (TEnvoiDiffere::TTrame& t : ATrames) {
        const size_t n = t.Transformation ? t.Transformation->TailleTransformee(t.Octets.size())
                                          : t.Octets.size();
        if (n > AOctets.size() - p) return EIO;
        if (t.Transformation)
          t.Transformation->Transformer(t.Octets.data(), t.Octets.size(), AOctets.data() + p);
        else if (n)
          std::memcpy(AOctets.data() + p, t.Octets.data(), n);
        p += n;
      }
    } catch (...) {
      // A frame left out would put the peer's framing out of step.
      return EIO;
    }
    return p == AOctets.size() ? 0 : EIO;
  }
  // Under the lock: keeps a few of the buffers of ATrames for the
  // transport's next frames.
  static void Garder(TEnvoiDiffere& AEnvoi, std::vector<TEnvoiDiffere::TTrame>& ATrames) {
    for (TEnvoiDiffere::TTrame& t : ATrames) {
      if (AEnvoi.Libres.size() >= KBoucleTramesGardees) break;
      if (t.Octets.capacity() == 0 || t.Octets.capacity() > KBoucleCapaciteTrameGardee) continue;
      t.Octets.clear();
      AEnvoi.Libres.push_back(std::move(t.Octets));
    }
    ATrames.clear();
  }

 private:
  void ReveillerSousVerrou() {
    if (std::exchange(FReveilDu, false) && FEndormi) FReveil.notify_one();
  }

  TSignaler FSignaler;
  const TVoisins& FVoisins;
  uint32_t FRelais = 0;  // neighbours to wake for the loop
  std::deque<std::shared_ptr<TEnvoiDiffere>> FListe;
  bool FArret = false;
  bool FEndormi = false;
  bool FReveilDu = false;  // given while asleep, not woken yet
  std::atomic<bool> FLibreAtomique{true};
  std::condition_variable FReveil;
  std::condition_variable FLibre;
  std::thread FFil;  // last: starts once the rest is made
};

class TCoucheSocketBoucle : public ICoucheSocket {
 public:
  explicit TCoucheSocketBoucle(size_t ANombreEcrivains)
      : FBoucle(TBoucleMessages::Principale()),
        FEcrivains(
            std::min<size_t>(ANombreEcrivains ? ANombreEcrivains : NombreEcrivainsParDefaut(),
                             KBoucleEcrivainsMax)) {}

  ~TCoucheSocketBoucle() override {
    *FVivant = false;
    ArreterEcoute();
    // All stopped before any goes: a writer may still wake a neighbour.
    for (auto& w : FEcrivains)
      if (w) w->Arreter();
    FEcrivains.clear();
  }

  void SetEvenements(IEvenementsSocket* A) override { FEvenements = A; }

  uint16_t Ecouter(const UString& AAdresse, uint16_t APort) override {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    if (AAdresse.empty())
      a.sin_addr.s_addr = htonl(INADDR_ANY);
    else if (::inet_pton(AF_INET, VersUtf8(AAdresse).c_str(), &a.sin_addr) != 1)
      throw EActivationImpossible(TCP, APort);
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int LUn = 1;
    int LErreur = 0;
    if (s < 0 || ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &LUn, sizeof LUn) != 0 ||
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, SOMAXCONN) != 0)
      LErreur = errno;
    socklen_t LTaille = sizeof a;
    if (!LErreur && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &LTaille) != 0)
      LErreur = errno;
    if (LErreur) {
      if (s >= 0) ::close(s);
      UString LProgramme;
      if (LErreur == EADDRINUSE) ProgrammeDuPortTcp(APort, LProgramme);
      throw EActivationImpossible(TCP, APort, LProgramme);
    }
    FBoucle.SurveillerDescripteur(s, EPOLLIN, [this, v = FVivant](uint32_t) {
      if (*v) Accepter();
    });
    FEcoute = s;
    return ntohs(a.sin_port);
  }

  TIdSocket Connecter(const UString& AAdresse, uint16_t APort) override {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    if (::inet_pton(AF_INET, VersUtf8(AAdresse).c_str(), &a.sin_addr) != 1)
      throw EErreurReseau(EINVAL, AAdresse);
    // Connected blocking, then watched as an accepted one.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) throw EErreurReseau(errno, AAdresse);
    int r;
    do r = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
      const int LErreur = errno;
      ::close(s);
      throw EErreurReseau(LErreur, AAdresse);
    }
    ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK);
    BoucleSansDelai(s);
    return Ajouter(s);
  }

  void ArreterEcoute() override {
    if (FEcoute >= 0) {
      FBoucle.CesserSurveillance(FEcoute);
      ::close(FEcoute);
      FEcoute = -1;
    }
    for (auto& [id, s] : FSockets) {
      FBoucle.CesserSurveillance(s.Descripteur);
      FermerDescripteur(s, false);
    }
    FSockets.clear();
  }

  size_t Ecrire(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee || ATaille == 0) return 0;
    TSocket& s = it->second;
    if (s.Envoi) {
      std::lock_guard v(s.Ecrivain->Verrou);
      if (s.Envoi->Erreur != 0) throw EErreurReseau(s.Envoi->Erreur, u"");
      // Behind what the writer holds, never ahead of it.
      if (s.Envoi->EnFile || s.Envoi->Bloque || !s.Envoi->Octets.empty() ||
          !s.Envoi->Trames.empty())
        return Differer(s, AOctets, ATaille);
    }
    // While the socket's writer is busy, it writes this socket too.
    if (!EcritureDirectePermise(ASocket)) {
      PreparerEnvoi(ASocket, s);
      std::lock_guard v(s.Ecrivain->Verrou);
      return Differer(s, AOctets, ATaille);
    }
    if (FEcrituresDirectes++ == 0)
      FBoucle.PosterApresLot([this, v = FVivant] {
        if (*v) FEcrituresDirectes = 0;
      });
    ssize_t n;
    do n = ::send(it->second.Descripteur, AOctets, ATaille, MSG_DONTWAIT | MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw EErreurReseau(errno, u"");
    const size_t LPris = n < 0 ? 0 : static_cast<size_t>(n);
    // The room the socket makes from now on is reported.
    if (LPris < ATaille) it->second.AttenteEcriture = true;
    return LPris;
  }

  bool EcrireTransformees(TIdSocket ASocket, std::vector<std::vector<uint8_t>>& ATrames,
                          const std::shared_ptr<ITransformationEnvoi>& ATransformation) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee || ATrames.empty() || !ATransformation)
      return false;
    TSocket& s = it->second;
    // The first socket of a turn, with the writer idle, is written at once,
    // unless the writer holds bytes for it.
    const bool LDirecte = EcritureDirectePermise(ASocket);
    if (LDirecte && !s.Envoi) return false;
    size_t LTaille = 0;
    for (const auto& t : ATrames) LTaille += ATransformation->TailleTransformee(t.size());
    PreparerEnvoi(ASocket, s);
    std::lock_guard v(s.Ecrivain->Verrou);
    TEnvoiDiffere& e = *s.Envoi;
    const bool LDetenu = e.EnFile || e.Bloque || !e.Octets.empty() || !e.Trames.empty();
    // Whole or not at all; an error is the byte path's to raise.
    if ((LDirecte && !LDetenu) || e.Erreur != 0 ||
        e.Octets.size() + e.EnCours + e.TailleTrames + LTaille > KBoucleTailleMaxDifferee)
      return false;
    // One reference for the run rather than one per frame: the writer's
    // thread releases them, so each would be a count shared by two threads.
    for (auto& t : ATrames) {
      const bool LTenue =
          !e.Trames.empty() && e.Trames.back().Transformation == ATransformation.get();
      e.Trames.push_back({std::move(t), ATransformation.get(), LTenue ? nullptr : ATransformation});
    }
    e.TailleTrames += LTaille;
    ATrames.clear();
    while (!e.Libres.empty()) {
      ATrames.push_back(std::move(e.Libres.back()));
      e.Libres.pop_back();
    }
    Lancer(s);
    return true;
  }

  void LectureConsommee(TIdSocket ASocket) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee || !it->second.LectureSuspendue) return;
    it->second.LectureSuspendue = false;
    Reprendre(ASocket, it->second);
  }

  void Fermer(TIdSocket ASocket) override {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    TSocket s = std::move(it->second);
    FSockets.erase(it);
    FBoucle.CesserSurveillance(s.Descripteur);
    FermerDescripteur(s, false);
  }

  bool Connectee(TIdSocket ASocket) const override {
    auto it = FSockets.find(ASocket);
    return it != FSockets.end() && !it->second.Fermee;
  }

  bool ApresLot(std::function<void()> ATravail) override {
    FBoucle.PosterApresLot([v = FVivant, t = std::move(ATravail)] {
      if (*v) t();
    });
    return true;
  }

 private:
  struct TSocket {
    int Descripteur = -1;
    bool Fermee = false;
    // Bytes reported that the transport has not consumed yet.
    bool LectureSuspendue = false;
    bool AttenteEcriture = false;
    // While its handler runs, what the set tells waits for its end.
    bool EnTraitement = false;
    // What the set told that was not handled yet: reads while they are
    // suspended, anything while the handler runs. A message is posted to
    // handle it once it can be (RepriseDemandee).
    uint32_t EnAttente = 0;
    bool RepriseDemandee = false;
    // The writer's sends (made on the first write handed to it); the socket
    // the writer could not fill, watched for writing; a write the writer
    // took only part of, whose transport waits for PretePourEcriture.
    std::shared_ptr<TEnvoiDiffere> Envoi;
    TEcrivainSockets* Ecrivain = nullptr;  // the one that holds Envoi
    bool AttenteEcrivain = false;
    bool AttentePlace = false;
  };

  std::unique_ptr<TEcrivainSockets> CreerEcrivain() {
    return std::make_unique<TEcrivainSockets>(
        [this, v = FVivant](TIdSocket ASocket, TEcrivainSockets::TypeSignal ASignal, int ACode) {
          FBoucle.Poster([this, v, ASocket, ASignal, ACode] {
            if (*v) SignalEcrivain(ASocket, ASignal, ACode);
          });
        },
        FEcrivains);
  }

  // The writer of a socket: always the same one, so that its bytes leave in
  // the order given.
  size_t NumeroEcrivain(TIdSocket ASocket) const { return ASocket % FEcrivains.size(); }
  // Whether the writer of ASocket is asleep with nothing to write (or not made yet).
  bool EcrivainLibre(TIdSocket ASocket) const {
    const auto& w = FEcrivains[NumeroEcrivain(ASocket)];
    return !w || w->Libre();
  }

  // Whether the loop's thread writes ASocket itself: the first socket of a
  // turn, its writer idle, after a turn that read one socket at most (a turn
  // that read several answers them all through the writers, sparing this
  // thread a send; what is written after it too, until a turn reads less).
  bool EcritureDirectePermise(TIdSocket ASocket) const {
    return FEcrituresDirectes < KBoucleEcrituresDirectesParTour && FLusDuTour <= 1 &&
           EcrivainLibre(ASocket);
  }

  // The socket's writer, and its sends handed to it, made at their first use.
  void PreparerEnvoi(TIdSocket ASocket, TSocket& s) {
    if (s.Envoi) return;
    // All at once: the writers then see each other made.
    if (!FEcrivains.front())
      for (auto& w : FEcrivains) w = CreerEcrivain();
    s.Ecrivain = FEcrivains[NumeroEcrivain(ASocket)].get();
    s.Envoi = std::make_shared<TEnvoiDiffere>();
    s.Envoi->Id = ASocket;
    s.Envoi->Descripteur = s.Descripteur;
  }

  // Under the writer's lock: queues what the writer takes of the bytes.
  size_t Differer(TSocket& s, const uint8_t* AOctets, size_t ATaille) {
    TEnvoiDiffere& e = *s.Envoi;
    const size_t LTenus = e.Octets.size() + e.EnCours + e.TailleTrames;
    const size_t LPris = LTenus >= KBoucleTailleMaxDifferee
                             ? 0
                             : std::min(ATaille, KBoucleTailleMaxDifferee - LTenus);
    if (e.Trames.empty()) {
      e.Octets.insert(e.Octets.end(), AOctets, AOctets + LPris);
    } else if (LPris > 0) {
      // Behind the frames still to transform.
      e.Trames.push_back({std::vector<uint8_t>(AOctets, AOctets + LPris), nullptr, nullptr});
      e.TailleTrames += LPris;
    }
    if (LPris < ATaille) {
      e.PlaceDemandee = true;
      s.AttentePlace = true;
    }
    if (LPris > 0) Lancer(s);
    return LPris;
  }

  // Under the writer's lock: the writer takes the socket's sends unless it
  // holds them already or waits for the socket; woken once for the turn.
  void Lancer(TSocket& s) {
    TEnvoiDiffere& e = *s.Envoi;
    if (e.EnFile || e.Bloque) return;
    s.Ecrivain->Lancer(s.Envoi, true);
    FEcrivainsDus |= uint32_t{1} << NumeroEcrivain(e.Id);
    if (!FReveilPrevu) {
      FReveilPrevu = true;
      FBoucle.PosterApresLot([this, v = FVivant] {
        if (!*v) return;
        FReveilPrevu = false;
        // The first writer given work wakes the others.
        const uint32_t LDus = std::exchange(FEcrivainsDus, 0);
        if (LDus != 0) FEcrivains[std::countr_zero(LDus)]->Reveiller(LDus & (LDus - 1));
      });
    }
  }

  // What the writer tells, on the loop's thread.
  void SignalEcrivain(TIdSocket ASocket, TEcrivainSockets::TypeSignal ASignal, int ACode) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee) return;
    TSocket& s = it->second;
    switch (ASignal) {
      case TEcrivainSockets::SE_Erreur:
        Perdue(ASocket, ACode);
        return;
      case TEcrivainSockets::SE_Bloque: {
        s.AttenteEcrivain = true;
        // The socket may have made room since the writer's send: that
        // change is past, so it is looked at now (a later one is reported).
        pollfd p{s.Descripteur, POLLOUT, 0};
        if (::poll(&p, 1, 0) == 1 && p.revents != 0) {
          s.EnAttente |= EPOLLOUT;
          Reprendre(ASocket, s);
        }
        return;
      }
      case TEcrivainSockets::SE_Place:
        if (!s.AttentePlace) return;
        s.AttentePlace = false;
        if (FEvenements) FEvenements->SocketPretePourEcriture(ASocket);
        return;
    }
  }

  // Closes a socket no longer watched, once the writer is done with it: with
  // the bytes it holds when the socket takes them (what it does not take
  // then is dropped, as what a transport still queues is), or without them
  // (AAbandonner: the peer is gone).
  void FermerDescripteur(const TSocket& s, bool AAbandonner) {
    if (s.Envoi) {
      std::unique_lock v(s.Ecrivain->Verrou);
      s.Envoi->Abandonner = AAbandonner;
      s.Ecrivain->AttendreLibre(v, *s.Envoi);
      TEnvoiDiffere& e = *s.Envoi;
      // The writer is done with the socket: its frames are transformed here.
      if (!AAbandonner &&
          TEcrivainSockets::Transformer(e.Trames, std::exchange(e.TailleTrames, 0), e.Octets) ==
              0 &&
          !e.Octets.empty())
        ::send(s.Descripteur, e.Octets.data(), e.Octets.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      e.Octets.clear();
      e.Trames.clear();
      e.TailleTrames = 0;
    }
    // What the socket took still leaves before the end of the stream.
    ::shutdown(s.Descripteur, SHUT_WR);
    ::close(s.Descripteur);
  }

  TIdSocket Ajouter(int ADescripteur) {
    const TIdSocket id = ++FDernierId;
    FSockets[id].Descripteur = ADescripteur;
    try {
      FBoucle.SurveillerDescripteur(ADescripteur, EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET,
                                    [this, id, v = FVivant](uint32_t e) {
                                      if (*v) Pret(id, e);
                                    });
    } catch (...) {
      FSockets.erase(id);
      ::close(ADescripteur);
      throw;
    }
    return id;
  }

  // The events of reading: bytes, or the end of the peer or the socket.
  static constexpr uint32_t KFin = EPOLLERR | EPOLLHUP | EPOLLRDHUP;
  static constexpr uint32_t KLecture = EPOLLIN | KFin;
  // The events kept for a socket that it can handle now.
  static uint32_t Utiles(const TSocket& s) {
    return (s.LectureSuspendue ? 0u : KLecture) |
           (s.AttenteEcriture || s.AttenteEcrivain ? EPOLLOUT | KFin : 0u);
  }

  // Posts the handling of what was kept for a socket, once it can be.
  void Reprendre(TIdSocket ASocket, TSocket& s) {
    if (s.EnTraitement || s.Fermee || s.RepriseDemandee || !(s.EnAttente & Utiles(s))) return;
    s.RepriseDemandee = true;
    FBoucle.Poster([this, ASocket, v = FVivant] {
      if (!*v) return;
      auto it = FSockets.find(ASocket);
      if (it == FSockets.end()) return;
      it->second.RepriseDemandee = false;
      if (it->second.Fermee || it->second.EnTraitement ||
          !(it->second.EnAttente & Utiles(it->second)))
        return;
      Pret(ASocket, 0);
    });
  }

  void Accepter() {
    const auto LVivant = FVivant;
    for (int k = 0; k < KBoucleAcceptationsParTour && FEcoute >= 0; ++k) {
      sockaddr_in LPair{};
      socklen_t LTaille = sizeof LPair;
      const int d = ::accept4(FEcoute, reinterpret_cast<sockaddr*>(&LPair), &LTaille,
                              SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (d < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        break;  // nothing more now, or out of descriptors: the next readiness retries
      }
      // Requests and answers are small frames written in turn: without this,
      // Nagle's algorithm holds each answer for the peer's delayed ACK.
      BoucleSansDelai(d);
      TIdSocket id;
      try {
        id = Ajouter(d);
      } catch (const Exception&) {
        continue;
      }
      if (FEvenements) FEvenements->SocketAcceptee(id, LPair);
      if (!*LVivant) return;
    }
    if (FEcoute >= 0) FBoucle.ArmerDescripteur(FEcoute, EPOLLIN);
  }

  // What the set tells of a socket, with what was kept for it: handled now
  // as far as it can be, the rest kept.
  void Pret(TIdSocket ASocket, uint32_t AEvenements) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end() || it->second.Fermee) return;
    TSocket& s = it->second;
    s.EnAttente |= AEvenements;
    if (s.EnTraitement) return;
    const uint32_t LUtiles = s.EnAttente & Utiles(s);
    // What reads wait for stays while they are suspended; room to write
    // that nobody waits for is news no more (a later change is reported).
    if (!s.LectureSuspendue) s.EnAttente &= ~KLecture;
    s.EnAttente &= ~uint32_t{EPOLLOUT};
    if (LUtiles == 0) return;
    const auto LVivant = FVivant;
    s.EnTraitement = true;
    try {
      Traiter(ASocket, LUtiles, LVivant);
    } catch (...) {
      // What was kept meanwhile is handled whatever the handler raised.
      if (*LVivant) {
        it = FSockets.find(ASocket);
        if (it != FSockets.end()) {
          it->second.EnTraitement = false;
          Reprendre(ASocket, it->second);
        }
      }
      throw;
    }
  }

  void Traiter(TIdSocket ASocket, uint32_t AEvenements, const std::shared_ptr<bool>& LVivant) {
    auto it = FSockets.find(ASocket);
    if (!it->second.LectureSuspendue && AEvenements & KLecture) {
      // The layer's buffer, unless a loop nested in a handler reads another
      // socket while the bytes of the outer one are still in use.
      std::vector<uint8_t> LAutre;
      uint8_t* LTampon = FTampon.data();
      if (FTamponPris) {
        LAutre.resize(KBoucleTailleLecture);
        LTampon = LAutre.data();
      }
      ssize_t n;
      do n = ::recv(it->second.Descripteur, LTampon, KBoucleTailleLecture, MSG_DONTWAIT);
      while (n < 0 && errno == EINTR);
      if (n > 0) {
        CompterLecture();
        it->second.LectureSuspendue = true;
        // A full buffer may have left bytes, and the peer's end comes after
        // them: the socket is read again once this is consumed.
        if (static_cast<size_t>(n) == KBoucleTailleLecture || AEvenements & KFin)
          it->second.EnAttente |= EPOLLIN | (AEvenements & KFin);
        struct TTamponPris {
          TCoucheSocketBoucle& C;
          const std::shared_ptr<bool>& Vivant;
          bool Avant;
          ~TTamponPris() {
            if (*Vivant) C.FTamponPris = Avant;
          }
        } LPris{*this, LVivant, std::exchange(FTamponPris, true)};
        if (FEvenements) FEvenements->SocketLue(ASocket, LTampon, static_cast<size_t>(n));
        if (!*LVivant) return;
      } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        Perdue(ASocket, n == 0 ? 0 : errno);
        return;
      }
      if (!*LVivant) return;
      it = FSockets.find(ASocket);
      if (it == FSockets.end() || it->second.Fermee) return;
    }
    if (it->second.AttenteEcrivain && AEvenements & (EPOLLOUT | EPOLLERR | EPOLLHUP)) {
      // The writer goes on with what it holds.
      it->second.AttenteEcrivain = false;
      std::lock_guard v(it->second.Ecrivain->Verrou);
      TEnvoiDiffere& e = *it->second.Envoi;
      e.Bloque = false;
      if ((!e.Octets.empty() || !e.Trames.empty()) && !e.EnFile)
        it->second.Ecrivain->Lancer(it->second.Envoi);
    }
    if (it->second.AttenteEcriture && AEvenements & (EPOLLOUT | EPOLLERR | EPOLLHUP)) {
      it->second.AttenteEcriture = false;
      if (FEvenements) FEvenements->SocketPretePourEcriture(ASocket);
      if (!*LVivant) return;
      it = FSockets.find(ASocket);
      if (it == FSockets.end() || it->second.Fermee) return;
    }
    it->second.EnTraitement = false;
    Reprendre(ASocket, it->second);
  }

  // Counts a read of the turn. The count is kept past the turn's end, for the
  // writes made then, and starts again at the next turn's first read.
  void CompterLecture() {
    if (FTourFini) {
      FTourFini = false;
      FLusDuTour = 0;
      FBoucle.PosterApresLot([this, v = FVivant] {
        if (*v) FTourFini = true;
      });
    }
    ++FLusDuTour;
  }

  // The peer closed, or the socket failed: reported once, then the socket is
  // closed unless the transport already did.
  void Perdue(TIdSocket ASocket, int ACode) {
    auto it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    it->second.Fermee = true;
    const auto LVivant = FVivant;
    if (FEvenements) FEvenements->SocketFermee(ASocket, ACode);
    if (!*LVivant) return;
    it = FSockets.find(ASocket);
    if (it == FSockets.end()) return;
    TSocket s = std::move(it->second);
    FSockets.erase(it);
    FBoucle.CesserSurveillance(s.Descripteur);
    FermerDescripteur(s, true);
  }

  TBoucleMessages& FBoucle;
  IEvenementsSocket* FEvenements = nullptr;
  // False once the layer is gone, for a handler still on the stack.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  int FEcoute = -1;
  // Hashed: each request finds its socket several times. A socket's record
  // stays in place while others come and go.
  std::unordered_map<TIdSocket, TSocket> FSockets;
  TIdSocket FDernierId = 0;
  std::vector<uint8_t> FTampon = std::vector<uint8_t>(KBoucleTailleLecture);
  bool FTamponPris = false;
  // Sockets written by this thread in the current turn of the loop.
  int FEcrituresDirectes = 0;
  // Sockets read in the current or the last turn; whether that turn ended.
  int FLusDuTour = 0;
  bool FTourFini = true;
  // The writers' wake-up for the turn's sends is posted; the writers
  // given work in the turn (bits of their numbers).
  bool FReveilPrevu = false;
  uint32_t FEcrivainsDus = 0;
  // The writer threads, the sockets shared among them by their number; each
  // made on the first write handed to it, stopped last.
  std::vector<std::unique_ptr<TEcrivainSockets>> FEcrivains;
};

}  // namespace

std::unique_ptr<ICoucheSocket> CreerCoucheSocketBoucle(size_t ANombreEcrivains) {
  return std::make_unique<TCoucheSocketBoucle>(ANombreEcrivains);
}

}  // namespace tessaron
