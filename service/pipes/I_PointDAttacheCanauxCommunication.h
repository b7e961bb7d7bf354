// The end point of a communication service: what creates, accepts or opens
// the channels (connected Unix-domain sockets) that the I/O thread of
// service/pipes/ThreadCommunication.h reads and writes. Implemented by the pipe end
// points of service/pipes/PointDAttacheTubesNommes.h; a test may give its own.
//
// Every operation that can fail returns an errno value, 0 for success. All
// of them are called by the I/O thread only, once the end point is given to it.
#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IPointDAttacheCanauxCommunication : public virtual IInterface {
  TS_INTERFACE(IPointDAttacheCanauxCommunication, "{6633BA11-4591-4C5F-B57F-59551E666192}");
  // Prepares the end point: a server listens, a client connects.
  virtual uint32_t Ouvrir() = 0;
  // Releases what the end point still holds (channels already handed over
  // are the thread's).
  virtual uint32_t Fermer() = 0;
  // A descriptor that polls readable when a channel is ready to be taken;
  // -1 when no channel will come (a client after its one channel, a server
  // that stopped listening).
  virtual int GetEvenementConnexion() = 0;
  // Stops offering new channels.
  virtual uint32_t ArreterEcoute() = 0;
  // Hands over the ready channel: a connected socket, non-blocking and
  // close-on-exec, that the caller owns from now on. ACanal is -1, with 0,
  // when nothing was ready after all; a peer refused by the access policy
  // gives -1 and EACCES.
  virtual uint32_t AccepterCanal(int& ACanal) = 0;
  // Shuts down and closes a channel handed over before (-1: nothing).
  virtual uint32_t DeconnecterCanal(int ACanal) = 0;
  // True when each read gives one whole message (no frame header).
  virtual bool EnModeMessage() = 0;
  // The address of a channel's peer, as getpeername gives it: 0, or an
  // errno value (the peer then counts as remote).
  virtual uint32_t AdressePair(int ACanal, sockaddr_storage& AAdresse, socklen_t& ATaille) {
    ATaille = sizeof(AAdresse);
    return ::getpeername(ACanal, reinterpret_cast<sockaddr*>(&AAdresse), &ATaille) == 0
               ? 0
               : static_cast<uint32_t>(errno);
  }
};

}  // namespace tessaron
