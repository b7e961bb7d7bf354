// The socket layers under the TCP and UDP transports. TCP: a listening socket and its
// connections, each known by an identifier that is never reused (descriptors
// are, at once). The layer owns the sockets and their byte buffers; the
// transport owns everything else. Events reach the transport on the main
// thread, one at a time; operations are called on the main thread.
//
// Reads are paced: after an Lue event no further bytes of that connection
// are reported until the transport calls LectureConsommee, so a fast peer
// cannot flood the main loop. A write takes what the socket takes now (the
// main loop's layer may hand it to its writer thread, in order); when it
// takes less than it was given, one PretePourEcriture event follows once the
// socket can take more. A close asked by the transport is not reported
// back; a close by the peer or an error is. The main loop's layer reads the
// sockets ready together as a batch, and runs work at the batch's end.
//
// CreerCoucheSocketBoucle gives the implementation on the main loop; tests
// give one that takes the bytes they say.
#pragma once

#include <netinet/in.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// A connection of the layer; 0 is none.
using TIdSocket = uint64_t;

class IEvenementsSocket {
 public:
  virtual ~IEvenementsSocket() = default;
  // A peer connected to the listening socket.
  virtual void SocketAcceptee(TIdSocket ASocket, const sockaddr_in& APair) = 0;
  // Bytes arrived; they live until the call returns.
  virtual void SocketLue(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) = 0;
  // The socket can take more bytes after a write that took less than given.
  virtual void SocketPretePourEcriture(TIdSocket ASocket) = 0;
  // The peer closed, or the socket failed (ACode: errno, 0 for a clean close).
  virtual void SocketFermee(TIdSocket ASocket, int ACode) = 0;
};

// What a connection's frames become on the way out (its cipher), applied by
// the layer's writer thread to the frames handed to it whole: one thread at a
// time uses it, frame after frame in the order given.
class ITransformationEnvoi {
 public:
  virtual ~ITransformationEnvoi() = default;
  // The bytes ATaille clear bytes become; any thread may ask.
  virtual size_t TailleTransformee(size_t ATaille) const = 0;
  // Writes what AClair becomes into ASortie, TailleTransformee(ATaille) bytes.
  virtual void Transformer(const uint8_t* AClair, size_t ATaille, uint8_t* ASortie) = 0;
};

class ICoucheSocket {
 public:
  virtual ~ICoucheSocket() = default;
  // The receiver of the events (not owned); set before listening.
  virtual void SetEvenements(IEvenementsSocket* AEvenements) = 0;
  // Listens on AAdresse (dotted IPv4, empty for every address) and APort (0:
  // a free port); returns the port listened on. Raises EActivationImpossible,
  // naming the process holding the port when it can be known.
  virtual uint16_t Ecouter(const UString& AAdresse, uint16_t APort) = 0;
  // Connects to AAdresse (dotted IPv4) and APort; the connection's bytes are
  // reported as those of an accepted one. Raises EErreurReseau on a refusal.
  virtual TIdSocket Connecter(const UString& AAdresse, uint16_t APort) = 0;
  // Stops listening and closes every connection.
  virtual void ArreterEcoute() = 0;
  // Hands ATaille bytes to the socket; returns how many it took now (0 when
  // it is closed or takes nothing). Raises EErreurReseau on a socket error.
  virtual size_t Ecrire(TIdSocket ASocket, const uint8_t* AOctets, size_t ATaille) = 0;
  // Hands whole frames to the writer thread, which sends what ATransformation
  // makes of each, behind every byte given before: true when the layer took
  // them all (ATrames then holds emptied buffers it gives back, or nothing);
  // false, ATrames untouched, when it would write the socket now or cannot
  // take them all: the transport then transforms them and writes the bytes.
  virtual bool EcrireTransformees(TIdSocket ASocket, std::vector<std::vector<uint8_t>>& ATrames,
                                  const std::shared_ptr<ITransformationEnvoi>& ATransformation) {
    (void)ASocket;
    (void)ATrames;
    (void)ATransformation;
    return false;
  }
  // The transport is done with the last bytes read: the next read may start.
  virtual void LectureConsommee(TIdSocket ASocket) = 0;
  // Closes after the bytes already taken have left (on the main loop's layer,
  // those its writer thread still holds leave as far as the socket takes them
  // at once, the rest is dropped); unknown ones are ignored.
  virtual void Fermer(TIdSocket ASocket) = 0;
  virtual bool Connectee(TIdSocket ASocket) const = 0;
  // Runs ATravail once the loop has handled the readiness of every socket
  // it took with this one (the end of the batch) and answers true; false
  // when the layer has no batches, ATravail then never runs. The transport
  // gathers what a batch of requests sends into one write per socket.
  virtual bool ApresLot(std::function<void()> ATravail) {
    (void)ATravail;
    return false;
  }
};

