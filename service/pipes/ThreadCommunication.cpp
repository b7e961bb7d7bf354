// The I/O thread of a communication service over epoll (ThreadCommunication.h).
#include "service/pipes/ThreadCommunication.h"

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CryptographieMS.h"
#include "service/pipes/RessourcesCommunication.h"

namespace tessaron {

// Runs an epoll loop on one thread that accepts channels, turns their input into messages and
// sends queued writes. Requests enter through Demander, which queues them and wakes the loop by an
// eventfd for TraiterDemandes to carry out. Results leave through Notifier, into a second list
// that RecupererParamPourService empties. One mutex guards both lists; the channel map and the
// receive buffer are used by the I/O thread alone and need no lock. The loop ends once nothing is
// listened to and no channel is left.
bool AdressePairLocale(const sockaddr_storage& AAdresse, socklen_t ATaille) {
  // ss_family may be read only if the length covers it. An unnamed Unix-domain peer has exactly
  // this length, so the comparison has to let equality through.
  if (ATaille < static_cast<socklen_t>(sizeof(sa_family_t))) return false;
  switch (AAdresse.ss_family) {
    case AF_UNIX:
      return true;
    case AF_INET: {
      if (ATaille < static_cast<socklen_t>(sizeof(sockaddr_in))) return false;
      const auto* a = reinterpret_cast<const sockaddr_in*>(&AAdresse);
      return reinterpret_cast<const uint8_t*>(&a->sin_addr.s_addr)[0] == 127;
    }
    case AF_INET6: {
      if (ATaille < static_cast<socklen_t>(sizeof(sockaddr_in6))) return false;
      const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&AAdresse)->sin6_addr;
      if (IN6_IS_ADDR_LOOPBACK(&a)) return true;
      // In a mapped address the IPv4 octets are bytes 12 to 15, so byte 12 alone decides for
      // ::ffff:127.x.x.x.
      return IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127;
    }
    default:
      return false;
  }
}

