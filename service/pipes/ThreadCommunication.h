// The I/O thread of a communication service and the framing of its messages.
//
// One thread per communication service (service/pipes/ServiceCommunication.h) owns
// the end point and every channel it hands over: it takes new channels,
// reads each one, cuts the bytes into messages, performs the writes the main
// thread asks for and hands every event (start, channel opened or closed,
// message received, write completed, parameter, trace, error, stop) back to
// the main thread through a list that the main thread empties. The two
// threads share only the two lists, under one mutex; the main thread never
// touches a socket.
//
// Byte-mode frames: an 8-byte little-endian header holding the payload length
// times KConstanteEnteteMessage, then the payload. A header that is not an
// exact multiple of the constant, or that announces more than
// KTailleMaxMessage bytes, closes the channel with "Entête de message
// inccorect." before anything is allocated for the payload; so does a peer
// that closes in the middle of a frame. The constant tells a stream of the
// program from stray bytes; it authenticates nothing: the end points check
// their peers' credentials.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/pipes/I_PointDAttacheCanauxCommunication.h"

namespace tessaron {

// A channel of a communication service: a number of its I/O thread, never
// reused by it; -1 names no channel (the end point itself).
using TypeCanal = int64_t;
inline constexpr TypeCanal CanalAucun = -1;

inline constexpr uint32_t KConstanteEnteteMessage = 0x9E3779B1u;
// The system's frame limit (the binary formatter's).
inline constexpr uint64_t KTailleMaxMessage = 209715200;
inline constexpr size_t KTailleEnteteMessage = 8;
inline constexpr size_t KTailleTamponLecture = 4096;

// Appends the header of a payload of ALongueur bytes.
void AjouterEnteteMessage(std::vector<uint8_t>& ASortie, uint64_t ALongueur);

enum TypeResultatDecoupeMessage : uint8_t {
  rdmAttendre,          // no whole message buffered: wait for more bytes
  rdmMessage,           // one message taken out
  rdmEnteteIncorrecte,  // the next header is not one of the program's
};

// The bytes received on a byte-mode channel, cut into messages. A message is
// looked for only when more than 8 bytes are buffered (so an empty payload
// comes out once further bytes arrive).
class TDecoupeurMessages {
 public:
  void Ajouter(const uint8_t* AOctets, size_t ANombre);
  // Takes the next whole message out into AMessage. After rdmEnteteIncorrecte
  // the stream is lost: nothing further comes out.
  TypeResultatDecoupeMessage Extraire(std::vector<uint8_t>& AMessage);
  // Bytes received and not yet taken out.
  size_t Restant() const { return FOctets.size() - FDebut; }

 private:
  std::vector<uint8_t> FOctets;
  size_t FDebut = 0;
  bool FPerdu = false;
};

// Whether a peer's address is on this machine: a Unix-domain socket,
// 127.0.0.0/8, ::1 or ::ffff:127.0.0.0/104. Anything else, or too short for
// its family, is remote.
bool AdressePairLocale(const sockaddr_storage& AAdresse, socklen_t ATaille);

enum TypeGenreOperationThreadCommunication : uint8_t { goLecture, goEcriture };

// A write waiting on its channel.
struct TypeParamThreadCommunication {
  TypeGenreOperationThreadCommunication GenreOperation = goEcriture;
  std::vector<uint8_t> Donnees;  // header included
  size_t Ecrits = 0;
  int32_t NumeroAppel = 0;  // reported when written; 0: none
};

enum TypeGenreParamServiceCommunication : uint8_t {
  gpDemarrage,
  gpOuvertureCanal,
  gpFermetureCanal,
  gpEnvoiDonnees,
  gpReceptionDonnees,
  gpDiffusionParametre,
  gpTrace,
  gpErreur,
  gpArret
};

// A request of the main thread, or a notification for it.
struct TypeParamServiceCommunication {
  TypeGenreParamServiceCommunication Genre = gpTrace;
  TypeCanal Canal = CanalAucun;
  std::vector<uint8_t> Donnees;
  int32_t NumeroAppel = 0;
  UString StrMessage;
  IPtr<IInterface> Parametre;
  bool AttendreFinEnvois = false;
  // gpOuvertureCanal: the peer is on this machine (AdressePairLocale).
  bool PairLocal = false;
};
using TListeParamServiceCommunication = std::deque<TypeParamServiceCommunication>;

class TThreadCommunication {
 public:
  // Starts the thread on APointDAttache (which it opens, and owns until it
  // ends). ASignaler is called on the I/O thread after each notification, to
  // wake the main thread. Raises "Échec de la création d'un événement de
  // synchronisation (CreateEvent...)" when the thread cannot be set up.
  TThreadCommunication(IPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                       std::function<void()> ASignaler);
  // Asks the thread to stop, without waiting for writes, and waits for it.
  ~TThreadCommunication();
  TThreadCommunication(const TThreadCommunication&) = delete;
  TThreadCommunication& operator=(const TThreadCommunication&) = delete;

  // Main thread. Appends the pending notifications to AListe in the order
  // they were made.
  void RecupererParamPourService(TListeParamServiceCommunication& AListe);
  // Main thread. ADonnees is taken over (emptied). A channel that is no
  // longer open reports the write error EBADF, once, and closes nothing; a
  // payload above KTailleMaxMessage reports EMSGSIZE and is not sent.
  void DemanderEnvoiDonnees(TypeCanal ACanal, std::vector<uint8_t>& ADonnees, int32_t ANumeroAppel);
  // Main thread. The parameter comes back as gpDiffusionParametre, in order
  // with the channel's other notifications.
  void DemanderDiffusionParametre(TypeCanal ACanal, IPtr<IInterface> AParametre);
  // Main thread. Reports ARaison as gpErreur for the channel, then closes it.
  void DemanderFermetureCanal(TypeCanal ACanal, UStringView ARaison);
  // Main thread. Stops listening and closes every channel; with
  // AAttendreFinEnvois a channel whose write is still pending stays open.
  // The thread ends once no channel is left; gpArret is its last notification.
  void DemanderArret(bool AAttendreFinEnvois);
  // Waits for the thread's end.
  void AttendreFin();
  bool EstTermine() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

}  // namespace tessaron