// The code a socket error has for the owners of the transport, who test the
// platform's numbers of the original system: would block 10035, address in
// use 10048, address not available 10049, network unreachable 10051, connection aborted 10053,
// reset 10054, timed out 10060, refused 10061, host unreachable 10065; any other errno as it is.
inline int CodeErreurSocket(int AErrno) {
  switch (AErrno) {
    case EWOULDBLOCK:
      return 10035;
    case EADDRINUSE:
      return 10048;
    case EADDRNOTAVAIL:
      return 10049;
    case ENETUNREACH:
      return 10051;
    case ECONNABORTED:
      return 10053;
    case ECONNRESET:
      return 10054;
    case ETIMEDOUT:
      return 10060;
    case ECONNREFUSED:
      return 10061;
    case EHOSTUNREACH:
      return 10065;
    default:
      return AErrno;
  }
}

// The layer on the main loop current when it is made: its sockets are
// watched by that loop, read and closed on its thread, and written there or,
// in a turn that writes several sockets, by the layer's writer threads (each
// socket always by the same one; ANombreEcrivains of them, 0: by the number
// of processors, 1 to 4); events reach the transport on the loop's thread only.
std::unique_ptr<ICoucheSocket> CreerCoucheSocketBoucle(size_t ANombreEcrivains = 0);

// The datagram socket under the UDP transport: one socket bound to a local
// address and port, broadcasting allowed. Datagrams and errors reach the
// transport on the main thread, one at a time; operations are called on the
// main thread. Error codes are errno values.
inline constexpr size_t KTailleMaxDatagramme = 20482;

class IEvenementsDatagramme {
 public:
  virtual ~IEvenementsDatagramme() = default;
  // One datagram (at most KTailleMaxDatagramme bytes, longer ones cut) and
  // its sender; the bytes live until the call returns.
  virtual void DatagrammeRecu(const sockaddr_in& AExpediteur, const uint8_t* AOctets,
                              size_t ATaille) = 0;
  virtual void ErreurDatagramme(int ACode) = 0;
};

class ICoucheDatagramme {
 public:
  virtual ~ICoucheDatagramme() = default;
  // The receiver of the events (not owned); set before opening.
  virtual void SetEvenements(IEvenementsDatagramme* AEvenements) = 0;
  // Binds AAdresse (dotted IPv4, empty for every address) and APort (0: a
  // free port) with SO_BROADCAST set; 0 and the bound port in APortLie, or
  // the errno of the failure (the socket then stays closed).
  virtual int Ouvrir(const UString& AAdresse, uint16_t APort, uint16_t& APortLie) = 0;
  // Closes; datagrams not yet delivered are dropped.
  virtual void Fermer() = 0;
  // Sends one datagram; 0 or the errno of the failure.
  virtual int Envoyer(const sockaddr_in& ADestination, const uint8_t* AOctets, size_t ATaille) = 0;
  virtual bool Ouvert() const = 0;
};

// The Boost.Asio datagram socket: one I/O thread; datagrams are posted to the
// main loop, at most a bounded number waiting there (the rest are dropped).
std::unique_ptr<ICoucheDatagramme> CreerCoucheDatagrammeAsio();

}  // namespace tessaron