void AjouterEnteteMessage(std::vector<uint8_t>& ASortie, uint64_t ALongueur) {
  // The product cannot overflow for a length up to KTailleMaxMessage: it stays below 2^60. A
  // length of 2 gives 0x13C6EF362, written as 62 F3 6E 3C 01 00 00 00.
  const uint64_t v = ALongueur * KConstanteEnteteMessage;
  for (int i = 0; i < 8; ++i) ASortie.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void TDecoupeurMessages::Ajouter(const uint8_t* AOctets, size_t ANombre) {
  if (FPerdu || ANombre == 0) return;
  // What was taken out is dropped once it is most of the buffer.
  if (FDebut > 0 && FDebut >= FOctets.size() / 2) {
    // With 4096 bytes held and 3000 taken out, 1096 are moved to the front. Waiting for half keeps
    // the cost of moving in proportion to the bytes received, where erasing after each message
    // would move the rest every time.
    FOctets.erase(FOctets.begin(), FOctets.begin() + static_cast<std::ptrdiff_t>(FDebut));
    FDebut = 0;
  }
  FOctets.insert(FOctets.end(), AOctets, AOctets + ANombre);
}

TypeResultatDecoupeMessage TDecoupeurMessages::Extraire(std::vector<uint8_t>& AMessage) {
  if (FPerdu) return rdmEnteteIncorrecte;
  // Equality waits too, so beyond this point at least one byte follows the header and the
  // subtraction below cannot wrap.
  if (Restant() <= KTailleEnteteMessage) return rdmAttendre;
  const uint8_t* p = FOctets.data() + FDebut;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  const uint64_t LLongueur = v / KConstanteEnteteMessage;
  // Dividing and multiplying back detects a remainder: a header of KConstanteEnteteMessage + 1
  // gives length 1, whose product differs from v. The product never exceeds v, so this check
  // cannot overflow whatever the peer sent.
  if (LLongueur * KConstanteEnteteMessage != v || LLongueur > KTailleMaxMessage) {
    // Without a valid length there is no way to find where the next frame starts, so the state is
    // final: Ajouter then ignores bytes and Extraire repeats the same result.
    FPerdu = true;
    FOctets.clear();
    FOctets.shrink_to_fit();
    FDebut = 0;
    return rdmEnteteIncorrecte;
  }
  // FDebut has not moved, so the header is read again on the next call, when more bytes may have
  // come.
  if (Restant() - KTailleEnteteMessage < LLongueur) return rdmAttendre;
  AMessage.assign(p + KTailleEnteteMessage, p + KTailleEnteteMessage + LLongueur);
  // Only the start index advances; the bytes stay until Ajouter drops them or the buffer is used
  // up.
  FDebut += KTailleEnteteMessage + static_cast<size_t>(LLongueur);
  if (FDebut == FOctets.size()) {
    FOctets.clear();
    FDebut = 0;
  }
  return rdmMessage;
}

namespace {

// Tags of the descriptors in the epoll set; channels are tagged by their
// number plus KTagPremierCanal.
constexpr uint64_t KTagServiceCommunication = 0;
constexpr uint64_t KTagConnexionCommunication = 1;
// Leaves room above the two fixed tags. Numbers start at 1, so the first channel is tagged 17.
constexpr uint64_t KTagPremierCanal = 16;
// Reads of one channel in a row before the others get their turn.
constexpr int KLecturesParTour = 16;

UString MessageSystemeCommunication(const TChaineRessource& AFormat, uint32_t ACode) {
  return CreerExceptionSysteme(AFormat, ACode).Message();
}

}  // namespace

// State shared by the two threads. It must outlive the I/O thread, which holds a plain pointer to
// it.
struct TThreadCommunication::TEtat {
  struct TCanal {
    int Fd = -1;
    // Fed in byte mode only; in message mode the socket keeps the message boundaries itself.
    TDecoupeurMessages Lecture;
    std::deque<TypeParamThreadCommunication> Ecritures;
    // Mirrors whether EPOLLOUT is in the descriptor's epoll mask, to spare a system call when
    // nothing changes.
    bool SurveilleSortie = false;
  };

  IPtr<IPointDAttacheCanauxCommunication> PointDAttache;
  std::function<void()> Signaler;
  bool EnModeMessage = false;
  int Epoll = -1;
  int EvenementService = -1;
  // The listening descriptor now in the epoll set, or -1. It can differ from the end point's
  // current one until SuivreConnexion runs.
  int ConnexionSurveillee = -1;

  std::mutex SectionCritique;
  TListeParamServiceCommunication ListeParamDeService;
  TListeParamServiceCommunication ListeParamPourService;

  // I/O thread only.
  std::map<TypeCanal, TCanal> PointsTerminaux;  // in opening order
  TypeCanal DernierCanal = 0;
  // One buffer serves all channels, as each read is copied into its channel's splitter before the
  // next one.
  std::vector<uint8_t> Tampon = std::vector<uint8_t>(KTailleTamponLecture);

  std::atomic<bool> Termine = false;
  std::thread Thread;

  // The callback runs after the lock is released: the mutex is not recursive, so a callback that
  // emptied the list at once would otherwise block itself.
  void Notifier(TypeParamServiceCommunication AParam) {
    {
      std::lock_guard<std::mutex> LVerrou(SectionCritique);
      ListeParamPourService.push_back(std::move(AParam));
    }
    if (Signaler) Signaler();
  }
  void Notifier(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal = CanalAucun,
                UString AMessage = {}) {
    TypeParamServiceCommunication p;
    p.Genre = AGenre;
    p.Canal = ACanal;
    p.StrMessage = std::move(AMessage);
    Notifier(std::move(p));
  }

  // The request is queued before the wake-up is written, so the I/O thread finds it when it wakes.
  // Several writes may add up in the eventfd counter and cause one wake-up, which is enough
  // because TraiterDemandes takes the whole list.
  void Demander(TypeParamServiceCommunication AParam) {
    {
      std::lock_guard<std::mutex> LVerrou(SectionCritique);
      ListeParamDeService.push_back(std::move(AParam));
    }
    const uint64_t un = 1;
    [[maybe_unused]] ssize_t r = ::write(EvenementService, &un, sizeof(un));
  }

  void Executer();
  void Boucler();
  void SuivreConnexion();
  void OublierConnexion();
  void Accepter();
  void TraiterDemandes();
  void Lire(TypeCanal ACanal);
  void LireMessage(TypeCanal ACanal, TCanal& c);
  void Ecrire(TypeCanal ACanal);
  void SurveillerSortie(TypeCanal ACanal, TCanal& c, bool ASortie);
  void FermerCanal(TypeCanal ACanal, bool AAttendreFinEnvois);
  void FermerTout(bool AAttendreFinEnvois);
};

// Thread body. No exception leaves it, since one escaping a std::thread ends the process. When the
// end point fails to open, gpErreur and gpArret follow without gpDemarrage.
void TThreadCommunication::TEtat::Executer() {
  Notifier(gpTrace, CanalAucun, Charger(RS_ThreadCommunicationDemarre));
  try {
    const uint32_t LCode = PointDAttache->Ouvrir();
    if (LCode != 0) {
      Notifier(gpErreur, CanalAucun,
               MessageSystemeCommunication(RS_CommunicationImpossible, LCode));
    } else {
      Notifier(gpDemarrage);
      try {
        Boucler();
      } catch (...) {
        // The channels and the end point are closed below, then the error is reported.
        const UString LMessage =
            MessageDe(std::current_exception(), Charger(RS_ExceptionInconnueCommunication));
        // A second failure during the clean-up is dropped so that the first one, already held in
        // LMessage, is the one reported by the outer handler.
        try {
          OublierConnexion();
          PointDAttache->ArreterEcoute();
          FermerTout(false);
          PointDAttache->Fermer();
        } catch (...) {
        }
        throw Exception(LMessage);
      }
      OublierConnexion();
      PointDAttache->ArreterEcoute();
      FermerTout(false);
      const uint32_t LFin = PointDAttache->Fermer();
      if (LFin != 0)
        Notifier(gpErreur, CanalAucun,
                 MessageSystemeCommunication(RS_CommunicationMalTerminee, LFin));
    }
  } catch (...) {
    Notifier(gpErreur, CanalAucun,
             MessageDe(std::current_exception(), Charger(RS_ExceptionInconnueCommunication)));
  }
  // Set before the last notification, so that whoever receives gpArret already sees EstTermine
  // return true.
  Termine = true;
  Notifier(gpArret);
}

// Taken out of the set before any call that may close it, so that the
// number is never dropped from the set once another descriptor reuses it.
void TThreadCommunication::TEtat::OublierConnexion() {
  if (ConnexionSurveillee >= 0) ::epoll_ctl(Epoll, EPOLL_CTL_DEL, ConnexionSurveillee, nullptr);
  ConnexionSurveillee = -1;
}

// Brings the epoll set in line with the end point, whose listening descriptor may change or go
// away between turns.
void TThreadCommunication::TEtat::SuivreConnexion() {
  const int LConnexion = PointDAttache->GetEvenementConnexion();
  if (LConnexion == ConnexionSurveillee) return;
  OublierConnexion();
  if (LConnexion < 0) return;
  epoll_event e{};
  e.events = EPOLLIN;
  e.data.u64 = KTagConnexionCommunication;
  if (::epoll_ctl(Epoll, EPOLL_CTL_ADD, LConnexion, &e) != 0)
    throw CreerExceptionDerniereErreur(RS_ErreurInterneAttente);
  ConnexionSurveillee = LConnexion;
}

void TThreadCommunication::TEtat::Boucler() {
  epoll_event LEvenements[32];
  for (;;) {
    SuivreConnexion();
    // Both conditions are needed: after a stop that waits for writes, channels can remain although
    // nothing is listened to any more.
    if (PointsTerminaux.empty() && ConnexionSurveillee < 0) return;
    const int n = ::epoll_wait(Epoll, LEvenements, 32, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CreerExceptionDerniereErreur(RS_ErreurInterneAttente);
    }
    for (int i = 0; i < n; ++i) {
      const uint64_t LTag = LEvenements[i].data.u64;
      if (LTag == KTagServiceCommunication) {
        uint64_t LCompte = 0;
        // The counter is reset before the list is taken. In the reverse order, a request queued
        // between the two steps would lose its wake-up and wait for some other event.
        [[maybe_unused]] ssize_t r = ::read(EvenementService, &LCompte, sizeof(LCompte));
        TraiterDemandes();
      } else if (LTag == KTagConnexionCommunication) {
        // The end point may have stopped listening during this turn.
        if (ConnexionSurveillee >= 0) Accepter();
      } else {
        // Events carry the channel number and not the descriptor: a descriptor closed in this turn
        // may already serve another channel, while the number is never given out again.
        const TypeCanal LCanal = static_cast<TypeCanal>(LTag - KTagPremierCanal);
        // A channel closed earlier in this turn is no longer there.
        if (LEvenements[i].events & EPOLLOUT) {
          if (PointsTerminaux.count(LCanal)) Ecrire(LCanal);
        }
        // Hang-ups and errors go through a read as well, so that recv gives the reason and bytes
        // still queued are delivered before the channel closes.
        if (LEvenements[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR | EPOLLRDHUP)) {
          if (PointsTerminaux.count(LCanal)) Lire(LCanal);
        }
      }
    }
  }
}

void TThreadCommunication::TEtat::Accepter() {
  int LFd = -1;
  // Boucler puts the descriptor back through SuivreConnexion at the start of its next turn.
  OublierConnexion();
  const uint32_t LCode = PointDAttache->AccepterCanal(LFd);
  if (LCode != 0) {
    Notifier(gpErreur, CanalAucun, MessageSystemeCommunication(RS_ErreurConnexion, LCode));
    return;
  }
  if (LFd < 0) return;
  const TypeCanal LCanal = ++DernierCanal;
  epoll_event e{};
  e.events = EPOLLIN | EPOLLRDHUP;
  e.data.u64 = static_cast<uint64_t>(LCanal) + KTagPremierCanal;
  if (::epoll_ctl(Epoll, EPOLL_CTL_ADD, LFd, &e) != 0) {
    // Kept now because DeconnecterCanal may change errno.
    const uint32_t LErreur = static_cast<uint32_t>(errno);
    PointDAttache->DeconnecterCanal(LFd);
    Notifier(gpErreur, CanalAucun, MessageSystemeCommunication(RS_ErreurConnexion, LErreur));
    return;
  }
  PointsTerminaux[LCanal].Fd = LFd;
  TypeParamServiceCommunication p;
  p.Genre = gpOuvertureCanal;
  p.Canal = LCanal;
  sockaddr_storage LAdresse{};
  socklen_t LTaille = 0;
  // PairLocal is true only if the address could be read; on failure the peer counts as remote.
  p.PairLocal = PointDAttache->AdressePair(LFd, LAdresse, LTaille) == 0 &&
                AdressePairLocale(LAdresse, LTaille);
  // Nothing is read from the channel before this, so gpOuvertureCanal precedes its first
  // gpReceptionDonnees.
  Notifier(std::move(p));
}

void TThreadCommunication::TEtat::TraiterDemandes() {
  TListeParamServiceCommunication LDemandes;
  {
    std::lock_guard<std::mutex> LVerrou(SectionCritique);
    // The list is swapped out so that the requests run unlocked. Notifier takes the same mutex and
    // would deadlock if it were still held here.
    LDemandes.swap(ListeParamDeService);
  }
  for (auto& d : LDemandes) {
    switch (d.Genre) {
      case gpFermetureCanal:
        // The reason is reported even for a channel already closed; FermerCanal then does nothing.
        Notifier(gpErreur, d.Canal, std::move(d.StrMessage));
        FermerCanal(d.Canal, false);
        break;
      case gpEnvoiDonnees: {
        auto it = PointsTerminaux.find(d.Canal);
        if (it == PointsTerminaux.end()) {
          // Already closed: reported, nothing to close again.
          Notifier(gpErreur, d.Canal, MessageSystemeCommunication(RS_ErreurEcriture, EBADF));
          break;
        }
        if (d.Donnees.size() > KTailleMaxMessage) {
          // The peer would refuse the frame and close: nothing is sent.
          Notifier(gpErreur, d.Canal, MessageSystemeCommunication(RS_ErreurEcriture, EMSGSIZE));
          break;
        }
        TypeParamThreadCommunication LEcriture;
        if (!EnModeMessage) {
          LEcriture.Donnees.reserve(d.Donnees.size() + KTailleEnteteMessage);
          AjouterEnteteMessage(LEcriture.Donnees, d.Donnees.size());
          LEcriture.Donnees.insert(LEcriture.Donnees.end(), d.Donnees.begin(), d.Donnees.end());
        } else {
          LEcriture.Donnees = std::move(d.Donnees);
        }
        LEcriture.NumeroAppel = d.NumeroAppel;
        // If writes are already queued, the socket was full and EPOLLOUT is being watched, so this
        // one only joins the queue and keeps its order. Otherwise it is sent at once, without
        // waiting for an event.
        const bool LEnAttente = !it->second.Ecritures.empty();
        it->second.Ecritures.push_back(std::move(LEcriture));
        // May close the channel and so invalidate the iterator, which must not be used afterwards.
        if (!LEnAttente) Ecrire(d.Canal);
        break;
      }
      case gpDiffusionParametre: {
        TypeParamServiceCommunication p;
        p.Genre = gpDiffusionParametre;
        p.Canal = d.Canal;
        p.Parametre = std::move(d.Parametre);
        // Passing the parameter through this thread places it after the notifications already
        // made, which a direct hand-over in the main thread could not ensure.
        Notifier(std::move(p));
        break;
      }
      case gpArret:
        OublierConnexion();
        PointDAttache->ArreterEcoute();
        FermerTout(d.AttendreFinEnvois);
        break;
      default:
        break;
    }
  }
}

void TThreadCommunication::TEtat::Lire(TypeCanal ACanal) {
  // In byte mode one event takes at most 16 reads of 4096 bytes, 65536 in all. The epoll set is
  // level-triggered, so whatever is left raises the event again in the next turn.
  for (int k = 0; k < KLecturesParTour; ++k) {
    // Looked up on each pass because LireMessage may have closed the channel, which leaves the
    // previous reference dangling.
    auto it = PointsTerminaux.find(ACanal);
    if (it == PointsTerminaux.end()) return;
    TCanal& c = it->second;
    if (EnModeMessage) {
      LireMessage(ACanal, c);
      continue;
    }
    const ssize_t n = ::recv(c.Fd, Tampon.data(), Tampon.size(), MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == ECONNRESET || errno == EPIPE) {
        FermerCanal(ACanal, false);  // the peer is gone
        return;
      }
      Notifier(gpErreur, ACanal,
               MessageSystemeCommunication(RS_ErreurLecture, static_cast<uint32_t>(errno)));
      FermerCanal(ACanal, false);
      return;
    }
    if (n == 0) {
      // The peer has closed; in the middle of a frame, the frame is lost.
      if (c.Lecture.Restant() > 0) Notifier(gpErreur, ACanal, Charger(RS_EnteteMessageIncorrecte));
      FermerCanal(ACanal, false);
      return;
    }
    c.Lecture.Ajouter(Tampon.data(), static_cast<size_t>(n));
    // One read can complete several messages, or none, so frames are taken out until the splitter
    // asks for more bytes.
    for (;;) {
      TypeParamServiceCommunication p;
      const TypeResultatDecoupeMessage r = c.Lecture.Extraire(p.Donnees);
      if (r == rdmAttendre) break;
      if (r == rdmEnteteIncorrecte) {
        Notifier(gpErreur, ACanal, Charger(RS_EnteteMessageIncorrecte));
        FermerCanal(ACanal, false);
        return;
      }
      p.Genre = gpReceptionDonnees;
      p.Canal = ACanal;
      Notifier(std::move(p));
    }
  }
}

// Reads one whole message. FermerCanal destroys the object behind c, so each path that closes
// returns at once.
void TThreadCommunication::TEtat::LireMessage(TypeCanal ACanal, TCanal& c) {
  // The size of the next message first, so that a message larger than the
  // frame limit is refused before anything is allocated for it.
  const ssize_t LTaille = ::recv(c.Fd, Tampon.data(), 1, MSG_DONTWAIT | MSG_PEEK | MSG_TRUNC);
  if (LTaille < 0) {
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return;
    if (errno == ECONNRESET || errno == EPIPE) return FermerCanal(ACanal, false);
    Notifier(gpErreur, ACanal,
             MessageSystemeCommunication(RS_ErreurLecture, static_cast<uint32_t>(errno)));
    return FermerCanal(ACanal, false);
  }
  if (LTaille == 0) {
    // End of stream (an empty message reads the same and ends the channel too).
    [[maybe_unused]] ssize_t r = ::recv(c.Fd, Tampon.data(), 0, MSG_DONTWAIT);
    return FermerCanal(ACanal, false);
  }
  if (static_cast<uint64_t>(LTaille) > KTailleMaxMessage) {
    Notifier(gpErreur, ACanal, Charger(RS_NombreOctetsRecusIncorrect));
    return FermerCanal(ACanal, false);
  }
  TypeParamServiceCommunication p;
  p.Donnees.resize(static_cast<size_t>(LTaille));
  const ssize_t n = ::recv(c.Fd, p.Donnees.data(), p.Donnees.size(), MSG_DONTWAIT);
  // Covers a failed read too, as -1 never equals the positive size that was peeked.
  if (n != LTaille) {
    Notifier(gpErreur, ACanal, Charger(RS_NombreOctetsRecusIncorrect));
    return FermerCanal(ACanal, false);
  }
  p.Genre = gpReceptionDonnees;
  p.Canal = ACanal;
  Notifier(std::move(p));
}

void TThreadCommunication::TEtat::SurveillerSortie(TypeCanal ACanal, TCanal& c, bool ASortie) {
  if (c.SurveilleSortie == ASortie) return;
  epoll_event e{};
  // EPOLL_CTL_MOD replaces the whole mask, so the input flags must be repeated or the channel
  // would stop being read.
  e.events = EPOLLIN | EPOLLRDHUP | (ASortie ? EPOLLOUT : 0u);
  e.data.u64 = static_cast<uint64_t>(ACanal) + KTagPremierCanal;
  if (::epoll_ctl(Epoll, EPOLL_CTL_MOD, c.Fd, &e) != 0)
    throw CreerExceptionDerniereErreur(RS_ErreurInterneAttente);
  c.SurveilleSortie = ASortie;
}

// Sends queued writes in order until the queue is empty or the socket is full. In the second case
// EPOLLOUT brings control back here, and Ecrits tells where to resume: if 4096 of 5008 bytes went
// out, the next call sends the remaining 912.
void TThreadCommunication::TEtat::Ecrire(TypeCanal ACanal) {
  auto it = PointsTerminaux.find(ACanal);
  if (it == PointsTerminaux.end()) return;
  TCanal& c = it->second;
  while (!c.Ecritures.empty()) {
    TypeParamThreadCommunication& w = c.Ecritures.front();
    // MSG_NOSIGNAL turns a write to a closed peer into EPIPE instead of a SIGPIPE, which by
    // default ends the process. An empty message is sent as such in message mode; in byte mode the
    // header keeps the buffer from being empty.
    const ssize_t n = w.Donnees.empty() && EnModeMessage
                          ? ::send(c.Fd, nullptr, 0, MSG_NOSIGNAL | MSG_DONTWAIT)
                          : ::send(c.Fd, w.Donnees.data() + w.Ecrits, w.Donnees.size() - w.Ecrits,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        SurveillerSortie(ACanal, c, true);
        return;
      }
      const uint32_t LCode = static_cast<uint32_t>(errno);
      Notifier(gpErreur, ACanal, MessageSystemeCommunication(RS_ErreurEcriture, LCode));
      FermerCanal(ACanal, false);
      return;
    }
    w.Ecrits += static_cast<size_t>(n);
    if (w.Ecrits < w.Donnees.size()) continue;
    // Copied first, because pop_front destroys the element that w refers to.
    const int32_t LNumero = w.NumeroAppel;
    c.Ecritures.pop_front();
    if (LNumero != 0) {
      TypeParamServiceCommunication p;
      p.Genre = gpEnvoiDonnees;
      p.Canal = ACanal;
      p.NumeroAppel = LNumero;
      Notifier(std::move(p));
    }
  }
  // A writable socket would wake the level-triggered loop without end if EPOLLOUT stayed set with
  // nothing to send.
  SurveillerSortie(ACanal, c, false);
}

// An unknown number is ignored, so closing twice is harmless and gpFermetureCanal is sent once per
// channel. A disconnection error comes after that notification.
void TThreadCommunication::TEtat::FermerCanal(TypeCanal ACanal, bool AAttendreFinEnvois) {
  auto it = PointsTerminaux.find(ACanal);
  if (it == PointsTerminaux.end()) return;
  if (AAttendreFinEnvois && !it->second.Ecritures.empty()) return;
  Notifier(gpFermetureCanal, ACanal);
  // Copied out because the entry is erased before the descriptor is handed to DeconnecterCanal.
  const int LFd = it->second.Fd;
  ::epoll_ctl(Epoll, EPOLL_CTL_DEL, LFd, nullptr);
  PointsTerminaux.erase(it);  // its pending writes with it
  const uint32_t LCode = PointDAttache->DeconnecterCanal(LFd);
  if (LCode != 0)
    Notifier(gpErreur, ACanal, MessageSystemeCommunication(RS_ErreurDeconnexion, LCode));
}

void TThreadCommunication::TEtat::FermerTout(bool AAttendreFinEnvois) {
  std::vector<TypeCanal> LCanaux;
  // The numbers are copied because FermerCanal erases from the map being walked. The map is sorted
  // by number, so the reverse walk closes the newest channel first.
  for (auto& [k, v] : PointsTerminaux) LCanaux.push_back(k);
  for (auto it = LCanaux.rbegin(); it != LCanaux.rend(); ++it) FermerCanal(*it, AAttendreFinEnvois);
}

TThreadCommunication::TThreadCommunication(IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                                           std::function<void()> ASignaler)
    : F(std::make_unique<TEtat>()) {
  F->PointDAttache = std::move(APointDAttache);
  F->Signaler = std::move(ASignaler);
  F->EnModeMessage = F->PointDAttache->EnModeMessage();
  F->Epoll = ::epoll_create1(EPOLL_CLOEXEC);
  if (F->Epoll < 0) throw CreerExceptionDerniereErreur(RS_EchecCreationEvenement);
  F->EvenementService = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (F->EvenementService < 0) {
    // The exception is built before close, which could overwrite errno. The destructor does not
    // run for a constructor that throws, hence the closing by hand.
    Exception e = CreerExceptionDerniereErreur(RS_EchecCreationEvenement);
    ::close(F->Epoll);
    throw e;
  }
  epoll_event e{};
  e.events = EPOLLIN;
  e.data.u64 = KTagServiceCommunication;
  if (::epoll_ctl(F->Epoll, EPOLL_CTL_ADD, F->EvenementService, &e) != 0) {
    Exception x = CreerExceptionDerniereErreur(RS_EchecCreationEvenement);
    ::close(F->EvenementService);
    ::close(F->Epoll);
    throw x;
  }
  // Started last, when each field the thread reads is set. The destructor joins it before F is
  // released.
  F->Thread = std::thread([Etat = F.get()] { Etat->Executer(); });
}

TThreadCommunication::~TThreadCommunication() {
  if (F->Thread.joinable()) {
    // Also correct when the thread has already ended by itself: the eventfd is still open, the
    // request stays unread and join returns at once.
    DemanderArret(false);
    F->Thread.join();
  }
  ::close(F->EvenementService);
  ::close(F->Epoll);
}

void TThreadCommunication::RecupererParamPourService(TListeParamServiceCommunication& AListe) {
  std::lock_guard<std::mutex> LVerrou(F->SectionCritique);
  for (auto& p : F->ListeParamPourService) AListe.push_back(std::move(p));
  F->ListeParamPourService.clear();
}

void TThreadCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, std::vector<uint8_t>& ADonnees,
                                                int32_t ANumeroAppel) {
  TypeParamServiceCommunication p;
  p.Genre = gpEnvoiDonnees;
  p.Canal = ACanal;
  p.Donnees = std::move(ADonnees);
  // A moved-from vector has an unspecified content; clearing it makes sure that the caller gets it
  // back empty.
  ADonnees.clear();
  p.NumeroAppel = ANumeroAppel;
  F->Demander(std::move(p));
}

void TThreadCommunication::DemanderDiffusionParametre(TypeCanal ACanal,
                                                      IPtr<IInterface> AParametre) {
  TypeParamServiceCommunication p;
  p.Genre = gpDiffusionParametre;
  p.Canal = ACanal;
  p.Parametre = std::move(AParametre);
  F->Demander(std::move(p));
}

void TThreadCommunication::DemanderFermetureCanal(TypeCanal ACanal, UStringView ARaison) {
  TypeParamServiceCommunication p;
  p.Genre = gpFermetureCanal;
  p.Canal = ACanal;
  p.StrMessage = UString(ARaison);
  F->Demander(std::move(p));
}

void TThreadCommunication::DemanderArret(bool AAttendreFinEnvois) {
  TypeParamServiceCommunication p;
  p.Genre = gpArret;
  p.AttendreFinEnvois = AAttendreFinEnvois;
  F->Demander(std::move(p));
}

void TThreadCommunication::AttendreFin() {
  // Blocks as long as the end point listens or a channel is open, so a stop is normally requested
  // first. Once joined, the thread is no longer joinable, and a later call or the destructor skips
  // this step.
  if (F->Thread.joinable()) F->Thread.join();
}

bool TThreadCommunication::EstTermine() const {
  return F->Termine;
}

}  // namespace tessaron
